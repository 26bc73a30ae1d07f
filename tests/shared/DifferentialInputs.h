#pragma once
// The inputs of the differential check: number texts for the readers and
// tables for the summary and the regrouping, random and adversarial, drawn
// from a seeded generator with integer and exact double arithmetic only, so
// that every build draws the very same inputs.
#include "Random64.h"

#include "data/TableState.h"

#include <cstdint>
#include <string>

enum class TInputFamily : std::uint8_t {
    TypedNumber,   // as people type numbers: short, signs, points, exponents, blanks
    LongMantissa,  // 17 to 40 digits: every step of the reader rounds
    ManyDecimals,  // 20 to 60 digits after the point: long runs of divisions
    NearLimits,    // exponents near the ends of the double range and beyond
    Garbage,       // any mix of the reader's characters
    Halfway,       // exactly halfway between two doubles, or a hair beside it
    RandomTable,   // tables of every kind through the summary and the classes
    // Where rounding to 64 bits and rounding to 113 bits (WebAssembly's own
    // long double) give different doubles:
    ReaderSteps,    // a digit step of the reader, v * 10 + d
    MeanProduct,    // the frequency times the value in the mean
    ClassTie,       // the distance to the class value before the division
    Interpolation,  // method 1's weighted sum of two observations
    Count
};

const char* FamilyName(TInputFamily family);

struct TDifferentialInput {
    TInputFamily Family = TInputFamily::TypedNumber;
    std::string Text;      // the number text (text families)
    TTableState Table;     // rows and settings (table families)
    bool Regroup = false;  // then the class change: derive a width or regroup
};

bool IsTableFamily(TInputFamily family);

// The next input: a family drawn by its weight, then an input of it.
TDifferentialInput NextInput(Random64& random);
// An input of the given family.
TDifferentialInput InputOf(TInputFamily family, Random64& random);

// The reader's accumulator over pure digit texts as the desktop's 80-bit
// arithmetic makes it, and as 113-bit arithmetic would: each digit step
// v * 10 + d rounded to 64 (or 113) bits and then to double. Exact integer
// arithmetic, for texts below 10^33; the adversarial reader texts are the
// ones where the two differ.
double ReadDigits64(const std::string& digits);
double ReadDigits113(const std::string& digits);

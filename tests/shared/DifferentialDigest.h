#pragma once
// Runs one input of the differential check through the core and folds every
// result (the bits of each double, each integer, each text and each error
// message) into a digest, or writes them out to find where two builds part.
#include "DifferentialInputs.h"

#include <cstdint>
#include <string>

class TObserver {
public:
    virtual ~TObserver() = default;
    virtual void Number(const char* what, double value) = 0;
    virtual void Integer(const char* what, std::int64_t value) = 0;
    virtual void Text(const char* what, const std::string& text) = 0;
};

// 64-bit FNV-1a over everything observed.
class TDigest : public TObserver {
public:
    void Number(const char* what, double value) override;
    void Integer(const char* what, std::int64_t value) override;
    void Text(const char* what, const std::string& text) override;
    std::uint64_t Value() const { return hash_; }

private:
    void Bytes(const void* data, std::size_t size);
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

// One line per result, for a block whose digests differ.
class TListing : public TObserver {
public:
    void Number(const char* what, double value) override;
    void Integer(const char* what, std::int64_t value) override;
    void Text(const char* what, const std::string& text) override;
    std::string Take();

private:
    std::string lines_;
};

void RunInput(const TDifferentialInput& input, TObserver& observer);

// The input itself as text.
std::string DescribeInput(const TDifferentialInput& input);

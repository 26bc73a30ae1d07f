#pragma once
// A table from fuzz input, in a fixed layout so that seed files can be
// written by hand and mutations stay meaningful:
//   byte 0        method (1 + byte % 6)
//   byte 1        bit 0: descending order; bit 1: the rows are sorted first
//   byte 2        RowCount
//   8 + 8 bytes   ClassWidth, ClassBase (little-endian doubles)
//   12 bytes/row  Value (double) and Freq (int32) of rows 1, 2, ... 255,
//                 then row 0; rows the input does not reach stay zero.
// Bytes that would make a value infinite or NaN give a small number
// instead, so every value is finite.
#include "data/TableState.h"

#include <cmath>
#include <cstdint>
#include <cstring>

struct TTableInput {
    TTableState State;
    bool SortFirst = false;
};

class TByteReader {
public:
    TByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool AtEnd() const { return pos_ >= size_; }

    std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }

    double FiniteDouble()
    {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits |= std::uint64_t(Byte()) << (8 * i);
        double v;
        std::memcpy(&v, &bits, sizeof v);
        if (!std::isfinite(v)) v = static_cast<std::int16_t>(bits & 0xffff) / 8.0;
        return v;
    }

    std::int32_t Int32()
    {
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) bits |= std::uint32_t(Byte()) << (8 * i);
        return static_cast<std::int32_t>(bits);
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

inline TTableInput ReadTableInput(const std::uint8_t* data, std::size_t size)
{
    TByteReader in(data, size);
    TTableInput t;
    TTableState& s = t.State;
    s.Method = static_cast<std::uint8_t>(1 + in.Byte() % 6);
    const std::uint8_t flags = in.Byte();
    s.Descending = (flags & 1) != 0;
    t.SortFirst = (flags & 2) != 0;
    s.RowCount = in.Byte();
    s.ClassWidth = in.FiniteDouble();
    s.ClassBase = in.FiniteDouble();
    s.FenceWhiskers = true;
    for (int r = 1; r <= 256 && !in.AtEnd(); ++r) {
        TClassRow& row = s.Rows[r % 256];
        row.Value = in.FiniteDouble();
        row.Freq = in.Int32();
    }
    return t;
}

#include "data/CellNumber.h"

#include "data/Reader.h"
#include "data/SheetCells.h"
#include "runtime/Extended.h"

#include <string>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t DigitsAt(std::string_view s, std::size_t i)
{
    std::size_t n = 0;
    while (i + n < s.size() && IsDigit(s[i + n])) ++n;
    return n;
}

// Digits in groups of three after a first group of one to three:
// "8,234", "1,234,567". At least one comma; nothing may follow but a
// point with digits.
bool IsGroupedNumber(std::string_view s)
{
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t lead = DigitsAt(s, i);
    if (lead == 0 || lead > 3) return false;
    i += lead;
    std::size_t groups = 0;
    while (i < s.size() && s[i] == ',') {
        if (DigitsAt(s, i + 1) != 3) return false;
        i += 4;
        ++groups;
    }
    if (groups == 0) return false;
    if (i < s.size() && s[i] == '.') i += 1 + DigitsAt(s, i + 1);
    return i == s.size();
}

// Two digits below 60 at i.
bool IsSixtieth(std::string_view s, std::size_t i) { return DigitsAt(s, i) == 2 && s[i] <= '5'; }

// "m:ss" or "h:mm:ss", the seconds maybe with a fraction. `colons` receives
// the number of parts after the first.
bool IsTime(std::string_view s, int& colons)
{
    std::size_t i = DigitsAt(s, 0);
    if (i == 0) return false;
    colons = 0;
    while (i < s.size() && s[i] == ':' && colons < 2) {
        if (!IsSixtieth(s, i + 1)) return false;
        i += 3;
        ++colons;
    }
    if (colons == 0) return false;
    if (i < s.size() && s[i] == '.') i += 1 + DigitsAt(s, i + 1);
    return i == s.size();
}

}  // namespace

TCellNumber CellNumberKind(std::string_view cell)
{
    int colons = 0;
    if (IsTime(cell, colons)) return TCellNumber::Time;
    if (!cell.empty() && cell.back() == '%') cell.remove_suffix(1);
    return IsWholeNumber(cell) || IsGroupedNumber(cell) ? TCellNumber::Number : TCellNumber::None;
}

double CellNumberValue(std::string_view cell) { return CellNumberReading(cell).Value; }

TNumberReading CellNumberReading(std::string_view cell)
{
    int colons = 0;
    if (IsTime(cell, colons)) {
        // Every part but the seconds is a whole number; each step is rounded
        // once to double, as the number reader's steps are.
        Extended seconds = 0;
        TDecimal exact;
        std::size_t start = 0;
        for (int part = 0; part < colons; ++part) {
            const std::size_t colon = cell.find(':', start);
            const TNumberReading whole = ReadingAtFront(cell.substr(start, colon - start));
            seconds = StoreDouble((seconds + whole.Value) * 60);
            exact = MultiplySmall(Add(exact, whole.Exact()), 60);
            start = colon + 1;
        }
        const TNumberReading last = ReadingAtFront(cell.substr(start));
        return ReadingOf(StoreDouble(seconds + last.Value), Add(exact, last.Exact()));
    }
    // The number reader stops at a final "%"; only the commas are in its way.
    if (cell.find(',') == std::string_view::npos) return ReadingAtFront(cell);
    std::string digits;
    digits.reserve(cell.size());
    for (char c : cell)
        if (c != ',') digits += c;
    return ReadingAtFront(digits);
}

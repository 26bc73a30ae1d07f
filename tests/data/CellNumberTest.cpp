/*
 * Checks how the text of a table cell is classed as a plain number, a time or neither, and which
 * value it yields. Accepted cells are tested for both kind and value, rejected ones for the kind
 * alone, and values too large for a double for the error message they raise.
 */
#include "data/CellNumber.h"

#include "support/ErrorMessage.h"

#include <gtest/gtest.h>

TEST(CellNumber, FormattedCellsReadAsTheNumberShown)
{
    // A percent sign is dropped without scaling, so "45%" is 45. Times count in units of their
    // last part: "1:02:03" is 3600 + 120 + 3 = 3723. The leading part may exceed 59, as "75:00" =
    // 4500 shows.
    const struct {
        const char* cell;
        TCellNumber kind;
        double value;
    } cases[] = {
        {"8,234", TCellNumber::Number, 8234},
        {"14,047", TCellNumber::Number, 14047},
        {"1,234,567.5", TCellNumber::Number, 1234567.5},
        {"-1,234", TCellNumber::Number, -1234},
        {"+999,000.", TCellNumber::Number, 999000},
        {"45%", TCellNumber::Number, 45},
        {"-12.5%", TCellNumber::Number, -12.5},
        {"1,200%", TCellNumber::Number, 1200},
        {"72.5", TCellNumber::Number, 72.5},
        {"1234567", TCellNumber::Number, 1234567},
        {"1e2", TCellNumber::Number, 100},
        {".5", TCellNumber::Number, 0.5},
        {"4:35", TCellNumber::Time, 275},
        {"5:48", TCellNumber::Time, 348},
        {"0:59", TCellNumber::Time, 59},
        {"75:00", TCellNumber::Time, 4500},
        {"1:02:03", TCellNumber::Time, 3723},
        {"10:59:59", TCellNumber::Time, 39599},
        {"4:35.5", TCellNumber::Time, 275.5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CellNumberKind(c.cell), c.kind) << c.cell;
        EXPECT_EQ(CellNumberValue(c.cell), c.value) << c.cell;
    }
}

// A readable beginning is not enough: "12kg" is rejected although it starts with a number. In
// times, the parts after the first need two digits and stay below 60.
TEST(CellNumber, CellsThatAreNoNumberAsAWhole)
{
    const char* const cells[] = {
        // a decimal comma, a unit, text, an empty cell
        "3,5",
        "12kg",
        "150cm",
        "12abc",
        "-",
        "NA",
        "",
        "abc",
        "45 %",
        // digit groups out of the standard grouping
        "1,23",
        "1,2345",
        "1234,567",
        "12,34,567",
        ",234",
        "1,234,",
        "1,,234",
        "1,234e5",
        "1,234.5.6",
        // a percent sign alone, twice, or in front
        "%",
        "45%%",
        "%45",
        // times with a part out of range or of the wrong length
        "4:75",
        "4:60",
        "1:60:00",
        "4:5",
        "4:355",
        "-4:35",
        "4:35:",
        ":35",
        "1:02:03:04",
        "4:35%",
        "4.5:30",
    };
    for (const char* c : cells) EXPECT_EQ(CellNumberKind(c), TCellNumber::None) << c;
}

TEST(CellNumber, ValuesBeyondTheDoubleRangeRaiseTheReadersError)
{
    EXPECT_EQ(ErrorMessageOf([] { CellNumberValue("1e400"); }), "浮動小数点数のオーバーフロー");
    // 308 nines still fit a double, whose limit is about 1.8e308; only the multiplication by 60
    // goes beyond it. The case above already overflows as a plain number.
    EXPECT_EQ(ErrorMessageOf([] { CellNumberValue(std::string(308, '9') + ":00"); }), "浮動小数点数のオーバーフロー");
}

// The number typed in a panel's edit: full-width forms read as their ASCII
// counterparts, and a text that is no number is named as it was typed. The
// integer typed in a spin edit or spin box, and the column of the data-kind panel.
#include "data/TypedNumber.h"

#include "runtime/Format.h"
#include "runtime/TovariError.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string MessageOf(const std::string& typed)
{
    try {
        NumberOfTyped(typed);
    } catch (const TovariError& e) {
        return e.Message();
    }
    return "no error";
}

TEST(TypedNumber, FullWidthFormsReadAsTheirAsciiForm)
{
    const struct {
        const char* typed;
        const char* ascii;
    } cases[] = {
        {"５", "5"},          {"－１０", "-10"}, {"−２．５", "-2.5"}, {"１．４ｅ２", "1.4e2"},
        {"　１２　", " 12 "}, {"3.5", "3.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberOfTyped(c.typed), StrToFloat(c.ascii)) << c.typed;
}

TEST(TypedNumber, ATextThatIsNoNumberIsNamedAsTyped)
{
    for (const std::string typed : {"１２ａ", "１２a", "12a", "－", "ａｂｃ"}) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(MessageOf(typed), TovariError::NotAFloat(typed).Message());
    }
}

// Each text with what a spin edit of minimum 1 reads, and what a spin box of
// the range 1 to 30 takes (0: it gives the text back).
TEST(TypedNumber, IntegersAsTheSpinEditsReadThem)
{
    const struct {
        const char* typed;
        int integer;
        int within;
    } cases[] = {
        {"7", 7, 7},          {"30", 30, 30},
        {"31", 31, 0},        {"0", 0, 0},
        {"-1", -1, 0},        {"+12", 12, 12},
        {"  5", 5, 5},        {"007", 7, 7},
        {"５", 5, 5},         {"１２", 12, 12},
        {"－３", -3, 0},      {"−３", -3, 0},
        {"　２", 2, 2},       {"1.5", 1, 0},
        {"１．５", 1, 0},     {"2.0", 1, 0},
        {"5 ", 1, 0},         {"1e1", 1, 0},
        {"", 1, 0},           {"  ", 1, 0},
        {"-", 1, 0},          {"+", 1, 0},
        {"+-2", 1, 0},        {"abc", 1, 0},
        {"12a", 1, 0},        {"2147483647", 2147483647, 0},
        {"2147483648", 1, 0}, {"-2147483648", -2147483647 - 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(IntegerOfTyped(c.typed, 1), c.integer);
        EXPECT_EQ(IntegerWithinOfTyped(c.typed, 1, 30).value_or(0), c.within);
    }
    EXPECT_EQ(IntegerOfTyped("x", -4), -4) << "the minimum given";
}

// A spin edit of the range 1 to 5: the arrows from each text (a value out of
// the range is held to it first, as QSpinBox holds its own value).
TEST(TypedNumber, TheArrowsStepWithinTheRange)
{
    const struct {
        const char* typed;
        int up;
        int down;
    } cases[] = {
        {"3", 4, 2},  {"1", 2, 1},   {"5", 5, 4}, {"0", 2, 1},          {"9", 5, 4},           {"-4", 2, 1},
        {"３", 4, 2}, {"1.5", 2, 1}, {"", 2, 1},  {"2147483647", 5, 4}, {"-2147483648", 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(SteppedOfTyped(c.typed, 1, 1, 5), c.up);
        EXPECT_EQ(SteppedOfTyped(c.typed, -1, 1, 5), c.down);
    }
}

TEST(TypedNumber, TheSampleColumnIsZeroTo255)
{
    EXPECT_EQ(SampleColumnOfTyped("0"), 0);
    EXPECT_EQ(SampleColumnOfTyped("255"), 255);
    EXPECT_EQ(SampleColumnOfTyped("２５５"), 255);
    EXPECT_EQ(SampleColumnOfTyped("1.5"), 1) << "no integer: the spin edit's minimum";
    for (const std::string typed : {"256", "300", "-1", "－１"}) {
        SCOPED_TRACE(typed);
        try {
            SampleColumnOfTyped(typed);
            ADD_FAILURE() << "taken";
        } catch (const TovariError& e) {
            EXPECT_EQ(e.Message(), TovariError::RangeCheck().Message());
        }
    }
}

}  // namespace

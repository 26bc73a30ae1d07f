// Where a value stands in its memo line, so that a moved value is written
// back into that entry alone, and the texts of the steps it moves by.
#include "data/EntrySpan.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TMemoLayout Headed(TCellSeparator separator, bool rowNames = false)
{
    TMemoLayout layout;
    layout.HasHeading = true;
    layout.Separator = separator;
    layout.RowNames = rowNames;
    return layout;
}

}  // namespace

TEST(EntrySpanTest, EachLayoutFindsTheTextOfTheCellItReads)
{
    const struct {
        const char* Line;
        TMemoLayout Layout;
        std::size_t Index;
        const char* Text;  // nullptr: no cell to rewrite
    } cases[] = {
        {"129.2 \t70.0", {}, 0, "129.2"},
        {"129.2 \t70.0", {}, 1, "70.0"},
        {"  ,5 6", {}, 0, ",5"},  // a comma standing first belongs to the entry
        {"129.2", {}, 1, nullptr},
        {"\"Sato, A\",\"129.25\"", Headed(TCellSeparator::Comma), 1, "129.25"},
        {"\"Sato, A\",\"129.25\"", Headed(TCellSeparator::Comma), 0, "Sato, A"},
        {"B, 130.5 ,x", Headed(TCellSeparator::Comma), 1, "130.5"},
        {"a,\"1\"2", Headed(TCellSeparator::Comma), 1, nullptr},  // text after the quote is the cell's too
        {"x\t\t3.5", Headed(TCellSeparator::Tab), 2, "3.5"},
        {"x\t\t3.5", Headed(TCellSeparator::Tab), 1, ""},
        {"\"Datsun 710\" 22.8 4", Headed(TCellSeparator::Blanks, true), 0, "22.8"},
        {"8,234 12,5", Headed(TCellSeparator::Blanks), 0, "8,234"},
        {"8,234 12,5", Headed(TCellSeparator::Blanks), 2, "5"},
        {"１２９ 3", {}, 0, nullptr},  // full-width forms are not rewritten
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Line) + " #" + std::to_string(c.Index));
        const std::optional<TEntrySpan> span = EntrySpanOf(c.Line, c.Layout, c.Index);
        ASSERT_EQ(span.has_value(), c.Text != nullptr);
        if (span) EXPECT_EQ(std::string(c.Line).substr(span->Begin, span->End - span->Begin), c.Text);
    }
}

TEST(EntrySpanTest, PlainNumbersGiveTheirDecimalsAndSteps)
{
    const struct {
        const char* Text;
        std::optional<int> Decimals;
        std::int64_t UnitsAt2;  // PlainUnits(text, 2)
    } cases[] = {
        {"129.25", 2, 12925}, {"129.2", 1, 12920}, {"-3", 0, -300}, {".5", 1, 50}, {"+7.05", 2, 705},
        {"8,234", {}, 0},     {"45%", {}, 0},      {"1e5", {}, 0},  {"5.", {}, 0}, {"-", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(PlainDecimals(c.Text), c.Decimals);
        if (c.Decimals) EXPECT_EQ(PlainUnits(c.Text, 2), c.UnitsAt2);
    }
    const struct {
        std::int64_t Units;
        int Decimals;
        const char* Text;
    } texts[] = {{12935, 2, "129.35"}, {-50, 2, "-0.50"}, {5, 2, "0.05"},
                 {130, 0, "130"},      {0, 1, "0.0"},     {-7, 1, "-0.7"}};
    for (const auto& t : texts) EXPECT_EQ(DecimalText(t.Units, t.Decimals), t.Text);
}

// The figure's description, the printed page's heading and the print's
// document name, which the print dialog proposes as the name of a PDF file.
#include "session/FigureWords.h"

#include "data/BuiltInData.h"
#include "data/SortTable.h"
#include "data/Summary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Sets just the fields the expected names and headings vary with. Column 0 stands for a
// distribution table, and the total matters only to the figure's heading, so the document name
// cases leave it at 0.
TTableState Table(std::uint8_t column, std::uint8_t method, std::int32_t total = 0)
{
    TTableState s;
    s.SampleColumn = column;
    s.Method = method;
    s.Total = total;
    return s;
}

// An empty name makes the heading fall back to the column's number, as in "2列目".
TColumnSummary Column(std::uint8_t column, std::string name)
{
    TColumnSummary c;
    c.Column = column;
    c.Name = std::move(name);
    return c;
}

}  // namespace

TEST(PrintDocumentName, TheTitleAndTheViewWithoutBlanksOrEquals)
{
    struct Case {
        const char* title;
        TTableState table;
        bool comparison;
        const char* name;
    };
    // The comparison replaces the column part: column 3 with the flag set gives "標本を並べる", not
    // "3列目の標本". Blanks inside a title are dropped rather than replaced, so "2年 1組" becomes "2年1組".
    const Case cases[] = {
        {"", Table(1, 6), false, "データ_1列目の標本_方式6"},
        {"boys", Table(0, 2), false, "boys_分布表_方式2"},
        {"boys", Table(3, 1), true, "boys_標本を並べる_方式1"},
        {"2年 1組", Table(2, 6), false, "2年1組_2列目の標本_方式6"},
        {"２年　１組=A\tB", Table(1, 4), true, "２年１組AB_標本を並べる_方式4"},
        // A title of nothing but blanks is no title.
        {"　 =", Table(1, 6), false, "データ_1列目の標本_方式6"},
    };
    for (const Case& c : cases) {
        const std::string name = PrintDocumentName(c.title, c.table, c.comparison);
        EXPECT_EQ(name, c.name) << c.title;
        EXPECT_EQ(name.find_first_of(" =\t"), std::string::npos) << name;
        // The full-width blank is several bytes in UTF-8, so it is searched for as a whole string;
        // find_first_of would match its single bytes inside other Japanese characters.
        EXPECT_EQ(name.find("　"), std::string::npos) << name;
    }
}

TEST(PrintHeading, TheFigureNamesItsColumnTheComparisonEveryColumn)
{
    EXPECT_EQ(FigureHeading("", Table(1, 6, 47)), "データ　1列目の標本　方式6　n = 47");
    EXPECT_EQ(FigureHeading("boys", Table(0, 3, 11)), "boys　分布表　方式3　n = 11");

    TColumnSummaries named;
    named.ColumnCount = 3;
    named.Columns = {Column(1, "番号"), Column(2, ""), Column(3, "国語")};
    // Of the table, only the method shows here: neither its column 3 nor its total of 9 appears in
    // the text.
    EXPECT_EQ(ComparisonHeading("class", named, Table(3, 6, 9)), "class　標本を並べる　番号、2列目、国語　方式6");
    TColumnSummaries plain;
    plain.ColumnCount = 2;
    plain.Columns = {Column(1, ""), Column(2, "")};
    EXPECT_EQ(ComparisonHeading("", plain, Table(1, 1, 47)), "データ　標本を並べる　1列目、2列目　方式1");
}

// The built-in data (column 1), method 6: Q1 127.3, median 129.2, Q3 130.6,
// whiskers 123.9 and 134.8, 137.8 beyond. Descending, the summary's Q1 is
// the upper quartile; the description still names the lower one first.
TEST(FigureDescription, NamesTheLowerQuartileFirstInEitherOrder)
{
    struct Case {
        bool descending;
        bool fences;
        const char* text;
    };
    // The whisker ends, unlike the quartiles, follow the table's order, so descending puts 134.80
    // before 123.90. With whiskers drawn to the ends, 137.80 becomes an end itself and the outlier
    // sentence disappears.
    const Case cases[] = {
        {false, true,
         "データの大きさ 47、計算方式6。第1四分位数 127.30、中央値 129.20、第3四分位数 130.60。ひげの端 123.90 と "
         "134.80。外れ値 137.80。"},
        {true, true,
         "データの大きさ 47、計算方式6。第1四分位数 127.30、中央値 129.20、第3四分位数 130.60。ひげの端 134.80 と "
         "123.90。外れ値 137.80。"},
        {true, false,
         "データの大きさ 47、計算方式6。第1四分位数 127.30、中央値 129.20、第3四分位数 130.60。ひげの端は両端の値 "
         "137.80 "
         "と 123.90。"},
    };
    for (const Case& c : cases) {
        TTableState s = SampleTable(BuiltInColumn1);
        // Both switches are set before sorting and summarising, so that the summary is computed
        // for this case's order and whisker rule.
        s.Descending = c.descending;
        s.FenceWhiskers = c.fences;
        SortRows(s);
        ASSERT_EQ(ComputeSummaryOf(s), TSummaryResult::Done);
        EXPECT_EQ(FigureDescription(s), c.text) << (c.descending ? "descending" : "ascending");
    }
    EXPECT_EQ(NoFigureDescription(), "図はありません");
}

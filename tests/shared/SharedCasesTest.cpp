// The shared table of cases on the desktop: every case gives its expected
// text, and the table's quartiles agree with the ones worked out by hand.
#include "CaseTable.h"
#include "HexFloat.h"
#include "Random64.h"

#include "data/QuartilesByHand.h"
#include "runtime/TovariError.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::vector<std::filesystem::path> CaseFiles()
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(TOVARI_CASES_DIR))
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    return files;
}

TCaseFile Load(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return ParseCaseFile(text.str());
}

}  // namespace

TEST(SharedCases, EveryCaseGivesItsExpectedText)
{
    const auto files = CaseFiles();
    ASSERT_FALSE(files.empty());
    for (const auto& path : files) {
        const TCaseFile file = Load(path);
        for (const TSharedCase& c : file.Cases) {
            SCOPED_TRACE(path.filename().string() + ":" + std::to_string(c.Line) + " " + c.Name);
            EXPECT_FALSE(c.Expected.empty());
            EXPECT_EQ(EvaluateCase(file, c), c.Expected);
        }
    }
}

// The quartiles of every table of the school rule (method 6, ascending,
// as read) are the medians of the halves, whisker ends the values inside
// the fences: the table's numbers are right, not only the same everywhere.
TEST(SharedCases, SchoolRuleQuartilesAreTheHandWorkedOnes)
{
    int checked = 0;
    for (const auto& path : CaseFiles()) {
        const TCaseFile file = Load(path);
        for (const TSharedCase& c : file.Cases) {
            if (!c.Texts.empty() || c.Method != 6 || c.Descending || c.Regroup) continue;
            TTableState s;
            TSummaryResult result = TSummaryResult::Stopped;
            try {
                result = RunTableCase(file, c, s);
            } catch (const TovariError&) {
                continue;  // a case of an error: no quartiles to hold against
            }
            if (result != TSummaryResult::Done) continue;
            SCOPED_TRACE(c.Name);
            std::vector<double> values;
            for (int r = 1; r <= s.RowCount; ++r)
                values.insert(values.end(), static_cast<std::size_t>(s.Rows[r].Freq), s.Rows[r].Value);
            const TByHand e = QuartilesByHand(values);
            EXPECT_EQ(s.Summary[2].Value, e.q1);
            EXPECT_EQ(s.Summary[3].Value, e.median);
            EXPECT_EQ(s.Summary[4].Value, e.q3);
            EXPECT_EQ(s.Summary[1].Value, e.low);
            EXPECT_EQ(s.Summary[5].Value, e.high);
            ++checked;
        }
    }
    EXPECT_GT(checked, 0) << "no case of the school rule";
}

TEST(HexFloat, IsPrintfsPercentA)
{
    Random64 random(7);
    for (int i = 0; i < 200000; ++i) {
        std::uint64_t bits = random.Next();
        if (random.OneIn(4)) bits &= ~(std::uint64_t{0x7ff} << 52);          // denormals
        if (random.OneIn(4)) bits &= ~std::uint64_t{0} << random.Below(53);  // short fractions
        double d;
        std::memcpy(&d, &bits, sizeof d);
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%a", d);
        ASSERT_EQ(HexFloat(d), buffer);
    }
    for (const double d : {0.0, -0.0, 1.0, -2.5, 1e300, 5e-324, 0x1.fffffffffffffp+1023}) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%a", d);
        EXPECT_EQ(HexFloat(d), buffer);
    }
}

// Every text the main window's working, the figure's description and the
// live mode produce speaks the textbooks' words: no 「第一四分位」,
// 「四分範囲」 or 「超過」 under any method, fence rule, whisker mode, order
// or kind of table; and for a sample read as values no text speaks of 階級
// or of a table's 行目.
#include "data/BuiltInData.h"
#include "data/Classes.h"
#include "data/SortTable.h"
#include "data/Summary.h"
#include "data/WorkingText.h"
#include "session/FigureWords.h"
#include "session/LiveTexts.h"

#include "support/TextbookWords.h"

#include <gtest/gtest.h>

#include <string>

namespace {

enum class TKind { Sample, Table, Classes };

// One- and two-decimal data with a repeated value and values beyond both
// fences under every method: 1.5, 10.2 x2, 10.8, 11.4, 12.05, 12.6, 13.1,
// 25.75 x2. As a sample (values as read), as a distribution table of the
// same rows, and regrouped into classes of 0.5.
TTableState Summarised(TKind kind, std::uint8_t method, bool onFence, bool fences, bool descending)
{
    TTableState s = SampleTable({1.5, 10.2, 10.2, 10.8, 11.4, 12.05, 12.6, 13.1, 25.75, 25.75}, method);
    s.SampleColumn = kind == TKind::Table ? 0 : 1;
    s.OutliersOnFence = onFence;
    s.FenceWhiskers = fences;
    if (kind == TKind::Classes) {
        s.ClassWidth = descending ? -0.5 : 0.5;
        MoveToClasses(s);
    }
    s.Descending = descending;
    SortRows(s);
    ComputeSummaryOf(s);
    return s;
}

TTexts MainWindowTexts(const TTableState& s)
{
    TTexts texts = WorkingLines(s);
    texts.push_back(FigureDescription(s));
    texts.push_back(MovedText(s, "12.05"));
    texts.push_back(DotName(s, 2));
    texts.push_back(PartCountText({TBoxPart::FirstHalf, 10.2, 12.05, 5, 50, 1}));
    return texts;
}

}  // namespace

TEST(TextbookWords, TheMainWindowsTextsInEverySetting)
{
    for (std::uint8_t method = 1; method <= 6; ++method)
        for (const bool onFence : {false, true})
            for (const bool fences : {true, false})
                for (const bool descending : {false, true})
                    for (const TKind kind : {TKind::Sample, TKind::Table, TKind::Classes}) {
                        SCOPED_TRACE(testing::Message()
                                     << "method " << int(method) << (onFence ? ", on fence" : "")
                                     << (fences ? ", fences" : ", extremes") << (descending ? ", descending" : "")
                                     << ", kind " << int(kind));
                        const TTableState s = Summarised(kind, method, onFence, fences, descending);
                        ASSERT_EQ(s.Steps.Result, TSummaryResult::Done);
                        const TTexts texts = MainWindowTexts(s);
                        ExpectTextbookWords(texts);
                        if (kind == TKind::Sample) {
                            ExpectNoTableWords(texts);
                        }
                    }
    // Too few values, and a quartile no row holds.
    TTableState few = SampleTable({1, 1, 2, 6});
    few.SampleColumn = 1;
    SortRows(few);
    ComputeSummaryOf(few);
    ExpectTextbookWords(WorkingLines(few));
    ExpectNoTableWords(WorkingLines(few));
    TTableState noQuartile = FrequencyTable({{1, 1}, {2, 0}, {3, 0}, {4, 1}}, 1);
    SortRows(noQuartile);
    ASSERT_EQ(ComputeSummaryOf(noQuartile), TSummaryResult::NoQuartile);
    ExpectTextbookWords(WorkingLines(noQuartile));
}

// A figure's SVG shown element by element: the elements of a document, and
// the runs that turn the elements shown into those drawn with the fewest
// taken out and put in.
#include "figure/SvgFigure.h"
#include "figure/SvgPatch.h"
#include "figure/VectorCanvas.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using TElements = std::vector<std::string>;

// The runs applied as the page applies them to its SVG's children.
TElements Applied(TElements shown, const std::vector<TSvgRun>& runs)
{
    for (const TSvgRun& run : runs) {
        shown.erase(shown.begin() + run.At, shown.begin() + run.At + run.Remove);
        TElements inserted = SvgElements("<svg>\n" + run.Insert + "</svg>\n");
        shown.insert(shown.begin() + run.At, inserted.begin(), inserted.end());
    }
    return shown;
}

// Short names as elements: "a" is <a/>, and a run's "a\nb\n" is <a/> and <b/>.
TElements Tags(const TElements& names)
{
    TElements out;
    for (const std::string& name : names) out.push_back("<" + name + "/>");
    return out;
}

std::vector<TSvgRun> Tags(std::vector<TSvgRun> runs)
{
    for (TSvgRun& run : runs) {
        std::string tagged;
        for (std::size_t at = 0; at < run.Insert.size();) {
            const std::size_t end = run.Insert.find('\n', at);
            tagged += "<" + run.Insert.substr(at, end - at) + "/>\n";
            at = end + 1;
        }
        run.Insert = tagged;
    }
    return runs;
}

int Changed(const std::vector<TSvgRun>& runs)
{
    int changed = 0;
    for (const TSvgRun& run : runs)
        changed += run.Remove + static_cast<int>(SvgElements("<svg>\n" + run.Insert + "</svg>\n").size());
    return changed;
}

}  // namespace

TEST(SvgPatch, TheElementsOfADocumentAreItsLinesInsideTheSvgElement)
{
    TVectorCanvas canvas(TSize(40, 30));
    canvas.SetUnit(1);
    canvas.Line(0, 0, 10, 0);
    canvas.TextAt("1 < 2", 2, 2);
    const std::string svg = SvgOfFigure(canvas.Drawing(), TRect(0, 0, 40, 30));
    const TElements elements = SvgElements(svg);
    // The background, the line, a label's white cell and its text.
    ASSERT_EQ(elements.size(), 4u) << svg;
    EXPECT_EQ(elements[0].rfind("<rect width=\"100%\"", 0), 0u);
    EXPECT_EQ(elements[1].rfind("<line", 0), 0u);
    EXPECT_NE(elements[3].find(">1 &lt; 2</text>"), std::string::npos);
    std::string joined;
    for (const std::string& e : elements) joined += e + "\n";
    EXPECT_NE(svg.find(joined), std::string::npos) << "each element whole, none left out";
    // A text's line break does not cut its element.
    EXPECT_EQ(SvgElements("<svg a=\"1\">\n<text>a\nb</text>\n<line/>\n</svg>\n"),
              (TElements{"<text>a\nb</text>", "<line/>"}));
    EXPECT_TRUE(SvgElements("").empty());
}

TEST(SvgPatch, RunsTakeOutAndPutInOnlyWhatDiffers)
{
    struct TCase {
        const char* what;
        TElements shown, drawn;
        std::vector<TSvgRun> runs;
    };
    const TCase cases[] = {
        {"the same", {"a", "b", "c"}, {"a", "b", "c"}, {}},
        {"one changed in the middle", {"a", "b", "c"}, {"a", "x", "c"}, {{1, 1, "x\n"}}},
        {"one put in first", {"a", "b"}, {"x", "a", "b"}, {{0, 0, "x\n"}}},
        {"the last taken out", {"a", "b", "c"}, {"a", "b"}, {{2, 1, ""}}},
        {"two apart", {"a", "b", "c", "d", "e"}, {"a", "x", "c", "d", "y"}, {{1, 1, "x\n"}, {4, 1, "y\n"}}},
        {"a dot moved past two", {"d1", "d2", "d3", "box"}, {"d2", "d3", "d1", "box"}, {{0, 1, ""}, {2, 0, "d1\n"}}},
        {"equal elements", {"r", "r", "r"}, {"r", "r"}, {{2, 1, ""}}},
        {"nothing shown", {}, {"a", "b"}, {{0, 0, "a\nb\n"}}},
        {"nothing drawn", {"a", "b"}, {}, {{0, 2, ""}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<TSvgRun> runs = SvgRuns(Tags(c.shown), Tags(c.drawn), 100);
        EXPECT_EQ(runs, Tags(c.runs));
        EXPECT_EQ(Applied(Tags(c.shown), runs), Tags(c.drawn));
    }
}

TEST(SvgPatch, BeyondTheLimitOneRunReplacesEverything)
{
    const TElements shown = Tags({"a", "b", "c", "d"});
    const TElements drawn = Tags({"w", "x", "y", "z"});
    EXPECT_EQ(SvgRuns(shown, drawn, 7), Tags({{0, 4, "w\nx\ny\nz\n"}}));
    // Eight changes are within a limit of 8: taken out and put in one by one.
    EXPECT_EQ(Changed(SvgRuns(shown, drawn, 8)), 8);
    EXPECT_EQ(Applied(shown, SvgRuns(shown, drawn, 8)), drawn);
}

// Random figures of many elements changed in a few places, as a drag's step
// changes them: the runs give the drawing, and change no more elements than
// the changes made.
TEST(SvgPatch, RunsOfRandomChangesGiveTheDrawingWithoutMoreChanges)
{
    std::mt19937 random(36);
    for (int round = 0; round < 200; ++round) {
        TElements shown;
        const int size = std::uniform_int_distribution<int>(0, 300)(random);
        for (int i = 0; i < size; ++i)
            shown.push_back("<rect x=\"" + std::to_string(std::uniform_int_distribution<int>(0, 40)(random)) + "\"/>");
        TElements drawn = shown;
        int made = 0;
        const int changes = std::uniform_int_distribution<int>(0, 12)(random);
        for (int k = 0; k < changes; ++k) {
            const int at = std::uniform_int_distribution<int>(0, static_cast<int>(drawn.size()))(random);
            if (std::uniform_int_distribution<int>(0, 1)(random) == 0 || drawn.empty()) {
                drawn.insert(drawn.begin() + at, "<line n=\"" + std::to_string(k) + "\"/>");
            } else {
                drawn.erase(drawn.begin() + std::min(at, static_cast<int>(drawn.size()) - 1));
            }
            ++made;
        }
        const std::vector<TSvgRun> runs = SvgRuns(shown, drawn, 1000);
        ASSERT_EQ(Applied(shown, runs), drawn) << "round " << round;
        EXPECT_LE(Changed(runs), made) << "round " << round;
    }
}

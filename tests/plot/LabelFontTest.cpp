// The label font's table against the real font: the cell of every character
// the face holds, and of every kind of label the figure draws, measured on
// the pixel canvas's bitmap at each size the figure uses.
#include "figure/LabelFont.h"

#include "plot/CanvasFont.h"
#include "runtime/Format.h"

#include <QFontMetrics>
#include <QImage>
#include <QRawFont>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

const std::int32_t kSizes[] = {kMarkPoints, kLabelPoints, kMeanMarkPoints};

// The font as the pixel canvas paints it and the metrics on its bitmap.
struct TRealFont {
    explicit TRealFont(std::int32_t points) : metrics(canvasFont.Font(points), &bitmap) {}
    TCanvasFont canvasFont;
    QImage bitmap{1, 1, QImage::Format_RGB32};
    QFontMetrics metrics;

    int Width(const std::string& utf8) const { return metrics.horizontalAdvance(QString::fromUtf8(utf8)); }
};

std::string Utf8Of(char32_t code) { return QString::fromUcs4(&code, 1).toStdString(); }

// Every character of the Basic Multilingual Plane that the face holds.
std::vector<char32_t> CharactersOfTheFace(std::int32_t points)
{
    TCanvasFont font;
    const QRawFont raw = QRawFont::fromFont(font.Font(points));
    std::vector<char32_t> held;
    for (char32_t code = 0x20; code <= 0xFFFF; ++code)
        if ((code < 0xD800 || code > 0xDFFF) && raw.supportsCharacter(code)) held.push_back(code);
    return held;
}

}  // namespace

TEST(LabelFont, AscentAndHeightAtEachSize)
{
    for (std::int32_t points : kSizes) {
        SCOPED_TRACE(points);
        TRealFont real(points);
        EXPECT_EQ(LabelFontSize(points).Ascent, real.metrics.ascent());
        EXPECT_EQ(LabelFontSize(points).Height, real.metrics.height());
        EXPECT_EQ(real.canvasFont.Font(points).family(), QString::fromLatin1(kLabelFontFamily));
    }
}

TEST(LabelFont, EveryCharacterOfTheFaceHasItsWidth)
{
    for (std::int32_t points : kSizes) {
        SCOPED_TRACE(points);
        TRealFont real(points);
        const std::vector<char32_t> held = CharactersOfTheFace(points);
        // The face holds the kana, the kanji of JIS level 1 and 2, ASCII
        // and the figure's two marks.
        ASSERT_GT(held.size(), 11000u);
        int wrong = 0;
        for (char32_t code : held) {
            const std::string text = Utf8Of(code);
            if (LabelTextExtent(text, points).width() != real.Width(text) && ++wrong <= 10)
                ADD_FAILURE() << "U+" << std::hex << std::uppercase << unsigned(code) << std::dec << ": table "
                              << LabelTextExtent(text, points).width() << ", font " << real.Width(text);
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(LabelFont, LabelsOfSeveralCharactersAddUpAsTheFontRoundsThem)
{
    // The kinds of label the figure draws, and texts whose half-width
    // characters leave half a pixel to round.
    std::vector<std::string> labels = {
        "＋",
        "◯",
        "0",
        "5.50",
        "-0.27",
        "26.40",
        "137.80",
        "-1234567.89",
        "1列目",
        "n=47",
        "n=28 欠測11",
        "国語  n=39",
        "身長(cm)",
        "階級が３個以下しかありません",
        "2行目の 'abc' は数値ではありません",
        "全23列のうち1〜20列目を表示しています",
        "<a & \"b\">",
        "ｶﾅ半角",
        "x",
        "…",
    };
    for (double v : {0.0, -0.004, 1.005, 23.73, 129.34, 1e7, -98765.4321}) labels.push_back(FormatFixed2(v, 4));
    // And a fixed sample of mixed texts from the face's own characters.
    const std::vector<char32_t> held = CharactersOfTheFace(kLabelPoints);
    std::mt19937 random(27);
    for (int k = 0; k < 400; ++k) {
        std::string text;
        const int length = 1 + int(random() % 24);
        for (int i = 0; i < length; ++i) text += Utf8Of(held[random() % held.size()]);
        labels.push_back(text);
    }
    for (std::int32_t points : kSizes) {
        TRealFont real(points);
        for (const std::string& label : labels)
            EXPECT_EQ(LabelTextExtent(label, points).width(), real.Width(label)) << points << " pt: " << label;
    }
}

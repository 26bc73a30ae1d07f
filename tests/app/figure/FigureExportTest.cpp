// The figure's ways out: the save in three formats, the clipboard and the
// printed page, each taking the 600 x 600 square the figure area shows.
#include "app/window/FormMainFixture.h"

#include "app/dialogs/UiSeam.h"
#include "app/widgets/Panel.h"
#include "figure/Dots.h"
#include "figure/FigureSquare.h"
#include "plot/MyImage.h"
#include "runtime/Format.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Checks that the file really holds the named format, then brings the image to RGB32. QImage's ==
// treats images of different pixel formats as unequal, so without the conversion a PNG and a
// bitmap with the same pixels could fail to match.
QImage ReadImage(const QString& path, const char* format)
{
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), QByteArray(format)) << path.toStdString();
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

// The texts of an SVG document's <text> elements; fails the test when the
// document is not well-formed.
std::multiset<std::string> SvgTexts(const QByteArray& svg)
{
    // A multiset keeps repeated texts, so a caller can check how often a text occurs and not just
    // that it is there.
    std::multiset<std::string> texts;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        // readElementText() moves the reader on to the closing tag and by default raises an error
        // on a child element, so a <text> with nested markup fails the check after the loop.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
            texts.insert(xml.readElementText().toStdString());
    }
    // atEnd() is also true after a parse error, so only this check tells a complete document from
    // a broken one.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return texts;
}

// The <rect> elements of an SVG document: where each lies, and its fill.
std::vector<std::pair<QRect, QString>> SvgRects(const QByteArray& svg)
{
    std::vector<std::pair<QRect, QString>> rects;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("rect")) continue;
        const QXmlStreamAttributes a = xml.attributes();
        auto number = [&](const char* name) { return a.value(QLatin1String(name)).toInt(); };
        rects.emplace_back(QRect(number("x"), number("y"), number("width"), number("height")),
                           a.value(QLatin1String("fill")).toString());
    }
    return rects;
}

}  // namespace

class FigureExportTest : public FormMainTest {
protected:
    QString PathOf(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    // Saves the figure through the dialog under `name` and returns the path.
    QString SaveFigureAs(const char* name)
    {
        const QString path = PathOf(name);
        // The answer has to be in place before the trigger, because the save asks for its path
        // while the action runs.
        seam.Answer(path);
        form->MenuBmp->trigger();
        EXPECT_EQ(seam.Take(), std::vector<std::string>{"save: 図を保存する"});
        return path;
    }

    // Prints to a PDF file through the dialog, which is offered `document`
    // as the print's name, and returns the page's text as pdftotext reads it
    // (with `layout`, in the lines as they are laid out on the page).
    std::string PrintedText(const char* name, const std::string& document, bool layout = false)
    {
        const QString pdf = PathOf(name);
        seam.AnswerPrint(pdf);
        form->MenuPrint->trigger();
        EXPECT_EQ(seam.Take(), std::vector<std::string>{"print: " + document});
        QProcess pdftotext;
        QStringList arguments{pdf, QStringLiteral("-")};
        if (layout) arguments.prepend(QStringLiteral("-layout"));
        pdftotext.start(QStringLiteral("pdftotext"), arguments);
        EXPECT_TRUE(pdftotext.waitForFinished(30000));
        return QString::fromUtf8(pdftotext.readAllStandardOutput()).toStdString();
    }

    // The print to a PDF file as pdftoppm rasterizes it at 100 dpi, without
    // smoothing, so that a colour drawn is a colour read.
    QImage PrintedPicture(const char* name)
    {
        const QString pdf = PathOf(name);
        seam.AnswerPrint(pdf);
        form->MenuPrint->trigger();
        seam.Take();
        QProcess pdftoppm;
        pdftoppm.start(QStringLiteral("pdftoppm"),
                       {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-aa"), QStringLiteral("no"),
                        QStringLiteral("-aaVector"), QStringLiteral("no"), QStringLiteral("-singlefile"), pdf});
        EXPECT_TRUE(pdftoppm.waitForFinished(30000));
        QImage page;
        EXPECT_TRUE(page.loadFromData(pdftoppm.readAllStandardOutput(), "PPM")) << name;
        return page.convertToFormat(QImage::Format_RGB32);
    }

    QByteArray Saved(const char* name)
    {
        QFile file(SaveFigureAs(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        return file.readAll();
    }

    // The labels of the box plot's summary values and of the mean.
    std::vector<std::string> Labels() const
    {
        std::vector<std::string> labels{FormatFixed2(form->Session().Table().Mean, 4)};
        for (int k = 0; k <= 6; ++k) labels.push_back(FormatFixed2(form->Session().Table().Summary[k].Value, 4));
        return labels;
    }

    // Removed with its contents when the fixture is destroyed, so each test starts with an empty
    // directory.
    QTemporaryDir dir;
};

TEST_F(FigureExportTest, PngHoldsTheBitmapsPixelsWhateverTheExtensionsCase)
{
    const QImage bitmap = ReadImage(SaveFigureAs("figure.bmp"), "bmp");
    // Stops the test if the read failed; otherwise the comparisons below could pass with two null
    // images.
    ASSERT_EQ(bitmap.size(), QSize(600, 600));
    for (const char* name : {"figure.png", "FIGURE.PNG"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ReadImage(SaveFigureAs(name), "png"), bitmap);
    }
    // Any other extension is the bitmap.
    EXPECT_EQ(ReadImage(SaveFigureAs("figure.picture"), "bmp"), bitmap);
}

TEST_F(FigureExportTest, SvgIsTheSameSquareWithItsLabelsAsTexts)
{
    QFile file(SaveFigureAs("figure.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    EXPECT_TRUE(svg.contains("width=\"600\" height=\"600\""));
    const std::multiset<std::string> texts = SvgTexts(svg);
    for (const std::string& label : Labels()) EXPECT_TRUE(texts.count(label) > 0) << label;
    EXPECT_EQ(texts.count("＋"), 1u);
}

// 動かして調べる: the saves and the print show the dots while it is checked,
// and once it is unchecked the figure drawn without it, byte for byte.
TEST_F(FigureExportTest, SavesAndThePrintShowTheDotsOnlyWhileTheModeIsOn)
{
    const QImage plainBitmap = ReadImage(SaveFigureAs("plain.bmp"), "bmp");
    const QByteArray plainSvg = Saved("plain.svg");
    const QImage plainPrint = PrintedPicture("plain.pdf");
    auto count = [](const QImage& image, QRgb colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
        return n;
    };

    form->MenuLive->trigger();
    const std::vector<TDotPlace> dots = DotPlaces(*form->MyImage, form->Session().Table());
    ASSERT_EQ(dots.size(), 47u) << "one dot for each of the 47 observations";
    const TRect square = FigureSquarePixels(*form->MyImage);
    const QImage bitmap = ReadImage(SaveFigureAs("dots.bmp"), "bmp");
    const QImage png = ReadImage(SaveFigureAs("dots.png"), "png");
    const QRgb dot = bitmap.pixel(dots[0].Centre.x() - square.left(), dots[0].Centre.y() - square.top());
    EXPECT_NE(dot, qRgb(255, 255, 255));
    EXPECT_EQ(count(plainBitmap, dot), 0) << "the figure alone has no pixel of the dots' colour";
    for (const TDotPlace& place : dots) {
        const QPoint at(place.Centre.x() - square.left(), place.Centre.y() - square.top());
        EXPECT_EQ(bitmap.pixel(at), dot) << "the dot of rank " << place.Rank;
        EXPECT_EQ(png.pixel(at), dot) << "the dot of rank " << place.Rank;
        EXPECT_EQ(plainBitmap.pixel(at), qRgb(255, 255, 255)) << "nothing there without the dots";
    }
    // The SVG: a rectangle of the dots' colour over each dot's centre.
    const QByteArray svg = Saved("dots.svg");
    EXPECT_EQ(plainSvg.count("fill=\"" + QColor(dot).name().toLatin1() + "\""), 0);
    const std::vector<std::pair<QRect, QString>> rects = SvgRects(svg);
    for (const TDotPlace& place : dots) {
        const QPoint at(place.Centre.x() - square.left(), place.Centre.y() - square.top());
        EXPECT_TRUE(std::any_of(rects.begin(), rects.end(),
                                [&](const auto& r) { return r.first.contains(at) && r.second == QColor(dot).name(); }))
            << "the dot of rank " << place.Rank;
    }
    // The print: the dots' colour where the figure alone has none.
    const QImage print = PrintedPicture("dots.pdf");
    EXPECT_EQ(count(plainPrint, dot), 0);
    EXPECT_GE(count(print, dot), 47 * 9) << "at least a 3 x 3 patch of each dot";

    form->MenuLive->trigger();
    EXPECT_EQ(ReadImage(SaveFigureAs("again.bmp"), "bmp"), plainBitmap);
    EXPECT_EQ(ReadImage(SaveFigureAs("again.png"), "png"), plainBitmap);
    EXPECT_EQ(Saved("again.svg"), plainSvg);
    EXPECT_EQ(PrintedPicture("again.pdf"), plainPrint);
}

TEST_F(FigureExportTest, CopyPutsThePictureAndItsSvgOnTheClipboard)
{
    QGuiApplication::clipboard()->clear();
    form->MenuCopy->trigger();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasImage());
    const QImage copied = qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(copied, ReadImage(SaveFigureAs("figure.bmp"), "bmp"));
    ASSERT_TRUE(data->hasFormat(QStringLiteral("image/svg+xml")));
    const std::multiset<std::string> texts = SvgTexts(data->data(QStringLiteral("image/svg+xml")));
    for (const std::string& label : Labels()) EXPECT_TRUE(texts.count(label) > 0) << label;
}

TEST_F(FigureExportTest, PrintingToAPdfFileGivesTheHeadingAndTheLabelsAsText)
{
    // The dialog proposes the document name for a PDF file.
    const std::string text = PrintedText("figure.pdf", "データ_1列目の標本_方式6");
    // pdftotext breaks the heading's line at its wide blanks.
    for (const std::string& part : {std::string("データ"), std::string("1列目の標本"),
                                    "方式6 n = " + std::to_string(form->Session().Table().Total)})
        EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
    for (const std::string& label : Labels()) EXPECT_NE(text.find(label), std::string::npos) << label;
}

TEST_F(FigureExportTest, PrintingTheComparisonNamesItAndItsColumns)
{
    form->MenuCompare->trigger();
    ASSERT_TRUE(form->Session().ComparisonShown());
    const std::string text = PrintedText("comparison.pdf", "データ_標本を並べる_方式6");
    for (const char* part : {"データ", "標本を並べる", "1列目、2列目", "方式6"})
        EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
    EXPECT_EQ(text.find("n = "), std::string::npos) << text;
}

// A comparison too wide for one heading line: the heading goes on in a
// second line, every column and the method on the page.
TEST_F(FigureExportTest, PrintingAComparisonOfTwelveColumnsNamesEveryOneAndTheMethod)
{
    const char* const names[] = {"国語", "数学", "英語", "理科", "社会", "音楽",
                                 "美術", "体育", "技術", "家庭", "書写", "道徳"};
    QString memo = QStringList(std::begin(names), std::end(names)).join(u',') + u'\n';
    for (int row = 0; row < 4; ++row) {
        QStringList cells;
        for (int k = 1; k <= 12; ++k) cells << QString::number(k + row);
        memo += cells.join(u',') + u'\n';
    }
    SetMemo(memo);
    ReadSamples(1);
    form->MenuCompare->trigger();
    ASSERT_TRUE(form->Session().ComparisonShown());
    const std::string text = PrintedText("twelve.pdf", "データ_標本を並べる_方式6", true);
    // The heading's lines, their wide blanks as runs of blanks, the figure's labels below.
    std::string words;
    for (const char c : text.substr(0, text.find("\n\n")))
        if (c != '\n' && c != ' ') words += c;
    const std::string heading =
        "データ標本を並べる国語、数学、英語、理科、社会、音楽、美術、体育、技術、家庭、書写、道徳方式6";
    EXPECT_EQ(words, heading) << text;
}

TEST_F(FigureExportTest, CancelledPrintWritesNothingAndAnEmptyTableOffersNothing)
{
    // No path stands for a cancelled dialog; the one recorded call shows that the dialog was still
    // asked for.
    seam.AnswerPrint(std::nullopt);
    form->MenuPrint->trigger();
    EXPECT_EQ(seam.TakeCalls().size(), 1u);

    form->MenuNew->trigger();
    QGuiApplication::clipboard()->clear();
    form->MenuCopy->trigger();
    form->MenuPrint->trigger();
    // With the table emptied by MenuNew, neither action may reach a dialog, so the record stays
    // empty.
    EXPECT_EQ(seam.Take(), std::vector<std::string>{});
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    EXPECT_TRUE(data == nullptr || !data->hasImage());
}

TEST_F(FigureExportTest, CopyAndPrintShortcutsActFromTheFocusedMemo)
{
    form->activateWindow();
    // Shortcuts work only in the active window, so the key clicks below have to wait for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->MemoHyouhon->setFocus();
    const QString before = form->MemoHyouhon->toPlainText();

    QGuiApplication::clipboard()->clear();
    QTest::keyClick(form->MemoHyouhon, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    // A plain text copy by the memo would carry no SVG, so this format shows that the figure's
    // action took the keys.
    EXPECT_TRUE(data->hasFormat(QStringLiteral("image/svg+xml")));

    seam.AnswerPrint(std::nullopt);
    QTest::keyClick(form->MemoHyouhon, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(seam.TakeCalls().size(), 1u);
    EXPECT_EQ(form->MemoHyouhon->toPlainText(), before);
}

TEST(FigureSaveFilters, SuffixOfAFilterIsItsOneExtension)
{
    struct Case {
        const char* filter;
        const char* suffix;
    };
    const Case cases[] = {
        {"PNG (*.png)", "png"}, {"SVG (*.svg)", "svg"}, {"ビットマップ (*.bmp)", "bmp"},
        {"すべて (*.*)", ""},   {"すべて (*)", ""},     {"画像 (*.png *.svg)", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SuffixOfFilter(QString::fromUtf8(c.filter)).toStdString(), c.suffix) << c.filter;
}

// The start-up figure has no overlapping labels (two equal labels at one
// place are one label): every label stands centred on its value.
TEST_F(FormMainTest, StartUpFigureKeepsEveryLabelAtItsValue)
{
    ASSERT_FALSE(form->Session().Table().Horizontal);
    std::map<std::string, double> valueOf{
        {FormatFixed2(form->Session().Table().Mean, 4), form->Session().Table().Mean}};
    for (int k = 0; k <= 6; ++k)
        valueOf[FormatFixed2(form->Session().Table().Summary[k].Value, 4)] = form->Session().Table().Summary[k].Value;
    int labels = 0;
    for (const TVectorItem& item : form->MyImage->Drawn().Items) {
        if (item.Kind != TVectorItem::TKind::Text || item.Points != 9) continue;
        ++labels;
        ASSERT_EQ(valueOf.count(item.Text), 1u) << item.Text;
        // The figure leaves the histogram's transform, whose value scale
        // both panels share.
        std::int32_t X, Y;
        form->MyImage->ToScreen(0, valueOf[item.Text], X, Y);
        EXPECT_EQ(item.TopLeft.y() + item.Extent.height() / 2, Y) << item.Text;
    }
    EXPECT_EQ(labels, 1 + 7 + 7);
}

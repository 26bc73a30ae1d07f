// The figure's ways out: the save in three formats, the clipboard and the
// printed page, each taking the 600 x 600 square the figure area shows.
#include "app/window/FormMainFixture.h"

#include "app/dialogs/UiSeam.h"
#include "app/widgets/Panel.h"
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

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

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
    std::multiset<std::string> texts;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
            texts.insert(xml.readElementText().toStdString());
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return texts;
}

}  // namespace

class FigureExportTest : public FormMainTest {
protected:
    QString PathOf(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    // Saves the figure through the dialog under `name` and returns the path.
    QString SaveFigureAs(const char* name)
    {
        const QString path = PathOf(name);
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

    // The labels of the box plot's summary values and of the mean.
    std::vector<std::string> Labels() const
    {
        std::vector<std::string> labels{FormatFixed2(form->Session().Table().Mean, 4)};
        for (int k = 0; k <= 6; ++k) labels.push_back(FormatFixed2(form->Session().Table().Summary[k].Value, 4));
        return labels;
    }

    QTemporaryDir dir;
};

TEST_F(FigureExportTest, PngHoldsTheBitmapsPixelsWhateverTheExtensionsCase)
{
    const QImage bitmap = ReadImage(SaveFigureAs("figure.bmp"), "bmp");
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
    seam.AnswerPrint(std::nullopt);
    form->MenuPrint->trigger();
    EXPECT_EQ(seam.TakeCalls().size(), 1u);

    form->MenuNew->trigger();
    QGuiApplication::clipboard()->clear();
    form->MenuCopy->trigger();
    form->MenuPrint->trigger();
    EXPECT_EQ(seam.Take(), std::vector<std::string>{});
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    EXPECT_TRUE(data == nullptr || !data->hasImage());
}

TEST_F(FigureExportTest, CopyAndPrintShortcutsActFromTheFocusedMemo)
{
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->MemoHyouhon->setFocus();
    const QString before = form->MemoHyouhon->toPlainText();

    QGuiApplication::clipboard()->clear();
    QTest::keyClick(form->MemoHyouhon, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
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

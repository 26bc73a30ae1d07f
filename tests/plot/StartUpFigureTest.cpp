// The figure of the built-in data as the window shows it at start, against
// the PNG and SVG files this program saved of it (tests/plot/data): its
// labels overlap nothing and the mean's mark cuts no line but the median,
// so no label moves and no line is drawn again, and the files stay the same
// to the byte.
#include "figure/Figure.h"

#include "data/BuiltInData.h"
#include "session/ColumnSummaries.h"
#include "data/LoadRows.h"
#include "figure/SvgFigure.h"
#include "plot/MyImage.h"

#include "PlotTestSupport.h"

#include <QFile>

#include <string>

namespace {

// The figure area of the window at start, and the table of its first
// column with the start's settings.
const QRect kFigureArea(0, 0, 595, 615);

TTableState StartUpTable()
{
    TTableState settings;
    settings.Method = 6;
    settings.FenceWhiskers = true;
    TTableState s = SummariseColumn(MemoLines(BuiltInMemoText()), 1, settings, false).Table;
    s.SampleColumn = 1;
    return s;
}

QByteArray Saved(const char* name)
{
    QFile file(QStringLiteral(TOVARI_PLOT_TEST_DATA "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

}  // namespace

TEST(StartUpFigure, KeepsItsPixelsAndItsSvgToTheByte)
{
    TMyImage image(nullptr, kFigureArea);
    ASSERT_TRUE(DrawFigureOn(image, StartUpTable()));
    image.ResetTransform();
    const TMyImage::TPicture picture = image.Picture(kFigureSquare);

    const QImage saved = QImage::fromData(Saved("startup-figure.png"), "PNG").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(saved.size(), picture.Image.size());
    EXPECT_TRUE(picture.Image.convertToFormat(QImage::Format_RGB32) == saved);
    EXPECT_EQ(SvgOfFigure(image.Drawn(), FromQt(picture.Source)), Saved("startup-figure.svg").toStdString());
}

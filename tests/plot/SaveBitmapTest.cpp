/*
 * Checks the bitmap files SaveBitmap writes from a canvas, both as raw bytes and as pixels decoded
 * by Qt's reader. A test draws or fills a TMyImage, saves a range given in units around the origin
 * into its own temporary folder, then reads the file back. Pixel checks go through ExpectCopy,
 * which takes a mapping from file pixel to canvas pixel, so shifts, mirroring and areas off the
 * canvas are each stated as a formula. Byte checks use the 54 bytes of headers as the base offset
 * for pixel data.
 */
#include "figure/Figure.h"
#include "plot/MyImage.h"

#include "FigureTables.h"
#include "PlotTestSupport.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include <csignal>
#include <cstdint>
#include <functional>
#include <sys/resource.h>

namespace {

// Five value and frequency rows, enough for DrawFigureOn to draw, since it returns false for
// three. Total is the sum of the frequencies, 1 + 2 + 3 + 2 + 1 = 9, and the plot range reaches
// one class width beyond the values 2 and 9.
TTableState FigureTable()
{
    TTableState s;
    FillRows(s, {{2, 1}, {3, 2}, {5, 3}, {6, 2}, {9, 1}});
    const double summary[7] = {2, 2, 3, 5, 6, 9, 9};
    SetSummaryValues(s, summary);
    s.Summary[1].Pos = 1;
    s.Summary[5].Pos = 5;
    s.Total = 9;
    s.Mean = 5.2;
    s.ClassWidth = 1;
    s.PlotFrom = 1;
    s.PlotTo = 10;
    s.FenceWhiskers = true;
    return s;
}

// An unreadable file yields a null image instead of stopping the test, so callers assert the size
// before comparing pixels. The conversion to RGB32 gives the decoded file a fixed pixel format.
QImage ReadBmp(const QString& path)
{
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), QByteArray("bmp")) << path.toStdString();
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

// Expects file pixel (i, j) to be canvas pixel source(i, j), white off the canvas.
void ExpectCopy(const QImage& file, const QImage& canvas, const std::function<QPoint(int, int)>& source)
{
    // An image without pixels would pass with zero mismatches, hence the size assertions before
    // the calls. The counter rises only for differing pixels; the first five are reported singly
    // and the rest only in the final total.
    int mismatches = 0;
    for (int j = 0; j < file.height(); ++j)
        for (int i = 0; i < file.width(); ++i) {
            const QPoint s = source(i, j);
            const QRgb want = canvas.rect().contains(s) ? canvas.pixel(s) : qRgb(255, 255, 255);
            if ((file.pixel(i, j) & 0xffffff) != (want & 0xffffff) && ++mismatches <= 5)
                ADD_FAILURE() << "file pixel " << i << "," << j << " differs from canvas " << s.x() << "," << s.y();
        }
    EXPECT_EQ(mismatches, 0);
}

// A failed open is recorded but does not end the test: the result is then empty, and callers must
// check the size before indexing.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

}  // namespace

TEST(SaveBitmap, WritesTheSquareAroundTheOriginAsA24BitBitmap)
{
    QTemporaryDir dir;
    TMyImage image(nullptr, QRect(0, 0, 640, 600));
    ASSERT_TRUE(DrawFigureOn(image, FigureTable()));
    // Drawing leaves the histogram's transform in the image, so it is reset before saving.
    image.ResetTransform();
    const QString path = dir.filePath("figure.bmp");
    // Ten units at 60 pixels each give 600 pixels. The left edge is 320 - 5 * 60 = 20 and the top
    // edge 300 - 5 * 60 = 0.
    image.SaveBitmap(path, -5, 5, -5, 5);

    const QByteArray bytes = ReadAll(path);
    ASSERT_GE(bytes.size(), 54);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    EXPECT_EQ(quint8(bytes[28]), 24);  // bits per pixel
    const QImage file = ReadBmp(path);
    ASSERT_EQ(file.size(), QSize(600, 600));
    // Columns 20..619 and rows 0..599 of a surface whose origin is (320, 300).
    ExpectCopy(file, image.Canvas(), [](int i, int j) { return QPoint(20 + i, j); });
}

// Joins four bytes, lowest first: 54, 0, 0, 0 gives 54. The quint8 casts keep bytes above 127 from
// turning negative, and the top byte is widened to unsigned before the shift because it could
// overflow an int.
std::uint32_t Le32(const QByteArray& b, int at)
{
    return quint8(b[at]) | quint8(b[at + 1]) << 8 | quint8(b[at + 2]) << 16 | std::uint32_t(quint8(b[at + 3])) << 24;
}

// The file's bytes worked out from the bitmap format: a 14-byte file header
// and a 40-byte information header, then the rows from the bottom up, each
// pixel blue, green, red, each row padded with zeros to a multiple of 4.
// Every pixel of the copied area has its own colour, so that an exchanged
// channel, row or column shows.
TEST(SaveBitmap, HeaderFieldsAndRowPaddingForEveryWidthModuloFour)
{
    QTemporaryDir dir;
    // Widths 1 to 4 need 1, 2, 3 and 0 padding bytes; 5 and 7 repeat the cases 1 and 3 with longer
    // rows.
    for (int width : {1, 2, 3, 4, 5, 7}) {
        SCOPED_TRACE(width);
        const int height = 3;
        TMyImage image(nullptr, QRect(0, 0, 20, 20));  // origin (10, 10)
        // With one pixel per unit, the bounds passed to SaveBitmap are plain pixel counts.
        image.SetUnit(1);
        image.ResetTransform();
        // Red encodes the column and green the row: i = 2, j = 1 is stored as the bytes 3, 12, 21.
        for (int j = 0; j < height; ++j)
            for (int i = 0; i < width; ++i) image.Canvas().setPixel(10 + i, 10 + j, qRgb(10 * i + 1, 10 * j + 2, 3));
        const QString path = dir.filePath(QStringLiteral("w%1.bmp").arg(width));
        // The vertical bounds grow upward, so -3 to 0 selects canvas rows 10 to 12, just below the
        // origin.
        image.SaveBitmap(path, 0, width, -height, 0);

        const QByteArray b = ReadAll(path);
        // The outer remainder turns a padding of 4 into 0: width 4 has 12 bytes and stays at 12,
        // while width 5 has 15 and becomes 16.
        const int rowBytes = width * 3 + (4 - width * 3 % 4) % 4;
        ASSERT_EQ(b.size(), 54 + rowBytes * height);
        EXPECT_EQ(b.left(2), QByteArray("BM"));
        EXPECT_EQ(Le32(b, 2), std::uint32_t(b.size()));  // file size
        EXPECT_EQ(Le32(b, 6), 0u);                       // reserved
        EXPECT_EQ(Le32(b, 10), 54u);                     // offset of the pixels
        EXPECT_EQ(Le32(b, 14), 40u);                     // information header size
        EXPECT_EQ(Le32(b, 18), std::uint32_t(width));
        EXPECT_EQ(Le32(b, 22), std::uint32_t(height));      // positive: bottom-up
        EXPECT_EQ(quint8(b[26]) | quint8(b[27]) << 8, 1);   // planes
        EXPECT_EQ(quint8(b[28]) | quint8(b[29]) << 8, 24);  // bits per pixel
        EXPECT_EQ(Le32(b, 30), 0u);                         // no compression
        const std::uint32_t imageSize = Le32(b, 34);
        // An uncompressed bitmap may leave the image size at zero, so both forms are accepted.
        EXPECT_TRUE(imageSize == 0 || imageSize == std::uint32_t(rowBytes * height)) << imageSize;

        QByteArray pixels;
        for (int j = height - 1; j >= 0; --j) {
            for (int i = 0; i < width; ++i) {
                pixels.append(char(3));
                pixels.append(char(10 * j + 2));
                pixels.append(char(10 * i + 1));
            }
            pixels.append(QByteArray(rowBytes - width * 3, '\0'));
        }
        // Hex text makes a differing byte readable in the failure message.
        EXPECT_EQ(b.mid(54).toHex().toStdString(), pixels.toHex().toStdString());
    }
}

TEST(SaveBitmap, ReversedBoundsMirrorTheCopy)
{
    QTemporaryDir dir;
    TMyImage image(nullptr, QRect(0, 0, 640, 600));
    ASSERT_TRUE(DrawFigureOn(image, FigureTable()));
    image.ResetTransform();

    // The first bound belongs to the file's left edge, so file column 0 shows canvas column 619
    // and column 599 shows 20. The size stays positive.
    image.SaveBitmap(dir.filePath("x.bmp"), 5, -5, -5, 5);
    const QImage mirroredX = ReadBmp(dir.filePath("x.bmp"));
    ASSERT_EQ(mirroredX.size(), QSize(600, 600));
    ExpectCopy(mirroredX, image.Canvas(), [](int i, int j) { return QPoint(619 - i, j); });

    image.SaveBitmap(dir.filePath("y.bmp"), -5, 5, 5, -5);
    const QImage mirroredY = ReadBmp(dir.filePath("y.bmp"));
    ASSERT_EQ(mirroredY.size(), QSize(600, 600));
    ExpectCopy(mirroredY, image.Canvas(), [](int i, int j) { return QPoint(20 + i, 599 - j); });
}

TEST(SaveBitmap, PartsBeyondTheSurfaceAreWhite)
{
    QTemporaryDir dir;
    // The left edge is 297 - 300 = -3 and the top edge 307 - 300 = 7. Rows up to 606 still fit in
    // the height of 614, so only the sides run off, and the black fill sets them apart.
    TMyImage image(nullptr, QRect(0, 0, 594, 614));  // origin (297, 307)
    image.Fill(kBlack);
    image.SaveBitmap(dir.filePath("edge.bmp"), -5, 5, -5, 5);
    const QImage file = ReadBmp(dir.filePath("edge.bmp"));
    ASSERT_EQ(file.size(), QSize(600, 600));
    // Columns -3..596, rows 7..606: three white columns on each side.
    ExpectCopy(file, image.Canvas(), [](int i, int j) { return QPoint(i - 3, j + 7); });
    EXPECT_TRUE(IsWhite(file, 2, 100));
    EXPECT_TRUE(IsBlack(file, 3, 100));
    EXPECT_TRUE(IsBlack(file, 596, 100));
    EXPECT_TRUE(IsWhite(file, 597, 100));
}

// Rows of a width whose bytes are not a multiple of four end in zero bytes
// up to the next multiple; the pixels stay where they belong.
TEST(SaveBitmap, NarrowRowsArePaddedWithZeros)
{
    QTemporaryDir dir;
    TMyImage image(nullptr, QRect(0, 0, 100, 100));  // origin (50, 50), 60 pixels per unit
    image.Fill(kWhite);
    // The temporary painter ends with this statement, before setPixel touches the same image. No
    // colour channel used here is zero, so a pixel byte landing in the padding would show.
    QPainter(&image.Canvas()).fillRect(QRect(50, 40, 5, 10), QColor(10, 20, 30));
    image.Canvas().setPixel(51, 47, qRgb(200, 100, 50));
    struct Case {
        int width;     // pixels
        int rowBytes;  // three per pixel, padded
    };
    for (const Case c : {Case{1, 4}, Case{2, 8}, Case{3, 12}, Case{5, 16}}) {
        SCOPED_TRACE("width " + std::to_string(c.width));
        const QString path = dir.filePath(QStringLiteral("narrow%1.bmp").arg(c.width));
        // Dividing by 60 turns pixels into units. The range from 0 up to 10 / 60 covers rows 40 to
        // 49, above the origin.
        image.SaveBitmap(path, 0, c.width / 60.0, 0, 10 / 60.0);
        const QByteArray bytes = ReadAll(path);
        ASSERT_EQ(bytes.size(), 54 + c.rowBytes * 10);
        for (int row = 0; row < 10; ++row)
            for (int pad = 3 * c.width; pad < c.rowBytes; ++pad)
                EXPECT_EQ(bytes[54 + row * c.rowBytes + pad], 0) << "row " << row << ", byte " << pad;
        const QImage file = ReadBmp(path);
        ASSERT_EQ(file.size(), QSize(c.width, 10));
        ExpectCopy(file, image.Canvas(), [](int i, int j) { return QPoint(50 + i, 40 + j); });
    }
}

TEST(SaveBitmap, BmpIsAppendedOnlyToNamesWithoutAnyPoint)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("with.point"));
    TMyImage image(nullptr, QRect(0, 0, 100, 100));
    // Five pixels per unit over ten units give the 50 x 50 size expected below.
    image.SetUnit(5);
    struct Case {
        QString given, written;
    };
    const Case cases[] = {
        {"plain", "plain.bmp"},
        {"with.point/bare", "with.point/bare"},
        {"picture.png", "picture.png"},
    };
    // Relative names, since the temporary folder's own path may hold a point.
    const QString cwd = QDir::currentPath();
    // The current folder belongs to the whole process, so it is put back at the end, before the
    // temporary folder is removed.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given.toStdString());
        image.SaveBitmap(c.given, -5, 5, -5, 5);
        EXPECT_TRUE(QFile::exists(c.written));
        EXPECT_EQ(ReadBmp(c.written).size(), QSize(50, 50));
    }
    EXPECT_FALSE(QFile::exists("with.point/bare.bmp"));
    QDir::setCurrent(cwd);
}

TEST(SaveBitmap, AFailedWriteRaisesAndKeepsTheExistingFile)
{
    QTemporaryDir dir;
    TMyImage image(nullptr, QRect(0, 0, 640, 600));
    image.Clear();
    const QString keep = dir.filePath("keep.bmp");
    {
        QFile f(keep);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old contents");
    }
    {
        SCOPED_TRACE("into a missing folder");
        const QString path = dir.filePath("missing/keep.bmp");
        ExpectTovariError([&] { image.SaveBitmap(path, -5, 5, -5, 5); },
                          "ファイル " + path.toStdString() + " を作成できません");
    }
    {
        SCOPED_TRACE("over the existing file, the write cut short by a file size limit");
        rlimit old{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
        // Going past the limit raises SIGXFSZ, which by default ends the process; ignored, it lets
        // the write fail with an error instead.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        // The full file would need 54 + 600 * 600 * 3 = 1080054 bytes, so 1000 cuts it short. Only
        // the soft limit is lowered, which allows raising it again afterwards.
        small.rlim_cur = 1000;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        ExpectTovariError([&] { image.SaveBitmap(keep, -5, 5, -5, 5); },
                          "ファイル " + keep.toStdString() + " を作成できません");
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    }
    EXPECT_EQ(ReadAll(keep), QByteArray("old contents"));
    // The listing also shows that no partial or temporary file stays behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"keep.bmp"});
}

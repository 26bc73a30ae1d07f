// Whole-process benchmark, the toolkit's floor for this window: what it costs
// to show what the program's window shows at its first figure, with none of
// the program's own work. The same window size, menu bar, headings and data
// memo, in the program's fonts; the program's own grid (its fast cell
// painting included) holding the finished table; and the figure as finished
// pixels, taken from the bitmap the program saved (the first argument) and
// painted as the program paints its figure. No reading, no table or summary,
// no drawing of the figure, no hidden panels, no help pages, no method
// picture, no second paint, no bitmap save: the program cannot start faster
// than this with these widgets, so this program's ratio to the bare label
// bounds what any change inside the program can reach.
#include "PaintWait.h"
#include "session/BuiltInData.h"
#include "app/startup/StartUp.h"
#include "app/widgets/Fonts.h"
#include "app/widgets/StringGrid.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QtEndian>

#include <cstdio>
#include <map>
#include <utility>

namespace {

void AddMenus(QMenuBar* bar)
{
    QMenu* file = bar->addMenu(QStringLiteral("ファイル(&F)"));
    const std::pair<const char*, QKeyCombination> fileItems[] = {
        {"新規作成 (&New)", Qt::CTRL | Qt::Key_N},
        {"データを読む (&Open)", Qt::CTRL | Qt::Key_O},
        {"データから分布表へ (&Move)", Qt::CTRL | Qt::Key_M},
        {nullptr, {}},
        {"標本を保存 (&Save)", Qt::CTRL | Qt::Key_S},
        {"分布表を保存 (&Write)", Qt::CTRL | Qt::Key_W},
        {"図を保存 (&Bitmap)", Qt::CTRL | Qt::Key_B},
        {"図をコピー (&Copy)", Qt::CTRL | Qt::SHIFT | Qt::Key_C},
        {"図を印刷 (&Print)", Qt::CTRL | Qt::Key_P},
        {nullptr, {}},
        {"終了 (e&Xit)", Qt::CTRL | Qt::Key_X},
    };
    for (const auto& [caption, key] : fileItems) {
        if (caption == nullptr)
            file->addSeparator();
        else
            file->addAction(QString::fromUtf8(caption))->setShortcut(QKeySequence(key));
    }
    QMenu* view = bar->addMenu(QStringLiteral("表示 (&V)"));
    for (const char* caption : {"昇順⇔降順", "階級変更", "縦⇔横", "ひげの範囲を変更", "図のサイズを変更 ",
                                "標本を並べる (&Groups)", "計算の過程を表示"})
        view->addAction(QString::fromUtf8(caption));
    QMenu* method = bar->addMenu(QStringLiteral("計算方式(&E)"));
    for (int tag = 1; tag <= 6; ++tag) method->addAction(QStringLiteral("方式&%1").arg(tag))->setCheckable(true);
    QMenu* help = bar->addMenu(QStringLiteral("ヘルプ (&H)"));
    help->addAction(QStringLiteral("使い方"));
    help->addAction(QStringLiteral("計算方式"));
    auto* format = new QLabel(QStringLiteral("CP932 / CR LF"));
    format->setForegroundRole(QPalette::PlaceholderText);
    bar->setCornerWidget(format, Qt::TopRightCorner);
}

QLabel* Heading(QWidget* parent, const QString& caption, const QRect& bounds)
{
    auto* label = new QLabel(caption, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(PaneFont());
    label->setGeometry(bounds);
    return label;
}

// The table as the program shows it for the first column of the built-in
// data: value, frequency, and rank with reverse rank in one cell.
void FillTable(TStringGrid& grid, const QString& text)
{
    std::map<double, int> counts;
    int total = 0;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        bool ok = false;
        const double value = line.section(QLatin1Char(' '), 0, 0).toDouble(&ok);
        if (ok) {
            ++counts[value];
            ++total;
        }
    }
    TStringGrid::TBatch batch(grid);
    grid.SetCells(0, 0, QStringLiteral("  階級値"));
    grid.SetCells(1, 0, QStringLiteral("度数"));
    grid.SetCells(2, 0, QStringLiteral(" 順位 逆順"));
    int row = 1;
    int rank = 1;
    for (const auto& [value, count] : counts) {
        grid.SetCells(0, row, QStringLiteral("%1").arg(value, 7, 'f', 2));
        grid.SetCells(1, row, QStringLiteral("%1").arg(count, 5));
        grid.SetCells(2, row, QStringLiteral("%1%2").arg(rank, 5).arg(total - rank - count + 2, 6));
        rank += count;
        ++row;
    }
}

// The figure's finished pixels from the 24-bit bitmap the program saved,
// turned into the 32-bit image the program paints its figure from. Read by
// hand: Qt's image reader loads its format plugins first, which costs more
// than the whole figure and is no part of the program's start.
QImage FigurePixels(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 54 || !bytes.startsWith("BM")) return {};
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype pixelsAt = qFromLittleEndian<quint32>(data + 10);
    const int width = qFromLittleEndian<qint32>(data + 18);
    const int height = qFromLittleEndian<qint32>(data + 22);
    const qsizetype stride = (qsizetype(width) * 3 + 3) / 4 * 4;
    if (width <= 0 || height <= 0 || bytes.size() < pixelsAt + stride * height) return {};
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const unsigned char* from = data + pixelsAt + stride * (height - 1 - y);  // rows stored bottom up
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x, from += 3) to[x] = qRgb(from[2], from[1], from[0]);
    }
    return image;
}

class TFigure : public QWidget {
public:
    TFigure(QWidget* parent, QImage pixels) : QWidget(parent), pixels_(std::move(pixels)) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.drawImage(0, 0, pixels_);
    }

private:
    QImage pixels_;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FIGURE.bmp\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    PrepareApplication(app);

    QMainWindow window;
    AddMenus(window.menuBar());
    auto* client = new QWidget(&window);
    client->setFont(FormFont());
    window.setCentralWidget(client);

    Heading(client, QStringLiteral("データ"), QRect(1, 1, 220, 31));
    const QString sample = QString::fromStdString(BuiltInSampleText());
    auto* memo = new QPlainTextEdit(client);
    memo->setFont(DataFont());
    memo->setGeometry(1, 32, 220, 582);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setPlainText(sample);

    Heading(client, QStringLiteral("分布表"), QRect(223, 1, 258, 31));
    auto* grid = new TStringGrid(client, 3, 100);
    grid->setFont(GridFont());
    grid->horizontalHeader()->setFont(GridFont());
    grid->setGeometry(223, 32, 258, 582);
    for (const auto& [col, width] : {std::pair{0, 80}, std::pair{1, 50}, std::pair{2, 100}})
        grid->SetColWidth(col, width);
    FillTable(*grid, sample);

    QImage pixels = FigurePixels(QString::fromLocal8Bit(argv[1]));
    if (pixels.isNull()) {
        std::fprintf(stderr, "%s is not a 24-bit bitmap\n", argv[1]);
        return 1;
    }
    auto* figure = new TFigure(client, std::move(pixels));
    figure->setGeometry(482, 0, 595, 615);

    window.resize(1077, 615 + window.menuBar()->sizeHint().height());
    TPaintWait paint(*figure);
    window.show();
    if (!paint.Wait()) {
        std::fprintf(stderr, "no paint within 10 s\n");
        return 1;
    }
    return 0;
}

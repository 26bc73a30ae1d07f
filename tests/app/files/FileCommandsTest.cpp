// The File menu with scripted dialogs: what is asked, what is written and
// what is read back.
#include "app/window/FailingSync.h"
#include "app/window/FormMainFixture.h"

#include "app/files/FileCommands.h"

#include "plot/MyImage.h"

#include "session/BuiltInData.h"
#include "app/widgets/Panel.h"
#include "app/widgets/StringGrid.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

const QStringList kSaveFilters{"テキスト (*.txt)", "ビットマップ (*.bmp)", "すべて (*)"};
const QStringList kFigureFilters{"テキスト (*.txt)", "ビットマップ (*.bmp)", "PNG (*.png)", "SVG (*.svg)",
                                 "すべて (*)"};
// The spreadsheet filter comes last, so the older filters keep their indexes.
const QStringList kOpenFilters{"標本 (*.txt)", "度数分布 (*.txt)", "すべて (*)", "表計算のデータ (*.csv *.tsv)"};

// A request as one line, so that one comparison shows every field.
std::string Describe(const TFileRequest& r)
{
    return QStringLiteral("%1 | %2 | %3 | %4 | %5 | %6")
        .arg(r.Title, r.Filters.join(u';'), QString::number(r.FilterIndex), r.DefaultSuffix, r.FileName, r.Directory)
        .toStdString();
}

}  // namespace

class FormMainFileTest : public FormMainTest {
protected:
    QString PathOf(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    // The one dialog request made since the last look.
    TFileRequest OnlyDialog(const char* kind)
    {
        std::vector<TFakeUiSeam::TCall> calls = seam.TakeCalls();
        EXPECT_EQ(calls.size(), 1u);
        if (calls.empty()) return {};
        EXPECT_EQ(calls.front().Kind, kind);
        return calls.front().Request;
    }

    QTemporaryDir dir;
};

TEST_F(FormMainFileTest, SavedSamplesOpenAgainToTheSameTable)
{
    const std::vector<std::string> startTable = GridRows();
    const QString boys = PathOf("boys.txt");

    seam.Answer(boys);
    form->MenuSave->trigger();
    EXPECT_EQ(Describe(OnlyDialog("save")), Describe({"標本を保存する", kSaveFilters, 1, "txt", "", ""}));
    const std::string saved = FileBytes(boys);
    EXPECT_EQ(saved.size(), 47u * 13u);
    EXPECT_EQ(saved.substr(0, 13), "134.5 \t75.6\r\n");
    EXPECT_EQ(saved.substr(saved.size() - 13), "134.8 \t72.1\r\n");
    EXPECT_EQ(form->PanelHyouhon->Caption(), QStringLiteral("boys"));

    // A class width chosen, which the next open forgets.
    form->Session().SetClasses(2, 0);
    ASSERT_EQ(form->Session().Table().ClassWidth, 2);

    // New data: nothing left to save, and no dialog is shown.
    form->MenuNew->trigger();
    EXPECT_EQ(form->MemoHyouhon->toPlainText(), QString());
    EXPECT_EQ(form->Session().Table().RowCount, 0);
    EXPECT_TRUE(GridRows().empty());
    EXPECT_TRUE(form->PanelColumn->isVisible());
    form->MenuSave->trigger();
    form->MenuWrite->trigger();
    form->MenuBmp->trigger();
    EXPECT_EQ(seam.Take(), std::vector<std::string>{});

    seam.Answer(boys);
    form->MenuOpen->trigger();
    // The open dialog proposes the name it held after its last use: none yet.
    EXPECT_EQ(Describe(OnlyDialog("open")), Describe({"標本を読み込む", kOpenFilters, 1, "txt", "", ""}));
    EXPECT_EQ(form->MemoHyouhon->toPlainText(), QString::fromStdString(BuiltInSampleText()));
    EXPECT_EQ(form->Session().Table().ClassWidth, 0);
    EXPECT_TRUE(form->PanelColumn->isVisible());
    EXPECT_EQ(form->Session().Table().RowCount, 0);  // read only when the kind is chosen

    ReadSamples(1);
    EXPECT_EQ(GridRows(), startTable);
}

TEST_F(FormMainFileTest, MixedLineBreaksAreSavedInTheStyleOfTheFirst)
{
    const QString mixed = PathOf("mixed.txt");
    // "表" is 0x95 0x5C in code page 932; LF, CR and CR LF all break lines.
    WriteBytes(mixed, "1\n2\r3\r\n\x95\x5c 4\n\r5");
    seam.Answer(mixed);
    form->MenuOpen->trigger();
    OnlyDialog("open");
    EXPECT_EQ(form->MemoHyouhon->toPlainText(), QStringLiteral("1\n2\n3\n表 4\n\n5"));
    EXPECT_EQ(form->PanelHyouhon->Caption(), QStringLiteral("mixed"));

    const QString copy = PathOf("copy.txt");
    seam.Answer(copy);
    form->MenuSave->trigger();
    EXPECT_EQ(OnlyDialog("save").FileName, QStringLiteral("mixed.txt"));
    EXPECT_EQ(FileBytes(copy), "1\n2\n3\n\x95\x5c 4\n\n5");
}

TEST_F(FormMainFileTest, TableSaveWritesTheGridAsItStands)
{
    const std::vector<std::string> startTable = GridRows();
    const QString table = PathOf("table.txt");
    seam.Answer(table);
    form->MenuWrite->trigger();
    EXPECT_EQ(Describe(OnlyDialog("save")), Describe({"度数分布表を保存する", kSaveFilters, 1, "txt", "", ""}));
    const std::string written = FileBytes(table);
    ASSERT_EQ(written.size(), 35u * 15u);
    EXPECT_EQ(written.substr(0, 15), "  123.90    2\r\n");
    EXPECT_EQ(written.substr(34 * 15), "  137.80    1\r\n");
    EXPECT_EQ(form->PanelHyouhon->Caption(), QStringLiteral("table"));

    // Reading the file back as a distribution table gives the same rows.
    seam.Answer(table);
    form->MenuOpen->trigger();
    OnlyDialog("open");
    ReadTable();
    EXPECT_EQ(GridRows(), startTable);

    // The user's edits are written; the dialog proposes its last file.
    form->StringGridData->SetCells(0, 1, QStringLiteral("abc"));
    form->StringGridData->SetCells(0, 2, QString());
    form->StringGridData->SetCells(1, 2, QString());
    const QString edited = PathOf("edited.txt");
    seam.Answer(edited);
    form->MenuWrite->trigger();
    EXPECT_EQ(OnlyDialog("save").FileName, table);
    EXPECT_EQ(FileBytes(edited).substr(0, 12), "abc    2\r\n\r\n");
    EXPECT_EQ(form->PanelHyouhon->Caption(), QStringLiteral("edited"));
}

TEST_F(FormMainFileTest, CancelledDialogsChangeNothingButTheProposedName)
{
    const QString memo = form->MemoHyouhon->toPlainText();
    seam.Answer(std::nullopt);
    form->MenuOpen->trigger();
    OnlyDialog("open");
    EXPECT_EQ(form->MemoHyouhon->toPlainText(), memo);
    EXPECT_FALSE(form->PanelColumn->isVisible());
    EXPECT_EQ(form->PanelHyouhon->Caption(), QString());

    form->FileCommands().ShowFileTitle(QStringLiteral("/home/u/my.data/boys.txt"));
    EXPECT_EQ(form->PanelHyouhon->Caption(), QStringLiteral("boys"));
    seam.Answer(std::nullopt);
    form->MenuSave->trigger();
    EXPECT_EQ(OnlyDialog("save").FileName, QStringLiteral("boys"));
    // The save dialog keeps the name it proposed.
    seam.Answer(std::nullopt);
    form->MenuWrite->trigger();
    EXPECT_EQ(OnlyDialog("save").FileName, QStringLiteral("boys"));
    EXPECT_EQ(FileBytes(PathOf("boys.txt")), "(missing)");
}

TEST_F(FormMainFileTest, FigureSaveWritesTheSquareAroundTheOrigin)
{
    form->FileCommands().ShowFileTitle(PathOf("boys.txt"));
    const QString figure = PathOf("figure.bmp");
    seam.Answer(figure);
    form->MenuBmp->trigger();
    const TFileRequest request = OnlyDialog("save");
    EXPECT_EQ(Describe(request), Describe({"図を保存する", kFigureFilters, 2, "bmp", "boys", dir.path()}));
    EXPECT_TRUE(request.SuffixFollowsFilter);
    EXPECT_EQ(FileBytes(figure).substr(0, 2), "BM");
    EXPECT_EQ(QImage(figure).size(), QSize(600, 600));
}

// The figure save writes the surface as it stands: it draws nothing first,
// and a table of one to three rows, which has no figure, still saves the
// surface. Blackening the surface shows which pixels the file took.
TEST_F(FormMainFileTest, FigureSaveWritesTheSurfaceAsShownWithoutDrawingAgain)
{
    struct Case {
        const char* memo;  // read as a distribution table; empty: the built-in samples
        std::vector<std::string> boxes;
    };
    const Case cases[] = {
        {"", {}},
        {"1 2\n2 2\n3 2\n", {"message: 階級が３個以下しかありません"}},
        {"5 4\n", {"message: 階級が３個以下しかありません"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.memo);
        if (*c.memo) {
            SetMemo(QString::fromUtf8(c.memo));
            ReadTable();
        }
        EXPECT_EQ(seam.Take(), c.boxes);
        form->MyImage->Fill(kBlack);
        const QString figure = PathOf(("figure" + std::to_string(++n) + ".bmp").c_str());
        seam.Answer(figure);
        form->MenuBmp->trigger();
        OnlyDialog("save");
        const QImage file(figure);
        ASSERT_EQ(file.size(), QSize(600, 600));
        EXPECT_EQ(file.pixel(300, 300) & 0xffffff, 0u) << "the surface was drawn again";
        EXPECT_EQ(file.pixel(300, 20) & 0xffffff, 0u);
    }
}

TEST_F(FormMainFileTest, AFileThatCannotBeOpenedLeavesTheMemo)
{
    const QString memo = form->MemoHyouhon->toPlainText();
    const QString missing = PathOf("missing.txt");
    seam.Answer(missing);
    form->MenuOpen->trigger();
    const std::vector<TFakeUiSeam::TCall> calls = seam.TakeCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].Kind + ": " + calls[1].Text, "error: ファイル " + missing.toStdString() + " は開けません.");
    EXPECT_EQ(form->PanelHyouhon->Caption(), QStringLiteral("missing"));
    EXPECT_EQ(form->MemoHyouhon->toPlainText(), memo);
    EXPECT_FALSE(form->PanelColumn->isVisible());
}

// A file that is no text, or larger than the memo takes, is refused with a
// message; the memo, the data-kind panel and the comparison stay as they
// were, and the file title too for the file of no text (a file too large,
// like one that cannot be opened, is named by the title already).
TEST_F(FormMainFileTest, AFileOfNoTextOrTooLargeIsRefusedAndChangesTheMemoNot)
{
    struct TCase {
        const char* Name;
        std::string Bytes;
        std::string Message;
        bool Titled;
    };
    const QString picture = PathOf("picture.png");
    const TCase cases[] = {
        {"a PNG", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10", 20),
         "ファイル " + picture.toStdString() + " はテキストではありません.", false},
        {"20 MiB", std::string(20 * 1024 * 1024, '1'), "文字列の大きさが メモ の制限を越えました.", true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        form->MenuCompare->trigger();
        ASSERT_TRUE(form->MenuCompare->isChecked());
        const QString memo = form->MemoHyouhon->toPlainText();
        const QString title = form->PanelHyouhon->Caption();
        WriteBytes(picture, c.Bytes);
        seam.Answer(picture);
        form->MenuOpen->trigger();
        const std::vector<TFakeUiSeam::TCall> calls = seam.TakeCalls();
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[1].Kind + ": " + calls[1].Text, "error: " + c.Message);
        EXPECT_EQ(form->MemoHyouhon->toPlainText(), memo);
        EXPECT_FALSE(form->PanelColumn->isVisible());
        EXPECT_TRUE(form->MenuCompare->isChecked());
        EXPECT_EQ(form->PanelHyouhon->Caption(), c.Titled ? QStringLiteral("picture") : title);
        form->MenuCompare->trigger();
    }
}

// A save that cannot create its file shows the error, writes nothing, keeps
// the file title, and the same command works again afterwards.
TEST_F(FormMainFileTest, AFailedSaveShowsItsErrorAndTheWindowSavesAgain)
{
    struct Save {
        const char* name;
        QAction* command;
        const char* file;
    };
    const Save saves[] = {
        {"samples", form->MenuSave, "samples.txt"},     {"table", form->MenuWrite, "table.txt"},
        {"figure", form->MenuBmp, "figure.bmp"},        {"figure as PNG", form->MenuBmp, "figure.png"},
        {"figure as SVG", form->MenuBmp, "figure.svg"},
    };
    for (const Save& s : saves) {
        SCOPED_TRACE(s.name);
        form->FileCommands().ShowFileTitle(PathOf("boys.txt"));
        const QString unreachable = PathOf("no such folder/") + QString::fromUtf8(s.file);
        seam.Answer(unreachable);
        s.command->trigger();
        const std::vector<TFakeUiSeam::TCall> calls = seam.TakeCalls();
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[1].Kind + ": " + calls[1].Text,
                  "error: ファイル " + unreachable.toStdString() + " を作成できません.");
        EXPECT_EQ(FileBytes(unreachable), "(missing)");
        EXPECT_EQ(form->PanelHyouhon->Caption(), QStringLiteral("boys"));

        const QString reachable = PathOf(s.file);
        seam.Answer(reachable);
        s.command->trigger();
        EXPECT_EQ(seam.TakeCalls().size(), 1u);  // the dialog, no error
        EXPECT_NE(FileBytes(reachable), "(missing)");
    }
}

// A save whose last sync with the disk fails (the disk reports the error only
// then) keeps the previous file byte for byte, leaves no temporary file,
// shows the save's write error and keeps the file title. A file system that
// cannot sync at all (EINVAL) has nothing to report: the save goes through
// and writes what it writes with a working sync.
TEST_F(FormMainFileTest, AFailingFinalSyncKeepsThePreviousFile)
{
    struct Save {
        const char* name;
        QAction* command;
        const char* file;
        const char* error;  // with %1 for the path
        bool setsTitle;
    };
    const Save saves[] = {
        {"samples", form->MenuSave, "samples.txt", "ストリームへの書き込みエラー.", true},
        {"table", form->MenuWrite, "table.txt", "ストリームへの書き込みエラー.", true},
        {"figure", form->MenuBmp, "figure.bmp", "ファイル %1 を作成できません.", false},
    };
    struct Sync {
        int error;
        bool fails;
    };
    const Sync syncs[] = {{EIO, true}, {ENOSPC, true}, {EINVAL, false}};
    const std::string previous = "previous\r\n\x95\x5c\r\n";
    for (const Save& s : saves) {
        const QString path = PathOf(s.file);
        const QString control = PathOf((std::string("sync works ") + s.file).c_str());
        seam.Answer(control);
        s.command->trigger();
        OnlyDialog("save");
        const std::string saved = FileBytes(control);
        ASSERT_NE(saved, "(missing)");
        ASSERT_TRUE(QFile::remove(control));
        for (const Sync& sync : syncs) {
            SCOPED_TRACE(std::string(s.name) + ", sync fails with " + std::strerror(sync.error));
            WriteBytes(path, previous);
            form->FileCommands().ShowFileTitle(PathOf("boys.txt"));
            seam.Answer(path);
            {
                TFailingSync failing(sync.error);
                s.command->trigger();
            }
            const std::vector<TFakeUiSeam::TCall> calls = seam.TakeCalls();
            ASSERT_FALSE(calls.empty());
            EXPECT_EQ(calls[0].Kind, "save");
            std::vector<std::string> boxes;
            for (std::size_t i = 1; i < calls.size(); ++i) boxes.push_back(calls[i].Kind + ": " + calls[i].Text);
            const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
            EXPECT_EQ(left, QStringList{QString::fromUtf8(s.file)}) << "no temporary file is left";
            if (sync.fails) {
                QString error = QString::fromUtf8(s.error);
                if (error.contains(u'%')) error = error.arg(path);
                EXPECT_EQ(boxes, std::vector<std::string>{"error: " + error.toStdString()});
                EXPECT_EQ(FileBytes(path), previous);
                EXPECT_EQ(form->PanelHyouhon->Caption(), QStringLiteral("boys"));
            } else {
                EXPECT_EQ(boxes, std::vector<std::string>{});
                EXPECT_EQ(FileBytes(path), saved);
                const QString title = s.setsTitle ? QFileInfo(path).baseName() : QStringLiteral("boys");
                EXPECT_EQ(form->PanelHyouhon->Caption(), title);
            }
        }
        ASSERT_TRUE(QFile::remove(path));
    }
}

namespace {

// The table's numbers as one text, so that "unchanged" is one comparison.
std::string Numbers(const TFormMain& form)
{
    const TTableState& f = form.Session().Table();
    auto exact = [](double x) { return QString::number(x, 'g', 17).toStdString(); };
    std::string text = "rows " + std::to_string(f.RowCount) + " total " + std::to_string(f.Total) + " mean " +
                       exact(f.Mean) + " range " + exact(f.PlotFrom) + ".." + exact(f.PlotTo);
    for (const TSummaryPoint& p : f.Summary) text += " (" + exact(p.Pos) + ", " + exact(p.Value) + ")";
    return text;
}

bool AllWhite(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xffffff) != 0xffffff) return false;
    return true;
}

}  // namespace

// Opening a file loads the memo, forgets the class width and asks for the
// data kind; the table, the grid and the figure stay those of the previous
// data (the table save still writes them) until the kind is chosen.
TEST_F(FormMainFileTest, OpenLeavesTheOldTableUntilTheDataKindIsChosen)
{
    form->MenuClass->trigger();
    form->EditKaikyuuHaba->setText(QStringLiteral("2"));
    form->ButtonChange->click();
    ASSERT_EQ(form->Session().Table().ClassWidth, 2);
    const std::vector<std::string> grid = GridRows();
    ASSERT_FALSE(grid.empty());
    const std::string numbers = Numbers(*form);
    const QImage figure = form->MyImage->Canvas().copy();

    const QString other = PathOf("other.txt");
    WriteBytes(other, "40\r\n10\r\n30\r\n20\r\n50\r\n");
    seam.Answer(std::nullopt);
    form->MenuOpen->trigger();
    OnlyDialog("open");
    EXPECT_EQ(form->Session().Table().ClassWidth, 2) << "a cancelled open changes nothing";

    seam.Answer(other);
    form->MenuOpen->trigger();
    OnlyDialog("open");
    EXPECT_EQ(form->MemoHyouhon->toPlainText(), QStringLiteral("40\n10\n30\n20\n50\n"));
    EXPECT_EQ(form->PanelHyouhon->Caption(), QStringLiteral("other"));
    EXPECT_EQ(form->Session().Table().ClassWidth, 0);
    EXPECT_TRUE(form->PanelColumn->isVisible());
    EXPECT_FALSE(form->PanelRetsu->isVisible());
    EXPECT_EQ(GridRows(), grid);
    EXPECT_EQ(Numbers(*form), numbers);
    EXPECT_TRUE(form->MyImage->Canvas() == figure) << "the figure changed";

    const QString table = PathOf("table.txt");
    seam.Answer(table);
    form->MenuWrite->trigger();
    OnlyDialog("save");
    std::string oldRows;
    for (const std::string& row : grid) {
        const auto bar = row.find('|');
        oldRows += row.substr(0, bar) + row.substr(bar + 1, row.find('|', bar + 1) - bar - 1) + "\r\n";
    }
    EXPECT_EQ(FileBytes(table), oldRows);

    ReadSamples(1);
    EXPECT_EQ(GridRows(), (std::vector<std::string>{"   10.00|    1|     1     5", "   20.00|    1|     2     4",
                                                    "   30.00|    1|     3     3", "   40.00|    1|     4     2",
                                                    "   50.00|    1|     5     1"}));
    EXPECT_EQ(form->Session().Table().PlotFrom, 10);  // no class width beyond the values
    EXPECT_EQ(form->Session().Table().PlotTo, 50);
}

// New data empty the memo, the table and the figure and ask for the kind;
// the file title, the class settings, the order and the method stay, so the
// next data are read with them and the sample save proposes the same name.
TEST_F(FormMainFileTest, NewKeepsTheFileTitleAndTheClassSettings)
{
    form->FileCommands().ShowFileTitle(PathOf("boys.txt"));
    form->MenuClass->trigger();
    form->EditKaikyuuHaba->setText(QStringLiteral("2"));
    form->EditKaikyuuAtai->setText(QStringLiteral("0.5"));
    form->ButtonChange->click();
    form->MenuOrder->trigger();
    form->MenuH3->trigger();
    ASSERT_EQ(SignedClassWidth(form->Session().Table()), -2);
    EXPECT_EQ(seam.Take(), std::vector<std::string>{});

    form->MenuNew->trigger();
    EXPECT_EQ(form->PanelHyouhon->Caption(), QStringLiteral("boys"));
    EXPECT_EQ(SignedClassWidth(form->Session().Table()), -2);
    EXPECT_EQ(form->Session().Table().ClassBase, 0.5);
    EXPECT_TRUE(form->Session().Table().Descending);
    EXPECT_EQ(form->Session().Table().Method, 3);
    EXPECT_TRUE(form->MenuH3->isChecked());
    EXPECT_EQ(form->MemoHyouhon->toPlainText(), QString());
    EXPECT_EQ(form->Session().Table().RowCount, 0);
    EXPECT_TRUE(GridRows().empty());
    EXPECT_TRUE(AllWhite(form->MyImage->Canvas()));
    EXPECT_TRUE(form->PanelColumn->isVisible());
    EXPECT_FALSE(form->PanelRetsu->isVisible());

    SetMemo(QStringLiteral("2\n5\n1\n4\n3\n"));
    ReadSamples(1);
    EXPECT_EQ(Cell(0, 1), "    5.00");                   // descending
    EXPECT_EQ(form->Session().Table().PlotFrom, 5 + 2);  // one (negative) class width beyond the values
    EXPECT_EQ(form->Session().Table().PlotTo, 1 - 2);
    seam.Answer(std::nullopt);
    form->MenuSave->trigger();
    EXPECT_EQ(OnlyDialog("save").FileName, QStringLiteral("boys"));
}

namespace {

// A class value as C's printf writes it.
std::string Printed(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%8.2f", value);
    return text;
}

}  // namespace

// A sample of 120 different values: the grid shows rows 1 to 99 and keeps the
// rest past its last row; the summary reaches rows past 99 (the upper
// whisker ends at row 110, ten outliers follow); the table file has all 120
// rows in the table's order, in either order.
TEST_F(FormMainFileTest, MoreRowsThanTheGridShowsGoThroughTheChainAndIntoTheTableFile)
{
    std::vector<int> values;
    for (int v = 1; v <= 110; ++v) values.push_back(v);
    for (int v = 300; v <= 309; ++v) values.push_back(v);
    const int n = int(values.size());
    QString memo;
    for (int i = 0; i < n; ++i)  // 37 and 120 share no factor: every value once, out of order
        memo += QString::number(values[std::size_t(i * 37 % n)]) + u'\n';
    SetMemo(memo);
    ReadSamples(1);

    ASSERT_EQ(form->Session().Table().RowCount, n);
    EXPECT_EQ(form->Session().Table().Total, n);
    EXPECT_EQ(form->Session().Table().Mean, (110.0 * 111 / 2 + 3045) / n);
    // Method 6 with n = 4 * 30: each quartile halfway between two ranks.
    const std::vector<std::pair<double, double>> summary{{1, 1}, {30.5, 30.5}, {60.5, 60.5}, {90.5, 90.5}, {110, 110}};
    for (std::size_t i = 0; i < summary.size(); ++i) {
        EXPECT_EQ(form->Session().Table().Summary[i + 1].Pos, summary[i].first) << "summary point " << i + 1;
        EXPECT_EQ(form->Session().Table().Summary[i + 1].Value, summary[i].second) << "summary point " << i + 1;
    }
    EXPECT_EQ(form->Session().Table().Summary[6].Value, 309);
    EXPECT_EQ(form->StringGridData->rowCount(), 99);

    for (const bool descending : {false, true}) {
        SCOPED_TRACE(descending ? "descending" : "ascending");
        if (descending) form->MenuOrder->trigger();
        std::string expected;
        for (int r = 1; r <= n; ++r) {
            const int value = values[std::size_t(descending ? n - r : r - 1)];
            const std::string valueText = Printed(value);
            EXPECT_EQ(Cell(0, r), valueText) << "row " << r;
            EXPECT_EQ(Cell(1, r), "    1") << "row " << r;
            char ranks[32];
            std::snprintf(ranks, sizeof ranks, "%6d%6d", r, n + 1 - r);
            EXPECT_EQ(Cell(2, r), ranks) << "row " << r;
            expected += valueText + "    1\r\n";
        }
        const QString table = PathOf(descending ? "descending.txt" : "ascending.txt");
        seam.Answer(table);
        form->MenuWrite->trigger();
        OnlyDialog("save");
        EXPECT_EQ(FileBytes(table), expected);
    }
}

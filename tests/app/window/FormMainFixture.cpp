/*
 * Runs a real main window in tests while a fake seam stands in for its message, question, file and
 * print dialogs. Tests queue answers beforehand; each dialog the window opens is logged and takes
 * the front of its queue, or fails the test when that queue is empty. Taking the log empties it,
 * so whatever a test leaves there fails at teardown, as do unused answers.
 */
#include "app/window/FormMainFixture.h"

#include "app/dialogs/PrintModule.h"
#include "app/memo/Cp932Text.h"
#include "app/memo/MemoFile.h"
#include "app/widgets/RadioGroup.h"
#include "app/widgets/SpinEdit.h"
#include "app/widgets/StringGrid.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

std::string FileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "(missing)";
    return file.readAll().toStdString();
}

// A failed ASSERT_TRUE returns from this function only: the test is marked failed but its body
// runs on.
void WriteBytes(const QString& path, const std::string& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), qint64(bytes.size()));
}

std::vector<TFakeUiSeam::TCall> TFakeUiSeam::TakeCalls()
{
    std::vector<TCall> taken;
    taken.swap(calls_);
    return taken;
}

std::vector<std::string> TFakeUiSeam::Take()
{
    std::vector<std::string> lines;
    for (const TCall& call : TakeCalls()) lines.push_back(call.Kind + ": " + call.Text);
    return lines;
}

void TFakeUiSeam::Message(const QString& text) { calls_.push_back({"message", text.toStdString(), {}}); }

void TFakeUiSeam::Browse(const QString& path) { calls_.push_back({"browse", path.toStdString(), {}}); }

void TFakeUiSeam::Error(const QString& text) { calls_.push_back({"error", text.toStdString(), {}}); }

int TFakeUiSeam::Ask(const TQuestion& question)
{
    // Logged before the script is consulted, so an unscripted question also shows up in the log.
    calls_.push_back({"question", question.Text.toStdString(), {}});
    lastQuestion_ = question;
    if (presses_.empty()) {
        ADD_FAILURE() << "unexpected question: " << question.Text.toStdString();
        // The escape button lets the window's code run on after the failure is recorded.
        return question.EscapeButton;
    }
    const int pressed = presses_.front();
    presses_.pop_front();
    return pressed;
}

std::optional<QString> TFakeUiSeam::OpenFile(const TFileRequest& request) { return Dialog("open", request); }

std::optional<QString> TFakeUiSeam::SaveFile(const TFileRequest& request) { return Dialog("save", request); }

TPrintResult TFakeUiSeam::Print(const TPrintJob& job)
{
    calls_.push_back({"print", job.DocumentName.toStdString(), {}});
    if (printAnswers_.empty()) {
        ADD_FAILURE() << "unexpected print dialog";
        return TPrintResult::Cancelled;
    }
    const std::optional<QString> pdf = printAnswers_.front();
    printAnswers_.pop_front();
    if (!pdf) return TPrintResult::Cancelled;
    // The job is const, so the PDF path goes into a copy, which the real print module then
    // handles.
    TPrintJob toFile = job;
    toFile.PdfPath = *pdf;
    return PrintModule()(toFile);
}

std::optional<QString> TFakeUiSeam::Dialog(const char* kind, const TFileRequest& request)
{
    calls_.push_back({kind, request.Title.toStdString(), request});
    if (answers_.empty()) {
        ADD_FAILURE() << "unexpected " << kind << " dialog: " << request.Title.toStdString();
        return std::nullopt;
    }
    const TAnswer answer = answers_.front();
    answers_.pop_front();
    // A scripted path is returned exactly as given, with no suffix added; an empty optional means
    // cancel.
    if (!answer.Proposed) return answer.Path;
    QString name = request.FileName;
    // With default suffix "bmp", "copy" becomes "copy.bmp", while "copy.txt" keeps its name.
    if (QFileInfo(name).suffix().isEmpty() && !request.DefaultSuffix.isEmpty()) name += u'.' + request.DefaultSuffix;
    // A name that is already an absolute path comes back unchanged, whatever the folder.
    return QDir(request.Directory).filePath(name);
}

void FormMainTest::SetUp()
{
    // Installed before the window exists, so dialogs raised during start-up reach the fake.
    InstallUiSeam(&seam);
    // Closing the window in a test must not end the test program.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    StartWindow();
}

void FormMainTest::StartWindow()
{
    // Destroys the old window first; assignment alone would build the new one while the old still
    // lived.
    form.reset();
    form = std::make_unique<TFormMain>();
    form->show();
    // MyImage stays null until the start-up step has run, and waiting here lets queued events
    // through.
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->MyImage != nullptr; }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
}

void FormMainTest::TearDown()
{
    // The window goes while the fake is still installed, so a dialog raised on closing is logged
    // and reported below.
    form.reset();
    InstallUiSeam(nullptr);
    for (const std::string& left : seam.Take()) ADD_FAILURE() << "unexpected " << left;
    EXPECT_EQ(seam.PendingAnswers(), 0u) << "a scripted dialog was never shown";
}

std::string FormMainTest::MemoBytes() const { return ToCp932(form->MemoFile->Text()); }

std::string FormMainTest::Cell(int col, int row) const { return form->StringGridData->Cells(col, row).toStdString(); }

std::vector<std::string> FormMainTest::GridRows() const
{
    std::vector<std::string> rows;
    // Starts below row 0 and stops at the first row with an empty first cell, or after row 99.
    for (int r = 1; r <= 99 && !form->StringGridData->Cells(0, r).isEmpty(); ++r)
        rows.push_back(Cell(0, r) + "|" + Cell(1, r) + "|" + Cell(2, r));
    return rows;
}

void FormMainTest::SetMemo(const QString& text) { form->MemoHyouhon->setPlainText(text); }

void FormMainTest::ReadSamples(int column)
{
    // The menu command comes first, then the choice of samples, then the column, which must be set
    // before the button reads it.
    form->MenuMove->trigger();
    form->RadioGroupHenkan->Item(1)->click();
    form->SpinEditColumn->SetText(QString::number(column));
    form->ButtonColumn->click();
}

void FormMainTest::ReadTable()
{
    form->MenuMove->trigger();
    // Item 0 needs no column or button press: the click is the last step.
    form->RadioGroupHenkan->Item(0)->click();
}

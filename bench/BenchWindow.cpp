#include "BenchWindow.h"

#include "app/dialogs/UiSeam.h"
#include "app/window/FormMain.h"
#include "plot/MyImage.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace {

// A box would wait for a click that never comes; this seam returns at once
// and remembers that something went wrong.
class TQuietSeam : public TUiSeam {
public:
    void Message(const QString& text) override { Note(text); }
    void Error(const QString& text) override { Note(text); }
    int Ask(const TQuestion& question) override
    {
        Note(question.Text);
        return question.EscapeButton;
    }
    std::optional<QString> OpenFile(const TFileRequest&) override
    {
        return openAnswer.isEmpty() ? std::nullopt : std::optional<QString>(openAnswer);
    }
    std::optional<QString> SaveFile(const TFileRequest&) override { return std::nullopt; }
    TPrintResult Print(const TPrintJob&) override { return TPrintResult::Cancelled; }
    void Browse(const QString&) override {}

    int shown = 0;
    std::string last;
    QString openAnswer;

private:
    void Note(const QString& text)
    {
        ++shown;
        last = text.toStdString();
    }
};

TQuietSeam& QuietSeam()
{
    static TQuietSeam seam;
    static const bool installed = (InstallUiSeam(&seam), true);
    (void)installed;
    return seam;
}

}  // namespace

void AnswerOpenDialogWith(const QString& path) { QuietSeam().openAnswer = path; }

int BoxesShown() { return QuietSeam().shown; }
std::string LastBoxText() { return QuietSeam().last; }

std::unique_ptr<TFormMain> StartedWindow(std::string& failure)
{
    const int boxesBefore = QuietSeam().shown;
    auto window = std::make_unique<TFormMain>();
    window->show();

    // Wakes the loop now and then, so a start-up step that never comes or
    // fails without drawing ends the wait instead of blocking it.
    bool timedOut = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] { timedOut = true; });
    guard.start(10000);

    while ((window->Session().Table().RowCount == 0 || window->MyImage == nullptr) && !timedOut &&
           QuietSeam().shown == boxesBefore)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The paint of the grid and of the first figure.
    QCoreApplication::processEvents();

    if (QuietSeam().shown != boxesBefore) {
        failure = "box shown at start-up: " + QuietSeam().last;
        return nullptr;
    }
    if (timedOut) {
        failure = "the start-up step did not draw within 10 s";
        return nullptr;
    }
    return window;
}

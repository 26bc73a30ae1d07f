#pragma once
// A shown main window after its start-up step, with a fake seam in place of
// the message boxes and file dialogs. The fake answers file dialogs from a
// script and records every request; a test takes the requests it expects,
// and any request left over (or a dialog nobody scripted) fails the test.
#include "app/dialogs/UiSeam.h"
#include "app/window/FormMain.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TFakeUiSeam : public TUiSeam {
public:
    struct TCall {
        std::string Kind;  // "message", "error", "question", "open", "save", "print", "browse"
        std::string Text;  // the box text, or the dialog title
        TFileRequest Request;
    };

    // The answer to the next file dialog: a path, or nothing for "cancel".
    void Answer(std::optional<QString> path) { answers_.push_back({std::move(path), false}); }
    // The next file dialog is accepted as it opens (Enter): the proposed
    // name in its folder, the default suffix added to a name without one.
    void AnswerProposed() { answers_.push_back({std::nullopt, true}); }
    // The answer to the next print dialog: a PDF file to print to (through
    // the real print module), or nothing for "cancel".
    void AnswerPrint(std::optional<QString> pdf) { printAnswers_.push_back(std::move(pdf)); }

    // The button pressed in the next question box.
    void Press(int button) { presses_.push_back(button); }

    // The requests made since the last call, oldest first.
    std::vector<TCall> TakeCalls();
    // The same, as "kind: text" lines for a compact comparison.
    std::vector<std::string> Take();

    void Message(const QString& text) override;
    void Error(const QString& text) override;
    int Ask(const TQuestion& question) override;
    std::optional<QString> OpenFile(const TFileRequest& request) override;
    std::optional<QString> SaveFile(const TFileRequest& request) override;
    TPrintResult Print(const TPrintJob& job) override;
    void Browse(const QString& path) override;

    std::size_t PendingAnswers() const { return answers_.size() + presses_.size() + printAnswers_.size(); }
    // The last question box asked.
    const TQuestion& LastQuestion() const { return lastQuestion_; }

private:
    std::optional<QString> Dialog(const char* kind, const TFileRequest& request);

    struct TAnswer {
        std::optional<QString> Path;
        bool Proposed;
    };

    std::vector<TCall> calls_;
    std::deque<TAnswer> answers_;
    std::deque<int> presses_;
    TQuestion lastQuestion_;
    std::deque<std::optional<QString>> printAnswers_;
};

// A file's bytes ("(missing)" when it cannot be read), and a file written
// with exactly these bytes.
std::string FileBytes(const QString& path);
void WriteBytes(const QString& path, const std::string& bytes);

class FormMainTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Replaces the window with a new one, shown, after its start-up step.
    void StartWindow();

    // The data memo's text as CP932 bytes, line breaks as LF.
    std::string MemoBytes() const;
    // Grid cell text as UTF-8.
    std::string Cell(int col, int row) const;
    // The rows the grid shows, each as its three cells joined with "|".
    std::vector<std::string> GridRows() const;
    void SetMemo(const QString& text);
    // Reads the memo as samples of one column through the data-kind panel.
    void ReadSamples(int column);
    // Reads the memo as a distribution table through the data-kind panel.
    void ReadTable();

    TFakeUiSeam seam;
    std::unique_ptr<TFormMain> form;
};

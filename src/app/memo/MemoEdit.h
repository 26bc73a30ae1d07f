#pragma once
// The data memo's editor. What it copies or drags out is the data's own text
// (see TextBetween), so rows that the memo only shows as rows do not become
// lines wherever the text goes. It also tells whether a change of its text
// comes from the user's typing, pasting or dropping, whose characters are
// all new, rather than from the program.
#include <QPlainTextEdit>

#include <functional>

class TMemoEdit : public QPlainTextEdit {
public:
    explicit TMemoEdit(QWidget* parent) : QPlainTextEdit(parent) {}

    // The data's text between two positions of the memo's document.
    void SetTextBetween(std::function<QString(int, int)> textBetween) { textBetween_ = std::move(textBetween); }
    // True while a key, an input method's text, a paste or a drop changes the text.
    bool Typing() const { return typing_ > 0; }

protected:
    QMimeData* createMimeDataFromSelection() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void AsTyping(const std::function<void()>& change);

    std::function<QString(int, int)> textBetween_;
    int typing_ = 0;
};

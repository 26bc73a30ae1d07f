#pragma once
// The data memo's editor. What it copies or drags out is the data's own text
// (see TextBetween), so rows that the memo only shows as rows do not become
// lines wherever the text goes.
#include <QPlainTextEdit>

#include <functional>

class TMemoEdit : public QPlainTextEdit {
public:
    explicit TMemoEdit(QWidget* parent) : QPlainTextEdit(parent) {}

    // The data's text between two positions of the memo's document.
    void SetTextBetween(std::function<QString(int, int)> textBetween) { textBetween_ = std::move(textBetween); }

protected:
    QMimeData* createMimeDataFromSelection() const override;

private:
    std::function<QString(int, int)> textBetween_;
};

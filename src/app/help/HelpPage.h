#pragma once
// A help page: fixed text in the Mincho help font over a light cyan ground,
// hidden until asked for.
#include <QStringList>
#include <QTextEdit>

class THelpPage : public QTextEdit {
    Q_OBJECT
public:
    THelpPage(QWidget* parent, const QString& name, const QStringList& lines, bool readOnly);

protected:
    void showEvent(QShowEvent* event) override;
};

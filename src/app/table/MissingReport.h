#pragma once
// The line under the table that tells what the last reading skipped: the
// column, how many missing values, and on which memo lines (the first few).
// It says nothing, and takes no room, when nothing was skipped; it changes
// with every reading, regrouping included, without a message box.
#include "session/Stage.h"

#include <QLabel>

class TSession;

class TMissingReport : public QLabel, public TSessionListener {
public:
    TMissingReport(QWidget* parent, const TSession& session);
    void StageReached(TStage stage) override;

private:
    const TSession& session_;
};

#pragma once
// The line under the table that tells what the last reading did beyond
// reading numbers: the missing values it skipped, the times it read as
// seconds, a second table that ended the data (ReportText.h), or that it
// stopped at the 255-row limit. It says nothing, and takes no room, when
// there is nothing to tell; it changes with every reading, regrouping
// included, without a message box, and is as tall as its lines.
#include "session/Stage.h"

#include <QLabel>

class TAlignLayout;
class TSession;

class TMissingReport : public QLabel, public TSessionListener {
public:
    // `pane` arranges the table pane that holds the line.
    TMissingReport(QWidget* parent, const TSession& session, TAlignLayout& pane);
    void StageReached(TStage stage) override;

private:
    void Show(const QString& text);

    const TSession& session_;
    TAlignLayout& pane_;
    // The height laid out for the line (scaled): the least it takes when shown.
    int laidOutHeight_ = 0;
};

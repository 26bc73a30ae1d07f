/*
 * Rebuilds the label's text from the session's report at each reading or emptying, and hides the
 * label when that text is empty.
 */
#include "app/table/MissingReport.h"

#include "session/ReportText.h"
#include "session/Session.h"

TMissingReport::TMissingReport(QWidget* parent, const TSession& session) : QLabel(parent), session_(session)
{
    setObjectName(QStringLiteral("LabelMissing"));
    setWordWrap(true);
    setMargin(3);
    hide();
}

void TMissingReport::StageReached(TStage stage)
{
    // Other stages leave the text of the last reading standing.
    if (stage != TStage::Read && stage != TStage::Emptied) return;
    const QString text = QString::fromStdString(
        MissingReportText(session_.Report(), session_.ColumnHeading(), session_.Table().SampleColumn));
    setText(text);
    setVisible(!text.isEmpty());
}

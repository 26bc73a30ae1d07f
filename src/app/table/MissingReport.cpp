/*
 * Turns session stages into the text of a label that takes no room while empty. StageReached picks
 * the text, and Show sets it, fits the label's height to it and has the pane arranged again when
 * that changes the room taken.
 */
#include "app/table/MissingReport.h"

#include "app/widgets/AlignLayout.h"
#include "session/ReportText.h"
#include "session/Session.h"

TMissingReport::TMissingReport(QWidget* parent, const TSession& session, TAlignLayout& pane)
    : QLabel(parent), session_(session), pane_(pane)
{
    setObjectName(QStringLiteral("LabelMissing"));
    setWordWrap(true);
    setMargin(3);
    hide();
}

void TMissingReport::StageReached(TStage stage)
{
    if (stage == TStage::RowLimit) {
        Show(QString::fromStdString(RowLimitText()));
        return;
    }
    if (stage != TStage::Read && stage != TStage::Emptied) return;
    Show(QString::fromStdString(
        MissingReportText(session_.Report(), session_.ColumnHeading(), session_.Table().SampleColumn)));
}

void TMissingReport::Show(const QString& text)
{
    // Taken at the first reading, after the window's layout has been scaled.
    if (laidOutHeight_ == 0) laidOutHeight_ = height();
    setText(text);
    const int wanted = text.isEmpty() ? laidOutHeight_ : std::max(laidOutHeight_, heightForWidth(width()));
    // Worked out before resize and setVisible, which would make both tests false. The second test
    // is true when visibility is about to flip: an empty text while shown, or a text while hidden.
    const bool moved = wanted != height() || text.isEmpty() == isVisibleTo(parentWidget());
    resize(width(), wanted);
    setVisible(!text.isEmpty());
    if (moved) pane_.Arrange();
}

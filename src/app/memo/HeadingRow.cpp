/*
 * Places a check box in the kind panel and copies the session's heading-line answer into it on
 * Refresh; the user's clicks are not handled here.
 */
#include "app/memo/HeadingRow.h"

#include "session/Session.h"
#include "session/WindowTexts.h"

#include <QCheckBox>
#include <QSignalBlocker>

THeadingRow::THeadingRow(QWidget* kindPanel, TSession& session)
    : QWidget(kindPanel),
      box_(new QCheckBox(QString::fromStdString(WindowText("CheckBoxHeading")), this)),
      session_(session)
{
    setObjectName(QStringLiteral("HeadingRow"));
    box_->setObjectName(QStringLiteral("CheckBoxHeading"));
    box_->setGeometry(9, 1, 200, 22);
    // The width is taken once, so the kind panel needs its size beforehand.
    resize(kindPanel->width() - 2, kHeight);
}

void THeadingRow::Refresh()
{
    // Only the user's click is a choice; showing the answer is none.
    const QSignalBlocker quiet(box_);
    box_->setChecked(session_.HeadingLine());
}

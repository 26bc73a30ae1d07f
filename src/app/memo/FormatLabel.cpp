/*
 * Takes its width from the widest of all format names in the current font, plus margins, and its
 * height from QLabel.
 */
#include "app/memo/FormatLabel.h"

#include "io/TextCodec.h"

#include <algorithm>

TFormatLabel::TFormatLabel(QWidget* parent) : QLabel(parent) { setAlignment(Qt::AlignRight | Qt::AlignVCenter); }

QSize TFormatLabel::sizeHint() const
{
    int widest = 0;
    for (const std::string& name : AllFormatNames())
        widest = std::max(widest, fontMetrics().horizontalAdvance(QString::fromStdString(name)));
    const QMargins margins = contentsMargins();
    return {widest + margins.left() + margins.right(), QLabel::sizeHint().height()};
}

// The same size as minimum keeps layouts from squeezing the label below the widest name.
QSize TFormatLabel::minimumSizeHint() const { return sizeHint(); }

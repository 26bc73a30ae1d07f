#pragma once
// A panel: a frame with a raised one-pixel border, a caption painted in its
// middle (or at its left) behind its children, and edge/client alignment of
// the children inside the border.
#include "app/widgets/AlignLayout.h"

#include <QFrame>

class TPanel : public QFrame {
public:
    TPanel(QWidget* parent, const QString& name, const QFont& font, const QRect& bounds,
           Qt::Alignment captionAlign = Qt::AlignHCenter);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    // The caption's leading blanks hold this child: the text after them is
    // painted right of it even where this face's blanks are too narrow.
    void SetCaptionRoomFor(const QWidget* child) { roomFor_ = child; }
    TAlignLayout& Aligned() { return aligned_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    Qt::Alignment captionAlign_;
    const QWidget* roomFor_ = nullptr;
    TAlignLayout aligned_;
};

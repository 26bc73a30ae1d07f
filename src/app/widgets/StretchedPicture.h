#pragma once
// A picture shown stretched over the whole control, proportions not kept.
#include <QImage>
#include <QWidget>

class TStretchedPicture : public QWidget {
    Q_OBJECT
public:
    TStretchedPicture(QWidget* parent, const QImage& picture);

    const QImage& Picture() const { return picture_; }

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
};

// The figure's ways out besides the file save: the clipboard and paper.
// Both take the same 600 x 600 square around the pixel origin that the save
// writes, from what the figure area shows.
#include "app/FormMain.h"

#include "app/FigurePage.h"
#include "app/Panel.h"
#include "app/UiSeam.h"
#include "figure/SvgFigure.h"
#include "plot/MyImage.h"
#include "plot/QtGeometry.h"
#include "runtime/TovariError.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

// The square of the figure saves, under the identity transform.
TMyImage::TPicture FigureSquare(TMyImage& image)
{
    image.ResetTransform();
    return image.Picture(kFigureSquare);
}

}  // namespace

TMyImage& TFormMain::ShownFigure()
{
    return *MyImage;
}

void TFormMain::MenuCopyClick()
{
    if (RowCount == 0)
        return;
    TMyImage& image = ShownFigure();
    const TMyImage::TPicture picture = FigureSquare(image);
    const std::string svg = SvgOfFigure(image.Drawn(), FromQt(picture.Source));
    auto* data = new QMimeData;
    data->setImageData(picture.Image);
    data->setData(QStringLiteral("image/svg+xml"), QByteArray::fromStdString(svg));
    QGuiApplication::clipboard()->setMimeData(data);
}

void TFormMain::MenuPrintClick()
{
    if (RowCount == 0)
        return;
    TMyImage& image = ShownFigure();
    const QRect area = FigureSquare(image).Source;
    const TVectorFigure& figure = image.Drawn();
    const QString heading = FigureHeading(PanelHyouhon->Caption(), *this);
    TPrintJob job;
    job.Parent = this;
    job.DocumentName = heading;
    job.PaintPage = [&](QPainter& painter, const QRectF& page) {
        PaintFigurePage(painter, page, heading, figure, area);
    };
    if (UiSeam().Print(job) == TPrintResult::Failed)
        throw TovariError::CannotPrint();
}

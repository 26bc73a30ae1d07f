/*
 * Sends the drawn figure to a file, the clipboard or a printer. Each command does nothing while
 * the table has no rows, and resets the image's transform before taking the square, so that the
 * view's transform does not enter the output. Attach must come before the first command that gets
 * past the row test, since the image pointer starts as null.
 */
#include "app/figure/FigureOutputs.h"

#include "app/figure/FigurePage.h"
#include "app/files/FileDialogs.h"
#include "figure/FigureSquare.h"
#include "plot/MyImage.h"
#include "plot/QtGeometry.h"
#include "figure/SvgFigure.h"
#include "runtime/TovariError.h"
#include "present/FigureArea.h"
#include "session/Session.h"
#include "session/WindowTexts.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

namespace {

// The square of the figure outputs, under the identity transform.
TMyImage::TPicture FigureSquare(TMyImage& image)
{
    image.ResetTransform();
    return image.Picture(kFigureSquare);
}

}  // namespace

TFigureOutputs::TFigureOutputs(TSession& session, const TFigureArea& area, TDialogMemory& dialogs, QWidget& window)
    : session_(session), area_(area), dialogs_(dialogs), window_(window)
{
}

void TFigureOutputs::Save()
{
    if (session_.Table().RowCount == 0) return;
    // Entry 2 is the bitmap filter, which matches the suffix "bmp"; choosing a "*.png" filter
    // turns the suffix into "png".
    const TFileRequest request{
        QString::fromStdString(WindowText("FigureSaveTitle")), FigureSaveFilters(), 2,   QStringLiteral("bmp"),
        QString::fromStdString(session_.FileTitle()),          dialogs_.Folder,     true};
    const std::optional<QString> path = AskFile(request, true, dialogs_.SaveName);
    if (!path) return;
    // Reset only once a path is chosen, so that cancelling leaves the view alone.
    image_->ResetTransform();
    image_->SaveFigure(*path, kFigureSquare);
    dialogs_.Folder = QFileInfo(*path).absolutePath();
}

void TFigureOutputs::Copy()
{
    if (session_.Table().RowCount == 0) return;
    const TMyImage::TPicture picture = FigureSquare(*image_);
    const std::string svg = SvgOfFigure(image_->Drawn(), FromQt(picture.Source));
    // One object carries both forms, so the pasting program can choose; the clipboard takes
    // ownership of it.
    auto* data = new QMimeData;
    data->setImageData(picture.Image);
    data->setData(QStringLiteral("image/svg+xml"), QByteArray::fromStdString(svg));
    QGuiApplication::clipboard()->setMimeData(data);
}

void TFigureOutputs::Print()
{
    if (session_.Table().RowCount == 0) return;
    const QRect area = FigureSquare(*image_).Source;
    const TVectorFigure& figure = image_->Drawn();
    const QString heading = QString::fromStdString(area_.PrintHeading());
    TPrintJob job;
    job.Parent = &window_;
    job.DocumentName = QString::fromStdString(area_.PrintDocumentName());
    // Captures this call's locals by reference, so it must not be run after Print returns.
    job.PaintPage = [&](QPainter& painter, const QRectF& page, int) {
        PaintFigurePage(painter, page, heading, figure, area);
    };
    if (UiSeam().Print(job) == TPrintResult::Failed) throw TovariError::CannotPrint();
}

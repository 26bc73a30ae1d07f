// The print module: Qt Print Support behind one function, loaded by the
// window when the user first prints.
#include "print/PrintJob.h"

#include <QMarginsF>
#include <QPainter>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

extern "C" Q_DECL_EXPORT TPrintResult TovariPrintPage(const TPrintJob& job)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(job.DocumentName);
    if (job.A4Portrait) {
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
    }
    // Margins of our own, so that a PDF page has them as paper does.
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    if (!job.PdfPath.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(job.PdfPath);
    } else {
        QPrintDialog dialog(&printer, job.Parent);
        if (dialog.exec() != QDialog::Accepted) return TPrintResult::Cancelled;
    }
    QPainter painter;
    if (!painter.begin(&printer)) return TPrintResult::Failed;
    const QRectF page(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    for (int k = 0; k < job.PageCount; ++k) {
        if (k > 0 && !printer.newPage()) return TPrintResult::Failed;
        job.PaintPage(painter, page, k);
    }
    return painter.end() ? TPrintResult::Printed : TPrintResult::Failed;
}

#include "app/practice/WorksheetPrint.h"

#include "app/dialogs/UiSeam.h"
#include "app/practice/WorksheetPainter.h"
#include "runtime/TovariError.h"

void PrintWorksheet(QWidget& parent, const TWorksheet& sheet)
{
    const std::vector<std::vector<TKeyLine>> key = KeyPages(sheet);
    TPrintJob job;
    job.Parent = &parent;
    job.DocumentName = QString::fromStdString(sheet.Heading);
    job.A4Portrait = true;
    job.PageCount = 1 + static_cast<int>(key.size());
    job.PaintPage = [&](QPainter& painter, const QRectF& page, int k) {
        if (k == 0)
            PaintProblemPage(painter, page, sheet);
        else
            PaintKeyPage(painter, page, key[static_cast<std::size_t>(k - 1)]);
    };
    if (UiSeam().Print(job) == TPrintResult::Failed)
        throw TovariError::CannotPrint();
}

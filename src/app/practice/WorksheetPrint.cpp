/*
 * Both entry points turn their sheet into a list of pages and hand it to PrintPages, which runs
 * one A4 portrait job through the UI seam.
 */
#include "app/practice/WorksheetPrint.h"

#include "app/dialogs/UiSeam.h"
#include "app/practice/WorksheetPainter.h"
#include "runtime/TovariError.h"

namespace {

void PrintPages(QWidget& parent, const std::string& name, const std::vector<TSheetPage>& pages)
{
    TPrintJob job;
    job.Parent = &parent;
    job.DocumentName = QString::fromStdString(name);
    job.A4Portrait = true;
    job.PageCount = static_cast<int>(pages.size());
    // The page index counts from zero. The pages are captured by reference, so they must outlive
    // the printing.
    job.PaintPage = [&](QPainter& painter, const QRectF& area, int k) {
        PaintSheetPage(painter, area, pages[static_cast<std::size_t>(k)]);
    };
    // Only Failed raises the error; any other result returns quietly.
    if (UiSeam().Print(job) == TPrintResult::Failed) throw TovariError::CannotPrint();
}

}  // namespace

void PrintWorksheet(QWidget& parent, const TWorksheet& sheet, TWorksheetParts parts)
{
    PrintPages(parent, sheet.Heading, WorksheetPrintPages(sheet, parts));
}

void PrintMarkedSheet(QWidget& parent, const TMarkedSheet& sheet)
{
    PrintPages(parent, sheet.Heading, {MarkedSheetPage(sheet)});
}

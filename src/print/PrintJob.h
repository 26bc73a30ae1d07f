#pragma once
// What the window hands to the print module, which is loaded on first use so
// that starting the program does not pay for Qt Print Support. The module
// knows nothing of what it prints: it finds a printer (or a PDF file), and
// the window paints the pages.
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;
class QWidget;

struct TPrintJob {
    QWidget* Parent = nullptr;  // of the print dialog
    QString DocumentName;
    // Empty: the system print dialog asks. Otherwise the page goes to this
    // PDF file without asking.
    QString PdfPath;
    // A4 portrait; otherwise the printer's own paper.
    bool A4Portrait = false;
    int PageCount = 1;
    // Paints page `page` (0 .. PageCount - 1): the painter and the page's
    // printable rectangle in the painter's units.
    std::function<void(QPainter&, const QRectF&, int page)> PaintPage;
};

enum class TPrintResult : int { Printed = 0, Cancelled = 1, Failed = 2 };

// The module's one entry point, looked up by this name.
using TPrintFunction = TPrintResult (*)(const TPrintJob&);
inline constexpr const char* kPrintEntryName = "TovariPrintPage";

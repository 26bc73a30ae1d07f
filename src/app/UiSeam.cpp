#include "app/UiSeam.h"

#include "app/QtUiSeam.h"

namespace {

TUiSeam*& InstalledSeam()
{
    static TUiSeam* seam = nullptr;
    return seam;
}

}  // namespace

TUiSeam& UiSeam()
{
    static TQtUiSeam qtSeam;
    TUiSeam* installed = InstalledSeam();
    return installed ? *installed : qtSeam;
}

void InstallUiSeam(TUiSeam* seam)
{
    InstalledSeam() = seam;
}

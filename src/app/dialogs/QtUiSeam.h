#pragma once
// The seam's real side: QMessageBox, QFileDialog, the print module and QDesktopServices.
#include "app/dialogs/UiSeam.h"

class TQtUiSeam : public TUiSeam {
public:
    void Message(const QString& text) override;
    void Error(const QString& text) override;
    int Ask(const TQuestion& question) override;
    std::optional<QString> OpenFile(const TFileRequest& request) override;
    std::optional<QString> SaveFile(const TFileRequest& request) override;
    TPrintResult Print(const TPrintJob& job) override;
    void Browse(const QString& path) override;
};

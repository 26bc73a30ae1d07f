#include "app/dialogs/QtUiSeam.h"

#include "app/dialogs/PrintModule.h"
#include "app/dialogs/TypedFileName.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace {

// No parent: the box is centred on the screen, as the program's boxes are.
void ShowBox(QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok);
    box.exec();
}

std::optional<QString> RunFileDialog(const TFileRequest& request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(QApplication::activeWindow(), request.Title);
    dialog.setAcceptMode(mode);
    // A typed name that does not exist is accepted also when opening; the
    // open command then reports that it cannot open it.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(request.Filters);
    if (request.FilterIndex >= 1 && request.FilterIndex <= request.Filters.size())
        dialog.selectNameFilter(request.Filters.at(request.FilterIndex - 1));
    // An open dialog adds the suffix only to a name that does not exist as
    // typed (below); Qt's own default suffix would be added to any name.
    if (mode == QFileDialog::AcceptSave) dialog.setDefaultSuffix(request.DefaultSuffix);
    if (!request.Directory.isEmpty()) dialog.setDirectory(request.Directory);
    if (request.SuffixFollowsFilter) {
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &request](const QString& filter) {
            const QString suffix = SuffixOfFilter(filter);
            dialog.setDefaultSuffix(suffix.isEmpty() ? request.DefaultSuffix : suffix);
        });
    }
    if (!request.FileName.isEmpty()) dialog.selectFile(request.FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString chosen = dialog.selectedFiles().first();
    if (mode == QFileDialog::AcceptSave) return chosen;
    return OpenedFileName(chosen, request.DefaultSuffix, QFileInfo::exists(chosen));
}

}  // namespace

void TQtUiSeam::Message(const QString& text) { ShowBox(QMessageBox::NoIcon, text); }

void TQtUiSeam::Error(const QString& text) { ShowBox(QMessageBox::Critical, text); }

int TQtUiSeam::Ask(const TQuestion& question)
{
    QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(), question.Text,
                    QMessageBox::NoButton);
    QList<QAbstractButton*> buttons;
    for (const QString& caption : question.Buttons) buttons << box.addButton(caption, QMessageBox::ActionRole);
    if (question.DefaultButton >= 0 && question.DefaultButton < buttons.size())
        box.setDefaultButton(static_cast<QPushButton*>(buttons.at(question.DefaultButton)));
    if (question.EscapeButton >= 0 && question.EscapeButton < buttons.size())
        box.setEscapeButton(buttons.at(question.EscapeButton));
    box.exec();
    const qsizetype pressed = buttons.indexOf(box.clickedButton());
    return pressed >= 0 ? static_cast<int>(pressed) : question.EscapeButton;
}

std::optional<QString> TQtUiSeam::OpenFile(const TFileRequest& request)
{
    return RunFileDialog(request, QFileDialog::AcceptOpen);
}

std::optional<QString> TQtUiSeam::SaveFile(const TFileRequest& request)
{
    // QFileDialog asks before replacing an existing file unless told not to.
    return RunFileDialog(request, QFileDialog::AcceptSave);
}

TPrintResult TQtUiSeam::Print(const TPrintJob& job) { return PrintModule()(job); }

// The seam in use: this one unless a replacement is installed.
void TQtUiSeam::Browse(const QString& path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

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

void InstallUiSeam(TUiSeam* seam) { InstalledSeam() = seam; }

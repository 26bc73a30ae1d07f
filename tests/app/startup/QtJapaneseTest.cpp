// Qt's own texts under the program's start-up code: real file dialogs, the
// memo's context menu, message-box buttons, in Japanese; and real file
// dialogs taking typed names and listing files without an extension.
#include "app/dialogs/QtUiSeam.h"
#include "app/startup/QtJapanese.h"
#include "app/startup/StartUp.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Takes Qt's texts back to English after each test.
void RemoveTranslators()
{
    // Only translators whose parent is the application are found, so one installed with another
    // parent would stay. findChildren returns its own list, so deleting a child inside the loop
    // does not disturb the iteration.
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// A missing button box or button gives a null string, so the comparison in the test fails instead
// of the program crashing.
QString ButtonText(const QFileDialog& dialog, QDialogButtonBox::StandardButton which)
{
    const auto* box = dialog.findChild<QDialogButtonBox*>();
    return box && box->button(which) ? box->button(which)->text() : QString();
}

// The name is the object name that Qt gives the label inside its own dialog. "(none)" tells a
// label that was not found from one that is empty.
QString LabelText(const QWidget& parent, const char* name)
{
    const auto* label = parent.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("(none)");
}

// One character from U+3000 upwards is enough, where the Japanese punctuation, kana and kanji
// begin. "開く(&O)" passes by its first character, while "Open" has none.
bool HasJapanese(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x3000) return true;
    return false;
}

class QtTexts : public ::testing::Test {
protected:
    // The tests share one application object, so a translator left behind would make the test that
    // expects English see Japanese.
    void TearDown() override { RemoveTranslators(); }
};

TEST_F(QtTexts, FileDialogsAreJapaneseAfterStartUp)
{
    PrepareApplication(*qApp);
    QFileDialog open;
    // A native dialog has no Qt child widgets, so the labels and buttons could not be looked up by
    // name.
    open.setOption(QFileDialog::DontUseNativeDialog);
    open.setAcceptMode(QFileDialog::AcceptOpen);
    EXPECT_EQ(LabelText(open, "lookInLabel"), QStringLiteral("アドレス:"));
    EXPECT_EQ(LabelText(open, "fileNameLabel"), QStringLiteral("ファイル名(&N):"));
    EXPECT_EQ(LabelText(open, "fileTypeLabel"), QStringLiteral("ファイルの種類:"));
    EXPECT_EQ(ButtonText(open, QDialogButtonBox::Open), QStringLiteral("開く(&O)"));
    EXPECT_EQ(ButtonText(open, QDialogButtonBox::Cancel), QStringLiteral("キャンセル"));

    QFileDialog save;
    save.setOption(QFileDialog::DontUseNativeDialog);
    save.setAcceptMode(QFileDialog::AcceptSave);
    EXPECT_TRUE(HasJapanese(ButtonText(save, QDialogButtonBox::Save)))
        << ButtonText(save, QDialogButtonBox::Save).toStdString();

    // The overwrite question and its buttons.
    const QString replace =
        QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?");
    // The lookup needs the exact context and source text, line break included; otherwise
    // translate() hands back the English. The "%1" has to survive because the file name is put
    // there.
    EXPECT_TRUE(HasJapanese(replace) && replace.contains(QStringLiteral("%1"))) << replace.toStdString();
    QMessageBox box(QMessageBox::Warning, QString(), replace, QMessageBox::Yes | QMessageBox::No);
    EXPECT_TRUE(HasJapanese(box.button(QMessageBox::Yes)->text()));
    EXPECT_TRUE(HasJapanese(box.button(QMessageBox::No)->text()));
    QMessageBox okCancel(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(okCancel.button(QMessageBox::Cancel)->text(), QStringLiteral("キャンセル"));
}

TEST_F(QtTexts, ContextMenusAreJapaneseAfterStartUp)
{
    PrepareApplication(*qApp);
    QPlainTextEdit memo(QStringLiteral("1\n2"));
    // The caller owns the menu that createStandardContextMenu() builds.
    std::unique_ptr<QMenu> menu(memo.createStandardContextMenu());
    int items = 0;
    for (const QAction* item : menu->actions()) {
        if (item->isSeparator()) continue;
        ++items;
        // A shortcut may follow the caption after a tab: "&Undo\tCtrl+Z" is cut to "&Undo".
        const QString caption = item->text().section(u'\t', 0, 0);
        EXPECT_TRUE(HasJapanese(caption)) << caption.toStdString();
    }
    EXPECT_GE(items, 6);  // undo, redo, cut, copy, paste, delete, select all
    // The spin edit's menu adds its own two items to the edit's.
    EXPECT_TRUE(HasJapanese(QCoreApplication::translate("QAbstractSpinBox", "&Step up")));
    EXPECT_TRUE(HasJapanese(QCoreApplication::translate("QAbstractSpinBox", "Step &down")));
}

TEST_F(QtTexts, WithoutTheTranslationQtStaysEnglish)
{
    QTemporaryDir empty;
    // An empty folder holds no translation file, so the call reports false and must leave no
    // translator under the application.
    EXPECT_FALSE(InstallQtJapanese(*qApp, empty.path()));
    EXPECT_TRUE(qApp->findChildren<QTranslator*>().isEmpty());
    QPlainTextEdit memo;
    std::unique_ptr<QMenu> menu(memo.createStandardContextMenu());
    EXPECT_EQ(menu->actions().front()->text().section(u'\t', 0, 0), QStringLiteral("&Undo"));
}

// ---- The real file dialog of the program's seam, driven while it is open.

// Runs `act` on the file dialog as soon as it is open.
void WhenDialogOpens(std::function<void(QFileDialog&)> act)
{
    // The timer fires only once an event loop runs, so this is called before the blocking
    // OpenFile(). `act` is copied because this function returns first, and it has to close the
    // dialog or OpenFile() would not return.
    QTimer::singleShot(0, [act] {
        QFileDialog* dialog = nullptr;
        const bool opened = QTest::qWaitFor([&] {
            dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            return dialog != nullptr;
        });
        ASSERT_TRUE(opened) << "the file dialog did not open";
        act(*dialog);
    });
}

// The names the dialog's list shows once the folder has been read.
QStringList ListedNames(QFileDialog& dialog, int atLeast)
{
    auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
    QStringList names;
    // A timeout needs no check of its own: the caller compares the names.
    static_cast<void>(QTest::qWaitFor([&] {
        // The folder is read in the background, so each poll starts afresh with the current root
        // and row count. The wait ends as soon as `atLeast` names are there.
        names.clear();
        const QModelIndex root = list->rootIndex();
        for (int r = 0; r < list->model()->rowCount(root); ++r)
            names << list->model()->index(r, 0, root).data().toString();
        return names.size() >= atLeast;
    }));
    names.sort();
    return names;
}

void Touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1\n");
}

// Each test gets its own folder with three kinds of name: without an extension, with the default
// one and with another.
class RealFileDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        Touch(dir.filePath(QStringLiteral("data")));
        Touch(dir.filePath(QStringLiteral("notes.txt")));
        Touch(dir.filePath(QStringLiteral("table.csv")));
    }
    // The filter index counts from 1, so 1 starts on the first "*.txt" filter and 3 on all files.
    TFileRequest Request(int filterIndex) const
    {
        return {QStringLiteral("標本を読み込む"),
                {QStringLiteral("標本 (*.txt)"), QStringLiteral("度数分布 (*.txt)"), QStringLiteral("すべて (*)")},
                filterIndex,
                QStringLiteral("txt"),
                QString(),
                dir.path()};
    }
    QTemporaryDir dir;
    TQtUiSeam seam;
};

TEST_F(RealFileDialog, AllFilesListsNamesWithoutAnExtension)
{
    QStringList txtOnly;
    QStringList all;
    QString folder;
    // The lambda only collects what the dialog shows while OpenFile() blocks; the checks follow
    // once reject() has closed it and OpenFile() has returned no name.
    WhenDialogOpens([&](QFileDialog& dialog) {
        folder = dialog.directory().absolutePath();
        txtOnly = ListedNames(dialog, 1);
        dialog.selectNameFilter(QStringLiteral("すべて (*)"));
        all = ListedNames(dialog, 3);
        dialog.reject();
    });
    EXPECT_EQ(seam.OpenFile(Request(1)), std::nullopt);
    EXPECT_EQ(folder, QDir(dir.path()).absolutePath());
    EXPECT_EQ(txtOnly, QStringList{QStringLiteral("notes.txt")});
    EXPECT_EQ(all, (QStringList{QStringLiteral("data"), QStringLiteral("notes.txt"), QStringLiteral("table.csv")}));
}

TEST_F(RealFileDialog, ATypedNameOpensAsTypedWhenItExists)
{
    struct Case {
        const char* typed;
        const char* opened;
    };
    const Case cases[] = {
        {"data", "data"},        // exists without an extension
        {"notes", "notes.txt"},  // does not exist: the default suffix
        {"table.csv", "table.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        WhenDialogOpens([&](QFileDialog& dialog) {
            dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QString::fromUtf8(c.typed));
            // accept() is protected in QFileDialog but public in QDialog. As it is virtual, the
            // call through the base still runs the file dialog's own version.
            static_cast<QDialog&>(dialog).accept();  // as the Open button does
        });
        EXPECT_EQ(seam.OpenFile(Request(3)), std::optional<QString>(dir.filePath(QString::fromUtf8(c.opened))));
    }
}

}  // namespace

// The window's shortcuts, pressed as real keys while each kind of control
// has the focus: the command runs, and the control never sees the key (with
// its whole text selected, a control that took Ctrl+X would cut it).
#include "app/window/FormMainFixture.h"

#include "app/widgets/Panel.h"
#include "app/widgets/RadioGroup.h"
#include "app/widgets/SpinEdit.h"
#include "app/widgets/StringGrid.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

#include <functional>

namespace {

QString TextOf(const QWidget* control)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control)) return memo->toPlainText();
    if (const auto* page = qobject_cast<const QTextEdit*>(control)) return page->toPlainText();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(control)) return spin->text();
    return QStringLiteral("<no text>");
}

void SelectAll(QWidget* control)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
        memo->selectAll();
    else if (auto* page = qobject_cast<QTextEdit*>(control))
        page->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(control))
        spin->selectAll();
}

// Brings a control into view and gives it the focus; the focus is then
// inside `holder`.
struct FocusCase {
    const char* name;
    std::function<void(TFormMain&)> focus;
    std::function<QWidget*(TFormMain&)> holder;
};

const FocusCase kControls[] = {
    {"data memo", [](TFormMain& f) { f.MemoHyouhon->setFocus(); },
     [](TFormMain& f) -> QWidget* { return f.MemoHyouhon; }},
    {"grid cell editor",
     [](TFormMain& f) {
         f.StringGridData->setFocus();
         f.StringGridData->setCurrentCell(0, 0);
         f.StringGridData->editItem(f.StringGridData->item(0, 0));
     },
     [](TFormMain& f) { return f.StringGridData->viewport(); }},
    {"class width edit",
     [](TFormMain& f) {
         f.MenuClass->trigger();
         f.EditKaikyuuHaba->setFocus();
     },
     [](TFormMain& f) -> QWidget* { return f.EditKaikyuuHaba; }},
    {"drawn range edit",
     [](TFormMain& f) {
         f.MenuPicture->trigger();
         f.EditMax->setFocus();
     },
     [](TFormMain& f) -> QWidget* { return f.EditMax; }},
    {"column spin edit",
     [](TFormMain& f) {
         f.MenuMove->trigger();
         f.RadioGroupHenkan->Item(1)->click();
         f.SpinEditColumn->setFocus();
     },
     [](TFormMain& f) -> QWidget* { return f.SpinEditColumn; }},
    {"usage page",
     [](TFormMain& f) {
         f.MenuHelpHyouji->trigger();
         f.MemoHyouji->setFocus();
     },
     [](TFormMain& f) -> QWidget* { return f.MemoHyouji; }},
};

// Each request the key made of the seam: the dialog and its title, or the
// print dialog.
std::vector<std::string> Requests(TFakeUiSeam& seam)
{
    std::vector<std::string> lines;
    for (const TFakeUiSeam::TCall& call : seam.TakeCalls())
        lines.push_back(call.Kind == "print" ? call.Kind : call.Kind + ": " + call.Text);
    return lines;
}

bool ClipboardHoldsTheFigure()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data != nullptr && data->hasImage() && data->hasFormat(QStringLiteral("image/svg+xml"));
}

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::function<void(TFakeUiSeam&)> script;  // the answer to the dialog expected
    std::vector<std::string> requests;
    std::function<bool(TFormMain&)> done;  // the command's own effect, if it has one
    bool emptiesData;                      // the memo and the grid, and so the grid's editor
};

const auto kNoScript = [](TFakeUiSeam&) {};
const auto kCancel = [](TFakeUiSeam& seam) { seam.Answer(std::nullopt); };
// The dialog is the whole effect.
const std::function<bool(TFormMain&)> kDialogOnly;

const KeyCase kKeys[] = {
    {"Ctrl+N",
     Qt::Key_N,
     Qt::ControlModifier,
     kNoScript,
     {},
     [](TFormMain& f) {
         return f.MemoHyouhon->toPlainText().isEmpty() && f.Session().Table().RowCount == 0 &&
                f.PanelColumn->isVisible();
     },
     true},
    {"Ctrl+O", Qt::Key_O, Qt::ControlModifier, kCancel, {"open: 標本を読み込む"}, kDialogOnly, false},
    {"Ctrl+M",
     Qt::Key_M,
     Qt::ControlModifier,
     kNoScript,
     {},
     [](TFormMain& f) { return f.PanelColumn->isVisible() && !f.PanelRetsu->isVisible(); },
     false},
    {"Ctrl+S", Qt::Key_S, Qt::ControlModifier, kCancel, {"save: 標本を保存する"}, kDialogOnly, false},
    {"Ctrl+W", Qt::Key_W, Qt::ControlModifier, kCancel, {"save: 度数分布表を保存する"}, kDialogOnly, false},
    {"Ctrl+B", Qt::Key_B, Qt::ControlModifier, kCancel, {"save: 図を保存する"}, kDialogOnly, false},
    {"Ctrl+Shift+C",
     Qt::Key_C,
     Qt::ControlModifier | Qt::ShiftModifier,
     kNoScript,
     {},
     [](TFormMain&) { return ClipboardHoldsTheFigure(); },
     false},
    {"Ctrl+P",
     Qt::Key_P,
     Qt::ControlModifier,
     [](TFakeUiSeam& seam) { seam.AnswerPrint(std::nullopt); },
     {"print"},
     kDialogOnly,
     false},
    // The memo is unedited, so the window closes without a question.
    {"Ctrl+X",
     Qt::Key_X,
     Qt::ControlModifier,
     kNoScript,
     {},
     [](TFormMain& f) { return !f.isVisible() && f.MyImage == nullptr; },
     false},
};

class FormMainShortcutTest : public FormMainTest {
protected:
    // The control focused, its whole text selected; null when the focus is
    // not where the case puts it.
    QWidget* Focus(const FocusCase& control)
    {
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get())) return nullptr;
        control.focus(*form);
        QWidget* focused = QApplication::focusWidget();
        QWidget* holder = control.holder(*form);
        if (!focused || !(focused == holder || holder->isAncestorOf(focused))) return nullptr;
        SelectAll(focused);
        return focused;
    }
};

}  // namespace

// Every shortcut of the menus from every kind of control, each on a window
// of its own, so that one command's effect is not taken for another's.
TEST_F(FormMainShortcutTest, EveryShortcutRunsItsCommandWhicheverControlHasTheFocus)
{
    for (const FocusCase& control : kControls) {
        for (const KeyCase& key : kKeys) {
            SCOPED_TRACE(std::string(key.name) + " in the " + control.name);
            StartWindow();
            const QPointer<QWidget> focused = Focus(control);
            ASSERT_NE(focused, nullptr);
            const QString text = TextOf(focused);
            ASSERT_FALSE(text.isEmpty());
            QGuiApplication::clipboard()->clear();
            if (key.done) {
                ASSERT_FALSE(key.done(*form)) << "the effect is there before the key";
            }

            key.script(seam);
            QTest::keyClick(focused, key.key, key.modifiers);

            EXPECT_EQ(Requests(seam), key.requests);
            if (key.done) {
                EXPECT_TRUE(key.done(*form));
            }
            const bool showsData = focused == form->MemoHyouhon || form->StringGridData->isAncestorOf(focused);
            if (focused && !(key.emptiesData && showsData)) {
                EXPECT_EQ(TextOf(focused), text) << "the control took the key";
            }
            if (key.key != Qt::Key_C) {
                EXPECT_FALSE(ClipboardHoldsTheFigure());
            }
        }
    }
}

// With typed data in the memo, the keys that would throw them away (Ctrl+X,
// Ctrl+N, Ctrl+O) ask first whichever control has the focus, and "キャンセル"
// leaves the window, the memo and the focused control as they were.
TEST_F(FormMainShortcutTest, WithTypedDataTheDiscardingKeysAskFirstFromEveryControl)
{
    const std::pair<const char*, Qt::Key> keys[] = {
        {"Ctrl+X", Qt::Key_X}, {"Ctrl+N", Qt::Key_N}, {"Ctrl+O", Qt::Key_O}};
    for (const FocusCase& control : kControls) {
        for (const auto& [name, key] : keys) {
            SCOPED_TRACE(std::string(name) + " in the " + control.name);
            StartWindow();
            form->MemoHyouhon->setFocus();
            form->MemoHyouhon->moveCursor(QTextCursor::End);
            QTest::keyClicks(form->MemoHyouhon, QStringLiteral("9"));
            const QString memo = form->MemoHyouhon->toPlainText();
            const QPointer<QWidget> focused = Focus(control);
            ASSERT_NE(focused, nullptr);
            const QString text = TextOf(focused);

            seam.Press(2);  // キャンセル
            QTest::keyClick(focused, key, Qt::ControlModifier);

            EXPECT_EQ(seam.Take(), std::vector<std::string>{"question: データが変更されています。保存しますか？"});
            EXPECT_TRUE(form->isVisible());
            EXPECT_EQ(form->MemoHyouhon->toPlainText(), memo);
            ASSERT_NE(focused, nullptr);
            EXPECT_EQ(TextOf(focused), text) << "the control took the key";
        }
    }
}

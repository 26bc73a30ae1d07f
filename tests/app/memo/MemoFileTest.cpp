// The memo as a file: encodings written back as they came, the question
// before characters or typing are lost, and the Cut item of its menu.
#include "app/window/FormMainFixture.h"

#include "app/memo/Cp932Text.h"
#include "app/memo/MemoFile.h"
#include "app/widgets/LayoutScale.h"
#include "app/widgets/Panel.h"
#include "app/widgets/StringGrid.h"
#include "io/MemoText.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStringEncoder>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTranslator>

#include <functional>
#include <string>

namespace {

std::string Encoded(const QString& text, QStringConverter::Encoding encoding)
{
    QStringEncoder encoder(encoding);
    return QByteArray(encoder.encode(text)).toStdString();
}

// Two data lines: "身長" is 0x90 0x67 0x92 0xB7 in code page 932, "ソ" 0x83 0x5C.
const QString kText = QStringLiteral("身長ソ\n134.5\n");
const std::string kCp932 = "\x90\x67\x92\xB7\x83\x5C\n134.5\n";

const QString kCancelSave = QStringLiteral("キャンセル");

}  // namespace

class FormMainMemoFileTest : public FormMainTest {
protected:
    QString PathOf(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    QString FormatShown() const { return form->findChild<QLabel*>(QStringLiteral("LabelEncoding"))->text(); }
    // The format label shows its whole text, inside the menu bar and clear
    // of its last menu.
    void ExpectFormatWhole() const
    {
        const QLabel* label = form->findChild<QLabel*>(QStringLiteral("LabelEncoding"));
        const QMenuBar* bar = form->menuBar();
        EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(label->text()))
            << label->text().toStdString();
        EXPECT_LE(label->geometry().right(), bar->rect().right());
        EXPECT_GT(label->geometry().left(), bar->actionGeometry(form->MenuHelp->menuAction()).right());
    }

    void Open(const QString& path)
    {
        seam.Answer(path);
        form->MenuOpen->trigger();
        EXPECT_EQ(seam.Take(), std::vector<std::string>{"open: 標本を読み込む"});
    }
    // Typed at the end of the memo: ASCII as key presses, anything else as
    // an input method commits it.
    void Type(const QString& text)
    {
        form->MemoHyouhon->setFocus();
        form->MemoHyouhon->moveCursor(QTextCursor::End);
        if (text.toLatin1() == text.toUtf8()) {
            const QStringList lines = text.split(u'\n');
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (i > 0) QTest::keyClick(form->MemoHyouhon, Qt::Key_Return);
                QTest::keyClicks(form->MemoHyouhon, lines[i]);
            }
            return;
        }
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(form->MemoHyouhon, &commit);
    }

    // A new window for each case: a closed one has ended its figure.
    void Restart()
    {
        form = std::make_unique<TFormMain>();
        form->show();
        ASSERT_TRUE(QTest::qWaitFor([this] { return form->MyImage != nullptr; }));
    }

    QTemporaryDir dir;
};

TEST_F(FormMainMemoFileTest, EveryEncodingAndLineBreakIsSavedBackByteForByte)
{
    // Each makes the file's bytes for one line break.
    struct TEncoding {
        const char* Name;
        std::function<std::string(const QString&)> Bytes;
    };
    const auto text = [](const QString& lineBreak) { return QString(kText).replace(u'\n', lineBreak); };
    const TEncoding encodings[] = {
        {"CP932",
         [](const QString& b) { return QString::fromLatin1(kCp932).replace(u'\n', b).toLatin1().toStdString(); }},
        {"UTF-8", [&](const QString& b) { return text(b).toStdString(); }},
        {"UTF-8 BOM付き", [&](const QString& b) { return "\xEF\xBB\xBF" + text(b).toStdString(); }},
        {"UTF-16 LE BOM付き",
         [&](const QString& b) { return "\xFF\xFE" + Encoded(text(b), QStringConverter::Utf16LE); }},
        {"UTF-16 BE BOM付き",
         [&](const QString& b) { return "\xFE\xFF" + Encoded(text(b), QStringConverter::Utf16BE); }},
    };
    const std::pair<const char*, QString> breaks[] = {{"CR LF", "\r\n"}, {"LF", "\n"}, {"CR", "\r"}};
    const QString original = PathOf("original.txt");
    const QString copy = PathOf("copy.txt");
    for (const TEncoding& encoding : encodings) {
        for (const auto& [breakName, lineBreak] : breaks) {
            SCOPED_TRACE(std::string(encoding.Name) + " / " + breakName);
            const std::string bytes = encoding.Bytes(lineBreak);
            WriteBytes(original, bytes);
            Open(original);
            EXPECT_EQ(form->MemoHyouhon->toPlainText(), kText);
            EXPECT_EQ(FormatShown(), QStringLiteral("%1 / %2").arg(QString::fromUtf8(encoding.Name), breakName));
            ExpectFormatWhole();

            seam.Answer(copy);
            form->MenuSave->trigger();
            EXPECT_EQ(seam.Take(), std::vector<std::string>{"save: 標本を保存する"});  // and no question
            EXPECT_EQ(FileBytes(copy), bytes);
        }
    }
}

// On a 1024 x 768 screen the window is laid out at 0.93: the widest format
// name still shows whole at the menu bar's right end.
TEST_F(FormMainMemoFileTest, TheFormatIsWholeOnASmallScreen)
{
    struct TScale {
        explicit TScale(double scale) { SetLayoutScale(scale); }
        ~TScale() { SetLayoutScale(1.0); }
    } scale(0.93);
    StartWindow();
    ASSERT_LT(form->width(), 1010);
    const QString path = PathOf("wide.txt");
    WriteBytes(path, "\xFE\xFF" + Encoded(QStringLiteral("1\r\n2\r\n"), QStringConverter::Utf16BE));
    Open(path);
    EXPECT_EQ(FormatShown(), QStringLiteral("UTF-16 BE BOM付き / CR LF"));
    ExpectFormatWhole();
}

TEST_F(FormMainMemoFileTest, CharactersCp932CannotHoldAskBeforeAnySave)
{
    const QString path = PathOf("emoji.txt");
    const QString caption = form->PanelHyouhon->Caption();
    Type(QStringLiteral("\U0001F600é"));

    // Cancel: nothing written, title and format unchanged.
    seam.Answer(path);
    seam.Press(1);
    form->MenuSave->trigger();
    EXPECT_EQ(seam.Take(), (std::vector<std::string>{
                               "save: 標本を保存する",
                               "question: 次の文字は CP932 で保存できません: \U0001F600 é\nUTF-8 で保存しますか？"}));
    EXPECT_EQ(seam.LastQuestion().Buttons, (QStringList{"UTF-8 で保存(&U)", "キャンセル"}));
    EXPECT_EQ(seam.LastQuestion().EscapeButton, 1);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(form->PanelHyouhon->Caption(), caption);
    EXPECT_EQ(FormatShown(), QStringLiteral("CP932 / CR LF"));

    // UTF-8: no byte order mark, the line breaks kept; from now on the memo is UTF-8.
    seam.Answer(path);
    seam.Press(0);
    form->MenuSave->trigger();
    seam.Take();
    const std::string saved = FileBytes(path);
    EXPECT_EQ(saved.substr(0, 13), "134.5 \t75.6\r\n");
    EXPECT_EQ(saved.substr(saved.size() - 19), "134.8 \t72.1\r\n\U0001F600é");
    EXPECT_EQ(form->PanelHyouhon->Caption(), QStringLiteral("emoji"));
    EXPECT_EQ(FormatShown(), QStringLiteral("UTF-8 / CR LF"));
    seam.Answer(path);
    form->MenuSave->trigger();
    EXPECT_EQ(seam.Take(), std::vector<std::string>{"save: 標本を保存する"});
}

TEST_F(FormMainMemoFileTest, BytesThatWereNoCharactersAskEvenWithoutAnEdit)
{
    struct TCase {
        const char* Name;
        std::string Bytes;
        std::string SavedAsUtf8;
    };
    const TCase cases[] = {
        {"Latin-1", "caf\xE9\r\n1\r\n", "caf\xEF\xBF\xBD\r\n1\r\n"},
        {"UTF-8 with a byte order mark keeps it",
         "\xEF\xBB\xBF"
         "1\xFF\n",
         "\xEF\xBB\xBF"
         "1\xEF\xBF\xBD\n"},
        {"UTF-16 with a lone surrogate",
         std::string("\xFF\xFE\x00\xD8"
                     "1\x00",
                     6),
         "\xEF\xBB\xBF\xEF\xBF\xBD"
         "1"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString original = PathOf("damaged.txt");
        const QString copy = PathOf("copy.txt");
        QFile::remove(copy);
        WriteBytes(original, c.Bytes);
        Open(original);

        seam.Answer(copy);
        seam.Press(1);
        form->MenuSave->trigger();
        EXPECT_EQ(seam.Take(),
                  (std::vector<std::string>{"save: 標本を保存する",
                                            "question: ファイルを読んだとき文字にならなかったバイトは元に戻せません。\n"
                                            "UTF-8 で保存しますか？"}));
        EXPECT_FALSE(QFile::exists(copy));

        seam.Answer(copy);
        seam.Press(0);
        form->MenuSave->trigger();
        seam.Take();
        EXPECT_EQ(FileBytes(copy), c.SavedAsUtf8);
    }
}

// A CP932 file that writes 髙, ≒ and ¬ in two codes each (NEC's EE E0,
// 87 90, IBM's FA 54 beside Windows's FB FC, 81 E0, 81 CA) is saved back as
// it was, without a question; after an edit each of them keeps its code and
// a 髙 typed anew gets Windows's.
TEST_F(FormMainMemoFileTest, ACp932FileWithTwoCodesForACharacterIsSavedBackByteForByte)
{
    const std::string file = "\xEE\xE0,1\r\n\xFB\xFC,2\r\n\x87\x90\x81\xE0,3\r\n\xFA\x54\x81\xCA,4\r\n";
    const QString original = PathOf("codes.txt");
    const QString copy = PathOf("copy.txt");
    WriteBytes(original, file);
    Open(original);
    EXPECT_EQ(form->MemoHyouhon->toPlainText(), QStringLiteral("髙,1\n髙,2\n≒≒,3\n￢￢,4\n"));

    seam.Answer(copy);
    form->MenuSave->trigger();
    EXPECT_EQ(seam.Take(), std::vector<std::string>{"save: 標本を保存する"});
    EXPECT_EQ(FileBytes(copy), file);

    Type(QStringLiteral("髙,5"));
    seam.Answer(copy);
    form->MenuSave->trigger();
    EXPECT_EQ(seam.Take(), std::vector<std::string>{"save: 標本を保存する"});
    EXPECT_EQ(FileBytes(copy), file + "\xFB\xFC,5");
}

// The line and paragraph separators and U+FDD0 are line breaks in the memo,
// and the data are read so; an unedited save still writes them as the file
// had them, and so does a save after an edit was undone.
TEST_F(FormMainMemoFileTest, SeparatorsAndNoncharactersSurviveAnUneditedSave)
{
    const struct {
        const char* Name;
        QString Character;
        std::string Read;  // what the reading of the memo sees
    } characters[] = {
        {"U+2028", QStringLiteral("\u2028"), "12\n3\n\n4\n"},
        {"U+2029", QStringLiteral("\u2029"), "12\n3\n\n4\n"},
        {"U+FDD0", QStringLiteral("\uFDD0"), "12\n3\n\n4\n"},
        {"U+FFFE", QString(QChar(0xFFFE)), "12?3\n?4\n"},
    };
    const struct {
        const char* Name;
        std::function<std::string(const QString&)> Bytes;
    } encodings[] = {
        {"UTF-8", [](const QString& t) { return t.toStdString(); }},
        {"UTF-8 BOM付き", [](const QString& t) { return "\xEF\xBB\xBF" + t.toStdString(); }},
        {"UTF-16 LE BOM付き", [](const QString& t) { return "\xFF\xFE" + Encoded(t, QStringConverter::Utf16LE); }},
        {"UTF-16 BE BOM付き", [](const QString& t) { return "\xFE\xFF" + Encoded(t, QStringConverter::Utf16BE); }},
    };
    const QString original = PathOf("separators.txt");
    const QString copy = PathOf("copy.txt");
    for (const auto& c : characters) {
        for (const auto& encoding : encodings) {
            SCOPED_TRACE(std::string(c.Name) + " in " + encoding.Name);
            const std::string bytes = encoding.Bytes("12" + c.Character + "3\r\n" + c.Character + "4\r\n");
            WriteBytes(original, bytes);
            Open(original);
            EXPECT_EQ(FormatShown(), QStringLiteral("%1 / CR LF").arg(QString::fromUtf8(encoding.Name)));
            EXPECT_EQ(MemoBytes(), c.Read);

            QFile::remove(copy);
            seam.Answer(copy);
            form->MenuSave->trigger();
            EXPECT_EQ(seam.Take(), std::vector<std::string>{"save: 標本を保存する"});  // and no question
            EXPECT_EQ(FileBytes(copy), bytes);

            Type(QStringLiteral("5"));
            QTest::keyClick(form->MemoHyouhon, Qt::Key_Z, Qt::ControlModifier);
            QFile::remove(copy);
            seam.Answer(copy);
            form->MenuSave->trigger();
            EXPECT_EQ(seam.Take(), std::vector<std::string>{"save: 標本を保存する"});
            EXPECT_EQ(FileBytes(copy), bytes);
        }
    }
}

// A long file comes in a part at a time: while it does, its separators are
// already line breaks to every reading, and a save writes them back.
TEST_F(FormMainMemoFileTest, ALongFilesSeparatorsAreLineBreaksAndComeBackWhileItLoads)
{
    std::string bytes = "\xEF\xBB\xBF";
    std::string read;
    for (int i = 0; i < 20000; ++i) {
        const std::string value = "10." + std::to_string(1 + i % 7);
        const bool separated = i % 1000 == 999;
        bytes += value +
                 (separated ? "\uFDD0"
                              "1\u2028"
                              "2"
                            : "") +
                 "\r\n";
        read += value + (separated ? "\n1\n2" : "") + "\n";
    }
    const QString path = PathOf("long.txt");
    WriteBytes(path, bytes);
    Open(path);
    ASSERT_TRUE(form->MemoFile->Loading());
    EXPECT_EQ(MemoBytes(), read);

    const QString copy = PathOf("copy.txt");
    seam.Answer(copy);
    ASSERT_TRUE(form->MemoFile->Loading());
    form->MenuSave->trigger();
    EXPECT_EQ(seam.Take(), std::vector<std::string>{"save: 標本を保存する"});
    EXPECT_EQ(FileBytes(copy), bytes);

    ASSERT_TRUE(QTest::qWaitFor([this] { return !form->MemoFile->Loading(); }));
    EXPECT_EQ(MemoBytes(), read);
}

// After an edit the memo's text is saved, and those characters have become
// line breaks in it: the save asks first, alone or with the other losses.
TEST_F(FormMainMemoFileTest, AnEditedMemoAsksBeforeWritingSeparatorsAsLineBreaks)
{
    const struct {
        const char* Name;
        std::string Bytes;
        std::string Question;
        QStringList Buttons;
        std::string Saved;
    } cases[] = {
        {"UTF-16 LE",
         "\xFF\xFE" + Encoded(QStringLiteral("1\u20282\uFDD03\u2028\r\n"), QStringConverter::Utf16LE),
         "question: 次の文字はメモで改行になっているため、改行として保存されます: U+2028 U+FDD0\n保存しますか？",
         {"保存する(&S)", "キャンセル"},
         "\xFF\xFE" + Encoded(QStringLiteral("1\r\n2\r\n3\r\n\r\n4"), QStringConverter::Utf16LE)},
        {"damaged UTF-8",
         "\xEF\xBB\xBF"
         "1\xFF\u2029"
         "2\n",
         "question: ファイルを読んだとき文字にならなかったバイトは元に戻せません。\n"
         "次の文字はメモで改行になっているため、改行として保存されます: U+2029\nUTF-8 で保存しますか？",
         {"UTF-8 で保存(&U)", "キャンセル"},
         "\xEF\xBB\xBF"
         "1\xEF\xBF\xBD\n2\n4"},
    };
    const QString original = PathOf("separators.txt");
    const QString copy = PathOf("copy.txt");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteBytes(original, c.Bytes);
        Open(original);
        const QString format = FormatShown();
        Type(QStringLiteral("4"));

        // Cancel: nothing written, the format kept.
        QFile::remove(copy);
        seam.Answer(copy);
        seam.Press(1);
        form->MenuSave->trigger();
        EXPECT_EQ(seam.Take(), (std::vector<std::string>{"save: 標本を保存する", c.Question}));
        EXPECT_EQ(seam.LastQuestion().Buttons, c.Buttons);
        EXPECT_EQ(seam.LastQuestion().EscapeButton, 1);
        EXPECT_FALSE(QFile::exists(copy));
        EXPECT_EQ(FormatShown(), format);

        seam.Answer(copy);
        seam.Press(0);
        form->MenuSave->trigger();
        seam.Take();
        EXPECT_EQ(FileBytes(copy), c.Saved);

        // The memo's text is the file's from here on: no question.
        seam.Answer(copy);
        form->MenuSave->trigger();
        EXPECT_EQ(seam.Take(), std::vector<std::string>{"save: 標本を保存する"});
        EXPECT_EQ(FileBytes(copy), c.Saved);
    }
}

// Each way of throwing the memo's text away, and what shows it went ahead.
struct TDiscard {
    const char* Name;
    std::function<void(TFormMain&)> Do;
    std::function<bool(TFormMain&)> WentAhead;
    std::vector<std::string> DialogsAfter;  // what the command itself asks once allowed
};

std::vector<TDiscard> Discards(const QString& openPath)
{
    const auto closed = [](TFormMain& f) { return !f.isVisible(); };
    return {
        {"Ctrl+X",
         [](TFormMain& f) {
             f.MemoHyouhon->setFocus();
             QTest::keyClick(f.MemoHyouhon, Qt::Key_X, Qt::ControlModifier);
         },
         closed,
         {}},
        {"closing the window", [](TFormMain& f) { f.close(); }, closed, {}},
        {"New",
         [](TFormMain& f) { f.MenuNew->trigger(); },
         [](TFormMain& f) { return f.MemoHyouhon->toPlainText().isEmpty(); },
         {}},
        {"Open",
         [](TFormMain& f) { f.MenuOpen->trigger(); },
         [openPath](TFormMain& f) { return f.MemoHyouhon->toPlainText() == QStringLiteral("7\n"); },
         {"open: 標本を読み込む"}},
    };
}

const std::string kUnsavedQuestion = "question: データが変更されています。保存しますか？";

TEST_F(FormMainMemoFileTest, AnUneditedMemoGoesWithoutAQuestion)
{
    const QString seven = PathOf("seven.txt");
    WriteBytes(seven, "7\n");
    for (const TDiscard& discard : Discards(seven)) {
        SCOPED_TRACE(discard.Name);
        Restart();
        if (!discard.DialogsAfter.empty()) seam.Answer(seven);
        discard.Do(*form);
        EXPECT_EQ(seam.Take(), discard.DialogsAfter);
        EXPECT_TRUE(discard.WentAhead(*form));
    }
}

TEST_F(FormMainMemoFileTest, AnEditedMemoAsksSaveDontSaveOrCancel)
{
    const QString seven = PathOf("seven.txt");
    const QString saved = PathOf("saved.txt");
    WriteBytes(seven, "7\n");
    for (const TDiscard& discard : Discards(seven)) {
        SCOPED_TRACE(discard.Name);
        const auto edit = [&] {
            form->MenuNew->trigger();
            Type(QStringLiteral("12\n13"));
        };

        // Cancel (and Escape): nothing happens.
        Restart();
        edit();
        seam.Press(2);
        discard.Do(*form);
        EXPECT_EQ(seam.Take(), std::vector<std::string>{kUnsavedQuestion});
        EXPECT_EQ(seam.LastQuestion().Buttons, (QStringList{"保存する(&S)", "保存しない(&N)", "キャンセル"}));
        EXPECT_EQ(seam.LastQuestion().EscapeButton, 2);
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(form->MemoHyouhon->toPlainText(), QStringLiteral("12\n13"));

        // Don't save: the command goes ahead.
        seam.Press(1);
        if (!discard.DialogsAfter.empty()) seam.Answer(seven);
        discard.Do(*form);
        std::vector<std::string> expected{kUnsavedQuestion};
        expected.insert(expected.end(), discard.DialogsAfter.begin(), discard.DialogsAfter.end());
        EXPECT_EQ(seam.Take(), expected);
        EXPECT_TRUE(discard.WentAhead(*form));

        // Save: the sample save first; a cancelled save dialog stops the command.
        Restart();
        edit();
        seam.Press(0);
        seam.Answer(std::nullopt);
        discard.Do(*form);
        EXPECT_EQ(seam.Take(), (std::vector<std::string>{kUnsavedQuestion, "save: 標本を保存する"}));
        EXPECT_FALSE(discard.WentAhead(*form));
        EXPECT_TRUE(form->isVisible());

        QFile::remove(saved);
        seam.Press(0);
        seam.Answer(saved);
        if (!discard.DialogsAfter.empty()) seam.Answer(seven);
        discard.Do(*form);
        expected = {kUnsavedQuestion, "save: 標本を保存する"};
        expected.insert(expected.end(), discard.DialogsAfter.begin(), discard.DialogsAfter.end());
        EXPECT_EQ(seam.Take(), expected);
        EXPECT_EQ(FileBytes(saved), "12\r\n13");
        EXPECT_TRUE(discard.WentAhead(*form));
    }
}

TEST_F(FormMainMemoFileTest, SavedOrEmptiedMemoGoesWithoutAQuestion)
{
    Type(QStringLiteral("1\n"));
    seam.Answer(PathOf("typed.txt"));
    form->MenuSave->trigger();
    seam.Take();
    form->MenuNew->trigger();  // saved since the edit: no question
    Type(QStringLiteral("1"));
    QTest::keyClick(form->MemoHyouhon, Qt::Key_Backspace);
    form->close();  // edited, but nothing left to lose
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(seam.Take(), std::vector<std::string>{});
}

// The memo's own menu offers Cut without the key that ends the program here,
// in Qt's words and in the Japanese translation alike.
TEST_F(FormMainMemoFileTest, TheMemosMenuShowsNoCtrlXBesideCut)
{
    // The offscreen platform shows no keys in context menus; desktops do.
    QStyleHints* hints = QGuiApplication::styleHints();
    const bool keysShown = hints->showShortcutsInContextMenus();
    hints->setShowShortcutsInContextMenus(true);
    QTranslator japanese;
    const bool translated =
        japanese.load(QLocale(QLocale::Japanese), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    for (const bool useTranslation : {false, true}) {
        if (useTranslation && !translated) continue;
        SCOPED_TRACE(useTranslation ? "Japanese" : "untranslated");
        if (useTranslation) QCoreApplication::installTranslator(&japanese);
        form->MemoHyouhon->selectAll();
        QWidget* viewport = form->MemoHyouhon->viewport();
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(20, 20), viewport->mapToGlobal(QPoint(20, 20)));
        QCoreApplication::sendEvent(viewport, &click);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QStringList texts;
        for (const QAction* item : menu->actions()) texts << item->text();
        menu->close();
        QCoreApplication::removeTranslator(&japanese);

        const QString cut = useTranslation ? QStringLiteral("切り取り(&T)") : QStringLiteral("Cu&t");
        const QString copy = useTranslation ? QStringLiteral("コピー(&C)\tCtrl+C") : QStringLiteral("&Copy\tCtrl+C");
        EXPECT_TRUE(texts.contains(cut)) << texts.join(" | ").toStdString();
        EXPECT_TRUE(texts.contains(copy)) << "other keys keep their hint: " << texts.join(" | ").toStdString();
        EXPECT_FALSE(texts.join(u'|').contains(QStringLiteral("Ctrl+X")));
    }
    hints->setShowShortcutsInContextMenus(keysShown);
    EXPECT_TRUE(translated) << "qtbase_ja.qm was not found";
}

// A long file shows its beginning at once and comes in a part at a time;
// meanwhile every command already sees the whole text and nobody can type.
TEST_F(FormMainMemoFileTest, ALongFileComesInAPartAtATimeAndIsWholeForEveryCommand)
{
    std::string bytes;
    for (int i = 0; i < 20000; ++i) bytes += "10." + std::to_string(1 + i % 7) + "\r\n";
    const QString path = PathOf("long.txt");
    WriteBytes(path, bytes);
    Open(path);
    ASSERT_TRUE(form->MemoFile->Loading());
    EXPECT_LT(form->MemoHyouhon->blockCount(), 20000);
    EXPECT_TRUE(form->MemoHyouhon->isReadOnly());
    EXPECT_FALSE(form->MemoFile->Edited());

    const QString copy = PathOf("copy.txt");
    seam.Answer(copy);
    form->MenuSave->trigger();
    seam.Take();
    EXPECT_EQ(FileBytes(copy), bytes);
    const std::string asRead = QString::fromLatin1(bytes).replace("\r\n", "\n").toStdString();
    EXPECT_EQ(MemoBytes(), asRead);

    ASSERT_TRUE(QTest::qWaitFor([this] { return !form->MemoFile->Loading(); }));
    EXPECT_EQ(form->MemoHyouhon->blockCount(), 20001);
    EXPECT_EQ(form->MemoHyouhon->toPlainText().toStdString(), asRead);
    EXPECT_FALSE(form->MemoHyouhon->isReadOnly());
    EXPECT_FALSE(form->MemoFile->Edited());
    EXPECT_FALSE(form->MemoHyouhon->document()->isUndoAvailable()) << "the parts are no undo steps";

    // A new fill while loading stops the rest from coming.
    Open(path);
    ASSERT_TRUE(form->MemoFile->Loading());
    form->MenuNew->trigger();
    EXPECT_FALSE(form->MemoFile->Loading());
    QTest::qWait(50);
    EXPECT_TRUE(form->MemoHyouhon->toPlainText().isEmpty());
    EXPECT_FALSE(form->MemoHyouhon->isReadOnly());
}

// A line of a hundred thousand characters is shown in rows the memo lays out
// quickly; the text read, saved, typed into and copied is the file's line.
TEST_F(FormMainMemoFileTest, AVeryLongLineIsShownInRowsAndKeptWhole)
{
    const std::string line = QString::fromLatin1("12.5 ").repeated(20000).toStdString();
    const std::string bytes = "1\r\n" + line + "\r\n3\r\n";
    const QString path = PathOf("wide.txt");
    WriteBytes(path, bytes);
    Open(path);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !form->MemoFile->Loading(); }));
    QTextDocument* document = form->MemoHyouhon->document();
    EXPECT_GT(document->blockCount(), 40);
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        ASSERT_LE(block.length() - 1, TMemoRows::kRowChars) << "row " << block.blockNumber();
    EXPECT_EQ(MemoBytes(), "1\n" + line + "\n3\n");
    const QString copy = PathOf("copy.txt");
    seam.Answer(copy);
    form->MenuSave->trigger();
    seam.Take();
    EXPECT_EQ(FileBytes(copy), bytes);

    // The second row begins after the last whole "12.5 " that fits the first.
    const std::size_t secondRow = TMemoRows::kRowChars / 5 * 5;
    QTextCursor cursor(document->findBlockByNumber(2));
    form->MemoHyouhon->setTextCursor(cursor);
    form->MemoHyouhon->setFocus();
    QTest::keyClick(form->MemoHyouhon, Qt::Key_7);
    std::string typed = line;
    typed.insert(secondRow, "7");
    EXPECT_EQ(MemoBytes(), "1\n" + typed + "\n3\n");
    EXPECT_TRUE(form->MemoFile->Edited());
    EXPECT_FALSE(document->isUndoAvailable()) << "an undone edit would make a row break a line break";

    // Joining two rows changes nothing; a line break typed is one.
    form->MemoHyouhon->setTextCursor(QTextCursor(document->findBlockByNumber(3)));
    QTest::keyClick(form->MemoHyouhon, Qt::Key_Backspace);
    EXPECT_EQ(MemoBytes(), "1\n" + typed + "\n3\n");
    QTest::keyClick(form->MemoHyouhon, Qt::Key_Return);
    typed.insert(2 * secondRow + 1, "\n");
    EXPECT_EQ(MemoBytes(), "1\n" + typed + "\n3\n");

    // A line break typed over the selected row break between rows 1 and 2
    // (the memo reports one character replaced by one) is a line break.
    QTextCursor overBreak(document->findBlockByNumber(1));
    overBreak.movePosition(QTextCursor::EndOfBlock);
    overBreak.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    form->MemoHyouhon->setTextCursor(overBreak);
    QTest::keyClick(form->MemoHyouhon, Qt::Key_Return);
    typed.insert(secondRow, "\n");
    EXPECT_EQ(MemoBytes(), "1\n" + typed + "\n3\n");
    seam.Answer(copy);
    form->MenuSave->trigger();
    seam.Take();
    EXPECT_EQ(FileBytes(copy),
              "1\r\n" + QString::fromStdString(typed).replace("\n", "\r\n").toStdString() + "\r\n3\r\n");

    form->MemoHyouhon->selectAll();
    form->MemoHyouhon->copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), form->MemoFile->Text());
    EXPECT_EQ(ToCp932(QGuiApplication::clipboard()->text()), MemoBytes());
}

// Where a control's menu does show a window key after a tab (Qt leaves it out
// only while it finds the key in its shortcut map), the window drops it.
TEST_F(FormMainMemoFileTest, AControlsMenuLosesTheHintOfAWindowKeyOnly)
{
    QMenu* menu = new QMenu(form->MemoHyouhon);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* cut = menu->addAction(QStringLiteral("切り取り(&T)\tCtrl+X"));
    QAction* copy = menu->addAction(QStringLiteral("コピー(&C)\tCtrl+C"));
    menu->popup(form->MemoHyouhon->mapToGlobal(QPoint(20, 20)));
    EXPECT_EQ(cut->text(), QStringLiteral("切り取り(&T)"));
    EXPECT_EQ(copy->text(), QStringLiteral("コピー(&C)\tCtrl+C"));
    menu->close();
}

// The sample save proposes the file last opened or saved as samples, name
// and extension, in its folder, with a filter that holds the extension:
// Enter in the dialog, after Ctrl+S or 保存する in the question before
// leaving, writes back to that file (a CSV stays a CSV). After a table save
// it proposes the bare name, never the table file.
TEST_F(FormMainMemoFileTest, TheSampleSaveWritesBackToTheFileLastOpenedOrSavedAsSamples)
{
    const QStringList text{"テキスト (*.txt)", "ビットマップ (*.bmp)", "すべて (*)"};
    const QStringList sheet = text + QStringList{"表計算のデータ (*.csv *.tsv)"};
    const struct {
        const char* Name;
        QStringList Filters;
        int FilterIndex;
        const char* Suffix;
    } files[] = {
        {"keep.csv", sheet, 4, "csv"}, {"pasted.TSV", sheet, 4, "TSV"}, {"marks.txt", text, 1, "txt"},
        {"boys", text, 3, ""},         {"scores.dat", text, 3, "dat"},
    };
    int written = 0;
    for (const auto& f : files) {
        SCOPED_TRACE(f.Name);
        const QString path = PathOf(f.Name);
        WriteBytes(path, "n,score\r\n1,70\r\n");
        ++written;
        Open(path);
        Type(QStringLiteral("2,80"));

        seam.AnswerProposed();
        QTest::keyClick(form->MemoHyouhon, Qt::Key_S, Qt::ControlModifier);
        const std::vector<TFakeUiSeam::TCall> calls = seam.TakeCalls();
        ASSERT_EQ(calls.size(), 1u);
        const TFileRequest& asked = calls.front().Request;
        EXPECT_EQ(asked.Title, QStringLiteral("標本を保存する"));
        EXPECT_EQ(asked.FileName, QString::fromUtf8(f.Name));
        EXPECT_EQ(asked.Directory, QFileInfo(path).absolutePath());
        EXPECT_EQ(asked.Filters, f.Filters);
        EXPECT_EQ(asked.FilterIndex, f.FilterIndex);
        EXPECT_EQ(asked.DefaultSuffix, QString::fromUtf8(f.Suffix));
        EXPECT_EQ(FileBytes(path), "n,score\r\n1,70\r\n2,80");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), written);

        // 保存する before the memo is replaced writes back to it as well.
        Type(QStringLiteral("\n3,90"));
        seam.Press(0);
        seam.AnswerProposed();
        form->MenuNew->trigger();
        EXPECT_EQ(seam.Take(), (std::vector<std::string>{kUnsavedQuestion, "save: 標本を保存する"}));
        EXPECT_EQ(FileBytes(path), "n,score\r\n1,70\r\n2,80\r\n3,90");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), written);
    }

    // Saved as samples under another name: that file is proposed from then on.
    Open(PathOf("keep.csv"));
    const QString copy = PathOf("copy.csv");
    seam.Answer(copy);
    form->MenuSave->trigger();
    seam.Take();
    seam.AnswerProposed();
    form->MenuSave->trigger();
    EXPECT_EQ(seam.TakeCalls().front().Request.FileName, QStringLiteral("copy.csv"));

    // After a table save, the bare name with the text filter.
    ReadSamples(2);
    seam.Answer(PathOf("table.txt"));
    form->MenuWrite->trigger();
    seam.Take();
    seam.Answer(std::nullopt);
    form->MenuSave->trigger();
    const TFileRequest afterTable = seam.TakeCalls().front().Request;
    EXPECT_EQ(afterTable.FileName, QStringLiteral("table"));
    EXPECT_EQ(afterTable.Filters, text);
    EXPECT_EQ(afterTable.FilterIndex, 1);
    EXPECT_EQ(afterTable.DefaultSuffix, QStringLiteral("txt"));

    // After 新規作成 the memo holds other data: the file last opened is not
    // proposed to be written over, only its bare name with the text filter.
    Open(PathOf("keep.csv"));
    form->MenuNew->trigger();
    Type(QStringLiteral("5\n6\n7\n8"));
    seam.Answer(std::nullopt);
    form->MenuSave->trigger();
    const TFileRequest afterNew = seam.TakeCalls().front().Request;
    EXPECT_EQ(afterNew.FileName, QStringLiteral("keep"));
    EXPECT_EQ(afterNew.Filters, text);
    EXPECT_EQ(afterNew.FilterIndex, 1);
    EXPECT_EQ(afterNew.DefaultSuffix, QStringLiteral("txt"));
}

// A file that cannot be opened (larger than the memo takes) leaves the memo
// with the data of the file opened before it, and the sample save goes on
// proposing that file: Enter in the dialog never writes the memo over the
// file that could not be read.
TEST_F(FormMainMemoFileTest, AFileThatCannotBeOpenedIsNeverProposedForTheSampleSave)
{
    const QString keep = PathOf("keep.csv");
    WriteBytes(keep, "n,score\r\n1,70\r\n");
    Open(keep);
    const QString big = PathOf("big.csv");
    const std::string bigBytes(kMemoLimitBytes + 1, '7');
    WriteBytes(big, bigBytes);
    seam.Answer(big);
    form->MenuOpen->trigger();
    const std::vector<std::string> said = seam.Take();
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[0], "open: 標本を読み込む");
    EXPECT_EQ(said[1].rfind("error: ", 0), 0u) << said[1];
    EXPECT_EQ(form->MemoHyouhon->toPlainText(), QStringLiteral("n,score\n1,70\n"));

    seam.AnswerProposed();
    QTest::keyClick(form->MemoHyouhon, Qt::Key_S, Qt::ControlModifier);
    const std::vector<TFakeUiSeam::TCall> calls = seam.TakeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls.front().Request.FileName, QStringLiteral("keep.csv"));
    EXPECT_TRUE(FileBytes(big) == bigBytes) << "big.csv was written";
    EXPECT_EQ(FileBytes(keep), "n,score\r\n1,70\r\n");
}

// A distribution-table cell edited by hand is typed data too: leaving asks,
// names the table, and its 保存する runs the table save (with the sample
// save first when the memo was typed into as well). An edit still in the
// cell's editor counts, whatever has the focus when the window goes.
TEST_F(FormMainMemoFileTest, TableEditsAskBeforeTheyAreLost)
{
    const QString table = PathOf("table.txt");
    const QString samples = PathOf("samples.txt");
    const auto edit = [this](int col, const char* text, bool leaveTheCell) {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        TStringGrid* grid = form->StringGridData;
        grid->setFocus();
        grid->setCurrentCell(0, col);
        grid->editItem(grid->item(0, col));
        QWidget* editor = QApplication::focusWidget();
        ASSERT_TRUE(qobject_cast<QLineEdit*>(editor));
        qobject_cast<QLineEdit*>(editor)->selectAll();
        QTest::keyClicks(editor, QString::fromUtf8(text));
        if (leaveTheCell) form->MemoHyouhon->setFocus();
    };
    const auto ctrlX = [](TFormMain&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::ControlModifier); };
    const struct {
        const char* Name;
        bool LeaveTheCell;
        std::function<void(TFormMain&)> Go;
        bool Closes;
    } ways[] = {
        {"Ctrl+X, the edit done", true, ctrlX, true},
        {"Ctrl+X in the cell's editor", false, ctrlX, true},
        {"closing the window", false, [](TFormMain& f) { f.close(); }, true},
        {"New", true, [](TFormMain& f) { f.MenuNew->trigger(); }, false},
    };
    const std::string tableQuestion = "question: 分布表が変更されています。保存しますか？";
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Name);
        const auto gone = [&] { return way.Closes ? !form->isVisible() : form->Session().Table().RowCount == 0; };

        // Cancel keeps the window and the edit.
        Restart();
        edit(0, "99", way.LeaveTheCell);
        seam.Press(2);
        way.Go(*form);
        EXPECT_EQ(seam.Take(), std::vector<std::string>{tableQuestion});
        EXPECT_FALSE(gone());
        EXPECT_EQ(Cell(0, 1), "99");

        // 保存する runs 分布表を保存, then the window goes.
        QFile::remove(table);
        seam.Press(0);
        seam.Answer(table);
        way.Go(*form);
        EXPECT_EQ(seam.Take(), (std::vector<std::string>{tableQuestion, "save: 度数分布表を保存する"}));
        EXPECT_EQ(FileBytes(table).substr(0, 9), "99    2\r\n");
        EXPECT_TRUE(gone());

        // Both typed: both saves, the samples first.
        Restart();
        Type(QStringLiteral("\n140"));
        edit(1, "7", way.LeaveTheCell);
        QFile::remove(table);
        seam.Press(0);
        seam.Answer(samples);
        seam.Answer(table);
        way.Go(*form);
        EXPECT_EQ(seam.Take(), (std::vector<std::string>{"question: データと分布表が変更されています。保存しますか？",
                                                         "save: 標本を保存する", "save: 度数分布表を保存する"}));
        EXPECT_EQ(FileBytes(samples).substr(FileBytes(samples).size() - 5), "\r\n140");
        EXPECT_EQ(FileBytes(table).substr(0, 12), "  123.90 7\r\n");  // the cell as typed
        EXPECT_TRUE(gone());

        // 保存しない goes ahead.
        Restart();
        edit(0, "1", way.LeaveTheCell);
        seam.Press(1);
        way.Go(*form);
        EXPECT_EQ(seam.Take(), std::vector<std::string>{tableQuestion});
        EXPECT_TRUE(gone());
    }
}

// What the table save does not write, or what the program wrote anew or
// saved since, asks nothing.
TEST_F(FormMainMemoFileTest, TableEditsThatAreNotLostAskNothing)
{
    const struct {
        const char* Name;
        int Col;
        std::function<void()> After;
        bool PastTheTable;
    } cases[] = {
        {"the rank column", 2, [] {}, false},
        {"a row past the table", 0, [] {}, true},
        {"read again", 0, [this] { ReadSamples(1); }, false},
        {"the table saved", 0,
         [this] {
             seam.Answer(PathOf("table.txt"));
             form->MenuWrite->trigger();
             seam.Take();
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Restart();
        // The grid's row index past the last row of the table.
        const int row = c.PastTheTable ? form->Session().Table().RowCount : 0;
        ASSERT_GT(form->StringGridData->rowCount(), row);
        form->StringGridData->item(row, c.Col)->setText(QStringLiteral("5"));  // as the editor commits it
        c.After();
        form->close();
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(seam.Take(), std::vector<std::string>{});
    }
}

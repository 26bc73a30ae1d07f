"""The page's files in headless Chromium: a CP932 file with two codes for a
character saved back byte for byte, the names of the downloads and of the
print, files refused, files chosen one after another, and line separators
typed or pasted. Run by ctest (web_files)."""
import os
import tempfile
import unittest

from webpage import PageCase

# 髙 in NEC's selection (EE E0) and in IBM's row (FB FC, Windows's code), ≒
# from NEC's row 13 (87 90; Windows: 81 E0), ¬ from IBM's row (FA 54;
# Windows: 81 CA), then ≒ and ¬ in Windows's codes.
CODES_FILE = (b"\xee\xe0,1\r\n" b"\xfb\xfc,2\r\n" b"\x87\x90\x81\xe0,3\r\n" b"\xfa\x54\x81\xca,4\r\n")
CODES_TEXT = "髙,1\n髙,2\n≒≒,3\n￢￢,4\n"
TEN_VALUES = "".join("%d\r\n" % v for v in range(1, 11)).encode()
PNG_START = b"\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR\x00\x00\x00\x10\x00\x00\x00\x10\x08\x06\x00\x00\x00"


class FilesCase(PageCase):
    def setUp(self):
        super().setUp()
        self.folder = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.folder.cleanup()

    def write(self, name, data):
        path = os.path.join(self.folder.name, name)
        with open(path, "wb") as f:
            f.write(data)
        return path

    def memo(self):
        return self.page.js("return document.getElementById('MemoHyouhon').value")

    def save(self, menu_item):
        p = self.page
        # The browser writes a download of the same name over the one before.
        for name in os.listdir(p.downloads):
            os.remove(os.path.join(p.downloads, name))
        self.assertIsNone(p.message())
        p.menu("MenuFile", menu_item)
        self.assertFalse(p.js("return document.getElementById('QuestionBox').open"), "a save question")
        return p.download()


class DuplicateCodes(FilesCase):
    def test_saved_unedited_and_edited_each_character_in_its_own_code(self):
        p = self.page
        p.open_file(self.write("codes.txt", CODES_FILE))
        self.assertEqual(self.memo(), CODES_TEXT)
        self.assertEqual(self.save("MenuSave")[1], CODES_FILE)
        # Edited: a line typed before the file's, one after; a 髙 typed anew takes Windows's FB FC.
        p.set_memo("0\n" + CODES_TEXT.replace("≒≒,3", "≒≒,33") + "髙,5\n")
        expected = b"0\r\n" + CODES_FILE.replace(b"\x87\x90\x81\xe0,3", b"\x87\x90\x81\xe0,33") + b"\xfb\xfc,5\r\n"
        self.assertEqual(self.save("MenuSave")[1], expected)
        # Saved once, the file holds these codes: a second edit keeps them too.
        p.set_memo("0\n" + CODES_TEXT.replace("≒≒,3", "≒≒,33") + "髙,6\n")
        self.assertEqual(self.save("MenuSave")[1], expected.replace(b"\xfb\xfc,5", b"\xfb\xfc,6"))


class Names(FilesCase):
    def test_the_sample_save_keeps_the_name_and_the_table_has_one_of_its_own(self):
        p = self.page
        for name, title in (("boys.csv", "boys"), ("国語.tsv", "国語"), ("class.2.txt", "class")):
            with self.subTest(name=name):
                p.open()
                p.open_file(self.write(name, TEN_VALUES))
                self.assertEqual(self.save("MenuSave")[0], name)
                p.read_samples(column=1)
                self.assertEqual(self.save("MenuWrite")[0], title + "_分布表.txt")
                self.assertEqual(p.js("return document.title"), title + " - Tovari")

    def test_new_data_are_not_proposed_under_the_name_of_the_file_opened(self):
        p = self.page
        p.open_file(self.write("boys.csv", b"1\r\n2\r\n"))
        p.menu("MenuFile", "MenuNew")
        p.set_memo("5\n6\n")
        name = self.save("MenuSave")[0]
        self.assertEqual(name, "boys.txt")

    def test_the_print_proposes_the_desktops_document_name(self):
        p = self.page
        p.open_file(self.write("boys.txt", TEN_VALUES))
        p.read_samples(column=1)
        p.js("window.__printedAs = []; window.print = () => { window.__printedAs.push(document.title); };")
        p.menu("MenuFile", "MenuPrint")
        self.assertEqual(p.js("return window.__printedAs"), ["boys_1列目の標本_方式6"])
        self.assertEqual(p.js("return document.title"), "boys - Tovari")


class Refused(FilesCase):
    def test_no_text_and_too_large_change_nothing(self):
        p = self.page
        for name, data, message in (
                ("picture.png", PNG_START, "ファイル picture.png はテキストではありません."),
                ("big.txt", b"12\r\n" * (5 * 1024 * 1024), "文字列の大きさが メモ の制限を越えました.")):  # 20 MiB
            with self.subTest(name=name):
                p.open()
                memo = self.memo()
                p.element("OpenInput").send_keys(self.write(name, data))
                p.wait(lambda: p.message() is not None, "the message", timeout=60)
                self.assertEqual(p.message(), message)
                self.assertEqual(self.memo(), memo)
                self.assertFalse(p.shown("PanelColumn"))
                self.assertEqual(p.text("FileTitle"), "")
                self.assertEqual(p.js("return document.title"), "Tovari")

    def test_a_picture_dropped_changes_nothing(self):
        p = self.page
        memo = self.memo()
        p.js("""const file = new File([new Uint8Array(arguments[0])], 'dropped.png');
                const transfer = new DataTransfer(); transfer.items.add(file);
                for (const type of ['dragenter', 'dragover', 'drop'])
                  document.body.dispatchEvent(new DragEvent(type, {bubbles: true, cancelable: true, dataTransfer: transfer}));""",
             list(PNG_START))
        p.wait(lambda: p.message() is not None, "the message")
        self.assertEqual(p.message(), "ファイル dropped.png はテキストではありません.")
        self.assertEqual(self.memo(), memo)
        self.assertFalse(p.shown("PanelColumn"))

    def test_of_two_files_chosen_in_a_row_the_last_is_opened(self):
        p = self.page
        # The larger file takes longer to read, as a real one does.
        p.js("""const read = Blob.prototype.arrayBuffer;
                Blob.prototype.arrayBuffer = function () {
                  const wait = this.size > 1000 ? 500 : 0;
                  return new Promise((done) => setTimeout(done, wait)).then(() => read.call(this));
                };""")
        p.js("""const input = document.getElementById('OpenInput');
                for (const [name, text] of [['first.txt', '1\\n'.repeat(1000)], ['second.txt', '2\\n3\\n']]) {
                  const chosen = new DataTransfer();
                  chosen.items.add(new File([text], name));
                  input.files = chosen.files;
                  input.dispatchEvent(new Event('change'));
                }""")
        p.wait(lambda: p.text("FileTitle") == "second", "the second file")
        p.js("return new Promise((done) => setTimeout(done, 800))")
        self.assertEqual(p.text("FileTitle"), "second")
        self.assertEqual(self.memo(), "2\n3\n")


class Separators(FilesCase):
    def test_a_line_separator_typed_or_pasted_is_a_line_break(self):
        p = self.page
        p.set_memo("")
        p.js("document.getElementById('MemoHyouhon').focus()")
        # Typed as an input method commits it.
        p.driver.execute_cdp_cmd("Input.insertText", {"text": "12\u20283"})
        self.assertEqual(self.memo(), "12\n3")
        # Pasted at the end, the caret put there first (which ends the typing's undo step).
        p.js("""const m = document.getElementById('MemoHyouhon');
                m.setSelectionRange(0, 0);
                m.setSelectionRange(m.value.length, m.value.length);
                const pasted = new DataTransfer();
                pasted.setData('text/plain', '\\n4\\u20295');
                m.dispatchEvent(new InputEvent('beforeinput', {inputType: 'insertFromPaste', dataTransfer: pasted,
                                                             bubbles: true, cancelable: true}));""")
        self.assertEqual(self.memo(), "12\n3\n4\n5")
        # Undo takes the paste back whole.
        p.js("document.getElementById('MemoHyouhon').focus(); document.execCommand('undo')")
        self.assertEqual(self.memo(), "12\n3")
        # Read as two lines of data.
        p.read_samples(column=1)
        self.assertEqual([row.split()[:2] for row in p.rows()], [["3.00", "1"], ["12.00", "1"]])


if __name__ == "__main__":
    unittest.main()

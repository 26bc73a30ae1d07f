"""The memo with a large file in headless Chromium: its text area holds the
lines round those on screen, and still does what a text area does:
Japanese input, undo, paste, copy of everything, typing where the user
clicked, the click that asks the data kind, and a save of the whole text.
Run by ctest (web_large_memo)."""
import os
import tempfile
import time
import unittest

from webpage import PageCase

# About 1 MiB: numbered lines, so that each line tells where it is.
LINES = ["%d\t%d.%d" % (k, k % 97, k % 10) for k in range(110000)]
TEXT = "\n".join(LINES) + "\n"


class LargeMemo(PageCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.folder = tempfile.TemporaryDirectory()
        cls.path = os.path.join(cls.folder.name, "large.txt")
        with open(cls.path, "w", encoding="ascii", newline="") as f:
            f.write(TEXT)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()
        super().tearDownClass()

    def setUp(self):
        super().setUp()
        p = self.page
        p.driver.execute_cdp_cmd("Browser.grantPermissions", {"permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        p.open_file(self.path)
        self.assertGreater(len(TEXT), 1024 * 1024)

    def memo(self):
        return self.page.js("return TovariPage.memoText()")

    def shown(self):
        return self.page.js("return document.getElementById('MemoHyouhon').value")

    def key(self, key, code, vk, modifiers=0, commands=(), text=None):
        send = lambda kind, **more: self.page.driver.execute_cdp_cmd("Input.dispatchKeyEvent", dict(
            type=kind, key=key, code=code, windowsVirtualKeyCode=vk, modifiers=modifiers, **more))
        down = {"commands": list(commands)} if commands else {}
        if text is not None:
            down["text"] = text
        send("keyDown", **down)
        send("keyUp")

    def to_end(self):
        self.page.js("document.getElementById('MemoHyouhon').focus()")
        self.key("End", "End", 35, modifiers=2, commands=["moveToEndOfDocument"])

    def undo(self):
        self.key("z", "KeyZ", 90, modifiers=2, commands=["undo"])

    def test_the_text_area_holds_a_part_and_the_memo_the_whole(self):
        p = self.page
        self.assertEqual(self.memo(), TEXT)
        shown = self.shown()
        self.assertLess(len(shown), len(TEXT) // 20)
        self.assertTrue(TEXT.startswith(shown), shown[:40])
        self.assertTrue(p.shown("PanelColumn"), "the data kind asked after the open")
        p.screenshot("large-memo-top.png")
        # Scrolled to the middle: the lines there are in the text area.
        p.js("const v = document.getElementById('MemoView'); v.scrollTop = v.scrollHeight / 2;")
        p.wait(lambda: "55000\t" in self.shown(), "the middle's lines")
        p.screenshot("large-memo-middle.png")
        # A click on the memo asks the data kind, also with the lines of the middle in it.
        p.js("document.getElementById('PanelColumn').hidden = true")
        p.click("MemoView")
        self.assertTrue(p.shown("PanelColumn"))

    def test_japanese_input_at_the_end_and_undo(self):
        p = self.page
        self.to_end()
        p.js("""window.__composed = [];
                const m = document.getElementById('MemoHyouhon');
                for (const kind of ['compositionstart', 'compositionend'])
                  m.addEventListener(kind, (e) => window.__composed.push(kind + ':' + e.data));""")
        p.driver.execute_cdp_cmd("Input.imeSetComposition", {"text": "たか", "selectionStart": 2, "selectionEnd": 2})
        self.assertTrue(self.shown().endswith("たか"))
        # Scrolling while composing leaves the composition alone.
        p.js("document.getElementById('MemoView').scrollTop = 0")
        p.js("return new Promise((done) => requestAnimationFrame(() => setTimeout(done, 50)))")
        self.assertTrue(self.shown().endswith("たか"))
        p.driver.execute_cdp_cmd("Input.insertText", {"text": "髙"})
        self.assertEqual(self.memo(), TEXT + "髙")
        self.assertEqual(p.js("return window.__composed"), ["compositionstart:", "compositionend:髙"])
        self.undo()
        self.assertEqual(self.memo(), TEXT)

    def test_paste_at_the_end_undo_and_a_save_of_the_whole_text(self):
        p = self.page
        self.to_end()
        p.js("return navigator.clipboard.writeText('1.5\\n2.5\\n')")
        self.key("v", "KeyV", 86, modifiers=2, commands=["paste"])
        self.assertEqual(self.memo(), TEXT + "1.5\n2.5\n")
        self.undo()
        self.assertEqual(self.memo(), TEXT)
        self.key("v", "KeyV", 86, modifiers=2, commands=["paste"])
        before = os.listdir(p.downloads)
        p.menu("MenuFile", "MenuSave")
        name, saved = p.download(before)
        self.assertEqual(saved, (TEXT + "1.5\n2.5\n").encode("ascii"))

    def test_everything_selected_is_copied_whole_and_replaced_whole(self):
        p = self.page
        p.js("document.getElementById('MemoHyouhon').focus()")
        self.key("a", "KeyA", 65, modifiers=2, commands=["selectAll"])
        self.key("c", "KeyC", 67, modifiers=2, commands=["copy"])
        self.assertEqual(p.js("return navigator.clipboard.readText()"), TEXT)
        self.key("5", "Digit5", 53, text="5")
        self.assertEqual(self.memo(), "5")

    def test_typing_where_the_user_clicked_in_the_middle(self):
        p = self.page
        p.js("const v = document.getElementById('MemoView'); v.scrollTop = v.scrollHeight / 2;")
        p.wait(lambda: "55000\t" in self.shown(), "the middle's lines")
        # The caret put at the start of line 55000 as a click puts it, then a key typed.
        p.js("""const m = document.getElementById('MemoHyouhon'); m.focus();
                const at = m.value.indexOf('\\n55000\\t') + 1; m.setSelectionRange(at, at);""")
        self.key("9", "Digit9", 57, text="9")
        self.assertIn("\n955000\t", self.shown())
        # Scrolled away: the edit stays where it was typed.
        p.js("document.getElementById('MemoView').scrollTop = 0")
        p.wait(lambda: self.shown().startswith("0\t"), "the first lines")
        time.sleep(0.1)
        self.assertEqual(self.memo(), TEXT.replace("\n55000\t", "\n955000\t"))


if __name__ == "__main__":
    unittest.main()

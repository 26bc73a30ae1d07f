"""The page on a tablet: each box brings up a keyboard with every character
it takes, no tap falls through to what lay under a closing menu, and every
control is a target of at least 24 x 24 CSS px (ctest web_touch)."""
import time
import unittest

from more_answers import ANSWER_IDS, PageCase
from test_page import BUILT_IN
from webpage import desktop_answers

# The characters each keyboard mode offers on a tablet; "text" is the full
# keyboard. A decimal keyboard has no minus on some tablets.
KEYBOARDS = {"numeric": set("0123456789"), "decimal": set("0123456789."), "text": None}

# Each box, with texts it takes (the core reads them as numbers or lists).
BOXES = [
    ("SpinEditColumn", ["0", "12"]),
    ("EditKaikyuuHaba", ["2.5", "10"]),
    ("EditKaikyuuAtai", ["-0.5", "12.25"]),
    ("EditMin", ["-1.5", "120"]),
    ("EditMax", ["-0.25", "140.5"]),
    ("SpinNumber", ["4821"]),
    ("SpinSize", ["12"]),
    ("SpinSheetCount", ["4"]),
] + [("Edit" + id, ["-2.5", "12.75"]) for id in ANSWER_IDS[:-1]] + [("EditOutliers", ["なし", "-3, 12.5"])]

# Every control a finger may tap, and the label that is its target with it.
TARGETS = """return Array.from(document.querySelectorAll(
        'button, input:not([type=file]), select, textarea, [role^=menuitem]'))
    .filter(e => e.getClientRects().length > 0 && !e.closest('[inert]'))
    .map(e => { const r = e.getBoundingClientRect(); const l = e.closest('label');
                const t = l ? l.getBoundingClientRect() : r;
                return [e.id || e.outerHTML.slice(0, 60), Math.max(r.width, t.width), Math.max(r.height, t.height)]; })
    .filter(([id, w, h]) => w < 24 || h < 24)"""


class TouchCase(PageCase):
    def setUp(self):
        self.page.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        super().setUp()

    def tearDown(self):
        self.page.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})

    def tap_at(self, x, y):
        point = [{"x": x, "y": y, "radiusX": 4, "radiusY": 4, "force": 1, "id": 1}]
        self.page.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": point})
        self.page.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def middle(self, id):
        return self.page.js("const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                            "return [r.left + r.width / 2, r.top + r.height / 2]", id)


class Keyboards(TouchCase):
    def test_each_box_brings_up_a_keyboard_with_every_character_it_takes(self):
        p = self.page
        p.menu("MenuView", "MenuPractice")  # the practice's boxes are made at its first use
        for id, texts in BOXES:
            with self.subTest(box=id):
                mode = p.js("return document.getElementById(arguments[0]).inputMode", id)
                self.assertIn(mode, KEYBOARDS)
                keys = KEYBOARDS[mode]
                if keys is not None:
                    self.assertEqual({c for text in texts for c in text} - keys, set(), mode)
                # A text box: the core gets the text as typed (a number input would drop some).
                self.assertEqual(p.js("return document.getElementById(arguments[0]).type", id), "text")

    def test_the_keyboard_is_no_wider_than_the_box_takes(self):
        """Boxes of digits alone get the digit pad, not the full keyboard."""
        p = self.page
        modes = p.js("return ['SpinEditColumn', 'EditKaikyuuHaba', 'SpinNumber', 'SpinSize', 'SpinSheetCount']"
                     ".map(id => document.getElementById(id).inputMode)")
        self.assertEqual(modes, ["decimal", "decimal", "numeric", "numeric", "numeric"])


class Taps(TouchCase):
    def item_over_the_memo(self):
        """A view-menu item that, once its menu closes, lies over the memo."""
        p = self.page
        self.page.tap("MenuView")
        for item in ("MenuDirection", "MenuHige", "MenuOrder", "MenuClass"):
            x, y = self.middle(item)
            under = p.js("""document.getElementById('MenuViewList').hidden = true;
                const e = document.elementFromPoint(arguments[0], arguments[1]);
                document.getElementById('MenuViewList').hidden = false;
                return e && e.id""", x, y)
            if under == "MemoHyouhon":
                return item, x, y
        self.fail("no item of the view menu lies over the memo")

    def test_a_double_tap_on_a_menu_item_runs_it_once_and_nothing_under_it(self):
        p = self.page
        item, x, y = self.item_over_the_memo()
        self.assertEqual(item, "MenuDirection")
        self.tap_at(x, y)
        self.tap_at(x, y)
        p.idle()
        self.assertFalse(p.shown("PanelColumn"))
        self.assertNotEqual(p.js("return document.activeElement.id"), "MemoHyouhon")
        self.assertEqual(p.figure_svg(), p.svg_shape(desktop_answers(BUILT_IN, "direction")["svg"]))

    def test_a_tap_there_a_moment_later_is_a_tap(self):
        p = self.page
        _, x, y = self.item_over_the_memo()
        self.tap_at(x, y)
        time.sleep(0.6)
        self.tap_at(x, y)
        p.wait(lambda: p.shown("PanelColumn"), "the data-kind panel from the memo tapped")

    def test_a_tap_off_an_open_menu_only_closes_it(self):
        p = self.page
        p.tap("MenuView")
        self.tap_at(*self.middle("MyImage"))
        p.idle()
        self.assertEqual(self.page.js("return document.querySelectorAll('.menu-list:not([hidden])').length"), 0)
        # The figure was not clicked: its orientation is the start-up's.
        self.assertEqual(p.figure_svg(), p.svg_shape(desktop_answers(BUILT_IN)["svg"]))
        time.sleep(0.6)
        self.tap_at(*self.middle("MyImage"))
        p.idle()
        self.assertEqual(p.figure_svg(), p.svg_shape(desktop_answers(BUILT_IN, "direction")["svg"]))

    def test_a_tap_elsewhere_at_once_is_a_tap(self):
        p = self.page
        p.tap("MenuView")
        self.tap_at(*self.middle("MenuClass"))
        p.wait(lambda: p.shown("PanelKaikyuu"), "the class panel")
        self.tap_at(*self.middle("ButtonClassClose"))
        p.wait(lambda: not p.shown("PanelKaikyuu"), "the class panel closed by its close")


class Targets(TouchCase):
    def test_every_control_is_at_least_24_by_24(self):
        p = self.page
        states = [
            ("start", lambda: None),
            ("a menu", lambda: p.click("MenuView")),
            ("the class panel", lambda: p.menu("MenuView", "MenuClass")),
            ("the range panel", lambda: p.menu("MenuView", "MenuPicture")),
            ("the column", lambda: (p.ask_data_kind(), p.click("RadioHyouhon"))),
            ("the figure save", lambda: p.menu("MenuFile", "MenuBmp")),
            ("the practice", lambda: p.menu("MenuView", "MenuPractice")),
        ]
        for name, reach in states:
            with self.subTest(state=name):
                p.open()
                reach()
                self.assertEqual(p.js(TARGETS), [])


if __name__ == "__main__":
    unittest.main()

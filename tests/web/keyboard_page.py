"""The page by keyboard alone, as the WAI-ARIA Authoring Practices have a
menubar, a menu, a grid and a dialog: the arrow keys, Home and End, Escape,
Tab, the focus given back, nothing hidden in the Tab order and the focus
always seen (ctest web_keyboard)."""
import unittest

from selenium.webdriver.common.keys import Keys

from more_answers import PageCase
from test_page import BUILT_IN
from webpage import desktop_answers


def luminance(css):
    """The relative luminance of a CSS rgb()/rgba() colour (WCAG 2.1)."""
    parts = [float(x) for x in css[css.index("(") + 1:css.index(")")].split(",")[:3]]
    linear = [c / 255 / 12.92 if c / 255 <= 0.04045 else ((c / 255 + 0.055) / 1.055) ** 2.4 for c in parts]
    return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]


def contrast(a, b):
    high, low = sorted((luminance(a), luminance(b)), reverse=True)
    return (high + 0.05) / (low + 0.05)


# The colour seen behind an element: its own background, or its nearest
# ancestor's that is not transparent.
BACKGROUND = """let e = document.getElementById(arguments[0]) || arguments[0];
    for (; e; e = e.parentElement) {
        const c = getComputedStyle(e).backgroundColor;
        if (c !== 'rgba(0, 0, 0, 0)' && c !== 'transparent') return c;
    }
    return 'rgb(255, 255, 255)';"""


class KeyboardCase(PageCase):
    def key(self, *keys):
        self.page.driver.switch_to.active_element.send_keys(*keys)
        self.page.idle()

    def focused(self):
        return self.page.js("const e = document.activeElement; return e ? e.id || e.tagName : null")

    def open_menus(self):
        return self.page.js("return Array.from(document.querySelectorAll('.menu-list:not([hidden])')).map(l => l.id)")

    def tab_order(self, steps):
        """The elements Tab reaches from the page's start, each as its id (or
        tag) and whether it is seen, until the order comes round again."""
        p = self.page
        # The focus at the document's start: a mark focused before everything, gone at the first Tab.
        p.js("""const mark = document.createElement('span'); mark.id = 'TabStart'; mark.tabIndex = -1;
                document.body.prepend(mark); mark.focus();""")
        reached = []
        for step in range(steps):
            self.key(Keys.TAB)
            if step == 0:
                p.js("document.getElementById('TabStart').remove()")
            here = p.js("""const e = document.activeElement; if (!e || e === document.body) return null;
                const r = e.getBoundingClientRect();
                // Seen: in the layout, and on top at one of five points of it at least.
                const points = [[0.5, 0.5], [0.1, 0.1], [0.9, 0.1], [0.1, 0.9], [0.9, 0.9]];
                const seen = r.width > 0 && r.height > 0 && !e.closest('[hidden], [inert]')
                    && points.some(([x, y]) => document.elementsFromPoint(r.left + r.width * x, r.top + r.height * y).includes(e));
                const grid = e.closest('#StringGridData') ? 'grid ' : '';
                return [grid + (e.id || e.tagName + (e.closest('[id]') ? ' in ' + e.closest('[id]').id : '')), seen]""")
            if here is None or (reached and here == reached[0]):
                break
            reached.append(here)
        return reached


class MenuBar(KeyboardCase):
    def test_roles(self):
        roles = self.page.js("""return Array.from(document.querySelectorAll('#MainMenu .menu > button'))
            .map(b => [b.getAttribute('role'), b.getAttribute('aria-haspopup'), b.tabIndex])""")
        self.assertEqual(roles, [["menuitem", "menu", 0]] + [["menuitem", "menu", -1]] * 3)
        items = self.page.js("return Array.from(document.querySelectorAll('.menu-list button')).map(b => b.tabIndex)")
        self.assertEqual(set(items), {-1})

    def test_arrows_home_end_between_and_in_the_menus(self):
        p = self.page
        p.js("document.getElementById('MenuFile').focus()")
        # Each key, and where the focus is then with which menu open.
        steps = [
            (Keys.ARROW_RIGHT, "MenuView", []),
            (Keys.ARROW_LEFT, "MenuFile", []),
            (Keys.ARROW_LEFT, "MenuHelp", []),        # round from the first to the last
            (Keys.HOME, "MenuFile", []),
            (Keys.END, "MenuHelp", []),
            (Keys.ARROW_RIGHT, "MenuFile", []),
            (Keys.ARROW_DOWN, "MenuNew", ["MenuFileList"]),
            (Keys.ARROW_UP, "MenuPrint", ["MenuFileList"]),  # round to the last item
            (Keys.ARROW_DOWN, "MenuNew", ["MenuFileList"]),
            (Keys.END, "MenuPrint", ["MenuFileList"]),
            (Keys.HOME, "MenuNew", ["MenuFileList"]),
            (Keys.ARROW_DOWN, "MenuOpen", ["MenuFileList"]),
            (Keys.ARROW_RIGHT, "MenuOrder", ["MenuViewList"]),  # the next menu, opened
            (Keys.ARROW_LEFT, "MenuNew", ["MenuFileList"]),
            (Keys.ESCAPE, "MenuFile", []),
            (Keys.ARROW_UP, "MenuPrint", ["MenuFileList"]),
            (Keys.ESCAPE, "MenuFile", []),
            (Keys.ENTER, "MenuNew", ["MenuFileList"]),
            (Keys.ESCAPE, "MenuFile", []),
            (Keys.SPACE, "MenuNew", ["MenuFileList"]),
        ]
        for key, focus, menus in steps:
            self.key(key)
            self.assertEqual((self.focused(), self.open_menus()), (focus, menus), repr(key))
        self.assertEqual(p.element("MenuFile").get_attribute("aria-expanded"), "true")
        self.assertEqual(p.element("MenuFile").get_attribute("tabindex"), "0")

    def test_tab_closes_the_menu_and_goes_on(self):
        p = self.page
        p.js("document.getElementById('MenuView').focus()")
        self.key(Keys.ARROW_DOWN)
        self.key(Keys.TAB)
        self.assertEqual(self.open_menus(), [])
        self.assertNotIn(self.focused(), ("BODY", "MenuView"))
        self.assertFalse(p.js("return !!document.activeElement.closest('#MainMenu')"))

    def test_an_item_run_gives_the_focus_to_its_menu(self):
        p = self.page
        p.js("document.getElementById('MenuHoushiki').focus()")
        self.key(Keys.ARROW_DOWN)
        self.key(Keys.ARROW_DOWN)
        self.key(Keys.ENTER)
        self.assertEqual((self.focused(), self.open_menus()), ("MenuHoushiki", []))
        self.assertEqual(p.element("MenuH2").get_attribute("aria-checked"), "true")
        self.assertEqual(p.rows(), desktop_answers(BUILT_IN, "method", 2)["rows"])

    def test_the_roving_tab_stop_follows_the_menu_last_used(self):
        p = self.page
        p.js("document.getElementById('MenuFile').focus()")
        self.key(Keys.ARROW_RIGHT)
        self.key(Keys.ARROW_RIGHT)
        stops = p.js("return Array.from(document.querySelectorAll('#MainMenu .menu > button')).filter(b => b.tabIndex === 0).map(b => b.id)")
        self.assertEqual(stops, ["MenuHoushiki"])


class Panels(KeyboardCase):
    # Each panel: the menu and item that open it, where the focus goes, its close.
    PANELS = [
        ("MenuFile", "MenuMove", "PanelColumn", "RadioBunpu", "ButtonKindClose"),
        ("MenuView", "MenuClass", "PanelKaikyuu", "EditKaikyuuHaba", "ButtonClassClose"),
        ("MenuView", "MenuPicture", "PanelPicture", "EditMin", "ButtonPictureClose"),
        ("MenuFile", "MenuBmp", "PanelFigureSave", "ButtonSaveSvg", "ButtonSaveCancel"),
        ("MenuView", "MenuPractice", "PracticeWindow", "ButtonNext", "ButtonPracticeClose"),
        ("MenuHelp", "MenuHelpHyouji", "MemoHyouji", "MenuHelp", "ButtonHelpClose"),
        ("MenuHelp", "MenuHelpHoushiki", "ImageHoushiki", "MenuHelp", "ButtonHelpClose"),
    ]

    def open_by_keys(self, menu, item):
        p = self.page
        p.js("document.getElementById(arguments[0]).focus()", menu)
        self.key(Keys.ARROW_DOWN)
        while self.focused() != item:
            self.key(Keys.ARROW_DOWN)
        self.key(Keys.ENTER)

    def test_each_panel_closes_by_escape_and_by_its_close_giving_the_focus_back(self):
        p = self.page
        for menu, item, panel, first, close in self.PANELS:
            for how in ("Escape", "close"):
                with self.subTest(panel=panel, how=how):
                    p.open()
                    self.open_by_keys(menu, item)
                    self.assertTrue(p.shown(panel))
                    self.assertEqual(self.focused(), first)
                    size = p.js("const r = document.getElementById(arguments[0]).getBoundingClientRect(); return [r.width, r.height]", close)
                    self.assertTrue(p.shown(close) and min(size) >= 24, size)
                    if how == "Escape":
                        self.key(Keys.ESCAPE)
                    else:
                        p.js("document.getElementById(arguments[0]).focus()", close)
                        self.key(Keys.ENTER)
                    self.assertFalse(p.shown(panel))
                    self.assertEqual(self.focused(), menu)

    def test_the_method_page_under_its_picture_is_out_of_reach(self):
        p = self.page
        self.open_by_keys("MenuHelp", "MenuHelpHoushiki")
        self.assertEqual(p.js("return [document.getElementById('MemoHoushiki').inert, document.getElementById('ImageHoushiki').inert]"),
                         [True, False])
        self.key(Keys.ESCAPE)
        self.assertFalse(p.shown("ImageHoushiki"))
        self.assertTrue(p.shown("MemoHoushiki"))
        self.assertFalse(p.js("return document.getElementById('MemoHoushiki').inert"))
        self.key(Keys.ESCAPE)
        self.assertFalse(p.shown("MemoHoushiki"))
        self.assertFalse(p.shown("ButtonHelpClose"))

    def test_the_working_closes_by_escape_and_by_its_close(self):
        p = self.page
        for how in ("Escape", "close"):
            with self.subTest(how=how):
                self.open_by_keys("MenuView", "MenuKatei")
                self.assertTrue(p.shown("WorkingWindow"))
                p.js("document.getElementById(arguments[0]).focus()", "MemoKatei" if how == "Escape" else "ButtonWorkingClose")
                self.key(Keys.ESCAPE if how == "Escape" else Keys.ENTER)
                self.assertFalse(p.shown("WorkingWindow"))
                self.assertEqual(p.element("MenuKatei").get_attribute("aria-checked"), "false")
                self.assertEqual(self.focused(), "MenuView")

    def test_escape_closes_the_practice_before_a_panel_under_it(self):
        p = self.page
        self.open_by_keys("MenuView", "MenuPractice")
        self.open_by_keys("MenuView", "MenuClass")
        self.key(Keys.ESCAPE)
        self.assertFalse(p.shown("PracticeWindow"))
        self.assertTrue(p.shown("PanelKaikyuu"))
        p.js("document.getElementById('EditKaikyuuHaba').focus()")
        self.key(Keys.ESCAPE)
        self.assertFalse(p.shown("PanelKaikyuu"))

    def test_change_gives_the_focus_back(self):
        p = self.page
        self.open_by_keys("MenuView", "MenuClass")
        self.key(Keys.CONTROL, "a")
        self.key("2")
        self.key(Keys.ENTER)
        self.assertFalse(p.shown("PanelKaikyuu"))
        self.assertEqual(self.focused(), "MenuView")
        self.assertEqual(p.rows(), desktop_answers(BUILT_IN, "classes", "2", "0")["rows"])

    def test_the_column_by_keys_and_a_message_box_gives_the_focus_back(self):
        p = self.page
        self.open_by_keys("MenuFile", "MenuMove")
        self.key(Keys.ARROW_RIGHT)  # the radio group's next item: 標本
        self.assertTrue(p.shown("PanelRetsu"))
        self.assertEqual(self.focused(), "SpinEditColumn")
        self.key(Keys.CONTROL, "a")
        self.key("300", Keys.ENTER)
        self.assertEqual(p.message(), "範囲チェックエラー.")
        self.assertEqual(self.focused(), "MessageOk")
        self.key(Keys.ENTER)
        self.assertIsNone(p.message())
        self.assertEqual(self.focused(), "SpinEditColumn")
        self.key(Keys.CONTROL, "a")
        self.key("2", Keys.ENTER)
        self.assertFalse(p.shown("PanelColumn"))
        self.assertEqual(self.focused(), "MenuFile")
        self.assertEqual(p.rows(), desktop_answers(BUILT_IN, "column", 2)["rows"])


class Grid(KeyboardCase):
    def cell(self):
        return self.page.js("""const e = document.activeElement; const c = e.closest('td, th');
            return c ? [c.parentElement.rowIndex, c.cellIndex] : null""")

    def test_arrows_page_home_end(self):
        p = self.page
        p.js("document.querySelector('#StringGridData [tabindex=\"0\"]').focus()")
        rows = len(p.rows())
        steps = [
            (Keys.ARROW_DOWN, [1, 0]), (Keys.ARROW_DOWN, [2, 0]), (Keys.ARROW_RIGHT, [2, 1]),
            (Keys.ARROW_RIGHT, [2, 2]), (Keys.ARROW_RIGHT, [2, 2]), (Keys.ARROW_LEFT, [2, 1]),
            (Keys.HOME, [2, 0]), (Keys.END, [2, 2]), (Keys.ARROW_UP, [1, 2]),
            (Keys.ARROW_UP, [0, 2]), (Keys.ARROW_UP, [0, 2]),
            ((Keys.CONTROL, Keys.END), [rows, 2]), (Keys.ARROW_DOWN, [rows, 2]),
            ((Keys.CONTROL, Keys.HOME), [0, 0]), (Keys.ENTER, None),
        ]
        for key, at in steps:
            keys = key if isinstance(key, tuple) else (key,)
            self.key(*keys)
            if at is not None:
                self.assertEqual(self.cell(), at, repr(keys))
                stops = p.js("return document.querySelectorAll('#StringGridData [tabindex=\"0\"]').length")
                self.assertEqual(stops, 1)
        # Enter on the first heading is its click: the class panel.
        self.assertTrue(p.shown("PanelKaikyuu"))

    def test_page_down_and_enter_in_a_cell(self):
        p = self.page
        p.js("document.querySelector('#StringGridData tbody td').focus()")
        before = p.rows()
        self.key(Keys.ENTER)
        self.assertEqual(self.cell(), [2, 0])
        self.assertEqual(p.rows(), before, "Enter puts no line break in a cell")
        self.key(Keys.PAGE_DOWN)
        self.assertGreater(self.cell()[0], 20)
        # The cell reached is scrolled into the grid's box.
        inside = p.js("""const c = document.activeElement.getBoundingClientRect();
                         const b = document.getElementById('GridBox').getBoundingClientRect();
                         return c.top >= b.top && c.bottom <= b.bottom""")
        self.assertTrue(inside)
        self.key(Keys.PAGE_UP)
        self.assertLess(self.cell()[0], 5)

    def test_the_order_heading_by_enter(self):
        p = self.page
        p.js("document.querySelector('#StringGridData [tabindex=\"0\"]').focus()")
        self.key(Keys.END)
        self.key(Keys.ENTER)
        self.assertEqual(p.rows(), desktop_answers(BUILT_IN, "order")["rows"])
        self.assertEqual(self.cell(), [0, 2], "the grid written again keeps the focus")

    def test_left_and_right_move_the_caret_inside_a_cell_being_edited(self):
        p = self.page
        p.js("document.querySelector('#StringGridData tbody td').focus()")
        # A caret inside the text: Left and Right move it, not the focus.
        p.js("""const td = document.activeElement; const r = document.createRange();
                r.setStart(td.firstChild, 3); r.collapse(true);
                const s = getSelection(); s.removeAllRanges(); s.addRange(r);""")
        self.key(Keys.ARROW_LEFT)
        self.assertEqual(self.cell(), [1, 0])
        self.key(Keys.ARROW_RIGHT)
        self.assertEqual(self.cell(), [1, 0])
        # At the end of the text, Right goes on to the next cell.
        p.js("getSelection().selectAllChildren(document.activeElement); getSelection().collapseToEnd()")
        self.key(Keys.ARROW_RIGHT)
        self.assertEqual(self.cell(), [1, 1])


class TabOrder(KeyboardCase):
    def test_one_stop_for_the_menu_bar_and_for_the_grid_and_everything_reached_seen(self):
        order = self.tab_order(60)
        names = [name for name, _ in order]
        self.assertEqual([n for n in names if n.startswith("Menu") and n != "MemoHyouhon"], ["MenuFile"])
        self.assertEqual(len([n for n in names if n.startswith("grid")]), 1, names)
        self.assertEqual([name for name, seen in order if not seen], [])

    def test_with_255_rows_still_one_grid_stop(self):
        p = self.page
        p.set_memo("".join("%d\n" % i for i in range(1, 256)))
        p.read_samples(column=1)
        self.assertEqual(len(p.rows()), 255)
        names = [name for name, _ in self.tab_order(60)]
        self.assertEqual(len([n for n in names if n.startswith("grid")]), 1, names)

    def test_under_the_practice_nothing_is_reached(self):
        p = self.page
        p.menu("MenuView", "MenuPractice")
        order = self.tab_order(80)
        under = p.js("""return arguments[0].filter(n => { const e = document.getElementById(n);
                       return e && e.closest('#ClientArea'); })""", [name for name, _ in order])
        self.assertEqual(under, [])
        self.assertEqual([name for name, seen in order if not seen], [])
        # The memo under the practice takes no typing.
        self.assertIn("ButtonPracticeClose", [name for name, _ in order])

    def test_the_memo_under_the_working(self):
        """Wholly under the working (an upright tablet), the memo is out of
        reach; partly (1280 x 800), its part in sight stays usable."""
        p = self.page
        for width, height, reached in ((768, 1024, False), (1280, 800, True)):
            with self.subTest(screen=(width, height)):
                p.size(width, height)
                p.open()
                p.menu("MenuView", "MenuKatei")
                self.assertEqual(p.js("return document.getElementById('WorkingWindow').dataset.over"), "memo")
                order = self.tab_order(60)
                self.assertEqual([name for name, seen in order if not seen], [])
                self.assertEqual("MemoHyouhon" in [name for name, _ in order], reached)


class FocusSeen(KeyboardCase):
    def test_the_focused_menu_item_stands_out_by_3_to_1(self):
        p = self.page
        p.js("document.getElementById('MenuView').focus()")
        self.key(Keys.ARROW_DOWN)
        focused, other = p.js(BACKGROUND, "MenuOrder"), p.js(BACKGROUND, "MenuClass")
        self.assertGreaterEqual(contrast(focused, other), 3)
        # Its caption against its own background.
        text = p.js("return getComputedStyle(document.getElementById('MenuOrder')).color")
        self.assertGreaterEqual(contrast(text, focused), 4.5)

    def test_a_ring_of_3_to_1_on_each_kind_of_control(self):
        p = self.page
        # A control by keyboard, and the background around it.
        for id, around in (("MenuFile", "MainMenu"), ("MemoHyouhon", "PanelHyouhon"),
                           ("GridCell", "GridBox"), ("ButtonSaveSvg", "PanelFigureSave")):
            with self.subTest(control=id):
                if id == "ButtonSaveSvg":
                    p.menu("MenuFile", "MenuBmp")
                if id == "GridCell":
                    p.js("document.querySelector('#StringGridData tbody tr:nth-child(2) td').focus()")
                    self.key(Keys.ARROW_UP)
                else:
                    p.js("document.getElementById(arguments[0]).focus()", id)
                    self.key(Keys.SHIFT)
                style = p.js("""const e = document.activeElement, s = getComputedStyle(e);
                                return [s.outlineStyle, parseFloat(s.outlineWidth), s.outlineColor]""")
                background = p.js(BACKGROUND, around)
                self.assertEqual(style[0], "solid")
                self.assertGreaterEqual(style[1], 2)
                self.assertGreaterEqual(contrast(style[2], background), 3)
                self.assertGreaterEqual(contrast(style[2], "rgb(255, 255, 255)"), 3)


if __name__ == "__main__":
    unittest.main()

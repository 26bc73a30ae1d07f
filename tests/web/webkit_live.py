"""動かして調べる in WebKit, Safari's engine (WebKitGTK's MiniBrowser under a
private X server, as webkit_start.py drives it; ctest web_webkit_live): the
figure's keys and a dot dragged with the mouse from where the figure draws
it, then what the memo (with its undo) and the figure's description say, and
the figure shown, changed element by element at each step, against the
core's SVG. The built-in data's first column: rank 1 is the first 123.9, on
memo line 4 ("123.9 \\t68.6")."""
import sys
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from test_live_page import BOX_OF_FIGURE, CHOSEN_DOT, MEMO
from webkit_keys import WebKitPage


class LiveFigure(WebKitPage):
    def setUp(self):
        super().setUp()
        self.before = self.js(MEMO)
        self.driver.find_element(By.ID, "MenuView").click()
        self.wait(lambda: self.shown("MenuLive"), "the view menu")
        self.driver.find_element(By.ID, "MenuLive").click()
        self.assertEqual(self.driver.find_element(By.ID, "MenuLive").get_attribute("aria-checked"), "true")
        self.js("document.getElementById('MyImage').focus()")
        self.key(Keys.ARROW_RIGHT)
        self.assertIn("1番目の値 123.90", self.description())

    def line(self, number):
        return self.js(MEMO).split("\n")[number - 1]

    def assert_figure_is_the_cores(self):
        self.assertEqual(self.figure_shape(), self.svg_shape(self.js("return TovariPage.session.Svg()")))
        self.assertEqual(self.rows(), self.js("return TovariPage.session.Rows().map(cells => cells.join(''))"))

    def test_the_keys_move_and_write_and_the_memo_takes_it_back(self):
        for _ in range(3):
            self.key(Keys.SHIFT, Keys.ARROW_UP)
        self.assertIn("124.2 にしました。第1四分位数 127.30、中央値 129.20、第3四分位数 130.60", self.description())
        self.assert_figure_is_the_cores()
        self.assertEqual(self.js(MEMO), self.before, "written only when let go")
        self.key(Keys.ENTER)
        self.assertEqual(self.line(4), "124.2 \t68.6")
        self.assertEqual(self.js(MEMO).replace("124.2 \t68.6", "123.9 \t68.6", 1), self.before)
        self.assertNotIn("にしました", self.description())
        self.js("document.getElementById('MemoHyouhon').focus(); document.execCommand('undo')")
        self.assertEqual(self.js(MEMO), self.before)

    def test_a_dot_dragged_with_the_mouse_is_written(self):
        x, y = self.js(CHOSEN_DOT)
        box = self.js(BOX_OF_FIGURE)
        image = self.driver.find_element(By.ID, "MyImage")
        # Upright, larger values lie lower: 60 CSS pixels down.
        ActionChains(self.driver).move_to_element_with_offset(
            image, int(x - (box[0] + box[2] / 2)), int(y - (box[1] + box[3] / 2))).click_and_hold() \
            .move_by_offset(0, 30).move_by_offset(0, 30).release().perform()
        self.wait(lambda: self.line(4) != "123.9 \t68.6", "the value written")
        moved = self.line(4)
        self.assertRegex(moved, r"^\d{3}\.\d \t68\.6$")
        self.assertGreater(float(moved.split()[0]), 123.9)
        self.assertEqual(self.js(MEMO).replace(moved, "123.9 \t68.6", 1), self.before)
        self.assert_figure_is_the_cores()


if __name__ == "__main__":
    sys.exit(unittest.main())

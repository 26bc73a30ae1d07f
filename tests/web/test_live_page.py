"""動かして調べる in the page: the menu item, the figure's keys, a dot dragged
with the mouse from where the figure draws it, and what the memo (with its
undo) and the figure's description then say. The built-in data's first
column: rank 1 is the first 123.9, on memo line 4 ("123.9 \\t68.6")."""
import base64
import decimal
import os
import re
import subprocess
import tempfile
import time
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from test_page import BUILT_IN, STARTUP_SVG
from touch_page import TouchCase
from webpage import PageCase, desktop_answers

MEMO = "return document.getElementById('MemoHyouhon').value"
# The centre, in CSS pixels of the viewport, of the rectangles of one fill:
# the pixel rows of the chosen dot.
CHOSEN_DOT = """const rects = Array.from(document.querySelectorAll('#MyImage svg rect'))
    .filter(r => (r.getAttribute('fill') || '').toLowerCase() === '#005adc')
    .map(r => r.getBoundingClientRect());
if (rects.length === 0) return null;
const left = Math.min(...rects.map(r => r.left)), right = Math.max(...rects.map(r => r.right));
const top = Math.min(...rects.map(r => r.top)), bottom = Math.max(...rects.map(r => r.bottom));
return [(left + right) / 2, (top + bottom) / 2];"""


BOX_OF_FIGURE = ("const r = document.getElementById('MyImage').getBoundingClientRect();"
                 "return [r.left, r.top, r.width, r.height]")
# Where the figure says a value: the middle height of its label beside the
# box (the rightmost of its labels, upright); and a place inside the box,
# 25 CSS pixels left of the median's label there.
LABEL_Y = """const texts = Array.from(document.querySelectorAll('#MyImage svg text'))
    .filter(t => t.textContent.trim() === arguments[0]).map(t => t.getBoundingClientRect());
const right = texts.reduce((a, b) => (b.left > a.left ? b : a));
return right.top + right.height / 2;"""
BOX_CENTRE_X = """const texts = Array.from(document.querySelectorAll('#MyImage svg text'))
    .filter(t => t.textContent.trim() === '129.20').map(t => t.getBoundingClientRect());
const right = texts.reduce((a, b) => (b.left > a.left ? b : a));
return right.left - 25;"""


class LiveFigure(PageCase):
    def start(self):
        p = self.page
        p.menu("MenuView", "MenuLive")
        self.assertEqual(p.element("MenuLive").get_attribute("aria-checked"), "true")
        self.before = p.js(MEMO)
        p.element("MyImage").send_keys(Keys.ARROW_RIGHT)
        p.idle()
        self.assertIn("1番目の値 123.90", p.description())

    def assert_figure_is_the_cores(self):
        """The figure shown, changed element by element at each step, is the
        core's SVG, and the grid, changed row by row, the core's rows."""
        p = self.page
        p.install_helpers()
        self.assertEqual(p.figure_svg(), p.svg_shape(p.js("return TovariPage.session.Svg()")))
        self.assertEqual(p.rows(), p.js("return TovariPage.session.Rows().map(cells => cells.join(''))"))

    def line(self, number):
        return self.page.js(MEMO).split("\n")[number - 1]

    def test_the_keys_choose_move_write_and_take_back(self):
        p = self.page
        self.start()
        image = p.element("MyImage")
        for _ in range(3):
            image.send_keys(Keys.SHIFT, Keys.ARROW_UP)
        p.idle()
        self.assertIn("124.2 にしました。第1四分位数 127.30、中央値 129.20、第3四分位数 130.60", p.description())
        self.assert_figure_is_the_cores()
        self.assertEqual(p.js(MEMO), self.before, "written only when let go")
        image.send_keys(Keys.ESCAPE)
        p.idle()
        self.assertEqual(p.js(MEMO), self.before)
        image.send_keys(Keys.SHIFT, Keys.ARROW_UP)
        image.send_keys(Keys.ENTER)
        p.idle()
        self.assertEqual(self.line(4), "124.0 \t68.6")
        self.assertEqual(p.js(MEMO).replace("124.0 \t68.6", "123.9 \t68.6", 1), self.before)

    def test_each_dot_is_named_to_a_screen_reader_as_the_keys_reach_it(self):
        """The live region says the name of each dot the keys choose, in the
        table's order: the built-in data's first column sorted, each value
        with two decimals (one written, then 0)."""
        p = self.page
        self.start()
        values = sorted((line.split()[0] for line in BUILT_IN.decode("ascii").splitlines() if line.strip()),
                        key=decimal.Decimal)
        self.assertEqual(len(values), 47)
        self.assertEqual(p.element("LiveWords").get_attribute("aria-live"), "polite")
        image = p.element("MyImage")
        said = [p.text("LiveWords")]
        for _ in range(46):
            image.send_keys(Keys.ARROW_RIGHT)
            said.append(p.text("LiveWords"))
        self.assertEqual(said, ["%d番目の値 %s0" % (k + 1, v) for k, v in enumerate(values)])
        # A move says the value and the quartiles; taken back, the dot's name again.
        image.send_keys(Keys.SHIFT, Keys.ARROW_DOWN)
        self.assertEqual(p.text("LiveWords"), "137.7 にしました。第1四分位数 127.30、中央値 129.20、第3四分位数 130.60")
        image.send_keys(Keys.ESCAPE)
        self.assertEqual(p.text("LiveWords"), "47番目の値 137.80")
        p.menu("MenuView", "MenuLive")
        self.assertEqual(p.text("LiveWords"), "")

    def test_checking_the_mode_puts_the_help_pages_away(self):
        p = self.page
        p.menu("MenuHelp", "MenuHelpHoushiki")
        p.menu("MenuHelp", "MenuHelpHyouji")
        pages = ("MemoHyouji", "MemoHoushiki", "ImageHoushiki")
        self.assertEqual([p.shown(id) for id in pages], [True] * 3)
        p.menu("MenuView", "MenuLive")
        self.assertEqual([p.shown(id) for id in pages], [False] * 3)
        self.assertFalse(p.shown("ButtonHelpClose"))
        # Unchecked, the help stays as it is.
        p.menu("MenuHelp", "MenuHelpHoushiki")
        p.menu("MenuView", "MenuLive")
        self.assertEqual(p.element("MenuLive").get_attribute("aria-checked"), "false")
        self.assertEqual([p.shown(id) for id in pages], [False, True, True])

    def test_the_grid_and_the_figure_follow_every_step_that_merges_or_parts_rows(self):
        """Values a step apart: each step of the middle dot meets a neighbour
        (two rows merge) or leaves it (a row parts), and past the ends the
        rows after it move; the grid, changed row by row, and the figure,
        element by element, are the core's after each."""
        p = self.page
        p.set_memo("".join("%d.%d\n" % (10 + k // 10, k % 10) for k in range(12)))
        p.read_samples(column=1)
        p.menu("MenuView", "MenuLive")
        image = p.element("MyImage")
        for _ in range(6):
            image.send_keys(Keys.ARROW_RIGHT)
        self.assertIn("6番目の値 10.50", p.description())
        # The rows of the first and the last value are never the moved one's
        # neighbours here: their elements stay in the grid at every step.
        ends = "const rows = document.querySelectorAll('#StringGridData tbody tr'); return [rows[0], rows[rows.length - 1]];"
        for key, times in ((Keys.ARROW_UP, 4), (Keys.ARROW_DOWN, 7), (Keys.ARROW_UP, 4)):
            for _ in range(times):
                before = p.js(ends)
                image.send_keys(Keys.SHIFT, key)
                with self.subTest(value=p.js("return TovariPage.session.FigureDescription()")[-60:]):
                    self.assert_figure_is_the_cores()
                    self.assertEqual(p.js(ends), before)
        image.send_keys(Keys.ENTER)
        self.assertEqual(p.js(MEMO).split("\n")[5], "10.6")  # 10.5, 4 steps up, 7 down, 4 up
        self.assert_figure_is_the_cores()

    def test_a_dot_dragged_with_the_mouse_is_written_and_undone(self):
        p = self.page
        self.start()
        x, y = p.js(CHOSEN_DOT)
        # Upright, larger values lie lower: 60 CSS pixels down.
        box = p.js(BOX_OF_FIGURE)
        dx, dy = x - (box[0] + box[2] / 2), y - (box[1] + box[3] / 2)
        actions = ActionChains(p.driver)
        actions.move_to_element_with_offset(p.element("MyImage"), int(dx), int(dy)).click_and_hold()
        actions.move_by_offset(0, 30).move_by_offset(0, 30).release().perform()
        p.idle()
        self.assert_figure_is_the_cores()
        moved = self.line(4)
        self.assertRegex(moved, r"^\d{3}\.\d \t68\.6$")
        self.assertGreater(float(moved.split()[0]), 123.9)
        self.assertEqual(p.js(MEMO).replace(moved, "123.9 \t68.6", 1), self.before)
        self.assertNotIn("にしました", p.description())
        # The text area's undo takes the value back, and the figure follows.
        p.js("document.getElementById('MemoHyouhon').focus(); document.execCommand('undo')")
        p.idle()
        self.assertEqual(p.js(MEMO), self.before)

    # The parts of the built-in box (method 6: Q1 = 127.3 on grid row 10, the
    # median 129.2 on row 18, Q3 = 130.6 on row 24, the whisker ends 123.9 and
    # 134.8, the outlier 137.8 on row 35 of 35), each pressed inside: its
    # count of 47 by hand and exactly the rows whose values lie in it, a row
    # on a boundary in both parts it bounds; descending, row r is 36 - r.
    PARTS = [
        ("lower whisker", 125.0, False, "この部分に 12 個（全体の 26%）", 1, 10),
        ("lower half", 128.0, False, "この部分に 15 個（全体の 32%）", 10, 18),
        ("upper half", 130.0, False, "この部分に 13 個（全体の 28%）", 18, 24),
        ("upper whisker", 132.5, False, "この部分に 11 個（全体の 23%）", 24, 34),
        ("outlier", 137.8, False, "この部分に 1 個（全体の 2%）", 35, 35),
        ("lower half, descending", 128.0, True, "この部分に 15 個（全体の 32%）", 18, 26),
    ]

    def value_y(self, value):
        """Where the upright figure draws a value, from its labels of Q1 and the median."""
        q1, median = self.page.js(LABEL_Y, "127.30"), self.page.js(LABEL_Y, "129.20")
        return q1 + (value - 127.3) * (median - q1) / (129.2 - 127.3)

    def test_a_press_on_a_part_counts_it_and_tints_exactly_its_rows(self):
        p = self.page
        self.start()
        for part, inside, descending, said, first, last in self.PARTS:
            with self.subTest(part=part):
                if descending != self.descending():
                    p.menu("MenuView", "MenuOrder")
                box = p.js(BOX_OF_FIGURE)
                ActionChains(p.driver).move_to_element_with_offset(
                    p.element("MyImage"), int(p.js(BOX_CENTRE_X) - (box[0] + box[2] / 2)),
                    int(self.value_y(inside) - (box[1] + box[3] / 2))).click().perform()
                p.idle()
                self.assertIn(said, p.description())
                # The figure writes it too, for the class to read.
                self.assertTrue(p.js("return Array.from(document.querySelectorAll('#MyImage svg text'))"
                                     ".some(t => t.textContent.startsWith(arguments[0]))", said))
                tinted = p.js("return Array.from(document.querySelectorAll('#StringGridData tbody tr'))"
                              ".map((tr, i) => tr.classList.contains('tint-part') ? i + 1 : 0).filter(i => i)")
                self.assertEqual(tinted, list(range(first, last + 1)))

    def descending(self):
        return self.page.js("const rows = document.querySelectorAll('#StringGridData tbody tr');"
                            "return Number(rows[0].cells[0].textContent) > Number(rows[rows.length - 1].cells[0].textContent)")



class LiveTouch(TouchCase):
    """A finger on the figure of a phone's width (400 x 700 CSS px), where the
    figure (500 px) pans in its own box: on a dot it drags the dot and does
    not pan, elsewhere it pans and moves nothing."""

    def setUp(self):
        super().setUp()
        p = self.page
        p.size(400, 700)
        p.menu("MenuView", "MenuLive")
        self.before = p.js(MEMO)
        p.element("MyImage").send_keys(Keys.ARROW_RIGHT)
        p.idle()
        self.assertIn("1番目の値 123.90", p.description())
        p.js("document.getElementById('MyImage').scrollIntoView({block: 'start'})")

    def swipe(self, x, y, dx, dy, steps=6):
        send = lambda kind, points: self.page.driver.execute_cdp_cmd(
            "Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})
        point = lambda k: [{"x": x + dx * k / steps, "y": y + dy * k / steps, "radiusX": 2, "radiusY": 2,
                            "force": 1, "id": 1}]
        send("touchStart", point(0))
        for k in range(1, steps + 1):
            send("touchMove", point(k))
            time.sleep(0.02)  # a frame's step each
        send("touchEnd", [])
        self.page.idle()

    def panned(self):
        """How far the figure's box and the page have panned."""
        return self.page.js("return [document.getElementById('FigureArea').scrollLeft, scrollY]")

    def test_a_finger_on_a_dot_drags_it_and_does_not_pan(self):
        p = self.page
        p.js("const dot = Array.from(document.querySelectorAll('#MyImage svg rect'))"
             ".find(r => (r.getAttribute('fill') || '').toLowerCase() === '#005adc');"
             "dot.scrollIntoView({block: 'nearest', inline: 'center'})")
        at_start = self.panned()
        x, y = p.js(CHOSEN_DOT)
        # Upright, larger values lie lower; a sideways part of the move is the finger's wobble.
        self.swipe(x, y, 20, 60)
        moved = p.js(MEMO).split("\n")[3]
        self.assertRegex(moved, r"^\d{3}\.\d \t68\.6$")
        self.assertGreater(float(moved.split()[0]), 123.9)
        self.assertEqual(p.js(MEMO).replace(moved, "123.9 \t68.6", 1), self.before)
        self.assertEqual(self.panned(), at_start, "neither the figure's box nor the page panned")
        self.assertNotIn("にしました", p.description(), "let go: the move is written")
        self.assertIn(moved.split()[0], p.js("return TovariPage.memoText()"))

    def test_a_finger_beside_the_dots_and_the_box_pans_and_moves_nothing(self):
        p = self.page
        box = p.js(BOX_OF_FIGURE)
        at_start = self.panned()
        # In the histogram, halfway down: no dot, no part of the box.
        self.swipe(box[0] + 200, box[1] + 200, -150, 0)
        self.assertGreater(self.panned()[0], at_start[0], "the figure's box panned")
        self.assertEqual(p.js(MEMO), self.before)
        self.assertNotIn("にしました", p.description())
        self.assertIn("1番目の値 123.90", p.description(), "the dot chosen stays where it was")



# The centre of each rectangle of the dots' colour in an SVG text: a pixel
# inside a dot.
DOT_PIXELS = """const svg = new DOMParser().parseFromString(arguments[0], 'image/svg+xml');
return Array.from(svg.querySelectorAll('rect')).filter(r => r.getAttribute('fill') === arguments[1])
    .map(r => [Number(r.getAttribute('x')) + Math.floor(Number(r.getAttribute('width')) / 2),
               Number(r.getAttribute('y')) + Math.floor(Number(r.getAttribute('height')) / 2)]);"""
# The colours of a PNG's pixels, decoded by the browser: [r, g, b] at each point.
PNG_PIXELS = """const [png, points, done] = arguments;
const bytes = Uint8Array.from(atob(png), c => c.charCodeAt(0));
createImageBitmap(new Blob([bytes], {type: 'image/png'})).then(bitmap => {
  const canvas = document.createElement('canvas');
  canvas.width = bitmap.width; canvas.height = bitmap.height;
  const context = canvas.getContext('2d');
  context.drawImage(bitmap, 0, 0);
  const data = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
  done(points.map(([x, y]) => Array.from(data.slice((y * bitmap.width + x) * 4, (y * bitmap.width + x) * 4 + 3))));
});"""
DOT_COLOUR = "#282828"


class LiveSaves(PageCase):
    """The figure's saves and print show the dots while 動かして調べる is
    checked (the desktop's figure of the mode, element for element), and
    the figure alone once it is unchecked."""

    def save(self, button):
        p = self.page
        p.menu("MenuFile", "MenuBmp")
        before = os.listdir(p.downloads)
        p.click(button)
        name, saved = p.download(before)
        # Out of the way, so that the next save of the same name is a file of that name again.
        os.remove(os.path.join(p.downloads, name))
        return saved

    def printed_count(self, colour):
        """The page printed by the browser, rasterized without smoothing: its pixels of `colour`."""
        p = self.page
        p.js("window.print = () => {};")
        p.menu("MenuFile", "MenuPrint")
        pdf = base64.b64decode(p.driver.execute_cdp_cmd("Page.printToPDF", {"printBackground": False})["data"])
        with tempfile.NamedTemporaryFile(suffix=".pdf") as f:
            f.write(pdf)
            f.flush()
            ppm = subprocess.run(["pdftoppm", "-r", "100", "-aa", "no", "-aaVector", "no", "-singlefile", f.name],
                                 check=True, capture_output=True).stdout
        # P6, width, height, maximum, then the pixels.
        header = ppm.split(maxsplit=4)
        pixels = header[4]
        rgb = bytes(int(colour[k:k + 2], 16) for k in (1, 3, 5))
        return sum(1 for k in range(0, len(pixels) - 2, 3) if pixels[k:k + 3] == rgb)

    def png_at(self, png, points):
        return self.page.driver.execute_async_script(PNG_PIXELS, base64.b64encode(png).decode("ascii"), points)

    def test_the_saves_and_the_print_show_the_dots_only_while_the_mode_is_on(self):
        p = self.page
        plain_count = self.printed_count(DOT_COLOUR)
        p.menu("MenuView", "MenuLive")
        svg = self.save("ButtonSaveSvg")
        self.assertEqual(svg.decode("utf-8"), desktop_answers(BUILT_IN, "live")["svg"])
        dots = p.js(DOT_PIXELS, svg.decode("utf-8"), DOT_COLOUR)
        self.assertGreaterEqual(len(dots), 47, "a rectangle at least for each of the 47 dots")
        self.assertEqual(p.js(DOT_PIXELS, STARTUP_SVG.decode("utf-8"), DOT_COLOUR), [])
        png = self.save("ButtonSavePng")
        self.assertEqual(self.png_at(png, dots), [[0x28, 0x28, 0x28]] * len(dots))
        self.assertGreaterEqual(self.printed_count(DOT_COLOUR), 47 * 9, "at least a 3 x 3 patch of each dot")
        self.assertEqual(plain_count, 0)

        p.menu("MenuView", "MenuLive")
        self.assertEqual(self.save("ButtonSaveSvg"), STARTUP_SVG)
        self.assertEqual(self.png_at(self.save("ButtonSavePng"), dots), [[255, 255, 255]] * len(dots))
        self.assertEqual(self.printed_count(DOT_COLOUR), 0)


if __name__ == "__main__":
    unittest.main()

"""Where the page puts the working (計算の過程を表示): never over the figure's
square or the table's tinted rows; in the room the square leaves in the
figure area when there is some (under the square at 1024 x 768, whose
figure area is 542 pixels wide and 735 high), otherwise over the data memo
alone (1280 x 800 leaves 32 pixels beside the square, an upright tablet
107 on each side)."""
import unittest

from more_answers import PageCase

RECT = ("const r = document.getElementById(arguments[0]).getBoundingClientRect();"
        "return {left: r.left, top: r.top, right: r.right, bottom: r.bottom}")


def overlap(a, b):
    return min(a["right"], b["right"]) - max(a["left"], b["left"]) > 0.5 and \
        min(a["bottom"], b["bottom"]) - max(a["top"], b["top"]) > 0.5


def inside(a, b):
    return a["left"] >= b["left"] - 0.5 and a["right"] <= b["right"] + 0.5 and \
        a["top"] >= b["top"] - 0.5 and a["bottom"] <= b["bottom"] + 0.5


class WorkingPlace(PageCase):
    # The screen, and where the working goes on it.
    SIZES = [((1280, 800), "memo"), ((1024, 768), "under the figure"), ((768, 1024), "memo")]

    def test_covers_neither_figure_nor_tinted_rows(self):
        p = self.page
        for (width, height), place in self.SIZES:
            with self.subTest(size="%dx%d" % (width, height)):
                p.size(width, height)
                p.open()
                p.menu("MenuView", "MenuKatei")
                p.screenshot("working-place-%dx%d.png" % (width, height))
                working = p.js(RECT, "WorkingWindow")
                figure = p.js(RECT, "MyImage")
                self.assertFalse(overlap(working, figure), (working, figure))
                grid = p.js(RECT, "GridBox")
                rows = p.js("""return Array.from(document.querySelectorAll(
                    '#StringGridData tr.tint-quartile, #StringGridData tr.tint-whisker')).map(tr => {
                    const r = tr.getBoundingClientRect();
                    return {left: r.left, top: r.top, right: r.right, bottom: r.bottom}; })""")
                self.assertEqual(len(rows), 5, "the three quartiles' rows and the two whisker ends' rows")
                for row in rows:
                    if overlap(row, grid):
                        self.assertFalse(overlap(working, row), (working, row))
                self.assertTrue(inside(working, {"left": 0, "top": 0, "right": width, "bottom": height}))
                self.assertGreater(working["bottom"] - working["top"], 150)
                if place == "memo":
                    self.assertTrue(inside(working, p.js(RECT, "MemoHyouhon")), working)
                else:
                    self.assertGreaterEqual(working["top"], figure["bottom"])
                    self.assertTrue(inside(working, p.js(RECT, "FigureArea")), working)


if __name__ == "__main__":
    unittest.main()

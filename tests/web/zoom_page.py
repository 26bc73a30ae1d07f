"""The page zoomed and on small screens: at 200 % zoom on 1280 x 800 (a
viewport of 640 x 400 CSS px) and on a phone of 390 x 844 the layout
reflows, nothing is wider than the viewport (on the phone the figure pans
inside its own box) and every figure label is at least 10 CSS px high; the
same on the screens of a class, each shot for a person to look at
(ctest web_zoom)."""
import unittest

from more_answers import PageCase

# Width, height, device pixels per CSS pixel, the shot's name.
SCREENS = [
    (1280, 800, 1, "screen-1280x800.png"),
    (1024, 768, 1, "screen-1024x768.png"),
    (768, 1024, 1, "screen-768x1024.png"),
    (390, 844, 1, "screen-390x844.png"),
    (640, 400, 2, "screen-1280x800-zoom-200.png"),
]

# The shown elements that reach past the viewport's right edge, apart from
# those inside the figure's own box (which may pan) when `figure_pans`.
WIDER = """const width = document.documentElement.clientWidth, pans = arguments[0];
    return Array.from(document.querySelectorAll('body *'))
        .filter(e => e.getClientRects().length > 0 && !e.closest('#PrintArea, #PrintSheet, .unseen'))
        .filter(e => !(pans && e.closest('#FigureArea') && e.id !== 'FigureArea'))
        .filter(e => { const r = e.getBoundingClientRect(); return r.width > 0 && (r.right > width + 0.5 || r.left < -0.5); })
        .map(e => e.id || e.tagName)"""

# The smallest height of a number label of the figure, in CSS px.
SMALLEST_LABEL = """const heights = Array.from(document.querySelectorAll('#MyImage svg text'))
        .filter(t => /[0-9]/.test(t.textContent)).map(t => t.getBoundingClientRect().height);
    return heights.length ? Math.min(...heights) : null"""


class ZoomCase(PageCase):
    def screen(self, width, height, scale):
        self.page.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": scale, "mobile": False})
        self.page.open()

    def tearDown(self):
        self.page.size(1280, 800)

    def rect(self, id):
        return self.page.js("const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                            "return {left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width}", id)


class Screens(ZoomCase):
    def test_each_screen_labels_10_px_and_nothing_wider(self):
        p = self.page
        for width, height, scale, shot in SCREENS:
            with self.subTest(screen=shot):
                self.screen(width, height, scale)
                pans = width < 490
                self.assertEqual(p.js(WIDER, pans), [])
                self.assertGreaterEqual(p.js(SMALLEST_LABEL), 10)
                p.screenshot(shot)
                if p.js("return document.documentElement.scrollHeight > innerHeight"):
                    # The rest of the page, scrolled down to the figure.
                    p.js("document.getElementById('FigureArea').scrollIntoView()")
                    p.screenshot(shot.replace(".png", "-figure.png"))


class Reflow(ZoomCase):
    def test_zoom_200_the_figure_under_the_panes_and_as_wide_as_the_page(self):
        p = self.page
        self.screen(640, 400, 2)
        memo, grid, figure = self.rect("PanelHyouhon"), self.rect("PanelBunpu"), self.rect("FigureArea")
        self.assertGreaterEqual(figure["top"], max(memo["bottom"], grid["bottom"]) - 1)
        viewport = p.js("return document.documentElement.clientWidth")
        self.assertGreaterEqual(figure["width"], viewport - 1)
        # The page scrolls down to the figure; the figure itself does not pan.
        self.assertEqual(p.js("const a = document.getElementById('FigureArea'); return [a.scrollWidth > a.clientWidth, a.tabIndex]"),
                         [False, -1])
        self.assertGreater(p.js("return document.documentElement.scrollHeight"), 400)

    def test_phone_the_figure_pans_in_its_own_box(self):
        p = self.page
        self.screen(390, 844, 1)
        memo, grid, figure = self.rect("PanelHyouhon"), self.rect("PanelBunpu"), self.rect("FigureArea")
        self.assertGreaterEqual(grid["top"], memo["bottom"] - 1, "the panes one above the other")
        self.assertGreaterEqual(figure["top"], grid["bottom"] - 1)
        area = p.js("const a = document.getElementById('FigureArea');"
                    "return [a.scrollWidth, a.clientWidth, getComputedStyle(a).overflowX, a.tabIndex]")
        self.assertGreater(area[0], area[1])
        # It pans by touch, and by keys: a Tab stop of its own.
        self.assertEqual(area[2:], ["auto", 0])

    def test_phone_each_figure_shown_sets_the_side_its_labels_need(self):
        # The side follows the figure shown, not only the area's size: with
        # no figure (a reading of too few classes clears it) the square is as
        # wide as its box and does not pan; the next figure pans again, its
        # labels 10 px high.
        p = self.page
        self.screen(390, 844, 1)
        side = "return [parseFloat(document.getElementById('MyImage').style.width), document.getElementById('FigureArea').clientWidth]"
        for memo, pans in (("1\n2\n3\n", False), ("".join("%d\n" % k for k in range(255, 0, -1)), True)):
            with self.subTest(memo=memo[:6]):
                p.set_memo(memo)
                p.read_samples(column=1)
                if p.message() is not None:
                    p.click("MessageOk")
                image, box = p.js(side)
                self.assertEqual(image > box, pans)
                self.assertEqual(p.js("return document.getElementById('FigureArea').tabIndex"), 0 if pans else -1)
                if pans:
                    self.assertGreaterEqual(p.js(SMALLEST_LABEL), 10)
                else:
                    self.assertEqual(image, box)

    def test_the_states_that_cover_the_page_fit_too(self):
        p = self.page
        states = [
            ("the help menu", lambda: p.click("MenuHelp")),
            ("the practice", lambda: p.menu("MenuView", "MenuPractice")),
            ("the working", lambda: p.menu("MenuView", "MenuKatei")),
            ("the comparison", lambda: p.menu("MenuView", "MenuCompare")),
            ("the class panel", lambda: p.menu("MenuView", "MenuClass")),
        ]
        for width, height, scale in ((640, 400, 2), (390, 844, 1)):
            for name, reach in states:
                with self.subTest(screen=(width, height), state=name):
                    self.screen(width, height, scale)
                    reach()
                    self.assertEqual(p.js(WIDER, width < 490), [])


if __name__ == "__main__":
    unittest.main()

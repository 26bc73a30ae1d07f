"""The number boxes, the keyboard and axe-core's rules in WebKit, Safari's
engine (WebKitGTK's MiniBrowser under a private X server, as
webkit_start.py drives it; ctest web_webkit_keys)."""
import sys
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from accessibility_page import WCAG_21_AA, axe_source
import number_boxes_page
from test_page import BUILT_IN
from webkit_start import WebKitCase
from webpage import desktop_answers, page_url


class WebKitPage(WebKitCase):
    """The page opened afresh for each test."""

    def setUp(self):
        super().setUp()
        self.driver.get(page_url())
        self.wait(lambda: self.js("return document.body && document.body.dataset.ready || ''") == "1", "the page to start")

    def key(self, *keys):
        self.driver.switch_to.active_element.send_keys(*keys)

    def focused(self):
        return self.js("return document.activeElement.id")

    def shown(self, id):
        return self.driver.find_element(By.ID, id).is_displayed()

    def messages(self):
        shown = []
        while self.js("return document.getElementById('MessageBox').open"):
            shown.append(self.js("return document.getElementById('MessageText').textContent"))
            self.driver.find_element(By.ID, "MessageOk").click()
        return shown


class NumberBoxes(WebKitPage):
    def test_the_column_box(self):
        start = desktop_answers(BUILT_IN)
        for typed, commands in number_boxes_page.ColumnBox.CASES:
            with self.subTest(typed=typed):
                self.driver.get(page_url())
                self.wait(lambda: self.js("return document.body.dataset.ready") == "1", "the page to start")
                self.driver.find_element(By.ID, "MemoHyouhon").click()
                self.driver.find_element(By.ID, "RadioHyouhon").click()
                self.js("document.getElementById('SpinEditColumn').value = arguments[0]", typed)
                self.driver.find_element(By.ID, "ButtonColumn").click()
                answers = desktop_answers(BUILT_IN, *commands) if commands else start
                expected = answers["messages"] + [e + "." for e in answers["errors"]] if commands else [number_boxes_page.RANGE_CHECK]
                self.assertEqual(self.messages(), expected)
                self.assertEqual(self.rows(), answers["rows"])
                self.assertEqual(self.shown("PanelRetsu"), commands is None)


class Keyboard(WebKitPage):
    def test_menus_a_panel_and_the_grid(self):
        self.js("document.getElementById('MenuFile').focus()")
        for key, focus in ((Keys.ARROW_RIGHT, "MenuView"), (Keys.ARROW_DOWN, "MenuOrder"),
                           (Keys.ARROW_DOWN, "MenuClass"), (Keys.ESCAPE, "MenuView"),
                           (Keys.ARROW_DOWN, "MenuOrder"), (Keys.ARROW_DOWN, "MenuClass"),
                           (Keys.ENTER, "EditKaikyuuHaba"), (Keys.ESCAPE, "MenuView")):
            self.key(key)
            self.assertEqual(self.focused(), focus, repr(key))
        self.assertFalse(self.shown("PanelKaikyuu"))
        stops = self.js("return document.querySelectorAll('#StringGridData [tabindex=\"0\"]').length")
        self.assertEqual(stops, 1)
        self.js("document.querySelector('#StringGridData [tabindex=\"0\"]').focus()")
        self.key(Keys.ARROW_DOWN)
        self.key(Keys.ARROW_DOWN)
        self.assertEqual(self.js("return document.activeElement.parentElement.rowIndex"), 2)


class Accessibility(WebKitPage):
    def test_no_violation_at_start_up(self):
        self.js(axe_source())
        found = self.driver.execute_async_script("""const done = arguments[arguments.length - 1];
            axe.run(document, {runOnly: {type: 'tag', values: arguments[0]}, resultTypes: ['violations']})
               .then(r => done(r.violations.map(v => v.id)), e => done(['axe failed: ' + e]));""", WCAG_21_AA)
        self.assertEqual(found, [])


if __name__ == "__main__":
    sys.exit(unittest.main())

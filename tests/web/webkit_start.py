"""The start of the page in WebKit, Safari's engine: Debian's
webkit2gtk-driver driving WebKitGTK's MiniBrowser on file:// (under a
private X server: ctest runs this through xvfb-run). The start-up table
and figure as in Chromium, then typed data read as samples."""
import os
import sys
import unittest

from selenium import webdriver
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait
from selenium.webdriver.webkitgtk.options import Options

import shared_cases
from test_page import STARTUP_SVG, expected_description
from webpage import TEST_HELPERS, desktop_answers, page_url

MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"


class WebKitCase(unittest.TestCase):
    """One MiniBrowser for each test, and the helpers to look at the page."""

    def setUp(self):
        options = Options()
        options.binary_location = MINIBROWSER
        options.add_argument("--automation")
        self.driver = webdriver.WebKitGTK(executable_path="/usr/bin/WebKitWebDriver", options=options)

    def tearDown(self):
        self.driver.quit()

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def wait(self, condition, what):
        try:
            WebDriverWait(self.driver, 30, poll_frequency=0.05).until(lambda d: condition())
        except Exception:
            raise AssertionError("waited for " + what) from None

    def rows(self):
        return self.js("return Array.from(document.querySelectorAll('#StringGridData tbody tr'))"
                       ".map(tr => Array.from(tr.cells).map(td => td.textContent).join(''))")

    def figure_shape(self):
        """The figure on the page and, parsed by the same browser, the SVG it should be."""
        self.js(TEST_HELPERS)
        return self.js("return TovariTest.shape(document.querySelector('#MyImage svg'))")

    def svg_shape(self, svg_text):
        return self.js("return TovariTest.shape(new DOMParser().parseFromString(arguments[0], 'image/svg+xml')"
                       ".documentElement)", svg_text)

    def description(self):
        return self.driver.find_element(By.ID, "MyImage").get_attribute("aria-description")


class WebKitStart(WebKitCase):
    def test_start_up_and_typed_data(self):
        self.driver.get(page_url())
        self.wait(lambda: self.js("return document.body && document.body.dataset.ready || ''") in ("1", "error"),
                  "the page to start")
        self.assertEqual(self.js("return document.body.dataset.ready"), "1",
                         self.js("return document.getElementById('MessageText').textContent"))
        cases = shared_cases.all_cases()
        start = cases["built-in column 1, method 6, ascending"]
        self.assertEqual(self.rows(), start.rows())
        self.assertEqual(self.description(), expected_description(start))
        self.assertGreater(self.js("return document.querySelectorAll('#MyImage svg line').length"), 10)
        # The desktop's start-up figure, element for element.
        self.assertEqual(self.figure_shape(), self.svg_shape(STARTUP_SVG.decode("utf-8")))

        memo = self.driver.find_element(By.ID, "MemoHyouhon")
        memo.clear()
        for value in ("10", "20", "30", "40", "50"):
            memo.send_keys(value, Keys.ENTER)
        memo.click()
        self.wait(lambda: self.driver.find_element(By.ID, "PanelColumn").is_displayed(), "the data-kind panel")
        self.driver.find_element(By.ID, "RadioHyouhon").click()
        self.wait(lambda: self.driver.find_element(By.ID, "PanelRetsu").is_displayed(), "the column choice")
        self.driver.find_element(By.ID, "ButtonColumn").click()
        self.wait(lambda: self.js("return document.body.dataset.busy") != "1", "the reading")
        typed = cases["tens5, method 6"]
        self.assertEqual(self.rows(), typed.rows())
        self.assertEqual(self.description(), expected_description(typed))
        self.assertEqual(self.figure_shape(), self.svg_shape(desktop_answers(b"10\n20\n30\n40\n50\n", "column", 1)["svg"]))
        shots = os.environ.get("TOVARI_WEB_SHOTS")
        if shots:
            os.makedirs(shots, exist_ok=True)
            # After the frames that paint the typed data's table and figure.
            self.driver.execute_async_script("const done = arguments[arguments.length - 1];"
                                             "requestAnimationFrame(() => requestAnimationFrame(() => done()))")
            self.driver.save_screenshot(os.path.join(shots, "webkit-typed.png"))


if __name__ == "__main__":
    sys.exit(unittest.main())

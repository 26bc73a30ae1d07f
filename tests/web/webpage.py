"""Drives build-web/tovari.html in headless Chromium (Debian's chromium and
chromium-driver through python3-selenium) on file://, and asks the desktop
build what it answers for the same file and commands. The page's ids and
signals are those of web/PAGE.md."""
import json
import os
import shutil
import subprocess
import tempfile
import time
import unittest

from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select, WebDriverWait

SOURCE_DIR = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
PAGE = os.environ.get("TOVARI_WEB_PAGE") or os.path.join(SOURCE_DIR, "build-web", "tovari.html")
SHOTS = os.environ.get("TOVARI_WEB_SHOTS") or os.path.join(SOURCE_DIR, "build", "web-shots")
DESKTOP_ANSWERS = os.environ.get("TOVARI_DESKTOP_ANSWERS") or os.path.join(
    SOURCE_DIR, "build", "tests", "tovari_desktop_answers")

# The browser's own traffic off, so that its network log holds only what the page asked for.
QUIET_BROWSER = [
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--disable-default-apps",
    "--disable-extensions",
    "--disable-client-side-phishing-detection",
    "--disable-domain-reliability",
    "--disable-features=OptimizationHints,OptimizationGuideModelDownloading,MediaRouter,Translate,"
    "AutofillServerCommunication,CertificateTransparencyComponentUpdater,NetworkTimeServiceQuerying,"
    "PreconnectToSearch,InterestFeedContentSuggestions,PrivacySandboxSettings4,DialMediaRouteProvider",
    "--disable-field-trial-config",
    "--disable-breakpad",
    "--disable-search-engine-choice-screen",
    "--allow-browser-signin=false",
    "--no-pings",
    "--no-first-run",
    "--no-default-browser-check",
    "--safebrowsing-disable-auto-update",
    "--metrics-recording-only",
]


# The page's test helpers (window.TovariTest): `shape` gives an SVG element
# in a form that does not depend on how it was written: each element's
# name, attributes and text.
TEST_HELPERS = """window.TovariTest = {
    shape(root) {
        if (!root) return null;
        const out = [];
        const walk = e => {
            const attributes = Array.from(e.attributes).filter(a => a.name !== 'xmlns')
                .map(a => a.name + '=' + a.value).sort();
            const text = Array.from(e.childNodes).filter(n => n.nodeType === 3).map(n => n.data).join('');
            out.push([e.localName, attributes.join(' '), text]);
            Array.from(e.children).forEach(walk);
        };
        walk(root);
        return out;
    }
};"""


def page_url():
    if not os.path.isfile(PAGE):
        raise AssertionError(PAGE + " is missing: scripts/web.sh builds it")
    return "file://" + os.path.abspath(PAGE)


def desktop_answers(file_bytes, *commands):
    """What the desktop build answers for a file of these bytes and the commands."""
    with tempfile.NamedTemporaryFile(suffix=".txt") as f:
        f.write(file_bytes)
        f.flush()
        out = subprocess.run([DESKTOP_ANSWERS, f.name, *[str(c) for c in commands]],
                             check=True, capture_output=True).stdout
    return json.loads(out.decode("utf-8", errors="replace"))


class Page:
    """One Chromium with a profile, a download folder and a network log of its own."""

    def __init__(self, width=1280, height=800):
        self.work = tempfile.mkdtemp(prefix="tovari-web-")
        self.downloads = os.path.join(self.work, "downloads")
        os.mkdir(self.downloads)
        self.net_log = os.path.join(self.work, "net-log.json")
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for argument in ["--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                         "--user-data-dir=" + os.path.join(self.work, "profile"),
                         "--log-net-log=" + self.net_log, "--net-log-capture-mode=Everything",
                         "--window-size=%d,%d" % (width, height), "--lang=ja"] + QUIET_BROWSER:
            options.add_argument(argument)
        options.add_experimental_option("prefs", {
            "download.default_directory": self.downloads,
            "download.prompt_for_download": False,
            # A second download of the same page is not held for a permission.
            "profile.default_content_setting_values.automatic_downloads": 1,
            "safebrowsing.enabled": False,
            "signin.allowed": False,
            "search.suggest_enabled": False,
            "net.network_prediction_options": 2,
        })
        options.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service(executable_path="/usr/bin/chromedriver"), options=options)
        self.driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                                    {"behavior": "allow", "downloadPath": self.downloads})
        self.size(width, height)

    def close(self):
        self.quit()
        shutil.rmtree(self.work, ignore_errors=True)

    def size(self, width, height):
        """The page's viewport in CSS pixels, as a device of that screen has it."""
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})

    # ---- Loading and waiting
    def open(self):
        for name in os.listdir(self.downloads):
            os.remove(os.path.join(self.downloads, name))
        self.requests()  # what the browser's first tab loaded, before the page
        self.driver.get(page_url())
        self.install_helpers()
        self.wait_ready()

    def wait(self, condition, what, timeout=20):
        try:
            return WebDriverWait(self.driver, timeout, poll_frequency=0.02).until(lambda d: condition())
        except TimeoutException:
            raise AssertionError("waited %d s for %s" % (timeout, what)) from None

    def wait_ready(self):
        state = self.wait(lambda: self.js("return document.body && document.body.dataset.ready || ''") in ("1", "error"),
                          "the page to be ready")
        state = self.js("return document.body.dataset.ready")
        if state != "1":
            raise AssertionError("the page did not start: " + self.text("MessageText"))
        self.idle()

    def idle(self):
        self.wait(lambda: self.js("return document.body.dataset.busy") != "1", "the command to end")

    # ---- Looking
    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def element(self, id):
        return self.driver.find_element(By.ID, id)

    def text(self, id):
        """The element's text as the document holds it, blanks kept."""
        return self.js("const e = document.getElementById(arguments[0]); return e ? e.textContent : null", id)

    def shown(self, id):
        return self.element(id).is_displayed()

    def rows(self):
        """The grid's rows, each the texts of its three cells joined, as the core writes a row."""
        return self.js("""return Array.from(document.querySelectorAll('#StringGridData tbody tr'))
                          .map(tr => Array.from(tr.cells).map(td => td.textContent).join(''))""")

    def headings(self):
        return self.js("return Array.from(document.querySelectorAll('#StringGridData thead th, #StringGridData thead td'))"
                       ".map(c => c.textContent)")

    def description(self):
        return self.element("MyImage").get_attribute("aria-description")

    def figure_svg(self):
        """The figure's SVG element as the page holds it, in a form that does not
        depend on how it was written: each element's name, attributes and text."""
        return self.js("return TovariTest.shape(document.querySelector('#MyImage svg'))")

    def svg_shape(self, svg_text):
        """The same form of an SVG text, parsed by the browser."""
        return self.js("return TovariTest.shape(new DOMParser().parseFromString(arguments[0], 'image/svg+xml')"
                       ".documentElement)", svg_text)

    def install_helpers(self):
        self.js(TEST_HELPERS)

    def message(self):
        """The message box's text while it is open, else None."""
        return self.js("const b = document.getElementById('MessageBox'); return b.open ? "
                       "document.getElementById('MessageText').textContent : null")

    # ---- Doing
    def click(self, id):
        self.element(id).click()
        self.idle()

    def tap(self, id):
        """A finger's tap on the element's middle, as a tablet's screen gives it."""
        x, y = self.js("const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                       "return [r.left + r.width / 2, r.top + r.height / 2]", id)
        point = [{"x": x, "y": y, "radiusX": 4, "radiusY": 4, "force": 1, "id": 1}]
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": point})
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
        self.idle()

    def menu(self, menu, item):
        self.click(menu)
        self.wait(lambda: self.shown(item), item + " in its menu")
        self.click(item)

    def type_into(self, id, text):
        e = self.element(id)
        e.clear()
        e.send_keys(text)

    def set_memo(self, text):
        """The memo's text as a paste leaves it: tabs and all, one input event."""
        self.js("""const m = document.getElementById('MemoHyouhon'); m.value = arguments[0];
                   m.dispatchEvent(new InputEvent('input', {bubbles: true, inputType: 'insertFromPaste'}))""", text)

    def ask_data_kind(self):
        self.click("MemoHyouhon")
        self.wait(lambda: self.shown("PanelColumn"), "the data-kind panel")

    def read_samples(self, column=None, name=None):
        self.ask_data_kind()
        self.click("RadioHyouhon")
        self.wait(lambda: self.shown("PanelRetsu"), "the column choice")
        if name is not None:
            Select(self.element("ComboColumnName")).select_by_visible_text(name)
        if column is not None:
            self.type_into("SpinEditColumn", str(column))
        self.click("ButtonColumn")

    def read_table(self):
        self.ask_data_kind()
        self.click("RadioBunpu")

    def regroup(self, width, base):
        self.menu("MenuView", "MenuClass")
        self.wait(lambda: self.shown("PanelKaikyuu"), "the class panel")
        self.type_into("EditKaikyuuHaba", width)
        self.type_into("EditKaikyuuAtai", base)
        self.click("ButtonChange")

    def open_file(self, path):
        self.element("OpenInput").send_keys(path)
        self.idle()
        self.wait(lambda: self.text("FileTitle") != "", "the file title")

    def download(self, before=(), timeout=20):
        """The bytes and name of the one file downloaded since `before` (names)."""
        def finished():
            names = [n for n in os.listdir(self.downloads) if n not in before]
            done = [n for n in names if not n.endswith(".crdownload") and not n.startswith(".")]
            return done if done and len(done) == len(names) else None
        names = self.wait(finished, "a download", timeout)
        if len(names) != 1:
            raise AssertionError("downloads: %r" % names)
        with open(os.path.join(self.downloads, names[0]), "rb") as f:
            return names[0], f.read()

    def screenshot(self, name):
        os.makedirs(SHOTS, exist_ok=True)
        path = os.path.join(SHOTS, name)
        self.driver.save_screenshot(path)
        return path

    # ---- What left the page
    def requests(self):
        """Every URL the page's document asked for, from the browser's
        performance log (DevTools' network events)."""
        urls = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                urls.append(message["params"]["request"]["url"])
        return urls

    def resource_entries(self):
        return self.js("return performance.getEntriesByType('resource').map(e => e.name)")

    def quit(self):
        """Ends the browser; its network log is complete from then on."""
        if self.driver is not None:
            self.driver.quit()
            self.driver = None

    def net_log_page_requests(self):
        """The requests of the browser's own network log (complete once it
        has quit) that a page made: those whose initiator is a page's origin
        (a file:// page's is "null") or that are keyed by the file:// site.
        The browser's own requests have no origin ("not an origin")."""
        with open(self.net_log, encoding="utf-8") as f:
            log = json.load(f)
        names = {number: name for name, number in log["constants"]["logEventTypes"].items()}
        found = []
        for event in log.get("events", []):
            params = event.get("params", {})
            if names.get(event["type"]) not in ("URL_REQUEST_START_JOB", "WEBSOCKET_SEND_REQUEST_HEADERS") or "url" not in params:
                continue
            initiator = str(params.get("initiator", ""))
            if initiator != "not an origin" or "file://" in str(params.get("network_isolation_key", "")):
                found.append(params["url"])
        return found


class PageCase(unittest.TestCase):
    """One browser for the class; the page opened afresh at 1280 x 800 for each test."""

    @classmethod
    def setUpClass(cls):
        cls.page = Page()

    @classmethod
    def tearDownClass(cls):
        cls.page.close()

    def setUp(self):
        self.page.size(1280, 800)
        self.page.open()

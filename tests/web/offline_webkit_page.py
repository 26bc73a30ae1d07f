"""The copy for a web server in WebKit, Safari's engine (WebKitGTK's
MiniBrowser through Debian's webkit2gtk-driver, under a private X server:
ctest runs this through xvfb-run): served on 127.0.0.1, loaded once, the
server stopped (WebKit's driver has no way to take the network away), then
reloaded: the start-up figure comes from what the service worker kept.
Run by ctest (web_offline_webkit)."""
import os
import shutil
import tempfile
import unittest
import urllib.request

from offline_page import SITE, STARTUP_SVG, Server
from webkit_start import WebKitStart


class WebKitOffline(WebKitStart):
    def setUp(self):
        super().setUp()
        self.work = tempfile.mkdtemp(prefix="tovari-site-")
        shutil.copytree(SITE, os.path.join(self.work, "site"))
        self.server = Server(os.path.join(self.work, "site"))

    def tearDown(self):
        self.server.stop()
        shutil.rmtree(self.work, ignore_errors=True)
        super().tearDown()

    def ready(self):
        self.wait(lambda: self.js("return document.body && document.body.dataset.ready || ''") == "1", "the page to start")

    def test_start_up_without_the_server_after_the_first_visit(self):
        self.driver.get(self.server.url)
        self.ready()
        self.wait(lambda: self.js("return !!navigator.serviceWorker.controller"), "the service worker")
        self.server.stop()
        with self.assertRaises(OSError):
            urllib.request.urlopen(self.server.url, timeout=5)
        self.driver.refresh()
        self.ready()
        self.assertEqual(self.figure_shape(), self.svg_shape(STARTUP_SVG))


# The start on file:// is webkit_start's own entry.
del WebKitStart

if __name__ == "__main__":
    unittest.main()

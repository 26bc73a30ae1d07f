"""The copy for a web server (build-web/site/) in headless Chromium: served
on 127.0.0.1, loaded once, the network taken away (DevTools) and the
server stopped, then reloaded: the page starts and draws its start-up
figure from what the service worker kept. A new version served replaces
the kept one at the next visit online. Run by ctest (web_offline)."""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import urllib.request

from webpage import PAGE, SOURCE_DIR, Page

SITE = os.path.join(os.path.dirname(PAGE), "site")
STARTUP_SVG = open(os.path.join(SOURCE_DIR, "tests", "plot", "data", "startup-figure.svg"), encoding="utf-8").read()


class Server:
    """python3 -m http.server on a free port of 127.0.0.1, for a test's lifetime at most."""

    def __init__(self, folder):
        # `timeout` ends it even if the test is killed before it stops it.
        self.process = subprocess.Popen(["timeout", "300", sys.executable, "-u", "-m", "http.server", "0",
                                         "--bind", "127.0.0.1", "--directory", folder],
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        line = self.process.stdout.readline()
        found = re.search(r"port (\d+)", line)
        if not found:
            self.stop()
            raise AssertionError("the server did not start: " + line)
        self.url = "http://127.0.0.1:%s/" % found.group(1)

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(10)


class Offline(unittest.TestCase):
    def setUp(self):
        if not os.path.isfile(os.path.join(SITE, "sw.js")):
            raise AssertionError(SITE + " is missing: scripts/web.sh writes it")
        self.work = tempfile.mkdtemp(prefix="tovari-site-")
        self.site = os.path.join(self.work, "site")
        shutil.copytree(SITE, self.site)
        self.server = Server(self.site)
        self.page = Page()

    def tearDown(self):
        self.page.close()
        self.server.stop()
        shutil.rmtree(self.work, ignore_errors=True)

    def load(self, url=None):
        p = self.page
        if url:
            p.driver.get(url)
        else:
            p.driver.refresh()
        p.install_helpers()
        p.wait_ready()

    def kept(self):
        """Waits until the service worker controls the page; the names of the caches."""
        p = self.page
        p.wait(lambda: p.js("return !!navigator.serviceWorker.controller"), "the service worker")
        return p.js("return caches.keys()")

    def offline(self):
        self.page.driver.execute_cdp_cmd("Network.enable", {})
        self.page.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})

    def online(self):
        self.page.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})

    def assertStartUpFigure(self):
        p = self.page
        self.assertEqual(p.figure_svg(), p.svg_shape(STARTUP_SVG))
        self.assertIsNone(p.message())

    def test_the_page_opens_without_the_network_after_its_first_visit(self):
        p = self.page
        self.load(self.server.url)
        self.assertStartUpFigure()
        caches = self.kept()
        self.assertEqual(len(caches), 1)
        self.assertTrue(caches[0].startswith("tovari-"), caches)
        self.offline()
        self.server.stop()
        self.load()
        self.assertStartUpFigure()
        self.assertEqual(p.js("return location.href"), self.server.url)
        # The page opened by its own name too, and the guide.
        self.load(self.server.url + "index.html")
        self.assertStartUpFigure()
        p.driver.get(self.server.url + "guide/index.html")
        self.assertTrue(p.js("return document.querySelectorAll('h1, h2').length > 0"))
        pictures = p.js("return Array.from(document.images).map((i) => i.complete && i.naturalWidth > 0)")
        self.assertTrue(all(pictures), pictures)

    def test_a_new_version_replaces_the_kept_one_at_the_next_visit_online(self):
        p = self.page
        self.load(self.server.url)
        first = self.kept()
        # The next version: another page, and so another worker with another cache.
        index = os.path.join(self.site, "index.html")
        with open(index, encoding="utf-8") as f:
            page = f.read()
        with open(index, "w", encoding="utf-8") as f:
            f.write(page.replace("</body>", "<p id=\"NextVersion\"></p></body>"))
        worker = os.path.join(self.site, "sw.js")
        with open(worker, encoding="utf-8") as f:
            script = f.read()
        with open(worker, "w", encoding="utf-8") as f:
            f.write(re.sub(r'"tovari-[0-9a-f]+"', '"tovari-0000000000000002"', script))
        self.load()
        self.assertTrue(p.js("return !!document.getElementById('NextVersion')"))
        p.wait(lambda: p.js("return caches.keys()") == ["tovari-0000000000000002"], "the served page's cache alone")
        self.assertNotEqual(first, ["tovari-0000000000000002"])
        self.offline()
        self.server.stop()
        self.load()
        self.assertTrue(p.js("return !!document.getElementById('NextVersion')"))
        self.assertStartUpFigure()

    def test_the_manifest_names_the_program_and_its_icon(self):
        p = self.page
        self.load(self.server.url)
        self.kept()
        address = p.js("return document.querySelector('link[rel=manifest]').href")
        with urllib.request.urlopen(address, timeout=10) as answer:
            manifest = json.load(answer)
        self.assertEqual((manifest["display"], manifest["start_url"], manifest["scope"]), ("standalone", "./", "./"))
        self.assertIn("256x256", [icon["sizes"] for icon in manifest["icons"]])
        for icon in manifest["icons"]:
            with urllib.request.urlopen(self.server.url + icon["src"], timeout=10) as answer:
                self.assertEqual(answer.read(8)[:4], b"\x89PNG" if icon["type"] == "image/png" else b"<?xm")
        # Nothing the page asked for was refused, by its Content-Security-Policy or otherwise.
        errors = [e["message"] for e in p.driver.get_log("browser") if e["level"] == "SEVERE"]
        self.assertEqual(errors, [], "\n".join(errors))


class ThePolicy(unittest.TestCase):
    def test_only_the_server_copy_lets_a_worker_and_a_manifest_in(self):
        policy = lambda text: re.search(r'http-equiv="Content-Security-Policy" content="([^"]*)"', text).group(1)
        with open(PAGE, encoding="utf-8") as f:
            page = policy(f.read())
        with open(os.path.join(SITE, "index.html"), encoding="utf-8") as f:
            site = policy(f.read())
        self.assertNotIn("worker-src", page)
        self.assertNotIn("'self'", page)
        self.assertEqual(site, page.replace("img-src data: blob:", "img-src data: blob: 'self'")
                         + "; worker-src 'self'; manifest-src 'self'")


if __name__ == "__main__":
    unittest.main()

"""The page's help menu beyond its two pages: バージョン情報 says the
program's version as the desktop does, naming the web edition; ガイド
opens the guide beside the page in the web server's copy (build-web/site),
and a page opened from a file says where the guide belongs."""
import functools
import http.server
import os
import re
import threading
import urllib.request

from webpage import PAGE, SOURCE_DIR, PageCase, page_url


def project_version():
    """The version as cmake/Version.cmake writes it."""
    with open(os.path.join(SOURCE_DIR, "cmake", "Version.cmake"), encoding="utf-8") as f:
        return re.search(r"^set\(TOVARI_VERSION (\S+)\)", f.read(), re.M).group(1)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class HelpMenuTest(PageCase):
    def test_the_help_menu_ends_with_the_guide_and_the_version(self):
        items = self.page.js("""return Array.from(document.querySelectorAll('#MainMenu .menu-list')[3].children)
            .map(e => e.localName === 'hr' ? '-' : e.textContent)""")
        self.assertEqual(items, ["使い方", "計算方式", "-", "ガイド", "バージョン情報"])

    def test_version_names_the_web_edition(self):
        p = self.page
        p.menu("MenuHelp", "MenuHelpVersion")
        self.assertEqual(p.message(), "Tovari バージョン %s（Web 版）" % project_version())

    def test_guide_from_a_file_says_where_it_belongs(self):
        p = self.page
        p.js("window.__opened = []; window.open = (url) => { window.__opened.push(url); return null; };")
        p.menu("MenuHelp", "MenuHelpGuide")
        beside = "file://" + os.path.join(os.path.dirname(os.path.abspath(PAGE)), "guide", "index.html")
        self.assertEqual(p.message(), "ガイドは %s にあります" % beside)
        self.assertEqual(p.js("return window.__opened"), [])

    def test_guide_on_a_web_server_opens_the_copy_beside_the_page(self):
        p = self.page
        folder = os.path.join(os.path.dirname(os.path.abspath(PAGE)), "site")
        handler = functools.partial(QuietHandler, directory=folder)
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        try:
            base = "http://127.0.0.1:%d/" % server.server_address[1]
            p.driver.get(base + "index.html")
            p.install_helpers()
            p.wait_ready()
            p.js("window.__opened = []; window.open = (url) => { window.__opened.push(url); return null; };")
            p.menu("MenuHelp", "MenuHelpGuide")
            self.assertIsNone(p.message())
            self.assertEqual(p.js("return window.__opened"), [base + "guide/index.html"])
            # The server's copy holds the guide there.
            with urllib.request.urlopen(base + "guide/index.html") as guide:
                self.assertEqual(guide.status, 200)
                self.assertIn('<html lang="ja">', guide.read().decode("utf-8"))
        finally:
            server.shutdown()
            server.server_close()

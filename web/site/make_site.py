#!/usr/bin/env python3
"""Writes the web edition's copy for a web server: the page as index.html,
a web app manifest with the program's icon, a service worker that keeps
the page on the device, and the Japanese guide (docs/ja/*.md, each as a
simple HTML page, with the pictures it shows).

    make_site.py PAGE_HTML ICON_DIR GUIDE_DIR OUTPUT_DIR

Served over http(s), the page installs to a home screen and opens without
the network after its first visit. The service worker's cache is named
after a hash of every file it keeps, so that other files make another
cache: a visit online takes the page the server holds and drops every
other cache. Only
this copy's Content-Security-Policy lets the page register the worker and
read the manifest; the one-file page (file://) stays as it is.
"""
import glob
import hashlib
import html
import json
import os
import re
import shutil
import sys

# The worker and the manifest from the site itself, and the manifest's icons,
# which the browser loads as the page's images.
CSP_ADDITION = " worker-src 'self'; manifest-src 'self'"
CSP_IMAGES = ("img-src data: blob:", "img-src data: blob: 'self'")
ICON_SIZES = (64, 128, 256)

HEAD_ADDITION = """<link rel="manifest" href="manifest.webmanifest">
<link rel="icon" href="icons/tovari-64.png" type="image/png">
<link rel="apple-touch-icon" href="icons/tovari-256.png">
<meta name="apple-mobile-web-app-capable" content="yes">
<meta name="mobile-web-app-capable" content="yes">
<meta name="apple-mobile-web-app-title" content="Tovari">
<meta name="theme-color" content="#f0f0f0">
"""

# Registered only where a service worker can run (http, https, localhost).
REGISTRATION = """<script>
if ("serviceWorker" in navigator && location.protocol.startsWith("http")) navigator.serviceWorker.register("sw.js");
</script>
"""

WORKER = """// Keeps the web edition on the device: the page and its files in a cache
// named after their content. The page is asked of the server first, so that
// a visit online takes a new version; without the network the kept one opens.
const CACHE = %(cache)s;
const FILES = %(files)s;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith("tovari-") && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === "navigate") {
    event.respondWith(fetch(request).then((response) => {
      if (response.ok) {
        const copy = response.clone();
        caches.open(CACHE).then((cache) => cache.put(request, copy));
      }
      return response;
    }).catch(() => caches.match(request, { ignoreSearch: true }).then((kept) => kept || caches.match("./"))));
    return;
  }
  event.respondWith(caches.match(request).then((kept) => kept || fetch(request)));
});
"""


def server_page(page):
    """The one-file page with what the server copy adds."""
    csp = re.search(r'(<meta http-equiv="Content-Security-Policy" content=")([^"]*)(">)', page)
    if not csp:
        raise SystemExit("the page has no Content-Security-Policy")
    policy = csp.group(2)
    if policy.count(CSP_IMAGES[0]) != 1:
        raise SystemExit("the page's Content-Security-Policy has no " + CSP_IMAGES[0])
    policy = policy.replace(CSP_IMAGES[0], CSP_IMAGES[1]) + ";" + CSP_ADDITION
    page = page[:csp.start(2)] + policy + page[csp.end(2):]
    if page.count("</head>") != 1 or page.count("</body>") != 1:
        raise SystemExit("the page must have one head and one body")
    page = page.replace("</head>", HEAD_ADDITION + "</head>")
    return page.replace("</body>", REGISTRATION + "</body>")


IMAGE = re.compile(r"!\[([^\]]*)\]\(([^)\s]+)\)")


def inline(text):
    text = html.escape(text)
    # A picture of the guide, copied into guide/images/ under its own name.
    text = IMAGE.sub(lambda m: '<img src="images/%s" alt="%s" style="max-width: 100%%">'
                     % (os.path.basename(m.group(2)), m.group(1)), text)
    text = re.sub(r"`([^`]+)`", r"<code>\1</code>", text)
    text = re.sub(r"\*\*([^*]+)\*\*", r"<strong>\1</strong>", text)
    # A link to another page of the guide goes to its HTML; one out of the guide is its words alone.
    text = re.sub(r"\[([^\]]+)\]\(([^)/\s]+)\.md(#[^)\s]*)?\)", r'<a href="\2.html\3">\1</a>', text)
    return re.sub(r"\[([^\]]+)\]\([^)\s]+\)", r"\1", text)


def markdown_page(title, text):
    """Headings, paragraphs, lists, tables as text, and code blocks: what the guide uses."""
    out = []
    paragraph = []
    items = []  # the open list's items, each its lines
    in_code = False

    def close():
        if paragraph:
            out.append("<p>" + inline(" ".join(paragraph)) + "</p>")
            paragraph.clear()
        if items:
            out.append("<ul>" + "".join("<li>" + inline(" ".join(item)) + "</li>" for item in items) + "</ul>")
            items.clear()

    for line in text.splitlines():
        if line.startswith("```"):
            close()
            out.append("</pre>" if in_code else "<pre>")
            in_code = not in_code
            continue
        if in_code:
            out.append(html.escape(line))
            continue
        heading = re.match(r"(#{1,6})\s+(.*)", line)
        item = re.match(r"\s*(?:[-*]|\d+\.)\s+(.*)", line)
        if heading:
            close()
            level = len(heading.group(1))
            out.append("<h%d>%s</h%d>" % (level, inline(heading.group(2)), level))
        elif item:
            if paragraph:
                close()
            items.append([item.group(1)])
        elif items and line.startswith((" ", "\t")) and line.strip():
            items[-1].append(line.strip())
        elif line.startswith("|"):
            close()
            out.append("<pre>" + html.escape(line) + "</pre>")
        elif not line.strip():
            close()
        else:
            paragraph.append(line.strip())
    close()
    if in_code:
        out.append("</pre>")
    return ("<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n"
            "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
            "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; img-src 'self'; style-src 'unsafe-inline'\">\n"
            "<title>%s</title>\n<style>body { font-family: sans-serif; max-width: 46em; margin: 1em auto; padding: 0 1em; "
            "line-height: 1.6; } pre { white-space: pre-wrap; }</style>\n</head>\n<body>\n%s\n</body>\n</html>\n"
            % (html.escape(title), "\n".join(out)))


def main():
    page_html, icon_dir, guide_dir, output = sys.argv[1:5]
    if os.path.isdir(output):
        shutil.rmtree(output)
    os.makedirs(os.path.join(output, "icons"))
    os.makedirs(os.path.join(output, "guide"))
    files = {}

    def write(name, data):
        with open(os.path.join(output, name), "wb") as f:
            f.write(data)
        files[name] = data

    with open(page_html, encoding="utf-8") as f:
        write("index.html", server_page(f.read()).encode("utf-8"))
    icons = []
    for size in ICON_SIZES:
        with open(os.path.join(icon_dir, "tovari-%d.png" % size), "rb") as f:
            write("icons/tovari-%d.png" % size, f.read())
        icons.append({"src": "icons/tovari-%d.png" % size, "sizes": "%dx%d" % (size, size), "type": "image/png"})
    with open(os.path.join(icon_dir, "tovari.svg"), "rb") as f:
        write("icons/tovari.svg", f.read())
    icons.append({"src": "icons/tovari.svg", "sizes": "any", "type": "image/svg+xml"})
    manifest = {"name": "Tovari", "short_name": "Tovari", "lang": "ja", "start_url": "./", "scope": "./",
                "display": "standalone", "background_color": "#f0f0f0", "theme_color": "#f0f0f0", "icons": icons}
    write("manifest.webmanifest", (json.dumps(manifest, ensure_ascii=False, indent=2) + "\n").encode("utf-8"))

    guides = sorted(glob.glob(os.path.join(guide_dir, "*.md")))
    links = []
    for path in guides:
        name = os.path.splitext(os.path.basename(path))[0]
        with open(path, encoding="utf-8") as f:
            text = f.read()
        title = next((line.lstrip("# ").strip() for line in text.splitlines() if line.startswith("#")), name)
        for picture in IMAGE.findall(text):
            source = os.path.normpath(os.path.join(guide_dir, picture[1]))
            target = "guide/images/" + os.path.basename(picture[1])
            if os.path.isfile(source) and target not in files:
                os.makedirs(os.path.join(output, "guide", "images"), exist_ok=True)
                with open(source, "rb") as f:
                    write(target, f.read())
        write("guide/%s.html" % name, markdown_page(title, text).encode("utf-8"))
        links.append("- [%s](%s.md)" % (title, name))
    # The guide's own first page, when it has one, is the folder's index.
    if "guide/README.html" in files:
        write("guide/index.html", files["guide/README.html"])
    else:
        write("guide/index.html", markdown_page("Tovari の手引き", "# Tovari の手引き\n\n" + "\n".join(links) + "\n")
              .encode("utf-8"))

    kept = ["./"] + sorted(files)
    digest = hashlib.sha256()
    for name in sorted(files):
        digest.update(name.encode("utf-8") + b"\0" + files[name] + b"\0")
    worker = WORKER % {"cache": json.dumps("tovari-" + digest.hexdigest()[:16]), "files": json.dumps(kept)}
    with open(os.path.join(output, "sw.js"), "w", encoding="utf-8") as f:
        f.write(worker)


main()

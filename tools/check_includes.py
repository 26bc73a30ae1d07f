#!/usr/bin/env python3
"""Keeps the includes of src/ pointing down the layers.

The plain C++ core (runtime, data, io, figure, session, practice, present)
includes no Qt header, since the web edition compiles it without Qt; every
folder includes only the folders below it (LAYERS); only main.cpp and the
window's own folder include the window; and no file reaches itself through
its includes. The page's bindings (web/bindings, given as WEB_DIR) are held
to the same rules: they stand on the core alone, as the window's features
stand on it and the widgets. A folder given that holds no file to check is
a breach too. Prints every breach and exits 1 when there is one.

Usage: check_includes.py SRC_DIR [WEB_DIR]
"""
import re
import sys
from pathlib import Path

CORE = ["runtime", "data", "io", "figure", "session", "practice", "present"]
APP_FEATURES = ["access", "figure", "files", "help", "memo", "practice", "startup", "table", "working"]

# What each folder may include besides itself. The app's feature folders
# may also include one another, but never the window.
LAYERS = {
    "runtime": [],
    "data": ["runtime"],
    "io": ["runtime"],
    "figure": ["runtime", "data"],
    "session": ["runtime", "data", "io"],
    "practice": ["runtime", "data", "session"],
    # The views' models: what the figure area, the memo, the grid and the
    # data-kind panel show, over the session and practice.
    "present": ["runtime", "data", "io", "figure", "session", "practice"],
    "files": ["runtime", "io"],
    "print": [],
    "plot": ["runtime", "data", "io", "figure", "files"],
    "app/widgets": ["runtime", "data", "io"],
    "app/dialogs": ["runtime", "print", "app/widgets"],
}
BELOW_APP = CORE + ["files", "print", "plot", "app/widgets", "app/dialogs"]
for feature in APP_FEATURES:
    LAYERS["app/" + feature] = BELOW_APP + ["app/" + f for f in APP_FEATURES]
LAYERS["app/window"] = BELOW_APP + ["app/" + f for f in APP_FEATURES]
# The page's bindings: the core and nothing of the desktop.
WEB_BINDINGS = "web/bindings"
LAYERS[WEB_BINDINGS] = list(CORE)

OWN_INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
QT_INCLUDE = re.compile(r'^\s*#\s*include\s+<(Q[A-Za-z0-9_]*|Qt[A-Za-z]+/[^>]*)>', re.M)


def folder_of(path: str) -> str:
    """The layer a path inside src/ belongs to: "data", "app/memo", ..."""
    parts = path.split("/")
    if parts[0] == "app" and len(parts) > 2:
        return "app/" + parts[1]
    return parts[0] if len(parts) > 1 else ""


def sources(src: Path, web: Path | None):
    """Each file checked, as (name, folder, path, own folder's includes): a
    file of src/ by its path inside src/; a binding by its path inside the
    web folder, its includes of its own folder ("WebSession.h") by that
    folder's name."""
    for path in sorted(p for p in src.rglob("*") if p.suffix in (".h", ".cpp")):
        name = path.relative_to(src).as_posix()
        yield name, folder_of(name), path, lambda i: i
    if web is None:
        return
    bindings = web / "bindings"
    for path in sorted(p for p in bindings.rglob("*") if p.suffix in (".h", ".cpp")):
        own = {p.name for p in bindings.iterdir()}
        yield (WEB_BINDINGS + "/" + path.name, WEB_BINDINGS, path,
               lambda i, own=own: WEB_BINDINGS + "/" + i if i in own else i)


def main() -> int:
    src = Path(sys.argv[1])
    web = Path(sys.argv[2]) if len(sys.argv) > 2 else None
    breaches = []
    graph = {}
    for name, folder, path, resolve in sources(src, web):
        text = path.read_text(encoding="utf-8")
        includes = [resolve(i) for i in OWN_INCLUDE.findall(text)]
        graph[name] = [i for i in includes if (src / i).exists() or i.startswith(WEB_BINDINGS + "/")]
        if folder in CORE or folder == WEB_BINDINGS:
            for qt in QT_INCLUDE.findall(text):
                breaches.append(f"{name}: includes <{qt}>, but {folder}/ is built without Qt")
        for included in includes:
            target = WEB_BINDINGS if included.startswith(WEB_BINDINGS + "/") else folder_of(included)
            if not target or target == folder:
                continue
            if folder == "":  # main.cpp
                continue
            if target == "app/window":
                breaches.append(f"{name}: includes {included}; only main.cpp and app/window/ include the window")
            elif folder in LAYERS and target not in LAYERS[folder]:
                breaches.append(f"{name}: includes {included}, but {folder}/ lies below {target}/")
    # A moved folder would leave nothing to check, and pass.
    bound = [name for name in graph if name.startswith(WEB_BINDINGS + "/")]
    if len(bound) == len(graph):
        breaches.append(f"{src}: no source file to check")
    if web is not None and not bound:
        breaches.append(f"{web / 'bindings'}: no binding file to check")
    breaches += include_circles(graph)
    for breach in breaches:
        print(breach)
    return 1 if breaches else 0


def include_circles(graph):
    """Every file that reaches itself through its includes, one line each."""
    circles = []
    state = {}

    def visit(node, stack):
        state[node] = "open"
        stack.append(node)
        for nxt in graph.get(node, []):
            if state.get(nxt) == "open":
                circles.append("include circle: " + " -> ".join(stack[stack.index(nxt):] + [nxt]))
            elif nxt not in state:
                visit(nxt, stack)
        stack.pop()
        state[node] = "done"

    for node in graph:
        if node not in state:
            visit(node, [])
    return circles


if __name__ == "__main__":
    sys.exit(main())

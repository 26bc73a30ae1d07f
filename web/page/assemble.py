#!/usr/bin/env python3
"""Puts the page together: the markup with its style, its script, the
module (one script with the WebAssembly inside) and the method picture
into one self-contained HTML file.

    assemble.py PAGE_DIR MODULE_JS METHOD_PICTURE_PGM OUTPUT_HTML

The method picture is the program's own grey-level picture
(data/method-picture.pgm), written here as a PNG and embedded as a data
address, so the file needs nothing beside it.
"""
import base64
import struct
import sys
import zlib


def pgm_pixels(data):
    """Width, height and rows of a binary PGM (P5, 8 bits)."""
    fields = []
    at = 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b"#":
            at = data.index(b"\n", at) + 1
            continue
        start = at
        while not data[at:at + 1].isspace():
            at += 1
        fields.append(data[start:at])
    at += 1  # the one blank after the largest value
    if fields[0] != b"P5" or int(fields[3]) != 255:
        raise SystemExit("method picture: not an 8-bit binary PGM")
    width, height = int(fields[1]), int(fields[2])
    pixels = data[at:at + width * height]
    if len(pixels) != width * height:
        raise SystemExit("method picture: cut short")
    return width, height, pixels


def png_of_grey(width, height, pixels):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    rows = b"".join(b"\x00" + pixels[y * width:(y + 1) * width] for y in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 0, 0, 0, 0)  # 8-bit grey
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9))
            + chunk(b"IEND", b""))


def script_text(text, name):
    # Inside <script>, only "</script" could end the element early.
    if "</script" in text.lower():
        raise SystemExit(name + " holds </script")
    return text


def main():
    page_dir, module_js, picture_pgm, output = sys.argv[1:5]
    read = lambda name: open(f"{page_dir}/{name}", encoding="utf-8").read()
    with open(picture_pgm, "rb") as f:
        picture = png_of_grey(*pgm_pixels(f.read()))
    with open(module_js, encoding="utf-8") as f:
        module = f.read()
    html = read("tovari.html")
    parts = {
        "/*STYLE*/": read("style.css"),
        "/*MODULE*/": script_text(module, module_js),
        "/*MEMO*/": script_text(read("memo.js"), "memo.js"),
        "/*SCRIPT*/": script_text(read("page.js"), "page.js"),
        "METHOD_PICTURE": "data:image/png;base64," + base64.b64encode(picture).decode("ascii"),
    }
    for mark, text in parts.items():
        if html.count(mark) != 1:
            raise SystemExit(f"tovari.html: {mark} must occur once")
        html = html.replace(mark, text)
    with open(output, "w", encoding="utf-8") as f:
        f.write(html)


main()

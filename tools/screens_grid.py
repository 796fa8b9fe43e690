#!/usr/bin/env python3
"""Joins the contact sheet's grids (every field, every dialog) into one picture: the grids one
under the other, left-aligned on a dark ground, with a band between them. Reads and writes the
8-bit PNGs the game writes, with the standard library only.

usage: tools/screens_grid.py OUT.png GRID.png [GRID.png ...]"""
import importlib.util
import os
import struct
import sys
import zlib

GROUND = b"\x10\x18\x20\xff"
BAND = 24


def _reader():
    here = os.path.dirname(os.path.abspath(__file__))
    spec = importlib.util.spec_from_file_location("compare_png", os.path.join(here, "compare-png.py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module.read_png


def write_png(path, width, rows):
    def chunk(kind, body):
        crc = zlib.crc32(kind + body) & 0xFFFFFFFF
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", crc)

    raw = b"".join(b"\x00" + r for r in rows)
    head = struct.pack(">IIBBBBB", width, len(rows), 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def join(grids):
    width = max(w for w, _, _ in grids)
    rows = []
    for i, (w, _, lines) in enumerate(grids):
        if i:
            rows.extend([GROUND * width] * BAND)
        rows.extend(line + GROUND * (width - w) for line in lines)
    return width, rows


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    read_png = _reader()
    grids = []
    for path in argv[2:]:
        if not os.path.exists(path):
            print(f"screens_grid: missing {path}", file=sys.stderr)
            return 1
        grids.append(read_png(path))
    width, rows = join(grids)
    write_png(argv[1], width, rows)
    print(f"screens_grid: {argv[1]} {width}x{len(rows)} from {len(grids)} grids")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

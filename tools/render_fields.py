#!/usr/bin/env python3
"""Draws an overview of field layouts from the library's JSON: each field at 1/8 scale (or another)
into build/field-overview/FIELD_<tag>.png, with its backdrop colour under the world art, the walls'
hit pieces outlined in red, trigger points in magenta, spawn points in orange, arrival spots as
white dots. Standard library only; fills are drawn, strokes and text are left out.

    tools/render_fields.py [--scale 0.125] [--out DIR] [TAG ...]"""
import argparse
import glob
import json
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
LIB = os.path.join(HERE, "..", "content", "library")


def load_library():
    syms = {}
    for path in sorted(glob.glob(os.path.join(LIB, "*.json"))):
        with open(path, encoding="utf-8") as f:
            for s in json.load(f).get("symbols", []):
                syms[s["name"]] = s
    return syms


def colour(c):
    c = c.lstrip("#")
    if len(c) == 8:
        return int(c[2:4], 16), int(c[4:6], 16), int(c[6:8], 16), int(c[0:2], 16) / 255
    return int(c[0:2], 16), int(c[2:4], 16), int(c[4:6], 16), 1.0


class Canvas:
    def __init__(self, w, h, bg=(20, 40, 70)):
        self.w, self.h = w, h
        self.px = bytearray(bytes(bg) * (w * h))

    def span(self, y, x0, x1, rgb, a):
        if y < 0 or y >= self.h:
            return
        x0 = max(0, int(x0))
        x1 = min(self.w, int(x1))
        if x1 <= x0:
            return
        r, g, b = rgb
        base = (y * self.w + x0) * 3
        if a >= 0.999:
            self.px[base:base + 3 * (x1 - x0)] = bytes((r, g, b)) * (x1 - x0)
            return
        p = self.px
        for i in range(base, base + 3 * (x1 - x0), 3):
            p[i] = int(p[i] + (r - p[i]) * a)
            p[i + 1] = int(p[i + 1] + (g - p[i + 1]) * a)
            p[i + 2] = int(p[i + 2] + (b - p[i + 2]) * a)

    def poly(self, pts, rgb, a):
        if len(pts) < 3 or a <= 0.01:
            return
        ys = [p[1] for p in pts]
        y0, y1 = max(0, int(min(ys))), min(self.h - 1, int(max(ys)) + 1)
        n = len(pts)
        for y in range(y0, y1 + 1):
            yc = y + 0.5
            xs = []
            for i in range(n):
                ax, ay = pts[i]
                bx, by = pts[(i + 1) % n]
                if (ay <= yc < by) or (by <= yc < ay):
                    xs.append(ax + (yc - ay) * (bx - ax) / (by - ay))
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                self.span(y, xs[i] + 0.5, xs[i + 1] + 0.5, rgb, a)

    def ellipse(self, cx, cy, rx, ry, rgb, a):
        if rx <= 0 or ry <= 0 or a <= 0.01:
            return
        for y in range(max(0, int(cy - ry)), min(self.h, int(cy + ry) + 1)):
            t = (y + 0.5 - cy) / ry
            if abs(t) > 1:
                continue
            dx = rx * (1 - t * t) ** 0.5
            self.span(y, cx - dx + 0.5, cx + dx + 0.5, rgb, a)

    def outline(self, x0, y0, x1, y1, rgb):
        for x in range(max(0, int(x0)), min(self.w, int(x1) + 1)):
            for y in (int(y0), int(y1)):
                if 0 <= y < self.h:
                    i = (y * self.w + x) * 3
                    self.px[i:i + 3] = bytes(rgb)
        for y in range(max(0, int(y0)), min(self.h, int(y1) + 1)):
            for x in (int(x0), int(x1)):
                if 0 <= x < self.w:
                    i = (y * self.w + x) * 3
                    self.px[i:i + 3] = bytes(rgb)

    def png(self, path):
        raw = b"".join(b"\x00" + bytes(self.px[y * self.w * 3:(y + 1) * self.w * 3]) for y in range(self.h))

        def chunk(t, d):
            c = struct.pack(">I", len(d)) + t + d
            return c + struct.pack(">I", zlib.crc32(t + d) & 0xFFFFFFFF)
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 2, 0, 0, 0))
                    + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def draw_commands(cv, cmds, m, alpha):
    """m = (sx, sy, tx, ty): canvas = local * s + t."""
    sx, sy, tx, ty = m
    fill = None
    for c in cmds or []:
        if "fill" in c:
            fill = (colour(c["fill"]), c.get("alpha", 1.0))
            continue
        if "line" in c or "noLine" in c or fill is None:
            continue
        (r, g, b, ca), fa = fill
        a = ca * fa * alpha
        if "rect" in c or "roundRect" in c:
            x, y, w, h = (c.get("rect") or c.get("roundRect"))[:4]
            X0, Y0, X1, Y1 = sorted((x * sx + tx, (x + w) * sx + tx))[0], sorted((y * sy + ty, (y + h) * sy + ty))[0], \
                sorted((x * sx + tx, (x + w) * sx + tx))[1], sorted((y * sy + ty, (y + h) * sy + ty))[1]
            for yy in range(max(0, int(Y0 + 0.5)), min(cv.h, int(Y1 + 0.5))):
                cv.span(yy, X0 + 0.5, X1 + 0.5, (r, g, b), a)
        elif "circle" in c:
            x, y, rad = c["circle"]
            cv.ellipse(x * sx + tx, y * sy + ty, abs(rad * sx), abs(rad * sy), (r, g, b), a)
        elif "ellipse" in c:
            x, y, w, h = c["ellipse"]
            cv.ellipse((x + w / 2) * sx + tx, (y + h / 2) * sy + ty, abs(w / 2 * sx), abs(h / 2 * sy), (r, g, b), a)
        elif "poly" in c:
            p = c["poly"]
            cv.poly([(p[i] * sx + tx, p[i + 1] * sy + ty) for i in range(0, len(p) - 1, 2)], (r, g, b), a)


def draw_symbol(cv, syms, name, m, alpha, depth=0, skip=()):
    s = syms.get(name)
    if not s or depth > 10:
        return
    draw_commands(cv, s.get("draw"), m, alpha)
    for c in s.get("children", []):
        if c.get("visible") is False or c["name"] in skip:
            continue
        f = c.get("frames")
        if f and f[0] > 1:
            continue
        sx, sy, tx, ty = m
        csx = c.get("scaleX", c.get("scale", 1))
        csy = c.get("scaleY", c.get("scale", 1))
        cm = (sx * csx, sy * csy, tx + c.get("x", 0) * sx, ty + c.get("y", 0) * sy)
        a = alpha * c.get("alpha", 1)
        if "shape" in c:
            draw_commands(cv, c["shape"], cm, a)
        elif "symbol" in c:
            draw_symbol(cv, syms, c["symbol"], cm, a, depth + 1)


def render(syms, tag, scale, out):
    s = syms["FIELD_" + tag]
    kids = s["children"]
    tiles = {c["name"]: c["symbol"] for c in kids if c["name"].startswith("haikei_")}
    cols = max(int(n.split("_")[2]) for n in tiles)
    rows = max(int(n.split("_")[1]) for n in tiles)
    W, H = int(cols * 640 * scale), int(rows * 1420 * scale)
    cv = Canvas(W, H)
    # each cell's backdrop, squeezed into the cell (it is the still picture shown behind it)
    for name, sym in tiles.items():
        r, c = int(name.split("_")[1]), int(name.split("_")[2])
        draw_symbol(cv, syms, sym, (scale, scale * 1420 / 1270, (c - 1) * 640 * scale, ((r - 1) * 1420 + 75 * 1420 / 1270) * scale), 1.0)
    for c in kids:
        if c["name"].startswith("haikei_") or c["name"] in ("_playerMC", "_friendMC", "_effectAwaMC"):
            continue
        n = c["name"]
        x, y = c.get("x", 0) * scale, c.get("y", 0) * scale
        if n.startswith("kabe_"):
            w, h = 100 * c.get("scaleX", 1) * scale, 100 * c.get("scaleY", 1) * scale
            cv.outline(x - w / 2, y - h / 2, x + w / 2, y + h / 2, (200, 40, 40))
            continue
        if n.startswith("eventPoint_") or n.startswith("enemyPoint_"):
            rgb = (255, 0, 255) if n.startswith("event") else (255, 150, 0)
            cv.ellipse(x, y, 3, 3, rgb, 1)
            continue
        if n in ("outMC", "out2MC"):
            cv.outline(x - 60 * scale, y - 20 * scale, x + 60 * scale, y + 20 * scale, (255, 255, 0))
            continue
        csx, csy = c.get("scaleX", 1), c.get("scaleY", 1)
        draw_symbol(cv, syms, c.get("symbol", ""), (scale * csx, scale * csy, x, y), c.get("alpha", 1))
    p = next(c for c in kids if c["name"] == "_playerMC")
    cv.ellipse(p["x"] * scale, p["y"] * scale, 4, 4, (255, 255, 255), 1)
    os.makedirs(out, exist_ok=True)
    path = os.path.join(out, "FIELD_%s.png" % tag)
    cv.png(path)
    return path


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--scale", type=float, default=0.125)
    ap.add_argument("--out", default=os.path.join(HERE, "..", "build", "field-overview"))
    ap.add_argument("tags", nargs="*")
    a = ap.parse_args()
    syms = load_library()
    tags = a.tags or [n[6:] for n in syms if n.startswith("FIELD_")]
    for t in tags:
        print(render(syms, t, a.scale, a.out))


if __name__ == "__main__":
    main()

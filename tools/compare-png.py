#!/usr/bin/env python3
"""Compares the PNG screenshots of two folders (or two files) pixel by pixel: for every
image of the first, its size, how many pixels differ and by how much at most, and where.
Exits 1 when any image differs or is missing. Reads the 8-bit, non-interlaced RGB/RGBA
PNGs the game writes, with the standard library only.

usage: tools/compare-png.py BEFORE AFTER"""
import os
import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, width, height, channels = 8, [], 0, 0, 0
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos : pos + 4])
        kind = data[pos + 4 : pos + 8]
        body = data[pos + 8 : pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            channels = {2: 3, 6: 4}.get(colour)
            if depth != 8 or channels is None or interlace:
                raise ValueError(f"{path}: only 8-bit non-interlaced RGB or RGBA is read")
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        filt = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1 : (y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if filt == 1:
                line[i] = (line[i] + a) & 0xFF
            elif filt == 2:
                line[i] = (line[i] + b) & 0xFF
            elif filt == 3:
                line[i] = (line[i] + ((a + b) >> 1)) & 0xFF
            elif filt == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 0xFF
        rows.append(bytes(line))
        prev = line
    if channels == 3:  # compare as RGBA
        rows = [b"".join(r[i : i + 3] + b"\xff" for i in range(0, len(r), 3)) for r in rows]
    return width, height, rows


def compare(a, b):
    wa, ha, ra = read_png(a)
    wb, hb, rb = read_png(b)
    if (wa, ha) != (wb, hb):
        return f"size differs: {wa}x{ha} against {wb}x{hb}", False
    count, largest, box = 0, 0, None
    for y in range(ha):
        if ra[y] == rb[y]:
            continue
        for x in range(wa):
            pa, pb = ra[y][4 * x : 4 * x + 4], rb[y][4 * x : 4 * x + 4]
            if pa != pb:
                count += 1
                largest = max(largest, max(abs(p - q) for p, q in zip(pa, pb)))
                box = (min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y)) if box else (x, y, x, y)
    if not count:
        return f"{wa}x{ha}, identical", True
    return f"{wa}x{ha}, {count} pixels differ (largest channel difference {largest}) within {box}", False


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    before, after = sys.argv[1], sys.argv[2]
    if os.path.isdir(before):
        names = sorted(n for n in os.listdir(before) if n.endswith(".png"))
        pairs = [(n, os.path.join(before, n), os.path.join(after, n)) for n in names]
    else:
        pairs = [(os.path.basename(before), before, after)]
    same = True
    for name, a, b in pairs:
        if not os.path.exists(b):
            print(f"{name}: missing in {after}")
            same = False
            continue
        text, ok = compare(a, b)
        print(f"{name}: {text}")
        same = same and ok
    print("all identical" if same else "differences found")
    sys.exit(0 if same else 1)


if __name__ == "__main__":
    main()

"""Shared helpers of the table generator: number texts, six-number positions, file writing."""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import content_writer  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT_DIR = os.path.join(ROOT, "content", "textfile")

# One seeded source for every drawn value, so a rerun writes the same files.
rng = random.Random(20260301)


def num(v):
    """A cell for a number: integers plainly, reals with at most two decimals, None as empty."""
    if v is None or v == "":
        return ""
    if isinstance(v, str):
        return v
    if isinstance(v, bool):
        return "1" if v else "0"
    if isinstance(v, int):
        return str(v)
    text = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def pos6(px, py, dx=None, dy=None):
    """The six-number position that keeps the player at the camera point (320, 530)."""
    dx = px if dx is None else dx
    dy = py if dy is None else dy
    return [round(320 - px, 2), round(530 - py, 2), px, py, dx, dy]


def write_table(name, header, rows):
    """Writes one UTF-8 TSV table: header row 0, one line per row, each as wide as the header."""
    width = len(header)
    lines = ["\t".join(header)]
    for r in rows:
        cells = [num(c) for c in r]
        if len(cells) > width:
            raise ValueError(f"{name}: row wider than header: {cells}")
        cells += [""] * (width - len(cells))
        for c in cells:
            if "\t" in c or "\n" in c or "\r" in c:
                raise ValueError(f"{name}: cell holds a separator: {c!r}")
        lines.append("\t".join(cells))
    content_writer.write_text(os.path.join(OUT_DIR, name), "\n".join(lines) + "\n")
    return len(rows)

"""Writes the generated content files, or checks them: every generator under tools/ writes through
here, so that they share one layout and one `--check`.

JSON is written one symbol per line, so that a change shows as a short diff:

    {
     "symbols": [
      {"name": "A", "frames": 1, "draw": [...]},
      {"name": "B", "frames": 13, "labels": {"open": 2}, "children": [
       {"name": "bg", "shape": [...]},
       {"name": "_mc", "symbol": "PopBody", "x": 320}
      ]}
     ],
     "bitmaps": [
      {"name": "C", "width": 64, "height": 64}
     ]
    }

Each key of the document is on its own line; the elements of a list under it one per line; a symbol
with children has each child on a line of its own. Key order and values are the generator's, as
they stand, so the game reads the same data whatever the layout. Tables are written as given.

With `--check` on the generator's command line nothing is written: the text built in memory is
compared with the file, and when they differ the generator stops with exit status 1, naming the
file, the first differing line and the symbol (or table row) it belongs to.

Python 3 standard library only.
"""
import json
import os
import re
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

USAGE = "usage: %s [--check]"


def _dump(value):
    return json.dumps(value, ensure_ascii=False, allow_nan=False)


def _element(lines, e, indent, comma):
    kids = e.get("children") if isinstance(e, dict) else None
    if not isinstance(kids, list) or not kids:
        lines.append(indent + _dump(e) + comma)
        return
    keys = list(e)
    at = keys.index("children")
    head = "".join("%s: %s, " % (_dump(k), _dump(e[k])) for k in keys[:at])
    tail = "".join(", %s: %s" % (_dump(k), _dump(e[k])) for k in keys[at + 1:])
    lines.append(indent + "{" + head + '"children": [')
    for j, c in enumerate(kids):
        lines.append(indent + " " + _dump(c) + ("," if j + 1 < len(kids) else ""))
    lines.append(indent + "]" + tail + "}" + comma)


def json_text(doc):
    """The text of a JSON document (an object) in the one-symbol-per-line layout."""
    if not isinstance(doc, dict):
        raise TypeError("a content document is a JSON object, not %s" % type(doc).__name__)
    lines = ["{"]
    items = list(doc.items())
    for i, (k, v) in enumerate(items):
        comma = "," if i + 1 < len(items) else ""
        if isinstance(v, list) and v:
            lines.append(" %s: [" % _dump(k))
            for j, e in enumerate(v):
                _element(lines, e, "  ", "," if j + 1 < len(v) else "")
            lines.append(" ]" + comma)
        else:
            lines.append(" %s: %s%s" % (_dump(k), _dump(v), comma))
    lines.append("}")
    return "\n".join(lines) + "\n"


def checking():
    """True when the generator was started with --check; stops on any other argument."""
    args = sys.argv[1:]
    if any(a != "--check" for a in args):
        sys.stderr.write(USAGE % os.path.basename(sys.argv[0]) + "\n")
        sys.exit(2)
    return "--check" in args


def rel(path):
    return os.path.relpath(os.path.abspath(path), ROOT)


_NAME = re.compile(r'^\s*\{"name": ("(?:[^"\\]|\\.)*")')
_KEY = re.compile(r'^ ("(?:[^"\\]|\\.)*"): ')


def _name_of(line):
    m = _NAME.match(line)
    return json.loads(m.group(1)) if m else None


def _where(path, lines, n):
    """What line n (from 0) of a generated file belongs to: a symbol and child, or a table row."""
    if path.endswith(".txt"):
        if n == 0:
            return "the header"
        if n < len(lines):
            return "row %s" % lines[n].split("\t", 1)[0]
        return "the end"
    if n < len(lines):
        m = _KEY.match(lines[n])
        if m:
            return "key %s" % json.loads(m.group(1))
    owner = child = None
    for k in range(min(n, len(lines) - 1), -1, -1):
        depth = len(lines[k]) - len(lines[k].lstrip(" "))
        if depth == 3 and child is None and k == n:
            child = _name_of(lines[k])
        if depth == 2 and lines[k].lstrip().startswith("{"):
            owner = _name_of(lines[k])
            break
        if depth < 2:
            break
    if owner is None:
        return None
    return "symbol %s" % owner + (", child %s" % child if child else "")


def _excerpt(line, col):
    start = max(0, col - 40)
    text = line[start:col + 40]
    return ("…" if start else "") + text + ("…" if col + 40 < len(line) else "")


def difference(path, text):
    """None when the file holds exactly `text`, else what differs, in a few lines."""
    want = text.encode("utf-8")
    try:
        with open(path, "rb") as f:
            have = f.read()
    except FileNotFoundError:
        return "%s: missing" % rel(path)
    if have == want:
        return None
    a = have.decode("utf-8", errors="replace").split("\n")
    b = text.split("\n")
    n = next((k for k in range(min(len(a), len(b))) if a[k] != b[k]), min(len(a), len(b)))
    la = a[n] if n < len(a) else ""
    lb = b[n] if n < len(b) else ""
    col = next((k for k in range(min(len(la), len(lb))) if la[k] != lb[k]), min(len(la), len(lb)))
    where = _where(path, b, n) or _where(path, a, n)
    out = ["%s:%d: not what %s writes%s" % (rel(path), n + 1, rel(sys.argv[0]), " (%s)" % where if where else ""),
           "  file:      " + (_excerpt(la, col) if n < len(a) else "(ends)"),
           "  generator: " + (_excerpt(lb, col) if n < len(b) else "(ends)")]
    return "\n".join(out)


def write_text(path, text):
    """Writes a generated file (only when its text changes); under --check compares it instead and
    stops the generator with status 1 when it differs."""
    if checking():
        diff = difference(path, text)
        if diff is not None:
            sys.stderr.write(diff + "\nrun `make content` to regenerate it\n")
            sys.exit(1)
        return
    try:
        with open(path, "rb") as f:
            if f.read() == text.encode("utf-8"):
                return
    except FileNotFoundError:
        pass
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def write_json(path, doc):
    """write_text of a JSON document in the one-symbol-per-line layout."""
    write_text(path, json_text(doc))

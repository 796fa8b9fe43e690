#!/usr/bin/env python3
"""Regenerates every generated content file, or checks that each one is what its generator writes.

  tools/gen_all.py           (`make content`) runs every generator in the order below, then again
                             each one whose output no longer matches because a later one changed
                             its input, until every file is settled
  tools/gen_all.py --check   runs every generator's own --check, side by side, and writes nothing;
                             exits 1 naming every file that is not what its generator writes

The CTest test content.generated runs the check, so a hand edit of a generated file, or a generator
changed without its output, fails the suite. Every generator under tools/ (gen_*.py) must be listed
here; one that is not fails both modes. Python 3 standard library only.
"""
import concurrent.futures
import glob
import os
import subprocess
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

# Each generator and what it writes, in the order their outputs feed one another: the tables first
# (the cast list, the fields, the HUD, the menus and the bitmaps read them), the buildings before
# the gate unlock show that copies their gates, the cast before the fields (the fields declare only
# what no other library file does) and the fields last (the cast reads back the harpoon pictures
# the fields draw; the loop below settles that circle).
GENERATORS = [
    ("tools/tablegen/gen_tables.py", "content/textfile/*.txt"),
    ("tools/field_cast.py", "tools/field_cast.json"),
    ("tools/gen_buildings.py", "content/library/buildings.json"),
    ("tools/gen_gateunlock.py", "content/library/gateunlock.json"),
    ("tools/gen_battle_library.py", "content/library/battle.json"),
    ("tools/gen_bitmaps.py", "content/library/bitmaps.json"),
    ("tools/gen_dressup.py", "content/library/dressup.json"),
    ("tools/gen_ending.py", "content/library/ending.json"),
    ("tools/gen_figures.py", "content/library/figures.json"),
    ("tools/gen_gacha.py", "content/library/gacha.json"),
    ("tools/gen_help.py", "content/library/help.json"),
    ("tools/gen_hud.py", "content/library/hud.json"),
    ("tools/gen_mainscene.py", "content/library/mainscene.json"),
    ("tools/gen_menus.py", "content/library/menus.json"),
    ("tools/gen_opening.py", "content/library/opening.json"),
    ("tools/gen_quests.py", "content/library/quests.json"),
    ("tools/gen_rewards.py", "content/library/rewards.json"),
    ("tools/gen_scenepops.py", "content/library/scenepops.json"),
    ("tools/gen_shops.py", "content/library/shops.json"),
    ("tools/gen_cast.py", "content/library/cast.json"),
    ("tools/gen_fields.py", "content/library/fields.json"),
]

SETTLE_ROUNDS = 3
CHECK_JOBS = 4


def unlisted():
    """The generators under tools/ that this list does not know."""
    found = glob.glob(os.path.join(ROOT, "tools", "gen_*.py")) + glob.glob(os.path.join(ROOT, "tools", "*", "gen_*.py"))
    known = {script for script, _ in GENERATORS} | {"tools/gen_all.py"}
    return sorted(p for p in (os.path.relpath(f, ROOT) for f in found) if p not in known)


def run(script, check):
    env = dict(os.environ, PYTHONDONTWRITEBYTECODE="1")
    args = [sys.executable, os.path.join(ROOT, script)] + (["--check"] if check else [])
    p = subprocess.run(args, cwd=ROOT, env=env, capture_output=True, text=True)
    return p.returncode, (p.stdout + p.stderr).strip()


def check_all(scripts):
    """The scripts whose --check fails, in list order, with what each said."""
    with concurrent.futures.ThreadPoolExecutor(max_workers=CHECK_JOBS) as pool:
        results = list(pool.map(lambda s: (s, run(s, True)), scripts))
    return [(s, out) for s, (code, out) in results if code != 0]


def report(failures):
    for script, out in failures:
        sys.stderr.write("%s --check failed:\n%s\n" % (script, "\n".join("  " + l for l in out.splitlines())))


def main(argv):
    if argv not in ([], ["--check"]):
        sys.stderr.write("usage: tools/gen_all.py [--check]\n")
        return 2
    strays = unlisted()
    if strays:
        sys.stderr.write("gen_all: not listed in tools/gen_all.py, so never run or checked: %s\n" % ", ".join(strays))
        return 1
    scripts = [s for s, _ in GENERATORS]
    if argv == ["--check"]:
        failures = check_all(scripts)
        report(failures)
        if failures:
            sys.stderr.write("gen_all: %d of %d generators' files are not what they write; run `make content`\n"
                             % (len(failures), len(scripts)))
            return 1
        print("gen_all: the files of all %d generators are what they write" % len(scripts))
        return 0
    todo = scripts
    for _ in range(1 + SETTLE_ROUNDS):
        for script in todo:
            code, out = run(script, False)
            if code != 0:
                sys.stderr.write("%s failed:\n%s\n" % (script, out))
                return 1
            print("gen_all: ran %s" % script)
        failures = check_all(scripts)
        if not failures:
            print("gen_all: the files of all %d generators are settled" % len(scripts))
            return 0
        todo = [s for s, _ in failures]
    report(failures)
    sys.stderr.write("gen_all: still changing after %d rounds: %s\n" % (SETTLE_ROUNDS, ", ".join(todo)))
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

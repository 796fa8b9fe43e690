#!/usr/bin/env python3
"""The generated content's check and regeneration, on a copy of tools/ and content/: a one-character
edit of a generated file, or a generator changed without its output, fails `tools/gen_all.py
--check` naming the file and the symbol or row; the check writes nothing; `tools/gen_all.py` puts
every file back; a generator the driver does not list fails it. Also pins the written layout."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools"))
import content_writer  # noqa: E402

FIELDS = os.path.join("content", "library", "fields.json")
LOCKS = os.path.join("content", "textfile", "LockData.txt")
SCENEPOPS_GEN = os.path.join("tools", "gen_scenepops.py")


class Copy:
    """tools/ and content/ copied into a temporary folder, where the generators write."""

    def __init__(self):
        self.dir = tempfile.mkdtemp(prefix="velmora-content-")
        for part in ("tools", "content"):
            shutil.copytree(os.path.join(ROOT, part), os.path.join(self.dir, part),
                            ignore=shutil.ignore_patterns("__pycache__"))

    def path(self, rel):
        return os.path.join(self.dir, rel)

    def read(self, rel):
        with open(self.path(rel), "rb") as f:
            return f.read()

    def replace_once(self, rel, old, new):
        text = self.read(rel).decode("utf-8")
        if old not in text:
            raise AssertionError("%s holds no %r" % (rel, old))
        with open(self.path(rel), "w", encoding="utf-8", newline="") as f:
            f.write(text.replace(old, new, 1))

    def run(self, script, *args):
        env = dict(os.environ, PYTHONDONTWRITEBYTECODE="1")
        p = subprocess.run([sys.executable, self.path(script)] + list(args), cwd=self.dir, env=env,
                           capture_output=True, text=True)
        return p.returncode, p.stdout + p.stderr

    def remove(self):
        shutil.rmtree(self.dir, ignore_errors=True)


class CheckTest(unittest.TestCase):
    def setUp(self):
        self.copy = Copy()
        self.addCleanup(self.copy.remove)

    def test_a_one_character_edit_of_a_field_layout_fails_naming_its_symbol_and_child(self):
        self.copy.replace_once(FIELDS, '{"name": "haikei_1_4", "symbol": "haikei_003", "x": 0,',
                               '{"name": "haikei_1_4", "symbol": "haikei_003", "x": 1,')
        edited = self.copy.read(FIELDS)
        code, out = self.copy.run("tools/gen_all.py", "--check")
        self.assertEqual(code, 1, out)
        self.assertIn("content/library/fields.json:", out)
        self.assertIn("(symbol FIELD_KAITEI, child haikei_1_4)", out)
        self.assertIn("tools/gen_fields.py --check failed", out)
        self.assertNotIn("tools/gen_cast.py --check failed", out)
        self.assertEqual(self.copy.read(FIELDS), edited, "the check wrote the file")

    # One character changed in a generated file: the generator's own check names the place.
    EDITS = [
        (LOCKS, "\n2\t--\t0\t", "\n2\t--\t1\t", "tools/tablegen/gen_tables.py",
         "content/textfile/LockData.txt:3: not what tools/tablegen/gen_tables.py writes (row 2)"),
        (os.path.join("tools", "field_cast.json"), '"1:2": "mobu_003"', '"1:2": "mobu_004"', "tools/field_cast.py",
         "tools/field_cast.json:3: not what tools/field_cast.py writes (key 1:2)"),
        (os.path.join("content", "library", "buildings.json"), '{"name": "shop_01", "draw": [{"fill": "#0A1A28", "alpha": 0.22}',
         '{"name": "shop_01", "draw": [{"fill": "#0A1A28", "alpha": 0.23}', "tools/gen_buildings.py", "(symbol shop_01)"),
        (os.path.join("content", "library", "bitmaps.json"), '"label": "1"', '"label": "7"', "tools/gen_bitmaps.py",
         "not what tools/gen_bitmaps.py writes (symbol "),
    ]

    def test_a_one_character_edit_fails_the_generators_check_naming_its_place(self):
        for rel, old, new, script, said in self.EDITS:
            with self.subTest(rel=rel):
                self.copy.replace_once(rel, old, new)
                code, out = self.copy.run(script, "--check")
                self.assertEqual(code, 1, out)
                self.assertIn(said, out)

    def test_a_generator_changed_without_its_output_fails(self):
        self.copy.replace_once(SCENEPOPS_GEN, '"#9FD8FF"', '"#9FD8FE"')
        code, out = self.copy.run(SCENEPOPS_GEN, "--check")
        self.assertEqual(code, 1, out)
        self.assertIn("content/library/scenepops.json:", out)
        self.assertIn("(symbol WorldMapKakuninPop_warpAnimMC, child ring)", out)
        self.assertIn("#9FD8FE", out)

    def test_a_removed_file_fails_as_missing(self):
        os.remove(self.copy.path(os.path.join("content", "library", "hud.json")))
        code, out = self.copy.run("tools/gen_hud.py", "--check")
        self.assertEqual(code, 1, out)
        self.assertIn("content/library/hud.json: missing", out)
        self.assertFalse(os.path.exists(self.copy.path(os.path.join("content", "library", "hud.json"))))

    def test_regenerating_puts_every_file_back(self):
        original = self.copy.read(FIELDS)
        self.copy.replace_once(FIELDS, '"x": 0,', '"x": 1,')
        os.remove(self.copy.path(LOCKS))
        code, out = self.copy.run("tools/gen_all.py")
        self.assertEqual(code, 0, out)
        self.assertEqual(self.copy.read(FIELDS), original)
        with open(os.path.join(ROOT, LOCKS), "rb") as f:
            self.assertEqual(self.copy.read(LOCKS), f.read())
        code, out = self.copy.run("tools/gen_all.py", "--check")
        self.assertEqual(code, 0, out)

    def test_a_generator_the_driver_does_not_list_fails_it(self):
        shutil.copy(self.copy.path(SCENEPOPS_GEN), self.copy.path("tools/gen_extra.py"))
        code, out = self.copy.run("tools/gen_all.py", "--check")
        self.assertEqual(code, 1, out)
        self.assertIn("not listed in tools/gen_all.py, so never run or checked: tools/gen_extra.py", out)

    def test_an_unknown_argument_is_refused_and_writes_nothing(self):
        before = self.copy.read(os.path.join("content", "library", "scenepops.json"))
        self.copy.replace_once(SCENEPOPS_GEN, '"#9FD8FF"', '"#9FD8FE"')
        code, out = self.copy.run(SCENEPOPS_GEN, "--chek")
        self.assertEqual(code, 2, out)
        self.assertIn("usage:", out)
        self.assertEqual(self.copy.read(os.path.join("content", "library", "scenepops.json")), before)


class LayoutTest(unittest.TestCase):
    DOC = {"symbols": [
        {"name": "A", "frames": 1, "draw": [{"fill": "#FFFFFF"}, {"rect": [0, 0, 2, 2]}]},
        {"name": "B", "frames": 13, "children": [{"name": "bg", "alpha": 0.5}, {"name": "ラベル", "x": 1.25}],
         "labels": {"open": 2}},
        {"name": "C", "children": []}],
        "bitmaps": [{"name": "D", "width": 4}],
        "sampleRate": 32000,
        "none": []}

    def test_one_symbol_per_line_and_one_child_per_line(self):
        self.assertEqual(content_writer.json_text(self.DOC), "\n".join([
            '{',
            ' "symbols": [',
            '  {"name": "A", "frames": 1, "draw": [{"fill": "#FFFFFF"}, {"rect": [0, 0, 2, 2]}]},',
            '  {"name": "B", "frames": 13, "children": [',
            '   {"name": "bg", "alpha": 0.5},',
            '   {"name": "ラベル", "x": 1.25}',
            '  ], "labels": {"open": 2}},',
            '  {"name": "C", "children": []}',
            ' ],',
            ' "bitmaps": [',
            '  {"name": "D", "width": 4}',
            ' ],',
            ' "sampleRate": 32000,',
            ' "none": []',
            '}', '']))

    def test_the_text_reads_back_as_the_same_data_in_the_same_key_order(self):
        pairs = lambda t: json.loads(t, object_pairs_hook=lambda p: p)  # noqa: E731
        self.assertEqual(pairs(content_writer.json_text(self.DOC)), pairs(json.dumps(self.DOC)))

    def test_a_value_json_cannot_hold_is_refused(self):
        with self.assertRaises(ValueError):
            content_writer.json_text({"symbols": [{"name": "A", "x": float("nan")}]})


if __name__ == "__main__":
    unittest.main()

#!/usr/bin/env python3
"""Checks of the update's table overlay: rows replaced by key and added, the errors, and the sample
update's text table keeping every text of the full one."""

import argparse
import contextlib
import io
import json
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import overlay_tables  # noqa: E402

ROOT = None


class OverlayTablesTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.base = os.path.join(self.dir.name, "base")
        self.upd = os.path.join(self.dir.name, "upd")
        self.out = os.path.join(self.dir.name, "out")
        os.makedirs(self.base)
        os.makedirs(self.upd)

    def tearDown(self):
        self.dir.cleanup()

    def write(self, folder, name, rows, text=None):
        path = os.path.join(folder, name + ".json")
        with open(path, "w", encoding="utf-8") as fh:
            fh.write(text if text is not None else json.dumps(rows, ensure_ascii=False))
        return path

    def run_overlay(self, *paths):
        err = io.StringIO()
        with contextlib.redirect_stderr(err):
            code = overlay_tables.main(["--base", self.base, "--out", self.out, *paths])
        return code, err.getvalue()

    def result(self, name):
        with open(os.path.join(self.out, name + ".json"), encoding="utf-8") as fh:
            return json.load(fh)

    def test_rows_replace_by_key_and_add_at_the_end(self):
        base = [{"ID": 1, "Content": "a"}, {"ID": 2, "Content": "b"}, {"ID": 3, "Content": "c"}]
        cases = [
            ([{"ID": 2, "Content": "B"}], [1, 2, 3], ["a", "B", "c"]),
            ([{"ID": 9, "Content": "z"}, {"ID": 1, "Content": "A"}], [1, 2, 3, 9], ["A", "b", "c", "z"]),
            ([], [1, 2, 3], ["a", "b", "c"]),
            ([{"ID": 4, "Content": "d"}, {"ID": 4, "Content": "D"}], [1, 2, 3, 4], ["a", "b", "c", "D"]),
        ]
        self.write(self.base, "T", base)
        for overlay, ids, contents in cases:
            code, err = self.run_overlay(self.write(self.upd, "T", overlay))
            self.assertEqual(code, 0, err)
            rows = self.result("T")
            self.assertEqual([r["ID"] for r in rows], ids, overlay)
            self.assertEqual([r["Content"] for r in rows], contents, overlay)

    def test_a_table_missing_from_the_base_is_taken_whole(self):
        code, err = self.run_overlay(self.write(self.upd, "New", [{"Key": "x", "V": 1}]))
        self.assertEqual(code, 0, err)
        self.assertEqual(self.result("New"), [{"Key": "x", "V": 1}])

    def test_errors_name_the_file_and_leave_no_table(self):
        self.write(self.base, "T", [{"ID": 1}])
        cases = [
            ('[{"ID": 1}', "not valid JSON"),
            ('{"ID": 1}', "expected a JSON array of rows"),
            ('[{"ID": 1}, 2]', "expected a JSON array of rows"),
            ('[{"ID": 1}, {"Other": 2}]', "row 2 has no key field 'ID'"),
            ('[{"ID": [1]}]', "row 1: the key field 'ID' is not a plain value"),
            ('[{}]', "row 1 has no fields"),
            ("[" * 100000 + "]" * 100000, "not valid JSON"),
        ]
        for text, message in cases:
            self.run_overlay(self.write(self.upd, "T", None, text="[]"))
            self.assertTrue(os.path.exists(os.path.join(self.out, "T.json")))
            path = self.write(self.upd, "T", None, text=text)
            code, err = self.run_overlay(path)
            self.assertEqual(code, 1, text[:40])
            self.assertIn(path + ": " + message, err)
            self.assertNotIn("Traceback", err)
            self.assertFalse(os.path.exists(os.path.join(self.out, "T.json")), text[:40])
        self.write(self.base, "T", None, text="[1]")
        code, err = self.run_overlay(self.write(self.upd, "T", [{"ID": 1}]))
        self.assertEqual(code, 1)
        self.assertIn("expected a JSON array of rows", err)

    def test_the_sample_update_keeps_every_text(self):
        config = os.path.join(ROOT, "data", "config")
        update = os.path.join(ROOT, "data", "update", "server", "config")
        code = overlay_tables.main(["--base", config, "--out", self.out, os.path.join(update, "TextConfig.json")])
        self.assertEqual(code, 0)
        with open(os.path.join(config, "TextConfig.json"), encoding="utf-8") as fh:
            full = json.load(fh)
        with open(os.path.join(update, "TextConfig.json"), encoding="utf-8") as fh:
            changed = {r["ID"]: r["Content"] for r in json.load(fh)}
        merged = {r["ID"]: r["Content"] for r in self.result("TextConfig")}
        self.assertEqual(set(merged), {r["ID"] for r in full} | set(changed))
        # The result window's tip is among the texts kept.
        self.assertIn(20010128, merged)
        for text_id, content in changed.items():
            self.assertEqual(merged[text_id], content)


if __name__ == "__main__":
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    args, rest = ap.parse_known_args()
    ROOT = os.path.abspath(args.root)
    unittest.main(argv=[sys.argv[0]] + rest)

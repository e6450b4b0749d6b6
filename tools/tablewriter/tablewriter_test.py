#!/usr/bin/env python3
"""Checks of the table writer on a small schema: the bytes of a table, and the errors that stop it."""

import argparse
import contextlib
import io
import json
import os
import struct
import sys
import tempfile
import unittest
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tablewriter  # noqa: E402

ROOT = None

SCHEMA = """\
namespace TableWriterTest

extern FP = "BattleCore::FP" include "battle/fixmath/FP.h" wire i64 toraw "{v}.RawValue()" fromraw "BattleCore::FP::FromRaw({raw})"

config Inner {
    A  u8
    B  FP
}

config Floats {
    X  f32
    Y  f64
}

config Row {
    Id    u32
    Name  str 8
    Vals  i16 x 3
    In    Inner x 2
    Neg   i32
}
"""


class TableWriterTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.schema = os.path.join(self.dir.name, "Test.schema")
        with open(self.schema, "w", encoding="utf-8") as fh:
            fh.write(SCHEMA)
        self.out = os.path.join(self.dir.name, "out")

    def tearDown(self):
        self.dir.cleanup()

    def run_writer(self, table, rows, text=None, shared=False):
        path = os.path.join(self.dir.name, table + ".json")
        with open(path, "w", encoding="utf-8") as fh:
            fh.write(text if text is not None else json.dumps(rows))
        err = io.StringIO()
        with contextlib.redirect_stderr(err):
            code = tablewriter.main(["--root", ROOT, "--out", self.out, "--version", "7",
                                     "--schema", self.schema, "--shared" if shared else "--data", path])
        return code, err.getvalue()

    def output(self, table):
        with open(os.path.join(self.out, table + ".bytes"), "rb") as fh:
            return fh.read()

    def test_bytes_of_a_table(self):
        code, err = self.run_writer("Row", [
            {"Id": 5, "Name": "ab", "Vals": [-2], "In": [{"A": 1, "B": 1.5}, {"B": -2}], "Neg": -1},
            {},
        ])
        self.assertEqual(code, 0, err)
        row1 = (struct.pack(">I", 5) + struct.pack(">i", 3) + b"ab\0" + struct.pack(">3h", -2, 0, 0)
                + bytes([1]) + struct.pack(">q", 6442450944) + bytes([0]) + struct.pack(">q", -8589934592)
                + struct.pack(">i", -1))
        row2 = (struct.pack(">I", 0) + struct.pack(">i", 1) + b"\0" + bytes(6) + bytes(18) + bytes(4))
        body = row1 + row2
        head = struct.pack(">5I", 11759, len(body), 7, 2, zlib.crc32(body))
        self.assertEqual(self.output("Row"), head + body)

    def test_fixed_point_rounds_to_nearest(self):
        cases = [(0.2, 858993459), (0.05, 214748365), (-0.2, -858993459), (1e-10, 0), (3, 3 << 32)]
        for value, raw in cases:
            code, err = self.run_writer("Inner", [{"B": value}])
            self.assertEqual(code, 0, err)
            self.assertEqual(struct.unpack(">q", self.output("Inner")[21:29])[0], raw, value)

    def test_errors_write_nothing(self):
        cases = [
            ("Row", [{"Idd": 1}], "row 1: Row has no field 'Idd'"),
            ("Row", [{}, {"Id": -1}], "row 2: Id: -1 is outside u32"),
            ("Inner", [{"A": 256}], "A: 256 is outside u8"),
            ("Inner", [{"A": 1.5}], "A: expected an integer"),
            ("Inner", [{"A": True}], "A: expected a number"),
            ("Row", [{"Vals": [1, 2, 3, 4]}], "Vals: 4 elements, the array holds 3"),
            ("Row", [{"Vals": 1}], "Vals: expected a list"),
            ("Row", [{"In": [{"C": 1}]}], "In[0]: Inner has no field 'C'"),
            ("Row", [{"Name": "abcdefgh"}], "Name: 8 bytes of text, at most 7 fit"),
            ("Row", [{"Name": "\u00e9\u00e9\u00e9\u00e9"}], "Name: 8 bytes of text"),
            ("Inner", [{"B": 2147483648}], "B: 2147483648 is outside the fixed-point range"),
            ("Inner", {"A": 1}, "expected a JSON array of rows"),
            ("Nothing", [], "no config record named 'Nothing'"),
        ]
        for table, rows, message in cases:
            code, err = self.run_writer(table, rows)
            self.assertEqual(code, 1, (table, rows))
            self.assertIn(message, err)
            self.assertFalse(os.path.exists(os.path.join(self.out, table + ".bytes")), err)

    def test_a_source_under_another_name_names_its_table(self):
        self.assertEqual(self.run_writer("Inner", [{"A": 3}])[0], 0)
        by_file_name = self.output("Inner")
        code, err = self.run_writer("Rows", {"table": "Inner", "rows": [{"A": 3}]})
        self.assertEqual(code, 0, err)
        self.assertEqual(self.output("Inner"), by_file_name)
        self.assertEqual(sorted(os.listdir(self.out)), ["Inner.bytes"])
        for doc, message in [({"table": 5, "rows": []}, "expected the name of a config record"),
                             ({"table": "Nothing", "rows": []}, "no config record named 'Nothing'"),
                             ({"table": "Inner", "rows": {}}, "expected a JSON array of rows")]:
            code, err = self.run_writer("Rows", doc)
            self.assertEqual(code, 1, doc)
            self.assertIn(message, err)

    def test_a_shared_source_keeps_the_fields_of_this_record(self):
        self.assertEqual(self.run_writer("Inner", [{"A": 3}])[0], 0)
        own = self.output("Inner")
        # Another reader's field is an error in a source of this side, left out of a shared one.
        code, err = self.run_writer("Inner", [{"A": 3, "Other": [1, 2]}])
        self.assertEqual(code, 1)
        self.assertIn("Inner has no field 'Other'", err)
        code, err = self.run_writer("Inner", [{"A": 3, "Other": [1, 2]}], shared=True)
        self.assertEqual(code, 0, err)
        self.assertEqual(self.output("Inner"), own)
        # A field of this record still has to be right.
        code, err = self.run_writer("Inner", [{"A": "x"}], shared=True)
        self.assertEqual(code, 1)

    def test_tables_without_a_source_are_removed(self):
        self.assertEqual(self.run_writer("Row", [{}])[0], 0)
        self.assertEqual(self.run_writer("Inner", [{}])[0], 0)
        self.assertEqual(sorted(os.listdir(self.out)), ["Inner.bytes"])

    def test_broken_json(self):
        code, err = self.run_writer("Row", None, text="[{")
        self.assertEqual(code, 1)
        self.assertIn("not valid JSON", err)

    def test_hostile_values_are_errors_not_tracebacks(self):
        cases = [
            ("Floats", '[{"X": 1e300}]', "row 1: X: 1E+300 is outside f32"),
            ("Floats", '[{"Y": 1e999}]', "row 1: Y: 1E+999 is outside f64"),
            ("Floats", '[{"X": Infinity}]', "not valid JSON: Infinity is no JSON number"),
            ("Floats", '[{"X": NaN}]', "not valid JSON: NaN is no JSON number"),
            ("Row", '[{"Name": "\\ud800"}]', "row 1: Name: the text holds a lone surrogate"),
            ("Inner", '[{"B": 1e999999999}]', "row 1: B: 1E+999999999 is outside the fixed-point range"),
            ("Inner", '[{"A": 1' + "0" * 5000 + '}]', "not valid JSON"),
            ("Row", "[" * 100000 + "]" * 100000, "not valid JSON"),
        ]
        for table, text, message in cases:
            code, err = self.run_writer(table, None, text=text)
            self.assertEqual(code, 1, text[:40])
            self.assertIn(message, err)
            self.assertTrue(err.startswith(os.path.join(self.dir.name, table + ".json") + ": "), err[:200])
            self.assertNotIn("Traceback", err)
        code, err = self.run_writer("Floats", [{"X": 3.4e38, "Y": -1e308}])
        self.assertEqual(code, 0, err)


if __name__ == "__main__":
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    args, rest = ap.parse_known_args()
    ROOT = os.path.abspath(args.root)
    unittest.main(argv=[sys.argv[0]] + rest)

#!/usr/bin/env python3
"""The generator's error checks: every bad schema stops the run with "file:line: message"."""

import contextlib
import io
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import gen  # noqa: E402

HEAD = "namespace net\n"

# (name, schema text, part of the message); "#!" marks the line the error must name.
ERRORS = [
    ("unknown type", HEAD + "record A {\n    X  i33  #!\n}\n", "unknown type 'i33'"),
    ("unknown record", HEAD + "record A {\n    X  CSNoSuch  #!\n}\n", "unknown type 'CSNoSuch'"),
    ("count after its array", HEAD + "record A {\n    List  i32 x Cnt  #!\n    Cnt   i32 0..4\n}\n",
     "count field 'Cnt' of the array 'List' is declared after it"),
    ("count without bound", HEAD + "record A {\n    Cnt   i32\n    List  i32 x Cnt  #!\n}\n", "has no bound"),
    ("bound without array", HEAD + "record A {\n    Cnt  i32 0..4  #!\n}\n", "controls no array"),
    ("count checked before another field", HEAD + "record A {\n    Cnt  i32 0..4 checked before X  #!\n"
     "    X  u8\n    L  u8 x Cnt\n}\n", "checked before the first array it counts, 'L'"),
    ("check place on a plain field", HEAD + "record A {\n    X  u8 checked before Y  #!\n    Y  u8\n}\n",
     "has no bound"),
    ("check place without its field", HEAD + "record A {\n    Cnt  i32 0..4 checked  #!\n    L  u8 x Cnt\n}\n",
     "'checked before <array>'"),
    ("signed count written as unsigned", HEAD + "record A {\n    Cnt  i32 <= 4  #!\n    L  u8 x Cnt\n}\n",
     "is signed"),
    ("unsigned count written as signed", HEAD + "record A {\n    Cnt  u32 0..4  #!\n    L  u8 x Cnt\n}\n",
     "is unsigned"),
    ("duplicate field", HEAD + "record A {\n    X  i32\n    X  u8  #!\n}\n", "duplicate field 'X'"),
    ("duplicate record", HEAD + "record A {\n    X  i32\n}\nrecord A {  #!\n    Y  i32\n}\n",
     "duplicate name 'A'"),
    ("duplicate constant", HEAD + "constants M {\n    A = 1\n    A = 2  #!\n}\n", "duplicate constant 'A'"),
    ("duplicate command id", HEAD + "constants M {\n    cmd A = 1\n    cmd B = 1  #!\n}\n",
     "duplicate command id 1"),
    ("unknown constant", HEAD + "record A {\n    S  str NO_SUCH_LEN  #!\n}\n", "unknown constant 'NO_SUCH_LEN'"),
    ("presence not 0/1", HEAD + "record A {\n    Have  u8\n    B  A2 when Have  #!\n}\n"
     "record A2 {\n    X  u8\n}\n", "must be 'u8 0/1'"),
    ("presence unused", HEAD + "record A {\n    Have  u8 0/1  #!\n}\n", "no member names it"),
    ("union without selector", HEAD + "record A {\n    D  U  #!\n}\nunion U {\n    1 M  u8\n}\n", "needs 'on"),
    ("selector after union", HEAD + "record A {\n    D  U on T  #!\n    T  u8\n}\nunion U {\n    1 M  u8\n}\n",
     "must be declared before"),
    ("duplicate selector", HEAD + "union U {\n    1 M  u8\n    1 N  u8  #!\n}\n", "duplicate selector value 1"),
    ("record contains itself", HEAD + "record A {  #!\n    B  B\n}\nrecord B {\n    A  A\n}\n", "contains itself"),
    ("keyword as name", HEAD + "record A {\n    class  i32  #!\n}\n", "C++ keyword"),
    ("operation as name", HEAD + "record A {\n    pack  i32  #!\n}\n", "operation of every record"),
    ("run helper as name", HEAD + "record A {\n    loadRun  i32  #!\n}\n", "operation of every record"),
    ("field named like its record", HEAD + "record A {\n    A  i32  #!\n}\n", "name of its record"),
    ("no namespace", "record A {  #!\n    X  i32\n}\n", "must start with 'namespace"),
    ("not closed", HEAD + "record A {\n    X  i32  #!\n", "not closed"),
    ("unknown kind", HEAD + "message A {  #!\n}\n", "unknown declaration kind 'message'"),
    ("unknown attribute", HEAD + "record A [fast] {  #!\n    X  i32\n}\n", "unknown attribute 'fast'"),
    ("config holds a record", HEAD + "config A {\n    B  B  #!\n}\nrecord B {\n    X  i32\n}\n",
     "config record can hold only config records"),
    ("record holds a config", HEAD + "record A {\n    B  B  #!\n}\nconfig B {\n    X  i32\n}\n",
     "cannot hold the config record"),
    ("catalogue row without cmd", HEAD + "constants M {\n    A = 1\n}\nrecord R {\n    X  u8\n}\n"
     "catalogue Body {\n    A  R  R  #!\n}\n", "not a command constant"),
    ("string maximum 0", HEAD + "record A {\n    S  str 0  #!\n}\n", "at least 1"),
    ("events without group", HEAD + "events IA {  #!\n    OnX()\n}\n", "needs [group=...]"),
    ("event argument of no type", HEAD + "events IA [group=GroupUI] {\n    OnX(nothing a)  #!\n}\n",
     "unknown type 'nothing'"),
]


def marked_line(text):
    for i, line in enumerate(text.splitlines()):
        if "#!" in line:
            return i + 1
    raise AssertionError("no #! marker")


def run(files, imports=(), read=None):
    """Runs the generator on the given {name: text} files; returns (exit code, stderr, the text of the
    output file `read` or None)."""
    with tempfile.TemporaryDirectory() as root:
        paths = []
        for name, text in files.items():
            path = os.path.join(root, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as fh:
                fh.write(text)
            paths.append(path)
        args = ["--root", root, "--out", os.path.join(root, "out")]
        for name in imports:
            args += ["--import", os.path.join(root, name)]
        err = io.StringIO()
        with contextlib.redirect_stderr(err):
            code = gen.main(args + [os.path.join(root, n) for n in files if n not in imports])
        text = None
        if read and os.path.exists(os.path.join(root, "out", read)):
            with open(os.path.join(root, "out", read)) as fh:
                text = fh.read()
        imported_out = any(os.path.exists(os.path.join(root, "out", n[: -len(".schema")] + ".h")) for n in imports)
        return code, err.getvalue(), (text, imported_out)


class Errors(unittest.TestCase):
    def test_each_error_names_file_and_line(self):
        for name, text, message in ERRORS:
            with self.subTest(name):
                line = marked_line(text)
                code, err, _ = run({"s/Bad.schema": text})
                self.assertEqual(code, 1, err)
                first = err.strip().splitlines()[0]
                self.assertRegex(first, r"Bad\.schema:%d: " % line)
                self.assertIn(message, first)

    def test_cycle_between_files(self):
        a = HEAD + "record A {\n    X  B1\n}\nrecord A1 {\n    X  i32\n}\n"
        b = HEAD + "record B1 {\n    X  i32\n}\nrecord B {\n    X  A1\n}\n"
        code, err, _ = run({"s/A.schema": a, "s/B.schema": b})
        self.assertEqual(code, 1)
        self.assertIn("use each other's types", err)

    def test_exit_code_of_the_command(self):
        with tempfile.TemporaryDirectory() as root:
            path = os.path.join(root, "Bad.schema")
            with open(path, "w") as fh:
                fh.write(HEAD + "record A {\n    X  nope\n}\n")
            p = subprocess.run([sys.executable, os.path.join(HERE, "gen.py"), "--root", root, "--out", root, path],
                               capture_output=True, text=True)
            self.assertEqual(p.returncode, 1)
            self.assertTrue(p.stderr.startswith(path + ":3: "), p.stderr)


class Generation(unittest.TestCase):
    def test_types_of_other_files_and_imports(self):
        lib = HEAD + "constants M {\n    N = 4\n}\nrecord Inner {\n    X  i32\n}\n"
        own = HEAD + "record Outer {\n    Cnt  i32 0..N\n    L  Inner x Cnt\n}\n"
        code, err, (header, imported_out) = run({"a/Lib.schema": lib, "b/Own.schema": own},
                                                imports=["a/Lib.schema"], read="b/Own.h")
        self.assertEqual(code, 0, err)
        self.assertIn('#include "a/Lib.h"', header)
        self.assertIn("std::array<::net::Inner, 4> L;", header)
        self.assertFalse(imported_out, "imported files are not generated")

    def test_event_registration_by_group_in_order(self):
        ev = ("namespace KyvGame\n"
              "events IB [group=GroupLogic] {\n    OnB()\n}\n"
              "events IA [group=GroupUI] {\n    OnA(uint v)\n}\n"
              "events IC [group=GroupLogic] {\n    OnC()\n}\n")
        with tempfile.TemporaryDirectory() as root:
            path = os.path.join(root, "core", "Ev.schema")
            os.makedirs(os.path.dirname(path))
            with open(path, "w") as fh:
                fh.write(ev)
            reg = os.path.join(root, "reg.cpp")
            self.assertEqual(gen.main(["--root", root, "--out", os.path.join(root, "out"),
                                       "--register-events", reg, path]), 0)
            text = open(reg).read()
        logic = text[text.index("RegisterEventInterface_Logic"):text.index("RegisterEventInterface_UI")]
        self.assertLess(logic.index("::KyvGame::IB_Gen"), logic.index("::KyvGame::IC_Gen"))
        self.assertNotIn("IA_Gen", logic)
        self.assertIn("RegWrapInterface<::KyvGame::IA>", text[text.index("RegisterEventInterface_UI"):])

    def test_unchanged_output_is_not_rewritten(self):
        text = HEAD + "record A {\n    X  i32\n}\n"
        with tempfile.TemporaryDirectory() as root:
            path = os.path.join(root, "A.schema")
            with open(path, "w") as fh:
                fh.write(text)
            args = ["--root", root, "--out", os.path.join(root, "out"), path]
            self.assertEqual(gen.main(args), 0)
            out = os.path.join(root, "out", "A.cpp")
            os.utime(out, (1, 1))
            self.assertEqual(gen.main(args), 0)
            self.assertEqual(os.stat(out).st_mtime, 1)


if __name__ == "__main__":
    unittest.main()

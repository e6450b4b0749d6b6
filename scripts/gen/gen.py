#!/usr/bin/env python3
"""The record generator: schema files in, C++ out (docs/schema.md).

    gen.py --root <repo> --out <dir> --library <name> [--import <schema>...] [--writer] [--layout]
           <schema>...
    gen.py --root <repo> --check-all

Errors are printed as "file:line: message" and end the run with exit code 1.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cpp  # noqa: E402
from schema import Project, SchemaError, parse_file  # noqa: E402


def rel_path(root, path):
    rel = os.path.relpath(os.path.abspath(path), os.path.abspath(root))
    return rel.replace(os.sep, "/")


def load(root, paths, generate):
    files = []
    for path in paths:
        if not path.endswith(".schema"):
            raise SchemaError(path, 1, "a schema file has the extension .schema")
        try:
            with open(path, encoding="utf-8-sig") as fh:
                text = fh.read()
        except OSError as e:
            raise SchemaError(path, 1, f"cannot read: {e.strerror}")
        except UnicodeDecodeError:
            raise SchemaError(path, 1, "the file is not UTF-8")
        sf = parse_file(path, rel_path(root, path), text)
        sf.generate = generate
        files.append(sf)
    return files


def check_file_cycles(files):
    """Generated headers include each other; two files may not need each other."""
    deps = {}
    for sf in files:
        needed = []
        for d in cpp.used_decls(sf):
            if d.kind != "extern" and d.schema is not sf:
                needed.append(d)
        deps[id(sf)] = needed
    by_id = {id(sf): sf for sf in files}
    state = {}

    def visit(sf, chain):
        s = state.get(id(sf))
        if s == 2:
            return
        if s == 1:
            loop = chain[chain.index(sf):] + [sf]
            names = " -> ".join(x.rel for x in loop)
            raise SchemaError(sf.path, 1, f"schema files use each other's types ({names}); "
                              f"move the shared declarations into one file")
        state[id(sf)] = 1
        for d in deps[id(sf)]:
            visit(by_id[id(d.schema)], chain + [sf])
        state[id(sf)] = 2

    for sf in files:
        visit(sf, [])


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as fh:
            if fh.read() == text:
                return False
    except OSError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as fh:
        fh.write(text)
    os.replace(tmp, path)
    return True


def generate(args):
    own = load(args.root, args.schemas, True)
    imported = load(args.root, args.imports, False)
    seen = {}
    for sf in own + imported:
        if sf.rel in seen:
            raise SchemaError(sf.path, 1, "the schema file is given twice")
        seen[sf.rel] = sf
    project = Project(own + imported)
    project.resolve()
    check_file_cycles(own + imported)
    outputs = []
    for sf in own:
        outputs.append((os.path.join(args.out, sf.header), cpp.emit_header(sf)))
        outputs.append((os.path.join(args.out, sf.stem + ".cpp"), cpp.emit_source(sf)))
        if args.writer:
            outputs.append((os.path.join(args.out, sf.writer_header), cpp.emit_writer_header(sf)))
            outputs.append((os.path.join(args.out, sf.stem + ".writer.cpp"), cpp.emit_writer_source(sf)))
    if args.layout:
        outputs.append((args.layout, cpp.emit_layout(args.library, own)))
    if args.register_events:
        outputs.append((args.register_events, cpp.emit_events_register(own)))
    for path, text in outputs:
        write_if_changed(path, text)
    if args.stamp:
        write_if_changed(args.stamp, "".join(p + "\n" for p, _ in outputs))


def find_schemas(root):
    out = []
    skip = {"build", ".git", "__pycache__"}
    for dirpath, dirnames, filenames in os.walk(root):
        dirnames[:] = sorted(d for d in dirnames if d not in skip and not d.startswith("."))
        for name in sorted(filenames):
            if name.endswith(".schema") and "/testdata/" not in (dirpath.replace(os.sep, "/") + "/"):
                out.append(os.path.join(dirpath, name))
    return out


def check_all(args):
    """Reads every schema file of the repository: no name is declared twice anywhere."""
    files = load(args.root, find_schemas(args.root), False)
    # Per namespace: the battle's own design tables share type names with the game's (their table
    # files are named after the type), so the same name in two namespaces is two records.
    by_name = {}
    for sf in files:
        for d in sf.decls:
            key = (d.ns, d.name)
            if key in by_name:
                first = by_name[key]
                raise SchemaError(d.path, d.line, f"'{d.name}' is declared twice in namespace {d.ns} "
                                  f"(first at {first.path}:{first.line})")
            by_name[key] = d
    print(f"{len(files)} schema files, {len(by_name)} declarations, no duplicates")


def main(argv):
    ap = argparse.ArgumentParser(description="Generates C++ records from schema files.")
    ap.add_argument("--root", required=True, help="the repository root; generated paths are relative to it")
    ap.add_argument("--out", help="the folder that receives the generated files")
    ap.add_argument("--library", default="lib", help="the library's name (layout function names)")
    ap.add_argument("--import", dest="imports", action="append", default=[],
                    help="a schema file of another library whose declarations may be used")
    ap.add_argument("--writer", action="store_true", help="also write config table writers")
    ap.add_argument("--layout", help="also write the record layouts of the library into this file")
    ap.add_argument("--register-events", help="also write the registration of the library's event interfaces")
    ap.add_argument("--stamp", help="a file listing the outputs, written last")
    ap.add_argument("--check-all", action="store_true", help="check every schema file of the repository")
    ap.add_argument("schemas", nargs="*")
    args = ap.parse_args(argv)
    try:
        if args.check_all:
            check_all(args)
        else:
            if not args.out:
                ap.error("--out is required")
            generate(args)
    except SchemaError as e:
        print(str(e), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

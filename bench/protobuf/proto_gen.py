#!/usr/bin/env python3
"""Writes a Protocol Buffers twin of some protocol records, for the side-by-side codec benchmark.

    proto_gen.py --root <repo> --out <dir> --record <Name>... <schema>...

Writes <dir>/bench_records.proto (package benchpb, one message per record reached from the named ones)
and <dir>/ProtoTwin.h with, per record, Populate (seeded values, counts near capacity) and ToProto (the
same values into the twin). Fixed-width fields become fixed-width protobuf types, texts bytes, counted
and fixed arrays repeated fields, optional parts message or optional fields, unions oneofs. Counts and
presence bytes are left out: the repeated field's length and the field's presence carry them.
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "scripts", "gen"))

import gen  # noqa: E402
from schema import SCALARS, Project, int_range  # noqa: E402

PB_SCALAR = {"u8": "fixed32", "u16": "fixed32", "u32": "fixed32", "i8": "sfixed32", "i16": "sfixed32",
             "i32": "sfixed32", "u64": "fixed64", "i64": "sfixed64", "f32": "float", "f64": "double"}


def wire(t):
    k = t.kind
    if k == "scalar":
        return t.name
    if k == "enum":
        return t.decl.underlying
    if k == "extern":
        return t.decl.wire
    return None


def pb_name(name):
    # protoc lowercases accessor names; the prefix keeps them clear of its own methods and keywords.
    return "f_" + name.lower()


def pb_type(t):
    if t.kind == "string":
        return "bytes"
    if t.kind in ("record", "config"):
        return t.decl.name
    return PB_SCALAR[wire(t)]


def reached(roots):
    out = []
    seen = set()

    def visit(d):
        if id(d) in seen:
            return
        seen.add(id(d))
        types = [f.type for f in d.fields] if d.kind != "union" else [m.type for m in d.members]
        for t in types:
            if t.kind in ("record", "config", "union"):
                visit(t.decl)
        out.append(d)

    for d in roots:
        visit(d)
    return out


def emit_proto(decls):
    out = ['syntax = "proto3";', "", "package benchpb;", "", "option optimize_for = SPEED;", ""]
    for d in decls:
        if d.kind == "union":
            continue
        out.append(f"message {d.name} {{")
        n = 0
        for f in d.fields:
            if f.bound_kind is not None or f.presence:
                continue
            if f.type.kind == "union":
                out.append(f"  oneof {pb_name(f.name)} {{")
                for m in f.type.decl.members:
                    n += 1
                    out.append(f"    {pb_type(m.type)} {pb_name(f.name + '_' + m.name)} = {n};")
                out.append("  }")
                continue
            n += 1
            rep = "repeated " if f.capacity is not None else ""
            opt = "optional " if f.when_field is not None and f.type.kind not in ("record", "config") else ""
            out.append(f"  {rep}{opt}{pb_type(f.type)} {pb_name(f.name)} = {n};")
        out.append("}")
        out.append("")
    return "\n".join(out)


def value_expr(t, v):
    """The field's value as the twin's C++ type."""
    k = t.kind
    if k == "scalar":
        return v
    if k == "enum":
        return f"static_cast<{SCALARS[t.decl.underlying][0]}>({v})"
    if k == "extern":
        return f"static_cast<{SCALARS[t.decl.wire][0]}>({t.decl.toraw.replace('{v}', v)})"
    if k == "string":
        return v
    raise AssertionError(k)


def count_of(f, p):
    if f.counted:
        return f"static_cast<size_t>({p}{f.array_count.name})"
    return str(f.array_fixed)


def emit_to_proto(d):
    n = d.name
    out = [f"inline void ToProto(const ::{d.ns}::{n}& s, benchpb::{n}& d) {{"]
    for f in d.fields:
        if f.bound_kind is not None or f.presence:
            continue
        t = f.type
        name = pb_name(f.name)
        v = f"s.{f.name}"
        rec = t.kind in ("record", "config")
        body = []
        if t.kind == "union":
            sel = f"static_cast<int64_t>(s.{f.on_field.name})"
            out.append(f"    switch ({sel}) {{")
            for m in t.decl.members:
                mname = pb_name(f.name + "_" + m.name)
                out.append(f"    case {m.select.value}:")
                if m.type.kind == "record":
                    out.append(f"        if ({v}.{m.name}) ToProto(*{v}.{m.name}, *d.mutable_{mname}());")
                else:
                    out.append(f"        d.set_{mname}({value_expr(m.type, v + '.' + m.name)});")
                out.append("        break;")
            out.append("    default:")
            out.append("        break;")
            out.append("    }")
            continue
        if f.capacity is not None:
            c = count_of(f, "s.")
            if rec:
                body = [f"for (size_t i = 0; i < {c}; ++i) ToProto({v}[i], *d.add_{name}());"]
            else:
                body = [f"for (size_t i = 0; i < {c}; ++i) d.add_{name}({value_expr(t, v + '[i]')});"]
        elif rec:
            body = [f"ToProto({v}, *d.mutable_{name}());"]
        else:
            body = [f"d.set_{name}({value_expr(t, v)});"]
        if f.when_field is not None:
            out.append(f"    if (s.{f.when_field.name} == 1) {{")
            out += ["        " + b for b in body]
            out.append("    }")
        else:
            out += ["    " + b for b in body]
    out.append("}")
    return out


def near_capacity(cap):
    return cap - cap // 100


def emit_populate(d):
    n = d.name
    out = [f"inline void Populate(::{d.ns}::{n}& r, Seed& s) {{"]
    selectors = {id(f.on_field): f for f in d.fields if f.type.kind == "union"}
    for f in d.fields:
        t = f.type
        v = f"r.{f.name}"
        if f.presence:
            out.append(f"    {v} = 1;")
            continue
        if f.bound_kind is not None:
            out.append(f"    {v} = {near_capacity(f.bound_max.value)};")
            continue
        if id(f) in selectors:
            u = selectors[id(f)].type.decl
            picks = ", ".join(str(m.select.value) for m in u.members)
            ctype = t.decl.cpp_name if t.kind == "enum" else SCALARS[t.name][0]
            out.append(f"    {{ static const int64_t picks[] = {{{picks}}};")
            out.append(f"      {v} = static_cast<{ctype}>(picks[s.Next() % {len(u.members)}]); }}")
            continue
        if t.kind == "union":
            sel = f"static_cast<int64_t>(r.{f.on_field.name})"
            out.append(f"    {v}.create({sel});")
            for m in t.decl.members:
                if m.type.kind == "record":
                    out.append(f"    if ({v}.{m.name}) Populate(*{v}.{m.name}, s);")
                else:
                    out.append(f"    {v}.{m.name} = {one_value(m.type, 's')};")
            continue
        if f.capacity is not None:
            c = count_of(f, "r.")
            if t.kind in ("record", "config"):
                out.append(f"    for (size_t i = 0; i < {c}; ++i) Populate({v}[i], s);")
            else:
                out.append(f"    for (size_t i = 0; i < {c}; ++i) {v}[i] = {one_value(t, 's')};")
            continue
        if t.kind in ("record", "config"):
            out.append(f"    Populate({v}, s);")
        else:
            out.append(f"    {v} = {one_value(t, 's')};")
    out.append("}")
    return out


def one_value(t, s):
    k = t.kind
    if k == "string":
        return f"{s}.Text({t.str_max.value})"
    if k == "enum":
        return f"static_cast<{t.decl.cpp_name}>({s}.Next())"
    if k == "extern":
        return t.decl.fromraw.replace("{raw}", f"static_cast<{SCALARS[t.decl.wire][0]}>({s}.Next())")
    ctype = SCALARS[t.name][0]
    if not SCALARS[t.name][4]:
        return f"static_cast<{ctype}>({s}.Next() % 100000) * static_cast<{ctype}>(0.25)"
    return f"static_cast<{ctype}>({s}.Next())"


def emit_header(decls, files):
    out = ["// Written by bench/protobuf/proto_gen.py for the codec benchmark.", "#pragma once", "",
           "#include <cstddef>", "#include <cstdint>", "#include <string>", ""]
    for sf in files:
        out.append(f'#include "{sf.header}"')
    out += ['#include "bench_records.pb.h"', "", "namespace benchtwin {", "",
            "// Seeded values; texts of a length below their maximum.",
            "struct Seed {",
            "    uint64_t state = 0x9E3779B97F4A7C15ull;",
            "    uint64_t Next() {",
            "        state = state * 6364136223846793005ull + 1442695040888963407ull;",
            "        return state >> 17;",
            "    }",
            "    std::string Text(int32_t max) {",
            "        std::string t(static_cast<size_t>(Next() % static_cast<uint64_t>(max)), 'a');",
            "        for (char& c : t) c = static_cast<char>('a' + Next() % 26);",
            "        return t;",
            "    }",
            "};", ""]
    records = [d for d in decls if d.kind != "union"]
    for d in records:
        out.append(f"inline void Populate(::{d.ns}::{d.name}& r, Seed& s);")
        out.append(f"inline void ToProto(const ::{d.ns}::{d.name}& s, benchpb::{d.name}& d);")
    out.append("")
    for d in records:
        out += emit_populate(d)
        out.append("")
        out += emit_to_proto(d)
        out.append("")
    out.append("}  // namespace benchtwin")
    out.append("")
    return "\n".join(out)


def main(argv):
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--record", action="append", required=True)
    ap.add_argument("schemas", nargs="+")
    args = ap.parse_args(argv)
    files = gen.load(args.root, args.schemas, True)
    Project(files).resolve()
    by_name = {d.name: d for sf in files for d in sf.decls}
    decls = reached([by_name[r] for r in args.record])
    used = {id(d.schema) for d in decls}
    os.makedirs(args.out, exist_ok=True)
    gen.write_if_changed(os.path.join(args.out, "bench_records.proto"), emit_proto(decls))
    gen.write_if_changed(os.path.join(args.out, "ProtoTwin.h"),
                         emit_header(decls, [sf for sf in files if id(sf) in used]))


if __name__ == "__main__":
    main(sys.argv[1:])

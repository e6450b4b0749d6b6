#!/usr/bin/env python3
"""The table writer: editable table sources (JSON) in, binary config table files out.

    tablewriter.py --root <repo> --out <dir> [--version N] [--stamp FILE]
                   --schema <file>... --data <Table>.json...

Each data file is named after the config record of its rows ("LevelBaseConfig.json") and holds a JSON
array of row objects, one member per field by the schema's field names. A file kept under another
name holds an object {"table": <Table>, "rows": [...]} instead. A field left out is 0 (an
empty text, a zero record); a fixed array may list fewer elements than its size, and the rest are zero.
Fixed-point (FP) fields take decimal numbers, rounded to the nearest raw Q32.32 value.

The output for each table is <out>/<Table>.bytes: the 20-byte head {tag 11759, len, version, resnum,
crc32}, all big-endian u32, then the rows in the codec's order. len is the byte count of the rows and
crc32 their CRC-32. Table files in <out> that no source made are removed. Errors are printed as "file: row N: field: message" and end the run with exit
code 1; nothing is written then.
"""

import argparse
import decimal
import hashlib
import json
import math
import os
import struct
import sys
import zlib

RES_FILE_TAG = 11759
FP_ONE = 1 << 32

SCALAR_FORMATS = {
    "u8": ">B", "i8": ">b", "u16": ">H", "i16": ">h", "u32": ">I", "i32": ">i",
    "u64": ">Q", "i64": ">q", "f32": ">f", "f64": ">d",
}
FLOAT_MAX = {"f32": 3.4028234663852886e38, "f64": sys.float_info.max}


class TableError(Exception):
    pass


def load_schemas(root, paths):
    sys.path.insert(0, os.path.join(root, "scripts", "gen"))
    import gen  # noqa: E402  (the record generator's own schema reader)
    from schema import Project, SchemaError  # noqa: E402
    try:
        files = gen.load(root, paths, False)
        Project(files).resolve()
    except SchemaError as e:
        raise TableError(str(e))
    configs = {}
    for sf in files:
        for d in sf.decls:
            if d.kind == "config":
                if d.name in configs:
                    raise TableError(f"the config record '{d.name}' is declared in two namespaces; "
                                     f"its table name is ambiguous")
                configs[d.name] = d
    return configs


def int_range(scalar):
    fmt = SCALAR_FORMATS[scalar]
    bits = struct.calcsize(fmt) * 8
    if fmt[1].islower():
        return -(1 << (bits - 1)), (1 << (bits - 1)) - 1
    return 0, (1 << bits) - 1


def is_fixed_point(decl):
    return decl.kind == "extern" and decl.name == "FP" and decl.wire == "i64"


def encode_number(scalar, value, where):
    if isinstance(value, bool):
        raise TableError(f"{where}: expected a number, got {json.dumps(value)}")
    if scalar in ("f32", "f64"):
        if not isinstance(value, (int, decimal.Decimal)):
            raise TableError(f"{where}: expected a number")
        try:
            number = float(value)
        except OverflowError:
            number = math.inf
        if not math.isfinite(number) or abs(number) > FLOAT_MAX[scalar]:
            raise TableError(f"{where}: {value} is outside {scalar}")
        return struct.pack(SCALAR_FORMATS[scalar], number)
    if not isinstance(value, int):
        raise TableError(f"{where}: expected an integer, got {value}")
    low, high = int_range(scalar)
    if not low <= value <= high:
        raise TableError(f"{where}: {value} is outside {scalar} ({low} to {high})")
    return struct.pack(SCALAR_FORMATS[scalar], value)


def fixed_point_raw(value, where):
    if isinstance(value, bool) or not isinstance(value, (int, decimal.Decimal)):
        raise TableError(f"{where}: expected a number")
    # Checked before scaling, so that a huge exponent never becomes a huge integer.
    if isinstance(value, decimal.Decimal) and (not value.is_finite() or value.adjusted() > 20):
        raise TableError(f"{where}: {value} is outside the fixed-point range")
    with decimal.localcontext() as ctx:
        ctx.prec = 80
        raw = int((decimal.Decimal(value) * FP_ONE).to_integral_value(rounding=decimal.ROUND_HALF_UP))
    if not -(1 << 63) <= raw < (1 << 63):
        raise TableError(f"{where}: {value} is outside the fixed-point range")
    return raw


def encode_element(t, value, where):
    """One value of a field's element type; None gives the type's zero."""
    kind = t.kind
    if kind == "scalar":
        return encode_number(t.name, 0 if value is None else value, where)
    if kind == "string":
        text = "" if value is None else value
        if not isinstance(text, str):
            raise TableError(f"{where}: expected a text")
        try:
            data = text.encode("utf-8")
        except UnicodeEncodeError:
            raise TableError(f"{where}: the text holds a lone surrogate, which UTF-8 cannot write")
        length = len(data) + 1
        if length > t.str_max.value:
            raise TableError(f"{where}: {len(data)} bytes of text, at most {t.str_max.value - 1} fit")
        return struct.pack(">i", length) + data + b"\0"
    if kind == "enum":
        if isinstance(value, str):
            names = {item.name: item.value for item in t.decl.items}
            if value not in names:
                raise TableError(f"{where}: '{value}' is no value of {t.decl.name}")
            value = names[value]
        return encode_number(t.decl.underlying, 0 if value is None else value, where)
    if kind == "extern":
        if not is_fixed_point(t.decl):
            raise TableError(f"{where}: the table writer has no form for {t.decl.name}")
        return struct.pack(">q", 0 if value is None else fixed_point_raw(value, where))
    if kind == "config":
        return encode_record(t.decl, {} if value is None else value, where)
    raise TableError(f"{where}: a {kind} field cannot stand in a config table")


def encode_record(decl, row, where):
    at = f"{where}: " if where else ""
    if not isinstance(row, dict):
        raise TableError(f"{at}expected an object with the fields of {decl.name}")
    names = {f.name for f in decl.fields}
    for key in row:
        if key not in names:
            raise TableError(f"{at}{decl.name} has no field '{key}'")
    out = bytearray()
    for f in decl.fields:
        at = f"{where}.{f.name}" if where else f.name
        if f.counted or f.presence or f.when or f.on:
            raise TableError(f"{at}: counted, optional and union fields have no table form")
        value = row.get(f.name)
        if f.fixed:
            n = f.array_fixed
            items = [] if value is None else value
            if not isinstance(items, list):
                raise TableError(f"{at}: expected a list of at most {n} elements")
            if len(items) > n:
                raise TableError(f"{at}: {len(items)} elements, the array holds {n}")
            for i in range(n):
                out += encode_element(f.type, items[i] if i < len(items) else None, f"{at}[{i}]")
        else:
            out += encode_element(f.type, value, at)
    return bytes(out)


def encode_table(decl, rows, version):
    if not isinstance(rows, list):
        raise TableError("expected a JSON array of rows")
    body = bytearray()
    for i, row in enumerate(rows):
        try:
            body += encode_record(decl, row, "")
        except TableError as e:
            raise TableError(f"row {i + 1}: {e}")
    head = struct.pack(">5I", RES_FILE_TAG, len(body), version, len(rows), zlib.crc32(body) & 0xFFFFFFFF)
    return head + bytes(body)


def table_source(path, doc):
    """The table a source makes and its rows: by the file's name, or as the source names them."""
    if isinstance(doc, dict) and set(doc) == {"table", "rows"}:
        if not isinstance(doc["table"], str) or not doc["table"]:
            raise TableError("\"table\": expected the name of a config record")
        return doc["table"], doc["rows"]
    return os.path.splitext(os.path.basename(path))[0], doc


def reject_constant(name):
    raise TableError(f"not valid JSON: {name} is no JSON number")


def read_json(path):
    try:
        with open(path, encoding="utf-8") as fh:
            return json.load(fh, parse_float=decimal.Decimal, parse_constant=reject_constant)
    except OSError as e:
        raise TableError(f"cannot read: {e.strerror}")
    except (json.JSONDecodeError, UnicodeDecodeError) as e:
        raise TableError(f"not valid JSON: {e}")
    except RecursionError:
        raise TableError("not valid JSON: nested too deep")
    except ValueError as e:  # an integer of more digits than Python converts
        raise TableError(f"not valid JSON: {e}")


def project_rows(decl, rows):
    """A source shared by two readers whose records differ: each row keeps the fields this record has."""
    if not isinstance(rows, list):
        return rows
    names = {f.name for f in decl.fields}
    return [{k: v for k, v in row.items() if k in names} if isinstance(row, dict) else row for row in rows]


def write_if_changed(path, data):
    try:
        with open(path, "rb") as fh:
            if fh.read() == data:
                return
    except OSError:
        pass
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "wb") as fh:
        fh.write(data)
    os.replace(tmp, path)


def run(args):
    configs = load_schemas(args.root, args.schema)
    outputs = []
    shared = set(args.shared)
    for path in args.data + args.shared:
        try:
            table, rows = table_source(path, read_json(path))
            if table not in configs:
                raise TableError(f"no config record named '{table}'")
            if path in shared:
                rows = project_rows(configs[table], rows)
            data = encode_table(configs[table], rows, args.version)
        except TableError as e:
            raise TableError(f"{path}: {e}")
        outputs.append((os.path.join(args.out, table + ".bytes"), data))
    seen = set()
    for out, _ in outputs:
        if out in seen:
            raise TableError(f"{out}: two data files make the same table")
        seen.add(out)
    for out, data in outputs:
        write_if_changed(out, data)
    # The folder holds this run's tables only: a table whose source is gone goes too.
    for name in os.listdir(args.out) if os.path.isdir(args.out) else []:
        path = os.path.join(args.out, name)
        if name.endswith(".bytes") and path not in seen:
            os.remove(path)
    if args.stamp:
        # Each table's digest: the packers that depend on the stamp rerun when any table's content changes.
        lines = "".join(f"{p} {hashlib.sha256(d).hexdigest()[:16]}\n" for p, d in outputs)
        write_if_changed(args.stamp, lines.encode("utf-8"))


def main(argv):
    ap = argparse.ArgumentParser(description="Writes binary config tables from JSON table sources.")
    ap.add_argument("--root", required=True, help="the repository root")
    ap.add_argument("--out", required=True, help="the folder that receives the table files")
    ap.add_argument("--version", type=int, default=1, help="the version written into every head")
    ap.add_argument("--stamp", help="a file listing the outputs, written last")
    ap.add_argument("--schema", nargs="+", required=True, help="the schema files of the records")
    ap.add_argument("--data", nargs="*", default=[], help="the table sources, <Table>.json")
    ap.add_argument("--shared", nargs="*", default=[],
                    help="table sources another reader reads too: fields this record lacks are left out")
    args = ap.parse_args(argv)
    if not 0 <= args.version <= 0xFFFFFFFF:
        ap.error("--version must fit an unsigned 32-bit number")
    try:
        run(args)
    except TableError as e:
        print(str(e), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

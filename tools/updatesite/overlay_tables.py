#!/usr/bin/env python3
"""Lays the rows of an update's tables over the full tables they change.

    overlay_tables.py --base DIR --out DIR OVERLAY.json...

An update ships only the rows it changes, but the client replaces a whole table with the update's, so
each OVERLAY.json (a JSON array of rows) is merged into DIR/<same name>.json and written to
--out/<same name>.json: a row whose key (its first field) matches a base row replaces that row in
place, the others are added at the end in their order. A table missing from the base is taken as it
stands. Standard library only; errors name the file and exit 1, writing nothing for that table.
"""

import argparse
import contextlib
import json
import os
import sys


class OverlayError(Exception):
    pass


def read_rows(path):
    try:
        with open(path, encoding="utf-8") as fh:
            rows = json.load(fh)
    except (OSError, ValueError, RecursionError) as e:
        raise OverlayError(f"{path}: not valid JSON: {e}") from None
    if not isinstance(rows, list) or not all(isinstance(r, dict) for r in rows):
        raise OverlayError(f"{path}: expected a JSON array of rows")
    return rows


def key_of(row, field, path, index):
    if field not in row:
        raise OverlayError(f"{path}: row {index + 1} has no key field '{field}'")
    value = row[field]
    if isinstance(value, (dict, list)):
        raise OverlayError(f"{path}: row {index + 1}: the key field '{field}' is not a plain value")
    return json.dumps(value)


def merge(base, overlay, overlay_path):
    if not overlay:
        return list(base)
    field = next(iter(overlay[0]), None)
    if field is None:
        raise OverlayError(f"{overlay_path}: row 1 has no fields")
    merged = list(base)
    at = {}
    for i, row in enumerate(merged):
        if field in row:
            at.setdefault(json.dumps(row[field]), i)
    for i, row in enumerate(overlay):
        key = key_of(row, field, overlay_path, i)
        if key in at:
            merged[at[key]] = row
        else:
            at[key] = len(merged)
            merged.append(row)
    return merged


def main(argv=None):
    ap = argparse.ArgumentParser(description="Lays an update's table rows over the full tables.")
    ap.add_argument("--base", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("overlays", nargs="+")
    args = ap.parse_args(argv)
    os.makedirs(args.out, exist_ok=True)
    status = 0
    for path in args.overlays:
        name = os.path.basename(path)
        try:
            overlay = read_rows(path)
            base_path = os.path.join(args.base, name)
            base = read_rows(base_path) if os.path.exists(base_path) else []
            merged = merge(base, overlay, path)
        except OverlayError as e:
            print(f"overlay_tables: {e}", file=sys.stderr)
            status = 1
            # A table left from an earlier run must not pass for this one.
            with contextlib.suppress(FileNotFoundError):
                os.remove(os.path.join(args.out, name))
            continue
        out = os.path.join(args.out, name)
        with open(out + ".tmp", "w", encoding="utf-8") as fh:
            json.dump(merged, fh, ensure_ascii=False, indent=0)
            fh.write("\n")
        os.replace(out + ".tmp", out)
    return status


if __name__ == "__main__":
    sys.exit(main())

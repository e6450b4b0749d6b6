#!/usr/bin/env python3
"""Writes the bound-text table that template labels read their texts from, out of the text table.

    bind_text.py --table TextConfig.json [--authored BindText.txt] --out BindText.txt

The text table (a JSON array of rows with "ID" and "Content") stays the one source of the texts a
player sees; a label in a template names its row by TextId. The output is one record "id|text" per
row, records separated by a carriage return, as the label's table is read. The records of an authored
bound-text table, when the file exists, come first and as they stand (the first record of an id wins
when the table is read). A text holding "|" or a carriage return cannot be written in that form and is
left out. Standard library only; errors name the file and exit 1, writing nothing.
"""

import argparse
import json
import os
import sys

# The table is authored by hand; anything larger is not the table.
MAX_TABLE_BYTES = 16 * 1024 * 1024


def records(path):
    if os.path.getsize(path) > MAX_TABLE_BYTES:
        raise ValueError(f"{path}: larger than {MAX_TABLE_BYTES} bytes")
    with open(path, encoding="utf-8") as fh:
        rows = json.load(fh)
    if not isinstance(rows, list):
        raise ValueError(f"{path}: expected a JSON array of rows")
    out = []
    for index, row in enumerate(rows):
        if not isinstance(row, dict) or not isinstance(row.get("ID"), int) or not isinstance(row.get("Content"), str):
            raise ValueError(f"{path}: row {index + 1} has no integer ID and text Content")
        text = row["Content"]
        if "|" in text or "\r" in text:
            continue
        out.append(f"{row['ID']}|{text}")
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--table", required=True)
    parser.add_argument("--authored")
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    try:
        lines = records(args.table)
        if args.authored and os.path.isfile(args.authored):
            if os.path.getsize(args.authored) > MAX_TABLE_BYTES:
                raise ValueError(f"{args.authored}: larger than {MAX_TABLE_BYTES} bytes")
            with open(args.authored, encoding="utf-8", newline="") as fh:
                authored = [r for r in fh.read().split("\r") if r.strip()]
            lines = authored + lines
    except (OSError, ValueError, RecursionError) as e:
        print(f"bind_text: {e}", file=sys.stderr)
        return 1
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    tmp = args.out + ".tmp"
    with open(tmp, "w", encoding="utf-8", newline="") as fh:
        fh.write("\r".join(lines))
    os.replace(tmp, args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())

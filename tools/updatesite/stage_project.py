#!/usr/bin/env python3
"""Lays out a bundle project ("Assets/...") from the pieces the build has, for the bundle packer.

    stage_project.py --out DIR [--tree SRC=DEST[:GLOB]]... [--file SRC=DEST]... [--png NAME=WxH]...
                     [--png-out DIR] [--stamp FILE]

--tree copies every file under SRC (matching GLOB, default "*") to DIR/DEST keeping its relative path;
--file copies one file to DIR/DEST; --png writes a small opaque PNG of that size as <png-out>/NAME.png.
DIR is emptied first, so files removed from a source leave the project too. Later pieces replace earlier
ones at the same path (an overlay). Standard library only.
"""

import argparse
import fnmatch
import os
import shutil
import struct
import sys
import zlib


def split_pair(text, option):
    if "=" not in text:
        sys.exit(f"stage_project: {option} takes SRC=DEST, not {text!r}")
    src, dest = text.split("=", 1)
    return src, dest


def safe_dest(root, dest):
    full = os.path.normpath(os.path.join(root, dest))
    if os.path.isabs(dest) or not (full == root or full.startswith(root + os.sep)):
        sys.exit(f"stage_project: {dest!r} leaves the project folder")
    return full


def copy_file(src, dest):
    os.makedirs(os.path.dirname(dest), exist_ok=True)
    shutil.copyfile(src, dest)


def png_bytes(width, height):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    # Stand-in art: a dusk gradient with a pale diamond in the middle, so a picture of the screen shows
    # where the art lies and which way up it is.
    top, bottom, mark = (0x1A, 0x24, 0x3A), (0x40, 0x58, 0x80), (0xC8, 0xB0, 0x70)
    cx, cy, reach = width / 2, height / 2, min(width, height) / 5
    rows = []
    for y in range(height):
        t = y / max(1, height - 1)
        base = bytes(round(a + (b - a) * t) for a, b in zip(top, bottom))
        span = reach - abs(y - cy)
        if span <= 0:
            rows.append(b"\x00" + base * width)
            continue
        x0, x1 = max(0, int(cx - span)), min(width, int(cx + span))
        rows.append(b"\x00" + base * x0 + bytes(mark) * (x1 - x0) + base * (width - x1))
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) +
            chunk(b"IEND", b""))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--tree", action="append", default=[])
    parser.add_argument("--file", action="append", default=[])
    parser.add_argument("--png", action="append", default=[])
    parser.add_argument("--png-out")
    parser.add_argument("--stamp")
    args = parser.parse_args()

    root = os.path.abspath(args.out)
    if os.path.isdir(root):
        shutil.rmtree(root)
    os.makedirs(root)

    for tree in args.tree:
        src, dest = split_pair(tree, "--tree")
        pattern = "*"
        if ":" in dest:
            dest, pattern = dest.rsplit(":", 1)
        if not os.path.isdir(src):
            sys.exit(f"stage_project: {src} is not a folder")
        target = safe_dest(root, dest)
        for folder, dirs, files in os.walk(src):
            dirs.sort()
            for name in sorted(files):
                if fnmatch.fnmatch(name, pattern):
                    rel = os.path.relpath(os.path.join(folder, name), src)
                    copy_file(os.path.join(folder, name), os.path.join(target, rel))

    for item in args.file:
        src, dest = split_pair(item, "--file")
        if not os.path.isfile(src):
            sys.exit(f"stage_project: {src} is not a file")
        copy_file(src, safe_dest(root, dest))

    if args.png:
        if not args.png_out:
            sys.exit("stage_project: --png needs --png-out")
        os.makedirs(args.png_out, exist_ok=True)
        for item in args.png:
            name, size = split_pair(item, "--png")
            width, height = (int(v) for v in size.lower().split("x"))
            with open(os.path.join(args.png_out, name + ".png"), "wb") as f:
                f.write(png_bytes(width, height))

    if args.stamp:
        with open(args.stamp, "w") as f:
            f.write("staged\n")


if __name__ == "__main__":
    main()

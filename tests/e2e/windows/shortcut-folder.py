#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Tinqua authors
# SPDX-License-Identifier: MIT
"""Prints the working folder a Windows shortcut (.lnk) starts its program in,
or nothing when it names none.   shortcut-folder.py <file.lnk>"""
import struct
import sys

HAS_ID_LIST, HAS_LINK_INFO, IS_UNICODE = 0x1, 0x2, 0x80
# The optional texts, in the order the file holds them.
NAME, RELATIVE_PATH, WORKING_DIR, ARGUMENTS, ICON = 0x4, 0x8, 0x10, 0x20, 0x40

data = open(sys.argv[1], "rb").read()
(flags,) = struct.unpack_from("<I", data, 20)
at = 76  # after the fixed header
if flags & HAS_ID_LIST:
    (size,) = struct.unpack_from("<H", data, at)
    at += 2 + size
if flags & HAS_LINK_INFO:
    (size,) = struct.unpack_from("<I", data, at)
    at += size
for flag in (NAME, RELATIVE_PATH, WORKING_DIR, ARGUMENTS, ICON):
    if not flags & flag:
        continue
    (count,) = struct.unpack_from("<H", data, at)
    width = 2 if flags & IS_UNICODE else 1
    text = data[at + 2 : at + 2 + count * width]
    at += 2 + count * width
    if flag == WORKING_DIR:
        encoding = "utf-16-le" if width == 2 else "latin-1"
        print(text.decode(encoding).rstrip("\0"))
        break

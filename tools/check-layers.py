#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer above its own.

The product's folders stand in layers, lowest first; a file may include its own folder and
any folder below it. The stand-ins sit beside the product and may use any of its layers, but no
product file may include a stand-in.
"""
import os
import re
import sys

LAYERS = [
    ("res", "afx", "audio", "cardfaces", "compat", "skin"),  # platform (and resource ids)
    ("net",),
    ("rules",),
    ("controls",),
    ("framework",),
    ("game",),
    ("standin",),
]
PRODUCT_ROOTS = {"res": "res", "afx": "platform/afx", "audio": "platform/audio",
                 "cardfaces": "platform/cardfaces", "compat": "platform/compat",
                 "skin": "platform/skin", "net": "net", "rules": "rules",
                 "controls": "controls", "framework": "framework", "game": "game",
                 "standin": "standin"}
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"/]+)/[^"]*"', re.M)


def level_of(folder):
    for level, names in enumerate(LAYERS):
        if folder in names:
            return level
    return None


def main():
    top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    faults = []
    for folder, root in PRODUCT_ROOTS.items():
        own = level_of(folder)
        for dirpath, _, files in os.walk(os.path.join(top, root)):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp", ".c", ".rc", ".inl")):
                    continue
                path = os.path.join(dirpath, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    text = f.read()
                for match in INCLUDE.finditer(text):
                    target = level_of(match.group(1))
                    if target is not None and target > own:
                        line = text.count("\n", 0, match.start()) + 1
                        faults.append("%s:%d: %s includes %s, a layer above it"
                                      % (os.path.relpath(path, top), line, folder,
                                         match.group(0).strip()))
    for fault in faults:
        print(fault)
    if faults:
        print("check-layers: %d upward include(s)" % len(faults), file=sys.stderr)
        return 1
    print("check-layers: every include points to its own layer or one below")
    return 0


if __name__ == "__main__":
    sys.exit(main())

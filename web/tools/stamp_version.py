#!/usr/bin/env python3
"""Gives a built site its version: every address of the page's own files in
index.html gets "?v=VERSION", and sw.js gets the version with the lists of
what to keep: the files every screen needs, and the pictures of each density
(NAME@2x.EXT for 2, its NAME.EXT for 1).

    stamp_version.py SITE SW_TEMPLATE   (prints the version)
"""
import hashlib
import json
import re
import sys
from pathlib import Path

# Fetched by an installing browser, not by the page.
NOT_KEPT = {"icon-192.png", "icon-512.png", "index.html", "sw.js"}

site = Path(sys.argv[1])
template = Path(sys.argv[2]).read_text(encoding="utf-8")
files = sorted(p.name for p in site.iterdir() if p.is_file())

digest = hashlib.sha256()
for name in files:
    digest.update(name.encode() + b"\0" + (site / name).read_bytes())
digest.update(template.encode())
version = digest.hexdigest()[:16]


def stamp(match):
    name = match.group(2)
    if name in files and name not in NOT_KEPT:
        return f"{match.group(1)}{name}?v={version}"
    return match.group(0)


page = site / "index.html"
html = page.read_text(encoding="utf-8")
# A name after an attribute's quote or after ", " in a srcset.
html = re.sub(r'((?:src|href|srcset)="|, )([\w@.-]+\.\w+)', stamp, html)
page.write_text(html, encoding="utf-8")

def versioned(name):
    return f"{name}?v={version}"

high = [n for n in files if "@2x." in n]
low = [n.replace("@2x.", ".") for n in high if n.replace("@2x.", ".") in files]
common = [n for n in files if n not in NOT_KEPT and n not in high and n not in low]
pictures = {1: [versioned(n) for n in low], 2: [versioned(n) for n in high]}
worker = (template.replace("@VERSION@", version)
          .replace("@FILES@", ", ".join(json.dumps(versioned(n)) for n in common))
          .replace("@PICTURES@", ", ".join(f"{k}: {json.dumps(v)}" for k, v in pictures.items())))
(site / "sw.js").write_text(worker, encoding="utf-8")
print(version)

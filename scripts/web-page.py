#!/usr/bin/env python3
"""Lays out the browser build around the game's files: the page and manifest in the theme's background
colour, the home-screen icons (drawn by the game's icon tool under node) and the service worker, whose
cache is named after a hash of every file it keeps, so that a new build replaces the old copy. The page's
files, the worker's own among them, are listed one a line in page-files.txt: what serve-web.py serves.

  web-page.py WEB_DIR BUILD_DIR THEME.xml ICON_TOOL.js"""
import hashlib
import json
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

GAME_FILES = ["kestrune.js", "kestrune.wasm", "kestrune.data"]
FILE_LIST = "page-files.txt"


def background_colour(theme):
    for tag in ET.parse(theme).getroot().iter("UIThemeTag"):
        if tag.get("tagName") == "background":
            return "".join(f"{round(float(tag.get(c)) * 255):02x}" for c in "rgb")
    sys.exit(f"{theme}: no background colour")


def main(web, build, theme, icon_tool):
    web, build = Path(web), Path(build)
    colour = background_colour(theme)
    for name in ("index.html", "manifest.webmanifest"):
        text = (web / name).read_text(encoding="utf-8").replace("@THEME_COLOUR@", "#" + colour)
        (build / name).write_text(text, encoding="utf-8")
    for size in (192, 512):
        subprocess.run(["node", "--no-experimental-fetch", icon_tool, str(size), colour, str(build / f"icon-{size}.png")],
                       check=True)
    kept = ["index.html", "manifest.webmanifest", "icon-192.png", "icon-512.png"] + GAME_FILES
    digest = hashlib.sha256()
    for name in kept:
        digest.update(name.encode() + b"\0" + (build / name).read_bytes())
    worker = (web / "sw.js").read_text(encoding="utf-8")
    worker = worker.replace("@BUILD_HASH@", digest.hexdigest()[:16]).replace("@FILES@", json.dumps(["./"] + kept))
    (build / "sw.js").write_text(worker, encoding="utf-8")
    (build / FILE_LIST).write_text("".join(name + "\n" for name in kept + ["sw.js"]), encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])

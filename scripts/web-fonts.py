#!/usr/bin/env python3
"""The browser build's fonts: the Nanum faces cut to the characters the game can show, so the page
downloads about a tenth of a megabyte instead of five.

  web-fonts.py cut OUT_DIR STRINGS.xml...    writes OUT_DIR/<face>.ttf for each face
  web-fonts.py check FONT STRINGS.xml...     exit status 1, naming them, for characters FONT lacks

What the game shows: every text of the language files, and printable ASCII, which the code's own
texts (scores, counters, names typed nowhere else) are written in."""
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

FACES = [Path("/usr/share/fonts/truetype/nanum/NanumGothic.ttf"),
         Path("/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf")]


def shown_characters(string_files):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for f in string_files:
        for node in ET.parse(f).getroot().iter("string"):
            chars.update(node.get("text", ""))
    chars.discard("\n")
    return chars


def cut(out_dir, string_files):
    out = Path(out_dir)
    out.mkdir(parents=True, exist_ok=True)
    text = out / "characters.txt"
    text.write_text("".join(sorted(shown_characters(string_files))), encoding="utf-8")
    for face in FACES:
        subprocess.run([sys.executable, "-m", "fontTools.subset", str(face), f"--text-file={text}",
                        f"--output-file={out / face.name}", "--layout-features=kern", "--no-hinting", "--desubroutinize",
                        "--name-IDs=1,2,3,4,6"], check=True)


def check(font, string_files):
    from fontTools.ttLib import TTFont
    cmap = TTFont(font).getBestCmap()
    missing = {}
    for f in string_files:
        for node in ET.parse(f).getroot().iter("string"):
            for ch in node.get("text", ""):
                if ch != "\n" and ord(ch) not in cmap:
                    missing.setdefault(ch, f"{Path(f).name}: {node.get('name')}")
    for ch, where in sorted(missing.items()):
        print(f"{font}: no glyph for {ch!r} (U+{ord(ch):04X}), used by {where}")
    return 1 if missing else 0


if __name__ == "__main__":
    if len(sys.argv) < 4 or sys.argv[1] not in ("cut", "check"):
        sys.exit(__doc__)
    if sys.argv[1] == "cut":
        cut(sys.argv[2], sys.argv[3:])
    else:
        sys.exit(check(sys.argv[2], sys.argv[3:]))

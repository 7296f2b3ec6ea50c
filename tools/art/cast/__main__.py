"""Draws the characters, effects and board marks into content/. Run it as: python3 tools/art/cast"""

from pathlib import Path

import characters
import effects
import marks

CONTENT = Path(__file__).resolve().parents[3] / "content"


def write(file, text):
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(text, encoding="utf-8")


for module in (characters, effects, marks):
    for name, text in module.pictures():
        write(CONTENT / "Pictures" / f"{name}.svg", text)
for name, text in characters.libraries():
    write(CONTENT / "Library" / f"{name}.xml", text)

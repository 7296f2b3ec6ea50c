"""The small pictures of the board: level stars, bars, damage digits and cell marks."""

from ink import (INK, WHITE, box, centred_frame, darker, fill, flat, glow, group, lighter, line, oval, path, solid,
                 sparkle, star, svg, symmetric)
from palette import BLUE, CREAM, FIRE, GOLD, NIGHT, PINK, RED, SLATE, STEEL, VENOM, YELLOW

# Pen strokes in a box 12 wide and 20 tall, around its centre.
GLYPHS = {
    "0": "M0 10 C-8 10 -8 -10 0 -10 C8 -10 8 10 0 10",
    "1": "M-4 6 L1 10 L1 -10",
    "2": "M-5 6 C-3 12 6 11 5 4 Q4 0 -5 -10 L6 -10",
    "3": "M-5 8 C2 14 10 3 -1 1 C11 0 4 -15 -5 -8",
    "4": "M3 -10 L3 10 L-6 -4 L6 -4",
    "5": "M5 10 L-4 10 L-5 1 C9 6 9 -15 -5 -9",
    "6": "M3 10 C-8 8 -8 -10 0 -10 C8 -10 7 6 -5 0",
    "7": "M-6 10 L6 10 Q0 1 -1 -10",
    "8": "M0 1 C-7 3 -5 10 0 10 C5 10 7 3 0 1 C-8 -1 -7 -10 0 -10 C7 -10 8 -1 0 1",
    "9": "M-3 -10 C8 -8 8 10 0 10 C-8 10 -7 -6 5 0",
    "M": "M-8 -10 L-7 10 L0 -2 L7 10 L8 -10",
    "I": "M0 10 L0 -10",
    "S": "M5 8 C-3 14 -10 4 0 0 C10 -4 3 -14 -5 -8",
}

DIGIT_COLORS = {
    "Player": CREAM,
    "Enemy": "#ff7a70",
    "Skill": "#ffc94d",
    "Heal": "#86f07a",
    "Drain": PINK,
    "Shield": STEEL,
    "Mana": "#6cc6ff",
    "Bolt": YELLOW,
    "Echo": "#cf9dff",
    "Fire": FIRE,
    "Tick": VENOM
}

# Two levels share a metal; the seventh stands alone.
LEVEL_COLORS = ["#e39a5c"] * 2 + ["#dbe8fa"] * 2 + [GOLD] * 2 + ["#d58cff"]

HEATER_SHIELD = symmetric("M0 15 Q6 11 13 12 Q14 -8 0 -16")


def lettering(strokes, color, weight=5):
    return line(strokes, INK, weight + 5.5) + line(strokes, darker(color, 0.2), weight) + line(
        strokes.at(-0.3, 0.5), color, weight - 1.2)


def damage_pictures():
    for name, color in DIGIT_COLORS.items():
        for digit in "0123456789":
            yield f"Damage/{name}_{digit}", svg(lettering(path(GLYPHS[digit]), color), centred_frame(24, 32))
    for digit in "0123456789":
        slanted = path(GLYPHS[digit]).mapped(lambda x, y: (x + 0.14 * y, 1.1 * y))
        yield f"Damage/Critical_{digit}", svg(lettering(slanted, YELLOW, 5.6), centred_frame(28, 36))
    miss = group(*(lettering(path(GLYPHS[letter]).scaled(0.85).at(x, 0), STEEL, 4.4)
                   for letter, x in zip("MISS", (-21, -5, 8, 23))))
    yield "Damage/Miss", svg(miss, centred_frame(68, 30))
    yield "Damage/Block", svg(solid(HEATER_SHIELD, STEEL, fill(sparkle(0, 1, 9), BLUE)), centred_frame(32, 36))
    exclamation = lettering(path("M1 11 L0 -1 M-1 -11 L-1 -11.1"), YELLOW, 6)
    yield "Damage/Critical", svg(exclamation, centred_frame(16, 36))
    burst = flat(star(0, 0, 44, 24, 9), RED, 5) + fill(star(0, 0, 28, 15, 9), FIRE)
    yield "Damage/Burst", svg(burst, centred_frame(96, 96))


def _stars(count, radius=13):
    return [star(x, -1, radius, radius * 0.56) for x in ((0, ), (-12, 12))[count - 1]]


def level_pictures():
    for level, color in enumerate(LEVEL_COLORS, 1):
        highest = level == len(LEVEL_COLORS)
        stars = group(*(solid(shape, color) for shape in _stars(2 - level % 2, 16 if highest else 13)))
        if highest:
            stars = solid(path("M8 -7 Q26 -9 30 8 Q20 2 8 4 Z").paired(), GOLD, shine=False) + stars
        yield f"Sprites/Level_Star_{level}", svg(stars, centred_frame(64, 36))
        badge = flat(oval(0, 0, 10.5), color, 2.4) + line(path(GLYPHS[str(level)]).scaled(0.62, 0.55), INK, 3)
        yield f"Sprites/Level_Bar_{level}", svg(badge.placed(-42, 2), centred_frame(108, 28))
    for count in (1, 2):
        flash = group(*(flat(shape, WHITE, 4, WHITE) for shape in _stars(count)))
        yield f"Sprites/Level_Star_Effect_{count}", svg(glow(0, 0, 24, WHITE) + flash, centred_frame(64, 48))


def _bar(color, height):
    art = fill(box(0, 0, 64, height, 1.5), color) + fill(box(0, height / 4, 62, height / 4, 0.5), lighter(color, 0.35))
    return svg(art, centred_frame(64, height))


def bar_pictures():
    for name, color in (("Unit_Bar", "#66d65c"), ("Unit_Bar_Trail", "#f2ffc9"), ("Enemy_Bar", "#f0544f"),
                        ("Enemy_Bar_Trail", "#ffdcb0"), ("Shield_Bar", "#e6eefc")):
        yield f"Sprites/{name}", _bar(color, 8)
    yield "Sprites/Mana_Bar", _bar(BLUE, 4)
    for name, height in (("HPBar_Back", 20), ("HPBar_Back_Small", 14)):
        yield f"Sprites/{name}", svg(flat(box(0, 0, 67, height - 3, 3), NIGHT, 3), centred_frame(70, height))
    yield "Board/ItemPip", svg(flat(star(0, 0, 5.5, 5.5, 2), GOLD, 2), centred_frame(14, 14))
    yield "Board/BuffFrame", svg(flat(box(0, 0, 27, 27, 7), "#f3e9d2", 2.6), centred_frame(30, 30))
    yield "Board/BuffFill", svg(fill(box(0, 0, 27, 27, 7), lighter(SLATE, 0.15)), centred_frame(30, 30))


def cell_pictures():
    """Cells are white, for the grid to tint."""
    frame = centred_frame(102, 102)
    face = box(0, 0, 92, 92, 14)
    corner = path("M-44 22 L-44 32 Q-44 44 -32 44 L-22 44").paired()
    corners = corner + corner.scaled(1, -1)
    yield "Board/Cell", svg(fill(face, WHITE).faded(0.75) + line(face, WHITE, 3.5), frame)
    yield "Board/CellRange", svg(fill(face, WHITE).faded(0.5) + line(box(0, 0, 90, 90, 13), WHITE, 5), frame)
    yield "Board/CellMerge", svg(
        fill(face, YELLOW).faded(0.3) + line(corners, INK, 11) + line(corners, YELLOW, 6), frame)


def pictures():
    """Every picture of this module, as pairs of name and file text."""
    for family in (damage_pictures, level_pictures, bar_pictures, cell_pictures):
        yield from family()

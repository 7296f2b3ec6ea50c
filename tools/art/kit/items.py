"""Item icons, on a 64 by 64 grid. Weapons stand upright: the game tilts them."""

import icons
from draw import (
    fill,
    flat,
    glow,
    join,
    line,
    mirrored,
    oval,
    place,
    polygon,
    polar,
    rect,
    rod,
    save,
    solid,
    star,
    twinkle,
)
from palette import (
    AMBER,
    BRONZE,
    CREAM,
    GO,
    GOLD,
    INK,
    MANA,
    OAK,
    PARCHMENT,
    RARE,
    STEEL,
    TEAL,
    WARN,
    WHITE,
    WOOD,
    light,
    shade,
)

# The material and the trim of each tier.
TIERS = ((STEEL, BRONZE), ("#62b8f5", STEEL), ("#b97ff0", GOLD), (GOLD, WARN))


def shrunk(x, y, scale, *parts, turn=0):
    """An icon's drawing with its centre moved to (x, y)."""
    return place(x, y, place(-32, -32, parts), scale=scale, turn=turn)


def sword(metal, trim):
    return join(
        rod("M32 47v9", WOOD, 5),
        solid("M32 2l10 11l-2 31h-16l-2-31z", metal, fill("M32 0h14v46h-14z", shade(metal, 0.16)), depth=1.5),
        solid("M15 38q17 7 34 0q3 6-3 9q-14 4-28 0q-6-3-3-9z", trim, depth=1.5),
        flat(oval(32, 58, 4), trim),
    )


def axe(metal, trim):
    blade = solid(
        "M29 15q-9 0-14-8q-16 18 0 36q5-9 14-9z", metal, line("M13 12q-9 13 0 26", light(metal, 0.7), 4), depth=2
    )
    return join(rod("M32 8v50", OAK, 5), mirrored(32, blade), solid(rect(26, 15, 12, 19, 4), trim, depth=1.5))


def staff(metal, trim):
    return join(
        rod("M32 32v26", OAK, 5.5),
        solid(oval(32, 17, 13), metal, fill(oval(27, 12, 3.5), WHITE)),
        rod("M16 17q1 16 16 17q15-1 16-17", trim, 4.5, 2.5),
    )


def wand(metal, trim):
    return join(
        rod("M32 34v24", CREAM, 5),
        solid("M40 2l-25 21h14l-2 17l23-25h-14z", metal, depth=2),
        solid(rect(24, 36, 16, 8, 4), trim, depth=1),
    )


def bow(metal, trim):
    limbs = "M45 6q-5 1-8 4q-19 6-19 22t19 22q3 3 8 4"
    return join(
        line("M42 9v46", INK, 5),
        line("M42 9v46", CREAM, 1.8),
        rod(limbs, metal, 6),
        solid(rect(12, 25, 12, 14, 4), trim, depth=1.5),
    )


def spear(metal, trim):
    return join(
        rod("M32 32v27", OAK, 4.5),
        solid("M34 35q10-2 19 5l-7 3l4 7q-8-4-16-3z", trim, depth=1.5),
        solid(
            "M32 2q13 15 12 20l-12 12l-12-12q-1-5 12-20z",
            metal,
            fill("M32 0h14v36h-14z", shade(metal, 0.16)),
            depth=1.5,
        ),
        solid(rect(25, 30, 14, 7, 3), trim, depth=1),
    )


def shield(metal, trim):
    face = "M32 13q8 4 17 5v12q0 15-17 23q-17-8-17-23v-12q9-1 17-5z"
    return join(
        solid(icons.SHIELD, trim, depth=2), solid(face, metal, depth=3, ink=2), flat(twinkle(32, 32, 12), CREAM, 2)
    )


def armor(metal, trim):
    return join(
        solid(
            "M23 10q9 8 18 0l9 5v18q-5 6-4 13l3 10q-17 7-34 0l3-10q1-7-4-13v-18z",
            metal,
            line("M32 18v26", shade(metal, 0.35), 2),
        ),
        solid(rect(16, 43, 32, 7, 3), trim, depth=1),
        mirrored(32, flat("M8 17l-2-11l10 5z", CREAM, 2.5), solid("M22 10q-18-1-18 19q15 2 18-19z", trim, depth=2)),
    )


def equipment():
    drawings = {}
    for family in (sword, axe, staff, wand, bow, spear, shield, armor):
        for tier, (metal, trim) in enumerate(TIERS, 1):
            halo = glow(32, 32, 32, light(GOLD), 0.9) if tier == len(TIERS) else ""
            glints = [
                flat(twinkle(x, y, size), WHITE, 1.5)
                for x, y, size in ((55, 53, 7), (8, 54, 6), (55, 9, 7))[: tier - 1]
            ]
            drawings[f"{family.__name__.title()}_{tier}"] = [halo, family(metal, trim), glints]
    return drawings


def purse(coins):
    silver = icons.coin(STEEL, twinkle(32, 32, 15))
    spots = ((52, 52), (12, 53), (10, 41), (55, 39))
    return join(
        shrunk(32, 33, 0.8 + coins * 0.05, icons.pouch()), [shrunk(x, y, 0.34, silver) for x, y in spots[:coins]]
    )


def horn(colour):
    bands = line("M25 34l-3 22M37 24l13 18", INK, 9) + line("M25 34l-3 22M37 24l13 18", colour, 5)
    return join(
        solid("M4 34q22 16 31-20l25 8q-6 46-55 22z", PARCHMENT, bands),
        place(48, 16, solid(oval(0, 0, 14, 7.5), colour, depth=1.5), fill(oval(0, 0, 8.5, 3), INK), turn=18),
    )


def mirror(colour):
    sheen = line("M20 30l16-17M29 33l12-13", WHITE, 3.5, 0.9)
    return icons.turned(
        20,
        rod("M32 46v13", colour, 6),
        solid(oval(32, 24, 19, 22), colour, depth=2),
        solid(oval(32, 24, 13, 16), "#bfe8f7", sheen, depth=2, ink=2),
    )


def tome(colour):
    return join(
        solid(rect(10, 9, 44, 50, 6), PARCHMENT, depth=2),
        solid("M10 53v-42q0-6 6-6h38v44h-38q-6 0-6 4z", colour),
        line("M19 6v42", INK, 2),
        flat("M36 13l12 14h-7v13h-10v-13h-7z", CREAM, 2.5),
    )


def instants():
    drawings = {
        "Banner": icons.currencies()["Life"],
        "Feast": [
            solid(oval(32, 48, 29, 11), CREAM, depth=2),
            rod("M40 26l12-11", CREAM, 5),
            [flat(oval(x, y, 4.5), CREAM, 2.5) for x, y in ((52, 10), (57, 16))],
            solid(
                "M45 22c6 12-2 28-19 28c-22 0-22-28-2-31q12-2 21 3z", "#d9803f", line("M20 29l5 6M28 26l5 6", WOOD, 2.5)
            ),
        ],
        "LuckyStar": [
            solid(star(32, 34, 30, 17), GOLD),
            mirrored(32, fill(oval(25.5, 32, 2.2, 3.2), INK), fill(oval(21, 38, 3, 2), WARN, 0.6)),
            line("M28 39q4 4 8 0", INK, 2.5),
        ],
    }
    for tier, colour in enumerate((GO, MANA, RARE), 1):
        drawings |= {
            f"Purse_{tier}": purse(2 * tier - 2),
            f"Horn_{tier}": horn(colour),
            f"Mirror_{tier}": mirror(colour),
            f"Tome_{tier}": tome(colour),
        }
    return drawings


def rune(colour, sign):
    stone = polygon(polar(32, 32, 30, angle) for angle in range(30, 390, 60))
    return join(
        solid(stone, shade(colour, 0.3), glow(32, 32, 27, colour, 1), depth=3), rod(sign, light(colour, 0.85), 4.5, 2)
    )


def portal(colour, arrow):
    swirl = line("M32 38q8-1 3-5q-14-3-17 5q3 9 20 7q12-3 10-10", light(colour, 0.6), 3)
    return join(
        solid(oval(32, 38, 29, 21), colour, depth=2),
        flat(oval(32, 38, 22, 14), shade(colour, 0.65), 2),
        swirl,
        solid(arrow, CREAM, depth=1.5),
    )


def tile_buffs():
    inward, outward = "M26 3h12v12h8l-14 16l-14-16h8z", "M26 31h12v-12h8l-14-16l-14 16h8z"
    return {
        "Rune_Might": rune(WARN, "M21 21l22 22M43 21l-22 22M19 36l9 9M45 36l-9 9"),
        "Rune_Haste": rune(AMBER, "M20 21l10 11l-10 11M34 21l10 11l-10 11"),
        "Rune_Warding": rune(MANA, "M32 19l12 4q1 17-12 23q-13-6-12-23z"),
        "Rune_Wisdom": rune(RARE, "M17 32q15-17 30 0q-15 17-30 0zM32 31.5v1"),
        "Rune_Vigor": rune(GO, "M32 45c-24-16-8-32 0-19c8-13 24 3 0 19z"),
        "Rune_Kings": rune(GOLD, "M21 42l-3-18l9 7l5-12l5 12l9-7l-3 18z"),
        "Portal_Hero": portal(TEAL, inward),
        "Portal_Hero_Exit": portal(TEAL, outward),
        "Portal_Monster": portal(WARN, inward),
        "Portal_Monster_Exit": portal(WARN, outward),
    }


def draw_all():
    for name, drawing in (equipment() | instants() | tile_buffs()).items():
        save(f"ItemIcons/{name}", 44, 44, drawing, view=(-1, -1, 66, 66))

"""Icons, each drawn on a 64 by 64 grid."""

from draw import (
    arch,
    fill,
    flat,
    join,
    line,
    mirrored,
    oval,
    place,
    polar,
    polygon,
    puff,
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
    GEM,
    GO,
    GOLD,
    HAZE,
    INK,
    IRON,
    MANA,
    NIGHT,
    OAK,
    PARCHMENT,
    PINK,
    RARE,
    RED,
    SKIN,
    STEEL,
    STONE,
    WARN,
    WHITE,
    WOOD,
    light,
    shade,
)

HEART = "M32 57C10 42 4 32 5 22C7 6 26 4 32 18C38 4 57 6 59 22C60 32 54 42 32 57z"
SHIELD = "M32 5q12 7 24 7v18q0 20-24 30q-24-10-24-30v-18q12 0 24-7z"


def glyph(outline, width=8, colour=CREAM):
    """A plain sign for the face of a button."""
    return rod(outline, colour, width)


def turned(degrees, *parts, scale=1):
    return place(32, 32, place(-32, -32, parts), turn=degrees, scale=scale)


def coin(colour, emblem):
    return join(
        solid(oval(32, 32, 27), colour),
        flat(oval(32, 32, 19), shade(colour, 0.12), 2, shade(colour, 0.45)),
        place(1, 2, fill(emblem, shade(colour, 0.5))),
        fill(emblem, light(colour, 0.6)),
    )


def gem(colour):
    outline = "M17 10h30l13 16l-28 32l-28-32z"
    return join(
        fill(outline, colour),
        fill("M17 10h15l-10 16h-18z", light(colour, 0.65)),
        fill("M32 10l10 16h-20z", light(colour, 0.35)),
        fill("M42 26h18l-28 32z", shade(colour, 0.35)),
        fill("M4 26h18l10 32z", light(colour, 0.2)),
        line(outline),
        fill(twinkle(20, 19, 7), WHITE),
    )


def key(colour, jewel, bow):
    return turned(
        40,
        solid("M28 24h8v18h10v6h-5v4h5v7h-10q0 4-4 4t-4-4z", colour, depth=2),
        solid(bow, colour, depth=3),
        flat(oval(32, 16, 5.5), jewel, 2.5),
    )


def sword(blade=STEEL):
    return join(
        rod("M32 46v11", WOOD, 5),
        solid("M32-3l8 10v37h-16v-37z", blade, depth=1.5),
        fill("M32 0l6.5 7.5v35h-6.5z", shade(blade, 0.2)),
        solid(rect(18, 42, 28, 8, 4), GOLD, depth=1.5),
        flat(oval(32, 61, 4.5), GOLD),
    )


def hammer():
    return turned(35, rod("M32 20v39", OAK, 7), solid(rect(12, 7, 40, 21, 5), STEEL, fill(rect(27, 0, 10, 40), IRON)))


def skull(colour):
    return join(
        solid("M32 12c26 0 28 28 14 34v8q0 4-4 4h-20q-4 0-4-4v-8c-14-6-12-34 14-34z", colour),
        mirrored(32, fill("M17 30l12 5q0 7-6 7t-6-12z", INK), line("M28 52v5", INK, 2.5)),
        fill("M32 41l3 6h-6z", INK),
    )


def crown():
    return join(
        solid("M10 52l-5-32l15 12l12-20l12 20l15-12l-5 32z", GOLD),
        solid(rect(9, 46, 46, 10, 4), AMBER, depth=1),
        [flat(oval(x, y, 4), light(GOLD), 2.5) for x, y in ((6, 18), (32, 10), (58, 18))],
        flat("M32 30l5 6l-5 6l-5-6z", WARN, 2),
    )


def pouch():
    return join(
        solid("M24 20l-6-13q7 3 14-2q7 5 14 2l-6 13z", OAK, depth=2),
        solid("M24 20c-26 18-22 39 8 39s34-21 8-39z", OAK),
        rod("M23 20h18", WARN, 4, 2.5),
        place(18, 27, coin(STEEL, twinkle(32, 32, 15)), scale=0.44),
    )


def chest():
    return join(
        solid(rect(7, 30, 50, 26, 4), WOOD),
        solid("M6 33v-8q0-15 14-15h24q14 0 14 15v8z", OAK),
        mirrored(32, flat("M14 56v-32q0-11 4-14h6q-3 4-3 14v32z", GOLD, 2.5)),
        flat(rect(27, 27, 10, 14, 3), GOLD),
    )


def scroll(*writing):
    return join(
        solid(rect(13, 9, 38, 46), PARCHMENT),
        writing,
        [solid(rect(8, y, 48, 10, 5), "#e6c98f", depth=2) for y in (4, 50)],
    )


def speaker():
    return solid("M6 24h11l16-13v42l-16-13h-11z", CREAM, depth=3)


def lock(shackle):
    return join(
        rod(shackle, STEEL, 6),
        solid(rect(10, 27, 44, 32, 8), GOLD),
        fill(oval(32, 40, 5), INK),
        line("M32 42v8", INK, 4),
    )


def helm():
    return join(
        solid("M30 16q-4-16 20-12q-2 10-12 14z", WARN, depth=2),
        solid("M10 38c0-33 44-33 44 0v14q-22 14-44 0z", STEEL),
        fill("M16 33h32v8h-12v13h-8v-13h-12z", INK),
    )


def castle():
    tower = join(solid(rect(5, 27, 15, 31), STONE, depth=2), solid("M2 28l10.5-17l10.5 17z", WARN, depth=2))
    return join(
        line("M32 18v-14"),
        flat("M32 3l12 4l-12 5z", GOLD, 2.5),
        solid("M18 58v-39h7v5h4v-5h6v5h4v-5h7v39z", STONE),
        mirrored(32, tower),
        flat(arch(32, 58, 14, 21), WOOD),
    )


def flame(colour):
    """A flame standing on (32, 60)."""
    return join(
        solid("M32 60c-26 0-27-24-16-38q2 7 6 8q-2-16 13-27q-1 14 10 22q3-2 3-7c12 18 10 42-16 42z", colour),
        fill("M32 56c-14 0-13-12-7-19q2 4 4 3q0-8 5-12q1 9 7 14c4 6 2 14-9 14z", light(colour, 0.7)),
    )


def question(colour):
    return glyph("M20 21c0-16 25-16 25-1c0 9-13 9-13 19", colour=colour) + flat(oval(32, 54, 5.5), colour)


def gear():
    teeth = polygon(
        polar(32, 32, radius, tooth * 45 + offset)
        for tooth in range(8)
        for radius, offset in ((21, -15), (28, -9), (28, 9), (21, 15))
    )
    return solid(teeth, STEEL, depth=3) + flat(oval(32, 32, 9), HAZE)


def currencies():
    horns = "M20 22q2 6 8 5h8q6 1 8-5q3 9-5 11l-2 10q-5 4-10 0l-2-10q-8-2-5-11z"
    return {
        "Gold": coin(GOLD, horns),
        "Silver": coin(STEEL, twinkle(32, 32, 15)),
        "Cash": gem(GEM),
        "Heart": solid(HEART, RED, fill(oval(18, 21, 5, 4), WHITE, 0.8), depth=5),
        "Life": [
            rod("M13 8v50", OAK, 4),
            solid("M16 10q10-5 20 0t22-1l-8 15l8 14q-12 6-22 1t-20 0z", WARN),
            fill(star(32, 24, 8, 4), GOLD),
            flat(oval(13, 7, 4.5), GOLD),
        ],
        "Key0": key(BRONZE, NIGHT, oval(32, 16, 13)),
        "Key1": key(STEEL, MANA, "M32 0l16 16l-16 16l-16-16z"),
        "MissionKey": key("#8fe8a0", NIGHT, puff(32, 16, 10, 10, 3, -90)),
        "Key2": key(GOLD, RARE, puff(32, 16, 11, 11, 5, -90)),
        "Exp": [solid(star(32, 34, 30, 17), MANA), line("M24 38l8-8l8 8", CREAM, 5)],
        "Star": solid(star(32, 34, 30, 15), GOLD),
        "StarEmpty": flat(star(32, 34, 30, 15), NIGHT),
        "Point": flame(AMBER),
    }


def signs():
    chevron = "M39 13l-19 19l19 19"
    arrow = "M32 6l24 27h-14v24h-20v-24h-14z"
    return {
        "Close": glyph("M17 17l30 30M47 17l-30 30", 10),
        "Check": glyph("M12 34l14 14l26-30", 10, "#7fdc6a"),
        "Plus": glyph("M32 13v38M13 32h38", 11),
        "Minus": glyph("M13 32h38", 11),
        **{
            name: glyph(outline, 10)
            for name, outline in (
                ("Left", chevron),
                ("Right", "M25 13l19 19l-19 19"),
                ("Up", "M13 40l19-19l19 19"),
                ("Down", "M13 24l19 19l19-19"),
            )
        },
        "Upgrade": solid(arrow, "#7fdc6a"),
        "Downgrade": solid("M32 58l24-27h-14v-24h-20v24h-14z", WARN),
        "Next": solid("M8 18h48l-24 32z", GOLD),
        "Play": solid("M18 9l36 23l-36 23z", CREAM),
        "Skip": [solid(f"M{x} 13l26 19l-26 19z", CREAM, depth=3) for x in (32, 8)],
        "Pause": [solid(rect(x, 11, 14, 42, 4), CREAM, depth=3) for x in (14, 36)],
        "Info": [solid(oval(32, 32, 27), MANA), line("M32 30v16", CREAM, 8), fill(oval(32, 18, 4.5), CREAM)],
        "Question": question(CREAM),
        "Warning": [
            solid("M27 9q5-7 10 0l22 40q3 8-5 8h-44q-8 0-5-8z", GOLD),
            line("M32 22v15", INK, 6),
            fill(oval(32, 47, 3.5), INK),
        ],
        "Refresh": [glyph("M50 41a20 20 0 1 1-5-23"), flat("M57 8l-1 22l-21-5z", CREAM)],
        "Swap": [
            solid("M8 15h28v-10l21 15l-21 15v-10h-28z", CREAM, depth=2),
            solid("M56 39h-28v-10l-21 15l21 15v-10h28z", GOLD, depth=2),
        ],
        "Exit": [solid(rect(8, 7, 32, 50, 4), OAK), solid("M26 27h17v-10l17 15l-17 15v-10h-17z", CREAM, depth=2)],
        "Search": [
            rod("M40 40l15 15", OAK, 8),
            solid(oval(26, 26, 20), STEEL, depth=2),
            flat(oval(26, 26, 13), "#a8dcfa"),
        ],
        "Eye": [
            solid("M3 32q29-38 58 0q-29 38-58 0z", CREAM, depth=3),
            flat(oval(32, 32, 12), MANA),
            fill(oval(32, 32, 5.5), INK),
            fill(oval(27, 27, 3), WHITE),
        ],
        "Lock": lock("M20 28v-8a12 12 0 0 1 24 0v8"),
        "Unlock": lock("M20 28v-10a12 12 0 0 1 23-4"),
    }


def services():
    globe = oval(32, 32, 27)
    return {
        "Globe": [solid(globe, MANA), line(oval(32, 32, 12, 26) + "M8 22h48M8 42h48", CREAM, 3), line(globe)],
        "Settings": gear(),
        "Post": [
            solid(rect(4, 13, 56, 40, 6), PARCHMENT),
            line("M7 50l18-17M57 50l-18-17", "#bfa176", 2.5),
            flat("M6 15l26 23l26-23z", CREAM),
            solid(oval(32, 36, 8), WARN, depth=1.5),
        ],
        "Missions": scroll([line(f"M19 {y}l3 4l6-8", GO, 3.5) + line(f"M34 {y}h10", WOOD) for y in (24, 39)]),
        "Terms": scroll(line("M21 23h22M21 32h22M21 41h13", WOOD)),
        "Ranking": [
            mirrored(32, rod("M17 14h-10q-1 17 14 19", GOLD, 4)),
            solid(rect(27, 36, 10, 16), AMBER, depth=1),
            solid("M15 6h34v14c0 27-34 27-34 0z", GOLD),
            solid(rect(17, 49, 30, 10, 3), WOOD, depth=2),
            fill(star(32, 21, 9, 4), CREAM),
        ],
        "Profile": [
            solid("M9 59c0-26 46-26 46 0z", MANA),
            solid(oval(32, 29, 15), SKIN, depth=3),
            place(15, -2, crown(), scale=0.53, squash=0.85),
            mirrored(32, fill(oval(26.5, 31, 2, 2.8), INK)),
        ],
        "Advert": [
            solid(rect(5, 9, 54, 46, 6), HAZE, depth=2),
            flat(rect(5, 20, 54, 24), MANA, 2.5),
            [fill(rect(x, y, 6, 5, 1), CREAM) for x in range(11, 50, 12) for y in (12.5, 46.5)],
            flat("M26 23l16 9l-16 9z", CREAM, 2),
        ],
        "Clock": [
            solid(oval(32, 32, 27), GOLD, depth=2),
            flat(oval(32, 32, 20), CREAM, 2.5),
            line("M32 19v13l9 6", INK, 4),
        ],
        "Sound": [speaker(), glyph("M41 24q5 8 0 16M49 15q12 17 0 34", 3.5)],
        "Mute": [speaker(), glyph("M43 25l14 14M57 25l-14 14", 4, WARN)],
        "Music": solid(
            "M21 12l35-7v38c0 14-21 14-21 3q1-9 14-8v-18l-21 4v26c0 14-22 14-22 3q1-9 15-8z", CREAM, depth=2
        ),
        "Copy": [
            solid(rect(9, 6, 33, 40, 6), "#e6c98f"),
            solid(rect(22, 18, 33, 40, 6), CREAM),
            line("M31 31h15M31 39h15M31 47h8", WOOD),
        ],
        "Pencil": turned(
            45,
            solid(rect(23, 8, 18, 40), GOLD),
            flat("M23 48h18l-9 18z", PARCHMENT),
            fill("M28 58h8l-4 8z", INK),
            solid("M23 10v-6q0-5 5-5h8q5 0 5 5v6z", PINK, depth=2),
        ),
        "Trash": [
            solid("M13 19h38l-4 39h-30z", STEEL),
            line("M26 28v21M38 28v21", IRON),
            line("M25 11v-5h14v5"),
            solid(rect(8, 11, 48, 9, 4), STEEL, depth=1),
        ],
        "Community": [
            solid("M36 22h14q10 0 10 10v8q0 8-6 10l2 9l-11-9h-9q-10 0-10-10z", MANA),
            solid("M15 7h22q11 0 11 11v10q0 11-11 11h-15l-13 10l2-11q-7-2-7-10v-10q0-11 11-11z", CREAM),
            [fill(oval(x, 23, 3), INK) for x in (16, 26, 36)],
        ],
        "Gift": [
            mirrored(32, flat("M32 19c-26 0-16-26 0 0z", GOLD)),
            solid(rect(10, 28, 44, 30, 4), WARN),
            solid(rect(6, 19, 52, 13, 4), WARN, depth=2),
            flat(rect(27, 19, 10, 39), GOLD),
        ],
        "Chest": chest(),
        "Crown": crown(),
        "Map": [
            solid("M5 14l18-6l18 6l18-6v42l-18 6l-18-6l-18 6z", PARCHMENT, fill("M23 8l18 6v42l-18-6z", "#e6c98f")),
            line("M13 43q10-18 17-8t13-7", WOOD, 3, dashes="1 6"),
            line("M45 19l8 8M53 19l-8 8", WARN, 4),
        ],
        "Meter": [
            solid(rect(x, top, 14, 57 - top, 3), colour, depth=2)
            for x, top, colour in ((7, 34, MANA), (25, 8, WARN), (43, 22, GOLD))
        ],
    }


def lobby_tabs():
    awning = "M11 8h42l8 19a7.25 7 0 0 1-14.5 0a7.25 7 0 0 1-14.5 0a7.25 7 0 0 1-14.5 0a7.25 7 0 0 1-14.5 0z"
    return {
        "TabShop": [
            flat(rect(11, 24, 42, 24), shade(WOOD, 0.6)),
            place(22, 32, coin(GOLD, star(32, 32, 12, 6)), scale=0.32),
            solid(rect(7, 46, 50, 12, 3), OAK, depth=2),
            solid(awning, WARN, fill("M22 8h10v28h-15zM43 8h10l9 19v9h-15z", CREAM), depth=2),
        ],
        "TabDeck": [
            place(22, 33, solid(rect(-15, -22, 30, 44, 5), RARE, depth=2), turn=-16),
            place(
                39,
                33,
                solid(rect(-18, -25, 36, 50, 5), GOLD, depth=2),
                flat(rect(-13, -20, 26, 40, 2), MANA, 2),
                place(-15, -15, helm(), scale=0.47),
                turn=9,
            ),
        ],
        "TabHome": castle(),
        "TabBuildings": [
            place(12, -1, flame(AMBER), scale=0.62),
            solid(rect(24, 42, 16, 12), STONE, depth=2),
            solid("M9 32h46q-3 14-23 14t-23-14z", STONE, depth=3),
            solid(rect(15, 52, 34, 8, 3), STONE, depth=2),
        ],
        "TabArchive": [
            solid(rect(10, 8, 44, 51, 6), PARCHMENT, depth=2),
            solid("M10 53v-42q0-6 6-6h38v44h-38q-6 0-6 4z", "#3f86d8"),
            line("M19 6v42", INK, 2),
            place(22, 12, crown(), scale=0.45),
            flat("M38 50v12l5-3l5 3v-12z", WARN, 2),
        ],
    }


def battle():
    horn = solid("M20 24q-18-4-14-21q5 10 21 11z", PARCHMENT, depth=2)
    return {
        "Attack": turned(45, sword()),
        "Magic": [
            rod("M10 55l24-24", WOOD, 5),
            place(39, 25, solid(star(0, 0, 22, 11), RARE, depth=3), turn=12),
            fill(twinkle(12, 16, 8), light(RARE)),
            fill(twinkle(52, 53, 7), light(RARE)),
        ],
        "Speed": solid("M38 3l-27 33h17l-5 25l30-35h-18z", GOLD, depth=3),
        "Shield": solid(
            SHIELD, STEEL, flat("M32 14q8 4 16 5v11q0 14-16 22q-16-8-16-22v-11q8-1 16-5z", MANA, 2), depth=2
        ),
        "Health": solid(HEART, GO, line("M32 25v16M24 33h16", CREAM, 6)),
        "Mana": solid(
            "M32 4c10 15 20 24 20 36a20 20 0 0 1-40 0c0-12 10-21 20-36z", MANA, line("M21 39q0 8 6 11", CREAM)
        ),
        "Range": [
            solid(oval(32, 32, 27), WARN),
            fill(oval(32, 32, 18), CREAM),
            fill(oval(32, 32, 10), WARN),
            fill(oval(32, 32, 3.5), CREAM),
        ],
        "Battle": mirrored(32, turned(42, sword(), scale=0.98)),
        "Hero": helm(),
        "Slot": [
            solid("M32 30l29 14l-29 15l-29-15z", GO, depth=3),
            place(12, 2, glyph("M32 13v38M13 32h38", 13), scale=0.63),
        ],
        "Dice": turned(
            12,
            solid(rect(9, 9, 46, 46, 10), CREAM),
            [fill(oval(x, y, 4.2), INK) for x, y in ((21, 21), (43, 21), (21, 43), (43, 43))],
            fill(oval(32, 32, 4.2), WARN),
        ),
        "Elite": [mirrored(32, horn), skull("#c9a0f0")],
        "Boss": [place(3, 8, skull(CREAM), scale=0.9), place(13, -3, crown(), scale=0.6, squash=0.8)],
        "Skull": place(0, -3, skull(CREAM)),
        "Merchant": pouch(),
        "Sell": [
            turned(-45, solid("M32 0l17 16v42h-34v-42z", PARCHMENT), flat(oval(32, 14, 3.5), NIGHT, 2)),
            place(21, 21, coin(STEEL, twinkle(32, 32, 15)), scale=0.5),
        ],
        "Smith": hammer(),
        "Devil": [
            mirrored(32, horn),
            solid("M32 13c32 0 30 34 0 47c-30-13-32-47 0-47z", WARN),
            mirrored(32, flat("M17 28l12 6q-9 6-12-6z", GOLD, 2)),
            flat("M22 43q10 5 20 0q-10 15-20 0z", CREAM, 2),
        ],
        "Synergy": [
            place(x, y, solid(polygon(polar(0, 0, 15, a) for a in range(30, 390, 60)), colour, depth=3))
            for x, y, colour in ((32, 19, GOLD), (18, 43, MANA), (46, 43, WARN))
        ],
        "Revive": [
            mirrored(32, solid("M26 40q-24 2-23-26q8 9 23 10z", CREAM, depth=2)),
            place(13, 20, solid(HEART, RED, ink=5), scale=0.6),
            rod(oval(32, 12, 10, 4), GOLD, 3, 2),
        ],
    }


# Pictures that the code fetches by name and shows at their own size: name, icon, size.
SPRITES = [
    ("Gold_Icon", "Gold", 40),
    ("Cash_Icon", "Cash", 40),
    ("Meat_Icon", "Heart", 40),
    ("ShopItem_300_Key", "Key0", 80),
    ("ShopItem_301_Key", "Key1", 80),
    ("ShopItem_302_Key", "Key2", 80),
    ("StatIcon_01", "Attack", 32),
    ("StatIcon_02", "Magic", 32),
    ("StatIcon_03", "Speed", 32),
    ("StatIcon_04", "Shield", 32),
    ("Icon_02", "Battle", 48),
    ("Icon_03", "Chest", 48),
    ("Icon_04", "Smith", 48),
    ("Icon_06", "Merchant", 48),
]


def draw_all():
    icons = {**currencies(), **signs(), **services(), **lobby_tabs(), **battle()}
    for name, drawing in icons.items():
        save(f"Icons/{name}", 64, 64, drawing)
    for name, icon, size in SPRITES:
        save(f"Sprites/{name}", size, size, icons[icon], view=(0, 0, 64, 64))

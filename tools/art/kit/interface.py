"""Windows, panels, buttons, gauges and the other pieces that screens are built from."""

from draw import (
    across,
    downward,
    fill,
    flat,
    glow,
    inside,
    join,
    line,
    mirrored,
    outward,
    oval,
    path,
    place,
    polar,
    polygon,
    puff,
    rect,
    save,
    solid,
    star,
    twinkle,
)
from lettering import write
from palette import (
    AMBER,
    BRONZE,
    CREAM,
    GO,
    GOLD,
    HAZE,
    INK,
    IRON,
    MANA,
    NIGHT,
    OAK,
    PARCHMENT,
    RARE,
    SLATE,
    STEEL,
    WARN,
    WHITE,
    WOOD,
    light,
    mix,
    shade,
)

BUTTON_COLOURS = {
    "Primary": "#f8b62d",
    "Go": GO,
    "Warn": WARN,
    "Mana": MANA,
    "Rare": RARE,
    "Neutral": "#6474b8",
    "Wood": "#a86f45",
    "Disabled": "#85879a",
}
ACCENTS = {"Gold": GOLD, "Go": GO, "Warn": WARN, "Mana": MANA, "Rare": RARE}
TIER_COLOURS = ["#45b8ac", "#9aa3b8", MANA, RARE, GOLD]
BUTTON_LIP = 10
BUTTON_TRAVEL = 6


def sliced(name, width, height, border, *parts):
    """Saves a nine-slice picture. The border is one number, or left, top, right and bottom."""
    save(f"Ui/{name}", width, height, parts, slices=(border,) * 4 if isinstance(border, int) else border)


def box(width, height, inset, radius):
    return rect(inset, inset, width - 2 * inset, height - 2 * inset, radius)


def stud(x, y, radius, colour=GOLD):
    return flat(oval(x, y, radius), colour, 2) + fill(
        oval(x - radius / 4, y - radius / 4, radius / 3), light(colour, 0.8)
    )


def sunken(outline, colour, edge=INK, ink=3):
    """A hollow whose upper wall casts a shadow."""
    return join(
        fill(outline, mix(colour, INK, 0.4 if edge == INK else 0.16)),
        inside(outline, place(0, 6, fill(outline, colour))),
        line(outline, edge, ink),
    )


def window(name, colour, edge):
    cap = solid("M3 46v-19q0-24 24-24h19q6 0 6 6v7q0 6-6 6h-12q-12 0-12 12v12q0 6-6 6h-7q-6 0-6-6z", GOLD, depth=3)
    corners = mirrored(96, cap, fill(oval(17, 17, 3.5), shade(GOLD, 0.5)))
    sliced(
        name,
        192,
        200,
        (60, 60, 60, 68),
        fill(rect(4, 14, 184, 186, 30), INK, 0.4),
        solid(box(192, 192, 5, 24), "#a06a42"),
        sunken(box(192, 192, 19, 12), colour, edge),
        line(box(192, 192, 29, 7), mix(colour, OAK, 0.22), 2),
        corners,
        place(0, 192, corners, squash=-1),
    )


def ribbon(name, colour):
    tail = join(
        flat("M58 24h-54l16 29l-16 29h68v-16z", shade(colour, 0.25)), flat("M44 68l28 14v-14z", shade(colour, 0.6))
    )
    band = rect(42, 3, 236, 66, 10)
    sliced(
        name,
        320,
        88,
        (84, 0, 84, 0),
        mirrored(160, tail),
        flat(band, downward(light(colour, 0.16), colour, shade(colour, 0.12))),
        line("M54 11h212", light(colour, 0.55), 3),
        line("M54 61h212", shade(colour, 0.35), 3),
    )


def plate(width, height, radius, colour, rim):
    """A raised plate with a rim and a darker lower edge."""
    return join(
        flat(box(width, height, 2, radius), shade(colour, 0.45)),
        fill(rect(3.5, 3.5, width - 7, height - 12, radius - 2), rim),
        fill(rect(6.5, 7, width - 13, height - 18, radius - 5), colour),
    )


def panels():
    window("Window", SLATE, INK)
    window("WindowParchment", PARCHMENT, shade(WOOD, 0.6))
    for name, colour in {"": WARN, "Gold": AMBER, "Go": GO, "Mana": "#3f86d8", "Rare": "#8d55c8"}.items():
        ribbon(f"Ribbon{name}", colour)
    for name, colour, rim in (
        ("Panel", SLATE, HAZE),
        ("PanelWood", WOOD, OAK),
        ("PanelParchment", PARCHMENT, CREAM),
        ("Row", "#454f86", "#5f6cab"),
        ("RowGold", "#664c3c", GOLD),
        ("RowGo", "#386a55", GO),
        ("RowDim", "#2a3055", "#363e6b"),
        ("PanelDevil", "#47203a", "#a83a4c"),
    ):
        sliced(name, 96, 96, 28, plate(96, 96, 18, colour, rim))
    sliced("Inset", 80, 80, 24, sunken(box(80, 80, 2, 16), NIGHT))
    sliced("InsetParchment", 80, 80, 24, sunken(box(80, 80, 2, 16), "#e6d2a8", "#bfa176"))
    sliced(
        "Pill", 96, 48, (24, 22, 24, 22), line(box(96, 48, 3, 21), HAZE, 5), sunken(box(96, 48, 4, 20), NIGHT, ink=2)
    )
    sliced("Shade", 64, 64, 20, fill(box(64, 64, 0, 16), NIGHT, 0.72))
    sliced("Tooltip", 80, 80, 24, flat(box(80, 80, 2, 16), NIGHT), line(box(80, 80, 5, 13), "#c9a558", 3))
    save(
        "Ui/TooltipTail",
        36,
        24,
        fill("M2 0h32v6l-16 16l-16-16z", NIGHT),
        line("M2 6l16 16l16-16"),
        line("M0 3h3.5l14.5 14.5l14.5-14.5h3.5", "#c9a558"),
    )
    sliced("Bubble", 96, 96, 32, flat(box(96, 96, 2, 26), "#e6d2a8"), fill(rect(3.5, 3.5, 89, 83, 24), CREAM))
    save(
        "Ui/BubbleTail",
        40,
        32,
        fill("M3 3h34v6l-17 20l-17-20z", "#e6d2a8"),
        fill("M5 0h30v5l-15 17l-15-17z", CREAM),
        line("M3 9l17 20l17-20"),
    )
    sliced(
        "Header",
        240,
        56,
        (40, 0, 40, 0),
        solid("M22 3h196l19 25l-19 25h-196l-19-25z", "#a06a42"),
        stud(25, 28, 5),
        stud(215, 28, 5),
    )
    save(
        "Ui/Divider",
        400,
        12,
        fill(rect(0, 5, 400, 2), across((OAK, 0), OAK, OAK, (OAK, 0))),
        fill("M200 0l8 6l-8 6l-8-6z", GOLD),
    )
    save(
        "Ui/Banner",
        720,
        120,
        fill(rect(0, 0, 720, 120), across((NIGHT, 0), *[(NIGHT, 0.88)] * 4, (NIGHT, 0))),
        [fill(rect(0, y, 720, 3), across((GOLD, 0), GOLD, GOLD, (GOLD, 0))) for y in (4, 113)],
    )


def card(colour, rim):
    """A portrait card, 160 by 208."""
    face = box(160, 208, 11, 11)
    return join(
        solid(box(160, 208, 2, 18), rim, depth=3),
        fill(face, downward(shade(colour, 0.35), light(colour, 0.1))),
        inside(face, glow(80, 96, 84, light(colour, 0.7), 0.55)),
        line(face, INK, 2.5),
    )


def cards():
    for name, colour, rim in (
        ("Card", "#4f86c6", OAK),
        ("CardGold", AMBER, GOLD),
        ("CardRare", "#8d55c8", "#cfa6f2"),
        ("CardGo", "#4a9c62", OAK),
        ("CardLocked", "#454a66", IRON),
    ):
        sliced(name, 160, 208, 28, card(colour, rim))
    save("Sprites/Last_Board", 160, 208, card("#4f86c6", OAK), slices=(28,) * 4)
    save("Sprites/Last_Board_New", 160, 208, card(AMBER, GOLD), slices=(28,) * 4)
    save(
        "Ui/CardBack",
        160,
        208,
        card("#3b4a94", GOLD),
        line(box(160, 208, 22, 6), GOLD, 2, 0.6),
        solid("M80 52l40 52l-40 52l-40-52z", NIGHT),
        solid(star(80, 105, 24, 11), GOLD, depth=2),
    )
    sliced("Slot", 96, 96, 28, sunken(box(96, 96, 2, 18), NIGHT), line(box(96, 96, 11, 10), HAZE, 2, 0.45))
    for tier, colour in enumerate(TIER_COLOURS):
        face = box(96, 96, 10, 11)
        sliced(
            f"Tier{tier}",
            96,
            96,
            28,
            solid(box(96, 96, 2, 18), colour, depth=2),
            flat(face, outward(mix(colour, NIGHT, 0.3), mix(colour, NIGHT, 0.68)), 2),
        )
    sliced(
        "Selection",
        96,
        96,
        36,
        [line(box(96, 96, 10, 20), GOLD, width, 0.18) for width in (19, 14, 10)],
        line(box(96, 96, 10, 20), light(GOLD), 5),
    )


def raised(width, height, radius, colour, pressed):
    """A button whose face sinks onto its lip when pressed."""
    drop = BUTTON_TRAVEL if pressed else 0
    tone = shade(colour, 0.1) if pressed else colour
    face_height = height - 7 - BUTTON_LIP
    face = rect(3.5, 3.5 + drop, width - 7, face_height, radius - 1.5)
    glint = radius * 0.3 + 7
    return join(
        flat(rect(2, 2 + drop, width - 4, height - 4 - drop, radius), shade(colour, 0.5), 3.5),
        fill(face, light(tone, 0.5)),
        inside(face, place(0, 4, fill(face, downward(light(tone, 0.2), tone, shade(tone, 0.1))))),
        place(glint + 2, glint + 2 + drop, fill(oval(0, 0, 6, 3), WHITE, 0.7), turn=-40),
    )


def buttons():
    for name, colour in BUTTON_COLOURS.items():
        for state, pressed in (("", False), ("Pressed", True)):
            sliced(f"Button{name}{state}", 128, 88, (28, 28, 28, 32), raised(128, 88, 20, colour, pressed))
            save(f"Ui/Round{name}{state}", 80, 80, raised(80, 80, 36, colour, pressed))


def tabs_and_bars():
    outline = "M2 78v-56q0-20 20-20h84q20 0 20 20v56z"
    sliced("Tab", 128, 80, (28, 28, 28, 12), flat(outline, downward("#3d4678", "#262c50")), line("M22 7h84", HAZE))
    sliced(
        "TabSelected",
        128,
        80,
        (28, 28, 28, 12),
        flat(outline, downward("#fbc94a", AMBER)),
        line("M22 7h84", light(GOLD, 0.7)),
    )
    sliced(
        "BarTab",
        136,
        140,
        20,
        fill(rect(0, 0, 136, 140), downward("#3a4478", NIGHT)),
        fill(rect(0, 0, 2, 140), HAZE, 0.5),
        fill(rect(134, 0, 2, 140), INK),
        fill(rect(0, 0, 136, 12), INK),
        fill(rect(0, 3, 136, 6), "#a06a42"),
        fill(rect(0, 3, 136, 2), OAK),
    )
    chosen = rect(2, 2, 176, 170, 18)
    sliced(
        "BarTabSelected",
        180,
        140,
        28,
        fill(rect(0, 0, 180, 140), INK),
        flat(chosen, GOLD),
        flat(rect(8, 9, 164, 160, 12), downward("#6a8be0", "#3b4a94"), 2),
        glow(90, 60, 70, CREAM, 0.35, 50),
    )
    bar = join(
        fill(rect(0, 0, 128, 88), downward(NIGHT, SLATE)),
        fill(rect(0, 84, 128, 14), INK),
        fill(rect(0, 87, 128, 8), "#a06a42"),
        fill(rect(0, 87, 128, 3), OAK),
        fill(rect(0, 98, 128, 6), downward((INK, 0.4), (INK, 0))),
    )
    sliced("TopBar", 128, 104, (8, 8, 8, 24), bar)
    sliced("BottomBar", 128, 104, (8, 24, 8, 8), place(0, 104, bar, squash=-1))


def controls():
    save("Ui/CheckBox", 56, 56, solid(box(56, 56, 2, 14), HAZE, depth=2), sunken(box(56, 56, 8, 9), NIGHT, ink=2))
    for name, colour, x in (("SwitchOff", NIGHT, 28), ("SwitchOn", GO, 76)):
        save(f"Ui/{name}", 104, 56, sunken(box(104, 56, 4, 24), colour), solid(oval(x, 28, 25), PARCHMENT))
    save("Ui/Knob", 56, 56, solid(oval(28, 28, 25), GOLD), line("M23 20v16M33 20v16", shade(GOLD, 0.45)))
    sliced("Input", 96, 72, 24, sunken(box(96, 72, 2, 16), CREAM, shade(WOOD, 0.7)))
    sliced("ScrollTrack", 12, 48, (0, 8, 0, 8), fill(box(12, 48, 0, 6), INK, 0.5))
    sliced("ScrollThumb", 12, 48, (0, 8, 0, 8), flat(box(12, 48, 1, 5), OAK, 2))
    sliced("Gauge", 96, 32, 14, sunken(box(96, 32, 1.5, 12), NIGHT))
    for name, colour in {**ACCENTS, "White": WHITE}.items():
        bar = box(192, 24, 0, 9)
        sliced(
            f"Fill{name}",
            192,
            24,
            (10, 0, 10, 0),
            fill(bar, shade(colour, 0.22)),
            inside(bar, fill(rect(0, 0, 192, 18), colour)),
            line("M9 6h174", light(colour, 0.55), 4),
        )


def marks():
    for name, colour in (("Badge", WARN), ("BadgeGo", GO)):
        sliced(
            name,
            40,
            40,
            (19, 0, 19, 0),
            flat(box(40, 40, 1.5, 18.5), CREAM),
            fill(box(40, 40, 5, 15), downward(light(colour, 0.15), shade(colour, 0.15))),
        )
    for name, colour in {**ACCENTS, "Gold": AMBER, "Neutral": HAZE}.items():
        sliced(f"Tag{name}", 72, 36, 14, solid(box(72, 36, 2, 11), colour, depth=2))
    save("Ui/Burst", 96, 96, solid(star(48, 48, 45, 36, 12), WARN), line(oval(48, 48, 30), light(WARN), 2))
    save(
        "Ui/LevelShield",
        72,
        80,
        solid("M36 3q16 9 32 8v30q0 24-32 36q-32-12-32-36v-30q16 1 32-8z", GOLD, depth=3),
        flat("M36 12q12 6 24 7v22q0 18-24 28q-24-10-24-28v-22q12-1 24-7z", downward(MANA, "#3556b0"), 2),
    )
    for rank, colour in enumerate((GOLD, STEEL, BRONZE), 1):
        save(
            f"Ui/Medal{rank}",
            72,
            80,
            mirrored(36, flat("M20 44l-11 27l13-2l7 8l9-26z", WARN)),
            solid(puff(36, 33, 27, 27, 12), colour, depth=3),
            line(oval(36, 33, 20), shade(colour, 0.35), 2),
            place(36, 33, write(str(rank), CREAM)),
        )
    for text in [*"0123456789", "9+"]:
        width = 7 + 15 * len(text)
        save(f"Sprites/BottomNumber_{text}", width, 26, place(width / 2, 13, write(text, WHITE, 4.5, 2), scale=0.8))


def pointers():
    hand = (
        "M30 14a10 10 0 0 1 20 0v30q14-8 18 5q14-5 17 8q15-2 15 14v12q0 14-9 24h-50q-14-12-31-36"
        "c-7-12 6-20 14-11l6 8z"
    )
    save(
        "Ui/Hand",
        104,
        128,
        solid(hand, WHITE, depth=5, ink=4),
        line("M50 44v16M68 49v14M85 57v10"),
        solid(rect(36, 102, 60, 22, 8), GOLD, ink=4),
        pivot=(0.38, 0.97),
    )
    save(
        "Ui/Arrow",
        88,
        104,
        solid("M30 4h28q5 0 5 5v39h17q7 1 3 7l-35 43q-4 4-8 0l-35-43q-4-6 3-7h17v-39q0-5 5-5z", GOLD, depth=6, ink=4),
        pivot=(0.5, 0),
    )
    save(
        "Ui/Spinner",
        96,
        96,
        [
            place(*polar(48, 48, 35, i * 40), flat(oval(0, 0, 4 + i * 0.75), GOLD, 2.5), opacity=0.25 + i * 0.75 / 8)
            for i in range(9)
        ],
    )


def tintables():
    """White shapes that take any colour."""
    save("Ui/White", 8, 8, fill(rect(0, 0, 8, 8), WHITE))
    sliced("Rounded", 48, 48, 18, fill(box(48, 48, 0, 16), WHITE))
    sliced("Frame", 48, 48, 20, line(box(48, 48, 2, 16), WHITE, 4))
    save("Ui/Circle", 128, 128, fill(oval(64, 64, 63), WHITE))
    save("Ui/Ring", 128, 128, line(oval(64, 64, 57), WHITE, 12))
    save("Ui/Glow", 256, 256, glow(128, 128, 128, WHITE, 1))
    save("Ui/Sparkle", 64, 64, glow(32, 32, 28, WHITE, 0.6), fill(twinkle(32, 32, 31), WHITE))
    beams = path(
        *(
            polygon([(256, 256), polar(256, 256, 270, angle - 8), polar(256, 256, 270, angle + 8)])
            for angle in range(0, 360, 30)
        )
    )
    save(
        "Ui/Rays",
        512,
        512,
        inside(beams, fill(oval(256, 256, 256), outward(WHITE, (WHITE, 0.5), (WHITE, 0)))),
        glow(256, 256, 150, WHITE, 0.7),
    )
    save("Ui/Fade", 16, 128, fill(rect(0, 0, 16, 128), downward((WHITE, 0), WHITE)))
    save("Ui/Vignette", 180, 320, fill(oval(90, 160, 130, 230), outward((WHITE, 0), (WHITE, 0), (WHITE, 0.25), WHITE)))
    save("Ui/Shadow", 128, 40, fill(oval(64, 20, 62, 18), INK, 0.3))


def draw_all():
    for family in (panels, cards, buttons, tabs_and_bars, controls, marks, pointers, tintables):
        family()

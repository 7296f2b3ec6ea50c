"""Skill icons (an emblem on a tile of its user's colour) and synergy badges, on a 64 by 64 grid."""

import icons
import items
from draw import (
    fill,
    flat,
    glow,
    inside,
    join,
    line,
    mirrored,
    oval,
    place,
    puff,
    rect,
    rod,
    save,
    solid,
    star,
    twinkle,
)
from items import shrunk
from palette import (
    AMBER,
    CREAM,
    GO,
    GOLD,
    INK,
    MANA,
    NIGHT,
    OAK,
    PARCHMENT,
    PINK,
    RARE,
    STEEL,
    TEAL,
    WARN,
    WHITE,
    WOOD,
    light,
    shade,
)

ICE = "#bfeafc"
VENOM = "#9fd84a"
ROYAL = "#3f6fd0"
INDIGO = "#4a48a8"
SAND = "#d9a458"


def around(count, *parts):
    return join(icons.turned(360 * i / count, parts) for i in range(count))


def snowflake():
    arms = "M32 32v-24M25 12l7 7l7-7"
    return join(around(6, line(arms, INK, 9)), around(6, line(arms, ICE, 4)), fill(oval(32, 32, 5), WHITE))


def bell():
    return join(
        rod(oval(32, 10, 4), GOLD, 3, 2.5),
        flat(oval(32, 53, 6), AMBER),
        solid("M32 12c22 0 12 26 23 34q2 5-4 5h-38q-6 0-4-5c11-8 1-34 23-34z", GOLD, line("M12 42h40", AMBER, 3)),
    )


def arrow():
    return join(
        rod("M32 16v40", OAK, 3, 2),
        flat("M32 3l7 15h-14z", STEEL, 2.5),
        flat("M32 46l6 5v10l-6-5l-6 5v-10z", CREAM, 2.5),
    )


def paw(colour):
    toes = ((11, 29), (24, 16), (40, 16), (53, 29))
    return join(
        [solid(oval(x, y, 6.5, 8.5), colour, depth=2) for x, y in toes],
        solid("M32 29c10 0 12 8 17 14c5 14-10 14-17 11c-7 3-22 3-17-11c5-6 7-14 17-14z", colour, depth=3),
    )


def crescent(colour):
    return solid("M36 5a27 27 0 1 0 22 37a22 22 0 0 1-22-37z", colour, depth=3)


def leaf():
    return join(
        solid("M12 52c-10-30 14-44 43-43c1 29-13 53-43 43z", "#8fd862"),
        line("M7 57l36-36M24 40v-13M30 34h13", INK, 2.5),
    )


def bear():
    fur = "#b07848"
    return join(
        mirrored(32, solid(oval(14, 16, 9), fur, fill(oval(14, 16, 4), PARCHMENT), depth=2)),
        solid(oval(32, 35, 25, 23), fur),
        flat(oval(32, 44, 12, 10), PARCHMENT, 2),
        mirrored(32, fill(oval(21, 31, 2.8, 3.4), INK), line("M17 24l8 3", INK, 2.5)),
        fill(oval(32, 40, 5, 3.5), INK),
        line("M32 42v5M27 49q5-3 10 0", INK, 2),
    )


def scarab():
    return join(
        mirrored(32, line("M20 30l-11-6M18 39h-12M20 47l-9 9M28 14q-6-5-2-9", INK, 4)),
        solid(oval(32, 19, 10, 8), GOLD, depth=2),
        solid(oval(32, 40, 17, 19), TEAL, line("M32 30v30M14 31q18-5 36 0", INK, 2.5)),
    )


def streaks(outline):
    return line(outline, WHITE, 3, 0.75)


def hero_skills():
    blade = solid("M32 32q-4-22 22-24q-14 6-10 22z", CREAM, depth=1.5, ink=2.5)
    note = solid("M21 12l35-7v38c0 14-21 14-21 3q1-9 14-8v-18l-21 4v26c0 14-22 14-22 3q1-9 15-8z", CREAM, depth=2)
    return {
        "Bulwark": (ROYAL, items.shield(MANA, STEEL)),
        "Whirlwind": (WARN, [around(4, blade), solid(oval(32, 32, 9), GOLD, depth=2)]),
        "Chime": ("#6fbf7a", [icons.turned(14, bell()), streaks("M8 24q1-8 7-13M57 30q2-7-1-13")]),
        "Fireball": ("#c8502f", icons.turned(50, icons.flame(AMBER), scale=1.08)),
        "Volley": (GO, [shrunk(32 + shift, 32 + shift, 0.9, arrow(), turn=45) for shift in (-12, 0, 12)]),
        "Skewer": (TEAL, [streaks("M8 38l16-16M30 58l14-14"), icons.turned(45, items.spear(STEEL, GOLD), scale=1.25)]),
        "Shadowstep": (
            "#7a4cc0",
            [fill(puff(32, 44, 22, 11, 7), NIGHT, 0.6), mirrored(32, shrunk(32, 31, 0.95, icons.sword(), turn=38))],
        ),
        "Frost": (MANA, [streaks("M3 18h14M0 32h10M3 46h14"), shrunk(38, 32, 0.92, snowflake())]),
        "Quickstep": (PINK, note),
        "WindUp": ("#b8862e", [shrunk(26, 38, 0.85, icons.gear()), shrunk(49, 15, 0.5, icons.gear(), turn=20)]),
        "WildShape": ("#5f8f45", bear()),
        "Starlight": (INDIGO, [crescent(GOLD), flat(star(46, 21, 13, 6), CREAM, 2.5)]),
        "Slam": (WOOD, [flat(star(32, 33, 36, 22, 9), AMBER, 2), shrunk(32, 32, 0.72, paw(PARCHMENT))]),
    }


def monster_skills():
    drop = "M32 4c10 15 20 24 20 36a20 20 0 0 1-40 0c0-12 10-21 20-36z"
    root = solid(
        "M22 62q10-16-2-28q-4-16 14-31q-4 16 4 26q10 14 4 33z", OAK, line("M31 34q6 10 3 20", WOOD, 2), depth=3
    )
    claw = solid("M40 4q-2 34-22 56q6-30 22-56z", CREAM, depth=1, ink=2.5)
    return {
        "Poison": ("#6a4590", [solid(puff(32, 33, 24, 21, 8), VENOM), shrunk(32, 31, 0.58, icons.skull(CREAM))]),
        "Rage": ("#8f2f3c", [icons.flame(WARN), mirrored(32, flat("M17 35l12 6q-9 7-12-6z", GOLD, 2.5))]),
        "Roots": ("#3f6a45", [shrunk(12, 44, 0.6, root, turn=-20), shrunk(52, 44, 0.6, root, turn=20), root]),
        "Ward": (SAND, items.rune(TEAL, "M17 32q15-17 30 0q-15 17-30 0zM32 31.5v1")),
        "Needles": (
            SAND,
            [
                around(10, flat("M28 20l4-19l4 19z", CREAM, 2)),
                solid(oval(32, 32, 17), GO, line(oval(32, 32, 7, 17), shade(GO, 0.5), 2)),
            ],
        ),
        "Oasis": (SAND, [solid(drop, TEAL), line("M32 31v18M23 40h18", CREAM, 6)]),
        "Sting": (
            "#6a4590",
            [
                [solid(oval(x, y, 9), WARN, depth=2) for x, y in ((20, 54), (13, 41), (15, 27))],
                flat("M38 10q22 4 20 26q-6-11-20-12z", CREAM),
                solid(oval(30, 17, 13, 11), WARN, depth=3),
                shrunk(54, 49, 0.34, solid(drop, VENOM, ink=7)),
            ],
        ),
        "Swarm": (SAND, scarab()),
        "Cleave": (
            "#4a5478",
            [fill("M4 30q20-34 56-16q-34-4-56 16z", WHITE, 0.8), shrunk(34, 35, 0.95, items.axe(STEEL, WARN), turn=35)],
        ),
        "Pounce": ("#4a5478", [place(shift, 0, claw) for shift in (-13, 3, 19)]),
        "Snowflake": (ROYAL, snowflake()),
        "Raise": ("#4b3578", [shrunk(32, 30, 1, icons.flame(TEAL)), shrunk(32, 41, 0.68, icons.skull(CREAM))]),
    }


def synergies():
    return (
        (ROYAL, icons.castle()),
        (RARE, [shrunk(43, 38, 0.72, snowflake()), shrunk(21, 28, 0.8, icons.flame(AMBER))]),
        ("#3f7a4a", leaf()),
        (PINK, bell()),
        (INDIGO, [crescent(CREAM), flat(twinkle(46, 20, 12), GOLD, 2.5)]),
        ("#c8502f", [icons.gear(), shrunk(34, 32, 0.75, icons.battle()["Speed"])]),
    )


def badge(outline, face, rim, colour, emblem, scale):
    return join(
        solid(outline, rim, depth=1.5),
        flat(face, shade(colour, 0.3), 1.5),
        inside(face, glow(27, 24, 42, light(colour, 0.25), 1), shrunk(32, 32, scale, emblem)),
    )


def draw_all():
    for name, (colour, emblem) in (hero_skills() | monster_skills()).items():
        save(
            f"SkillIcons/Skill_{name}",
            64,
            64,
            badge(rect(1.5, 1.5, 61, 61, 13), rect(5, 5, 54, 54, 10), light(colour, 0.3), colour, emblem, 0.78),
        )
    for number, (colour, emblem) in enumerate(synergies(), 1):
        save(
            f"SynergyIcons/Synergy_{number}",
            48,
            48,
            badge(oval(32, 32, 30), oval(32, 32, 25), GOLD, colour, emblem, 0.66),
            view=(0, 0, 64, 64),
        )

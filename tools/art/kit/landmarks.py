"""What the lobby shows off: the themes' islands, the six buildings with their flames, and the three chests."""

import icons
import maps
import props
from draw import (
    arch,
    downward,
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
    save,
    solid,
    twinkle,
)
from palette import (
    AMBER,
    CREAM,
    GEM,
    GO,
    GOLD,
    INK,
    IRON,
    MANA,
    PARCHMENT,
    RARE,
    STEEL,
    STONE,
    WARN,
    WHITE,
    WOOD,
    light,
    mix,
    shade,
)
from props import body, plant, scatter

FLAME_COLOURS = [GOLD, WARN, AMBER, "#8fd8ff", RARE, GO]


def island(top, cliff, *surface):
    """A piece of land afloat, 440 wide, with the middle of its surface at the origin."""
    crag = "M-208 8l14 52l34 16l16 40l44 4l28 36l40-10l30 32l36-42l42 2l26-40l46-8l18-36l30-10l12-36z"
    facets = fill(
        "M-160 76l50-16l10 60l-44-4zM-32 146l8-66l40 8l-18 90zM76 138l-6-62l46-8l-14 30zM148 90l-6-40l24 4z",
        shade(cliff, 0.2),
    )
    pebbles = [
        place(x, y, solid("M-14-6l16-6l13 8l-12 20z", cliff, depth=3), scale=size)
        for x, y, size in ((-176, 128, 1), (140, 142, 0.8))
    ]
    turf = puff(0, 10, 208, 68, 26)
    return join(
        pebbles,
        solid(crag, cliff, facets, place(0, 14, fill(turf, INK, 0.25)), depth=10, ink=4),
        solid(turf, top, surface, depth=12, ink=4),
    )


def trail(colour):
    return fill("M-44 90c60-40-10-60 26-104h36c-20 40 60 56 24 104z", colour)


def litter(land):
    return plant(scatter(2, 36, (-190, -30, 380, 96), land.litter, (1.1, 1.4), 24))


def woodland():
    land = maps.forest()
    trees = [
        (x, y, land.tall[kind], size)
        for x, y, kind, size in (
            (-98, -30, 2, 1.5),
            (104, -30, 2, 1.6),
            (-150, 2, 1, 1.3),
            (156, 6, 0, 1.25),
            (-182, 30, 2, 0.8),
        )
    ]
    near = [
        (-110, 52, land.low[0], 1.3),
        (124, 50, land.low[3], 1.2),
        (84, 62, land.low[1], 1),
        (170, 40, land.low[2], 1),
    ]
    return join(
        island("#6cb85a", "#96684c", litter(land), trail("#d4b880")),
        plant(trees),
        place(0, 4, land.landmark, scale=1.05),
        plant(near),
    )


def dunes():
    land = maps.desert()
    near = [
        (-168, 20, props.palm(), 1.4),
        (166, 22, props.cactus(), 1.4),
        (-96, 56, props.bones(), 1.1),
        (104, 58, land.low[3], 1.1),
    ]
    return join(
        glow(70, -140, 100, GOLD, 0.8),
        fill(oval(70, -140, 48), "#ffe9a0"),
        island("#ecc47c", "#c07c50", litter(land), trail("#d4a060")),
        place(0, 2, land.landmark, scale=1.02, squash=1.2),
        plant(near),
    )


def glacier():
    land = maps.tundra()
    near = [
        (x, y, land.tall[0], size)
        for x, y, size in ((-140, -8, 1.3), (146, -6, 1.4), (-178, 26, 0.95), (180, 30, 0.85))
    ]
    near += [
        (-96, 56, props.crystal(), 1.2),
        (108, 54, props.crystal(), 0.9),
        (-44, 40, land.low[1], 0.8),
        (48, 40, land.low[1], 0.8),
    ]
    return join(
        glow(0, -110, 125, "#62f0c0", 0.55),
        island(props.SNOW, "#6c84c0", litter(land), trail("#b0c0e4")),
        place(0, 12, props.castle("#8490c0", "#b8d8f8", land.fire, bell=False), scale=0.66),
        plant(near),
    )


def uncharted():
    clouds = [(-90, -10, 1.5), (96, 0, 1.4), (0, 44, 1.7), (-140, 70, 1.1), (144, 80, 1.1)]
    return join(
        island("#98a4d0", "#6c74a8"),
        place(0, 0, props.mountain("#8490c0"), scale=0.95),
        [
            place(x, y, props.cloud(mix("#c4d0f0", WHITE, (y + 10) / 90), "#a4b4e4"), scale=size)
            for x, y, size in clouds
        ],
        place(-64, -150, icons.question(GOLD), scale=2),
    )


def treasury():
    coins = [
        place(x, y, icons.coin(GOLD, twinkle(32, 32, 13)), scale=0.3)
        for x, y in ((46, -18), (62, -16), (54, -30), (-72, -16))
    ]
    return join(
        place(0, -142, props.pennant(WARN), scale=0.8),
        body("M-48-84c0-80 96-80 96 0z", GOLD, line("M-20-84q-2-44 20-60q22 16 20 60", AMBER, 2), depth=9),
        body(rect(-60, -80, 120, 80), STONE, props.bricks(-60, -80, 120, 80, STONE)),
        mirrored(0, body(rect(-58, -76, 16, 76), CREAM, depth=3)),
        body(rect(-68, -90, 136, 16, 4), CREAM, depth=3),
        body(oval(0, -34, 28), IRON),
        line(oval(0, -34, 12) + "M0-52v36M-18-34h36", GOLD, 4),
        body(rect(-68, -7, 136, 10, 3), STONE, depth=2),
        coins,
    )


def barracks():
    return join(
        body(
            rect(-64, -66, 128, 67),
            PARCHMENT,
            line("M-61-66v67M61-66v67M-28-66v67M28-66v67M-61-4l33-50M61-4l-33-50", WOOD, 5),
        ),
        [place(x, -112, props.pennant(MANA)) for x in (-48, 48)],
        body("M-78-58l20-58h116l20 58q-78 8-156 0z", props.ROOF, line("M-74-78h148M-68-97h136", shade(props.ROOF), 2)),
        body("M-36-58l36-76l36 76z", PARCHMENT),
        props.pole("M-38-56l38-80l38 80", WOOD, 6),
        place(-17, -98, icons.battle()["Battle"], scale=0.53),
        props.gate(30, 42),
        place(64, 10, props.target(), scale=1.05),
        place(-68, 8, props.barrel(), scale=0.9),
    )


def forge():
    stone = "#9a94a8"
    anvil = solid("M-24-26h46v9l-11 3v6l7 8h-34l7-8v-6q-13-2-15-12z", IRON, depth=2, ink=2.2)
    return join(
        [fill(puff(x, y, r, r * 0.8, 6), "#d8d4e4", 0.85) for x, y, r in ((38, -150, 11), (58, -162, 8))],
        body("M20-60l4-74h26l4 74z", "#b4705c", props.bricks(20, -134, 34, 70, "#b4705c", 16)),
        body(rect(19, -141, 36, 11, 3), stone, depth=2),
        body("M-60 1v-66l44-38l76 46v58z", stone, props.bricks(-60, -100, 120, 100, stone)),
        body("M-74-60l56-60l92 56l-6 14l-84-48l-48 48z", "#56608c"),
        props.patch(arch(-14, 1, 52, 58), "#5c2430"),
        glow(-14, -20, 56, AMBER, 0.8),
        place(-38, -45, icons.flame(AMBER), scale=0.75),
        place(52, 8, anvil, scale=1.1),
    )


def chapel():
    blue = "#4a86d8"
    return join(
        body(rect(-62, -52, 124, 53), CREAM),
        body("M-72-46l16-40h112l16 40z", blue, line("M-66-66h132", shade(blue), 2)),
        [props.lit_window(x, -12, 14, 26, "#a8dcfa") for x in (-44, 44)],
        body(rect(-26, -118, 52, 120), CREAM),
        props.patch(arch(0, -74, 30, 38), "#4a4668"),
        place(0, -106, props.great_bell(), scale=0.26),
        place(0, -118, props.spire(35, 46, blue)),
        props.patch(twinkle(0, -167, 9), GOLD),
        props.gate(24, 38),
        [place(x, 8, props.bush(berries=CREAM), scale=0.8) for x in (-62, 62)],
    )


def mage_tower():
    wall = "#b4a4d8"
    return join(
        body("M-38 1q14-50 4-100l58-4q-2 54 16 104z", wall, props.bricks(-40, -100, 80, 100, wall, 18), depth=8),
        body(
            "M-52-94q34-20 40-62q18-26 48-4q-18-2-20 10q4 34 30 48q-46 18-98 8z",
            "#8450c4",
            fill(twinkle(-2, -118, 8) + twinkle(16, -106, 4), GOLD),
            depth=7,
        ),
        props.lit_window(-3, -56, 16, 26, "#8ff0f0"),
        props.gate(22, 32),
        place(58, 4, props.crystal(GEM), scale=1.25),
        place(-54, 6, props.crystal(), scale=0.75),
    )


def rampart():
    tower = join(
        body(rect(-76, -104, 44, 106), STONE, props.bricks(-76, -104, 44, 106, STONE, 18)),
        props.battlement(-82, -128, 56, 32, STONE, 3),
    )
    return join(
        [place(x, -124, props.pennant(GO)) for x in (-54, 54)],
        props.battlement(-45, -96, 90, 96, shade(STONE, 0.1), 5),
        props.patch(arch(0, 0, 46, 60), "#4a4058"),
        inside(arch(0, 0, 44, 59), line("M-14-60v44M0-60v46M14-60v44M-24-42h48M-24-27h48", STEEL, 3)),
        mirrored(0, tower),
        [place(x, -84, props.banner("#3f9a58"), scale=0.8) for x in (-54, 54)],
    )


# The wood, metal and jewel of the three boxes.
CHESTS = (("#b07848", IRON, GO), ("#4a78c8", STEEL, MANA), ("#8d55c8", GOLD, WARN))


def chest(wood, metal, jewel, opened, crowned):
    """A chest on the origin, 220 wide."""

    def straps(top, height):
        return mirrored(0, solid(rect(-84, top, 24, height), metal, depth=3, ink=4))

    def part(outline, colour, *decoration):
        return solid(outline, colour, decoration, depth=8, ink=5)

    trunk = join(
        part(
            "M-104-96h208l-8 88q-1 8-9 8h-174q-8 0-9-8z",
            wood,
            line("M-104-60h208M-104-32h208", shade(wood, 0.4), 3),
            straps(-100, 110),
        ),
        solid(rect(-102, -18, 204, 20, 7), metal, ink=5),
        solid(rect(-110, -104, 220, 20, 7), metal, ink=5),
        mirrored(0, [flat(oval(-72, y, 4), light(metal), 2) for y in (-66, -38)]),
        solid("M-25-112h50v36q0 20-25 30q-25-10-25-30z", metal, ink=5),
        solid("M0-100l14 17l-14 21l-14-21z", jewel, depth=3),
    )
    if not opened:
        lid = part(
            "M-106-100v-20q0-58 50-58h112q50 0 50 58v20z",
            wood,
            line("M-106-128h212M-106-154h212", shade(wood, 0.4), 3),
            straps(-190, 100),
        )
        return join(
            fill(oval(0, 2, 122, 16), INK, 0.3),
            place(-35, -234, icons.crown(), scale=1.1) if crowned else "",
            lid,
            trunk,
        )
    hoard = [
        place(x - 16, y - 16, icons.coin(GOLD, twinkle(32, 32, 13)), scale=0.5)
        for x, y in ((-16, -126), (16, -130), (-48, -116), (50, -118), (-76, -106), (78, -106))
    ]
    return join(
        fill(oval(0, 2, 122, 16), INK, 0.3),
        part("M-98-100l-12-104q0-26 30-26h160q30 0 30 26l-12 104z", metal),
        flat("M-84-100l-10-98q0-16 18-16h152q18 0 18 16l-10 98z", downward(shade(wood, 0.6), wood), 4),
        glow(0, -120, 136, "#fff0a0", 1),
        hoard,
        trunk,
        [fill(twinkle(x, y, r), WHITE) for x, y, r in ((-56, -166, 14), (48, -184, 18), (4, -156, 8))],
    )


def pigeon():
    """The castle's messenger, flying to the right with a letter. Its wing is a picture of its own."""
    return join(
        solid("M20 28L3 23l3 8-3 8 19 1z", STEEL, depth=2, ink=2),
        flat(rect(30, 42, 20, 14, 2), CREAM, ink=2),
        line("M31 44l9 6 9-6", INK, 1.2),
        fill(oval(40, 50, 2.4), WARN),
        flat("M58 17l9 4-9 4z", AMBER, ink=2),
        solid("M15 31q14-3 25-8q2-12 12-11t8 13q-2 19-22 20q-15 0-23-9z", CREAM, depth=3, ink=2),
        fill(oval(53, 20, 1.8), INK),
    )


def draw_all():
    save("Lobby/Pigeon", 70, 60, pigeon())
    wing = "M30 32q-16 2-19-8q-6-3-5-9q-4-5-2-11q24 3 28 20z"
    save("Lobby/PigeonWing", 36, 36, solid(wing, STEEL, depth=2, ink=2), pivot=(0.7, 0.14))
    for name, theme in (("Theme1", woodland), ("Theme2", dunes), ("Theme3", glacier), ("ThemeNext", uncharted)):
        save(f"Lobby/{name}", 480, 440, theme(), view=(-240, -250, 480, 440))
    lawn = body(puff(0, 0, 88, 14, 16), "#74b85c")
    for index, building in enumerate((treasury, barracks, forge, chapel, mage_tower, rampart)):
        save(f"Lobby/Building{index}", 200, 200, lawn, building(), view=(-100, -178, 200, 200))
        save(
            f"Lobby/Flame{index}",
            96,
            96,
            glow(32, 38, 40, FLAME_COLOURS[index], 0.6),
            icons.flame(FLAME_COLOURS[index]),
            view=(-8, -2, 80, 80),
            pivot=(0.5, 0.22),
        )
    save(
        "Lobby/Brazier",
        80,
        56,
        solid(rect(30, 20, 20, 26), STONE, depth=3),
        solid(rect(18, 42, 44, 11, 4), STONE, depth=2),
        solid("M7 8h66q-4 22-33 22t-33-22z", STONE),
        solid(rect(3, 3, 74, 10, 5), GOLD, depth=2),
    )
    for index, (wood, metal, jewel) in enumerate(CHESTS):
        for state, opened in (("", False), ("Open", True)):
            save(
                f"Lobby/Box{index}{state}",
                280,
                280,
                chest(wood, metal, jewel, opened, index == 2),
                view=(-140, -258, 280, 280),
            )

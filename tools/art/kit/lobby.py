"""The castle behind the lobby's five screens, in world units around the middle of each screen."""

import random

import icons
import props
from draw import (
    across,
    arch,
    downward,
    fill,
    flat,
    glow,
    inside,
    join,
    line,
    mirrored,
    path,
    place,
    polygon,
    puff,
    rect,
    save,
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
    NIGHT,
    OAK,
    RARE,
    STONE,
    TEAL,
    WARN,
    WOOD,
    light,
    mix,
    shade,
)
from props import body, hills, plant, scatter

HALF_PAGE = 332
TOP, BOTTOM = -680, 560
PAGE = (-HALF_PAGE, TOP, 2 * HALF_PAGE, BOTTOM - TOP)
JEWEL_TONES = [WARN, MANA, GO, RARE, GOLD, TEAL]


def band(top, bottom, paint):
    return fill(rect(-HALF_PAGE, top, 2 * HALF_PAGE, bottom - top), paint)


def floor(top, colour):
    """Flagstones that run towards the viewer."""
    joints = [path("M", x, top, "L", x * 2.6, BOTTOM) for x in range(-330, 331, 60)]
    joints += [path("M", -HALF_PAGE, top + depth, "h", 2 * HALF_PAGE) for depth in (26, 62, 112, 180, 270, 380)]
    return join(
        band(top, BOTTOM, downward(shade(colour, 0.14), colour, colour)),
        line(path(*joints), shade(colour, 0.25), 2),
        band(top, top + 22, downward((INK, 0.3), (INK, 0))),
    )


def carpet(top, colour):
    return body(
        polygon([(-62, top), (62, top), (170, BOTTOM + 20), (-170, BOTTOM + 20)]),
        colour,
        mirrored(0, line(path("M", 52, top, "L", 150, BOTTOM + 20), GOLD, 3)),
        depth=2,
    )


def masonry(colour):
    return join(band(TOP, BOTTOM, colour), props.bricks(*PAGE, colour, 52))


def gloom(strength):
    """Dims a room, so that the cards and lists in front of it stand out."""
    return band(
        TOP, BOTTOM, downward((NIGHT, strength + 0.25), (NIGHT, strength), (NIGHT, strength), (NIGHT, strength + 0.1))
    )


def lantern(drop):
    return join(
        glow(0, drop + 18, 90, props.LAMP, 0.5),
        line(path("M0 0v", drop), INK, 2),
        place(
            0,
            drop,
            body("M-11 6h22l-3 28h-16z", props.LAMP, depth=1),
            body("M-15 8l15-12l15 12z", IRON, depth=1),
            body(rect(-10, 32, 20, 5, 2), IRON, depth=1),
        ),
    )


def bunting(y, sag):
    def height(x):
        return y + sag * (1 - (x / 230) ** 2)

    flags = [
        place(x, height(x), props.patch("M-12 0h24l-12 28z", JEWEL_TONES[i % 5]), turn=-x * sag / 480)
        for i, x in enumerate(range(-198, 199, 36))
    ]
    return line(path("M-230", y, "q230", 2 * sag, "460 0"), props.soft(WOOD), 2) + join(flags)


def flanking_towers():
    """The towers between two screens; they hide the seams."""
    stone = "#b3a9ac"
    shaft = rect(-118, TOP - 20, 236, BOTTOM - TOP + 40)
    ivy = [
        body(puff(side * x, y, r, r * 1.3, 8), "#4f9a55", depth=4)
        for side in (-1, 1)
        for x, y, r in ((112, 70, 15), (106, 100, 22), (116, -190, 11), (104, -216, 16))
    ]
    tower = join(
        body(
            shaft,
            stone,
            props.bricks(-118, TOP, 236, BOTTOM - TOP, stone, 44),
            fill(shaft, across((INK, 0.25), (INK, 0), (INK, 0), (INK, 0.3))),
        ),
        [body(rect(-126, y, 252, 20, 6), STONE, depth=4) for y in (-420, 130)],
        place(0, -330, props.banner(), scale=2.6),
        props.lit_window(0, 20, 44, 84),
        ivy,
    )
    return [place(x, 0, tower) for x in (-HALF_PAGE + 0.5, HALF_PAGE - 0.5)]


def sky(*colours):
    clouds = [(-130, -250, 0.9), (150, -170, 0.7), (70, -400, 1.1), (-170, -70, 0.55), (-120, -540, 0.8)]
    return join(
        band(TOP, 90, downward(*colours)),
        glow(-90, -40, 260, CREAM, 0.7),
        [place(x, y, props.cloud("#f2f8fd", "#cadff6"), scale=size) for x, y, size in clouds],
    )


def home():
    far_trees = scatter(1, 40, (-260, 44, 520, 34), [props.pine("#68a686"), props.oak("#74b47c")], (0.18, 0.28), 9)
    return join(
        sky("#3f7fd6", "#58a4ea", "#9ad4f5", "#fdeec8"),
        [place(x, 50, props.mountain("#96b0dc"), scale=size) for x, size in ((-170, 0.75), (190, 0.85), (20, 0.5))],
        hills(-340, 340, 34, 10, "#8cc49a", 140),
        hills(-340, 340, 62, 9, "#7cbc6c", 140, 2),
        plant(far_trees),
        floor(128, "#cbb8a0"),
        carpet(128, "#b05858"),
        props.battlement(-351, 76, 702, 56, STONE, 14),
        bunting(-300, 30),
        [place(x, 164, props.brazier(), scale=1.25) for x in (-176, 176)],
    )


def wares(seed, y):
    dice = random.Random(seed)

    def bottle(colour):
        return join(
            body(rect(-4, -38, 8, 10, 2), OAK, depth=1),
            body("M-5-31h10v7c17 8 10 24-5 24s-22-16-5-24z", colour, depth=3),
        )

    goods = [bottle(colour) for colour in JEWEL_TONES]
    goods += [
        place(-21, -40, icon, scale=0.68) for icon in (icons.pouch(), icons.chest(), icons.helm(), icons.gem(GEM))
    ]
    return join(
        [place(x, y, dice.choice(goods)) for x in range(-184, 185, 46)],
        band(y + 12, y + 30, downward((INK, 0.4), (INK, 0))),
        body(rect(-240, y, 480, 13, 3), OAK, depth=3),
    )


def shop():
    planks = path(*(path("M", x, TOP, "V", BOTTOM) for x in range(-308, 309, 56)))
    awning = [
        body(path("M", x, TOP, "h54V-300a27 24 0 0 1-54 0z"), "#cdb8a0" if i % 2 else "#a8444c")
        for i, x in enumerate(range(-243, 243, 54))
    ]
    stock = [
        (-170, 300, props.barrel(), 2.2),
        (-112, 316, props.crate(), 1.8),
        (164, 304, props.crate(), 2.3),
        (104, 320, props.barrel(), 1.7),
    ]
    return join(
        band(TOP, BOTTOM, "#6e4636"),
        line(planks, "#553430", 3),
        [wares(y, y) for y in (-170, -60, 50, 160)],
        floor(250, "#8a6448"),
        plant(stock),
        gloom(0.42),
        [place(x, -290, lantern(40)) for x in (-180, 180)],
        band(-310, -240, downward((INK, 0.5), (INK, 0))),
        awning,
    )


def stained_window(x, y, width, height, colour):
    outline = arch(x, y, width, height)
    panes = path(
        "M", x, y, "v", -height, *(path("M", x - width, y - rise, "h", 2 * width) for rise in range(44, height, 44))
    )
    return join(
        glow(x, y - height / 2, height, colour, 0.3),
        body(arch(x, y + 8, width + 20, height + 18), "#7a7ca4", depth=3),
        flat(outline, downward(colour, light(colour, 0.7)), 2),
        inside(outline, line(panes, NIGHT, 3)),
    )


def deck():
    trophy = join(
        mirrored(0, place(0, 0, place(-32, -32, icons.sword()), turn=42, scale=1.7)),
        place(-38, -34, body(icons.SHIELD, "#3f6fc8"), place(32, 31, props.crest(), scale=1.15), scale=1.2),
    )
    return join(
        masonry("#565c8c"),
        stained_window(0, -140, 110, 230, MANA),
        [place(x, -350, props.banner("#b8484c"), scale=2.3) for x in (-140, 140)],
        place(0, 10, trophy),
        floor(170, "#6a6c98"),
        carpet(170, "#a8444c"),
        gloom(0.34),
        [place(x, 200, props.brazier(), scale=1.8) for x in (-168, 168)],
    )


def buildings():
    trees = [props.oak(), props.pine(), props.oak("#78b84c")]
    lane = "M-10-120c90 60-110 120-10 220s-60 220 20 480"
    town = scatter(3, 30, (-230, -128, 460, 50), trees, (0.4, 0.6), 20, lambda x, y: abs(x) > 26)
    town += [
        (x, y, props.cottage(roof), size)
        for x, y, roof, size in (
            (-120, -30, props.ROOF, 0.8),
            (110, 0, MANA, 0.9),
            (-140, 150, AMBER, 1.1),
            (130, 220, props.ROOF, 1.25),
        )
    ]
    town += scatter(4, 12, (-240, -20, 480, 540), trees, (0.9, 1.3), 80, lambda x, y: abs(x) > 195)
    litter = scatter(
        5, 90, (-230, -90, 460, 620), [props.tuft("#5c9c50"), props.flower(CREAM), props.flower(GOLD)], gap=26
    )
    return join(
        place(0, -190, band(TOP, 90, downward("#3a4a9c", "#8a6cc0", "#f0a08c", "#ffdca0"))),
        props.stars(7, 30, (-230, -660, 460, 330)),
        [place(x, -120, props.mountain("#9a84bc", "#f4d8dc"), scale=size) for x, size in ((-130, 0.8), (150, 1))],
        hills(-340, 340, -136, 10, downward("#8cbc6c", "#62a458"), BOTTOM),
        plant(litter),
        line(lane, "#c4a874", 46),
        line(lane, "#dcc48c", 38),
        plant(town),
    )


def books(y):
    dice = random.Random(y)
    spines, x = [], -220
    while x < 220:
        width, height = dice.randint(12, 22), dice.randint(46, 68)
        colour = mix(dice.choice(JEWEL_TONES), WOOD, 0.45)
        if dice.random() < 0.9:
            spines += [
                props.patch(rect(x, y - height, width, height, 2), colour),
                line(path("M", x + 4, y - height + 12, "h", width - 8), GOLD, 2, 0.7),
            ]
        x += width
    return join(spines, body(rect(-240, y, 480, 14), WOOD, depth=3))


def archive():
    return join(
        band(TOP, BOTTOM, "#3e2a30"),
        [books(y) for y in range(-600, 241, 93)],
        body(arch(0, 250, 170, 620), "#565c8c"),
        stained_window(0, -80, 110, 250, GOLD),
        body(rect(-34, 150, 68, 104, 4), STONE),
        body(rect(-44, 138, 88, 18, 4), STONE),
        place(-51, 44, icons.services()["Ranking"], scale=1.6),
        floor(250, "#7a5844"),
        carpet(250, "#3f5aa8"),
        gloom(0.38),
        [place(x, TOP, lantern(400)) for x in (-170, 170)],
    )


def draw_all():
    for name, room in (("Shop", shop), ("Deck", deck), ("Home", home), ("Buildings", buildings), ("Archive", archive)):
        save(f"Lobby/{name}", *PAGE[2:], room(), flanking_towers(), view=PAGE)

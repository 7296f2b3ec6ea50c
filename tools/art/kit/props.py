"""Things that stand in a landscape. Each is drawn with its foot at the origin, to the scale of a hero 52 high."""

import math
import random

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
    oval,
    path,
    place,
    polygon,
    puff,
    rect,
    solid,
    stamp,
    twinkle,
)
from icons import flame
from palette import AMBER, CREAM, GOLD, INK, IRON, OAK, PARCHMENT, STONE, WARN, WHITE, WOOD, light, mix, shade

LEAF = "#5aa850"
SNOW = "#e4eefc"
ROOF = "#d0584c"
LAMP = "#ffd978"


def soft(colour):
    """Scenery is outlined in a darker tone of itself, which leaves the ink to what stands on it."""
    return mix(colour, INK, 0.68)


def body(outline, colour, *decoration, depth=5):
    return solid(outline, colour, decoration, depth=depth, ink=2.2, edge=soft(colour))


def patch(outline, colour):
    return flat(outline, colour, 2, soft(colour))


def pole(outline, colour=WOOD, width=4):
    return line(outline, soft(colour), width + 4) + line(outline, colour, width)


def shadow(radius):
    return fill(oval(radius * 0.15, 0, radius, radius * 0.3), INK, 0.18)


def plant(placements):
    """Draws (x, y, prop, scale) placements from the back to the front."""
    return [place(x, y, stamp(prop), scale=scale) for x, y, prop, scale in sorted(placements, key=lambda p: p[1])]


def scatter(seed, count, area, props, scales=(0.85, 1.15), gap=0, allowed=lambda x, y: True):
    """Up to count placements in the area (x, y, width, height), at least gap apart."""
    dice = random.Random(seed)
    left, top, width, height = area
    found = []
    for _ in range(count * 20):
        x, y = round(left + dice.random() * width), round(top + dice.random() * height)
        if len(found) < count and allowed(x, y) and all(math.dist((x, y), other[:2]) >= gap for other in found):
            found.append((x, y, dice.choice(props), dice.uniform(*scales)))
    return found


def oak(leaf=LEAF):
    leaves = line("M-22-70q4 5 9 1M8-84q5 4 9 0M14-56q5 5 10 0M-8-52q4 4 8 0", shade(leaf, 0.3), 2)
    return join(
        shadow(36),
        body("M-15 2q8-8 7-42h17q-2 32 8 42q-16 5-32 0z", WOOD, depth=4),
        body(puff(0, -64, 38, 30, 9, 10), leaf, fill(puff(-9, -76, 20, 12, 6), light(leaf, 0.22)), leaves, depth=9),
    )


def pine(leaf="#3f8a62", snowy=False):
    def tier(y, half):
        cap = fill(path("M", -half, y - 50, "V", y - 16, *["q", half / 4, 11, half / 2, 0] * 4, "V", y - 50, "z"), SNOW)
        return body(
            path(
                "M",
                0,
                y - 44,
                "Q",
                half * 0.4,
                y - 18,
                half,
                y - 3,
                "Q",
                0,
                y + 10,
                -half,
                y - 3,
                "Q",
                -half * 0.4,
                y - 18,
                0,
                y - 44,
                "z",
            ),
            leaf,
            cap if snowy else "",
            depth=6,
        )

    return join(shadow(28), body(rect(-5, -18, 10, 20, 3), WOOD, depth=2), tier(-14, 33), tier(-37, 26), tier(-58, 18))


def bush(leaf=LEAF, berries=None):
    fruit = [fill(oval(x, y, 2.4), berries) for x, y in ((-9, -15), (4, -20), (10, -10), (-2, -8))] if berries else ""
    return shadow(22) + body(puff(0, -12, 19, 11, 7), leaf, fruit)


def rock(colour="#a8a8b4"):
    return shadow(20) + body(
        "M-18 0l3-14l12-9l14 4l8 13l-2 7q-18 4-35-1z", colour, line("M2-12l5 4l-1 6", shade(colour), 1.5)
    )


def tuft(colour):
    return line("M-4 0l-2-5M0 0v-7M4 0l3-5", colour, 2)


def flower(colour):
    return line("M0 0v-5", "#4a8a48", 1.5) + fill(puff(0, -7, 2.6, 2.6, 5), colour) + fill(oval(0, -7, 1.3), AMBER)


def toadstool(cap=WARN):
    spots = [fill(oval(x, y, r), CREAM) for x, y, r in ((-7, -17, 2.6), (2, -22, 2.2), (8, -15, 2))]
    return (
        shadow(11)
        + body(rect(-4.5, -13, 9, 14, 4), PARCHMENT, depth=2)
        + body("M-15-11c0-20 30-20 30 0q-15 5-30 0z", cap, spots, depth=2)
    )


def cactus():
    green = "#6aa562"
    return join(
        shadow(18),
        pole("M0-20h-11q-5 0-5-5v-12M0-28h11q5 0 5-5v-12", green, 8),
        body(arch(0, 1, 17, 60), green, depth=3),
        line("M-1-50v44", shade(green), 1.5),
        patch(puff(3, -60, 3.5, 3, 5), "#f08aa8"),
    )


def palm():
    frond = body("M0 0q22-24 48 6q-12-6-16-3l-3-5l-5 4q-12-6-24-2z", "#5fa05a", depth=3)
    return join(
        shadow(24),
        pole("M0 0q-8-36 6-72", OAK, 9),
        line("M0 0q-8-36 6-72", shade(OAK), 9, 0.5, "0 15"),
        place(6, -74, mirrored(0, [place(0, 0, frond, turn=angle) for angle in (26, -52, -12)])),
    )


def pillar(colour, height=70):
    shaft = path("M-13-6V", -height + 8, "l8-8l6 7l7-4l5 9V-6z")
    return join(
        shadow(24),
        body(shaft, colour, line(path("M-5-6V", -height, "M4-6V", -height), shade(colour), 1.5)),
        body(rect(-18, -10, 36, 12, 2), colour, depth=3),
    )


def bones():
    return shadow(22) + join(
        pole(path("M", x, 0, "q-9", -height * 0.7, 5, -height), PARCHMENT, 3)
        for x, height in ((-13, 22), (-3, 26), (7, 21), (16, 14))
    )


def crystal(colour="#8fd4f5"):
    shard = body("M-7 0l-2-26l9-12l9 12l-2 26z", colour, fill("M0-38l9 12l-2 26h-7z", shade(colour, 0.15)), depth=2)
    return join(
        glow(0, -14, 40, colour, 0.4),
        place(-8, 0, shard, scale=0.65, turn=-28),
        place(8, 0, shard, scale=0.75, turn=24),
        shard,
    )


def brazier(fire=AMBER):
    return join(
        shadow(15),
        glow(0, -38, 58, fire, 0.55),
        place(-14, -52, flame(fire), scale=0.44),
        body("M-9 1l4-18h10l4 18z", IRON, depth=2),
        body("M-15-28h30q-2 13-15 13t-15-13z", IRON, depth=3),
    )


def fence():
    return pole("M-26-9h52M-26-19h52", OAK, 3) + join(body(arch(x, 1, 8, 29), OAK, depth=2) for x in (-18, 18))


def hay():
    straw = "#e8c160"
    return shadow(24) + body(
        "M-22 0c-2-44 46-44 44 0q-22 6-44 0z", straw, line("M-9-22l-3 9M3-26v9M10-13l2 8M-3-10v7", shade(straw), 1.5)
    )


def barrel():
    return shadow(15) + body(
        "M-10 0q-7-15 0-30h20q7 15 0 30q-10 3-20 0z",
        OAK,
        line("M-4-30v32M4-30v32", shade(OAK), 1),
        line("M-15-8h30M-15-22h30", IRON, 3),
        depth=3,
    )


def crate():
    return shadow(17) + body(
        rect(-14, -26, 28, 27, 2), OAK, line(rect(-9, -21, 18, 17) + "M-9-4l18-17", WOOD, 2), depth=2
    )


def target():
    return join(
        shadow(16),
        pole("M-11 0l9-26M11 0l-9-26", WOOD, 3),
        body(oval(0, -27, 16), PARCHMENT, depth=2),
        line(oval(0, -27, 9.5), WARN, 4),
        fill(oval(0, -27, 3.5), WARN),
    )


def tent(colour=WARN):
    stripes = fill("M0-60l-30 62h13zM0-60l17 62h13z", CREAM, 0.85)
    return join(
        shadow(44),
        place(0, -56, pennant(GOLD), scale=0.6),
        body("M0-58q14 30 42 44v15h-84v-15q28-14 42-44z", colour, stripes),
        fill("M0-30l11 31h-22z", soft(colour)),
    )


def pennant(colour=GOLD):
    return line("M0 0v-30", soft(WOOD), 2.5) + patch("M1-30q8-3 13 1t13 2q-6 7-13 6t-13 4z", colour)


def crest(colour=GOLD):
    """The realm's ox head, about 24 wide, centred on the origin."""
    return fill("M-12-11q2 7 8 6h8q6 1 8-6q3 10-5 12l-2 10q-5 4-10 0l-2-10q-8-2-5-12z", colour)


def banner(colour="#3f6fc8"):
    """A cloth hanging from the origin."""
    return join(
        body("M-16 0h32v56l-16-10l-16 10z", colour, line("M-12 0v54M12 0v54", GOLD, 1.5), depth=2),
        place(0, 23, crest(), scale=0.72),
        pole("M-19 0h38", OAK, 3),
    )


def standard(colour="#3f6fc8"):
    return shadow(10) + pole("M0 0v-80") + place(0, -74, banner(colour), scale=0.8) + patch(oval(0, -83, 3.5), GOLD)


def bricks(x, y, width, height, colour, size=26):
    """Scattered masonry marks over a wall of that colour."""
    dice = random.Random(round(x * 7 + y + width))
    tones = {shade(colour, 0.13): [], light(colour, 0.2): []}
    for row in range(int(height / (size / 2)) + 1):
        for column in range(int(width / size) + 1):
            if dice.random() < 0.34:
                dice.choice(list(tones.values())).append(
                    rect(x + (column - row % 2 / 2) * size, y + row * size / 2, size - 2, size / 2 - 2, 2)
                )
    return [fill(path(*outlines), tone) for tone, outlines in tones.items() if outlines]


def battlement(left, top, width, height, colour, merlons):
    step = width / (2 * merlons - 1)
    notch = min(step * 0.8, 16)
    teeth = ["h", step, "v", notch, "h", step, "v", -notch] * (merlons - 1)
    return body(
        path("M", left, top + height, "v", -height, *teeth, "h", step, "v", height, "z"),
        colour,
        bricks(left, top + notch + 4, width, height, colour),
        depth=3,
    )


def lit_window(x, y, width=10, height=18, colour=LAMP):
    return flat(arch(x, y, width, height), colour, 2, soft(WOOD))


def gate(width, height):
    door = arch(0, 0, width, height)
    planks = path(*(path("M", x * width / 5, 0, "v", -height) for x in (-1.5, -0.5, 0.5, 1.5)))
    return join(
        patch(arch(0, 0, width + 12, height + 6), shade(STONE, 0.2)),
        body(
            door,
            WOOD,
            line(planks, soft(WOOD), 1.2),
            line(path("M", -width, -height * 0.35, "h", 2 * width), IRON),
            depth=2,
        ),
    )


def spire(half, height, colour):
    """A conical roof whose eaves lie at the origin."""
    shingles = line(
        path(*(path("M", -half, -y, "q", half, 12, 2 * half, 0) for y in range(14, int(height), 14))),
        shade(colour),
        1.5,
    )
    return body(
        path(
            "M",
            0,
            -height,
            "Q",
            half * 0.4,
            -height * 0.35,
            half,
            0,
            "Q",
            0,
            12,
            -half,
            0,
            "Q",
            -half * 0.4,
            -height * 0.35,
            0,
            -height,
            "z",
        ),
        colour,
        shingles,
        depth=half * 0.25,
    )


def tower(width, height, stone=STONE, roof=ROOF, lamp=LAMP):
    half = width / 2
    rounding = fill(rect(-half, -height, width, height + 8), across((INK, 0), (INK, 0), (INK, 0.2)))
    return join(
        body(
            path("M", -half, 0, "v", -height, "h", width, "v", height, "q", -half, 8, -width, 0, "z"),
            stone,
            bricks(-half, -height, width, height, stone, 18),
            rounding,
            depth=3,
        ),
        lit_window(0, -height + 38, colour=lamp),
        place(0, -height - width * 1.1, pennant()),
        place(0, -height, spire(half + 8, width * 1.15, roof)),
    )


def cottage(roof=ROOF):
    return join(
        shadow(46),
        body(rect(16, -76, 11, 26), STONE, depth=2),
        body(rect(-32, -38, 64, 39), PARCHMENT, line("M-30-38v39M30-38v39M2-38v39", WOOD, 4), depth=3),
        body("M-41-32l15-34h52l15 34q-41 6-82 0z", roof, line("M-38-43h76M-34-54h68", shade(roof), 1.5)),
        patch(arch(-14, 1, 15, 24), WOOD),
        lit_window(16, -10, 12, 14),
    )


def castle(stone=STONE, roof=ROOF, lamp=LAMP, bell=True):
    """About 330 wide and 370 high."""
    belfry = join(
        body(rect(-30, -262, 60, 110), stone, bricks(-30, -200, 60, 50, stone, 18)),
        patch(arch(0, -200, 36, 48), soft(stone)),
        place(0, -240, great_bell(), scale=0.32) if bell else "",
        place(0, -336, pennant()),
        place(0, -262, spire(40, 78, roof)),
    )
    return join(
        belfry,
        [place(x, -60, tower(44, 130, stone, roof, lamp)) for x in (-78, 78)],
        battlement(-62, -178, 124, 130, stone, 5),
        [lit_window(x, -118, 13, 26, lamp) for x in (-32, 0, 32)],
        battlement(-130, -88, 260, 88, shade(stone, 0.06), 9),
        gate(46, 58),
        [place(x, -62, banner(), scale=0.75) for x in (-66, 66)],
        [place(x, 4, tower(54, 112, stone, roof, lamp)) for x in (-132, 132)],
    )


def great_bell():
    """Hangs from the origin; about 100 wide and 115 high."""
    return join(
        line(oval(0, 4, 8), INK, 10),
        line(oval(0, 4, 8), AMBER, 4),
        solid(oval(0, 102, 11), AMBER),
        solid(
            "M0 10c46 0 24 52 46 74h-92c22-22 0-74 46-74z",
            GOLD,
            place(0, 50, crest(shade(GOLD, 0.4)), scale=1.4),
            depth=8,
        ),
        solid(rect(-51, 80, 102, 17, 8), GOLD),
    )


def cloud(colour=WHITE, underside="#d5e4f7"):
    outline = "M-70 0a17 17 0 0 1 8-31a25 25 0 0 1 38-17a31 31 0 0 1 58 8a22 22 0 0 1 30 14a14 14 0 0 1 6 26z"
    return fill(outline, underside) + inside(outline, place(-5, -9, fill(outline, colour)))


def hills(left, right, level, swell, paint, bottom, phase=0):
    """A rolling skyline. Its height depends on x alone, so neighbouring pictures join up."""
    start = int(left // 12 * 12)
    crest_line = [
        (x, level - swell * (math.sin(x / 105 + phase) * 0.7 + math.sin(x / 47 + phase * 3) * 0.3))
        for x in range(start, int(right) + 13, 12)
    ]
    return fill(polygon([*crest_line, (right + 12, bottom), (start, bottom)]), paint)


def mountain(colour, cap=SNOW):
    outline = "M-170 0l100-122l18 12l44-68q8-9 16 0l62 92l16-8l84 94z"
    snow = fill("M-70-112l26-4l14 14l18-20l20 24l16-20l30 8v-90h-124z", cap) if cap else ""
    return fill(outline, colour) + inside(outline, snow, fill("M0-184l-8 70l22 30l-12 84h180v-184z", "#2a2058", 0.14))


def stars(seed, count, area):
    return plant(
        scatter(
            seed, count, area, [fill(oval(0, 0, 1.6), CREAM, 0.7), fill(twinkle(0, 0, 5), CREAM, 0.9)], (0.5, 1.3), 24
        )
    )


def aurora(left, top, width):
    """Curtains of northern light."""

    def curtain(colour, drop, phase):
        paint = downward((colour, 0), (colour, 0.16), (colour, 0.5), (colour, 0))
        return [
            fill(rect(left + x, top + drop + 26 * math.sin(x / 70 + phase), 6, 110 + 14 * math.sin(x / 17)), paint)
            for x in range(0, width, 6)
        ]

    return join(curtain("#a880f0", 0, 2), curtain("#62f0c0", 44, 0))

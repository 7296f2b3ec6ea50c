"""Full-screen pictures: the title and the opening. 720 by 1600, of which a short screen shows y from 160 to 1440."""

import landmarks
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
    path,
    place,
    polar,
    polygon,
    rect,
    save,
    solid,
    twinkle,
)
from lettering import write
from palette import AMBER, CREAM, GO, GOLD, INK, MANA, NIGHT, OAK, PARCHMENT, RARE, STEEL, STONE, WARN, WHITE, WOOD
from props import body, hills, plant, scatter

WIDTH, HEIGHT = 720, 1600
WHOLE = rect(0, 0, WIDTH, HEIGHT)
MORNING = ("#3570cc", "#58a4ea", "#a8daf5", "#ffe9b8")
DAWN = ("#3a4a9c", "#8a6cc0", "#f0a08c", "#ffe0a0")
MIDNIGHT = ("#14162e", "#232a58", "#4a4084")


def sky(colours, horizon=1000):
    return fill(WHOLE, colours[-1]) + fill(rect(0, 0, WIDTH, horizon), downward(*colours))


def sunbeams(x, y, strength):
    beams = path(
        *(polygon([(x, y), polar(x, y, 900, angle), polar(x, y, 900, angle + 9)]) for angle in range(0, 360, 20))
    )
    return inside(beams, glow(x, y, 900, CREAM, strength)) + glow(x, y, 360, CREAM, 0.8)


def clouds(spots, *colours):
    return [place(x, y, props.cloud(*colours), scale=size) for x, y, size in spots]


def caption_shade():
    return fill(rect(0, 1080, WIDTH, 520), downward((NIGHT, 0), (NIGHT, 0.75), (NIGHT, 0.9)))


def valley(bell=True, lamp=props.LAMP):
    """The castle on its hill, with the village and the road below."""
    trees = [props.oak(), props.pine(), props.oak("#78b84c")]
    far = scatter(1, 34, (0, 930, WIDTH, 50), trees, (0.45, 0.7), 20, lambda x, y: abs(x - 360) > 190)
    village = [
        (120, 1100, props.cottage(), 1.2),
        (590, 1120, props.cottage(MANA), 1.3),
        (510, 1060, props.hay(), 1),
        (215, 1050, props.bush(), 1.2),
        (10, 1330, trees[0], 2.8),
        (716, 1370, trees[2], 3),
        (684, 1120, trees[1], 1.5),
        (30, 1090, trees[1], 1.3),
        (190, 1250, props.fence(), 1.6),
        (108, 1256, props.fence(), 1.6),
        (590, 1290, props.bush(berries=WARN), 1.8),
    ]
    litter = scatter(
        2, 110, (0, 1030, WIDTH, 570), [props.tuft("#4c9050"), props.flower(CREAM), props.flower(GOLD)], (1.3, 2), 40
    )
    return join(
        [place(x, 950, props.mountain("#92a8d8"), scale=size) for x, size in ((70, 1.7), (660, 1.9))],
        hills(0, WIDTH, 925, 16, "#86bc8c", HEIGHT),
        plant(far),
        fill("M0 1030q360-150 720 0v570h-720z", downward("#8ccb64", "#54a058")),
        plant(litter),
        flat(
            "M332 990c-50 110 70 150-30 290s-110 220-120 330h380c-60-140-130-200-90-320s-110-190-84-300z",
            "#e4cc94",
            4,
            "#bca070",
        ),
        place(360, 1000, props.castle(lamp=lamp, bell=bell), scale=1.3),
        plant(village),
    )


def title():
    return join(
        sky(MORNING),
        sunbeams(360, 760, 0.6),
        clouds([(90, 600, 1.5), (640, 520, 1.3), (600, 130, 1.7), (110, 210, 1.1)]),
        valley(),
        fill(rect(0, 1200, WIDTH, 400), downward((NIGHT, 0), (NIGHT, 0.55))),
    )


def peace():
    birds = [
        line(path("M", x, y, "q10-12 20 0q10-12 20 0"), "#4a4080", 3) for x, y in ((150, 420), (210, 380), (520, 450))
    ]
    return join(
        sky(DAWN),
        sunbeams(360, 860, 0.5),
        clouds([(110, 600, 1.6), (610, 340, 1.5)], "#ffe8dc", "#f0b0a8"),
        birds,
        valley(),
    )


def ringing():
    opening = arch(360, 1060, 480, 760)
    peals = mirrored(
        360,
        [
            line(
                path("M", 170 - 34 * i, 640 - 20 * i, "q", -50 - 8 * i, 110 + 20 * i, 0, 220 + 40 * i),
                CREAM,
                10 - 2 * i,
                0.9 - 0.2 * i,
            )
            for i in range(3)
        ],
    )
    return join(
        fill(WHOLE, "#b3a9ac"),
        props.bricks(0, 0, WIDTH, HEIGHT, "#b3a9ac", 90),
        body(arch(360, 1070, 550, 806), STONE, depth=10),
        inside(
            opening,
            sky(MORNING, 1060),
            sunbeams(360, 720, 0.9),
            hills(0, WIDTH, 1000, 20, "#86bc8c", 1100),
            body(rect(100, 440, 520, 56), WOOD, depth=10),
        ),
        line(opening, props.soft(STONE), 5),
        place(360, 500, props.great_bell(), scale=3.5, turn=9),
        peals,
        body(rect(50, 1050, 620, 50, 10), STONE, depth=10),
        [fill(twinkle(x, y, size), WHITE) for x, y, size in ((250, 620, 30), (500, 600, 20), (480, 940, 24))],
    )


def dragon():
    """In flight to the right, seen against the moon."""
    hide = "#2c3c84"
    wing = solid(
        "M0 0q-20-130-110-190q-90 20-150 100q44-10 62 26q40-14 62 26q50-8 76 48z",
        "#4a62b4",
        line("M-110-190l-88 126M-110-190l-26 152M-110-190l60 190", hide, 6),
        depth=8,
        ink=5,
    )
    return join(
        place(20, -20, wing, flip=True, scale=0.75, turn=-14),
        line("M-20 50l14 66M44 46l-30 70", INK, 28),
        line("M-20 50l14 66M44 46l-30 70", hide, 18),
        place(4, 112, glow(0, 60, 130, GOLD, 0.8), props.great_bell(), turn=14, scale=1.05),
        solid(
            "M-250 10l34 4q80 50 136-16q70-56 150-30l60 20q-10 90-110 92q-60 0-96-14q-100 34-150-26l-14 22z",
            hide,
            depth=10,
            ink=5,
        ),
        [solid(f"M{x} -66q-20-30-44-46q50 2 72 34z", "#b8e8ff", depth=3, ink=5) for x in (128, 98)],
        solid("M76-30c0-64 90-70 108-30q50 2 48 30q-2 16-56 16l36 22q-10 20-70 16q-66-4-66-54z", hide, depth=7, ink=5),
        fill("M184-14l7 14l7-14zM204-15l6 12l6-13z", WHITE),
        flat("M130-56l34 14q-26 18-34-14z", "#8ff0f0", 3),
        place(0, -10, wing),
    )


def theft():
    snow = plant(scatter(3, 90, (0, 0, WIDTH, 1400), [line("M0 0l-12 9", WHITE, 3, 0.6)], gap=50))
    return join(
        sky(MIDNIGHT, 1200),
        glow(400, 470, 420, "#b8d0ff", 0.7),
        fill(oval(400, 470, 230), "#e4eefc"),
        clouds([(70, 760, 2.2), (690, 720, 1.8), (90, 260, 1.6)], "#4a4c88", "#343468"),
        place(0, 260, valley(bell=False)),
        fill(rect(0, 700, WIDTH, 900), downward((NIGHT, 0), *[(NIGHT, 0.55)] * 5)),
        place(390, 520, dragon(), scale=1.2, turn=-12),
        snow,
    )


def prowler(eyes, horned):
    crown = mirrored(
        0, fill("M-30-84q-34-16-26-54q12 26 44 34z" if horned else "M-40-66l-52-36q4 50 46 62z", "#181630")
    )
    return join(
        crown,
        fill("M-90 240c14-180 20-230 40-250c-24-130 124-130 100 0c20 20 26 70 40 250z", "#181630"),
        glow(0, -52, 56, eyes, 0.4),
        mirrored(0, fill("M-34-66l26 12q-20 18-26-12z", eyes)),
        fill("M-22-28l8 10l7-8l7 10l7-10l7 8l8-10q-22 36-44 0z", eyes, 0.8),
    )


def darkness():
    woods = scatter(
        4, 30, (-20, 800, 760, 110), [props.pine("#2c3464")], (1.6, 2.6), 40, lambda x, y: abs(x - 360) > 130
    )
    horde = [
        (130, 960, prowler(GOLD, False), 1.2),
        (600, 950, prowler("#8ff0f0", True), 1.3),
        (365, 1060, prowler(WARN, True), 1.9),
        (70, 1180, prowler("#b8f070", True), 1.4),
        (650, 1190, prowler(GOLD, False), 1.5),
    ]
    return join(
        sky(("#14162e", "#3a2860", "#8a3c6c"), 820),
        props.stars(5, 40, (0, 0, WIDTH, 500)),
        hills(0, WIDTH, 720, 20, "#34305c", HEIGHT),
        place(360, 730, props.castle("#666898", "#6c4070", "#3a3860", bell=False), scale=0.95),
        plant(woods),
        glow(360, 960, 520, RARE, 0.6, 220),
        plant(horde),
        hills(0, WIDTH, 1200, 14, "#181630", HEIGHT),
    )


def champion(cape, headgear, weapon):
    """A hero seen from behind, 190 high."""
    return join(
        fill(oval(0, 0, 54, 12), INK, 0.3),
        place(50, -60, weapon),
        mirrored(0, solid(rect(-26, -24, 20, 26, 7), WOOD, ink=4)),
        solid(
            "M-30-104h60q20 40 20 84q-50 16-100 0q0-44 20-84z",
            cape,
            place(0, -56, props.crest(), scale=1.4),
            depth=8,
            ink=4,
        ),
        headgear,
    )


def company():
    def head(colour):
        return solid(oval(0, -132, 44, 41), colour, depth=8, ink=4)

    blade = solid("M-7 0v-96l7-14l7 14v96z", STEEL, depth=3, ink=4) + solid(
        rect(-18, -4, 36, 10, 4), GOLD, depth=2, ink=4
    )
    staff = props.pole("M0 56v-150", WOOD, 7) + place(0, -128, glow(0, 20, 50, GOLD), props.great_bell(), scale=0.36)
    bow = line("M-4-90v130", CREAM, 2) + props.pole("M-4-90q50 65 0 130", OAK, 7)
    hat = solid("M-64-140q30-14 36-40q14-56 62-44q-14 14-2 44q8 26 32 40q-64 30-128 0z", AMBER, depth=7, ink=4)
    return [
        champion(GO, head("#8a5a3c") + solid("M-46-140q10-56 60-42l34 42q-46 16-94 0z", GO, ink=4), bow),
        champion(WARN, head("#c8402f") + solid("M0-166c40-10 30 60 10 84q-30-30-10-84z", "#e05c3c", ink=4), blade),
        champion("#3f6fc8", head(STEEL) + solid("M-8-140q-22-60 8-62t8 62z", MANA, ink=4), blade),
        champion(CREAM, head(CREAM) + line("M0-170q8 36 0 70", GOLD, 5), staff),
        champion(AMBER, head("#8a5a3c") + hat, props.pole("M0 30v-80", WOOD, 6)),
    ]


def muster():
    spots = ((90, 1090), (215, 1150), (360, 1190), (505, 1150), (630, 1090))
    return join(
        sky(DAWN, 760),
        props.stars(6, 24, (0, 0, WIDTH, 340)),
        place(360, 860, props.castle(bell=False), scale=1.9),
        fill(rect(0, 860, WIDTH, 740), downward("#a8947c", "#6c5c68")),
        props.bricks(0, 870, WIDTH, 730, "#96826f", 70),
        fill(WHOLE, NIGHT, 0.2),
        [place(x, 930, props.brazier(), scale=2.2) for x in (190, 530)],
        plant((x, y, hero, 1.15) for (x, y), hero in zip(spots, company())),
    )


def journey():
    spots = ((130, 1150), (240, 1180), (360, 1200), (480, 1180), (590, 1150))
    return join(
        sky(MORNING, 1100),
        sunbeams(400, 330, 0.7),
        clouds([(90, 420, 1.4), (640, 900, 1.6), (60, 1040, 1.8)]),
        line("M330 1080q-170-90-120-190M300 800q200-30 220-110M500 540q0-70-90-90", CREAM, 9, 0.9, "1 22"),
        place(340, 380, landmarks.glacier(), scale=0.62),
        place(540, 650, landmarks.dunes(), scale=0.68),
        place(190, 790, landmarks.woodland(), scale=0.76),
        body("M-20 1160q380-140 760 0v460h-760z", "#6cb85a", depth=10),
        plant((x, y, hero, 0.85) for (x, y), hero in zip(spots, company())),
    )


def wordmark():
    """The game's name in fat strokes; its O is an ox's head wearing the bell."""
    head = oval(112, 150, 54, 58)
    letters = path(
        head,
        "M204 122l58 84M262 122l-58 84",
        "M304 72v134M304 164a39 43 0 1 1 0 .1",
        "M422 122v84M422 166q4-46 42-44",
        "M494 166h72c4-60-76-60-76-2c0 42 42 52 70 36",
        "M606 72v134M650 72v134",
    )
    horn = solid("M74 116c-56-4-72-50-52-94c8 34 34 46 74 56z", PARCHMENT, depth=6, ink=7)
    # From the back to the front: how far down, colour, stroke width.
    coats = ((7, "#b8582c", 28), (0, "#fff2b8", 28), (2, AMBER, 25), (0.5, "#fbcb45", 20))
    return join(
        place(0, 10, line(letters, INK, 48)),
        line(letters, INK, 48),
        mirrored(112, horn),
        line(head, INK, 42),
        [place(0, drop, line(letters, colour, width)) for drop, colour, width in coats],
        place(112, 214, props.great_bell(), scale=0.62),
        [fill(twinkle(x, y, size), WHITE) for x, y, size in ((70, 116, 16), (646, 66, 14))],
    )


def studio():
    cap = solid(
        "M-62 0c0-66 124-66 124 0q-62 16-124 0z",
        STEEL,
        [flat(oval(x, -10, 3.5), CREAM, 2) for x in (-40, -14, 14, 40)],
        depth=7,
        ink=5,
    )
    return join(
        place(
            240,
            120,
            solid("M4-50q14-44 62-36q-6 42-62 36z", GO, ink=5),
            props.pole("M0-46q-2-16-10-24", WOOD, 9),
            solid("M-52 0c-4 56 26 78 52 92c26-14 56-36 52-92z", OAK, depth=9, ink=5),
            cap,
            mirrored(0, fill(oval(-19, 34, 5, 7), INK)),
            line("M-9 50q9 9 18 0", INK, 4),
        ),
        place(240, 270, write("TIN ACORN", PARCHMENT, 4.2, 0, 19), scale=2.2),
        place(240, 326, write("GAMES", GOLD, 3.6, 0, 26), scale=1.1),
    )


def draw_all():
    save("Scenery/Login", WIDTH, HEIGHT, title())
    save("Scenery/Wordmark", 600, 258, wordmark(), view=(0, 0, 690, 297))
    save("Scenery/Studio", 480, 360, studio())
    for index, picture in enumerate((peace, ringing, theft, darkness, muster, journey)):
        save(f"Opening/Page{index}", WIDTH, HEIGHT, picture(), caption_shade())

"""The battle maps and their fogs. Drawn in world units with y negated, so the board lies above the origin."""

from dataclasses import dataclass

import props
from draw import downward, faint, fill, glow, join, line, oval, path, place, puff, rect, save
from palette import AMBER, CREAM, GOLD, INK, MANA, OAK, RARE, STONE, WARN, WHITE, light, mix, shade
from props import body, plant, scatter

CELL = 51
COLUMNS, ROWS = 7, 12
BOARD_LEFT = -COLUMNS * CELL / 2
BOARD_TOP = -632 - ROWS * CELL
HALF_WIDTH = 350
# A map is two pictures: the field, which the camera shows in play, and the grounds it flies in from.
TOP, SEAM, BOTTOM = -1440, 20, 1020


@dataclass
class Land:
    ground: str
    board: str
    road: str
    stone: str
    roof: str
    fire: str
    tall: list
    low: list
    litter: list
    landmark: str
    mood: str = ""


def meadow():
    camp = [
        (-120, 0, props.tent(), 1.15),
        (120, 0, props.tent(MANA), 1.15),
        (-46, -6, props.target(), 1),
        (0, -12, props.target(), 1),
        (46, -6, props.target(), 1),
        (184, 8, props.hay(), 1),
        (-186, 8, props.hay(), 1),
    ]
    fences = [(x, -40, props.fence(), 1) for x in range(-208, 209, 52)]
    return Land(
        "#7dbb5c",
        "#9bcb6e",
        "#dcc48c",
        STONE,
        props.ROOF,
        AMBER,
        [props.oak(), props.oak("#78b84c"), props.oak("#62ae5c")],
        [props.hay(), props.bush(berries=CREAM), props.standard(), props.bush(), props.fence(), props.barrel()],
        [props.tuft("#62a24e"), props.tuft("#a8d878"), props.flower(WHITE), props.flower(GOLD)],
        join(plant(camp + fences)),
    )


def forest():
    hollow = join(
        place(0, 0, props.oak("#3a8058"), scale=2.1),
        fill("M-13 3q0-42 13-42t14 42z", INK, 0.85),
        [fill(oval(x, -20, 2.5, 1.6), GOLD) for x in (-5, 5)],
    )
    ring = [
        (x, y, props.toadstool(cap), size)
        for x, y, cap, size in (
            (-78, 0, WARN, 1.7),
            (-54, 8, WARN, 1),
            (70, 2, RARE, 1.5),
            (96, 8, RARE, 0.9),
            (-150, 6, RARE, 1.1),
        )
    ]
    firefly = glow(0, 0, 10, "#f4ff9a", 0.7) + fill(oval(0, 0, 1.5), CREAM)
    mood = plant(
        scatter(5, 46, (-270, TOP, 540, 820), [firefly], gap=30, allowed=lambda x, y: abs(x) > 182 or y < BOARD_TOP)
    )
    return Land(
        "#4c9058",
        "#74ac62",
        "#b89c6c",
        STONE,
        props.ROOF,
        AMBER,
        [props.oak("#3f8a52"), props.oak("#529c4c"), props.pine("#337860")],
        [props.bush("#3f8a52", WARN), props.toadstool(), props.bush("#529c4c"), props.rock(), props.toadstool(RARE)],
        [props.tuft("#3c7a4c"), props.tuft("#84bc68"), props.flower("#d8c8ff")],
        join(hollow, plant(ring)),
        join(mood),
    )


def desert():
    sandstone = "#dca86c"
    ripple = line("M-16 0q8-5 16 0t16 0", "#c4904f", 1.8, 0.7)
    return Land(
        "#dcaa62",
        "#e8c488",
        "#c89458",
        "#e0bc8c",
        "#3f9aa0",
        AMBER,
        [props.palm(), props.cactus(), place(0, 0, props.rock("#c4885c"), scale=2), props.pillar(sandstone, 84)],
        [props.cactus(), props.bones(), props.rock("#c4885c"), props.pillar(sandstone, 46)],
        [ripple, ripple, props.tuft("#a88c4c"), fill(oval(0, 0, 3, 2), "#b8844c")],
        temple(sandstone),
    )


def temple(stone):
    steps = [
        body(rect(-half, -top, 2 * half, 36), stone, props.bricks(-half, -top, 2 * half, 36, stone))
        for half, top in ((62, 138), (90, 104), (118, 70), (146, 36))
    ]
    return join(
        steps,
        body(rect(-34, -64, 68, 65), light(stone, 0.2)),
        fill("M-19 1l3-46h32l3 46z", "#4a2c3a"),
        body(oval(0, -84, 15), GOLD, depth=3),
        [place(x, 8, props.brazier(), scale=0.85) for x in (-60, 60)],
    )


def tundra():
    stone, ice = "#7a86b4", "#6cd0ff"
    keep = join(
        props.battlement(-240, -96, 480, 92, stone, 14),
        place(0, -4, props.gate(58, 68)),
        [place(x, 0, props.tower(58, 108, stone, "#c4d8f4", ice)) for x in (-150, 150)],
        [place(x, 8, props.brazier(ice)) for x in (-62, 62)],
    )
    sky = join(
        fill(rect(-HALF_WIDTH, -200, 2 * HALF_WIDTH, 150), downward("#1d2240", "#34488a")),
        props.stars(2, 30, (-260, -190, 520, 90)),
        props.aurora(-HALF_WIDTH, -236, 2 * HALF_WIDTH),
    )
    drift = fill("M-18 0q8-11 18-7q10-3 18 7z", props.SNOW, 0.55)
    return Land(
        "#a4b8e0",
        "#8496c4",
        "#8c9cc8",
        "#a8b0d0",
        "#4a62a8",
        ice,
        [props.pine("#35647c", True), props.pine("#2f5878", True)],
        [props.crystal(), props.brazier(ice), props.rock("#8490b8"), props.bush(props.SNOW)],
        [drift, fill(oval(0, 0, 1.8), WHITE, 0.8), props.tuft("#8498c8")],
        sky + keep,
    )


LANDS = [meadow, forest, desert, tundra]


def ground(land, top, bottom):
    area = (-HALF_WIDTH, top, 2 * HALF_WIDTH, bottom - top)
    patches = [fill(puff(0, 0, 54, 22, 8), tone, 0.5) for tone in (light(land.ground, 0.16), shade(land.ground, 0.1))]
    clear_of_seam = {"allowed": lambda x, y: abs(y - SEAM) > 40}
    return join(
        fill(rect(*area), land.ground),
        plant(scatter(top, 44, area, patches, gap=90, **clear_of_seam)),
        plant(scatter(bottom, 300, area, land.litter, gap=26, **clear_of_seam)),
    )


def board(land):
    width, height = COLUMNS * CELL, ROWS * CELL
    squares = path(
        *(
            rect(BOARD_LEFT + column * CELL + 1, BOARD_TOP + row * CELL + 1, CELL - 2, CELL - 2, 6)
            for row in range(ROWS)
            for column in range(COLUMNS)
            if (row + column) % 2
        )
    )
    edge = rect(BOARD_LEFT - 5, BOARD_TOP - 5, width + 10, height + 10, 14)
    litter = plant(scatter(3, 34, (BOARD_LEFT + 18, BOARD_TOP + 14, width - 36, height - 20), land.litter[:2], gap=56))
    return join(
        line(edge, shade(land.ground, 0.2), 8, 0.55),
        fill(edge, land.board),
        fill(squares, light(land.board, 0.13)),
        faint(0.4, litter),
    )


def rampart(land):
    """The wall walk that carries the bench, with the gate below it."""
    planks = path(*(path("M-192", y, "h384") for y in range(-588, -490, 17)))
    paving = shade(land.stone, 0.14)
    deck = mix(OAK, land.stone, 0.25)
    return join(
        fill(rect(-HALF_WIDTH, -392, 2 * HALF_WIDTH, 22), INK, 0.16),
        props.battlement(-364, -626, 728, 40, land.stone, 18),
        body(rect(-360, -606, 720, 140), paving, props.bricks(-360, -604, 720, 130, paving, 34)),
        body(rect(-188, -605, 376, 116, 8), deck, line(planks, shade(deck, 0.16), 1.5), depth=3),
        props.battlement(-364, -482, 728, 94, land.stone, 18),
        place(0, -388, props.gate(56, 62)),
        [place(x, -456, props.banner()) for x in (-112, 112)],
        [place(x, -536, props.brazier(land.fire)) for x in (-210, 210)],
        [place(x, -380, props.tower(76, 150, land.stone, land.roof)) for x in (-286, 286)],
    )


def road(land, top, bottom):
    cobbles = [fill(oval(0, 0, 7, 4), tone) for tone in (light(land.road, 0.25), shade(land.road, 0.12))]
    return join(
        fill(rect(-42, top, 84, bottom - top), shade(land.road, 0.12)),
        fill(rect(-38, top, 76, bottom - top), land.road),
        plant(scatter(top, 50, (-28, top + 8, 56, bottom - top - 16), cobbles, gap=20)),
    )


def both_sides(seed, count, inner, outer, top, height, things, gap):
    return [
        placement
        for side, left in enumerate((-outer, inner))
        for placement in scatter(seed + side, count, (left, top, outer - inner, height), things, gap=gap)
    ]


def field(land):
    behind = scatter(1, 26, (-280, -1420, 560, 120), land.tall, (1, 1.3), 46, lambda x, y: abs(x) > 60)
    verge = both_sides(20, 9, 203, 214, -1230, 590, land.low, 62) + both_sides(
        30, 22, 236, 310, -1270, 630, land.tall, 44
    )
    village = [(x, y, props.cottage(land.roof), 1.15) for x, y in ((-134, -240), (136, -200), (-140, -70), (130, -40))]
    village += both_sides(40, 9, 205, 330, -290, 280, land.tall, 56) + both_sides(
        50, 4, 52, 58, -300, 280, land.low, 70
    )
    return join(
        ground(land, TOP, SEAM + 2),
        road(land, -390, SEAM + 2),
        board(land),
        plant(behind),
        place(0, BOARD_TOP - 16, land.landmark),
        plant(verge),
        rampart(land),
        plant(village),
        land.mood,
    )


def grounds(land):
    home = [(0, 640, props.castle(land.stone, land.roof, bell=False), 1.45)]
    home += [(x, y, props.cottage(land.roof), 1.15) for x, y in ((-150, 150), (150, 170), (-130, 830), (136, 880))]
    woods = both_sides(60, 20, 262, 345, 150, 900, land.tall, 52) + both_sides(70, 4, 54, 60, 720, 300, land.low, 70)
    return join(ground(land, SEAM, BOTTOM), road(land, SEAM, BOTTOM), plant(home + woods))


def fog(name, colour, specks):
    wisps = [
        glow(x, y, radius, colour, 0.3, radius * 0.3) for x, y, radius in ((80, 44, 78), (56, 30, 52), (104, 56, 54))
    ]
    save(f"Maps/{name}", 160, 80, wisps, plant(scatter(4, 9, (16, 8, 128, 64), [specks], (0.6, 1.3), 20)))


def draw_all():
    for index, make_land in enumerate(LANDS):
        land = make_land()
        for name, drawing, top, bottom in (("Field", field, TOP, SEAM + 2), ("Grounds", grounds, SEAM, BOTTOM)):
            size = (2 * HALF_WIDTH, bottom - top)
            save(f"Maps/{name}{index}", *size, drawing(land), view=(-HALF_WIDTH, top, *size))
    fog("Dust", "#fff0c8", line("M-6 0h12", "#fff0c8", 1.2, 0.5))
    fog("Mist", WHITE, fill(oval(0, 0, 1.8), WHITE, 0.85))

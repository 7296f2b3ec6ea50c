"""Half-length figures, 320 by 360, drawn around their middle line with the waist at y = 360."""

import icons
import props
from draw import fill, flat, join, line, mirrored, oval, place, puff, rect, rod, save, solid, twinkle
from palette import CREAM, GOLD, INK, IRON, MANA, OAK, PARCHMENT, PINK, SKIN, STEEL, WARN, WHITE, WOOD, light, shade

TORSO = "M-96 370c-4-96 30-136 96-136s100 40 96 136z"


def form(outline, colour, *decoration, depth=9):
    return solid(outline, colour, decoration, depth=depth, ink=5)


def eye(x, y, size=11):
    return fill(oval(x, y, size, size * 1.3), INK) + fill(oval(x - size * 0.3, y - size * 0.5, size * 0.38), WHITE)


def cheeks(x, y):
    return mirrored(0, fill(oval(x, y, 15, 9), PINK, 0.45))


def guide():
    """The castle's steward, an ox with a bell."""
    hide = "#b87c50"
    horn = form("M-52 96c-56 2-76-40-56-78c10 30 34 38 68 40z", PARCHMENT, depth=6)
    ear = form("M-68 116q-44-20-66 10q26 34 68 18z", hide, fill(oval(-98, 128, 18, 8), "#f0a8a0"), depth=5)
    return join(
        rod("M78 300q44-4 50-50", "#3f6fc8", 36, 5),
        form(oval(130, 232, 23, 26), hide, line("M130 204v18", INK, 4), depth=5),
        form(
            TORSO,
            "#3f6fc8",
            fill(rect(-26, 230, 52, 150), CREAM),
            line("M-28 240v130M28 240v130", GOLD, 7),
            line("M-66 310v60", INK, 4),
        ),
        mirrored(0, horn, ear),
        form(
            "M0 62c62 0 82 40 82 96c0 60-34 90-82 90s-82-30-82-90c0-56 20-96 82-96z",
            hide,
            fill("M-14 60h28l12 120h-52z", CREAM, 0.9),
        ),
        form(puff(0, 72, 38, 18, 7), "#6e4430", depth=5),
        eye(-38, 146),
        eye(38, 146),
        mirrored(0, line("M-52 120q12-10 26-4", INK, 5)),
        cheeks(60, 174),
        rod("M-50 250q50 28 100 0", WARN, 13, 4),
        place(0, 262, props.great_bell(), scale=0.56),
        form(oval(0, 206, 60, 42), "#f6cdb0", depth=7),
        mirrored(0, fill(oval(-22, 192, 6, 8), "#8a4c44")),
        flat("M-22 216q22 8 44 0q-6 20-22 20t-22-20z", "#a83a48", 4),
    )


def merchant():
    """A fox under a pedlar's pack."""
    fur = "#ee8a3c"
    ear = form("M-72 130q-26-50-12-92q44 12 62 58z", fur, fill("M-66 108q-12-28-8-50q20 10 32 36z", "#5c3038"), depth=5)
    mask = fill("M-110 176q60-26 96 6l14 10l14-10q36-32 96-6v90h-220z", CREAM)
    return join(
        form(rect(-132, 170, 264, 210, 40), WOOD, line("M-132 250h264", INK, 4)),
        form(rect(-146, 148, 292, 52, 26), MANA, line("M-112 148v52M112 148v52", PARCHMENT, 9)),
        form(
            TORSO,
            "#7a4ca8",
            line("M-58 240l-6 130M58 240l6 130", OAK, 16),
            [flat(oval(0, y, 6), GOLD) for y in (312, 340)],
        ),
        form("M-62 232h124q4 30-34 40l-28 26l-28-26q-38-10-34-40z", GOLD, depth=6),
        mirrored(0, ear),
        form(
            "M0 84c56 0 74 36 80 70l26 30l-20 4l8 16q-44 46-94 46t-94-46l8-16l-20-4l26-30c6-34 24-70 80-70z", fur, mask
        ),
        form("M-44 92l-8-62q52-16 104 0l-8 62z", "#7a4ca8", fill(rect(-60, 72, 120, 20), GOLD), depth=6),
        form("M-68 100q68-34 136 0q-68 16-136 0z", "#7a4ca8", depth=3),
        eye(-38, 156, 10),
        line("M26 160q13-16 26 0", INK, 6),
        cheeks(62, 190),
        flat("M-24 212q26 10 52-4q-8 26-28 24q-16 0-24-20z", "#a83a48", 4),
        flat("M-13 186h26q0 14-13 17q-13-3-13-17z", INK),
        place(-150, 232, icons.coin(GOLD, twinkle(32, 32, 14)), scale=1.2),
        form(oval(-104, 318, 25, 23), "#5c3038", depth=4),
    )


def smith():
    beard = "#d0642f"
    return join(
        rod("M112 340l8-190", OAK, 15, 5),
        place(120, 136, form(rect(-36, -34, 72, 62, 10), STEEL, fill(rect(-10, -40, 20, 80), IRON)), turn=4),
        form("M-126 370c-8-104 40-140 120-140s124 36 116 140z", "#b8484c", flat("M-76 240h140l12 140h-164z", WOOD, 5)),
        form(oval(112, 300, 29, 31), SKIN, line("M112 290h30M112 308h30", INK, 4), depth=6),
        place(
            -6,
            0,
            mirrored(0, form(oval(-76, 156, 16, 20), SKIN, depth=4)),
            form(oval(0, 146, 76, 82), SKIN),
            form("M-76 112c6-76 146-76 152 0q-76-18-152 0z", "#56608c", depth=7),
            mirrored(0, form(oval(-27, 84, 22), GOLD, depth=3), flat(oval(-27, 84, 13), "#a8dcfa", 4)),
            form(
                "M-76 160q20 28 76 22q56 6 76-22q22 70-22 116l-14-8q-10 34-40 52q-30-18-40-52l-14 8q-44-46-22-116z",
                beard,
                line("M-44 232q2 18 10 28M44 232q-2 18-10 28M0 256v30", shade(beard, 0.4), 4),
            ),
            flat("M-20 210h40q-2 24-20 24t-20-24z", "#7a2838", 4),
            fill(rect(-13, 212, 26, 9, 3), WHITE),
            mirrored(
                0,
                form("M0 184q-40-12-62 26q36 16 62-8z", light(beard, 0.15), depth=4),
                rod("M-52 126q14-8 32-1", beard, 9),
            ),
            eye(-33, 150, 8),
            eye(33, 150, 8),
            form(oval(0, 174, 20, 16), "#f2a488", depth=4),
        ),
    )


def devil():
    red = "#e2504f"
    wing = form(
        "M-60 250q-10-90-88-104q-12 50 0 104q16-16 28 8q18-14 30 14z",
        "#6c3a84",
        line("M-146 150l26 104M-146 150l56 116", INK, 3),
        depth=5,
    )
    horn = form("M-58 104q-38-40-10-90q6 42 44 62z", PARCHMENT, depth=5)
    ear = form("M-66 140l-48-22q4 52 48 66z", red, depth=5)
    glare = join(
        flat("M-56 138l42 16q-6 18-24 16t-18-32z", "#ffe070", 4),
        fill(oval(-32, 158, 4.5, 9), INK),
        line("M-62 122l48 20", INK, 7),
    )
    return join(
        mirrored(0, wing),
        form(TORSO, "#3c2c54", flat("M-36 236l36 104l36-104z", CREAM, 4)),
        mirrored(
            0, form("M-30 262l-70-66q-6 56 38 84z", "#a02c48", depth=4), flat("M0 276l-26-13v26z", WARN, 4), horn, ear
        ),
        form("M-13 240l13 34l13-34z", "#3c2c54", depth=2),
        form(
            "M0 68c52 0 76 36 76 82c0 50-44 98-76 102c-32-4-76-52-76-102c0-46 24-82 76-82z",
            red,
            fill("M-80 124q30-36 56-26l24 24l24-24q26-10 56 26v-70h-160z", "#3c2c54"),
        ),
        mirrored(0, glare),
        flat("M-44 194q44 16 90-6q-14 40-46 40q-30 0-44-34z", CREAM, 4),
        line("M-22 201v20M0 202v25M23 198v22", INK, 2.5),
        line("M-6 182l6 4l6-4", INK, 3),
        place(104, 292, place(-48, -52, icons.services()["Terms"], flat(oval(42, 42, 6), WARN, 2), scale=1.5), turn=10),
        form(oval(70, 322, 19), red, depth=4),
    )


def draw_all():
    for name, figure in (("Guide", guide), ("Merchant", merchant), ("Smith", smith), ("Devil", devil)):
        save(f"Portraits/{name}", 320, 360, figure(), view=(-160, 0, 320, 360))

"""The monsters, theme by theme. Elites are drawn at ordinary size, since the battle enlarges them."""

from figure import (BARREL, FACE, ROBE, TUNIC, Figure, arm, belt, boot, bow, club, crown, fangs, glare, hand, held,
                    hood, hooded_face, maw, paw, skull, staff, sword)
from ink import (INK, box, cloud, darker, fill, flame, flat, glow, group, leaf, lighter, line, oval, path, polar, rod,
                 solid, star, symmetric)
from palette import BONE, CREAM, FIRE, GOLD, ICE, IRON, LEATHER, NIGHT, PINK, PURPLE, RED, STEEL, VENOM, YELLOW

GOBLIN_SKIN = "#8a9a48"
AMBER = "#ffb62e"
OLD_GOLD = "#d9a63c"
GHOST_LIGHT = "#6fe0ff"
TOADSTOOL = "#8650a8"


def _spikes(points, length, width, color):
    """Spikes from (x, y, degrees) triples."""
    spike = symmetric("M0 1 Q.3 .6 .5 0 L0 -.2").scaled(width, length)
    return group(*(flat(spike.turned(turn).at(x, y), color, 2.2) for x, y, turn in points))


def _spots(color, *spots):
    return group(*(fill(oval(x, y, radius, radius * 0.8), color) for x, y, radius in spots))


def slime():
    ooze = "#3f8a76"
    sprout = rod("M0 24 Q2 32 0 36", "#7fae4a", 1.6) + solid(
        leaf(0, 35, 17, 12, 60) + leaf(0, 35, 20, 14, -48), "#8fc04e", shine=False)
    blob = solid(
        "M0 28 C22 28 29 6 31 -10 C42 -22 26 -24 18 -22 Q0 -26 -18 -22 C-32 -25 -40 -20 -31 -10 C-29 6 -22 28 0 28 Z",
        ooze, _spots(lighter(ooze, 0.25), (17, 4, 4), (21, -7, 2.4), (12, 14, 2)))
    return Figure("Pounce", None, sprout + blob + glare(YELLOW, -6, 0) + fangs(-6, -13, 7, 4), head_at=(0, 23),
                  shadow_scale=1.15)


def _goblin_ears(droop=0):
    ear = path("M22 8 Q34 16 48 16 Q44 -8 24 -12 Z").turned(-droop)
    inner = path("M28 3 Q35 9 41 10 Q37 -3 28 -6 Z").turned(-droop)
    return (solid(ear.paired(), GOBLIN_SKIN, shine=False) + fill(inner.paired(), "#a86a58"))


def _goblin_face(y=0):
    nose = solid("M-3 -3 Q-10 -4 -15 -12 Q-8 -15 -1 -11", lighter(GOBLIN_SKIN, 0.1), shine=False)
    return group(glare(YELLOW, y=1), fangs(-3, -18, 11), nose).placed(0, y)


def goblin():
    head = (_goblin_ears() + flat("M-8 20 L-6 33 L0 26 L6 35 L8 25 L15 28 L12 18 Z", "#4a3040", 2.4)
            + solid(FACE.scaled(0.97), GOBLIN_SKIN) + _goblin_face())
    body = solid(TUNIC.scaled(0.9), GOBLIN_SKIN, flat("M-24 16 L12 42 L24 42 L24 0 L-24 0 Z", "#7a5238", 2)) + arm(
        GOBLIN_SKIN, GOBLIN_SKIN, -2)
    return Figure("Swing", body, head, held(club(36, 9), 38, GOBLIN_SKIN), foot=paw(GOBLIN_SKIN, 0.85), head_at=(0, 53),
                  weapon_at=(-22, 17))


def goblin_slinger():
    dun = "#94795a"
    head = (hood(dun, flat(box(20, 19, 10, 9, 1), darker(dun), 1.4)) + hooded_face(skin=GOBLIN_SKIN) + _goblin_face(-1)
            + solid("M24 0 Q36 2 48 -6 Q38 -18 24 -14 Z", GOBLIN_SKIN, shine=False))
    sling = rod("M0 0 Q-12 -4 -14 -14 M0 0 Q-2 -8 -6 -16", LEATHER, 0.8) + solid(oval(-11, -17, 7),
                                                                                 IRON) + hand(GOBLIN_SKIN)
    body = solid(TUNIC.scaled(0.9), darker(dun, 0.15), line("M-12 36 L16 14", LEATHER, 4)) + solid(
        oval(16, 16, 9, 8), LEATHER)
    return Figure("Swing", body, head.placed(scale=0.94), sling, foot=paw(GOBLIN_SKIN, 0.85), head_at=(0, 54),
                  weapon_at=(-27, 30))


def puffcap():
    stalk = solid(symmetric("M0 44 L15 44 C25 22 24 5 0 5"), "#cfc0ae", shine=False) + glare(
        VENOM, -4, 24, 8, 0.8) + flat(oval(-4, 14, 2.6), INK, 1)
    cap = solid(symmetric("M0 28 C22 28 35 10 36 -4 Q34 -11 20 -10 L0 -8"), TOADSTOOL,
                _spots("#dcc4ea", (-22, 2, 6), (2, 16, 7), (22, 3, 7), (-3, -1, 3.4)))
    return Figure("Pounce", stalk, cap, foot=boot("#a89888", 0.85), head_at=(0, 44))


def boar():
    hide = "#6b5058"
    bristles = _spikes(((-4, 52, 8), (8, 53, -14), (20, 49, -32), (30, 41, -52)), 18, 15, "#3f2f42")
    body = rod("M38 30 Q48 30 45 39", hide, 2) + bristles + solid(
        oval(8, 32, 33, 25), hide, line("M18 40 L24 34 M24 28 L29 24", darker(hide, 0.5)))
    tusks = solid("M-24 -14 Q-38 -12 -35 6 Q-31 -4 -22 -6 Z M-2 -17 Q13 -14 8 3 Q5 -7 -3 -9 Z", BONE, shine=False)
    head = (
        solid(leaf(-12, 14, 19, 15, 26) + leaf(12, 14, 21, 17, -34), darker(hide, 0.1), shine=False)
        + solid(oval(0, 0, 25, 22), lighter(hide, 0.08)) + glare(FIRE, -6, 5, 9, 0.8) + tusks
        + solid(oval(-13, -10, 12, 9), "#c98a8c", fill(oval(-17, -10, 2, 3) + oval(-9, -10, 2, 3), INK), shine=False))
    return Figure("Pounce", body, head, foot=paw("#463648"), head_at=(-13, 33), stance=20, shadow_scale=1.3)


def goblin_chief():
    tusks = _spikes(((-17, 18, 24), (-7, 21, 8), (5, 21, -8), (16, 18, -24)), 19, 10, BONE)
    head = (_goblin_ears(14) + line(oval(38, -12, 4), GOLD, 2.4) + tusks
            + solid(FACE.scaled(1.06, 0.97), GOBLIN_SKIN, flat(box(0, 19, 70, 10), "#a03c3c", 2)) + glare(FIRE, y=3)
            + fangs(-4, -17, 16, 8) + solid(oval(-7, -6, 8, 6), "#b0784e"))
    body = (solid(cloud(0, 44, 33, 13, 10), "#6e4a4a", shine=False)
            + solid(oval(0, 28, 31, 23), GOBLIN_SKIN, flat(box(0, 7, 70, 18), "#a03c3c", 2), line("M-7 23 L-4 22"))
            + flat(oval(-5, 14, 6), BONE, 2) + arm(GOBLIN_SKIN, GOBLIN_SKIN, 9).placed(0, 6))
    mace = _spikes(
        ((-10, 40, 80), (10, 40, -80), (0, 50, 0), (-7, 26, 100), (7, 26, -100)), 10, 8, STEEL) + club(52, 12, LEATHER)
    return Figure("Swing", body, head, held(mace, 24, GOBLIN_SKIN, 6.5), foot=paw(GOBLIN_SKIN), head_at=(0, 65),
                  weapon_at=(-32, 24), stance=13, shadow_scale=1.25)


def bog_witch():
    skin, rags = "#9aae88", "#4c5a48"
    hair = solid("M-26 12 L-36 -30 L-26 -22 L-22 -34 L20 -34 L28 -22 L38 -32 L27 12 Z", "#a9a3b5", shine=False)
    hat = solid(symmetric("M0 46 C24 46 42 30 47 13 Q40 6 24 10 L0 12"), "#a8466a",
                _spots("#ecd0c8", (-29, 20, 6), (-4, 35, 7), (24, 25, 8), (-6, 19, 3.4)))
    head = (hair + solid(FACE.scaled(0.9, 1), skin, shine=False) + glare(VENOM, y=0) + maw(-2, -16, 10, 7, teeth=2)
            + solid("M-3 -2 Q-18 -2 -24 -15 Q-12 -10 -3 -11", skin, fill(oval(-12, -6, 1.6), INK), shine=False) + hat)
    ladle = staff(28) + glow(0, 42, 16, VENOM) + flat(cloud(0, 39, 9, 6, 6), VENOM, 2) + solid(
        "M-12 38 L12 38 C12 22 -12 22 -12 38 Z", IRON)
    body = solid(ROBE.scaled(1.12, 1), rags, flat(box(8, 12, 9, 9, 1), TOADSTOOL, 1.4)) + arm(rags, skin, 2)
    return Figure("Cast", body, head, held(ladle, 26, skin), foot=boot(NIGHT), weapon_at=(-27, 20), shadow_scale=1.1)


def treant():
    bark, leaves, moss = "#75553f", "#42703f", "#7d9a4c"
    grain = line("M-30 100 Q-36 60 -32 30 M30 110 Q38 70 30 44 M16 40 Q22 24 18 10", darker(bark, 0.55), 2.4)
    bough = lambda shape: solid(shape, bark, shine=False)
    limb = "M0 12 Q-26 16 -36 -10 L-50 -24 L-36 -22 L-36 -42 L-26 -26 L-14 -36 L-18 -14 Q-12 -6 2 -12 Z"
    trunk = solid(symmetric("M0 140 L46 140 Q36 90 44 44 Q48 16 68 2 Q46 -4 34 10 Q26 -6 12 -2 L0 10"), bark, grain,
                  shine=False)
    beard = solid(
        "M-36 62 Q-6 74 26 62 Q30 44 18 32 L14 40 Q10 22 -4 14 L-8 26 L-16 20 Q-24 30 -24 40 L-31 34 Q-40 48 -36 62 Z",
        moss, shine=False)
    features = (beard + glow(-24, 94, 20, AMBER) + glow(14, 94, 20, AMBER) + glare(AMBER, -5, 93, 19, 1.7)
                + maw(-5, 62, 20, 17, INK, 3) + bough("M-2 90 L-20 74 L-18 69 L2 75 Z")
                + rod(path("M7 99 L33 110").paired().at(-5, 0), moss, 5))
    tuft = lambda x, y, rx, ry, color: solid(cloud(x, y, rx, ry, 9), color)
    canopy = (tuft(-48, 2, 36, 26, darker(leaves, 0.12)) + tuft(48, 2, 38, 27, darker(leaves, 0.18))
              + tuft(0, 20, 58, 35, leaves) + group(*(flat(oval(x, y, 4.5, 5.5), OLD_GOLD, 2)
                                                      for x, y in ((-56, -4), (24, 14), (58, -6), (-18, 8)))))
    return Figure("Slam", trunk + features, canopy, bough(path(limb).scaled(1.15)),
                  bough(path(limb).mirrored().scaled(1.1)), head_at=(0, 136), weapon_at=(-38, 76), back_at=(38, 80),
                  shadow_scale=2.5)


def scarab():
    shell = "#2f7f86"
    legs = rod("M-8 14 L-14 8 L-14 1 M8 12 L8 1 M22 14 L30 8 L30 1", "#2f4260", 2.4)
    body = legs + solid("M-16 12 C-22 56 42 56 38 14 Q12 6 -16 12 Z", shell, line("M-4 40 Q24 38 28 12"),
                        line("M-16 15 Q12 9 38 17", OLD_GOLD, 3.4), _spots(OLD_GOLD, (12, 26, 3.4), (28, 34, 2.4)))
    horn = solid("M-12 6 Q-26 16 -22 36 L-16 30 L-9 35 Q-14 20 0 11 Z", OLD_GOLD, shine=False)
    return Figure("Pounce", body, horn + solid(oval(0, 0, 18, 15), "#38526e") + glare(FIRE, -3, -1, 7, 0.72),
                  head_at=(-17, 21), shadow_scale=1.15)


def mummy():
    linen = "#bfae8e"
    wraps = lambda text: line(text, darker(linen, 0.6), 1.8)
    head = (
        solid("M22 8 Q40 8 44 -14 L36 -10 L33 -16 Q32 -4 22 -2 Z", linen, shine=False)
        + solid(FACE.scaled(1, 1.06), linen, wraps("M-28 14 L26 22 M-20 24 L30 8 M-28 -14 L28 -19 M-14 -26 L30 -10"),
                fill("M-30 8 L30 2 L30 -5 L-30 -11 Z", INK), glow(-12, -2, 14, "#7dffc4"),
                fill(oval(-12, -2, 5), "#d6ffe9"), line("M5 -2 L12 -1", linen)))
    reach = solid(box(-10, 0, 32, 13, 6), linen, wraps("M-4 8 L-8 -8 M-14 8 L-12 -8"), shine=False)
    body = reach.placed(-18, 38, -6) + solid(BARREL.scaled(0.95), linen,
                                             wraps("M-26 32 L26 24 M-26 16 L26 24 M-26 16 L26 10 M0 6 L26 16"))
    return Figure("Pounce", body, head,
                  flat("M-18 -4 L-19 -19 L-14 -15 L-11 -18 L-11 -4 Z", linen, 2) + reach, foot=boot(linen, 1.1),
                  head_at=(-1, 63), weapon_at=(-4, 28), stance=11)


def bandit():
    maroon, skin = "#8e3548", "#b9825a"
    veil = solid("M-28 -8 Q0 -12 28 -7 Q24 -24 -6 -32 Q-26 -22 -28 -8 Z", darker(maroon, 0.25), shine=False)
    turban = (solid("M24 12 Q42 0 38 -24 L26 -14 Z", maroon, shine=False)
              + solid("M-30 6 C-44 44 42 48 31 4 Q10 6 -6 12 Q-18 6 -30 6 Z", maroon,
                      line("M-6 12 Q8 28 28 26 M-6 12 Q-14 26 -28 24 M-14 22 Q-2 34 12 36", INK, 1.6))
              + flat(oval(-6, 16, 4.6, 5.6), OLD_GOLD, 2))
    body = solid(TUNIC, "#8a7460", flat(box(0, 17, 60, 9), maroon, 2)) + arm(maroon, skin)
    return Figure("Shoot", body,
                  solid(FACE, skin, shine=False) + glare(CREAM, y=-1, size=0.85) + veil + turban,
                  held(bow(21, LEATHER), 10, skin), foot=boot(), weapon_at=(-35, 25))


def cactus():
    green = "#4f8a5e"
    needles = _spikes([(x, y + 6, angle - 90) for angle in (-20, 12, 48, 132, 168, 205) for x, y in [polar(24, angle)]],
                      10, 4, CREAM)
    flower = flat(cloud(7, 37, 11, 8, 6), "#d9608c", 2.4) + fill(oval(7, 37, 3.4, 2.6), YELLOW)
    head = (needles + solid(box(0, -2, 46, 76, 23), green,
                            line("M12 32 Q17 0 13 -38 M-12 -16 L-12 -38 M0 -18 L0 -38", darker(green, 0.4), 2))
            + glare(YELLOW, -4, 9, 9, 0.9) + line("M-11 -7 Q-4 0 3 -7", INK, 2.6) + flower)
    branch = lambda shape: rod(shape, green, 11)
    fist = _spikes(((-19, 22, 0), (-23, 12, 90)), 10, 4, CREAM) + branch("M-2 0 Q-20 -2 -19 18")
    return Figure("Swing", None, head, fist, branch("M0 0 Q19 -2 18 20"), boot(darker(green)), head_at=(0, 46),
                  weapon_at=(-20, 30), back_at=(19, 38))


def cobra():
    plum, belly = "#7d4080", "#d6b082"
    scales = line("M-16 18 L8 18 M-16 26 L8 26 M-16 34 L8 34", darker(belly, 0.5), 1.6)
    body = (solid(oval(3, 10, 31, 11), darker(plum, 0.1), _spots(OLD_GOLD, (-14, 8, 3), (4, 5, 3),
                                                                 (21, 8, 3)), shine=False)
            + solid("M-14 50 Q-20 14 -4 12 Q22 10 22 20 Q12 26 12 50 Z", plum,
                    flat("M-12 50 Q-16 16 -4 8 Q6 16 2 50 Z", belly, 1.6), scales, shine=False))
    head = (solid(symmetric("M0 30 C44 30 42 -12 12 -30 L0 -26"), darker(plum, 0.1),
                  line(symmetric("M0 22 C34 22 31 -8 8 -22 L0 -22"), OLD_GOLD, 3), shine=False)
            + line("M-10 -14 L-14 -24 L-19 -27 M-14 -24 L-13 -30", RED, 2.4)
            + solid(oval(-5, 1, 22, 17), lighter(plum, 0.14)) + glare(YELLOW, -7, 2, 9, 0.85)
            + line("M-17 -8 Q-8 -13 3 -8") + flat("M-15 -10 L-13 -17 L-10 -11 Z M-4 -11 L-1 -17 L1 -10 Z", CREAM, 1.3)
            + flat(star(-7, 16, 7, 5, 2), "#4fe0b0", 2))
    return Figure("Pounce", body, head,
                  back=rod("M0 0 Q18 2 14 22", plum, 6) + flat(leaf(14, 20, 13, 10, 10), OLD_GOLD, 2.2),
                  head_at=(0, 63), back_at=(26, 10), shadow_scale=1.1)


def scorpion():
    rust = "#b04e38"
    tail = (group(*(solid(oval(x, y, r), rust)
                    for x, y, r in ((2, 4, 12), (11, 20, 11), (12, 37, 10.5),
                                    (4, 52, 10)))) + solid("M-20 66 Q-36 62 -38 46 Q-30 54 -20 53 Z", BONE, shine=False)
            + solid(oval(-12, 61, 13, 11), "#8a4a9c"))
    claw = lambda side: solid(
        path("M8 -2 C8 18 -18 22 -25 4 L-10 2 L-22 -7 C-12 -18 8 -14 8 -2 Z").scaled(side, 1), lighter(rust, 0.1))
    body = (rod("M14 16 L22 10 L22 1 M24 20 L36 12 L36 1 M-14 14 L-22 8 L-22 1", darker(rust), 3)
            + solid(oval(8, 25, 29, 18), darker(rust, 0.1), line("M14 44 Q22 26 14 6 M25 40 Q32 26 25 8")))
    head = (_spikes(((-12, 14, 24), (0, 17, 0), (11, 14, -24)), 11, 10, OLD_GOLD) + solid(oval(0, 0, 23, 19), rust)
            + glare(YELLOW, -4, 2, 9, 0.9) + fangs(-4, -11, 8) + claw(0.85).placed(20, -18, 24))
    return Figure("Pounce", body, head,
                  claw(1).placed(turn=-24), tail, head_at=(-9, 33), weapon_at=(-32, 21), back_at=(28, 32),
                  shadow_scale=1.35)


def _hound_head(fur, muzzle, eye, ear_length, inner_ear):
    ears = group(
        *(solid(leaf(x, 10, ear_length, 22, turn), fur, fill(leaf(x, 14, ear_length
                                                                  * 0.65, 10, turn), inner_ear), shine=False)
          for x, turn in ((-11, 12), (13, -14))))
    crown_and_cheeks = "M0 22 C16 22 24 12 25 2 L32 -6 L24 -9 L28 -17 Q10 -24 -8 -20 C-30 -14 -28 22 0 22 Z"
    snout = solid("M-4 -3 Q-20 -1 -35 -5 Q-38 -19 -18 -21 Q2 -22 4 -12", muzzle, shine=False)
    return (ears + solid(crown_and_cheeks, fur) + glare(eye, -5, 5, 9.5, 0.85) + snout + fill(oval(-33, -6, 5, 4), INK)
            + line("M-30 -14 Q-14 -17 -4 -12", INK, 1.8) + flat("M-16 -15 L-13 -22 L-10 -14 Z", CREAM, 1.3))


def jackal():
    fur, lapis = "#454060", "#3a62b0"
    collar = solid(oval(0, 40, 23, 14), OLD_GOLD, line(oval(0, 42, 17, 10), lapis, 3.4), shine=False)
    body = solid(TUNIC.scaled(1.05), fur, flat(box(0, 8, 60, 22), "#d8ccb0", 2), flat(
        box(-4, 10, 10, 18, 1), lapis, 1.8)) + arm(fur, fur, 2) + collar
    sickle = rod("M0 -8 L0 10", lapis, 3) + solid("M-3 8 L-3 22 C-26 28 -22 58 4 62 L6 54 C-10 48 -10 34 4 28 L3 8 Z",
                                                  GOLD)
    return Figure("Swing", body, _hound_head(fur, lighter(fur, 0.12), GOLD, 44, OLD_GOLD), held(sickle, 26, fur),
                  foot=paw(fur), head_at=(3, 62), weapon_at=(-27, 18))


def sand_king():
    stone, lapis = "#bf9660", "#35569c"
    cracks = lambda text: line(text, darker(stone, 0.65), 2)
    stripes = group(*(fill(box(0, y, 150, 8, 0), lapis) for y in range(-48, 56, 17)))
    headdress = solid(symmetric("M0 50 Q30 50 40 36 L64 -20 L44 -32 L42 -56 L24 -56 L20 -20 L0 -20"), OLD_GOLD, stripes,
                      shine=False)
    mask = solid(
        symmetric("M0 26 L32 26 L33 -12 Q28 -34 0 -36").at(-3, 0), stone,
        cracks("M20 26 L16 18 L21 12 M24 -14 L17 -19 L18 -28"), shine=False)
    head = (headdress
            + solid(box(-4, -43, 14, 22, 4), lapis, line("M-12 -40 L4 -40 M-12 -47 L4 -47", OLD_GOLD), shine=False)
            + mask + solid(box(-3, 26, 70, 10, 3), GOLD, shine=False) + solid(leaf(-4, 20, 28, 17), "#3fc8b0")
            + glow(-20, 3, 17, GHOST_LIGHT) + glow(10, 3, 17, GHOST_LIGHT) + glare("#c8fbff", -5, 3, 15, 1.35, False)
            + line("M-6 -2 L-11 -13 L-2 -13 M-18 -25 Q-6 -20 8 -25", INK, 2.6))
    limb = lambda: (solid(box(0, -20, 26, 46, 9), stone, shine=False) + solid(box(0, 0, 36, 28, 12), lighter(
        stone, 0.1)) + solid(box(0, -50, 38, 36, 11), stone, cracks("M-8 -56 L-8 -68 M3 -56 L3 -68"),
                             flat(box(0, -36, 44, 11), GOLD, 2)))
    torso = solid(symmetric("M0 108 L50 108 L36 50 L42 18 L0 14"), stone, cracks("M-22 76 L-14 66 L-20 58"),
                  flat(box(0, 26, 100, 34), "#d8ccb0", 2), flat(box(0, 46, 100, 10), GOLD, 2),
                  flat(box(-4, 28, 20, 30, 1), lapis, 2), shine=False)
    return Figure("Slam", torso, head,
                  limb().placed(turn=-10),
                  limb().placed(turn=10), paw(stone, 2.1), head_at=(-2, 132), weapon_at=(-57, 90), back_at=(56, 90),
                  stance=24, shadow_scale=2.5)


def skeleton():
    horn = solid(path("M20 14 Q42 14 39 42 Q32 28 18 26 Z").paired(), "#a9cfe0", shine=False)
    helm = solid("M-28 8 C-28 38 28 38 28 8 Q0 13 -28 8 Z", "#5f6a88",
                 flat("M-30 4 L30 4 L30 14 Q0 20 -30 14 Z", IRON, 1.8))
    ribs = line("M-16 28 Q-2 23 16 28 M-16 21 Q-2 16 16 21 M-3 36 L-3 14", INK, 2)
    body = solid(TUNIC.scaled(0.82, 0.95), BONE, ribs, flat(box(0, 8, 50, 12), "#44608c", 2), shine=False) + arm(
        BONE, BONE, -2)
    return Figure("Swing", body,
                  skull(GHOST_LIGHT) + horn + helm, held(sword(40, 5, "#a8785c", IRON), 28, BONE), foot=boot(BONE, 0.9),
                  weapon_at=(-24, 20))


def wolf():
    fur, pale = "#6c7896", "#c3cde0"
    tail = solid("M-4 -4 C22 -10 28 14 20 32 Q14 22 8 22 L9 16 Q0 12 -6 6 Z", fur, fill(oval(22, 30, 12, 13), pale),
                 shine=False)
    body = solid(oval(9, 27, 27, 18), fur) + solid("M-24 34 L-22 16 L-16 19 L-10 8 L-4 18 L4 15 L6 36 Z", pale,
                                                   shine=False)
    return Figure("Pounce", body, _hound_head(fur, pale, GHOST_LIGHT, 29, NIGHT), back=tail,
                  foot=paw(darker(fur, 0.12)), head_at=(-10, 47), back_at=(30, 32), stance=17, shadow_scale=1.25)


def wraith():
    shroud = "#6f84ac"
    body = solid("M-20 52 Q-26 30 -18 16 L-10 24 Q-6 10 4 8 L6 18 Q20 6 38 16 Q22 24 22 52 Z", darker(shroud, 0.12),
                 shine=False)
    head = hood(shroud) + hooded_face(glow(-15, -4, 12, GHOST_LIGHT), glow(5, -4, 12, GHOST_LIGHT),
                                      glare("#d8f8ff", pupil=False), skin=NIGHT)
    lantern = (glow(-6, -18, 24, GHOST_LIGHT, 0.7) + line("M0 0 L-6 -8") + flat(box(-6, -19, 15, 18, 3), "#b8f4ff")
               + fill(flame(-6, -25, 10), "#3f9fe8")
               + flat("M-16 -11 L-6 -4 L4 -11 Z M-15 -28 L3 -28 L3 -31 L-15 -31 Z", "#4a4a68", 2.2))
    return Figure("Hover", body, head, lantern + hand(lighter(shroud)), head_at=(1, 66), weapon_at=(-32, 41),
                  shadow_scale=0.85)


def yeti():
    fur, skin = "#c2c9dc", "#5f86b8"
    head = (solid(path("M20 12 Q40 14 34 32 Q30 24 16 23 Z").paired(), "#7a6a78", shine=False)
            + solid(cloud(0, 1, 30, 26, 11), fur)
            + solid("M-5 8 C10 18 22 8 19 -8 C16 -24 -24 -24 -26 -8 C-28 8 -18 18 -5 8 Z", skin, shine=False)
            + glare(CREAM, -4, 1, 9.5, 0.85) + fangs(-4, -14, 13, 7))
    limb = lambda: solid(oval(0, -26, 9, 8), skin, shine=False) + solid(cloud(0, -8, 12, 19, 8), fur, shine=False)
    body = solid(cloud(0, 35, 33, 29, 12), darker(fur, 0.08),
                 line("M-12 26 L-8 20 L-4 26 L0 20 L4 26", darker(fur, 0.45), 1.8)) + limb().placed(30, 42, 12)
    return Figure("Slam", body, head,
                  limb().placed(turn=-18), foot=paw(skin, 1.15), head_at=(-3, 66), weapon_at=(-29, 42), stance=14,
                  shadow_scale=1.3)


def ice_imp():
    skin = "#5688cc"
    wings = solid(
        path("M6 0 Q20 26 44 20 Q38 12 42 0 Q32 4 28 -8 Q20 -2 8 -10 Z").paired(), "#454a8e",
        line(path("M14 4 L40 18 M14 2 L28 -6").paired(), INK, 1.4), shine=False)
    head = (solid(path("M8 16 Q14 30 24 35 Q26 20 20 9 Z").paired(), ICE, shine=False)
            + solid(FACE.scaled(0.84, 0.8), skin) + glare(YELLOW, -4, 1, 8.5, 0.85) + maw(-4, -11, 9, 7, teeth=3))
    body = rod("M8 14 Q24 6 26 16", skin, 1.6) + flat(leaf(26, 14, 11, 9, -14), ICE, 2) + solid(
        oval(0, 20, 13, 14), skin, fill(oval(-3, 17, 7, 8), ICE), shine=False)
    shard = glow(-3, 13, 14, ICE) + flat(star(-3, 14, 11, 5, 2), "#e0f8ff", 2.2) + hand(skin, radius=4.4)
    return Figure("Cast", body, head, shard, wings, boot(darker(skin), 0.75), head_at=(-1, 45), weapon_at=(-22, 16),
                  back_at=(2, 32), stance=7, shadow_scale=0.85)


def black_knight():
    plate = "#494a68"
    plume = (glow(6, 38, 28, GHOST_LIGHT, 0.6) + flat(flame(0, 0, 36).turned(-22).at(0, 18), "#3fa8f0")
             + fill(flame(0, 0, 22).turned(-22).at(1, 22), "#c8f6ff"))
    helm = solid(symmetric("M0 27 C18 27 27 16 27 2 L29 -20 L0 -27"), plate,
                 fill("M-28 5 L-5 0 L20 5 L18 -7 L0 -9 L-1 -22 L-9 -22 L-10 -9 L-28 -7 Z", "#120f20"),
                 glow(-16, -2, 10, GHOST_LIGHT), glow(7, -2, 10, GHOST_LIGHT),
                 fill(oval(-16, -2, 4, 2.4) + oval(7, -2, 4, 2.4), "#e0fbff"), line("M-5 27 L-5 2", IRON, 3))
    cape = solid("M-16 6 L8 6 Q26 -12 28 -38 L18 -32 L12 -40 L2 -33 L-16 -38 Z", "#2f4f8e", shine=False)
    body = (solid(BARREL, plate, belt(NIGHT, ICE, 15), line("M-4 44 L-4 20", IRON, 2.4)) + hand(plate, 25, 22, 6)
            + _spikes(((28, 42, -40), ), 15, 9, STEEL) + solid(oval(22, 37, 13, 10), lighter(plate, 0.12)))
    return Figure("Swing", body, plume + helm, held(sword(70, 7.5, "#8fb4d8", plate), 14, plate, 6.4), cape,
                  boot(plate, 1.1), head_at=(-1, 64), weapon_at=(-31, 20), back_at=(14, 42), stance=11,
                  shadow_scale=1.15)


def lich():
    violet = "#5f3f96"
    collar = solid(symmetric("M0 14 L22 16 L42 34 L38 10 L44 6 L20 -12 L0 -12"), "#8e3a6e", shine=False)
    robe = solid("M-12 48 L12 48 Q22 30 29 6 L19 11 L13 3 L5 10 L-4 2 L-11 10 L-19 4 L-26 9 Q-22 30 -12 48 Z", violet,
                 flat(box(-3, 24, 10, 60), NIGHT, 1.6), flat(star(-3, 31, 7, 5, 2), PINK, 1.8))
    orb = glow(0, 56, 24, PURPLE) + solid(oval(0, 56, 9.5), "#d49cff") + rod("M-11 56 Q-10 44 0 43 Q10 44 11 56", BONE,
                                                                             2)
    return Figure("Hover", robe + arm(violet, BONE, 2).placed(0, 4),
                  skull("#e070ff") + crown(OLD_GOLD, 23, 21).placed(0, 17) + flat(oval(0, 24, 3.4), PURPLE, 1.6),
                  held(staff(42, NIGHT) + orb, 12, BONE), collar, head_at=(-1, 66), weapon_at=(-30, 26),
                  back_at=(0, 52))


def frost_dragon():
    hide, belly, web = "#3d4f9c", "#a9c8ea", "#6a8fd8"
    wing = path("M10 0 Q30 64 92 66 Q80 44 92 20 Q72 26 68 0 Q52 10 42 -14 Z")
    wings = group(
        *(solid(wing.scaled(side, 1), web, line(path("M26 36 L88 22 M24 30 L66 2").scaled(side, 1), hide, 3.4),
                line(path("M10 0 Q30 64 92 66").scaled(side, 1), hide, 13), shine=False) for side in (-0.9, 1)))
    tail = _spikes(
        ((82, 52, -6), ), 26, 20, ICE) + solid("M40 12 C84 0 98 30 84 56 L76 54 Q76 34 46 44 Z", hide, shine=False)
    plates = line("M-44 28 Q-12 18 22 28 M-44 46 Q-12 36 22 46 M-44 64 Q-12 54 22 64", darker(belly, 0.4), 2)
    claw = lambda x, turn: (_spikes(
        ((-6, -14, 170),
         (3, -15, 185)), 9, 7, CREAM) + solid(oval(0, 0, 11, 17), hide, shine=False)).placed(x, 62, turn)
    body = tail + claw(-48, -44) + solid(
        oval(2, 54, 54, 48), hide,
        flat(oval(-11, 46, 33, 40), belly, 2) + plates.inside(oval(-11, 46, 33, 40))) + claw(30, -26)
    horns = (solid("M-26 26 Q-34 52 -18 70 Q-16 48 -6 34 Z", ICE) + solid("M14 32 Q26 56 50 66 Q42 42 34 20 Z", ICE)
             + _spikes(((38, 4, -72), (36, -12, -104), (2, 34, -8)), 19, 15, ICE))
    head = (horns + solid(oval(0, 2, 43, 36), hide) + glow(-24, 13, 17, GHOST_LIGHT) + glow(10, 13, 17, GHOST_LIGHT)
            + glare("#c8fbff", -7, 13, 17, 1.5)
            + solid("M0 0 Q-26 8 -48 0 C-62 -10 -54 -38 -22 -38 Q14 -38 18 -16", lighter(hide, 0.14), shine=False)
            + fill(oval(-42, -6, 2.6, 3.4) + oval(-27, -5, 2.8, 3.6), INK) + maw(-19, -23, 26, 15, "#1f6fb0", 5))
    return Figure("Breathe", body, head, back=wings, foot=paw(darker(hide, 0.1), 2), head_at=(-12, 116),
                  back_at=(4, 84), stance=30, shadow_scale=2.5)


FIGURES = {
    "Slime": slime,
    "Goblin": goblin,
    "GoblinSlinger": goblin_slinger,
    "Puffcap": puffcap,
    "Boar": boar,
    "GoblinChief": goblin_chief,
    "BogWitch": bog_witch,
    "Treant": treant,
    "Scarab": scarab,
    "Mummy": mummy,
    "Bandit": bandit,
    "Cactus": cactus,
    "Cobra": cobra,
    "Scorpion": scorpion,
    "Jackal": jackal,
    "SandKing": sand_king,
    "Skeleton": skeleton,
    "Wolf": wolf,
    "Wraith": wraith,
    "Yeti": yeti,
    "IceImp": ice_imp,
    "BlackKnight": black_knight,
    "Lich": lich,
    "FrostDragon": frost_dragon
}

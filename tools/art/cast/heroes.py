"""The heroes, and the friends and shapes they call on."""

from figure import (BARREL, ROBE, TUNIC, Figure, arm, belt, boot, bow, cheeks, club, eyes, face, frown, hand,
                    happy_eyes, held, hood, hooded_face, laugh, paw, smile, staff, sword)
from ink import (INK, WHITE, box, cloud, darker, fill, flame, flat, glow, group, heart, leaf, lighter, line, oval, path,
                 rod, solid, sparkle, star, symmetric)
from palette import (BLUE, CREAM, DARK_SKIN, FIRE, GOLD, GREEN, ICE, IRON, LEATHER, PALE_WOOD, PARCHMENT, PINK, RED,
                     SKIN, SLATE, STEEL, WOOD, YELLOW)

BRASS = "#f0b93a"
FOLIAGE = "#6cbf4a"


def knight():
    royal = "#3f6fe8"
    plume = solid("M-4 26 C-12 50 22 56 38 36 Q42 28 40 18 Q34 26 29 26 Q30 22 28 18 Q16 32 4 26 Z", royal)
    helm = solid("M-30 -16 C-36 14 -20 30 0 30 C22 30 35 14 31 -18 Q24 -25 16 -23 L16 -2 Q16 5 8 5 L-24 5 L-25 -19 Z",
                 STEEL, flat(box(0, 9, 80, 8), royal, 2), fill(oval(24, -8, 2.4), IRON))
    nasal = flat("M-9 28 L-2 28 L-2 0 L-5 -5 L-9 0 Z", GOLD, 2)
    kite = symmetric("M0 20 Q9 16 17 16 Q19 -8 0 -21")
    shield = solid(kite, royal, line(kite, GOLD, 8), fill(sparkle(0, 1, 11), CREAM))
    return Figure("Swing",
                  solid(BARREL, STEEL, flat(box(-4, 20, 20, 50), royal, 2), belt()) + shield.placed(17, 21, -6),
                  plume + face(eyes(BLUE), smile()) + helm + nasal, held(sword(42, 5), 16, STEEL), foot=boot(IRON),
                  head_at=(-2, 61), weapon_at=(-28, 24), stance=11)


def duelist():
    scarlet, hair = "#e8403f", "#d8392b"
    ponytail = solid("M-6 0 C0 24 32 20 30 -10 C29 -28 30 -36 38 -44 C14 -48 6 -30 8 -14 Q6 -4 -6 0 Z", hair,
                     line("M16 2 C22 -10 16 -26 24 -38", darker(hair, 0.4), 1.8))
    fringe = solid("M-29 -8 C-38 18 -16 32 4 30 C26 28 35 10 28 -14 Q20 -8 18 6 L12 1 L6 10 L-6 2 L-10 11 L-22 2 Z",
                   hair, flat("M-34 12 Q0 22 36 8 L36 15 Q0 29 -34 19 Z", CREAM, 2))
    scarf = solid("M10 36 Q26 36 38 26 L30 24 L32 16 Q20 22 10 30 Z", scarlet, shine=False) + solid(
        box(0, 35, 34, 11, 5), scarlet)
    body = solid(TUNIC, CREAM, fill(box(0, 8, 60, 18), scarlet), belt()) + arm(CREAM) + scarf
    return Figure("Spin", body,
                  face(eyes(GOLD), frown(), smile()) + fringe, held(sword(64, 6.5), 15), ponytail, boot(),
                  back_at=(17, 81), weapon_at=(-26, 20))


def cleric():
    blond = "#ffd966"
    fringe = solid("M-32 -12 L-30 24 L26 24 L24 -14 Q14 -6 12 6 Q2 2 -5 12 Q-12 2 -22 4 Z", blond, shine=False)
    trim = line("M-5 19 C12 17 22 4 22 -8 C22 -20 10 -23 -4 -23 C-18 -23 -28 -20 -28 -8 C-28 4 -20 17 -5 19", GOLD, 10)
    head = hood("#fffdf5", trim) + hooded_face(cheeks(), happy_eyes(), smile(), fringe) + flat(
        sparkle(-5, 26, 7), GOLD, 1.8)
    bell = flat(oval(0, -9, 3), WOOD, 2) + solid(symmetric("M0 10 C8 10 5 -2 11 -8 L0 -9"), GOLD)
    crook = staff(50, PALE_WOOD) + rod("M0 48 C2 70 -18 72 -17 58", GOLD, 3.2) + bell.placed(-16, 47, -6)
    body = solid(ROBE, "#fffdf5", flat(box(-4, 20, 10, 50), GOLD, 1.8), line("M-26 9 Q0 1 26 9", GOLD, 5)) + arm(WHITE)
    return Figure("Cast", body, head, held(crook, 4), foot=boot(GOLD), head_at=(0, 61), weapon_at=(-28, 22))


def pyromancer():
    orange = "#ff8b26"
    hair = solid("M-29 -6 L-28 16 L28 16 L30 -12 L22 -6 L18 4 L10 0 L4 6 L-6 1 L-12 6 L-22 1 Z", "#7a3b26", shine=False)
    hat = (
        solid("M-44 10 C-40 26 36 30 45 8 C30 0 10 12 -6 10 Q-30 4 -44 10 Z", orange, shine=False)
        + solid("M-23 20 C-16 44 -6 60 14 59 Q32 56 38 38 Q26 44 17 41 Q21 30 25 19 Q0 13 -23 20 Z", orange,
                flat("M-26 19 Q0 12 28 18 L28 26 Q0 20 -26 27 Z", "#b8322f", 2), flat(box(-6, 20, 9, 9, 2), GOLD, 1.8))
        + flat(star(38, 35, 6.5, 3.4), YELLOW, 2))
    wand = rod("M0 -6 L0 20", WOOD, 3) + glow(0, 30, 17, FIRE) + flat(flame(0, 19, 19), FIRE, 2.4) + fill(
        flame(0, 21, 10), YELLOW)
    body = solid(ROBE.scaled(0.88, 0.85), orange, line("M-26 8 Q0 0 26 8", YELLOW, 5),
                 fill(oval(-4, 22, 2) + oval(-4, 14, 2), YELLOW))
    return Figure("Cast", body + arm(orange).placed(-2, -4),
                  face(eyes(FIRE), laugh()) + hair + hat, held(wand, 32), foot=boot(), head_at=(-1, 52),
                  weapon_at=(-23, 18), stance=8)


def archer():
    green, hair = "#52b848", "#96592f"
    braid = group(*(solid(oval(x, y, r, r + 1), hair, shine=False)
                    for x, y, r in ((29, -36, 4.5), (28, -27, 6), (25, -17, 7))))
    fringe = solid("M-29 -8 C-34 20 30 34 29 -8 Q18 -6 14 8 Q0 2 -10 10 Q-20 8 -29 -8 Z", hair, shine=False)
    ears = solid("M22 -2 L44 6 Q38 -12 23 -13 Z", SKIN, shine=False)
    cap = (solid(leaf(12, 22, 36, 11, -38), RED, line("M12 22 L32 47", INK, 1.4))
           + solid("M-28 16 Q-12 36 12 38 Q26 30 30 12 Z", green)
           + solid("M-41 11 Q-6 14 26 26 L33 8 Q0 9 -41 11 Z", lighter(green, 0.2), shine=False))
    body = solid(TUNIC, green, line("M14 40 L-18 14", LEATHER, 5), belt()) + arm(green)
    return Figure("Shoot", body,
                  face(eyes(GREEN), smile()) + braid + fringe + ears + cap, held(bow(27, PALE_WOOD), 10), foot=boot(),
                  weapon_at=(-37, 28))


def lancer():
    teal = "#1fb8ae"
    wing = solid("M0 0 C2 14 10 22 22 27 Q22 20 18 17 L23 15 Q20 9 15 8 L18 4 Q10 -4 0 0 Z", WHITE, shine=False)
    far_wing = solid(path("M0 0 C2 14 6 22 15 27 Q20 8 8 0 Z").mirrored(), WHITE, shine=False)
    helm = (far_wing.placed(-16, 17)
            + solid("M-24 10 C-24 40 24 40 25 10 Z", teal, line("M-5 34 L-6 10", lighter(teal), 4))
            + solid("M-37 5 Q-34 15 0 15 Q34 15 37 3 Q0 8 -37 5 Z", STEEL, shine=False) + wing.placed(17, 17))
    hair = solid("M16 10 L29 10 L29 -10 L20 -4 Z", "#3d2c3f", shine=False)
    spear = (rod("M0 -18 L0 66", PALE_WOOD, 3) + solid("M-1 62 L-24 58 L-16 53 L-22 46 L-1 47 Z", teal, shine=False)
             + solid(leaf(0, 62, 27, 12), STEEL))
    body = solid(TUNIC, teal, flat("M-22 34 L-4 24 L22 36 L22 29 L-4 17 L-22 27 Z", CREAM, 1.6)) + arm(STEEL, DARK_SKIN)
    return Figure("Thrust", body,
                  face(eyes(GOLD), laugh(), skin=DARK_SKIN) + hair + helm, held(spear, 7, DARK_SKIN), foot=boot(IRON),
                  weapon_at=(-29, 21))


def rogue():
    violet, dusk = "#9558e0", "#45356e"
    ear = lambda shape: solid(shape, violet, shine=False)
    ears = (ear("M-30 12 L-29 44 L-6 28 Z") + fill("M-25 24 L-25 36 L-15 28 Z", PINK) + ear("M6 30 L29 45 L32 12 Z")
            + fill("M16 30 L25 37 L27 22 Z", PINK))
    mask = flat("M-32 -10 Q-14 -14 -5 -9 Q8 -14 26 -10 L26 -30 L-32 -30 Z", dusk, 2.2)
    fringe = flat("M-30 22 L24 22 L22 0 L10 9 L2 4 L-4 11 L-16 4 L-20 8 L-30 -2 Z", "#e9e4f5", 2)
    head = ears + hood(violet) + hooded_face(eyes(YELLOW, y=-3, size=0.92), mask, fringe)
    tail = rod("M0 0 C20 -6 28 6 22 18 Q20 26 28 28", violet, 4.5)
    dagger = sword(30, 4.4, hilt=violet)
    body = solid(TUNIC, dusk, belt(violet, STEEL)) + solid("M-17 40 L18 40 L20 30 L-3 23 L-19 31 Z", violet,
                                                           shine=False)
    return Figure("Swing", body + held(dagger, -118, SKIN, 4.8).placed(19, 22), head, held(dagger, 42), tail,
                  boot(dusk), back_at=(14, 16), weapon_at=(-23, 22))


def frost_witch():
    gown, hair, skin = "#62c4f5", "#e4f4ff", "#ffe6d6"
    mane = solid("M-26 10 C-38 -16 -28 -30 -33 -46 Q-20 -46 -14 -38 L14 -40 Q26 -50 41 -44 C28 -28 42 -10 27 12 Z",
                 "#c6e2fa", shine=False)
    fringe = solid("M-29 -16 C-40 20 -14 30 2 29 C26 28 38 10 27 -20 Q16 -8 14 4 Q2 4 -6 14 Q-16 2 -24 2 Z", hair)
    icicles = group(*(solid(symmetric(f"M0 {tall} L5.5 7 L3 0 L0 0").turned(-x * 0.9).at(x - 2, 24 - abs(x) / 4), gown)
                      for x, tall in ((-19, 18), (19, 18), (-10, 23), (10, 23), (0, 29))))
    spokes = sum((path("M0 -13 L0 13").turned(angle) for angle in (60, 120)), path("M0 -13 L0 13"))
    flake = glow(0, 0, 22, ICE) + rod(spokes, WHITE, 2.8) + flat(star(0, 0, 7, 6, 3), gown, 2)
    body = solid(ROBE, gown, fill("M-4 34 L6 0 L-15 0 Z", hair)) + arm(gown, skin) + solid(
        cloud(0, 35, 20, 7, 9), WHITE, shine=False)
    return Figure("Cast", body,
                  face(eyes(BLUE), line("M-7 -16 L-3 -16", INK, 2), skin=skin) + fringe + icicles,
                  held(staff(46, ICE) + flake.placed(0, 54), 11, skin), mane, boot(hair), back_at=(0, 59),
                  weapon_at=(-28, 22))


def bard():
    rose, curls = "#ff6fa5", "#b8562e"
    hair = solid(cloud(26, -4, 10, 17, 7), curls, shine=False) + solid(cloud(-6, 14, 26, 9, 9), curls, shine=False)
    feather = solid("M10 26 C16 50 34 54 48 48 Q42 46 42 42 Q36 42 34 37 Q24 28 10 26 Z", WHITE,
                    line("M12 27 Q24 44 40 48", INK, 1.3))
    beret = solid(oval(0, 0, 34, 14).turned(6).at(-3, 24), rose) + flat(oval(15, 26, 4), GOLD, 2)
    wink = eyes(PINK, xs=(-15, )) + line("M10 -2 L2 -6 L10 -9", INK, 2.6)
    head = solid(cloud(-26, -2, 9, 14, 6), curls, shine=False) + face(wink, laugh()) + hair + feather + beret
    lute = (rod("M0 8 L0 34", LEATHER, 3.6) + flat(box(0, 37, 9, 10, 2), PALE_WOOD, 2.4)
            + solid(symmetric("M0 19 C7 17 15 4 14 -4 C13 -14 5 -15 0 -15"), "#e8ae62", fill(oval(0, 1, 4.4), INK),
                    line("M-5 -8 L5 -8"), line("M-1.4 -8 L-1.4 19 M1.4 -8 L1.4 19", CREAM, 0.8)))
    weapon = lute.placed(turn=68) + hand(SKIN, -23, 6, 4.8) + hand(SKIN, 12, 2, 4.8)
    return Figure("Strum", solid(TUNIC, rose, line("M-8 40 L-11 6 M3 40 L3 6 M12 40 L16 6", CREAM, 3.4)), head, weapon,
                  foot=boot(darker(rose)), weapon_at=(-6, 21))


def tinker():
    lens = lambda x: solid(oval(x, 16, 9.5), BRASS, shine=False) + solid(oval(x, 16, 5.6), "#8fe3f0")
    moustache = solid(path("M0 4 C8 9 18 2 25 6 C24 -12 6 -12 0 -4 Z").paired().at(-7, -16), WHITE, shine=False)
    head = (solid(cloud(27, 2, 10, 11, 6) + cloud(-28, 3, 8, 10, 6), WHITE, shine=False)
            + face(eyes(y=-3, size=0.8), line("M-30 13 Q0 20 30 11", LEATHER, 7))
            + solid(oval(28, -8, 6, 7), SKIN, shine=False) + lens(-15) + lens(6) + moustache
            + solid(oval(-7, -9, 6.5, 5.4), "#ffab8f"))
    wrench = solid(symmetric("M0 42 L5 44 L6 56 C20 52 18 34 4.5 29 L4.5 -10 L0 -12"), STEEL,
                   fill(box(0, 14, 12, 14), RED))
    pack = (rod("M10 14 L12 34", IRON, 5) + flat(box(12, 36, 13, 6, 2), BRASS)
            + solid(box(6, 4, 26, 30, 7), "#c9782f", line("M-8 -2 L20 -2")))
    body = solid(BARREL.scaled(0.92, 0.82), BRASS, flat(box(-4, 14, 22, 22, 5), LEATHER, 2),
                 flat(box(-4, 15, 9, 7, 1), GOLD, 1.4))
    return Figure("Swing", body + arm(BRASS, out=1).placed(0, -4), head, held(wrench, 18), pack, boot(size=1.1),
                  head_at=(-2, 52), weapon_at=(-28, 18), back_at=(22, 26))


def _antlers(spread=14):
    branch = path("M0 0 Q14 8 15 28 M8 7 Q18 7 24 15 M12 14 Q5 18 4 25")
    return rod(branch.at(spread, 18).paired(-1), "#ecd3a0", 4)


def _leaf_mantle(y, spread):
    return group(*(solid(leaf(x * spread, y, 19, 13, 180 + x * 24), FOLIAGE if x
                         % 2 else darker(FOLIAGE, 0.12), shine=False) for x in (-2, 2, -1, 1, 0)))


def druid():
    bark, hair = "#a8693a", "#7c4526"
    bob = solid(cloud(0, 2, 34, 28, 9), hair, shine=False)
    fringe = solid("M-29 -2 C-32 34 32 34 29 -4 L20 6 L14 2 L6 10 L-2 4 L-10 11 L-18 3 Z", hair)
    freckles = fill(sum((oval(x, y, 1) for x, y in ((-19, -14), (10, -13), (14, -11), (15, -15))), oval(-23, -12, 1)),
                    bark)
    wreath = group(*(flat(leaf(x, y, 13, 9, turn), FOLIAGE, 2)
                     for x, y, turn in ((-8, 21, 80), (12, 21, -100), (-2, 22, -70))))
    blossom = flat(cloud(21, 15, 6, 6, 5), CREAM, 2) + fill(oval(21, 15, 2.2), GOLD)
    cudgel = flat(leaf(5, 34, 16, 9, -40), FOLIAGE, 2) + club(42, 10, WOOD, line("M-3 32 C4 38 5 26 -1 27", INK, 1.6))
    return Figure("Swing",
                  solid(ROBE, bark, belt(FOLIAGE, CREAM, 14)) + arm(bark) + _leaf_mantle(41, 6),
                  _antlers() + bob + face(eyes(GREEN), smile(), freckles) + fringe + wreath + blossom, held(cudgel, 24),
                  foot=boot(), weapon_at=(-27, 20))


def stargazer():
    indigo, feathers = "#4a48c4", "#b9a08c"
    spectacle = lambda x: flat(oval(x, -4, 11.5), CREAM, 5.4) + line(oval(x, -4, 11.5), GOLD, 2.2)
    head = (solid("M-24 4 L-38 20 L-18 18 Z", feathers, shine=False) + solid(oval(0, -1, 30, 24), feathers, shine=False)
            + spectacle(-16) + spectacle(8) + eyes(GOLD,
                                                   (-17, 7), -4, 1.1) + flat("M-9 -12 Q-4 -8 1 -12 L-4 -23 Z", FIRE, 2))
    stars = fill(star(-6, 29, 5, 2.3) + star(12, 34, 3.6, 1.6) + star(27, 25, 3.4, 1.5), YELLOW)
    cap = (solid("M-26 14 C-20 48 34 56 41 6 Q34 18 26 20 L27 12 Z", indigo, stars)
           + solid("M-28 9 Q0 15 28 7 L29 15 Q0 24 -27 17 Z", "#c9c8ff", shine=False)
           + solid(cloud(40, 2, 7, 7, 6), YELLOW, shine=False))
    moon = glow(0, 0, 22, YELLOW, 0.6) + solid("M6 15 C-20 16 -20 -16 4 -15 Q12 -14 15 -6 C-4 -12 -10 8 6 15 Z", YELLOW)
    body = solid(BARREL, indigo, flat(oval(-5, 24, 11, 19), CREAM, 2),
                 line("M-10 24 L-7 21 L-4 24 M-6 16 L-3 13 L0 16", feathers, 1.6))
    wing = solid(leaf(15, 38, 30, 18, 202), indigo, fill(star(21, 25, 4, 1.8), YELLOW), shine=False)
    return Figure("Cast", body + wing, head + cap, held(staff(44) + moon.placed(0, 56), 11, feathers),
                  foot=paw(FIRE, 0.8), weapon_at=(-29, 22))


def clockwork():
    key = rod("M-6 0 L10 0", IRON, 4) + solid(
        oval(15, 8, 7, 8) + oval(15, -8, 7, 8), STEEL, fill(oval(15, 8, 2.6) + oval(15, -8, 2.6), INK), shine=False)
    head = (rod("M2 12 L4 24", IRON, 1.6) + solid(oval(4, 26, 4.6), RED)
            + solid("M-22 -10 C-25 24 25 24 22 -10 Q0 -15 -22 -10 Z", BRASS) + flat(box(-4, -1, 29, 12, 6), SLATE, 2)
            + fill(oval(-11, -1, 3, 3.8) + oval(2, -1, 3, 3.8), "#8ff5ff"))
    body = solid(oval(0, 23, 22, 18), BRASS, flat(heart(-5, 20, 6), RED, 1.8),
                 fill(oval(12, 22, 1.5) + oval(11, 15, 1.5), WOOD))
    return Figure("Swing", body, head, held(rod("M0 0 L0 16", IRON, 3) + solid(box(0, 21, 20, 13, 4), STEEL), 28, IRON),
                  key, boot(IRON), head_at=(-1, 46), weapon_at=(-23, 20), back_at=(22, 28), shadow_scale=0.9)


def bear():
    fur, muzzle = "#a0643a", "#ecc896"
    ear = lambda x: solid(oval(x, 19, 9), fur, fill(oval(x, 19, 4), muzzle), shine=False)
    head = (_antlers(9) + ear(-23) + ear(23) + solid(oval(0, -1, 30, 24), fur)
            + solid(oval(-9, -11, 14, 10), muzzle, shine=False) + fill(oval(-11, -7, 5, 3.4), INK)
            + line("M-17 -14 Q-13 -17 -11 -12 Q-8 -18 -3 -14", INK, 1.8) + eyes(GREEN, (-19, 6), 2, 0.8) + frown(9))
    claws = flat(sum((leaf(x, 24, 11, 6, -x * 2) for x in (0, 7)), leaf(-7, 24, 11, 6, 14)), CREAM, 1.8)
    fist = (claws + solid(box(0, 10, 21, 36, 10), fur, shine=False)).placed(turn=158)
    body = (solid(BARREL.scaled(1.42, 1.4), fur, fill(oval(-7, 27, 18, 17), muzzle))
            + solid(oval(0, 0, 10, 18).turned(16).at(30, 34), fur, shine=False) + _leaf_mantle(58, 10))
    return Figure("Slam", body, head, fist, foot=paw(fur, 1.3), head_at=(-4, 76), weapon_at=(-27, 45), stance=16,
                  shadow_scale=1.35)


def dummy():
    straw, sack = "#ecc558", "#dcb67f"
    tuft = path("M0 4 L12 9 L9 3 L15 0 L9 -3 L12 -9 L0 -4 Z")
    target = flat(oval(-2, 32, 12), CREAM, 1.8) + line(oval(-2, 32, 8.6), RED, 3.6) + fill(oval(-2, 32, 3.4), RED)
    body = (solid(box(0, 3, 30, 8), WOOD, shine=False) + rod("M0 6 L0 30 M-28 40 L28 40", WOOD, 6)
            + flat(tuft.at(27, 40).paired(), straw, 2.2) + solid(box(0, 33, 38, 36, 12), straw, target))
    stitches = line("M-15 4 L-8 -3 M-8 4 L-15 -3 M-13 -10 Q-4 -15 6 -9 M-8 -9 L-9 -15 M0 -9 L1 -14") + flat(
        oval(6, 1, 4.4), BLUE, 2)
    head = flat(tuft.scaled(1.3).turned(84).at(1, 16), straw, 2.2) + solid(oval(0, 0, 23, 20), sack, stitches,
                                                                           flat(box(15, 11, 10, 10, 1), PARCHMENT, 1.4))
    return Figure("Pounce", body, head, head_at=(0, 68))


FIGURES = {
    "Knight": knight,
    "Duelist": duelist,
    "Cleric": cleric,
    "Pyromancer": pyromancer,
    "Archer": archer,
    "Lancer": lancer,
    "Rogue": rogue,
    "FrostWitch": frost_witch,
    "Bard": bard,
    "Tinker": tinker,
    "Druid": druid,
    "Stargazer": stargazer,
    "Clockwork": clockwork,
    "Bear": bear,
    "Dummy": dummy
}

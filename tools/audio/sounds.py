"""Every sound effect, by id. Those that repeat in a battle are the shortest and the quietest."""

import random

from instruments import bell, blip, clang, flute, growl, harp, horn, lute, marimba, puff, strings, swish, thump
from synth import in_hall, levelled, looped, mix, noise, pitch, save, shaped, tone

QUIET, MEDIUM, LOUD = 0.28, 0.42, 0.55


def run(instrument, notes, step, last=0.2):
    """Notes one step apart; the last is held for its own time."""
    names = notes.split()
    lengths = [step] * (len(names) - 1) + [last]
    return mix(*((i * step, 1, instrument(pitch(name), lengths[i])) for i, name in enumerate(names)))


def chord(instrument, notes, seconds):
    return mix(*((0, 0.5, instrument(pitch(name), seconds)) for name in notes.split()))


def both(first, second, level=0.6, delay=0):
    return mix((0, 1, first), (delay, level, second))


def repeated(clip, count, step):
    return mix(*((i * step, 1, clip) for i in range(count)))


def coins(count):
    pitches = (2093, 2637, 2349, 2794, 2489)
    return mix(*((i * 0.055, 0.9 ** i, clang(pitches[i % len(pitches)], 0.18)) for i in range(count)))


def bubbles(*pitches):
    return mix(*((i * 0.07, 1, blip(start, start * 2, 0.09)) for i, start in enumerate(pitches)))


def fanfare(lead_in, held, step, seconds):
    arrival = step * len(lead_in.split())
    return in_hall(mix((0, 1, run(horn, lead_in, step, step)), (arrival, 1, chord(horn, held, seconds)),
                       (arrival, 0.6, chord(bell, held, seconds)), (arrival, 0.7, thump(130, 0.4))))


def fireplace():
    seconds, fade, dice = 4, 0.5, random.Random(7)
    crackles = [(dice.uniform(0, seconds), dice.uniform(0.15, 0.8), puff(dice.randrange(1200, 3200), 1000, 0.02))
                for _ in range(38)]
    return looped(mix((0, 0.45, shaped(noise(220, 220, seconds + fade, 1.4), fade, fade)), *crackles), seconds)


def interface():
    return {
        "se_click": (QUIET, both(blip(760, 520, 0.07), puff(2400, 1800, 0.02), 0.2)),
        "se_feedback_positive": (MEDIUM, run(marimba, "G5 C6", 0.08)),
        "se_feedback_negative": (MEDIUM, run(marimba, "E4 C4", 0.11)),
        "se_start_game": (LOUD, fanfare("G3 C4 E4", "C4 E4 G4", 0.11, 0.5)),
        "se_elite_open": (LOUD, in_hall(both(chord(horn, "D3 A3 D4", 0.6), clang(294, 0.9)))),
        "se_bag_open": (QUIET, both(swish(700, 1500, 0.12), blip(300, 620, 0.12), 0.9, 0.06)),
        "se_get_gold": (QUIET, coins(6)),
        "se_get_gem": (QUIET, run(bell, "E6 G#6 B6", 0.05, 0)),
        "se_get_gem2": (QUIET, run(bell, "B6 E7", 0.06, 0.1)),
        "se_get_meat": (QUIET, bubbles(330, 440)),
        "se_card_levelup_01": (LOUD, in_hall(both(run(harp, "C4 E4 G4 C5 E5 G5 C6", 0.06), swish(500, 3000, 0.5), 0.4))),
        "se_card_levelup_02": (MEDIUM, both(marimba(pitch("C6"), 0.1), bell(pitch("G6"), 0), 0.4, 0.03)),
        "se_card_levelup_03": (LOUD, in_hall(run(bell, "G5 C6 E6 G6 C7", 0.07, 0.5))),
        "se_gacha_01": (MEDIUM, both(thump(170, 0.25), repeated(puff(700, 400, 0.06), 2, 0.12))),
        "se_gacha_02": (LOUD, in_hall(both(run(harp, "F4 A4 C5 F5 A5 C6 F6", 0.07), thump(220, 0.12), 1.2))),
        "se_gacha_03": (MEDIUM, both(swish(1200, 3000, 0.12), run(bell, "C6 F6", 0.06, 0), 0.9, 0.08)),
        "se_gacha_04": (LOUD, fanfare("C4 F4 A4 C5", "F4 A4 C5 F5", 0.1, 0.8)),
        "se_gacha_05": (QUIET, blip(520, 900, 0.09)),
        "se_sanctuary_up": (QUIET, both(marimba(pitch("A5"), 0.05), puff(500, 1200, 0.15), 0.4)),
        "se_sanctuary_up_5": (MEDIUM, in_hall(both(run(bell, "A5 C#6 E6", 0.06), swish(300, 1200, 0.35)))),
        "se_sanctuary_reset": (MEDIUM, both(swish(1400, 300, 0.4), run(harp, "E5 C#5 A4", 0.07), 0.5)),
        "se_fireplace": (0.16, fireplace()),
    }


def run_of_battles():
    return {
        "se_battle_start": (LOUD, fanfare("A3 A3", "A3 E4 A4", 0.11, 0.35)),
        "se_battle_win": (LOUD, fanfare("C4 F4 A4", "F4 A4 C5", 0.1, 0.5)),
        "se_battle_lose": (MEDIUM, in_hall(run(harp, "A4 F4 D4", 0.16, 0.3))),
        "se_battle_lose_flag": (MEDIUM, both(swish(1500, 300, 0.6), repeated(puff(2200, 1200, 0.03), 6, 0.083), 0.5)),
        "se_final_victory": (LOUD, both(fanfare("G3 C4 E4 G4 F4 A4 G4 B4", "C4 E4 G4 C5", 0.16, 1.3),
                                        run(bell, "C6 E6 G6 C7", 0.1, 0.6), 0.4, 1.4)),
        "se_final_lose": (MEDIUM, in_hall(both(run(flute, "E5 C5 B4 G#4 A4", 0.32, 1), chord(strings, "A2 E3 C4", 2.1)))),
        "se_boss_show": (LOUD, in_hall(both(thump(110, 0.8), chord(horn, "D2 A2 D3 Eb3", 0.9), 0.9, 0.05))),
        "se_game_faster": (MEDIUM, run(marimba, "A5 E6 A5 E6 A6", 0.06)),
        "se_revive": (LOUD, in_hall(both(run(harp, "D4 A4 D5 F#5 A5 D6", 0.1), chord(strings, "D4 F#4 A4", 0.9), 1.2))),
        "se_slot_up": (MEDIUM, both(run(marimba, "F4 A4 C5 F5", 0.06), thump(160, 0.2))),
        "se_ingame_money": (QUIET, coins(3)),
        "se_event_devil": (MEDIUM, in_hall(both(run(lute, "D4 F4 G#4 B4 G#4", 0.1), chord(strings, "D3 G#3", 0.7), 1.3))),
        "se_event_shop": (MEDIUM, run(bell, "E6 C6 E6 G6", 0.11)),
        "se_event_smith_01": (0.14, blip(1100, 900, 0.035)),
        "se_event_smith_02": (MEDIUM, both(clang(1047, 0.5), thump(240, 0.08))),
    }


def units():
    rising = ("C5 G5", "C5 E5 G5", "C5 E5 G5 C6", "C5 E5 G5 C6 E6 G6")
    return {
        **{f"se_unit_level_up_{rank}": (MEDIUM, in_hall(both(run(bell, notes, 0.07), swish(600, 2600, 0.25), 0.35)))
           for rank, notes in enumerate(rising, 1)},
        "se_unit_level_up_summon": (LOUD, fanfare("G4 G4 G4", "E4 G4 C5", 0.09, 0.4)),
        "se_unit_gen": (MEDIUM, both(blip(280, 760, 0.13), puff(900, 1800, 0.12), 0.3)),
        "se_unit_drag_start": (QUIET, blip(420, 680, 0.07)),
        "se_unit_drag_end": (QUIET, both(thump(330, 0.1), puff(900, 500, 0.04), 0.3)),
        "se_unit_damaged": (QUIET, both(thump(260, 0.1), puff(1300, 600, 0.06))),
        "se_unit_die": (QUIET, both(blip(560, 170, 0.25), puff(1000, 300, 0.28))),
        "se_monster_gen": (QUIET, both(thump(190, 0.16), puff(600, 300, 0.14), 0.5)),
        "se_monster_stun": (0.2, shaped(tone(1300, 1000, 0.3, vibrato=0.09, wobble=16), 0.01, 0.2)),
    }


def items():
    return {
        "se_item_equip": (MEDIUM, both(thump(280, 0.08), clang(1397, 0.22), 0.6, 0.04)),
        "se_item_bolt": (QUIET, both(repeated(puff(3400, 1500, 0.05), 4, 0.035), blip(1500, 250, 0.2))),
        "se_item_fire": (0.14, puff(700, 1400, 0.14)),
        "se_item_kill": (MEDIUM, both(swish(3200, 900, 0.1), both(thump(150, 0.25), clang(880, 0.3), 0.4), 1, 0.07)),
        "se_item_shadow_shot": (0.16, swish(1400, 500, 0.14)),
        "se_item_shadow_atk": (0.16, blip(380, 160, 0.1)),
        "se_item_slow": (0.2, shaped(tone(900, 380, 0.3, vibrato=0.04, wobble=14), 0.02, 0.2)),
        "se_item_super_shield": (QUIET, clang(1568, 0.22)),
    }


def attacks():
    return {
        "se_atk_hit_blade": (MEDIUM, mix((0, 1, puff(3200, 1300, 0.11)), (0, 0.2, clang(1760, 0.1)), (0, 0.5, thump(260, 0.07)))),
        "se_atk_hit_blunt": (MEDIUM, both(thump(210, 0.14), puff(800, 400, 0.06))),
        "se_atk_hit_bite": (MEDIUM, both(repeated(puff(1700, 700, 0.06), 2, 0.05), thump(240, 0.1), 0.6, 0.04)),
        "se_atk_hit_pierce": (MEDIUM, both(thump(480, 0.07), puff(2400, 1400, 0.04))),
        "se_atk_hit_fire": (MEDIUM, both(puff(1100, 250, 0.24), thump(170, 0.18), 0.7)),
        "se_atk_hit_ice": (QUIET, both(clang(2217, 0.14), puff(4000, 2600, 0.09), 0.9)),
        "se_atk_hit_magic": (QUIET, both(blip(1000, 480, 0.11), puff(2400, 1500, 0.06), 0.3)),
        "se_atk_hit_splat": (MEDIUM, both(puff(900, 350, 0.13), bubbles(200), 0.7)),
        "se_atk_shot_bow": (QUIET, both(blip(300, 200, 0.09), swish(1500, 3000, 0.11), 0.7)),
        "se_atk_shot_throw": (QUIET, swish(500, 1300, 0.15)),
        "se_atk_shot_magic": (QUIET, both(swish(700, 2000, 0.15), blip(420, 840, 0.14), 0.5)),
        "se_atk_shot_dark": (QUIET, shaped(tone(420, 220, 0.2, (1, 0.3), vibrato=0.06, wobble=22), 0.03, 0.14)),
        "se_atk_shot_chime": (0.18, marimba(pitch("E6"), 0)),
        "se_atk_shot_lute": (QUIET, lute(pitch("A4"), 0.08)),
    }


def skills():
    return {
        "se_skill_shield": (MEDIUM, both(clang(523, 0.5), blip(260, 520, 0.3))),
        "se_skill_whirl": (LOUD, repeated(swish(700, 2400, 0.17), 3, 0.12)),
        "se_skill_heal": (MEDIUM, in_hall(run(bell, "A5 C6 E6", 0.09))),
        "se_skill_fire": (LOUD, both(swish(250, 1400, 0.45), thump(140, 0.3), 0.5, 0.15)),
        "se_skill_volley": (MEDIUM, repeated(both(swish(1500, 3200, 0.09), blip(320, 220, 0.06)), 4, 0.09)),
        "se_skill_thrust": (LOUD, both(swish(600, 3200, 0.2), clang(1319, 0.2), 0.3, 0.14)),
        "se_skill_shadow": (MEDIUM, both(swish(2400, 400, 0.28), blip(620, 200, 0.28), 0.5)),
        "se_skill_frost": (MEDIUM, both(swish(3600, 1500, 0.5), run(bell, "B6 E6 A6 D6", 0.07, 0), 0.3, 0.1)),
        "se_skill_song": (MEDIUM, run(lute, "A4 C5 E5 A5", 0.08)),
        "se_skill_windup": (MEDIUM, both(repeated(blip(1500, 1100, 0.03), 6, 0.05), bell(pitch("A6"), 0), 0.6, 0.33)),
        "se_skill_roar": (LOUD, growl(135, 85, 0.55)),
        "se_skill_star": (MEDIUM, in_hall(run(bell, "A6 E6 D6 A5", 0.06, 0))),
        "se_skill_quake": (LOUD, both(thump(140, 0.5), puff(500, 120, 0.55), 0.9)),
        "se_skill_poison": (MEDIUM, both(bubbles(180, 260, 210, 310), puff(1200, 500, 0.4), 0.5)),
        "se_skill_summon": (MEDIUM, in_hall(both(chord(strings, "D3 F3 A3", 0.35), swish(300, 1100, 0.5)))),
    }


def write_all():
    for group in (interface, run_of_battles, units, items, attacks, skills):
        for name, (peak, clip) in group().items():
            save(f"Sounds/{name}", levelled(clip, peak))

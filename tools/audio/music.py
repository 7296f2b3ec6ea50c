"""The four music tracks. Each plays its tune twice, led by another instrument, and then loops.

A tune is written bar by bar: the chord, then the melody as note:beats (one beat if no length is given).
"""

import math
from dataclasses import dataclass

from instruments import bass, bell, flute, harp, horn, lute, marimba, puff, strings, thump
from synth import hertz, in_hall, looped, mix, pitch, save, semitone

LOUDNESS = 0.075  # Root mean square, the same for every track.

DRUMS = {"K": (0.5, (thump, 130, 0.22)), "t": (0.28, (thump, 220, 0.16)),
         "s": (0.2, (puff, 1900, 1200, 0.12)), "h": (0.07, (puff, 5200, 4600, 0.05))}


@dataclass
class Track:
    """The patterns fill one bar, a character to each half beat; a dot is a rest.

    In the bass and the arpeggio a digit picks a note of the chord, counted upwards from its root.
    """

    beats_per_minute: int
    leads: tuple
    plucked: object
    arpeggio: str
    bass_line: str
    drums: str
    tune: str

    @property
    def beat(self):
        return 60 / self.beats_per_minute

    @property
    def bar(self):
        return self.beat * len(self.arpeggio) / 2


TRACKS = {
    "Lobby": Track(100, (flute, bell), harp, "023432", "0.....", "......", """
        G B4:2 D5 | Em E5:1.5 D5:.5 B4 | C C5 E5 G5 | D F#5:2 D5 |
        G B4 D5 G5 | Em G5:1.5 F#5:.5 E5 | Am C5 E5 C5 | D A4:3 |
        C E5:2 G5 | D A5:1.5 G5:.5 F#5 | Bm D5 F#5 B5 | Em G5:2 E5 |
        C E5 G5 E5 | G D5:1.5 B4:.5 G4 | D A4 D5 F#4 | G G4:3"""),
    "Normal": Track(104, (marimba, flute), lute, ".2.3.2.4", "0...2...", "..h...hh", """
        F A4 C5:.5 D5:.5 C5 A4 | Dm F4 A4:.5 C5:.5 D5:2 | Bb D5 F5:.5 D5:.5 Bb4 D5 | C C5:1.5 A4:.5 G4:2 |
        F A4 C5:.5 D5:.5 F5 C5 | Am E5:1.5 D5:.5 C5 A4 | Bb Bb4 D5 F5 D5 | C E5 D5 C5:2 |
        Dm D5:1.5 E5:.5 F5 A5 | Am E5:1.5 C5:.5 A4:2 | Bb Bb4:.5 C5:.5 D5 F5 G5 | F A5:1.5 G5:.5 F5:2 |
        Gm G5 D5 Bb4 D5 | F C5:1.5 A4:.5 F4 A4 | C G4 C5 E5 G4 | F F4:4"""),
    "Battle": Track(136, (horn, flute), lute, "02320232", "0..00.2.", "K.shKKsh", """
        Am A4:1.5 B4:.5 C5 E5 | Am D5:.5 C5:.5 B4 A4:2 | F A4:1.5 C5:.5 F5 E5 | G D5:1.5 B4:.5 G4:2 |
        Am A4:.5 B4:.5 C5 E5 A5 | C G5:1.5 E5:.5 C5 E5 | Dm F5 D5:.5 E5:.5 F5 D5 | E E5:3 B4 |
        F C5:1.5 A4:.5 C5 F5 | G D5:1.5 B4:.5 D5 G5 | C E5 G5 E5 C5 | Am E5:3 C5 |
        Dm D5:.5 E5:.5 F5 A5 F5 | Am E5:1.5 C5:.5 A4 C5 | E B4 G#4 B4 E5 | Am A4:4"""),
    "Boss": Track(148, (horn, bell), lute, "00201020", "0..0..0.", "K.tKs.tt", """
        Dm D4:1.5 D4:.5 F4 A4 | Dm G#4:.5 A4:1.5 F4 D4 | Eb Eb4:1.5 G4:.5 Bb4 G4 | Dm A4:3 F4 |
        Gm G4:1.5 A4:.5 Bb4 D5 | Dm A4:1.5 F4:.5 D4 F4 | Bb F4 Bb4 D5 Bb4 | A C#5:2 A4:2 |
        Dm D5:1.5 A4:.5 D5 F5 | C E5:1.5 C5:.5 G4 C5 | Bb D5:1.5 Bb4:.5 F4 Bb4 | A A4:3 C#5 |
        Gm D5 Bb4:.5 A4:.5 G4 Bb4 | Eb Bb4:1.5 G4:.5 Eb4 G4 | A E4 A4 C#5 E4 | Dm D4:4"""),
}


def chord_note(chord, index, lowest):
    """A note of a chord such as "F#m", whose root is put in the octave from the given piano key."""
    root = lowest + (semitone(chord.rstrip("m")) - lowest) % 12
    steps = (0, 3 if chord.endswith("m") else 4, 7)
    return hertz(root + steps[index % 3] + 12 * (index // 3))


def hits(track, pattern):
    return ((i * track.beat / 2, sign) for i, sign in enumerate(pattern) if sign != ".")


def accompaniment(track, chord):
    for index in range(3):
        yield 0, 0.1, strings(chord_note(chord, index, 52), track.bar)
    for time, sign in hits(track, track.arpeggio):
        yield time, 0.17, track.plucked(chord_note(chord, int(sign), 48), track.beat / 2)
    for time, sign in hits(track, track.bass_line):
        yield time, 0.3, bass(chord_note(chord, int(sign), 36), track.beat * 1.5)
    for time, sign in hits(track, track.drums):
        level, (drum, *tuning) = DRUMS[sign]
        yield time, level, drum(*tuning)


def melody(track, notes, lead):
    time = 0
    for word in notes:
        note, _, beats = word.partition(":")
        seconds = float(beats or 1) * track.beat
        yield time, 0.3 if lead in (flute, horn) else 0.42, lead(pitch(note), seconds)
        time += seconds
    if not math.isclose(time, track.bar):
        raise ValueError(f"The bar '{' '.join(notes)}' does not add up")


def render(track):
    bars = [(lead, bar.split()) for lead in track.leads for bar in track.tune.split("|")]
    layers = [(i * track.bar + time, level, clip) for i, (lead, (chord, *notes)) in enumerate(bars)
              for time, level, clip in (*accompaniment(track, chord), *melody(track, notes, lead))]
    clip = looped(in_hall(mix(*layers)), len(bars) * track.bar)
    gain = LOUDNESS / math.sqrt(sum(value * value for value in clip) / len(clip))
    return [value * gain for value in clip]


def write_all():
    for name, track in TRACKS.items():
        save(f"Music/{name}", render(track))

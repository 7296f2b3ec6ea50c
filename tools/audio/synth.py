"""A small synthesiser. A clip is a list of samples from -1 to 1; times are in seconds and pitches in hertz."""

import math
import random
import subprocess
from array import array
from pathlib import Path

RATE = 44100
AUDIO = Path(__file__).resolve().parents[2] / "content" / "Audio"

_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_CLICK_FREE = 0.004


def samples(seconds):
    return round(seconds * RATE)


def semitone(name):
    """The place of a note such as "F#" or "Bb" above C."""
    return _SEMITONES[name[0]] + name.count("#") - name.count("b")


def hertz(key):
    """The pitch of a piano key; 60 is middle C."""
    return 440 * 2 ** ((key - 69) / 12)


def pitch(note):
    """The pitch of a note such as "F#5"."""
    return hertz(semitone(note[:-1]) + 12 * (int(note[-1]) + 1))


def shaped(clip, attack=_CLICK_FREE, release=_CLICK_FREE):
    """The clip faded in and out."""
    rise, fall, end = samples(attack), samples(release), len(clip) - 1
    return [value * min(1, i / rise, (end - i) / fall) for i, value in enumerate(clip)]


def decaying(clip, attack=_CLICK_FREE):
    """The clip dying away over its length, like something struck."""
    return shaped([value * math.exp(-5 * i / len(clip)) for i, value in enumerate(clip)], attack, 0.01)


def tone(start, end, seconds, harmonics=(1,), vibrato=0, wobble=5.5):
    """A steady note that glides from one pitch to another. The vibrato is a share of the pitch."""
    count, phase, clip = samples(seconds), 0, []
    for i in range(count):
        bend = 1 + vibrato * math.sin(math.tau * wobble * i / RATE)
        phase += math.tau * start * (end / start) ** (i / count) * bend / RATE
        clip.append(sum(level * math.sin(phase * n) for n, level in enumerate(harmonics, 1)))
    return clip


def struck(frequency, seconds, partials):
    """A ringing body. Each partial is a multiple of the pitch, a level, and how fast it dies."""
    clip = [0.0] * samples(seconds)
    for multiple, level, damping in partials:
        if frequency * multiple < RATE / 3:
            step, decay = math.tau * frequency * multiple / RATE, -5 * damping / len(clip)
            clip = [value + level * math.exp(decay * i) * math.sin(step * i) for i, value in enumerate(clip)]
    return shaped(clip, 0.003, 0.02)


def noise(start, end, seconds, width=0.8):
    """Noise around a pitch that glides. A small width whistles, a large one hisses."""
    dice, count, low, band, clip = random.Random(f"{start} {end} {seconds}"), samples(seconds), 0, 0, []
    for i in range(count):
        step = 2 * math.sin(math.pi * start * (end / start) ** (i / count) / RATE)
        band += step * (dice.uniform(-1, 1) - low - width * band)
        low += step * band
        clip.append(band)
    return levelled(softened(clip, 2 * max(start, end)), 1)


def softened(clip, cutoff):
    """The clip with what lies above the cutoff turned down."""
    share, value = 1 - math.exp(-math.tau * cutoff / RATE), 0
    return [value := value + share * (sample - value) for sample in clip]


def levelled(clip, peak):
    gain = peak / max(map(abs, clip))
    return [value * gain for value in clip]


def mix(*layers):
    """Adds up layers, each a start time, a level and a clip."""
    result = [0.0] * max(samples(start) + len(clip) for start, _, clip in layers)
    for start, level, clip in layers:
        span = slice(samples(start), samples(start) + len(clip))
        result[span] = [old + level * new for old, new in zip(result[span], clip)]
    return result


def in_hall(clip, share=0.25):
    """The clip with soft echoes that die away."""
    dull = softened(clip, 2200)
    delays = (0.043, 0.071, 0.113, 0.167, 0.229, 0.307, 0.389, 0.487)
    return mix((0, 1, clip), *((delay, share * math.exp(-4 * delay) * (-1) ** i, dull) for i, delay in enumerate(delays)))


def looped(clip, seconds):
    """Folds whatever rings on past the end back onto the start, so that the clip repeats without a seam."""
    count = samples(seconds)
    return mix((0, 1, [0.0] * count), *((0, 1, clip[i:i + count]) for i in range(0, len(clip), count)))


def save(name, clip):
    """Writes content/Audio/<name>.ogg. The fixed serial number keeps an unchanged clip's file unchanged."""
    file = AUDIO / f"{name}.ogg"
    file.parent.mkdir(parents=True, exist_ok=True)
    pcm = array("h", (round(value * 32767) for value in clip))
    subprocess.run(["oggenc", "--quiet", "--raw", "--raw-chan=1", f"--raw-rate={RATE}", "--quality=2", "--serial=1",
                    f"--output={file}", "-"], input=pcm.tobytes(), check=True)

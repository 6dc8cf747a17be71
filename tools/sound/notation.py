"""Turns the melodies, chords and patterns of a score into notes, timed in sixteenths. README.md has the notation."""

import re
from collections import namedtuple

import dsp
from soundfont import Note

BAR = 16
NORMAL, ACCENT, SOFT = 96, 116, 64

CHORD_INTERVALS = {
    "": (0, 4, 7), "m": (0, 3, 7), "dim": (0, 3, 6), "aug": (0, 4, 8), "sus4": (0, 5, 7),
    "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11), "dim7": (0, 3, 6, 9), "m7b5": (0, 3, 6, 10),
}  # fmt: skip

Chord = namedtuple("Chord", "tones bass")  # pitch classes, the root first


def bars(text):
    """Splits at '|' and expands the repeats, as in 'x... *3'."""
    result = []
    for bar in text.split("|"):
        body, _, repeats = bar.partition("*")
        result += [body.strip()] * int(repeats or 1)
    return result


def chords(text, transpose):
    """The chord that sounds at each sixteenth. The chords of a bar share it equally."""
    result = []
    for names in map(str.split, bars(text)):
        for name in names:
            root, quality, bass = re.fullmatch(r"([A-G][#b]?)([^/]*)(?:/(.+))?", name).groups()
            root_key, bass_key = (dsp.key_number(f"{note}0") + transpose for note in (root, bass or root))
            tones = [(root_key + interval) % 12 for interval in CHORD_INTERVALS[quality]]
            result += [Chord(tones, bass_key % 12)] * (BAR // len(names))
    return result


def melody(text, transpose=0):
    notes, now, length = [], 0, 4
    for number, bar in enumerate(bars(text), 1):
        for word in bar.split():
            pitches, _, written_length = word.partition(":")
            length = float(written_length or length)
            if pitches == "_":
                notes[-1] = notes[-1]._replace(length=notes[-1].length + length)
            elif pitches != "r":
                velocity = NORMAL + (8 if now % 4 == 0 or length > 2 else 0)
                notes += [Note(now, length, dsp.key_number(p) + transpose, velocity) for p in pitches.split("+")]
            now += length
        if "|" in text and now != number * BAR:
            raise ValueError(f"the bar '{bar}' is not {BAR} sixteenths long")
    return notes


def second_voice(notes, harmony):
    """The nearest chord tone at least a minor third under each note."""

    def under(note):
        tones = harmony[int(note.start + note.length / 2)].tones
        return next(key for key in range(note.key - 3, 0, -1) if key % 12 in tones)

    return [note._replace(key=under(note)) for note in notes]


def _strokes(text, count):
    """(sixteenth, length, symbol) of each stroke of a pattern repeated over `count` sixteenths."""
    grid = [bar.replace(" ", "") for bar in bars(text)]
    if any(len(bar) != BAR for bar in grid) or count % (len(grid) * BAR):
        raise ValueError(f"the pattern '{text}' does not fit its section")
    steps = "".join(grid) * (count // BAR // len(grid))
    return [(stroke.start(), len(stroke[0]), stroke[0][0]) for stroke in re.finditer(r"[^.-]-*", steps)]


def drum_pattern(text, count, key):
    velocities = {"X": ACCENT, "x": NORMAL, "o": SOFT}
    return [Note(step, length, key, velocities[symbol]) for step, length, symbol in _strokes(text, count)]


def accompaniment(text, harmony, lowest):
    """Keeping every chord in the octave above `lowest` gives smooth voice leading for free."""

    def place(pitch_class):
        return lowest + (pitch_class - lowest) % 12

    notes = []
    for step, length, symbol in _strokes(text, len(harmony)):
        chord = harmony[step]
        bass = place(chord.bass)
        third, fifth = (bass + (tone - bass) % 12 for tone in chord.tones[1:3])
        voicing = sorted(map(place, chord.tones[-3:]))  # a seventh chord leaves its root to the bass
        keys = {
            "1": [bass], "3": [third], "5": [fifth], "8": [bass + 12], "v": [place(fifth)], "p": [bass, fifth],
            ">": [place(harmony[(step + length) % len(harmony)].bass) - 1],
            "x": voicing, "o": voicing,
            **{letter: [voicing[i % 3] + i // 3 * 12] for i, letter in enumerate("abcdef")},
        }[symbol]  # fmt: skip
        velocity = SOFT if symbol == "o" else NORMAL - (8 if step % 4 else 0)
        notes += [Note(step, length, key, velocity) for key in keys]
    return notes

"""Reads the scores in music/ and mixes each into a seamless loop."""

import configparser
from collections import defaultdict
from dataclasses import dataclass, replace
from functools import partial

import numpy as np

import dsp
import notation
import soundfont
from clip import SOURCES, Clip

LOUDNESS = -15.0
REVERB_SECONDS = 1.3


@dataclass(frozen=True)
class Player:
    instrument: str
    level: float = 0  # dB against the lead, while playing
    pan: float = 0
    reverb: float = 0.2
    gate: float = 0.9  # how much of its written length a note sounds
    lowest: str = "G3"
    drum_key: int = 0


def _drum(key, level, pan=0, reverb=0.1):
    return Player("", level, pan, reverb, drum_key=key)


DRUMS = {
    "kick": _drum(36, -7, reverb=0),
    "rim": _drum(37, -15, -0.1),
    "snare": _drum(38, -8, reverb=0.2),
    "clap": _drum(39, -12, 0.1, 0.25),
    "hat": _drum(42, -17, 0.3),
    "low-tom": _drum(43, -9, -0.3),
    "open-hat": _drum(46, -17, 0.3),
    "high-tom": _drum(48, -10, 0.3),
    "crash": _drum(49, -13, -0.3),
    "ride": _drum(51, -16, 0.3),
    "tambourine": _drum(54, -18, -0.4),
    "high-conga": _drum(63, -15, 0.4),
    "low-conga": _drum(64, -15, 0.3),
    "shaker": _drum(70, -19, -0.4),
    "woodblock": _drum(76, -16, 0.4),
    "triangle": _drum(81, -21, 0.5),
}


def _player(text):
    instrument, *words = text.split()
    options = dict(word.split("=") for word in words)
    return Player(instrument, **{name: value if name == "lowest" else float(value) for name, value in options.items()})


class Score:
    def __init__(self, path):
        self.file = configparser.ConfigParser(interpolation=None, delimiters="=")
        self.file.read(path, encoding="utf-8")
        self.song = self.file["song"]
        self.transpose = self.song.getint("transpose", 0)
        kit = _player(self.song["drums"])
        self.players = {
            name: replace(d, instrument=kit.instrument, level=d.level + kit.level) for name, d in DRUMS.items()
        }
        self.players.update((name, _player(text)) for name, text in self.file["band"].items())

    def section(self, name):
        """A section's lines, over those of the section it is `like`. An empty line silences an inherited one."""
        lines = dict(self.file[name])
        inherited = self.section(lines.pop("like")) if "like" in lines else {}
        return {player: text for player, text in {**inherited, **lines}.items() if text}

    def line_notes(self, name, lines, harmony):
        player, text = self.players[name], lines[name]
        if player.drum_key:
            return notation.drum_pattern(text, len(harmony), player.drum_key)
        verb, _, rest = text.partition(" ")
        if verb == "pattern":
            return notation.accompaniment(rest, harmony, dsp.key_number(player.lowest))
        if verb == "under":
            return notation.second_voice(self.line_notes(rest, lines, harmony), harmony)
        if verb == "double":
            other, interval = rest.split()
            return [note._replace(key=note.key + int(interval)) for note in self.line_notes(other, lines, harmony)]
        if len(notation.bars(text)) * notation.BAR != len(harmony):
            raise ValueError(f"the melody '{text}' does not fit its section")
        return notation.melody(text, self.transpose)

    def arrange(self):
        """Every player's notes through the whole form, and the form's length, in sixteenths."""
        notes, start = defaultdict(list), 0
        for lines in map(self.section, self.song["form"].split()):
            harmony = notation.chords(lines.pop("chords"), self.transpose)
            for name in lines:
                notes[name] += [n._replace(start=n.start + start) for n in self.line_notes(name, lines, harmony)]
            start += len(harmony)
        return notes, start

    def seconds(self, sixteenths):
        beats, within = divmod(sixteenths, 4)
        swung = np.interp(within, (0, 2, 4), (0, self.song.getfloat("swing", 0.5), 1))
        return (beats + swung) * 60 / self.song.getfloat("tempo")

    def perform(self, player, notes):
        played = []
        for note in notes:
            start, end = self.seconds(note.start), self.seconds(note.start + note.length)
            velocity = round(note.velocity + dsp.uniform(-4, 4))
            played.append(soundfont.Note(start, (end - start) * player.gate, note.key, velocity))
        sound = soundfont.play(player.instrument, played)
        # The sound font pans its drums and keyboards; narrow that, so that `pan` decides.
        sound = 0.35 * sound + 0.65 * sound.mean(axis=1, keepdims=True)
        sound = dsp.highpass(sound, 40) * np.sqrt([1 - player.pan, 1 + player.pan])
        return sound * dsp.gain(player.level - dsp.loudness(sound))

    def render(self):
        notes, length = self.arrange()
        dry, send = np.zeros((1, 2)), np.zeros(1)
        for name, line in notes.items():
            player = self.players[name]
            sound = self.perform(player, line)
            dry, send = dsp.mix(dry, sound), dsp.mix(send, player.reverb * sound.mean(axis=1))
        wet = np.column_stack([dsp.echoes(send, REVERB_SECONDS) for _ in ("left", "right")])
        return dsp.fold(dsp.mix(dry, wet), dsp.samples(self.seconds(length)))


def _render(path):
    return Score(path).render()


def clips():
    paths = sorted((SOURCES / "music").glob("*.score"))
    return [Clip(path.stem, "music", partial(_render, path), LOUDNESS, dsp.loudness, 4, loops=True) for path in paths]

"""Speaks the lines in voices/ with Open JTalk."""

import subprocess
import tempfile
from collections import namedtuple
from functools import partial

import numpy as np
import soundfile
from scipy import signal

import dsp
from clip import ROOT, SOURCES, Clip

LOUDNESS = -16.0  # over 9 dB above the music as the game plays it
DICTIONARY = "/var/lib/mecab/dic/open-jtalk/naist-jdic"
VOICE_FOLDER = ROOT / ".cache" / "voice"
VOICE_RATE = 48000
LONGEST_PAUSE = 0.2

# `tract` is the all-pass constant: above 0.55 the speaker sounds larger. `lilt` widens the intonation.
Manner = namedtuple("Manner", "mood semitones speed tract lilt")

MANNERS = {
    "Girl": {
        "bright": Manner("happy", 0, 1.05, 0.54, 1.1),
        "excited": Manner("happy", 0.5, 1.08, 0.54, 1.2),
        "proclaim": Manner("happy", 0, 0.8, 0.54, 1.15),
        "gentle": Manner("bashful", 0, 1.05, 0.54, 1.0),
        "sad": Manner("sad", 0.5, 1.0, 0.54, 1.1),
        "umpire": Manner("happy", -1, 0.92, 0.545, 1.0),
        "umpire-first": Manner("happy", 0, 0.85, 0.545, 0.7),
        "umpire-later": Manner("happy", -2, 0.78, 0.545, 1.1),
    },
    "Boy": {
        "bright": Manner("happy", -9, 1.0, 0.585, 1.15),
        "proclaim": Manner("happy", -8, 0.85, 0.585, 1.2),
        "cool": Manner("normal", -7, 1.0, 0.585, 1.1),
        "sad": Manner("sad", -5, 1.0, 0.585, 1.1),
    },
}


def _shorten_pauses(sound):
    """The synthesiser rests for over half a second at a full stop, which drags in a game."""
    block = dsp.samples(0.01)
    blocks = sound[: len(sound) // block * block].reshape(-1, block)
    quiet = np.abs(blocks).max(axis=1) < dsp.gain(-42) * np.abs(sound).max()
    window = round(LONGEST_PAUSE / 0.01) | 1
    deep_in_pause = np.convolve(quiet, np.ones(window), "same") == window
    return blocks[~deep_in_pause].ravel()


def speak(text, manner):
    with tempfile.NamedTemporaryFile(suffix=".wav") as wave:
        options = {
            "-x": DICTIONARY, "-m": VOICE_FOLDER / f"mei_{manner.mood}.htsvoice", "-ow": wave.name,
            "-fm": manner.semitones, "-r": manner.speed, "-a": manner.tract, "-jf": manner.lilt,
            "-g": -10,  # its 16-bit output clips at full gain
        }  # fmt: skip
        command = ["open_jtalk"] + [str(word) for option in options.items() for word in option]
        subprocess.run(command, input=text.encode(), check=True)
        sound = signal.resample_poly(soundfile.read(wave.name)[0], dsp.RATE, VOICE_RATE)
    return dsp.trim(_shorten_pauses(dsp.highpass(sound, 110)), head=-40, tail=-42)


def _render(text, manner):
    sound = speak(text, manner)
    presence = 0.4 * dsp.highpass(sound, 2500)
    return dsp.trim(dsp.reverb(sound + presence, 0.35, 0.08), tail=-48)


def clips():
    result = []
    for speaker, manners in MANNERS.items():
        for line in (SOURCES / "voices" / f"{speaker}.txt").read_text(encoding="utf-8").splitlines():
            if line and not line.startswith("#"):
                name, manner, text = line.split()
                render = partial(_render, text, manners[manner])
                result.append(Clip(f"{speaker}/{name}", "voice", render, LOUDNESS, dsp.loudness, 4))
    return result

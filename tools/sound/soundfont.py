"""Plays notes on the General MIDI sound font through FluidSynth."""

import ctypes
from collections import namedtuple

import numpy as np

import dsp

SOUND_FONT = b"/usr/share/sounds/sf2/FluidR3_GM.sf2"
RELEASE_SECONDS = 2.5

Note = namedtuple("Note", "start length key velocity")

# (bank, program)
INSTRUMENTS = {
    "piano": (0, 0), "bright-piano": (0, 1), "honky-tonk": (0, 3), "electric-piano": (0, 4), "clavinet": (0, 7),
    "celesta": (0, 8), "glockenspiel": (0, 9), "vibraphone": (0, 11), "marimba": (0, 12), "xylophone": (0, 13),
    "tubular-bells": (0, 14), "organ": (0, 16), "rock-organ": (0, 18), "accordion": (0, 21),
    "steel-guitar": (0, 25), "clean-guitar": (0, 27), "muted-guitar": (0, 28), "overdriven-guitar": (0, 29),
    "distorted-guitar": (0, 30), "upright-bass": (0, 32), "finger-bass": (0, 33), "pick-bass": (0, 34),
    "slap-bass": (0, 36), "synth-bass": (0, 38), "pizzicato": (0, 45), "harp": (0, 46), "timpani": (0, 47),
    "strings": (0, 48), "synth-strings": (0, 50), "orchestra-hit": (0, 55), "trumpet": (0, 56),
    "trombone": (0, 57), "tuba": (0, 58), "muted-trumpet": (0, 59), "horn": (0, 60), "brass": (0, 61),
    "alto-sax": (0, 65), "bassoon": (0, 70), "clarinet": (0, 71), "piccolo": (0, 72), "flute": (0, 73),
    "recorder": (0, 74), "square": (0, 80), "saw": (0, 81), "warm-pad": (0, 89), "polysynth": (0, 90),
    "steel-drum": (0, 114), "taiko": (0, 116),
    "standard-kit": (128, 0), "power-kit": (128, 16), "electronic-kit": (128, 25), "jazz-kit": (128, 32),
}  # fmt: skip

_fluid = ctypes.CDLL("libfluidsynth.so.3")
_fluid.new_fluid_settings.restype = _fluid.new_fluid_synth.restype = ctypes.c_void_p


def _new_settings():
    settings = ctypes.c_void_p(_fluid.new_fluid_settings())
    _fluid.fluid_settings_setnum(settings, b"synth.sample-rate", ctypes.c_double(dsp.RATE))
    _fluid.fluid_settings_setint(settings, b"synth.dynamic-sample-loading", 1)
    for option in (b"synth.reverb.active", b"synth.chorus.active", b"synth.lock-memory"):
        _fluid.fluid_settings_setint(settings, option, 0)
    return settings


def _render(synth, count):
    block = np.zeros((count, 2), np.float32)
    address = ctypes.c_void_p(block.ctypes.data)
    _fluid.fluid_synth_write_float(synth, count, address, 0, 2, address, 1, 2)
    return block


def play(instrument, notes):
    """Renders notes (times in seconds) dry, in stereo. A synthesiser of its own keeps each call repeatable."""
    settings = _new_settings()
    synth = ctypes.c_void_p(_fluid.new_fluid_synth(settings))
    font = _fluid.fluid_synth_sfload(synth, SOUND_FONT, 0)
    if font < 0 or _fluid.fluid_synth_program_select(synth, 0, font, *INSTRUMENTS[instrument]) < 0:
        raise RuntimeError(f"cannot load {instrument} from {SOUND_FONT.decode()}")

    # Velocity 0 ends a note, and sorts before a new note of the same key.
    events = [(dsp.samples(note.start), note.velocity, note.key) for note in notes]
    events += [(dsp.samples(note.start + note.length), 0, note.key) for note in notes]
    blocks, now = [], 0
    for moment, velocity, key in sorted(events):
        blocks.append(_render(synth, moment - now))
        now = moment
        _fluid.fluid_synth_noteon(synth, 0, key, velocity)
    release = _render(synth, dsp.samples(RELEASE_SECONDS))
    blocks.append(release * np.linspace(1, 0, len(release))[:, None])

    _fluid.delete_fluid_synth(synth)
    _fluid.delete_fluid_settings(settings)
    return np.concatenate(blocks)

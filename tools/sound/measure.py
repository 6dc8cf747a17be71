"""Measures the encoded clips, as the game will hear them."""

from collections import defaultdict

import numpy as np
import soundfile

import dsp

LOUDNESS_TOLERANCE = 1.5  # dB
HIGHEST_PEAK = -0.2  # dB
LONGEST_LEAD = {"music": 15, "effect": 10, "voice": 40}  # ms
WORST_SEAM = 1.0


def leading_silence(sound):
    """Milliseconds until the sound first comes within 40 dB of its peak."""
    level = np.abs(dsp.unit(sound)).max(axis=1)
    return 1000 * np.argmax(level > dsp.gain(-40)) / dsp.RATE


def seam(sound):
    """The kink in the wave where a loop wraps, against the sharpest in the 50 ms either side. A click is over 1."""
    reach = dsp.samples(0.05)
    kinks = np.abs(np.diff(np.concatenate((sound[-reach:], sound[:reach])), 2, axis=0)).max(axis=1)
    at_seam = [reach - 2, reach - 1]
    return kinks[at_seam].max() / np.delete(kinks, at_seam).max()


def report(clips):
    """Prints a line for each clip and a summary of each kind. Returns the number of faulty clips."""
    faulty, levels = 0, defaultdict(list)
    print(f"{'clip':36}{'seconds':>8}{'LUFS':>7}{'peak dB':>8}{'lead ms':>8}{'seam':>6}")
    for clip in clips:
        sound = soundfile.read(clip.path, always_2d=True)[0]
        level, peak, lead = clip.meter(sound), dsp.decibels(np.abs(sound).max()), leading_silence(sound)
        checks = {
            "LOUDNESS": abs(level - clip.target) > LOUDNESS_TOLERANCE,
            "PEAK": peak > HIGHEST_PEAK,
            "LATE": lead > LONGEST_LEAD[clip.kind],
            "SEAM": clip.loops and seam(sound) > WORST_SEAM,
        }
        faults = [name for name, failed in checks.items() if failed]
        faulty += bool(faults)
        levels[clip.kind].append(level)
        seam_text = f"{seam(sound):6.2f}" if clip.loops else f"{'-':>6}"
        print(f"{clip.name:36}{len(sound) / dsp.RATE:8.2f}{level:7.1f}{peak:8.1f}{lead:8.1f}{seam_text}", *faults)
    for kind, values in levels.items():
        print(f"{kind}: {len(values)} clips, {min(values):.1f} to {max(values):.1f} LUFS")
    print(f"{sum(clip.path.stat().st_size for clip in clips) / 1e6:.1f} MB, {faulty} faulty")
    return faulty

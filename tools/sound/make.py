"""Remakes or measures the game's sounds. Run it through tools/make-sounds, which installs what it needs."""

import argparse
import subprocess
import sys
from concurrent.futures import ProcessPoolExecutor
from fnmatch import fnmatchcase

import numpy as np

import dsp
import effects
import measure
import score
import speech

CLIPS = {clip.name: clip for clip in score.clips() + effects.clips() + speech.clips()}


def encode(sound, clip):
    clip.path.parent.mkdir(parents=True, exist_ok=True)
    command = [
        "oggenc", "--quiet", "--raw", f"--raw-chan={sound.ndim}", f"--raw-rate={dsp.RATE}",
        f"--quality={clip.quality}", f"--output={clip.path}",
        "--serial=1",  # otherwise random, and every run would change every file
        "-",
    ]  # fmt: skip
    subprocess.run(command, input=np.round(sound * 32767).astype("<i2").tobytes(), check=True)


def make(name):
    clip = CLIPS[name]
    dsp.seed(name)
    encode(dsp.master(clip.render(), clip.target, clip.meter, clip.loops), clip)


def main():
    parser = argparse.ArgumentParser(prog="tools/make-sounds", description="Remakes assets/sounds, then measures it.")
    parser.add_argument("patterns", nargs="*", default=["*"], help="clip names, with wildcards (default: all)")
    parser.add_argument("--measure", action="store_true", help="only measure the files as they are")
    parser.add_argument("--jobs", type=int, default=2, help="clips made at once (default: 2)")
    arguments = parser.parse_args()

    names = [name for name in CLIPS if any(fnmatchcase(name, pattern) for pattern in arguments.patterns)]
    if not names:
        parser.error("no clip has such a name")
    if not arguments.measure:
        with ProcessPoolExecutor(arguments.jobs) as pool:
            list(pool.map(make, names))
    return 1 if measure.report([CLIPS[name] for name in names]) else 0


if __name__ == "__main__":
    sys.exit(main())

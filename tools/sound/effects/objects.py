"""What the things on a desk sound like when the shuttle hits them."""

from functools import partial

from dsp import click, drive, highpass, mix, reverb, ring, thump

from .kit import bounces, effect, ending, play


@effect(-4)
def se_obj_contact_pencil():
    def tap():
        return drive(
            mix(ring((1620, 1, 0.06), (2870, 0.7, 0.04), (4500, 0.3, 0.025)), 0.6 * click(0.008, 2000, 8000)), 1.5
        )

    return bounces(tap, 0.06, 0.1)


@effect(-5)
def se_obj_contact_eraser():
    return mix(thump(0.13, 380, 210, 260), 0.4 * click(0.03, 300, 1400))


@effect(-4)
def se_obj_contact_plastic():
    def clack():
        return drive(mix(ring((940, 0.8, 0.06), (2060, 1, 0.05), (3320, 0.6, 0.035)), 1.2 * click(0.03, 1500, 7000)), 2)

    return bounces(clack, 0.035)


@effect(-6)
def se_obj_contact_light():
    return drive(mix(ring((1120, 1, 0.07), (1930, 0.4, 0.04)), 0.9 * click(0.05, 1500, 5000)), 1.5)


@effect(-4)
def se_obj_contact_normal():
    return drive(mix(ring((440, 1, 0.13), (790, 0.8, 0.09), (1460, 0.45, 0.05)), 0.7 * click(0.02, 600, 4000)), 1.8)


@effect(-1)
def se_obj_contact_heavy():
    """Also the stamp on the login calendar."""
    thud = mix(thump(0.3, 170, 70), ring((235, 0.7, 0.18), (410, 0.5, 0.11)), 0.9 * click(0.06, 200, 2200))
    return reverb(drive(thud, 2.5), 0.3, 0.15)


@effect(-3)
def se_obj_contact_glass():
    return mix(
        ring((2210, 1, 0.65), (2217, 0.4, 0.6), (5340, 0.5, 0.3), (8900, 0.2, 0.12)), 0.5 * click(0.006, 3000, 10000)
    )


def piano_key(note):
    string = highpass(play("piano", f"{note}:10"), 350)  # the samples rumble under the note
    return ending(reverb(string, 0.7, 0.15), 1.3)


PIANO_KEYS = {"DO": "C5", "RE": "D5", "MI": "E5", "FA": "F5", "SO": "G5", "RA": "A5", "SHI": "B5", "DO_UP": "C6"}
for syllable, key in PIANO_KEYS.items():
    effect(-1, name=f"SE_PIANO_{syllable}")(partial(piano_key, key))

"""What the music, the effects and the voices have in common."""

from dataclasses import dataclass
from pathlib import Path
from typing import Callable

SOURCES = Path(__file__).resolve().parent
ROOT = SOURCES.parent.parent
SOUNDS = ROOT / "assets" / "sounds"


@dataclass(frozen=True)
class Clip:
    name: str  # the resource name that the game asks for
    kind: str
    render: Callable
    target: float  # LUFS, as read by `meter`
    meter: Callable
    quality: int  # Vorbis, 0 to 10
    loops: bool = False

    @property
    def path(self):
        return SOUNDS / f"{self.name}.ogg"

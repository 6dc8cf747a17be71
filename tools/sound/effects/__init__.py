"""The sound effects. Importing a module registers its recipes."""

from . import crowd, fanfares, interface, objects, rally, scenery  # noqa: F401
from .kit import RECIPES


def clips():
    return list(RECIPES)

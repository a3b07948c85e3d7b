"""The pictures around the game: logos, menus, popups, the heads-up display and the tutorials."""

from picture import SHELL_TEXTURES, Picture


def shell_pictures(drawings, folder=SHELL_TEXTURES, oversample=2):
    """The `Picture`s of a table from file name, without ".png", to drawing function."""
    return [Picture(f"{folder}{name}.png", draw, oversample) for name, draw in drawings.items()]

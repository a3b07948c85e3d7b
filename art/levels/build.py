"""Turns the level layouts into the images that the game loads, one pixel to a cell, and into the documentation's picture."""

from pathlib import Path

from PIL import Image

from layouts import SIZE, read_layouts
from sheet import draw_sheet

ROOT = Path(__file__).resolve().parents[2]
IMAGE_FOLDER = ROOT / "assets/vrq2/textures/BlockerLocations"
SHEET = ROOT / "docs/images/levels.png"

# The colours that PuzzleModeBoards decodes.
PALETTE = {
    ".": (255, 255, 255),
    "#": (0, 0, 0),
    "-": (255, 0, 0),
    "1": (0, 255, 0),
    "2": (0, 0, 255),
    "3": (255, 255, 0),
}


def write_image(layout):
    image = Image.new("RGB", (SIZE, SIZE))
    for x, y, symbol in layout.cells():
        image.putpixel((x, y), PALETTE[symbol])
    image.save(IMAGE_FOLDER / f"level_{layout.number:03}.png")


def main():
    layouts = read_layouts()
    IMAGE_FOLDER.mkdir(parents=True, exist_ok=True)
    for layout in layouts:
        write_image(layout)
    SHEET.parent.mkdir(parents=True, exist_ok=True)
    draw_sheet(layouts).save(SHEET, optimize=True)
    print(f"Wrote {len(layouts)} level layouts")


if __name__ == "__main__":
    main()

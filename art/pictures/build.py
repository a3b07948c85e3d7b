"""Renders the game's pictures into assets/.

Every module in a folder beside this file that has a function `pictures()` is asked for its `Picture`s.
"""

import argparse
import importlib
import os
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image, ImageDraw

from palette import CREAM, SKY

SOURCES = Path(__file__).resolve().parent
ASSETS = SOURCES.parents[1] / "assets"

SHEET_WIDTH = 1800
SHEET_GAP = 12
CAPTION_HEIGHT = 14


def discover(filters):
    """The pictures whose path or module name ("game.jewels") contains one of the filters; all if there is none."""
    chosen, paths = [], set()
    for source in sorted(SOURCES.glob("*/*.py")):
        name = f"{source.parent.name}.{source.stem}"
        for picture in getattr(importlib.import_module(name), "pictures", list)():
            if picture.path in paths:
                raise SystemExit(f"{picture.path} is drawn twice")
            paths.add(picture.path)
            if not filters or any(word in picture.path or word in name for word in filters):
                chosen.append(picture)
    return chosen


def build(picture, folder):
    image = picture.render()
    target = folder / picture.path
    target.parent.mkdir(parents=True, exist_ok=True)
    image.save(target, optimize=True)
    return target


def contact_sheet(files, zoom):
    """The pictures in rows on the night sky, each above its name."""
    placed, x, y, row_height = [], SHEET_GAP, SHEET_GAP, 0
    for file in files:
        image = Image.open(file).convert("RGBA")
        image = image.resize((round(image.width * zoom), round(image.height * zoom)), Image.LANCZOS)
        if x + image.width > SHEET_WIDTH:
            x, y, row_height = SHEET_GAP, y + row_height + SHEET_GAP, 0
        placed.append((file.stem, image, x, y))
        x += image.width + SHEET_GAP
        row_height = max(row_height, image.height + CAPTION_HEIGHT)

    sheet = Image.new("RGB", (SHEET_WIDTH, y + row_height + SHEET_GAP), SKY.base)
    pen = ImageDraw.Draw(sheet)
    for name, image, x, y in placed:
        sheet.paste(image, (x, y), image)
        while pen.textlength(name) > image.width + SHEET_GAP / 2:
            name = name[1:]
        pen.text((x, y + image.height + 2), name, fill=CREAM)
    return sheet


def main():
    parser = argparse.ArgumentParser(prog="scripts/assets pictures", description=__doc__)
    parser.add_argument("filters", nargs="*", metavar="FILTER", help="part of a picture's path or module name")
    parser.add_argument("--out", type=Path, default=ASSETS, metavar="DIR", help="write here instead of assets/")
    parser.add_argument("--sheet", type=Path, metavar="PNG", help="also write a contact sheet")
    parser.add_argument("--zoom", type=float, default=1, help="the scale of the pictures on the contact sheet")
    parser.add_argument("--jobs", type=int, default=min(4, os.cpu_count()), help="pictures rendered at once")
    options = parser.parse_args()

    pictures = discover(options.filters)
    if not pictures:
        raise SystemExit("No picture matches.")
    with ThreadPoolExecutor(options.jobs) as pool:
        files = list(pool.map(lambda picture: build(picture, options.out), pictures))
    if options.sheet:
        contact_sheet(files, options.zoom).save(options.sheet)
    print(f"{len(files)} pictures, {sum(file.stat().st_size for file in files) // 1024} KiB")


if __name__ == "__main__":
    main()

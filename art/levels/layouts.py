"""Reads the level layouts from page1.txt to page6.txt, one file for each page of the level map.

A layout is a heading ("Level 7: Four Studs") over nine rows of nine cells; a blank line ends it.

    .      a jewel
    #      a wall
    -      an invisible wall, of which only the outline shows
    1 2 3  a meteor with that many hit points
"""

import re
from dataclasses import dataclass
from pathlib import Path

SIZE = 9
LEVEL_COUNT = 96
CELLS = set(".#-123")


@dataclass(frozen=True)
class Layout:
    number: int
    name: str
    rows: list[list[str]]

    def cells(self):
        """Yields (column, row, symbol) in reading order."""
        for y, row in enumerate(self.rows):
            for x, symbol in enumerate(row):
                yield x, y, symbol


def parse_layout(block, path):
    heading, *lines = block.splitlines()
    match = re.fullmatch(r"Level (\d+): (.+)", heading)
    if not match:
        raise SystemExit(f'{path}: expected "Level NUMBER: NAME", found "{heading}"')

    rows = [line.split() for line in lines]
    if len(rows) != SIZE or any(len(row) != SIZE for row in rows):
        raise SystemExit(f"{path}: {heading} is not {SIZE} rows of {SIZE} cells")
    if unknown := {symbol for row in rows for symbol in row} - CELLS:
        raise SystemExit(f"{path}: {heading} has unknown cells: {' '.join(sorted(unknown))}")
    return Layout(int(match[1]), match[2], rows)


def read_layouts():
    """Returns every layout, in level order."""
    folder = Path(__file__).parent
    layouts = [
        parse_layout(block, path)
        for path in sorted(folder.glob("page*.txt"))
        for block in re.split(r"\n\s*\n", path.read_text().strip())
    ]
    if [layout.number for layout in layouts] != list(range(1, LEVEL_COUNT + 1)):
        raise SystemExit(f"{folder}: the pages must hold levels 1 to {LEVEL_COUNT}, in order")
    return layouts

"""Draws all the layouts on one sheet, for the documentation."""

from PIL import Image, ImageDraw, ImageFont

from layouts import SIZE

COLUMNS = 8
CELL = 18
BOARD = SIZE * CELL
GAP = 22
CAPTION = 24
# Drawn this many times too large and then reduced, which smooths the edges.
OVERSAMPLING = 3

FONT = "DejaVuSans-Bold.ttf"
SKY = "#171238"
LETTERING = "#f6ecd9"
FIELD = "#372f78"
JEWEL = "#7d73d6"
WALL = "#a9b0c6"
METEORS = {"1": "#ffd766", "2": "#ff9440", "3": "#e5413e"}


def draw_cell(draw, left, top, symbol):
    def box(inset):
        edges = (left + inset, top + inset, left + CELL - inset, top + CELL - inset)
        return [edge * OVERSAMPLING for edge in edges]

    if symbol == "#":
        draw.rectangle(box(0.5), WALL)
    elif symbol == ".":
        draw.rectangle(box(0), FIELD)
        draw.ellipse(box(5), JEWEL)
    elif symbol in METEORS:
        draw.rectangle(box(0), FIELD)
        draw.ellipse(box(1.5), METEORS[symbol])


def draw_sheet(layouts):
    rows = -(-len(layouts) // COLUMNS)
    width = GAP + COLUMNS * (BOARD + GAP)
    height = GAP + rows * (CAPTION + BOARD + GAP)
    sheet = Image.new("RGB", (width * OVERSAMPLING, height * OVERSAMPLING), SKY)
    draw = ImageDraw.Draw(sheet)
    font = ImageFont.truetype(FONT, 13 * OVERSAMPLING)

    for index, layout in enumerate(layouts):
        left = GAP + index % COLUMNS * (BOARD + GAP)
        top = GAP + index // COLUMNS * (CAPTION + BOARD + GAP)
        draw.text((left * OVERSAMPLING, top * OVERSAMPLING), f"{layout.number} {layout.name}", LETTERING, font)
        for x, y, symbol in layout.cells():
            draw_cell(draw, left + x * CELL, top + CAPTION + y * CELL, symbol)

    return sheet.reduce(OVERSAMPLING).quantize(128)

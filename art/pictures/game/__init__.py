"""The pictures of the board, its effects, the power-ups and the chest."""

CELL = 64  # the side of a board cell, in pixels
BOARD_CELLS = 9

"""The one palette: jewels among the stars, trimmed with gold and lit from the top left."""

from typing import NamedTuple


def channels(colour):
    """The red, green and blue of "#rrggbb", each from 0 to 255."""
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))


def mix(start, end, amount):
    """The colour that lies `amount` (0 to 1) of the way from `start` to `end`."""
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in zip(channels(start), channels(end)))


class Ramp(NamedTuple):
    """One material, from its deepest shadow to its brightest highlight."""

    deep: str
    dark: str
    base: str
    light: str
    pale: str

    def at(self, brightness):
        """The material's colour at a brightness from 0 (`deep`) to 1 (`pale`)."""
        position = min(max(brightness, 0), 1) * (len(self) - 1)
        step = min(int(position), len(self) - 2)
        return mix(self[step], self[step + 1], position - step)


WHITE = "#ffffff"
BLACK = "#000000"
CREAM = "#fff6e0"  # lettering and symbols
INK = "#0d0826"  # outlines and shadows

# Jewels, which also colour the buttons.
GREEN = Ramp("#003422", "#007d40", "#0ac85c", "#5cf792", "#dcffe2")
PURPLE = Ramp("#2c0460", "#6610b8", "#a832f4", "#dc80ff", "#fbe6ff")
BLUE = Ramp("#05226e", "#0a58d0", "#1a9cff", "#74d8ff", "#e4faff")
RED = Ramp("#47020f", "#98061f", "#e6142e", "#ff5e52", "#ffdcd2")
YELLOW = Ramp("#8a4e00", "#dc9a00", "#ffd814", "#fff266", "#fffff0")
OLIVE = Ramp("#232802", "#505c06", "#879612", "#c0cc42", "#f4f8bc")
ORANGE = Ramp("#661c00", "#c44a00", "#ff8210", "#ffb648", "#fff0d0")
PINK = Ramp("#70083f", "#d01c7c", "#ff5cae", "#ffa4d4", "#fff0f8")

# Everything else.
SKY = Ramp("#090622", "#171052", "#33208a", "#6c45c4", "#c7b2ff")
GLASS = Ramp("#0c0830", "#191250", "#2a1f74", "#4d3ca8", "#a99cf0")  # panels
GOLD = Ramp("#5a2f08", "#a8681a", "#e9ae38", "#ffdd7a", "#fff9dc")  # rims, stars and the chest's bands
SILVER = Ramp("#22203a", "#4b4a6a", "#8584a4", "#bfbfd8", "#f4f4ff")  # whatever is locked, empty or spent
PLASMA = Ramp("#1b1a8c", "#2f62f0", "#38c4ff", "#9ff0ff", "#f4ffff")  # lightning and bursts
ROCK = Ramp("#1a1226", "#463a4e", "#7f7078", "#b9a89e", "#f2e6d2")
WOOD = Ramp("#260c12", "#54201c", "#8a3e26", "#b9683a", "#e6a468")

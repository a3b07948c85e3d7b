"""What a picture module hands to the build, and how it becomes pixels."""

import io
import subprocess
from typing import Callable, NamedTuple

import numpy
from PIL import Image

from svg import Canvas

# Folders under assets/.
GAME_TEXTURES = "vrq2/textures/"
SHELL_TEXTURES = "appStructure/textures/"

# Fainter pixels cannot be seen, but would still cost the renderer a blend and the file some bytes.
FAINTEST_ALPHA = 3


class Picture(NamedTuple):
    path: str  # under assets/
    draw: Callable[[], Canvas]
    oversample: int = 2  # rendered this many times too large and averaged down, which hides seams between shapes
    colour_step: int = 1  # coarser colours make a smaller file; up to 6 goes unseen in a busy or moving picture

    def render(self):
        """The finished image: RGB if it is opaque all over, otherwise RGBA."""
        pixels = numpy.array(rasterise(self.draw(), self.oversample).convert("RGBa").reduce(self.oversample)
                             .convert("RGBA"))
        alpha = pixels[..., 3]
        if self.colour_step > 1:
            _coarsen(pixels, self.colour_step)
        pixels[alpha < FAINTEST_ALPHA] = 0
        return Image.fromarray(pixels[..., :3] if alpha.min() == 255 else pixels)


def _coarsen(pixels, step):
    """Rounds colours to multiples of `step`, and further still where a pixel is too faint for it to show."""
    steps = step * 2.0 ** numpy.floor(numpy.log2(255 / numpy.maximum(pixels[..., 3:], 24)))
    pixels[..., :3] = numpy.minimum(numpy.round(pixels[..., :3] / steps) * steps, 255)


def rasterise(canvas, zoom=1):
    png = subprocess.run(["rsvg-convert", "--zoom", str(zoom)], input=canvas.document().encode(),
                         stdout=subprocess.PIPE, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")

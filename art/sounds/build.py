"""Builds the music and the effects in assets/ from the scores, and checks what a decoder makes of each file."""

import argparse
import sys
from pathlib import Path

import checks
import mixer
import mp3
from score import Kind, ScoreError, read_score

HERE = Path(__file__).resolve().parent
ASSETS = HERE.parent.parent / "assets"

# The music takes nearly all the space, while the effects have the sharp attacks that suffer from thrift.
MUSIC_QUALITY = 5
EFFECT_QUALITY = 1


def build(score):
    """Writes the score's file, prints its measurements and returns its faults."""
    path = ASSETS / score.file
    mp3.write(path, mixer.render(score), MUSIC_QUALITY if score.kind is Kind.MUSIC else EFFECT_QUALITY)
    measured = checks.measure(mp3.read(path), score.kind)
    print(f"{score.name:16} {measured}", flush=True)
    return checks.faults(score, measured)


def main():
    parser = argparse.ArgumentParser(prog="scripts/assets sounds", description=__doc__)
    parser.add_argument("names", nargs="*", metavar="SCORE", help="build only these, for example match-3")
    scores = {path.stem: read_score(path) for path in sorted(HERE.glob("scores/*.score"))}
    names = parser.parse_args().names or list(scores)
    if unknown := [name for name in names if name not in scores]:
        parser.error(f"no score named {', '.join(unknown)}; there are {', '.join(scores)}")

    print(f"{'':16} {checks.Measurement.HEADING}")
    faults = [fault for name in names for fault in build(scores[name])]
    size = sum(path.stat().st_size for path in ASSETS.rglob("*.mp3"))
    print(f"{size:,} bytes of sound in all")
    if size > checks.MOST_BYTES:
        faults.append(f"the sounds take more than {checks.MOST_BYTES:,} bytes")
    if faults:
        sys.exit("\n".join(faults))


if __name__ == "__main__":
    try:
        main()
    except ScoreError as error:
        sys.exit(str(error))

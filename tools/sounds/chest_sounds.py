#!/usr/bin/env python3
"""The treasure chest's card flip: a paper flick and a bright chime."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from make_sounds import glide, mix, noise, note, sine, tone, triangle, write  # noqa: E402


def build(out_dir):
    flick = noise(0.07, 31, 0.5, 0.9)
    chime = tone(lambda t: note("A6"), 0.35, sine, 0.7, 0.002)
    shimmer = tone(glide(note("E6"), note("E7"), 0.18), 0.22, triangle, 0.25)
    write(out_dir, "qox_sound_openCard", mix(flick, chime, shimmer, offsets=[0, 0.03, 0.06]))


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    build(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "data", "sounds"))

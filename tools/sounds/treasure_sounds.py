#!/usr/bin/env python3
"""Synthesises the sounds of the weekend treasure chain into data/sounds/.
    python3 tools/sounds/treasure_sounds.py [OUT_DIR]
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from make_sounds import glide, mix, noise, note, sine, square, tone, triangle, write  # noqa: E402


def build(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    sounds = {}
    # A lock snapping open and flying off: a metallic clack, a rising shimmer, then a whoosh.
    sounds["qox_sound_lockObj_destroy"] = mix(
        noise(0.06, 51, 0.7, 0.2),
        tone(lambda t: note("A5"), 0.12, lambda p: square(p, 0.3), 0.35, 0.001, 0.05),
        tone(glide(900, 1900, 0.25), 0.3, triangle, 0.4, 0.005, 0.1),
        noise(0.35, 52, 0.25, 0.9),
        tone(lambda t: note("E6"), 0.25, sine, 0.3, 0.002),
        offsets=[0, 0, 0.04, 0.08, 0.12])
    for name, samples in sounds.items():
        write(out_dir, name, samples)


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    build(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "data", "sounds"))

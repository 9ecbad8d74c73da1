#!/usr/bin/env python3
"""Synthesises the snowman events' sounds into data/sounds/.
    python3 tools/sounds/snowman_sounds.py [OUT_DIR]
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from make_sounds import melody, mix, noise, sine, tone, triangle, write  # noqa: E402


def build(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    sounds = {}
    # The snowman grows a stage: a soft crunch of packed snow under a rising sparkle.
    rise, _ = melody([("C5", 1), ("E5", 1), ("G5", 1), ("C6", 2)], 0.09, sine, gap=0.01)
    sounds["snowman_grow"] = mix(noise(0.35, 61, 0.35, 0.9), rise,
                                 tone(lambda t: 2093.0, 0.3, triangle, 0.2, 0.002), offsets=[0, 0.05, 0.45])
    for name, samples in sounds.items():
        write(out_dir, name, samples)


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    build(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "data", "sounds"))

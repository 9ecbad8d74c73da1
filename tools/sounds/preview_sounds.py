#!/usr/bin/env python3
"""The level preview's sound: the little car's two-note whistle as the preview opens.
    python3 tools/sounds/preview_sounds.py [OUT_DIR]
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from make_sounds import glide, mix, note, tone, triangle, write  # noqa: E402


def car_whistle():
    # Two short rising toots, a third apart, with a softer octave on top for the whistle's edge.
    first = mix(tone(glide(note("E5"), note("G5"), 0.06), 0.16, triangle, 0.8, release=0.06),
                tone(glide(note("E6"), note("G6"), 0.06), 0.16, volume=0.2, release=0.06))
    second = mix(tone(glide(note("G5"), note("C6"), 0.08), 0.26, triangle, 0.9, release=0.12),
                 tone(glide(note("G6"), note("C7"), 0.08), 0.26, volume=0.22, release=0.12))
    return mix(first, second, offsets=[0.0, 0.19])


def build(out_dir):
    write(out_dir, "sound_car_whistle", car_whistle())
    return ["sound_car_whistle"]


if __name__ == "__main__":
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "data", "sounds")
    for n in build(target):
        print(n)

#!/usr/bin/env python3
"""Sounds of the daily sign-in, written into data/sounds/ with the helpers of make_sounds.py.
    python3 tools/sounds/sign_sounds.py [OUT_DIR]
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from make_sounds import glide, melody, mix, sine, tone, triangle, write  # noqa: E402


def build(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    # Today's cell unwraps: a quick paper swish up into a bright two-note ding.
    swish = tone(glide(300, 1400, 0.18), 0.2, sine, 0.25)
    ding, _ = melody([("E5", 1), ("B5", 3)], 0.08, triangle, 0.7, gap=0.01)
    write(out_dir, "qox_sound_sign", mix(swish, ding, offsets=[0, 0.12]))


if __name__ == "__main__":
    build(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "data", "sounds"))

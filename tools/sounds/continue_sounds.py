#!/usr/bin/env python3
"""Sounds of the out-of-moves offer, written into data/sounds/ with the helpers of make_sounds.py.
    python3 tools/sounds/continue_sounds.py [OUT_DIR]
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from make_sounds import glide, melody, mix, noise, note, sine, square, tone, triangle, write  # noqa: E402


def build(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    # The offer slides in: a soft whoosh under a falling "uh-oh" pair.
    uh, _ = melody([("A4", 1), ("E4", 2)], 0.13, triangle, 0.8, gap=0.02)
    offer = mix(noise(0.45, 41, 0.35, 0.8), uh, offsets=[0, 0.12])
    # Moves bought: a bright rising arpeggio with a sparkle on top.
    up, _ = melody([("C5", 1), ("E5", 1), ("G5", 1), ("C6", 2)], 0.07, lambda p: square(p, 0.3), 0.55, gap=0.005)
    added = mix(up, tone(glide(1200, 2400, 0.25), 0.3, sine, 0.35), tone(lambda t: note("C4"), 0.45, triangle, 0.4),
                offsets=[0, 0.22, 0])
    write(out_dir, "continue_offer_in", offer)
    write(out_dir, "continue_moves_added", added)


if __name__ == "__main__":
    build(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "data", "sounds"))

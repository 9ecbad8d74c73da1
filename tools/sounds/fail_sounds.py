#!/usr/bin/env python3
"""Sounds of the lost-level screens: the fail screen's lose jingle.
    python3 tools/sounds/fail_sounds.py [OUT_DIR]
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from make_sounds import melody, mix, normalise, note, tone, triangle, square, write  # noqa: E402


def build(out_dir):
    # Falling minor steps over a low held note: clearly "not this time", not harsh.
    lead, _ = melody([("G4", 1), ("E4", 1), ("C4", 1), ("A3", 3)], 0.16, lambda p: square(p, 0.3), 0.55, gap=0.02)
    bass = tone(lambda t: note("A2"), 1.1, triangle, 0.5, 0.01)
    write(out_dir, "qox_game_lose", normalise(mix(lead, bass, offsets=[0, 0.3])))
    return ["qox_game_lose"]


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "data", "sounds")
    print(", ".join(build(out)))

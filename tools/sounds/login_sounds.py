#!/usr/bin/env python3
"""Sounds of the account login, written into data/sounds/ with the helpers of make_sounds.py.
    python3 tools/sounds/login_sounds.py [OUT_DIR]
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from make_sounds import glide, melody, mix, sine, tone, triangle, write  # noqa: E402


def build(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    # The account's data is back: a soft rising chime with an airy sweep behind it.
    chime, _ = melody([("G4", 1), ("C5", 1), ("E5", 1), ("G5", 3)], 0.09, triangle, 0.6, gap=0.01)
    restored = mix(chime, tone(glide(600, 1800, 0.4), 0.45, sine, 0.2), offsets=[0, 0.05])
    write(out_dir, "login_data_restored", restored)


if __name__ == "__main__":
    build(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "data", "sounds"))

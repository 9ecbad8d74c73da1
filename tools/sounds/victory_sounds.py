#!/usr/bin/env python3
"""The sounds of a won level: the win fanfare, the three star landings, a piggy coin."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from make_sounds import glide, melody, mix, noise, note, sine, square, tone, triangle, write  # noqa: E402


def build(out_dir):
    sounds = {}
    fanfare, _ = melody([("G4", 1), ("C5", 1), ("E5", 1), ("G5", 2), ("E5", 1), ("G5", 1), ("C6", 4)], 0.11,
                        triangle, gap=0.01)
    sounds["qox_game_win"] = mix(fanfare, tone(lambda t: note("C4"), 1.2, triangle, 0.35),
                                 tone(lambda t: note("G3"), 1.2, sine, 0.3), offsets=[0, 0.55, 0.55])
    for k, top in enumerate(("E6", "G6", "C7"), start=1):
        ding = tone(lambda t, f=note(top): f, 0.45, sine, 0.8, 0.002)
        sparkle = tone(glide(note(top) * 1.5, note(top) * 2, 0.2), 0.25, triangle, 0.3)
        thump = mix(tone(glide(180, 60, 0.12), 0.15, sine, 0.9, 0.001), noise(0.08, 10 + k, 0.4, 0.7))
        sounds["qox_star%d" % k] = mix(thump, ding, sparkle, offsets=[0, 0.01, 0.05])
    sounds["qox_sound_gold_collect"] = mix(
        tone(lambda t: note("E6"), 0.06, lambda p: square(p, 0.3), 0.45, 0.002, 0.02),
        tone(lambda t: note("A6"), 0.22, lambda p: square(p, 0.3), 0.45, 0.002), offsets=[0, 0.05])
    for name, samples in sounds.items():
        write(out_dir, name, samples)


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    build(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "data", "sounds"))

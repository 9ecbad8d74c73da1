#!/usr/bin/env python3
"""Synthesises the sounds of the reward coins and the special levels into data/sounds/.
    python3 tools/sounds/special_sounds.py [OUT_DIR]
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from make_sounds import glide, melody, mix, music_loop, noise, note, sine, square, tone, triangle, write  # noqa: E402

# The end screens' win fanfare, stars and coin shower are the victory screen's sounds.


def build(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    sounds = {}
    # One coin landing on the counter: a short bright ping.
    sounds["qox_getCoin"] = mix(tone(lambda t: note("E6"), 0.05, lambda p: square(p, 0.25), 0.4, 0.002, 0.02),
                                tone(lambda t: note("B6"), 0.16, sine, 0.6, 0.002), offsets=[0, 0.04])
    # A lost level: a falling line.
    lose, _ = melody([("E5", 1), ("D5", 1), ("B4", 1), ("G4", 3)], 0.14, triangle, gap=0.02)
    sounds["qox_game_lose"] = lose
    # The timed level's figure sets off: a short startled yelp with a rumble under it.
    sounds["small_game_scream"] = mix(tone(glide(700, 1500, 0.25), 0.3, triangle, 0.6, 0.01, 0.08),
                                      tone(glide(120, 70, 0.4), 0.45, sine, 0.5), noise(0.4, 40, 0.3, 0.85))
    # The stick puzzles' tune: a light, playful loop.
    sounds["small_game_bgm"] = music_loop([("D4", "F#4", "A4"), ("B3", "D4", "F#4"), ("G3", "B3", "D4"),
                                           ("A3", "C#4", "E4")], 108, 31)
    # Fire reaches an oil barrel: a deep boom under a burst of crackle.
    sounds["small_game_explode"] = mix(tone(glide(160, 40, 0.6), 0.7, sine, 0.9, 0.002),
                                       noise(0.8, 41, 0.8, 0.6), noise(0.25, 42, 0.5, 0.1), offsets=[0, 0, 0.05])
    # The extinguisher puts a fire out: a soft hiss that fades.
    sounds["small_game_fireExtinguisher"] = mix(noise(0.9, 43, 0.6, 0.2, 0.05),
                                                tone(glide(900, 500, 0.9), 0.9, sine, 0.1, 0.05))
    # A stone drops into the water: a plop and a little splash.
    sounds["small_game_fallToWater"] = mix(tone(glide(500, 140, 0.12), 0.16, sine, 0.8, 0.002),
                                           noise(0.35, 44, 0.45, 0.7, 0.01), offsets=[0, 0.06])
    for name, samples in sounds.items():
        write(out_dir, name, samples)


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    build(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "data", "sounds"))

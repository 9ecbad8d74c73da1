#!/usr/bin/env python3
"""Synthesises the sounds of the reward pop-ups and the bonus level's end screen into data/sounds/.
    python3 tools/sounds/special_sounds.py [OUT_DIR]
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from make_sounds import glide, melody, mix, noise, note, sine, square, tone, triangle, write  # noqa: E402


def build(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    sounds = {}
    # One coin landing on the counter: a short bright ping.
    sounds["qox_getCoin"] = mix(tone(lambda t: note("E6"), 0.05, lambda p: square(p, 0.25), 0.4, 0.002, 0.02),
                                tone(lambda t: note("B6"), 0.16, sine, 0.6, 0.002), offsets=[0, 0.04])
    # Coins poured out when the double video pays: a quick shower of pings.
    sounds["qox_sound_gold_collect"] = mix(
        *[tone(lambda t, f=note(n): f, 0.14, sine, 0.6, 0.002) for n in ("C6", "E6", "G6", "C7", "E6", "G6", "C7")],
        noise(0.5, 21, 0.15, 0.4), offsets=[0, 0.05, 0.1, 0.15, 0.22, 0.28, 0.34, 0])
    # The end of a level won: a rising fanfare over a held chord.
    fanfare, _ = melody([("G4", 1), ("C5", 1), ("E5", 1), ("G5", 1), ("C6", 4)], 0.11, triangle, gap=0.01)
    sounds["qox_game_win"] = mix(fanfare, tone(lambda t: note("C4"), 1.0, triangle, 0.35),
                                 tone(lambda t: note("E4"), 1.0, triangle, 0.25), offsets=[0, 0.44, 0.44])
    # Each star landing, a little higher than the one before.
    for k, n in enumerate(("E5", "G5", "C6"), start=1):
        sounds["qox_star%d" % k] = mix(tone(lambda t, f=note(n): f, 0.45, sine, 0.8, 0.002),
                                       tone(lambda t, f=note(n) * 2: f, 0.3, sine, 0.3, 0.002),
                                       tone(glide(200, 80, 0.12), 0.14, sine, 0.6, 0.002), noise(0.1, 30 + k, 0.3, 0.6))
    # A lost level: a falling line.
    lose, _ = melody([("E5", 1), ("D5", 1), ("B4", 1), ("G4", 3)], 0.14, triangle, gap=0.02)
    sounds["qox_game_lose"] = lose
    # The timed level's figure sets off: a short startled yelp with a rumble under it.
    sounds["small_game_scream"] = mix(tone(glide(700, 1500, 0.25), 0.3, triangle, 0.6, 0.01, 0.08),
                                      tone(glide(120, 70, 0.4), 0.45, sine, 0.5), noise(0.4, 40, 0.3, 0.85))
    for name, samples in sounds.items():
        write(out_dir, name, samples)


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    build(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "data", "sounds"))

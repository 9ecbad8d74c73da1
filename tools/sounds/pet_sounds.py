#!/usr/bin/env python3
"""The pets' attack sounds: cat, dog, panda, tortoise, pig with its windmill, woodpecker, laser."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from make_sounds import glide, melody, mix, noise, note, sine, square, tone, triangle, write  # noqa: E402


def build(out_dir):
    sounds = {}
    # A rising meow and a swoosh as the cats fall.
    sounds["sound_pet_cat_attack"] = mix(tone(glide(note("E5"), note("B5"), 0.25), 0.35, triangle, 0.7),
                                         noise(0.5, 31, 0.35, 0.85), offsets=[0, 0.15])
    # Bark: a short low square burst with a thump.
    sounds["sound_pet_dog_attack"] = mix(tone(glide(420, 260, 0.12), 0.14, lambda p: square(p, 0.35), 0.5, 0.002),
                                         tone(glide(160, 50, 0.15), 0.18, sine, 0.9, 0.001),
                                         noise(0.1, 32, 0.3, 0.6))
    sounds["sound_pet_panda_attack"] = mix(tone(glide(110, 70, 0.3), 0.35, sine, 0.9), noise(0.4, 33, 0.45, 0.9),
                                           tone(glide(note("C5"), note("G5"), 0.2), 0.25, triangle, 0.3),
                                           offsets=[0, 0, 0.1])
    sounds["sound_pet_tortoise_attack"] = mix(noise(0.25, 34, 0.7, 0.3), tone(glide(2400, 900, 0.2), 0.25, triangle, 0.4),
                                              tone(glide(200, 60, 0.2), 0.25, sine, 0.8, 0.001))
    sounds["sound_pet_pig_attack"] = mix(tone(glide(300, 180, 0.2), 0.22, lambda p: square(p, 0.25), 0.45),
                                         tone(glide(260, 160, 0.2), 0.22, lambda p: square(p, 0.25), 0.45),
                                         offsets=[0, 0.22])
    whoosh = [noise(0.18, 40 + k, 0.45, 0.8) for k in range(5)]
    sounds["sound_pet_pig_windmill"] = mix(*whoosh, offsets=[0.16 * k for k in range(5)])
    taps = [mix(tone(lambda t: 1400, 0.04, square, 0.35, 0.001), noise(0.04, 50 + k, 0.5, 0.2)) for k in range(6)]
    sounds["sound_pet_woodpecker_attack"] = mix(*taps, offsets=[0.07 * k for k in range(6)])
    sounds["sound_laser_attack"] = mix(tone(glide(1800, 300, 0.9), 1.0, lambda p: square(p, 0.5), 0.3),
                                       tone(glide(900, 150, 0.9), 1.0, sine, 0.5),
                                       noise(1.0, 60, 0.2, 0.5))
    for name, samples in sounds.items():
        write(out_dir, name, samples)


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    build(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "data", "sounds"))

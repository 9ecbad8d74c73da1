#!/usr/bin/env python3
"""Synthesises the board devices' and obstacles' sounds with the shared sound generator and
writes only the ones that do not exist yet into data/sounds/.
    python3 data/art/board/make_board_sounds.py
"""
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools"))
import make_sounds as s  # noqa: E402


def sounds():
    return {
        "sound_curtains_open": s.mix(s.noise(0.45, 11, 0.6, 0.85), s.tone(s.glide(300, 900, 0.45), 0.45, s.sine, 0.4)),
        "sound_rabbit_jump": s.tone(s.glide(320, 880, 0.12), 0.16, s.triangle, 0.9),
        "sound_chandelier_click": s.mix(s.tone(lambda t: 2093, 0.25, s.sine, 0.7), s.tone(lambda t: 3136, 0.2, s.sine, 0.4)),
        "sound_shell_close": s.mix(s.noise(0.08, 12, 0.8, 0.6), s.tone(s.glide(400, 180, 0.1), 0.12, s.square, 0.3)),
        "sound_spring_vibration": s.tone(lambda t: 220 + 60 * s.sine(t * 18), 0.35, s.triangle, 0.8),
        "qox_sound_bubble_shot": s.mix(s.tone(s.glide(900, 300, 0.12), 0.14, s.sine, 0.8), s.noise(0.05, 13, 0.3, 0.5)),
        "sound_bubble_launch": s.tone(s.glide(500, 1400, 0.1), 0.12, s.sine, 0.8),
        "sound_blasting_fuse": s.noise(0.46, 14, 0.7, 0.3),
        "sound_rocket_launch": s.mix(s.noise(0.35, 15, 0.7, 0.7), s.tone(s.glide(200, 700, 0.3), 0.35, s.square, 0.25)),
        "sound_rocket_explode": s.mix(s.noise(0.4, 16, 1.0, 0.9), s.tone(s.glide(160, 50, 0.3), 0.4, s.sine, 0.7)),
        "sound_ice_break": s.mix(s.noise(0.18, 17, 0.8, 0.2), s.tone(lambda t: 2600, 0.1, s.sine, 0.3)),
        "qox_sound_oven_destroy": s.mix(s.noise(0.3, 18, 0.9, 0.8), s.tone(s.glide(300, 90, 0.25), 0.3, s.triangle, 0.6)),
        "sound_chain_net": s.mix(s.tone(lambda t: 1760, 0.08, s.square, 0.3), s.tone(lambda t: 2349, 0.1, s.square, 0.25),
                                 offsets=[0, 0.05]),
        # End-of-level missiles: a whoosh as a move leaves the counter, a pop as its cube turns.
        "qox_sound_MoveNumToMissile": s.mix(s.tone(s.glide(600, 1500, 0.25), 0.28, s.sine, 0.6),
                                            s.noise(0.28, 19, 0.35, 0.7)),
        "qox_sound_jichuxiaochu": s.mix(s.tone(s.glide(900, 500, 0.08), 0.1, s.triangle, 0.8),
                                        s.noise(0.12, 20, 0.4, 0.5)),
        # An obstacle cracking open: a dry knock and splinters.
        "sound_obstacle_break": s.mix(s.tone(s.glide(260, 120, 0.06), 0.08, s.triangle, 0.9),
                                      s.noise(0.2, 21, 0.7, 0.35), offsets=[0, 0.02]),
    }


if __name__ == "__main__":
    out = os.path.join(ROOT, "data", "sounds")
    for name, samples in sounds().items():
        if not os.path.exists(os.path.join(out, name + ".wav")):
            s.write(out, name, samples)

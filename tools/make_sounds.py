#!/usr/bin/env python3
"""Synthesises the game's sound effects and music loops as WAV files into data/sounds/.

Everything is made from sine, triangle and square waves plus seeded noise, so the output is
the same on every run: re-run after changing a sound and commit the WAVs it writes.
    python3 tools/make_sounds.py [OUT_DIR]
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 22050
PEAK = 0.85  # leave headroom so mixed effects do not clip


def sine(phase):
    return math.sin(2 * math.pi * phase)


def triangle(phase):
    p = phase % 1.0
    return 4 * p - 1 if p < 0.5 else 3 - 4 * p


def square(phase, duty=0.5):
    return 1.0 if phase % 1.0 < duty else -1.0


def envelope(t, length, attack=0.005, release=None):
    """Linear attack, exponential-ish decay to zero at `length`."""
    if t < attack:
        return t / attack
    if release is None:
        return max(0.0, 1 - (t - attack) / max(1e-6, length - attack)) ** 2
    start = length - release
    return 1.0 if t < start else max(0.0, (length - t) / release)


def tone(freq_at, length, wave_fn=sine, volume=1.0, attack=0.005, release=None):
    """freq_at(t) -> Hz; integrates the phase so glides stay smooth."""
    out, phase = [], 0.0
    for i in range(int(length * RATE)):
        t = i / RATE
        phase += freq_at(t) / RATE
        out.append(wave_fn(phase) * envelope(t, length, attack, release) * volume)
    return out


def noise(length, seed, volume=1.0, smooth=0.0, attack=0.002):
    """White noise through a one-pole low-pass (smooth 0..1, higher = darker)."""
    rng = random.Random(seed)
    out, last = [], 0.0
    for i in range(int(length * RATE)):
        t = i / RATE
        last = last * smooth + rng.uniform(-1, 1) * (1 - smooth)
        out.append(last * envelope(t, length, attack) * volume)
    return out


def mix(*tracks, offsets=None):
    offsets = offsets or [0.0] * len(tracks)
    size = max(int(o * RATE) + len(tr) for tr, o in zip(tracks, offsets))
    out = [0.0] * size
    for tr, o in zip(tracks, offsets):
        start = int(o * RATE)
        for i, v in enumerate(tr):
            out[start + i] += v
    return out


def glide(f0, f1, length):
    return lambda t: f0 * (f1 / f0) ** min(1.0, t / length)


def note(name):
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]] + (1 if "#" in name else 0) + (int(name[-1]) - 4) * 12
    return 440.0 * 2 ** (semis / 12)


def normalise(samples):
    peak = max(1e-9, max(abs(v) for v in samples))
    return [v * PEAK / peak for v in samples]


def write(out_dir, name, samples):
    samples = normalise(samples)
    path = os.path.join(out_dir, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, v)) * 32767)) for v in samples))


def melody(notes, beat, wave_fn, volume=1.0, gap=0.0):
    """notes: list of (name or None, beats)."""
    parts, offsets, at = [], [], 0.0
    for n, beats in notes:
        length = beats * beat
        if n:
            f = note(n)
            parts.append(tone(lambda t, f=f: f, max(0.02, length - gap), wave_fn, volume, 0.01, 0.05))
            offsets.append(at)
        at += length
    return mix(*parts, offsets=offsets), at


def music_loop(chords, bpm, seed_lead):
    beat = 60.0 / bpm
    bar = 4 * beat
    parts, offsets = [], []
    rng = random.Random(seed_lead)
    for i, chord in enumerate(chords):
        start = i * bar
        root = note(chord[0])
        # Bass on every beat, the chord as a soft pad, a lead line picked from the chord.
        for b in range(4):
            parts.append(tone(lambda t, f=root / 2: f, beat * 0.9, triangle, 0.5, 0.01, 0.08))
            offsets.append(start + b * beat)
        for n in chord:
            parts.append(tone(lambda t, f=note(n): f, bar, sine, 0.18, 0.05, 0.2))
            offsets.append(start)
        for b in range(8):
            n = chord[rng.randrange(len(chord))]
            f = note(n) * 2
            parts.append(tone(lambda t, f=f: f, beat * 0.45, lambda p: square(p, 0.25), 0.12, 0.005, 0.05))
            offsets.append(start + b * beat / 2)
    loop = mix(*parts, offsets=offsets)
    total = int(len(chords) * bar * RATE)
    # Fold the tail that rings past the loop point back onto its start so the loop is seamless.
    head, tail = loop[:total], loop[total:]
    for i, v in enumerate(tail):
        head[i % total] += v
    return head


def build(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    sounds = {}
    sounds["sound_tap"] = tone(glide(900, 420, 0.07), 0.08, sine)
    sounds["qox_sound_button_clicked"] = mix(
        tone(glide(1500, 1100, 0.03), 0.035, triangle), noise(0.02, 1, 0.3, 0.2), tone(lambda t: 700, 0.05, sine, 0.5),
        offsets=[0, 0, 0.03])
    sounds["sound_clear"] = mix(*[tone(glide(f, f * 1.6, 0.06), 0.09, sine, 0.8) for f in (520, 700, 940)],
                                noise(0.25, 2, 0.15, 0.5), offsets=[0, 0.06, 0.12, 0])
    sounds["sound_rocket"] = mix(noise(0.55, 3, 1.0, 0.6), tone(glide(300, 1400, 0.5), 0.55, triangle, 0.35))
    sounds["sound_bomb"] = mix(tone(glide(110, 35, 0.6), 0.75, sine, 1.0, 0.002), noise(0.6, 4, 0.9, 0.92),
                               noise(0.08, 5, 0.6, 0.3))
    sounds["sound_colorball"] = mix(
        *[tone(lambda t, f=note(n): f * (1 + 0.004 * sine(t * 7)), 0.35, sine, 0.7) for n in ("E6", "G6", "B6", "E7", "G6")],
        offsets=[0, 0.07, 0.14, 0.21, 0.28])
    sounds["sound_coin"] = mix(tone(lambda t: note("B5"), 0.08, lambda p: square(p, 0.3), 0.5, 0.002, 0.02),
                               tone(lambda t: note("E6"), 0.3, lambda p: square(p, 0.3), 0.5, 0.002),
                               offsets=[0, 0.07])
    win, _ = melody([("C5", 1), ("E5", 1), ("G5", 1), ("C6", 3)], 0.12, triangle, gap=0.01)
    sounds["sound_win"] = mix(win, tone(lambda t: note("C4"), 0.8, triangle, 0.4), offsets=[0, 0.36])
    lose, _ = melody([("G4", 1.5), ("F#4", 1.5), ("F4", 1.5), ("E4", 4)], 0.16, triangle, gap=0.02)
    sounds["sound_lose"] = lose
    sounds["qox_sound_StarArrival"] = mix(*[tone(lambda t, f=1320 * k: f, 0.7, sine, 1 / k, 0.002) for k in (1, 2, 3)],
                                          tone(lambda t: 1980, 0.5, sine, 0.4), offsets=[0, 0, 0, 0.05])
    sounds["qox_sound_StarMove"] = mix(tone(glide(420, 1600, 0.35), 0.36, sine, 0.7, 0.02, 0.1),
                                       noise(0.36, 6, 0.25, 0.7))
    sounds["qox_sound_boxDropDown"] = mix(tone(glide(140, 55, 0.2), 0.25, sine, 1.0, 0.002), noise(0.12, 7, 0.5, 0.85))
    # A bird flying off to the goal panel: two quick rising chirps.
    sounds["qox_sound_bird_collect"] = mix(tone(glide(1800, 2600, 0.06), 0.07, sine, 0.7, 0.003),
                                           tone(glide(2000, 3000, 0.07), 0.08, sine, 0.6, 0.003), offsets=[0, 0.09])
    tip, _ = melody([("E5", 1), ("E5", 1), ("C5", 2)], 0.1, lambda p: square(p, 0.25), 0.6, gap=0.02)
    sounds["qox_5movesTip"] = mix(tip, tone(lambda t: note("C4"), 0.4, triangle, 0.4), offsets=[0, 0.2])
    sounds["qox_sound_create"] = mix(tone(glide(600, 1800, 0.18), 0.2, sine, 0.8), noise(0.2, 8, 0.3, 0.6),
                                     tone(lambda t: note("A6"), 0.25, sine, 0.4), offsets=[0, 0, 0.15])
    sounds["qox_sound_UI_daoju_hammer"] = mix(tone(glide(220, 70, 0.12), 0.18, sine, 1.0, 0.001), noise(0.16, 13, 0.9, 0.55),
                                              tone(lambda t: 1250, 0.12, triangle, 0.3, 0.001), offsets=[0, 0, 0.01])
    # The goal dialog drops in and slides out.
    sounds["qox_dialogin"] = mix(tone(glide(300, 760, 0.18), 0.2, sine, 0.7, 0.005, 0.06), noise(0.1, 8, 0.2, 0.8))
    sounds["qox_dialogout"] = mix(tone(glide(760, 280, 0.18), 0.2, sine, 0.6, 0.005, 0.06), noise(0.1, 9, 0.2, 0.8))
    sounds["music_main"] = music_loop([("C4", "E4", "G4"), ("A3", "C4", "E4"), ("F3", "A3", "C4"), ("G3", "B3", "D4")],
                                      112, 11)
    sounds["music_loading"] = music_loop([("F3", "A3", "C4"), ("G3", "B3", "D4"), ("E3", "G3", "B3"), ("A3", "C4", "E4")],
                                         96, 12)
    # The Christmas and New Year days' tunes: the same loops in brighter, jingling keys.
    sounds["music_loading_christmas"] = music_loop([("G3", "B3", "D4"), ("C4", "E4", "G4"), ("A3", "C4", "E4"),
                                                    ("D4", "F#4", "A4")], 104, 21)
    sounds["music_gaming_christmas"] = music_loop([("C4", "E4", "G4"), ("F4", "A4", "C5"), ("G4", "B4", "D5"),
                                                   ("C4", "E4", "G4")], 120, 22)
    for name, samples in sounds.items():
        write(out_dir, name, samples)
    return sorted(sounds)


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data", "sounds")
    for n in build(target):
        print(n)

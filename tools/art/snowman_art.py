#!/usr/bin/env python3
"""Writes the snowman events' figures into data/art/app/snowman/: the part pictures and the two
skeletons (the 2021 snowman with "idle0".."idle4" and "growup1".."growup4"; the 2019 one with
"normal_stage0".."normal_stage10" and "grew_stage1".."grew_stage10").
    python3 tools/art/snowman_art.py
"""
import json
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "art", "app", "snowman")
OUTLINE = "#3B2257"

SVGS = {
    "ball.svg": f'''<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">
  <defs><radialGradient id="g" cx="0.4" cy="0.35" r="0.7"><stop offset="0" stop-color="#FFFFFF"/><stop offset="1" stop-color="#CFE6FF"/></radialGradient></defs>
  <circle cx="64" cy="68" r="56" fill="#9DBBE0"/>
  <circle cx="64" cy="64" r="56" fill="url(#g)" stroke="{OUTLINE}" stroke-width="6"/>
  <ellipse cx="44" cy="34" rx="20" ry="9" fill="#FFFFFF" fill-opacity="0.6"/>
</svg>
''',
    "head.svg": f'''<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">
  <defs><radialGradient id="g" cx="0.4" cy="0.35" r="0.7"><stop offset="0" stop-color="#FFFFFF"/><stop offset="1" stop-color="#CFE6FF"/></radialGradient></defs>
  <circle cx="64" cy="64" r="54" fill="url(#g)" stroke="{OUTLINE}" stroke-width="6"/>
  <circle cx="46" cy="54" r="7" fill="{OUTLINE}"/><circle cx="82" cy="54" r="7" fill="{OUTLINE}"/>
  <polygon points="62,66 104,76 62,80" fill="#FF8A1F" stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M42 90 Q64 104 86 90" fill="none" stroke="{OUTLINE}" stroke-width="5" stroke-linecap="round"/>
</svg>
''',
    "hat.svg": f'''<svg xmlns="http://www.w3.org/2000/svg" width="128" height="96" viewBox="0 0 128 96">
  <rect x="6" y="70" width="116" height="18" rx="9" fill="#1E2240" stroke="{OUTLINE}" stroke-width="5"/>
  <rect x="28" y="8" width="72" height="66" rx="10" fill="#1E2240" stroke="{OUTLINE}" stroke-width="5"/>
  <rect x="28" y="52" width="72" height="14" fill="#F03A3A"/>
  <rect x="36" y="14" width="16" height="30" rx="6" fill="#FFFFFF" fill-opacity="0.3"/>
</svg>
''',
    "scarf.svg": f'''<svg xmlns="http://www.w3.org/2000/svg" width="128" height="64" viewBox="0 0 128 64">
  <rect x="8" y="8" width="112" height="22" rx="11" fill="#F03A3A" stroke="{OUTLINE}" stroke-width="5"/>
  <rect x="78" y="20" width="22" height="40" rx="8" fill="#A81C2C" stroke="{OUTLINE}" stroke-width="5"/>
  <rect x="18" y="12" width="40" height="6" rx="3" fill="#FFFFFF" fill-opacity="0.5"/>
</svg>
''',
    "arm.svg": f'''<svg xmlns="http://www.w3.org/2000/svg" width="96" height="32" viewBox="0 0 96 32">
  <path d="M4 18 L90 14 M66 15 L84 4 M58 16 L72 28" fill="none" stroke="#7A4A1E" stroke-width="7" stroke-linecap="round"/>
</svg>
''',
    "button.svg": f'''<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
  <circle cx="16" cy="16" r="11" fill="{OUTLINE}"/><circle cx="12" cy="12" r="3" fill="#FFFFFF" fill-opacity="0.5"/>
</svg>
''',
    "snow_ground.svg": f'''<svg xmlns="http://www.w3.org/2000/svg" width="720" height="120" viewBox="0 0 720 120">
  <path d="M0 40 Q120 0 240 30 Q360 60 480 24 Q600 -6 720 36 L720 120 L0 120 Z" fill="#FFFFFF" stroke="#9DBBE0" stroke-width="6"/>
</svg>
''',
    "snowball.svg": f'''<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
  <circle cx="32" cy="34" r="26" fill="#9DBBE0"/>
  <circle cx="32" cy="32" r="26" fill="#FFFFFF" stroke="{OUTLINE}" stroke-width="4"/>
  <ellipse cx="24" cy="20" rx="9" ry="4" fill="#CFE6FF"/>
</svg>
''',
    "prize_box.svg": f'''<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">
  <rect x="14" y="50" width="100" height="68" rx="10" fill="#A81C2C"/>
  <rect x="14" y="46" width="100" height="68" rx="10" fill="#F03A3A" stroke="{OUTLINE}" stroke-width="6"/>
  <rect x="6" y="30" width="116" height="26" rx="8" fill="#FF7A7A" stroke="{OUTLINE}" stroke-width="6"/>
  <rect x="56" y="30" width="16" height="84" fill="#FFD23F" stroke="{OUTLINE}" stroke-width="4"/>
  <path d="M64 30 Q40 4 34 24 Q40 32 64 30 Q88 32 94 24 Q88 4 64 30" fill="#FFD23F" stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>
</svg>
''',
}

# Parts from the bottom up: (name, sprite, size, pivot, x, y).
PARTS = [
    ("ground", "snow_ground.svg", [300, 50], [0.5, 0.5], 0, 20),
    ("base", "ball.svg", [200, 200], [0.5, 1.0], 0, 0),
    ("button", "button.svg", [26, 26], [0.5, 0.5], 0, -210),
    ("middle", "ball.svg", [150, 150], [0.5, 1.0], 0, -170),
    ("arm_left", "arm.svg", [110, 36], [1.0, 0.5], -60, -250),
    ("arm_right", "arm.svg", [110, 36], [0.0, 0.5], 60, -250),
    ("head", "head.svg", [120, 120], [0.5, 1.0], 0, -300),
    ("scarf", "scarf.svg", [130, 64], [0.5, 0.5], 0, -310),
    ("hat", "hat.svg", [110, 82], [0.5, 1.0], 0, -405),
]


def shown(parts_on):
    """One key per part: full size when it belongs to the pose, else none."""
    return {name: [1.0, 1.0] if name in parts_on else [0.0, 0.0] for name, *_ in PARTS}


def poses(count):
    """count + 1 poses growing from a small base to the full figure."""
    order = ["ground", "base", "middle", "head", "arm_left", "arm_right", "button", "scarf", "hat"]
    out = []
    for i in range(count + 1):
        n = 1 + round(i * (len(order) - 1) / count)
        out.append(set(order[:n]))
    return out


def idle(pose):
    keys = {}
    for name, scale in shown(pose).items():
        if scale[0] == 0:
            keys[name] = [{"t": 0, "scale": [0, 0]}]
        elif name in ("base", "ground"):
            keys[name] = [{"t": 0, "scale": [1, 1]}]
        else:
            keys[name] = [{"t": 0, "scale": [1, 1], "rotation": -2}, {"t": 0.9, "scale": [1, 1], "rotation": 2},
                          {"t": 1.8, "scale": [1, 1], "rotation": -2}]
    return {"duration": 1.8, "parts": keys}


def grow(before, after, seconds):
    keys = {}
    for name, *_ in PARTS:
        a = 1 if name in before else 0
        b = 1 if name in after else 0
        if a == b:
            keys[name] = [{"t": 0, "scale": [a, a]}]
        else:
            keys[name] = [{"t": 0, "scale": [a, a]}, {"t": seconds * 0.7, "scale": [1.2 * b, 1.2 * b]},
                          {"t": seconds, "scale": [b, b]}]
    return {"duration": seconds, "parts": keys}


def skeleton(count, idle_name, grow_name, grow_seconds):
    ps = poses(count)
    anims = {f"{idle_name}{i}": idle(p) for i, p in enumerate(ps)}
    for i in range(1, count + 1):
        anims[f"{grow_name}{i}"] = grow(ps[i - 1], ps[i], grow_seconds[i - 1])
    parts = [{"name": n, "sprite": "art/app/snowman/" + s, "size": size, "pivot": pivot, "x": x, "y": y}
             for n, s, size, pivot, x, y in PARTS]
    return {"parts": parts, "animations": anims}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, text in SVGS.items():
        with open(os.path.join(OUT, name), "w") as f:
            f.write(text)
    with open(os.path.join(OUT, "snowman_2021.json"), "w") as f:
        json.dump(skeleton(4, "idle", "growup", [1.0] * 4), f, indent=1)
    delays = [1.0, 0.867, 0.7, 0.7, 0.933, 1.233, 1.0, 0.9, 1.233, 1.233]
    with open(os.path.join(OUT, "snowman_2019.json"), "w") as f:
        json.dump(skeleton(10, "normal_stage", "grew_stage", delays), f, indent=1)


if __name__ == "__main__":
    main()

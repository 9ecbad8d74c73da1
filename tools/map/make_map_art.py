#!/usr/bin/env python3
"""Writes the level map's small art into data/art/app/map/: level point looks, star slot,
treasure box and its effects, avatar, homing buttons, coming-soon banner, cloud."""
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "data", "art", "app", "map")
O = "#3B2257"

def svg(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'<defs>{defs}</defs>{body}</svg>\n')

def grad(gid, light, base):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{light}"/>'
            f'<stop offset="1" stop-color="{base}"/></linearGradient>')

def point(light, base, dark, ring=None, spikes=0):
    body = f'<circle cx="65" cy="70" r="50" fill="{dark}" stroke="{O}" stroke-width="6"/>'
    body += f'<circle cx="65" cy="64" r="50" fill="url(#g)" stroke="{O}" stroke-width="6"/>'
    body += '<ellipse cx="46" cy="40" rx="18" ry="10" fill="#FFFFFF" fill-opacity="0.5" transform="rotate(-30 46 40)"/>'
    if spikes:
        for i in range(spikes):
            x = 30 + i * (70 / max(1, spikes - 1))
            body = f'<polygon points="{x-10},24 {x},2 {x+10},24" fill="{base}" stroke="{O}" stroke-width="5" stroke-linejoin="round"/>' + body
    if ring:
        body = f'<circle cx="65" cy="66" r="62" fill="none" stroke="{ring}" stroke-width="6" stroke-opacity="0.8"/>' + body
    return svg(130, 130, body, grad("g", light, base))

def lock():
    body = point("#D6D6E2", "#A9A9BC", "#6E6E84")
    lockshape = (f'<rect x="47" y="60" width="36" height="30" rx="6" fill="#6E6E84" stroke="{O}" stroke-width="5"/>'
                 f'<path d="M54,60 L54,50 A11,11 0 0 1 76,50 L76,60" fill="none" stroke="{O}" stroke-width="5"/>')
    return body.replace("</svg>", lockshape + "</svg>")

files = {
    "point_lock.svg": lock(),
    "point_normal.svg": point("#7CC8FF", "#2F95F5", "#1A5DB8"),
    "point_current.svg": point("#8BEA7A", "#3CC452", "#1F8A3A", ring="#FFF0A0"),
    "point_hard.svg": point("#FF8A8A", "#F04444", "#A81C2C", spikes=3),
    "point_hard_current.svg": point("#FF8A8A", "#F04444", "#A81C2C", ring="#FFF0A0", spikes=3),
    "point_very_hard.svg": point("#D29BFF", "#9A4DF0", "#6425B0", spikes=5),
    "point_very_hard_current.svg": point("#D29BFF", "#9A4DF0", "#6425B0", ring="#FFF0A0", spikes=5),
    "star_slot.svg": svg(96, 96, f'<polygon points="48,6 60,36 92,38 67,58 76,90 48,72 20,90 29,58 4,38 36,36" '
                                 f'fill="#6E6E84" fill-opacity="0.6" stroke="{O}" stroke-width="5" stroke-linejoin="round"/>'),
    "treasure_box.svg": svg(130, 130,
        f'<rect x="18" y="58" width="94" height="56" rx="10" fill="#C2550C" stroke="{O}" stroke-width="6"/>'
        f'<rect x="14" y="34" width="102" height="34" rx="12" fill="url(#g)" stroke="{O}" stroke-width="6"/>'
        f'<rect x="56" y="54" width="18" height="26" rx="4" fill="#FFD23F" stroke="{O}" stroke-width="5"/>'
        f'<ellipse cx="40" cy="44" rx="16" ry="6" fill="#FFFFFF" fill-opacity="0.5"/>',
        grad("g", "#FFC067", "#FF8A1F")),
    "box_glow.svg": svg(100, 100, '<circle cx="50" cy="50" r="48" fill="url(#r)"/>',
        '<radialGradient id="r"><stop offset="0" stop-color="#FFF0A0" stop-opacity="0.9"/>'
        '<stop offset="1" stop-color="#FFC21F" stop-opacity="0"/></radialGradient>'),
    "box_burst.svg": svg(100, 100, "".join(
        f'<polygon points="50,50 {50 + 48 * c:.1f},{50 + 48 * s:.1f} {50 + 40 * c2:.1f},{50 + 40 * s2:.1f}" fill="#FFE36E" fill-opacity="0.8"/>'
        for c, s, c2, s2 in [(__import__("math").cos(a), __import__("math").sin(a), __import__("math").cos(a + 0.25),
                              __import__("math").sin(a + 0.25)) for a in [i * 0.785 for i in range(8)]])),
    "avatar.svg": svg(110, 130,
        f'<path d="M55,126 L20,70 A40,40 0 1 1 90,70 Z" fill="url(#g)" stroke="{O}" stroke-width="6" stroke-linejoin="round"/>'
        f'<circle cx="55" cy="50" r="26" fill="#FFF4DC" stroke="{O}" stroke-width="5"/>'
        f'<circle cx="46" cy="48" r="4" fill="{O}"/><circle cx="64" cy="48" r="4" fill="{O}"/>'
        f'<path d="M45,60 Q55,68 65,60" fill="none" stroke="{O}" stroke-width="4" stroke-linecap="round"/>'
        f'<ellipse cx="34" cy="26" rx="12" ry="7" fill="#FFFFFF" fill-opacity="0.5" transform="rotate(-35 34 26)"/>',
        grad("g", "#FF7A7A", "#F03A3A")),
    "homing_up.svg": svg(100, 100,
        f'<circle cx="50" cy="54" r="42" fill="#1A5DB8" stroke="{O}" stroke-width="6"/>'
        f'<circle cx="50" cy="50" r="42" fill="url(#g)" stroke="{O}" stroke-width="6"/>'
        f'<polygon points="50,4 64,20 36,20" fill="#FFF4DC" stroke="{O}" stroke-width="4" stroke-linejoin="round"/>',
        grad("g", "#7CC8FF", "#2F95F5")),
    "homing_down.svg": svg(100, 100,
        f'<circle cx="50" cy="54" r="42" fill="#1A5DB8" stroke="{O}" stroke-width="6"/>'
        f'<circle cx="50" cy="50" r="42" fill="url(#g)" stroke="{O}" stroke-width="6"/>'
        f'<polygon points="50,98 64,82 36,82" fill="#FFF4DC" stroke="{O}" stroke-width="4" stroke-linejoin="round"/>',
        grad("g", "#7CC8FF", "#2F95F5")),
    "coming_soon.svg": svg(420, 120,
        f'<rect x="8" y="16" width="404" height="96" rx="40" fill="#C9A877" stroke="{O}" stroke-width="6"/>'
        f'<rect x="8" y="8" width="404" height="96" rx="40" fill="url(#g)" stroke="{O}" stroke-width="6"/>'
        f'<rect x="40" y="18" width="160" height="16" rx="8" fill="#FFFFFF" fill-opacity="0.5"/>',
        grad("g", "#D29BFF", "#9A4DF0")),
    "cloud.svg": svg(200, 100,
        '<ellipse cx="100" cy="62" rx="90" ry="30" fill="#FFFFFF" fill-opacity="0.85"/>'
        '<circle cx="70" cy="48" r="30" fill="#FFFFFF" fill-opacity="0.85"/>'
        '<circle cx="120" cy="40" r="36" fill="#FFFFFF" fill-opacity="0.85"/>'),
}
os.makedirs(OUT, exist_ok=True)
for name, text in files.items():
    with open(os.path.join(OUT, name), "w") as f:
        f.write(text)

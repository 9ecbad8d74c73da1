#!/usr/bin/env python3
"""Writes the pets' figures: the SVG pictures under data/art/pets/ and the skin bundles under
data/bundles/ (three per skin: atlas, skeleton and texture, as data/bundles/README.md tells).
Re-run after changing a look and commit what it writes:
    python3 tools/pets/make_pet_art.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "..", "data")
ART = os.path.join(DATA, "art", "pets")
BUNDLES = os.path.join(DATA, "bundles")
OUTLINE = "#3B2257"


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def svg(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
            % (w, h, w, h, body))


def grad(gid, light, base):
    return ('<defs><linearGradient id="%s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient></defs>' % (gid, light, base))


# ---- bodies: one texture per skin ----
def ears(kind, base):
    s = 'stroke="%s" stroke-width="6" stroke-linejoin="round"' % OUTLINE
    if kind == "cat":
        return ('<polygon points="34,52 50,8 74,44" fill="%s" %s/><polygon points="126,44 150,8 166,52" fill="%s" %s/>'
                % (base, s, base, s))
    if kind == "dog":
        return ('<ellipse cx="34" cy="70" rx="20" ry="40" fill="%s" %s transform="rotate(18 34 70)"/>'
                '<ellipse cx="166" cy="70" rx="20" ry="40" fill="%s" %s transform="rotate(-18 166 70)"/>' % (base, s, base, s))
    if kind == "panda":
        return ('<circle cx="46" cy="36" r="22" fill="#2B2B3A" %s/><circle cx="154" cy="36" r="22" fill="#2B2B3A" %s/>' % (s, s))
    if kind == "pig":
        return ('<polygon points="40,48 52,14 78,40" fill="%s" %s/><polygon points="122,40 148,14 160,48" fill="%s" %s/>'
                % (base, s, base, s))
    if kind == "flamingo":
        return '<path d="M100 40 C 100 10, 130 0, 140 16" fill="none" stroke="%s" stroke-width="14" stroke-linecap="round"/>' % base
    if kind == "woodpecker":
        return '<polygon points="80,20 100,0 120,20" fill="#F03A3A" %s/>' % s
    if kind == "tortoise":
        return ""
    return ""


def body_svg(kind, light, base, dark, extra=""):
    g = grad("b", light, base)
    s = 'stroke="%s" stroke-width="6" stroke-linejoin="round"' % OUTLINE
    shape = '<ellipse cx="100" cy="120" rx="78" ry="72" fill="url(#b)" %s/>' % s
    if kind == "tortoise":
        shape = ('<ellipse cx="100" cy="150" rx="88" ry="40" fill="%s" %s/>'
                 '<path d="M22 140 Q 100 20 178 140 Z" fill="url(#b)" %s/>'
                 '<polygon points="100,70 124,84 124,112 100,126 76,112 76,84" fill="%s" opacity="0.6"/>'
                 % (dark, s, s, light))
    if kind == "flamingo":
        shape = ('<line x1="80" y1="170" x2="80" y2="196" stroke="%s" stroke-width="6"/>'
                 '<line x1="120" y1="170" x2="120" y2="196" stroke="%s" stroke-width="6"/>'
                 '<ellipse cx="100" cy="124" rx="70" ry="56" fill="url(#b)" %s/>' % (OUTLINE, OUTLINE, s))
    shine = '<ellipse cx="70" cy="78" rx="22" ry="12" fill="#FFFFFF" fill-opacity="0.5" transform="rotate(-30 70 78)"/>'
    return svg(200, 200, g + ears(kind, base) + shape + shine + extra)


def face_svg(kind):
    eyes = ('<circle cx="70" cy="100" r="12" fill="%s"/><circle cx="130" cy="100" r="12" fill="%s"/>'
            '<circle cx="66" cy="96" r="4" fill="#FFFFFF"/><circle cx="126" cy="96" r="4" fill="#FFFFFF"/>' % (OUTLINE, OUTLINE))
    mouth = '<path d="M86 130 Q 100 142 114 130" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % OUTLINE
    if kind == "pig":
        mouth = ('<ellipse cx="100" cy="132" rx="22" ry="15" fill="#FF9EB5" stroke="%s" stroke-width="5"/>'
                 '<circle cx="92" cy="132" r="4" fill="%s"/><circle cx="108" cy="132" r="4" fill="%s"/>' % (OUTLINE, OUTLINE, OUTLINE))
    if kind in ("flamingo", "woodpecker"):
        mouth = '<polygon points="100,118 146,128 100,138" fill="#FFC21F" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % OUTLINE
    if kind == "panda":
        eyes = ('<ellipse cx="70" cy="102" rx="20" ry="16" fill="#FFFFFF"/><ellipse cx="130" cy="102" rx="20" ry="16" fill="#FFFFFF"/>'
                + eyes)
    if kind == "dog":
        mouth = '<ellipse cx="100" cy="124" rx="12" ry="9" fill="%s"/>' % OUTLINE + mouth
    return svg(200, 200, eyes + mouth)


DIRT = svg(200, 200, "".join('<circle cx="%d" cy="%d" r="%d" fill="#7A5230" fill-opacity="0.75"/>' % c
                              for c in [(52, 150, 14), (140, 160, 18), (150, 96, 9), (80, 176, 10), (118, 70, 8)]))

# pet: (kind, skins: [(texture name, light, base, dark, accent region or None)], skeleton names)
PETS = {
    "dog": ("dog", 1.0),
    "cat": ("cat", 1.0),
    "huolieniao": ("flamingo", 1.0),
    "wugui": ("tortoise", 1.0),
    "pig": ("pig", 1.0),
    "zhuomuniao": ("woodpecker", 1.0),
    "little-panda": ("panda", 2.2),
}

ACCENTS = {
    "bow": svg(120, 80, '<path d="M60 40 L10 10 L10 70 Z M60 40 L110 10 L110 70 Z" fill="#F04444" stroke="%s" stroke-width="5" stroke-linejoin="round"/>'
               '<circle cx="60" cy="40" r="12" fill="#FFC21F" stroke="%s" stroke-width="5"/>' % (OUTLINE, OUTLINE)),
    "hat": svg(120, 100, '<polygon points="60,6 104,90 16,90" fill="#9A4DF0" stroke="%s" stroke-width="6" stroke-linejoin="round"/>'
               '<circle cx="60" cy="8" r="10" fill="#FFE36E" stroke="%s" stroke-width="4"/>' % (OUTLINE, OUTLINE)),
    "crown": svg(120, 80, '<polygon points="10,70 10,20 35,45 60,10 85,45 110,20 110,70" fill="#FFC21F" stroke="%s" stroke-width="6" stroke-linejoin="round"/>' % OUTLINE),
    "none": svg(8, 8, ""),
}

# (fashion id, atlas, skeleton, texture, kind, colours, accent)
SKINS = [
    (0, "dog-atlas", "dog", "dog-pic-default", "dog", ("#E0B07A", "#B87838", "#7A4A1C"), "none"),
    (1, "dog-atlas-2", "dog", "dog-pic-2", "dog", ("#FFE36E", "#FFC21F", "#C98A00"), "bow"),
    (2, "dog-atlas-3", "dog-3", "dog-pic-3", "dog", ("#D6D6E2", "#A9A9BC", "#6E6E84"), "hat"),
    (100, "cat-atlas", "cat", "cat-pic-default", "cat", ("#FFC067", "#FF8A1F", "#C2550C"), "none"),
    (101, "cat-atlas-2", "cat", "cat-pic-2", "cat", ("#D29BFF", "#9A4DF0", "#6425B0"), "bow"),
    (102, "cat-atlas-3", "cat-3", "cat-pic-3", "cat", ("#7CC8FF", "#2F95F5", "#1A5DB8"), "crown"),
    (300, "huolieniao-atlas", "huolieniao", "huolieniao-pic-default", "flamingo", ("#FFB3CC", "#FF6FA0", "#C23A6A"), "none"),
    (301, "huolieniao-atlas-2", "huolieniao", "huolieniao-pic-2", "flamingo", ("#FFD0E0", "#F04488", "#A81C5C"), "crown"),
    (400, "wugui-atlas", "wugui", "wugui-pic-default", "tortoise", ("#8BEA7A", "#3CC452", "#1F8A3A"), "none"),
    (500, "pig-atlas", "pig", "pig-pic-default", "pig", ("#FFC4D6", "#FF8FB1", "#C8507A"), "none"),
    (600, "zhuomuniao-atlas", "zhuomuniao", "zhuomuniao-pic-default", "woodpecker", ("#7CC8FF", "#2F95F5", "#1A5DB8"), "none"),
    (700, "little-panda-atlas-1", "little-panda-1", "little-panda-pic-1", "panda", ("#FFA070", "#E8602C", "#A8401C"), "none"),
    (701, "little-panda-atlas-2", "little-panda-2", "little-panda-pic-2", "panda", ("#FFE0A0", "#F0A040", "#B06A10"), "hat"),
]


def k(t, **v):
    d = {"t": round(t, 3)}
    d.update(v)
    return d


def clips(names_durations, unit):
    """Simple poses for each clip, keyed on the body and the face (y up, units of the figure)."""
    u = unit
    out = {}
    for name, dur in names_durations:
        body, face = [], []
        if name.startswith("idle") and name not in ("idle3", "idle4", "idle_dispirited") or name == "idle_1":
            body = [k(0, y=2 * u, scale=[1, 1]), k(dur / 2, y=2.08 * u, scale=[0.98, 1.03]), k(dur, y=2 * u, scale=[1, 1])]
            face = [k(0, y=2.1 * u), k(dur / 2, y=2.2 * u), k(dur, y=2.1 * u)]
            if name in ("idle2", "idle_2"):
                body = [k(0, y=2 * u, rotation=0), k(dur * 0.3, y=2 * u, rotation=8), k(dur * 0.6, y=2 * u, rotation=-8),
                        k(dur, y=2 * u, rotation=0)]
        elif name in ("idle3", "click_1", "click_2", "atk_end2"):
            body = [k(0, y=2 * u), k(dur * 0.3, y=2.8 * u, scale=[0.95, 1.08]), k(dur * 0.6, y=2 * u, scale=[1.08, 0.92]),
                    k(dur, y=2 * u, scale=[1, 1])]
            face = [k(0, y=2.1 * u), k(dur * 0.3, y=2.9 * u), k(dur * 0.6, y=2.1 * u)]
        elif name == "idle4":
            body = [k(0, y=2 * u, rotation=0), k(dur / 4, y=2.6 * u, rotation=6), k(dur / 2, y=2 * u, rotation=0),
                    k(dur * 0.75, y=2.6 * u, rotation=-6), k(dur, y=2 * u, rotation=0)]
            face = [k(0, y=2.1 * u), k(dur / 4, y=2.7 * u), k(dur / 2, y=2.1 * u), k(dur * 0.75, y=2.7 * u), k(dur, y=2.1 * u)]
        elif name.startswith("nervous"):
            body = [k(0, x=0, y=2 * u), k(dur / 4, x=-0.08 * u, y=1.95 * u), k(dur * 0.75, x=0.08 * u), k(dur, x=0, y=2 * u)]
            face = [k(0, x=0, y=2.05 * u), k(dur / 4, x=-0.1 * u), k(dur * 0.75, x=0.1 * u), k(dur, x=0)]
        elif name in ("atk_start", "attack_start", "atk_loop", "attack_idle"):
            body = [k(0, y=2 * u, scale=[1, 1]), k(dur / 2, y=1.85 * u, scale=[1.08, 0.9]), k(dur, y=2 * u, scale=[1, 1])]
            face = [k(0, y=2.1 * u), k(dur / 2, y=1.95 * u), k(dur, y=2.1 * u)]
        elif name in ("atk_end", "atk_end1", "atk_loop2", "attack_shooting", "attack_end"):
            body = [k(0, y=2 * u, scale=[1, 1]), k(dur * 0.25, y=1.8 * u, scale=[1.15, 0.85]),
                    k(dur * 0.5, y=2.4 * u, scale=[0.9, 1.15]), k(dur, y=2 * u, scale=[1, 1])]
            face = [k(0, y=2.1 * u), k(dur * 0.25, y=1.9 * u), k(dur * 0.5, y=2.5 * u), k(dur, y=2.1 * u)]
        elif "dispirited" in name:
            body = [k(0, y=1.8 * u, scale=[1.06, 0.9], rotation=-4), k(dur / 2, y=1.75 * u, rotation=4), k(dur, y=1.8 * u, rotation=-4)]
            face = [k(0, y=1.7 * u, alpha=0.8), k(dur, y=1.7 * u, alpha=0.8)]
        out[name] = {"duration": dur, "parts": {"body": body, "face": face, "dirt": body, "accent": [dict(x, y=x["y"] + 1.35 * u) if "y" in x else x for x in body]}}
    return out


COMMON = [("idle", 2.667), ("idle2", 2.667), ("idle3", 1.2), ("idle4", 1.0), ("nervous_start", 0.5),
          ("nervous_loop", 0.5), ("nervous_end", 0.3), ("atk_start", 0.4), ("atk_loop", 0.6), ("atk_end", 0.8),
          ("atk_end1", 0.6), ("atk_end2", 0.5), ("atk_loop2", 0.5), ("dispirited", 2.0)]
LITTLE_PANDA = [("idle_1", 2.0), ("idle_2", 5.0), ("click_1", 1.0), ("click_2", 1.5), ("nervous_start", 0.5),
                ("nervous_loop", 0.5), ("attack_start", 1.5), ("attack_idle", 0.8), ("attack_shooting", 0.8),
                ("attack_end", 0.9), ("idle_dispirited", 2.0)]


def skeleton(unit, little):
    u = unit
    return {
        "parts": [
            {"name": "body", "sprite": "@texture", "size": [4 * u, 4 * u], "pivot": [0.5, 0.5], "x": 0, "y": 2 * u},
            {"name": "dirt", "sprite": "clean", "size": [4 * u, 4 * u], "pivot": [0.5, 0.5], "x": 0, "y": 2 * u},
            {"name": "face", "sprite": "face", "size": [4 * u, 4 * u], "pivot": [0.5, 0.5], "x": 0, "y": 2.1 * u},
            {"name": "accent", "sprite": "accent", "size": [1.6 * u, 1.2 * u], "pivot": [0.5, 0.5], "x": 0, "y": 3.4 * u},
        ],
        # Skin "1" is the clean look, "2" the dirty one.
        "skins": {"1": {"dirt": "clean"}, "2": {"dirt": "dirt"}},
        "animations": clips(LITTLE_PANDA if little else COMMON, u),
    }


def star(cx, cy, r, fill, points=5):
    import math
    pts = []
    for i in range(points * 2):
        rr = r if i % 2 == 0 else r * 0.45
        a = math.pi / points * i - math.pi / 2
        pts.append("%.1f,%.1f" % (cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return '<polygon points="%s" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (" ".join(pts), fill, OUTLINE)


def glow(colour):
    return ('<defs><radialGradient id="g"><stop offset="0" stop-color="%s" stop-opacity="0.9"/>'
            '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient></defs>'
            '<circle cx="64" cy="64" r="62" fill="url(#g)"/>' % (colour, colour))


FX = {
    "ready_glow": svg(128, 128, glow("#FFE36E")),
    "attack_flash": svg(128, 128, glow("#FFFFFF") + star(64, 64, 40, "#FFF0A0", 8)),
    "cat_attack": svg(128, 128, glow("#FF8A1F") + star(64, 64, 44, "#FFC067", 6)),
    "dog_tip": svg(64, 64, '<circle cx="32" cy="32" r="26" fill="#F04444" stroke="%s" stroke-width="5"/>'
                   '<rect x="28" y="14" width="8" height="22" rx="4" fill="#FFFFFF"/><circle cx="32" cy="46" r="5" fill="#FFFFFF"/>' % OUTLINE),
    "panda_fire": svg(128, 128, '<path d="M64 8 C 90 40, 110 60, 96 96 C 88 118, 40 118, 32 96 C 22 66, 50 56, 64 8 Z" fill="#FF8A1F" stroke="%s" stroke-width="5"/>'
                      '<path d="M64 50 C 78 70, 84 86, 76 100 C 70 110, 56 110, 52 100 C 46 86, 56 76, 64 50 Z" fill="#FFE36E"/>' % OUTLINE),
    "blade_drawn": svg(128, 128, '<rect x="58" y="8" width="14" height="86" rx="4" fill="#D6D6E2" stroke="%s" stroke-width="5" transform="rotate(30 64 64)"/>'
                       '<rect x="44" y="92" width="40" height="12" rx="5" fill="#C98A00" stroke="%s" stroke-width="5" transform="rotate(30 64 64)"/>' % (OUTLINE, OUTLINE)),
    "blade_sheathed": svg(128, 128, '<rect x="54" y="20" width="22" height="86" rx="8" fill="#6425B0" stroke="%s" stroke-width="5" transform="rotate(30 64 64)"/>' % OUTLINE),
    "click_stars": svg(128, 128, star(30, 40, 18, "#FFE36E") + star(96, 30, 14, "#FFE36E") + star(70, 90, 16, "#FFE36E")),
    "dizzy": svg(128, 64, '<ellipse cx="64" cy="32" rx="54" ry="18" fill="none" stroke="#FFC21F" stroke-width="6" stroke-dasharray="14 10"/>'
                 + star(20, 32, 12, "#FFE36E") + star(100, 28, 12, "#FFE36E")),
    "windmill": svg(128, 128, "".join('<path d="M64 64 L64 8 L92 36 Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round" transform="rotate(%d 64 64)"/>'
                                       % (c, OUTLINE, a) for a, c in [(0, "#F04444"), (90, "#2F95F5"), (180, "#3CC452"), (270, "#FFC21F")])
                    + '<circle cx="64" cy="64" r="8" fill="#FFFFFF" stroke="%s" stroke-width="4"/>' % OUTLINE),
    "dog_aim": svg(128, 128, '<circle cx="64" cy="64" r="50" fill="none" stroke="#F04444" stroke-width="10"/>'
                   '<line x1="64" y1="4" x2="64" y2="124" stroke="#F04444" stroke-width="8"/><line x1="4" y1="64" x2="124" y2="64" stroke="#F04444" stroke-width="8"/>'),
    "dog_blast": svg(128, 128, glow("#FF8A1F") + star(64, 64, 50, "#FFC21F", 9)),
    "panda_bamboo": svg(128, 128, '<rect x="8" y="52" width="112" height="24" rx="10" fill="#3CC452" stroke="%s" stroke-width="5"/>'
                        '<line x1="46" y1="52" x2="46" y2="76" stroke="%s" stroke-width="4"/><line x1="84" y1="52" x2="84" y2="76" stroke="%s" stroke-width="4"/>' % (OUTLINE, OUTLINE, OUTLINE)),
    "flamingo_blast": svg(128, 128, glow("#FF6FA0") + star(64, 64, 36, "#FFB3CC", 10)),
    "note": svg(64, 64, '<ellipse cx="24" cy="48" rx="14" ry="10" fill="#FF6FA0" stroke="%s" stroke-width="4"/>'
                '<rect x="34" y="8" width="6" height="42" fill="%s"/><path d="M40 8 Q 56 14 54 30 Q 50 20 40 20 Z" fill="%s"/>' % (OUTLINE, OUTLINE, OUTLINE)),
    "note_burst": svg(128, 128, glow("#FFB3CC")),
    "tortoise_mark": svg(128, 128, '<rect x="16" y="16" width="96" height="96" rx="14" fill="none" stroke="#3CC452" stroke-width="8" stroke-dasharray="16 10"/>'),
    "tortoise_strike": svg(128, 128, '<line x1="8" y1="8" x2="120" y2="120" stroke="#FFF0A0" stroke-width="14" stroke-linecap="round"/>'
                           '<line x1="120" y1="8" x2="8" y2="120" stroke="#FFF0A0" stroke-width="14" stroke-linecap="round"/>' + glow("#8BEA7A")),
    "laser": svg(256, 96, '<defs><linearGradient id="l" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FF7A7A" stop-opacity="0"/>'
                 '<stop offset="0.5" stop-color="#FFFFFF" stop-opacity="0.95"/><stop offset="1" stop-color="#FF7A7A" stop-opacity="0"/></linearGradient></defs>'
                 '<rect x="0" y="0" width="256" height="96" fill="url(#l)"/>'),
    "peck_mark": svg(128, 128, '<circle cx="64" cy="64" r="40" fill="none" stroke="#F04444" stroke-width="10" stroke-dasharray="18 10"/>'
                     '<polygon points="64,40 80,64 64,88 48,64" fill="#FFC21F" stroke="%s" stroke-width="4"/>' % OUTLINE),
    "power_orb": svg(64, 64, '<defs><radialGradient id="o"><stop offset="0" stop-color="#FFFFFF"/><stop offset="0.5" stop-color="#7CC8FF"/>'
                     '<stop offset="1" stop-color="#2F95F5" stop-opacity="0"/></radialGradient></defs><circle cx="32" cy="32" r="30" fill="url(#o)"/>'),
    "power_arrival": svg(128, 128, glow("#7CC8FF") + star(64, 64, 30, "#FFFFFF", 6)),
}


def inner(text):
    return text.split(">", 1)[1].rsplit("</svg>", 1)[0]


# The pets' icons (their records' icon names): the default look with its face.
ICONS = {"PetIcon-Cat": ("cat", "cat-pic-default"), "PetIcon-Little-Panda": ("panda", "little-panda-pic-1"),
         "PetIcon-Pig": ("pig", "pig-pic-default"), "PetIcon-Woodpecker": ("woodpecker", "zhuomuniao-pic-default"),
         "PetIcon-Dog": ("dog", "dog-pic-default"), "PetIcon-Tortoise": ("tortoise", "wugui-pic-default"),
         "PetIcon-Flamingo": ("flamingo", "huolieniao-pic-default")}


def main():
    kinds = sorted({s[4] for s in SKINS})
    for kind in kinds:
        write(os.path.join(ART, kind, "face.svg"), face_svg(kind))
    write(os.path.join(ART, "dirt.svg"), DIRT)
    for name, text in ACCENTS.items():
        write(os.path.join(ART, "accents", name + ".svg"), text)
    write(os.path.join(ART, "paw.svg"), svg(128, 128,
          '<ellipse cx="64" cy="84" rx="34" ry="28" fill="#C9A877" stroke="%s" stroke-width="6"/>' % OUTLINE +
          "".join('<circle cx="%d" cy="%d" r="13" fill="#C9A877" stroke="%s" stroke-width="6"/>' % (x, y, OUTLINE)
                  for x, y in [(26, 50), (50, 28), (78, 28), (102, 50)])))
    for name, text in FX.items():
        write(os.path.join(ART, "fx", name + ".svg"), text)
    os.makedirs(BUNDLES, exist_ok=True)
    written = set()
    for fid, atlas, skel, texture, kind, (light, base, dark), accent in SKINS:
        pic = "art/pets/%s/%s.svg" % (kind, texture)
        write(os.path.join(DATA, pic), body_svg(kind, light, base, dark))
        write(os.path.join(BUNDLES, texture), pic + "\n")
        regions = {"face": "art/pets/%s/face.svg" % kind, "dirt": "art/pets/dirt.svg", "clean": "art/pets/accents/none.svg",
                   "accent": "art/pets/accents/%s.svg" % accent}
        write(os.path.join(BUNDLES, atlas), json.dumps({"regions": regions}, indent=1) + "\n")
        if skel not in written:
            little = kind == "panda"
            write(os.path.join(BUNDLES, skel), json.dumps(skeleton(2.2 if little else 1.0, little), indent=1) + "\n")
            written.add(skel)
    table = {}
    for name, (kind, texture) in ICONS.items():
        with open(os.path.join(ART, kind, texture + ".svg")) as f:
            body = inner(f.read())
        path = "art/pets/icons/%s.svg" % name
        write(os.path.join(DATA, path), svg(200, 200, body + inner(face_svg(kind))))
        table[name] = path
    write(os.path.join(ART, "icons.json"), json.dumps(table, indent=1, sort_keys=True) + "\n")


if __name__ == "__main__":
    main()

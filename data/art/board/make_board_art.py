#!/usr/bin/env python3
"""Writes the board's art: element looks and their layer/colour variants, cube hint looks,
cell frame and covers, teleport marks, curtains, device flyers and effect sprites.

Every look is drawn on a 128 x 128 canvas (one 0.76 cell) in the base kit's manner: a dark
plum outline (#3B2257, 6 px), soft top highlight, rounded corners. Kinds are told apart by
body shape, body colour and emblem together, so no two kinds share all three.
    python3 data/art/board/make_board_art.py
"""
import colorsys
import math
import os

OUT = os.path.dirname(os.path.abspath(__file__))
INK = "#3B2257"
COLOURS = {  # the cube palette of the style sheet (light top, base)
    "yellow": ("#FFE36E", "#FFC21F"), "red": ("#FF7A7A", "#F03A3A"), "blue": ("#7CC8FF", "#2F95F5"),
    "green": ("#8BEA7A", "#3CC452"), "purple": ("#D29BFF", "#9A4DF0"), "orange": ("#FFC067", "#FF8A1F"),
}
BASE_CUBES = os.path.join(OUT, "..", "cubes")
NONE_FILL = ("#F2F4FF", "#B9BEDD")


def svg(body, w=128, h=128):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            + body + "\n</svg>\n")


def grad(gid, top, bottom):
    return (f'<defs><linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient></defs>')


def shape(kind, fill):
    s = f'fill="{fill}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"'
    if kind == "square":
        return f'<rect x="10" y="10" width="108" height="108" rx="22" {s}/>'
    if kind == "circle":
        return f'<circle cx="64" cy="66" r="52" {s}/>'
    if kind == "hex":
        pts = " ".join(f"{64 + 54 * math.cos(math.radians(a)):.1f},{66 + 54 * math.sin(math.radians(a)):.1f}"
                       for a in range(30, 390, 60))
        return f'<polygon points="{pts}" {s}/>'
    if kind == "drop":
        return f'<path d="M64 8 C90 40 114 62 114 84 C114 108 92 122 64 122 C36 122 14 108 14 84 C14 62 38 40 64 8 Z" {s}/>'
    if kind == "shield":
        return f'<path d="M64 8 L116 24 L110 80 C104 104 84 116 64 122 C44 116 24 104 18 80 L12 24 Z" {s}/>'
    if kind == "box":
        return (f'<rect x="10" y="28" width="108" height="90" rx="10" {s}/>'
                f'<rect x="4" y="12" width="120" height="30" rx="8" {s}/>')
    if kind == "jar":
        return (f'<rect x="22" y="26" width="84" height="94" rx="26" {s}/>'
                f'<rect x="34" y="8" width="60" height="22" rx="8" {s}/>')
    if kind == "animal":
        return (f'<circle cx="30" cy="30" r="18" {s}/><circle cx="98" cy="30" r="18" {s}/>'
                f'<circle cx="64" cy="72" r="48" {s}/>')
    if kind == "diamond":
        return f'<polygon points="64,6 122,64 64,122 6,64" {s}/>'
    if kind == "balloon":
        # Round top, a knot below and a string: never a square, never a cube's heart.
        return (f'<path d="M64 108 C58 116 52 122 58 126" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
                f'<ellipse cx="64" cy="54" rx="46" ry="50" {s}/>'
                f'<polygon points="56,110 72,110 64,100" fill="{fill}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>')
    if kind == "timebomb":
        # A round bomb in its colour with a lit fuse; the dial carries the moves left.
        return (f'<path d="M88 30 C96 16 108 14 114 20" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
                f'<rect x="76" y="24" width="22" height="16" rx="4" transform="rotate(40 87 32)" fill="#8C93B0" stroke="{INK}" stroke-width="5"/>'
                f'<circle cx="60" cy="72" r="50" {s}/>'
                '<polygon points="114,6 117,15 126,16 119,22 121,31 114,26 107,31 109,22 102,16 111,15" fill="#FF8A1F" '
                f'stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    if kind == "floe":
        # An ice floe, so the penguin on it reads against the dark board.
        return f'<ellipse cx="64" cy="100" rx="58" ry="22" {s}/>'
    if kind == "house":
        return f'<path d="M64 6 L122 54 L110 54 L110 120 L18 120 L18 54 L6 54 Z" {s}/>'
    raise ValueError(kind)


def emblem(kind, colour="#FFFFFF"):
    c = f'fill="{colour}" stroke="{INK}" stroke-width="4"'
    if kind == "star":
        pts = " ".join(f"{64 + (26 if i % 2 == 0 else 11) * math.cos(math.radians(-90 + 36 * i)):.1f},"
                       f"{68 + (26 if i % 2 == 0 else 11) * math.sin(math.radians(-90 + 36 * i)):.1f}" for i in range(10))
        return f'<polygon points="{pts}" {c}/>'
    if kind == "heart":
        return f'<path d="M64 92 C54 84 38 74 38 60 C38 50 46 44 53 44 C58 44 62 47 64 52 C66 47 70 44 75 44 C82 44 90 50 90 60 C90 74 74 84 64 92 Z" {c}/>'
    if kind == "ring":
        return f'<circle cx="64" cy="68" r="20" fill="none" stroke="{colour}" stroke-width="10"/>'
    if kind == "cross":
        return f'<path d="M56 44 H72 V60 H88 V76 H72 V92 H56 V76 H40 V60 H56 Z" {c}/>'
    if kind == "stripes":
        return "".join(f'<rect x="30" y="{46 + 16 * i}" width="68" height="8" rx="4" fill="{colour}"/>' for i in range(3))
    if kind == "dots":
        return "".join(f'<circle cx="{44 + 20 * i}" cy="68" r="8" {c}/>' for i in range(3))
    if kind == "triangle":
        return f'<polygon points="64,42 90,90 38,90" {c}/>'
    if kind == "eye":
        return (f'<ellipse cx="64" cy="68" rx="28" ry="18" {c}/>'
                f'<circle cx="64" cy="68" r="9" fill="{INK}"/>')
    if kind == "wave":
        return f'<path d="M32 70 Q44 54 56 70 T80 70 T104 70" fill="none" stroke="{colour}" stroke-width="8" stroke-linecap="round"/>'
    if kind == "bolt":
        return f'<polygon points="70,38 46,72 62,72 56,98 84,60 68,60" {c}/>'
    if kind == "leaf":
        return f'<path d="M40 92 C40 60 60 44 92 42 C90 74 74 92 40 92 Z" {c}/>'
    if kind == "face":
        return (f'<circle cx="50" cy="62" r="6" fill="{INK}"/><circle cx="78" cy="62" r="6" fill="{INK}"/>'
                f'<path d="M50 80 Q64 92 78 80" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>')
    if kind == "arrow":
        return f'<polygon points="64,36 90,66 74,66 74,96 54,96 54,66 38,66" {c}/>'
    if kind == "clock":
        return (f'<circle cx="64" cy="68" r="26" {c}/><path d="M64 68 V52 M64 68 H76" stroke="{INK}" stroke-width="5" '
                f'stroke-linecap="round"/>')
    if kind == "coin":
        return f'<circle cx="64" cy="68" r="24" fill="#FFD54A" stroke="{INK}" stroke-width="4"/><rect x="58" y="54" width="12" height="28" rx="4" fill="#E8A317"/>'
    if kind == "flame":
        # Tongues of fire in orange and yellow: never the plain drop of the blue cube.
        return (f'<path d="M64 32 C70 46 78 50 80 42 C90 56 94 70 86 84 C80 94 48 94 42 84 C34 70 40 56 48 48 C50 56 54 58 56 54 '
                f'C54 44 58 38 64 32 Z" fill="#FF8A1F" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
                '<path d="M64 60 C70 68 74 74 72 80 C70 88 58 88 56 80 C54 74 58 68 64 60 Z" fill="#FFE36E"/>')
    if kind == "knot":
        return ""
    if kind == "bubbles":
        return (f'<circle cx="54" cy="84" r="14" {c}/><circle cx="76" cy="64" r="10" {c}/>'
                f'<circle cx="58" cy="50" r="7" {c}/>')
    if kind == "dial":
        # White dial with a ring of the six cube colours: any colour defuses a colourless bomb.
        ring = "".join(
            f'<path d="M{60 + 34 * math.cos(math.radians(a)):.1f} {72 + 34 * math.sin(math.radians(a)):.1f} '
            f'A34 34 0 0 1 {60 + 34 * math.cos(math.radians(a + 60)):.1f} {72 + 34 * math.sin(math.radians(a + 60)):.1f}" '
            f'fill="none" stroke="{col}" stroke-width="8"/>'
            for a, col in zip(range(-90, 270, 60), ["#FFC21F", "#F03A3A", "#2F95F5", "#3CC452", "#9A4DF0", "#FF8A1F"]))
        return (f'<circle cx="60" cy="72" r="30" fill="#FFFFFF" stroke="{INK}" stroke-width="4"/>'
                + (ring if colour == "rainbow" else ""))
    if kind == "penguin":
        return (f'<ellipse cx="64" cy="62" rx="34" ry="46" fill="#1E2240" stroke="{INK}" stroke-width="5"/>'
                f'<ellipse cx="64" cy="70" rx="24" ry="34" fill="#FFFFFF" stroke="{INK}" stroke-width="3"/>'
                f'<ellipse cx="30" cy="70" rx="8" ry="20" transform="rotate(20 30 70)" fill="#1E2240" stroke="{INK}" stroke-width="4"/>'
                f'<ellipse cx="98" cy="70" rx="8" ry="20" transform="rotate(-20 98 70)" fill="#1E2240" stroke="{INK}" stroke-width="4"/>'
                '<circle cx="54" cy="40" r="6" fill="#FFFFFF"/><circle cx="74" cy="40" r="6" fill="#FFFFFF"/>'
                f'<circle cx="55" cy="41" r="3" fill="{INK}"/><circle cx="73" cy="41" r="3" fill="{INK}"/>'
                f'<polygon points="56,50 72,50 64,60" fill="#FF8A1F" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
                f'<ellipse cx="52" cy="108" rx="10" ry="5" fill="#FF8A1F" stroke="{INK}" stroke-width="3"/>'
                f'<ellipse cx="76" cy="108" rx="10" ry="5" fill="#FF8A1F" stroke="{INK}" stroke-width="3"/>')
    if kind == "gear":
        teeth = "".join(f'<rect x="59" y="36" width="10" height="14" fill="{colour}" stroke="{INK}" stroke-width="3" '
                        f'transform="rotate({a} 64 68)"/>' for a in range(0, 360, 45))
        return teeth + f'<circle cx="64" cy="68" r="20" {c}/>'
    raise ValueError(kind)


def highlight():
    return '<rect x="28" y="18" width="48" height="12" rx="6" fill="#FFFFFF" fill-opacity="0.5"/>'


def pips(n):
    """Layer count as small pips along the bottom, so a layered look reads its layers left."""
    if n <= 1:
        return ""
    step = min(18.0, 100.0 / (n - 1))
    r = min(6.0, step / 2 - 1)
    x0 = 64 - (n - 1) * step / 2
    return "".join(f'<circle cx="{x0 + step * i:.1f}" cy="108" r="{r:.1f}" fill="#FFFFFF" stroke="{INK}" stroke-width="3"/>'
                   for i in range(n))


def look(name, body_shape, fill, emb, emb_colour="#FFFFFF", layers=1, extra=""):
    top, bottom = fill
    gid = "g"
    shine = "" if body_shape == "floe" else highlight()
    return svg(grad(gid, top, bottom) + shape(body_shape, f"url(#{gid})") + shine
               + emblem(emb, emb_colour) + pips(layers) + extra)


def write(rel, text):
    path = os.path.join(OUT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


# kind: (shape, fill pair, emblem, layers, colour variants)
P = lambda a, b: (a, b)
KINDS = {
    "balloon": ("balloon", NONE_FILL, "knot", 1, True),
    "pencil_box": ("box", P("#9EE6FF", "#3FA9D6"), "stripes", 1, False),
    "pencil": ("diamond", P("#FFE08A", "#F0B43A"), "triangle", 1, False),
    "box": ("box", P("#E0B07A", "#A86E3A"), "cross", 3, True),
    "cage": ("square", P("#D6DAE8", "#8C93B0"), "stripes", 2, False),
    "metalBox": ("square", P("#C9CED9", "#7D8597"), "cross", 2, False),
    "nanGua": ("circle", P("#FFB466", "#E86A1A"), "leaf", 3, False),
    "paintedEggshell": ("drop", NONE_FILL, "dots", 1, True),
    "smallPig": ("animal", P("#FFC2D4", "#F07AA0"), "face", 2, False),
    "horse": ("shield", P("#E8C49A", "#B07A48"), "arrow", 1, False),
    "candy": ("circle", P("#FF9ED8", "#E0509E"), "wave", 2, False),
    "moneyBag": ("drop", P("#D8C08A", "#A88A4A"), "coin", 2, False),
    "smallChicken": ("animal", P("#FFF08A", "#F0C83A"), "face", 3, False),
    "ufo": ("hex", P("#B8F0FF", "#4FC0E0"), "eye", 1, False),
    "movingPig": ("animal", P("#FFB0C0", "#E06A88"), "arrow", 1, False),
    "helicopter": ("circle", P("#A8E6A0", "#4FAE5A"), "gear", 1, False),
    "magicPotion": ("jar", NONE_FILL, "bubbles", 1, True),
    "virus": ("hex", P("#B6F07A", "#6AAE2A"), "eye", 1, False),
    "compass": ("circle", P("#F2E6C8", "#C8A870"), "arrow", 1, False),
    "windmill": ("circle", P("#FFFFFF", "#C8D0F0"), "ring", 1, False),
    "clock": ("circle", P("#E0E8FF", "#9AA8E0"), "clock", 2, False),
    "penguin": ("floe", P("#F4FBFF", "#BFE6FA"), "penguin", 1, False),
    "bowling": ("jar", NONE_FILL, "dots", 3, True),
    "snowman": ("circle", P("#FFFFFF", "#C8E0F0"), "star", 3, False),
    "huoJian": ("shield", P("#F0F0F8", "#A8B0C8"), "arrow", 1, False),
    "dieHanTa": ("square", P("#FFF4E0", "#D8C8A8"), "stripes", 4, False),
    "timeBomb": ("timebomb", NONE_FILL, "dial", 1, True),
    "chains": ("square", P("#D0D0D8", "#8A8A98"), "ring", 1, False),
    "grass": ("square", P("#9AE68A", "#4AB04A"), "leaf", 1, False),
    "bear": ("animal", P("#D8A878", "#9A6A3A"), "face", 1, False),
    "bigDog": ("animal", P("#E8D0B0", "#B89060"), "eye", 1, False),
    "breadMachine": ("house", P("#F0D0A0", "#C09060"), "flame", 1, False),
    "bread": ("circle", P("#F8D8A0", "#D8A050"), "wave", 1, False),
    "oven": ("box", P("#E8907A", "#B0503A"), "flame", 2, False),
    "cake": ("circle", P("#FFD8E8", "#F0A0C0"), "heart", 1, False),
    "bird": ("drop", P("#8AD8FF", "#3A98D8"), "eye", 3, False),
    "bubbleCannon_left": ("shield", P("#9AE0FF", "#3AA0D8"), "ring", 1, False),
    "bubbleCannon_right": ("shield", P("#9AE0FF", "#3AA0D8"), "ring", 1, False),
    "lockObj": ("square", P("#FFE08A", "#D8A030"), "ring", 3, False),
    "coconut": ("circle", P("#B08A6A", "#6A4A2A"), "dots", 2, False),
    "flyBird": ("drop", P("#FFB0F0", "#D060C0"), "arrow", 1, False),
    "bubbleContainer": ("jar", P("#D0F4FF", "#7AC8F0"), "dots", 1, False),
    "jelly": ("square", P("#B8F4D8", "#5AC8A0"), "wave", 4, False),
    "propBox": ("box", P("#C0A8FF", "#7A5AE0"), "star", 3, False),
    "shelf": ("square", P("#D8B890", "#9A7A50"), "stripes", 3, False),
    "birdHouse": ("house", P("#A8E08A", "#5AA04A"), "ring", 3, False),
    "cakeBox": ("box", P("#FFC8D8", "#E08098"), "heart", 4, False),
    "mouse": ("animal", P("#C8C8D8", "#8A8AA0"), "eye", 1, False),
    "soda": ("jar", P("#FF9A9A", "#D84A4A"), "bolt", 4, False),
    "flower": ("circle", P("#FFE0F0", "#F0A0C8"), "star", 1, False),
    "smallTower": ("house", P("#C8C8E0", "#8A8AB0"), "triangle", 4, False),
    "tortoise": ("shield", P("#9AD88A", "#4A984A"), "hex_dummy", 1, False),
    "chainNet": ("square", P("#C8C8D8", "#7A7A90"), "cross", 1, False),
    "duck_cage": ("square", P("#FFE8A0", "#E0B840"), "face", 3, False),
    "paint_box": ("box", P("#F0F0F0", "#B8B8C8"), "dots", 1, False),
    "balloonLauncher_left": ("shield", P("#FFC0C0", "#E07070"), "triangle", 1, False),
    "balloonLauncher_right": ("shield", P("#FFC0C0", "#E07070"), "triangle", 1, False),
    "big_rocket": ("diamond", P("#FF9A6A", "#E0502A"), "flame", 1, False),
    "can_group": ("jar", P("#C0E8C0", "#6AB06A"), "stripes", 9, False),
    "rocketBox": ("box", P("#FF9A9A", "#D04040"), "arrow", 2, False),
    "curtains": ("square", P("#E07AA0", "#A03A68"), "stripes", 1, False),
    "bubbleBox_2_2": ("jar", P("#B8E8FF", "#5AB0E8"), "face", 5, False),
    "colorChange_3_3": ("hex", NONE_FILL, "gear", 3, True),
    "ball": ("circle", P("#FFFFFF", "#D8D8E8"), "star", 1, False),
    "ball_basket": ("box", P("#E8C890", "#B08A48"), "dots", 1, False),
    "gold_element": ("diamond", P("#FFE87A", "#E0B020"), "coin", 1, False),
    "small_panda": ("animal", P("#FFFFFF", "#C8C8D0"), "eye", 1, False),
    "big_panda": ("animal", P("#F0F0F0", "#A8A8B8"), "face", 1, False),
    "cementWall": ("square", P("#B8B8B0", "#80807A"), "dots", 5, False),
    "snail": ("circle", P("#F0C8A0", "#C08A58"), "wave", 1, False),
    "small_bear_2022": ("animal", P("#E8B888", "#B0784A"), "heart", 1, False),
    "big_bear_2022": ("animal", P("#D89868", "#A0603A"), "heart", 1, False),
    "small_panda_2022_5_17": ("animal", P("#FFFFFF", "#B8C8D0"), "heart", 1, False),
    "big_panda_2022_5_17": ("animal", P("#F0F4F8", "#98A8B8"), "star", 1, False),
    "ice_breaker_up": ("house", P("#C8F0FF", "#6AC0E8"), "arrow", 1, False),
    "ice_breaker_down": ("house", P("#C8F0FF", "#6AC0E8"), "arrow", 1, False),
    "ice_breaker_left": ("house", P("#C8F0FF", "#6AC0E8"), "arrow", 1, False),
    "ice_breaker_right": ("house", P("#C8F0FF", "#6AC0E8"), "arrow", 1, False),
    "grass_generator": ("house", P("#B8F09A", "#5AB04A"), "leaf", 1, False),
    "gold_box": ("box", P("#FFE080", "#D8A020"), "coin", 7, False),
    "nuclear_device": ("hex", P("#D8F0A0", "#90C040"), "bolt", 1, False),
}
ROTATE = {"ice_breaker_up": 0, "ice_breaker_right": 90, "ice_breaker_down": 180, "ice_breaker_left": 270,
          "balloonLauncher_right": 90, "balloonLauncher_left": 270, "bubbleCannon_right": 90, "bubbleCannon_left": 270}


def element_svg(kind, colour=None, layers=1):
    shp, fill, emb, _, _ = KINDS[kind]
    if colour:
        fill = COLOURS[colour]
    if emb == "hex_dummy":
        emb = "gear"
    emb_colour = "rainbow" if kind == "timeBomb" and not colour else "#FFFFFF"
    text = look(kind, shp, fill, emb, emb_colour, layers=layers)
    if kind in ROTATE and ROTATE[kind]:
        text = text.replace("<defs>", f'<g transform="rotate({ROTATE[kind]} 64 64)"><defs>', 1).replace(
            "\n</svg>", "</g>\n</svg>")
    return text


LAYERED_COLOURS = ("box", "bowling")  # coloured kinds whose look shows the layers left


def build_elements():
    for kind, (_, _, _, layers, coloured) in KINDS.items():
        write(f"elements/{kind}.svg", element_svg(kind, layers=layers))
        for n in range(1, layers + 1):
            write(f"elements/{kind}_{n}.svg", element_svg(kind, layers=n))
        if coloured:
            for c in COLOURS:
                write(f"elements/{kind}_{c}.svg", element_svg(kind, c, layers))
                # Each layer's stage, so a coloured stack shows what it has left.
                for n in range(1, layers + 1) if kind in LAYERED_COLOURS else ():
                    write(f"elements/{kind}_{c}_{n}.svg", element_svg(kind, c, n))


def build_cube_hints():
    # The base kit's cube with a corner badge for the booster its group would make:
    # 0 plain, 1 rocket (two bars), 2 bomb (ring), 3 colour ball (four colour dots).
    badge = lambda inner: (f'<circle cx="100" cy="100" r="22" fill="#FFF4DC" stroke="{INK}" stroke-width="5"/>' + inner)
    marks = ["",
             badge('<rect x="86" y="92" width="28" height="6" rx="3" fill="#F03A3A"/><rect x="86" y="102" width="28" height="6" rx="3" fill="#2F95F5"/>'),
             badge(f'<circle cx="100" cy="100" r="10" fill="#1E2240" stroke="{INK}" stroke-width="3"/>'),
             badge('<circle cx="93" cy="93" r="6" fill="#F03A3A"/><circle cx="107" cy="93" r="6" fill="#FFC21F"/>'
                   '<circle cx="93" cy="107" r="6" fill="#3CC452"/><circle cx="107" cy="107" r="6" fill="#2F95F5"/>')]
    for c in COLOURS:
        base = open(os.path.join(BASE_CUBES, c + ".svg")).read()
        for level, mark in enumerate(marks):
            write(f"cubes/{c}_{level}.svg", base.replace("</svg>", mark + "</svg>") if mark else base)
    write("cubes/back.svg", svg(f'<rect x="7" y="7" width="114" height="114" rx="26" fill="#FFFFFF" fill-opacity="0.8" stroke="{INK}" stroke-width="6"/>'))
    write("cubes/highlight.svg", svg('<rect x="3" y="3" width="122" height="122" rx="28" fill="none" stroke="#FFF3A0" stroke-width="8"/>'))
    write("boosters/glow.svg", svg('<circle cx="64" cy="64" r="60" fill="#FFF3A0" fill-opacity="0.55"/>'))


def build_cells():
    write("cells/back.svg", svg('<rect x="0" y="0" width="128" height="128" fill="#2A3A6A" fill-opacity="0.85"/>'
                                '<rect x="4" y="4" width="120" height="120" rx="10" fill="#34477E"/>'))
    write("cells/edge_h.svg", svg(f'<rect x="0" y="0" width="128" height="16" rx="6" fill="#F2F4FF" stroke="{INK}" stroke-width="4"/>', 128, 16))
    write("cells/edge_v.svg", svg(f'<rect x="0" y="0" width="16" height="128" rx="6" fill="#F2F4FF" stroke="{INK}" stroke-width="4"/>', 16, 128))
    write("cells/corner_outer.svg", svg(f'<path d="M4 28 Q4 4 28 4 L28 16 Q16 16 16 28 Z" fill="#F2F4FF" stroke="{INK}" stroke-width="4"/>', 32, 32))
    write("cells/corner_inner.svg", svg(f'<path d="M4 4 L16 4 Q16 16 28 16 L28 28 Q4 28 4 4 Z" fill="#F2F4FF" stroke="{INK}" stroke-width="4"/>', 32, 32))


def bars(n, colour):
    return "".join(f'<rect x="{14 + i * (100 / (n - 1)) - 5:.1f}" y="8" width="10" height="112" rx="5" fill="{colour}" stroke="{INK}" stroke-width="3"/>'
                   for i in range(n))


def build_covers():
    write("covers/cage_1.svg", svg(bars(4, "#C8CEDF")))
    write("covers/cage_2.svg", svg(bars(6, "#8C93B0") + f'<rect x="6" y="56" width="116" height="14" rx="6" fill="#8C93B0" stroke="{INK}" stroke-width="3"/>'))
    rope = lambda w, c: (f'<path d="M6 30 C40 60 88 60 122 98" fill="none" stroke="{INK}" stroke-width="{w + 6}" stroke-linecap="round"/>'
                         f'<path d="M6 30 C40 60 88 60 122 98" fill="none" stroke="{c}" stroke-width="{w}" stroke-linecap="round" stroke-dasharray="14 6"/>')
    write("covers/rope_1.svg", svg(rope(14, "#E8C890")))
    write("covers/rope_2.svg", svg(rope(14, "#E8C890") + rope(14, "#C89A50").replace("M6 30 C40 60 88 60 122 98", "M6 98 C40 60 88 60 122 30")))
    # Covers lie over the element in their cell, so each keeps the middle of the cell (the
    # cube's emblem) clear and owns the rim: grass a turf frame with blades, the chain net
    # outlined chains corner to corner, the bubble a tinted dome with a strong ring.
    blades = "".join(f'<path d="M{x} 126 Q{x + 4} {104 - 6 * (i % 2)} {x + 8} {96 - 8 * (i % 2)} Q{x + 12} {106} {x + 16} 126 Z" '
                     f'fill="#6ED86A" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>' for i, x in enumerate(range(2, 114, 16)))
    side = lambda flip: "".join(
        f'<path d="M{2 if not flip else 126} {y} Q{20 if not flip else 108} {y + 4} {26 if not flip else 102} {y + 8} '
        f'Q{16 if not flip else 112} {y + 12} {2 if not flip else 126} {y + 16} Z" fill="#6ED86A" stroke="{INK}" stroke-width="3" '
        'stroke-linejoin="round"/>' for y in (14, 46, 78))
    # Under the element the cell's ground turns to turf: hidden by a cube, seen on an empty cell.
    write("covers/grass_ground.svg", svg('<rect x="4" y="4" width="120" height="120" rx="10" fill="#3A983A"/>'
                                         + "".join(f'<path d="M{x} {y} l6 -14 l6 14" fill="none" stroke="#5AC85A" stroke-width="4" '
                                                   'stroke-linecap="round" stroke-linejoin="round"/>'
                                                   for x, y in ((30, 50), (70, 40), (48, 84), (86, 78)))))
    write("covers/grass.svg", svg(f'<rect x="6" y="6" width="116" height="116" rx="16" fill="none" stroke="{INK}" stroke-width="16"/>'
                                  '<rect x="6" y="6" width="116" height="116" rx="16" fill="none" stroke="#4AB04A" stroke-width="9"/>'
                                  + side(False) + side(True) + blades))
    links = lambda d: (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="13" stroke-linecap="round"/>'
                       f'<path d="{d}" fill="none" stroke="#D8DCE8" stroke-width="7" stroke-linecap="round" stroke-dasharray="12 5"/>')
    write("covers/chain_net.svg", svg(f'<rect x="5" y="5" width="118" height="118" rx="12" fill="none" stroke="{INK}" stroke-width="10"/>'
                                      '<rect x="5" y="5" width="118" height="118" rx="12" fill="none" stroke="#D8DCE8" stroke-width="4"/>'
                                      + links("M14 14 L114 114") + links("M114 14 L14 114")
                                      + f'<circle cx="64" cy="64" r="12" fill="#A8AEC2" stroke="{INK}" stroke-width="5"/>'))
    write("covers/chain_join_h.svg", svg(f'<rect x="2" y="8" width="60" height="16" rx="8" fill="#B8B8C8" stroke="{INK}" stroke-width="3"/>', 64, 32))
    write("covers/chain_join_v.svg", svg(f'<rect x="8" y="2" width="16" height="60" rx="8" fill="#B8B8C8" stroke="{INK}" stroke-width="3"/>', 32, 64))
    write("covers/bubble.svg", svg('<circle cx="64" cy="64" r="58" fill="#BDEBFF" fill-opacity="0.35"/>'
                                   f'<circle cx="64" cy="64" r="58" fill="none" stroke="{INK}" stroke-width="12"/>'
                                   '<circle cx="64" cy="64" r="58" fill="none" stroke="#7FD0FF" stroke-width="7"/>'
                                   '<path d="M26 52 A40 40 0 0 1 52 24" fill="none" stroke="#FFFFFF" stroke-width="9" stroke-linecap="round" stroke-opacity="0.9"/>'
                                   f'<circle cx="98" cy="96" r="9" fill="#E8F8FF" stroke="{INK}" stroke-width="3"/>'))


def build_cover_icons():
    # Goal icons of the covers are the covers as the board shows them, on a cell's ground, so
    # a goal names what the player sees; the cage element wears the cage cover's bars.
    def inner(rel):
        text = open(os.path.join(OUT, rel)).read()
        return text[text.index(">", text.index("<svg")) + 1:text.rindex("</svg>")].strip()
    ground = '<rect x="4" y="4" width="120" height="120" rx="14" fill="#34477E" stroke="#2A3A6A" stroke-width="4"/>'
    icons = {"grass": ["covers/grass_ground.svg", "covers/grass.svg"], "chainNet": ["covers/chain_net.svg"],
             "chains": ["covers/rope_1.svg"]}
    for kind, parts in icons.items():
        body = ground + "".join(inner(p) for p in parts)
        for name in (kind, f"{kind}_1"):
            write(f"elements/{name}.svg", svg(body))
    for name, cover in (("cage", "cage_2"), ("cage_1", "cage_1"), ("cage_2", "cage_2")):
        write(f"elements/{name}.svg", svg(ground + inner(f"covers/{cover}.svg")))


def build_board_boosters():
    # Boosters on the board fill their cell as a cube does: the rocket along its axis, the
    # bomb with a pale rim so its dark body reads on the dark board.
    body = (f'<path d="M34 30 L50 42 L50 86 L34 98 L18 104 L26 80 L26 48 L18 24 Z" fill="#F03A3A" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
            f'<path d="M8 50 C0 58 0 70 8 78 L26 78 L26 50 Z" fill="#FFB11F" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'
            f'<path d="M24 32 L86 32 C108 32 120 52 124 64 C120 76 108 96 86 96 L24 96 Z" fill="#F2F4FF" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
            f'<path d="M96 35 C110 40 120 54 124 64 C120 74 110 88 96 93 Z" fill="#F03A3A" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'
            f'<circle cx="66" cy="64" r="16" fill="#3FA9FF" stroke="{INK}" stroke-width="5"/>'
            '<rect x="32" y="40" width="52" height="8" rx="4" fill="#FFFFFF" fill-opacity="0.8"/>')
    write("boosters/rocket_h.svg", svg(body))
    write("boosters/rocket_v.svg", svg(f'<g transform="rotate(-90 64 64)">{body}</g>'))
    base = open(os.path.join(OUT, "..", "boosters", "bomb.svg")).read()
    rim = '<circle cx="64" cy="70" r="35" fill="none" stroke="#C8D2F5" stroke-width="5" stroke-opacity="0.9"/>'
    write("boosters/bomb.svg", base.replace('<ellipse', rim + '<ellipse', 1))


def build_teleports():
    for n in range(1, 16):
        r, g, b = colorsys.hls_to_rgb(((n * 47) % 360) / 360, 0.6, 0.8)
        ring = f"#{int(r * 255):02X}{int(g * 255):02X}{int(b * 255):02X}"
        for role, arrow in (("in", "M48 40 L64 60 L80 40"), ("out", "M48 60 L64 40 L80 60")):
            body = (f'<ellipse cx="64" cy="50" rx="56" ry="22" fill="{ring}" fill-opacity="0.6" stroke="{INK}" stroke-width="4"/>'
                    f'<path d="{arrow}" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>'
                    + "".join(f'<circle cx="{20 + 12 * i}" cy="86" r="4" fill="{ring}" stroke="{INK}" stroke-width="2"/>' for i in range(min(n, 8))))
            write(f"teleport/tp_{role}_{n}.svg", svg(body, 128, 96))


def build_curtains():
    write("curtains/cloth.svg", svg(f'<path d="M4 0 H124 V128 Q94 116 64 128 Q34 116 4 128 Z" fill="#C84A80" stroke="{INK}" stroke-width="5"/>'
                                    + "".join(f'<path d="M{24 + 26 * i} 4 V120" stroke="#A03A68" stroke-width="6"/>' for i in range(4))))
    write("curtains/rail.svg", svg(f'<rect x="2" y="2" width="124" height="28" rx="14" fill="#F0C060" stroke="{INK}" stroke-width="4"/>', 128, 32))
    write("curtains/ornament.svg", svg(f'<circle cx="16" cy="16" r="12" fill="#FFD54A" stroke="{INK}" stroke-width="4"/>', 32, 32))
    write("curtains/target_bg.svg", svg(f'<circle cx="64" cy="64" r="58" fill="#FFFFFF" fill-opacity="0.85" stroke="{INK}" stroke-width="6"/>'))
    write("curtains/tick.svg", svg(f'<path d="M30 66 L54 90 L100 38" fill="none" stroke="{INK}" stroke-width="22" stroke-linecap="round" stroke-linejoin="round"/>'
                                   '<path d="M30 66 L54 90 L100 38" fill="none" stroke="#5AD05A" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>'))


def build_devices():
    write("devices/flying_ball.svg", element_svg("ball"))
    write("devices/flying_balloon.svg", element_svg("balloon"))
    write("devices/flying_bubble.svg", svg(f'<circle cx="64" cy="64" r="50" fill="#BDEBFF" fill-opacity="0.7" stroke="#2F7DE1" stroke-width="6"/>'
                                           '<ellipse cx="46" cy="42" rx="14" ry="8" fill="#FFFFFF"/>'))
    write("devices/bubble_missile.svg", svg(f'<path d="M64 8 C84 30 84 80 64 120 C44 80 44 30 64 8 Z" fill="#6EC3FF" stroke="{INK}" stroke-width="6"/>'))
    write("devices/box_rocket.svg", svg(f'<path d="M64 6 C82 24 86 60 80 100 L48 100 C42 60 46 24 64 6 Z" fill="#F2F4FF" stroke="{INK}" stroke-width="6"/>'
                                        f'<path d="M48 100 L36 120 L56 108 L72 108 L92 120 L80 100 Z" fill="#F03A3A" stroke="{INK}" stroke-width="5"/>'
                                        f'<circle cx="64" cy="50" r="10" fill="#3FA9FF" stroke="{INK}" stroke-width="4"/>'))
    write("devices/flying_bread.svg", element_svg("bread"))
    write("devices/grass_missile.svg", svg(emblem("leaf", "#5AC85A")))
    write("devices/ice_piece_h.svg", svg(f'<rect x="4" y="20" width="120" height="88" rx="14" fill="#DDF6FF" fill-opacity="0.9" stroke="#6AC0E8" stroke-width="6"/>'))
    write("devices/ice_piece_v.svg", svg(f'<rect x="20" y="4" width="88" height="120" rx="14" fill="#DDF6FF" fill-opacity="0.9" stroke="#6AC0E8" stroke-width="6"/>'))
    write("devices/track_h.svg", svg(f'<rect x="0" y="48" width="128" height="32" fill="#8A93B0" stroke="{INK}" stroke-width="4"/>'))
    write("devices/track_v.svg", svg(f'<rect x="48" y="0" width="32" height="128" fill="#8A93B0" stroke="{INK}" stroke-width="4"/>'))
    write("devices/spring.svg", svg(f'<path d="M30 110 L98 96 L30 82 L98 68 L30 54 L98 40" fill="none" stroke="{INK}" stroke-width="10" stroke-linejoin="round"/>'
                                    '<path d="M30 110 L98 96 L30 82 L98 68 L30 54 L98 40" fill="none" stroke="#C8CEDF" stroke-width="5" stroke-linejoin="round"/>'))


def build_effects():
    write("effects/sparkle.svg", svg(emblem("star", "#FFF3A0")))
    write("effects/debris.svg", svg(f'<polygon points="40,40 90,50 80,96 36,84" fill="#F2F4FF" stroke="{INK}" stroke-width="5"/>'))
    write("effects/rocket_trail.svg", svg('<rect x="52" y="0" width="24" height="128" rx="12" fill="#FFB11F" fill-opacity="0.7"/>'
                                          '<rect x="58" y="0" width="12" height="128" rx="6" fill="#FFF3A0"/>'))
    write("effects/bomb_blast.svg", svg('<circle cx="64" cy="64" r="60" fill="#FFB11F" fill-opacity="0.55"/>'
                                        '<circle cx="64" cy="64" r="40" fill="#FFF3A0" fill-opacity="0.8"/>'))
    write("effects/color_ray.svg", svg('<rect x="0" y="56" width="128" height="16" rx="8" fill="#FFFFFF" fill-opacity="0.85"/>', 128, 128))
    write("effects/synthesise.svg", svg('<circle cx="64" cy="64" r="54" fill="none" stroke="#FFF3A0" stroke-width="10" stroke-dasharray="18 10"/>'))
    write("effects/warp_gate.svg", svg('<ellipse cx="64" cy="64" rx="58" ry="24" fill="#C58CFF" fill-opacity="0.6"/>'))
    # Booster effects in flight: the bomb's blast ring, a colour ball's flyer, and the crack and
    # shards of an obstacle breaking apart.
    write("effects/shockwave.svg", svg('<circle cx="64" cy="64" r="56" fill="none" stroke="#FFB11F" stroke-width="10" stroke-opacity="0.8"/>'
                                       '<circle cx="64" cy="64" r="56" fill="none" stroke="#FFF3A0" stroke-width="4"/>'))
    write("effects/ball_flyer.svg", svg('<circle cx="64" cy="64" r="40" fill="#FFFFFF" fill-opacity="0.45"/>'
                                        f'<circle cx="64" cy="64" r="24" fill="#FFF3A0" stroke="{INK}" stroke-width="5"/>'
                                        '<ellipse cx="56" cy="54" rx="9" ry="6" fill="#FFFFFF" fill-opacity="0.8"/>'))
    write("effects/crack.svg", svg(f'<path d="M64 8 L56 40 L74 58 L50 84 L62 120" fill="none" stroke="{INK}" stroke-width="7" stroke-linejoin="round" stroke-linecap="round"/>'
                                   f'<path d="M74 58 L104 50 L120 64" fill="none" stroke="{INK}" stroke-width="6" stroke-linejoin="round" stroke-linecap="round"/>'
                                   f'<path d="M50 84 L22 92" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'))
    write("effects/shard.svg", svg(f'<polygon points="30,36 98,24 88,92 40,104" fill="#D89A52" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>'
                                   '<polygon points="42,44 86,36 80,60 46,66" fill="#F2C27E"/>'))


# Obstacles that join their neighbours of the same kind. The body fills the cell edge to edge
# (outline at 4..124) so that a join strip across the shared edge (64 +- 9 on its own canvas,
# shifted half a cell) covers both facing outlines with a margin for the rasteriser's edge;
# fills are flat so the seams do not show. Details stay inside 14..114, clear of the strips.
# Corner patches fill where four cells meet, a little wider than the strips they clean up.
JOIN_HALF = 9
PATCH_HALF = JOIN_HALF + 2
SHELF = {"body": "#B88A5A", "back": "#7A5535", "plank": "#D8B890", "line": "#9A7A50"}
CEMENT = {"body": "#A4A49C", "light": "#C6C6BE", "dark": "#7E7E77"}


def join_body(fill, inner=""):
    return svg(f'<rect x="4" y="4" width="120" height="120" rx="6" fill="{fill}" stroke="{INK}" stroke-width="6" '
               'stroke-linejoin="round"/>' + inner)


def join_strips(fill):
    """Left strip (vertical, over the left edge) and down strip (horizontal, over the bottom edge),
    each carrying the two outline stubs that continue the outer edges across the seam."""
    a, b = 64 - JOIN_HALF, 64 + JOIN_HALF
    line = f'stroke="{INK}" stroke-width="6" stroke-linecap="butt"'
    left = svg(f'<rect x="{a}" y="4" width="{b - a}" height="120" fill="{fill}"/>'
               f'<line x1="{a}" y1="4" x2="{b}" y2="4" {line}/><line x1="{a}" y1="124" x2="{b}" y2="124" {line}/>')
    down = svg(f'<rect x="4" y="{a}" width="120" height="{b - a}" fill="{fill}"/>'
               f'<line x1="4" y1="{a}" x2="4" y2="{b}" {line}/><line x1="124" y1="{a}" x2="124" y2="{b}" {line}/>')
    return left, down


def join_masks(fill):
    """Patches on a canvas centred on a bottom corner: 0 and 1 above the corner (the side
    neighbour), 2 over the corner itself (the diagonal neighbour: it clears the seam cross where
    four cells meet), 3 below it."""
    a, b = 64 - PATCH_HALF, 64 + PATCH_HALF
    patch = lambda y0, y1: svg(f'<rect x="{a}" y="{y0}" width="{b - a}" height="{y1 - y0}" fill="{fill}"/>')
    above, corner, below = patch(a - PATCH_HALF, a), patch(a, b), patch(b, b + PATCH_HALF)
    return [above, above, corner, below]


def shine():
    return '<rect x="18" y="8" width="44" height="6" rx="3" fill="#FFFFFF" fill-opacity="0.5"/>'


def books(row):
    """One shelf board with its books; row 0 is the bottom board."""
    y = 110 - 32 * row
    out = f'<rect x="14" y="{y}" width="100" height="6" rx="2" fill="{SHELF["plank"]}" stroke="{INK}" stroke-width="3"/>'
    palette = ["#F03A3A", "#2F95F5", "#3CC452", "#FFC21F", "#9A4DF0", "#FF8A1F"]
    x = 20 + 6 * row
    for i in range(4):
        w, h = 12 + (i + row) % 3 * 3, 18 + (i * 5 + row * 3) % 7
        out += (f'<rect x="{x}" y="{y - h}" width="{w}" height="{h}" rx="2" fill="{palette[(i + 2 * row) % 6]}" '
                f'stroke="{INK}" stroke-width="3"/>')
        x += w + 6
    return out


def cracks(n):
    """Damage marks: n cracks, the first ones longest."""
    paths = ["M64 20 L56 40 L68 52 L60 70", "M24 58 L40 62 L46 78", "M100 36 L86 50 L92 64",
             "M38 28 L48 40", "M88 84 L76 92 L80 100"]
    return "".join(f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round" '
                   'stroke-linejoin="round"/>' for d in paths[:n])


def cement_texture(i):
    """Three stone patterns so a wall of cement does not repeat one tile."""
    c = CEMENT
    if i == 0:
        inner = (f'<ellipse cx="40" cy="44" rx="14" ry="9" fill="{c["light"]}"/><ellipse cx="86" cy="70" rx="16" ry="10" fill="{c["dark"]}" fill-opacity="0.6"/>'
                 f'<ellipse cx="52" cy="92" rx="10" ry="6" fill="{c["light"]}"/>')
    elif i == 1:
        inner = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{c["dark"]}" fill-opacity="0.55"/>'
                        for x, y, r in ((30, 36, 5), (70, 30, 4), (96, 52, 6), (44, 74, 6), (84, 96, 5), (26, 100, 4)))
    else:
        inner = (f'<path d="M16 48 H112 M16 84 H112 M50 16 V48 M86 48 V84 M40 84 V112" fill="none" stroke="{c["dark"]}" '
                 'stroke-opacity="0.6" stroke-width="4" stroke-linecap="round"/>')
    return join_body(c["body"], inner + shine())


def build_joined_obstacles():
    s = SHELF
    write("elements/shelf_board_1.svg", join_body(s["body"], f'<rect x="14" y="14" width="100" height="100" rx="4" fill="{s["back"]}"/>'
                                                  + shine() + books(0)))
    for row in (1, 2):
        write(f"elements/shelf_board_{row + 1}.svg", svg(books(row)))
    for kind, fill in (("shelf", s["body"]), ("cementWall", CEMENT["body"])):
        left, down = join_strips(fill)
        write(f"elements/{kind}_join_left.svg", left)
        write(f"elements/{kind}_join_down.svg", down)
        for i, m in enumerate(join_masks(fill)):
            write(f"elements/{kind}_mask_{i}.svg", m)
    for i in range(3):
        write(f"elements/cementWall_texture_{i + 1}.svg", cement_texture(i))
    for n in range(1, 6):
        write(f"elements/cementWall_crack_{n}.svg", svg(cracks(5 - n) + pips(n)))


if __name__ == "__main__":
    build_elements()
    build_cube_hints()
    build_cells()
    build_covers()
    build_board_boosters()
    build_cover_icons()
    build_teleports()
    build_curtains()
    build_devices()
    build_effects()
    build_joined_obstacles()

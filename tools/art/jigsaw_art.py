#!/usr/bin/env python3
"""Draws the jigsaw collection's art into data/art/app/jigsaw: eleven 512 x 512 pictures with
their greyed copies, the piece outlines (normal and greyed) for every piece shape, the board and
tray frames, the prize boxes, the peek and buy buttons and the join effect. Run from the repo."""
import math
import os
import re
import random

OUT = "data/art/app/jigsaw"
INK = "#3B2257"


def svg(w, h, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{d}{body}</svg>\n'


def grad(gid, top, base, vertical=True):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{base}"/></linearGradient>')


def write(name, text):
    path = os.path.join(OUT, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def grey(text):
    def g(m):
        h = m.group(1)
        r, gg, b = int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16)
        y = int(0.3 * r + 0.59 * gg + 0.11 * b)
        y = int(y * 0.8 + 40)
        return "#%02X%02X%02X" % (y, y, y)
    return re.sub(r"#([0-9A-Fa-f]{6})", g, text)


S = f'stroke="{INK}" stroke-width="6" stroke-linejoin="round" stroke-linecap="round"'


class Sky(tuple):
    def __add__(self, more):
        return (self[0], self[1] + more)


def sky(top, base):
    return Sky((grad("sky", top, base), '<rect x="0" y="0" width="512" height="512" fill="url(#sky)"/>'))


def hills(colour, dark, y):
    return (f'<path d="M0 {y} Q128 {y-60} 256 {y} T512 {y} L512 512 L0 512 Z" fill="{colour}" {S}/>'
            f'<path d="M0 {y+80} Q160 {y+30} 300 {y+90} T512 {y+70} L512 512 L0 512 Z" fill="{dark}" {S}/>')


def sun(x, y, r, c="#FFD23F"):
    rays = "".join(
        f'<line x1="{x+math.cos(a)*(r+10):.1f}" y1="{y+math.sin(a)*(r+10):.1f}" x2="{x+math.cos(a)*(r+30):.1f}" '
        f'y2="{y+math.sin(a)*(r+30):.1f}" stroke="{c}" stroke-width="8" stroke-linecap="round"/>'
        for a in [i * math.pi / 6 for i in range(12)])
    return rays + f'<circle cx="{x}" cy="{y}" r="{r}" fill="{c}" {S}/><ellipse cx="{x-r*0.35}" cy="{y-r*0.4}" rx="{r*0.3}" ry="{r*0.18}" fill="#FFFFFF" fill-opacity="0.5"/>'


def tree(x, y, s, c="#3CC452", d="#1F8A3A"):
    return (f'<rect x="{x-6*s}" y="{y}" width="{12*s}" height="{30*s}" fill="#8A5A2B" {S}/>'
            f'<polygon points="{x},{y-70*s} {x+40*s},{y+5*s} {x-40*s},{y+5*s}" fill="{c}" {S}/>'
            f'<polygon points="{x},{y-100*s} {x+30*s},{y-40*s} {x-30*s},{y-40*s}" fill="{d}" {S}/>')


def house(x, y, c, roof):
    return (f'<rect x="{x}" y="{y}" width="110" height="90" fill="{c}" {S}/>'
            f'<polygon points="{x-15},{y} {x+55},{y-60} {x+125},{y}" fill="{roof}" {S}/>'
            f'<rect x="{x+40}" y="{y+40}" width="30" height="50" fill="#8A5A2B" {S}/>'
            f'<rect x="{x+12}" y="{y+18}" width="22" height="22" fill="#7CC8FF" {S}/>'
            f'<rect x="{x+76}" y="{y+18}" width="22" height="22" fill="#7CC8FF" {S}/>')


def flower(x, y, c):
    petals = "".join(f'<circle cx="{x+math.cos(a)*16:.1f}" cy="{y+math.sin(a)*16:.1f}" r="12" fill="{c}" {S}/>'
                     for a in [i * math.pi * 2 / 5 for i in range(5)])
    return f'<line x1="{x}" y1="{y}" x2="{x}" y2="{y+70}" stroke="#1F8A3A" stroke-width="8"/>' + petals + \
        f'<circle cx="{x}" cy="{y}" r="10" fill="#FFD23F" {S}/>'


def star5(x, y, r, c="#FFD23F"):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{x+math.cos(a)*rr:.1f},{y+math.sin(a)*rr:.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{c}" {S}/>'


def balloon(x, y, r, c):
    return (f'<line x1="{x}" y1="{y+r}" x2="{x}" y2="{y+r+40}" stroke="{INK}" stroke-width="4"/>'
            f'<rect x="{x-14}" y="{y+r+40}" width="28" height="22" rx="4" fill="#8A5A2B" {S}/>'
            f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r*1.15}" fill="{c}" {S}/>'
            f'<ellipse cx="{x-r*0.35}" cy="{y-r*0.45}" rx="{r*0.25}" ry="{r*0.15}" fill="#FFFFFF" fill-opacity="0.5"/>')


def fish(x, y, c, flip=1):
    return (f'<ellipse cx="{x}" cy="{y}" rx="34" ry="20" fill="{c}" {S}/>'
            f'<polygon points="{x-30*flip},{y} {x-58*flip},{y-18} {x-58*flip},{y+18}" fill="{c}" {S}/>'
            f'<circle cx="{x+16*flip}" cy="{y-5}" r="5" fill="{INK}"/>')


def picture(i):
    rnd = random.Random(i)
    if i == 10:  # Christmas eve
        d, b = sky("#1A5DB8", "#6425B0")
        b += "".join(star5(rnd.randint(20, 490), rnd.randint(20, 200), rnd.randint(6, 12), "#FFF0A0") for _ in range(14))
        b += f'<circle cx="420" cy="90" r="44" fill="#FFF4DC" {S}/>'
        b += f'<path d="M0 380 Q256 320 512 380 L512 512 L0 512 Z" fill="#FFFFFF" {S}/>'
        b += tree(250, 300, 1.6, "#3CC452", "#1F8A3A")
        b += "".join(f'<circle cx="{250+dx}" cy="{300+dy}" r="9" fill="{c}" {S}/>' for dx, dy, c in
                     [(-40, -10, "#F03A3A"), (30, -30, "#FFC21F"), (-10, -90, "#2F95F5"), (20, -120, "#F03A3A"),
                      (-30, -60, "#FF8A1F")])
        b += star5(250, 140, 26)
        b += "".join(f'<rect x="{x}" y="400" width="60" height="50" fill="{c}" {S}/><rect x="{x+25}" y="400" width="10" height="50" fill="#FFC21F"/>'
                     for x, c in [(150, "#F03A3A"), (300, "#9A4DF0")])
        b += f'<rect x="40" y="300" width="80" height="110" fill="#FF8A1F" {S}/><polygon points="30,300 80,250 130,300" fill="#F03A3A" {S}/>'
        return svg(512, 512, b, d)
    themes = [
        # 0 farm
        lambda: sky("#7CC8FF", "#FFF0A0") + (sun(400, 100, 44) + hills("#8BEA7A", "#3CC452", 300) + house(80, 300, "#F03A3A", "#A81C2C")
                                            + tree(380, 330, 1.0) + "".join(flower(x, 420, c) for x, c in [(250, "#FF7A7A"), (300, "#D29BFF"), (450, "#FFC067")])),
        # 1 reef
        lambda: sky("#7CC8FF", "#1A5DB8") + ("".join(f'<circle cx="{rnd.randint(20,490)}" cy="{rnd.randint(20,400)}" r="{rnd.randint(5,12)}" fill="#FFFFFF" fill-opacity="0.5" {S}/>' for _ in range(8))
                                            + fish(150, 150, "#FF8A1F") + fish(360, 230, "#FFC21F", -1) + fish(200, 320, "#F03A3A")
                                            + f'<path d="M0 430 Q256 380 512 430 L512 512 L0 512 Z" fill="#FFE36E" {S}/>'
                                            + "".join(f'<path d="M{x} 440 q-20 -60 0 -110 q20 40 10 110 Z" fill="{c}" {S}/>' for x, c in [(60, "#F03A3A"), (420, "#9A4DF0"), (300, "#3CC452")])),
        # 2 candy
        lambda: sky("#FFC0E8", "#D29BFF") + (hills("#FF7A7A", "#F03A3A", 360)
                                            + "".join(f'<line x1="{x}" y1="220" x2="{x}" y2="380" stroke="#FFF4DC" stroke-width="14"/><circle cx="{x}" cy="200" r="50" fill="{c}" {S}/><path d="M{x-30} 200 Q{x} 160 {x+30} 200 Q{x} 240 {x-30} 200" fill="none" stroke="#FFFFFF" stroke-width="8"/>'
                                                      for x, c in [(120, "#2F95F5"), (380, "#3CC452")])
                                            + "".join(f'<rect x="{x}" y="420" width="60" height="40" rx="18" fill="{c}" {S}/>' for x, c in [(60, "#FFC21F"), (220, "#9A4DF0"), (380, "#FF8A1F")])),
        # 3 mountain lake
        lambda: sky("#7CC8FF", "#FFF4DC") + (f'<polygon points="0,330 140,110 280,330" fill="#A9A9BC" {S}/><polygon points="200,330 360,80 512,330" fill="#6E6E84" {S}/>'
                                            + '<polygon points="140,110 110,160 170,160" fill="#FFFFFF"/><polygon points="360,80 325,140 395,140" fill="#FFFFFF"/>'
                                            + f'<rect x="0" y="330" width="512" height="182" fill="#2F95F5" {S}/>' + tree(60, 330, 0.8) + tree(460, 340, 0.9)
                                            + "".join(f'<line x1="{x}" y1="{y}" x2="{x+60}" y2="{y}" stroke="#FFFFFF" stroke-width="6" stroke-opacity="0.6"/>' for x, y in [(100, 390), (280, 430), (180, 470)])),
        # 4 space
        lambda: sky("#1E2240", "#6425B0") + ("".join(star5(rnd.randint(20, 490), rnd.randint(20, 490), rnd.randint(5, 10), "#FFF0A0") for _ in range(18))
                                            + f'<circle cx="120" cy="380" r="80" fill="#FF8A1F" {S}/><ellipse cx="120" cy="380" rx="130" ry="24" fill="none" stroke="#FFE36E" stroke-width="10"/>'
                                            + f'<g transform="rotate(-30 330 200)"><rect x="300" y="120" width="60" height="150" rx="30" fill="#FFF4DC" {S}/><circle cx="330" cy="170" r="16" fill="#2F95F5" {S}/>'
                                              f'<polygon points="300,230 270,280 300,270" fill="#F03A3A" {S}/><polygon points="360,230 390,280 360,270" fill="#F03A3A" {S}/><polygon points="315,270 330,320 345,270" fill="#FFC21F" {S}/></g>'),
        # 5 flowers
        lambda: sky("#8BEA7A", "#3CC452") + ("".join(flower(60 + 80 * k, 140 + (k % 3) * 100, c) for k, c in enumerate(["#FF7A7A", "#FFC21F", "#D29BFF", "#2F95F5", "#FF8A1F", "#F03A3A"]))
                                            + f'<path d="M0 440 Q256 400 512 440 L512 512 L0 512 Z" fill="#1F8A3A" {S}/>'
                                            + f'<ellipse cx="400" cy="90" rx="30" ry="18" fill="#FFC21F" {S}/><ellipse cx="380" cy="74" rx="16" ry="12" fill="#FFFFFF" fill-opacity="0.7" {S}/>'),
        # 6 balloons
        lambda: sky("#FFC067", "#7CC8FF") + (hills("#8BEA7A", "#3CC452", 420) + balloon(130, 150, 60, "#F03A3A") + balloon(330, 110, 50, "#2F95F5")
                                            + balloon(420, 260, 40, "#FFC21F") + balloon(240, 300, 34, "#9A4DF0")),
        # 7 night city
        lambda: sky("#1E2240", "#1A5DB8") + (f'<circle cx="90" cy="90" r="40" fill="#FFF4DC" {S}/>'
                                            + "".join(f'<rect x="{x}" y="{y}" width="{w}" height="{512-y}" fill="{c}" {S}/>' for x, y, w, c in
                                                      [(20, 260, 90, "#6425B0"), (120, 180, 80, "#1A5DB8"), (210, 300, 100, "#9A4DF0"), (320, 140, 80, "#6425B0"), (410, 240, 90, "#1A5DB8")])
                                            + "".join(f'<rect x="{x}" y="{y}" width="16" height="20" fill="#FFE36E"/>' for x in range(40, 500, 40) for y in range(320, 500, 50) if rnd.random() < 0.6)),
        # 8 desert
        lambda: sky("#FFE36E", "#FF8A1F") + (sun(256, 120, 56, "#FFF0A0") + f'<path d="M0 330 Q128 270 256 330 T512 320 L512 512 L0 512 Z" fill="#FFC067" {S}/>'
                                            + f'<ellipse cx="300" cy="420" rx="110" ry="34" fill="#2F95F5" {S}/>'
                                            + "".join(f'<path d="M{x} 420 Q{x+10} 330 {x+30} 280" fill="none" stroke="#8A5A2B" stroke-width="14"/>'
                                                      f'<path d="M{x+30} 280 q-50 -10 -70 20 M{x+30} 280 q50 -10 70 20 M{x+30} 280 q-20 -40 -50 -40 M{x+30} 280 q20 -40 50 -40" fill="none" stroke="#3CC452" stroke-width="12"/>' for x in [150, 400])),
        # 9 autumn
        lambda: sky("#FFC067", "#FFF4DC") + (hills("#FF8A1F", "#C2550C", 340) + tree(100, 330, 1.1, "#FF8A1F", "#C2550C") + tree(260, 300, 1.3, "#FFC21F", "#C98A00")
                                            + tree(420, 340, 1.0, "#F03A3A", "#A81C2C")
                                            + "".join(f'<ellipse cx="{rnd.randint(20,490)}" cy="{rnd.randint(380,500)}" rx="10" ry="6" fill="{rnd.choice(["#FF8A1F","#F03A3A","#FFC21F"])}" {S}/>' for _ in range(10))),
    ]
    d, b = themes[i]()
    return svg(512, 512, b[0] + b[1] if isinstance(b, tuple) else b, d)


def edge_path(name):
    edges = name.split("_")[1]  # top, right, bottom, left
    t, r, btm, l = edges
    L = 16 if l != "f" else 0
    T = 16 if t != "f" else 0
    w = 64 + (16 if l != "f" else 0) + (16 if r != "f" else 0)
    h = 64 + (16 if t != "f" else 0) + (16 if btm != "f" else 0)
    k = 11

    def side(letter, a, b, c):
        if letter == "f":
            return f" L{c[0]} {c[1]}"
        sweep = 1 if letter == "a" else 0
        return f" L{a[0]} {a[1]} A{k} {k} 0 0 {sweep} {b[0]} {b[1]} L{c[0]} {c[1]}"
    x0, y0, x1, y1 = L, T, L + 64, T + 64
    p = f"M{x0} {y0}"
    p += side(t, (x0 + 32 - k, y0), (x0 + 32 + k, y0), (x1, y0))
    p += side(r, (x1, y0 + 32 - k), (x1, y0 + 32 + k), (x1, y1))
    p += side(btm, (x1 - 32 + k, y1), (x1 - 32 - k, y1), (x0, y1))
    p += side(l, (x0, y1 - 32 + k), (x0, y1 - 32 - k), (x0, y0))
    return w, h, p + " Z"


def masks():
    import sys
    sys.path.insert(0, os.path.dirname(__file__))
    names = []
    src = open("src/rewards/jigsaw/puzzle_shapes.cpp").read()
    names = re.findall(r'"((?:leftBottom|rightBottom|leftTop|rightTop|left|right|top|bottom|center)_[afv]{4})"', src)
    assert len(names) == 64, len(names)
    for n in names:
        w, h, p = edge_path(n)
        write(f"masks/{n}.svg", svg(w, h, f'<path d="{p}" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-opacity="0.7" stroke-linejoin="round"/>'
                                          f'<path d="{p}" fill="none" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'))
        write(f"masks/{n}_decolor.svg", svg(w, h, f'<path d="{p}" fill="#6E6E84" fill-opacity="0.72" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'))


def frames():
    cells = "".join(f'<line x1="{16+64*i}" y1="16" x2="{16+64*i}" y2="528" stroke="#C9A877" stroke-width="2" stroke-opacity="0.7"/>'
                    f'<line x1="16" y1="{16+64*i}" x2="528" y2="{16+64*i}" stroke="#C9A877" stroke-width="2" stroke-opacity="0.7"/>' for i in range(9))
    write("board_frame.svg", svg(544, 544, f'<rect x="6" y="6" width="532" height="532" rx="18" fill="#FFE9BF" {S}/>' + cells))
    write("tray_frame.svg", svg(720, 220, grad("t", "#FFF4DC", "#FFE9BF"), "") if False else
          svg(720, 220, f'<rect x="6" y="6" width="708" height="208" rx="36" fill="url(#t)" stroke="{INK}" stroke-width="8"/>'
                        f'<rect x="24" y="22" width="672" height="12" rx="6" fill="#FFFFFF" fill-opacity="0.5"/>', grad("t", "#FFF4DC", "#FFE9BF")))
    write("join_effect.svg", svg(128, 128, "".join(
        f'<polygon points="64,64 {64+math.cos(a)*60:.1f},{64+math.sin(a)*60:.1f} {64+math.cos(a+0.2)*60:.1f},{64+math.sin(a+0.2)*60:.1f}" fill="#FFF0A0" fill-opacity="0.8"/>'
        for a in [i * math.pi / 4 for i in range(8)]) + star5(64, 64, 22), '<radialGradient id="g"><stop offset="0" stop-color="#FFF0A0"/></radialGradient>'))


def boxes():
    def box(lid, glow):
        g = ('<circle cx="64" cy="64" r="62" fill="#FFD23F" fill-opacity="0.55"/><circle cx="64" cy="64" r="44" fill="#FFF0A0" fill-opacity="0.8"/>'
             + star5(20, 22, 12, "#FFFFFF") + star5(108, 30, 9, "#FFFFFF")) if glow else ""
        body = (f'<rect x="18" y="56" width="92" height="56" rx="8" fill="#FF8A1F" {S}/>'
                f'<rect x="56" y="56" width="16" height="56" fill="#FFC21F" {S}/>')
        lidy = 30 if lid else 40
        top = f'<rect x="12" y="{lidy}" width="104" height="26" rx="8" fill="#F03A3A" {S}/><rect x="56" y="{lidy}" width="16" height="26" fill="#FFC21F" {S}/>'
        return svg(128, 128, g + body + top + '<ellipse cx="36" cy="66" rx="10" ry="5" fill="#FFFFFF" fill-opacity="0.5"/>')
    write("box_closed.svg", box(False, False))
    write("box_open.svg", box(True, True))
    write("peek_button.svg", svg(104, 104, f'<circle cx="52" cy="52" r="46" fill="#2F95F5" {S}/>'
                                           f'<ellipse cx="52" cy="52" rx="30" ry="18" fill="#FFFFFF" {S}/><circle cx="52" cy="52" r="10" fill="{INK}"/>'))
    write("unlock_button.svg", svg(120, 56, f'<rect x="4" y="4" width="112" height="48" rx="24" fill="#3CC452" stroke="{INK}" stroke-width="5"/>'
                                            f'<rect x="14" y="10" width="92" height="10" rx="5" fill="#FFFFFF" fill-opacity="0.5"/>'))


if __name__ == "__main__":
    for i in range(11):
        text = picture(i)
        write(f"picture_{i}.svg", text)
        write(f"picture_{i}_grey.svg", grey(text))
    masks()
    frames()
    boxes()

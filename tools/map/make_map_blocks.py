#!/usr/bin/env python3
"""Writes the level map's block designs (the "visuals" of data/map/blocks.json) and their
backgrounds (data/art/app/map/block_*.svg): thirteen path pieces, each with as many level
points as its design holds, and the cable cars of a few. The block list itself ("blocks") is laid out by
`popfall tools map-layout`, which this script leaves as it is."""
import json, math, os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
ART = "art/app/map/"
W = 720
# The designs in map order: (levels, height); the map layout repeats them.
DESIGNS = [(10, 1280), (11, 1280), (10, 1280), (11, 1280), (7, 1280), (11, 1280), (10, 1280),
           (9, 1280), (9, 1280), (9, 1280), (10, 1280), (9, 1280), (6, 661)]
OUTLINE = "#3B2257"

# Each piece winds differently; x is from the centre, y down from the piece's top. Every path
# crosses both edges of its piece at the centre, so the pieces join whichever follows which.
STEP = 1280 / 11           # between points, the same on every full-height piece
BOTTOM = 40                # the first point above a piece's bottom edge
WAVES = [2, 3, 2, 4, 3, 2, 3, 4, 2, 3, 2, 4, 1]  # half-waves of each piece's path
SIDES = [1, -1, -1, 1, 1, -1, 1, -1, 1, 1, -1, -1, 1]

def path_x(v, t):
    # t runs from 0 at the bottom edge to 1 at the top edge.
    return SIDES[v] * 190 * math.sin(t * WAVES[v] * math.pi)

def piece_points(v, count, H):
    # A piece with fewer levels keeps the same step and leaves open path at its top, so level 1
    # (the third point of piece 4) sits low enough for the map to open on it at the bottom.
    step = min(STEP, (H - BOTTOM) / count)
    pts = []
    for k in range(count):
        t = (BOTTOM + k * step) / H
        pts.append([round(path_x(v, t), 1), round(H - t * H, 1)])  # k = 0 at the bottom, climbing
    return pts

# Gold-level points: one beside each level point, since whichever point of a piece lands on a
# bonus level index shows its entry badge. A spot is chosen where the path, the neighbouring
# points with their stars and the avatar above them, the piece's scenery and its edges leave the
# most room, as near to its own point as that allows.
GOLD_R = 40                 # the badge's radius
PATH_HALF = 35              # half the path's width
POINT_R = 48                # a level point's disc
STAR_AT = [(-32, 44), (0, 52), (32, 44)]
STAR_R = 17
AVATAR_AT, AVATAR_R = (0, -125), 58   # the avatar's pin above the point it stands on
GOLD_ROOM = 6               # clearance that counts as room

def gold_obstacles(v, pts, H, cars=()):
    n = 96
    path = [(path_x(v, i / n), H - H * i / n) for i in range(n + 1)]
    discs = []
    for x, y in pts:
        discs.append((x, y, POINT_R))
        discs += [(x + sx, y + sy, STAR_R) for sx, sy in STAR_AT]
        discs.append((x + AVATAR_AT[0], y + AVATAR_AT[1], AVATAR_R))
    # The scenery piece_svg draws (trees and flowers beside the points).
    for i, (x, y) in enumerate(pts):
        side = -1 if x > 0 else 1
        if i % 3 == v % 3:
            discs.append((x + side * 200, y + 20, 46))
        elif i % 3 == (v + 1) % 3:
            discs.append((x + side * 150, y + 30, 12))
    # A cable car's pylons, cable and gondola, as a row of discs along its span.
    for car in cars:
        discs += [(car["x"] + dx, car["y"], CABLE_CAR_R) for dx in range(-150, 151, 30)]
    return path, discs

def seg_dist(px, py, a, b):
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    t = max(0, min(1, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)

def gold_room(gx, gy, k, pts, path, discs, H):
    room = min(W / 2 - abs(gx), gy, H - gy) - GOLD_R - 8
    room = min(room, min(seg_dist(gx, gy, path[i], path[i + 1]) for i in range(len(path) - 1)) - PATH_HALF - GOLD_R)
    own = pts[k]
    for x, y, r in discs:
        room = min(room, math.hypot(gx - x, gy - y) - r - GOLD_R)
    # Nearer its own point than any other, so it reads as that point's badge.
    d_own = math.hypot(gx - own[0], gy - own[1])
    for j, (x, y) in enumerate(pts):
        if j != k:
            room = min(room, math.hypot(gx - x, gy - y) - d_own - 20)
    return room

def gold_points(v, pts, H, cars=()):
    path, discs = gold_obstacles(v, pts, H, cars)
    out = []
    for k, (x, y) in enumerate(pts):
        best = None
        for dist in range(100, 175, 5):
            for deg in range(0, 360, 10):
                a = math.radians(deg)
                gx, gy = x + dist * math.cos(a), y + dist * math.sin(a)
                room = gold_room(gx, gy, k, pts, path, discs, H)
                # The nearest spot with room; failing that, the roomiest one.
                key = (room >= GOLD_ROOM, -dist if room >= GOLD_ROOM else room, room)
                if best is None or key > best[0]:
                    best = (key, gx, gy)
        out.append([round(best[1], 1), round(best[2], 1)])
    return out

GRASS = [("#9BE38A", "#63C86A"), ("#A6E6A0", "#5BBE78"), ("#B5E98A", "#6FC35A"), ("#9FDFB0", "#52B98A")]

def tree(x, y, s):
    return (f'<g transform="translate({x},{y}) scale({s})">'
            f'<rect x="-9" y="10" width="18" height="40" rx="6" fill="#A0673A" stroke="{OUTLINE}" stroke-width="5"/>'
            f'<circle cx="0" cy="-10" r="42" fill="#3CC452" stroke="{OUTLINE}" stroke-width="6"/>'
            f'<ellipse cx="-14" cy="-26" rx="14" ry="9" fill="#FFFFFF" fill-opacity="0.5"/></g>')

def flower(x, y, c):
    return (f'<g transform="translate({x},{y})"><circle cx="0" cy="0" r="10" fill="{c}" stroke="{OUTLINE}" stroke-width="3"/>'
            f'<circle cx="0" cy="0" r="4" fill="#FFF0A0"/></g>')

def piece_svg(v, pts, H):
    light, base = GRASS[0]
    # The whole path, edge to edge, through every point.
    n = 96
    path = " ".join(f"{'M' if i == 0 else 'L'}{W/2 + path_x(v, i / n):.1f},{H - H * i / n:.1f}" for i in range(n + 1))
    ends = ""
    deco = []
    for i, (x, y) in enumerate(pts):
        side = -1 if x > 0 else 1
        if i % 3 == v % 3:
            deco.append(tree(W / 2 + x + side * 200, y + 20, 0.8 + 0.1 * (i % 2)))
        elif i % 3 == (v + 1) % 3:
            deco.append(flower(W / 2 + x + side * 150, y + 30, ["#F03A3A", "#9A4DF0", "#2F95F5", "#FF8A1F"][i % 4]))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">'
            f'<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{base}"/>'
            f'<stop offset="0.5" stop-color="{light}"/><stop offset="1" stop-color="{base}"/></linearGradient></defs>'
            f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#g)"/>'
            f'<path d="{path} {ends}" fill="none" stroke="#C9A877" stroke-width="70" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{path} {ends}" fill="none" stroke="#FFE9BF" stroke-width="50" stroke-linecap="round" stroke-linejoin="round"/>'
            + "".join(deco) + "</svg>\n")

# Cable cars stand at the left edge of a few designs, clear of the path and its points (the
# homing buttons keep the right edge).
CABLE_CAR_DESIGNS = (2, 5, 8, 10)
CABLE_CAR_X = -210
CABLE_CAR_R = 60             # half the car's height, pylons included

def cable_cars(v, pts, H):
    if v not in CABLE_CAR_DESIGNS:
        return []
    def clearance(y):
        # How far right of the map's centre the nearest point or path stays beside the car.
        near = [px for px, py in pts if y - 150 <= py <= y + 180]
        path = [path_x(v, (H - yy) / H) for yy in range(y - 90, y + 120, 5)]
        return min(near + path)
    y = max(range(160, int(H) - 160, 10), key=clearance)
    return [{"x": CABLE_CAR_X, "y": y}]

def main():
    path = os.path.join(ROOT, "data", "map", "blocks.json")
    blocks = []
    if os.path.exists(path):
        with open(path) as f:
            blocks = json.load(f).get("blocks", [])
        if not isinstance(blocks, list):
            blocks = []
    visuals = []
    for v, (count, h) in enumerate(DESIGNS):
        pts = piece_points(v, count, h)
        with open(os.path.join(ROOT, "data", ART, f"block_{v}.svg"), "w") as f:
            f.write(piece_svg(v, pts, h))
        # The cable cars first: the gold badges keep clear of them.
        cars = cable_cars(v, pts, h)
        visuals.append({"name": f"design{v}", "height": h,
                        "background": {"sprite": ART + f"block_{v}.svg", "y": 0, "height": h},
                        "points": pts, "goldPoints": gold_points(v, pts, h, cars), "cableCars": cars,
                        "clouds": [{"y": (300 + 500 * v) % (h - 100), "speed": 12 + 4 * (v % 4), "min": -460, "max": 460}]})
    with open(path, "w") as f:
        f.write("{\n \"idOffset\": 44,\n \"visuals\": ")
        f.write(json.dumps(visuals, indent=1, sort_keys=True).replace("\n", "\n "))
        f.write(",\n \"blocks\": [")
        f.write(",".join("\n  " + json.dumps(b, separators=(",", ":"), sort_keys=True) for b in blocks))
        f.write("\n ]\n}\n")

main()

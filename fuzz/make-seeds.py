#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the seed corpora of the two fuzzers: corpus/kernel and corpus/editor.

Each seed is a named scene in the byte layout the fuzzer decodes (KernelFuzzer.cpp:
ReadShape, Coordinate and LLVMFuzzerTestOneInput; EditorFuzzer.cpp: EventSource and
LLVMFuzzerTestOneInput). Run it again after changing a layout; the fuzzers then start
from inputs that still mean what their names say.
"""

import math
import pathlib
import random
import struct

HERE = pathlib.Path(__file__).resolve().parent


def f32(v):
    return struct.pack("<f", v)


def i8(v):
    return struct.pack("<b", v)


def i16(v):
    return struct.pack("<h", v)


def i32(v):
    return struct.pack("<i", v)


# ---- kernel layout --------------------------------------------------------------------


def coordinate(v):
    """A kernel coordinate: a small integer, an integer up to 1024, or raw float bits."""
    integer = v == v and abs(v) != float("inf") and v == int(v)
    if integer and -48 <= v <= 47:
        return bytes([int(v) + 48])
    if integer and -1024 <= v <= 1024:
        return bytes([96]) + i16(int(v))
    return bytes([192]) + f32(v)


def point(x, y):
    return coordinate(x) + coordinate(y)


def shape(vertices, position=(0, 0), vertex_count=None):
    """A shape with current bounds; vertex_count, when given, is any int32."""
    out = bytes([len(vertices)]) if len(vertices) < 16 else bytes([250]) + struct.pack("<H", len(vertices))
    for v in vertices:
        out += point(*v)
    out += bytes([0]) if vertex_count is None else bytes([240]) + i32(vertex_count)
    out += point(*position)
    out += bytes([1])  # bounds current
    return out


def kernel_seed(a, b, probe=(0, 0), segments=((0, 0), (10, 10), (0, 10), (10, 0)),
                count=0, entered=(5, 5), angle=(1, 0)):
    out = shape(*a) + shape(*b) + point(*probe)
    for s in segments:
        out += point(*s)
    out += bytes([0, count + 1])  # count = byte % (stored + 3) - 1
    out += point(*entered)
    out += bytes([0]) + coordinate(angle[0]) + bytes([0]) + coordinate(angle[1])
    return out


# ---- outline families (small versions of tests/geometry/OutlineFamilies.cpp) ---------


def snap(v):
    return round(v * 64) / 64


def turned(outlines, angle):
    """Turns the outlines together about the middle of their box, snapped to 1/64."""
    xs = [x for o in outlines for x, _ in o]
    ys = [y for o in outlines for _, y in o]
    cx, cy = round((min(xs) + max(xs)) / 2), round((min(ys) + max(ys)) / 2)
    c, s = math.cos(angle), math.sin(angle)
    return [[(snap(cx + c * (x - cx) - s * (y - cy)), snap(cy + s * (x - cx) + c * (y - cy)))
             for x, y in o] for o in outlines]


def comb(teeth, down, rng, length=64):
    """Teeth on a pitch of 16 pixels, 6 wide, about `length` long, from a spine 8 thick; the
    mirrored comb is shifted half a pitch so that its teeth stand in the other's gaps."""
    offset = 0 if down else 8
    left = [offset + 16 * i + rng.uniform(-0.5, 0.5) for i in range(teeth)]
    right = [offset + 16 * i + 6 + rng.uniform(-0.5, 0.5) for i in range(teeth)]
    tip = [8 + length + rng.uniform(-8, 8) for _ in range(teeth)]
    y = (lambda d: d) if down else (lambda d: length + 48 - d)
    v = [(left[0], y(0)), (right[-1], y(0))]
    for i in reversed(range(teeth)):
        if i < teeth - 1:
            v.append((right[i], y(8)))
        v += [(right[i], y(tip[i])), (left[i], y(tip[i]))]
        if i > 0:
            v.append((left[i], y(8)))
    return v


def spiral_band(side, turns, turned_by):
    """A band 5 wide along r = 20 + 16 turns; turned by half a turn, the same band lies 3
    pixels from it on either side."""
    def at(k, offset):
        phi = 2 * math.pi * turns * k / (side - 1)
        r = 20 + 16 * phi / (2 * math.pi) + offset
        return (r * math.cos(phi + turned_by), r * math.sin(phi + turned_by))
    return [at(k, 5) for k in range(side)] + [at(k, 0) for k in reversed(range(side))]


def star(n, cx, cy, lo, towards, cone, rng):
    """n vertices at increasing angles, radii in [lo, 1] x 256, held to 0.72 x 256 within 75
    degrees of `towards` when `cone`."""
    v = []
    for k in range(n):
        angle = 2 * math.pi * (k + rng.uniform(-0.4, 0.4)) / n
        off = math.remainder(angle - towards, 2 * math.pi)
        hi = 0.72 if cone and abs(off) < math.radians(75) else 1.0
        r = 256 * rng.uniform(lo, hi)
        v.append((cx + r * math.cos(angle), cy + r * math.sin(angle)))
    return v


def fan_of_diameters(diameters, radius):
    """Near-diameters of a circle, and an outline whose vertices alternate between the gaps
    of their ends on one half of the circle and points outside it: each of those vertices
    lies under SignedAngle's guard of every diameter."""
    def at(angle, distance):
        return (distance * math.cos(angle), distance * math.sin(angle))
    fan, around = [], []
    for j in range(diameters):
        angle = math.pi * (j + 0.25) / diameters
        fan += [at(angle, radius), at(angle + math.pi, radius)]
        around += [at(math.pi + math.pi * (j + 0.75) / diameters, radius),
                   at(math.pi + math.pi * (j + 1.25) / diameters, 1.5 * radius)]
    around += [at(2 * math.pi - math.pi * j / 16, 2 * radius) for j in range(17)]
    return [fan, around]


def family_seed(outlines, scale=1.0):
    a, b = ([(x * scale, y * scale) for x, y in o] for o in outlines)
    return kernel_seed((a,), (b,), probe=a[0])


RNG = random.Random(12)
FAMILIES = {
    "combs-turned-0.35": family_seed(turned([comb(8, True, RNG), comb(8, False, RNG)], 0.35)),
    "combs-turned-0.785": family_seed(turned([comb(12, True, RNG), comb(12, False, RNG)], 0.785)),
    "combs-turned-1.57": family_seed(turned([comb(6, True, RNG), comb(6, False, RNG)], math.pi / 2)),
    "combs-shrunk": family_seed(turned([comb(6, True, RNG), comb(6, False, RNG)], 1.2), 2 ** -10),
    "spirals": family_seed(turned([spiral_band(48, 1.5, 0), spiral_band(48, 1.5, math.pi)], 0)),
    "stars-apart": family_seed(turned([star(60, 0, 0, 0.3, math.pi / 4, True, RNG),
                                       star(60, 294.4, 294.4, 0.3, -3 * math.pi / 4, True, RNG)], 0)),
    "stars-crossing": family_seed(turned([star(40, 0, 0, 0.55, 0, False, RNG),
                                          star(40, 128, 0, 0.55, 0, False, RNG)], 0)),
    # Last, so that the seeds above keep their random numbers.
    "long-spikes-turned-0.35": family_seed(turned([comb(4, True, RNG, 1024),
                                                   comb(4, False, RNG, 1024)], 0.35)),
    "long-spikes-turned-0.785": family_seed(turned([comb(5, True, RNG, 1024),
                                                    comb(5, False, RNG, 1024)], 0.785)),
    "fan-of-diameters": family_seed(fan_of_diameters(12, 2)),
    "long-spikes-shrunk": family_seed(turned([comb(6, True, RNG, 1024),
                                              comb(6, False, RNG, 1024)], 0.785), 2 ** -6),
}

SQUARE = [(10, 10), (100, 10), (100, 100), (10, 100)]
TRIANGLE = [(50, 50), (200, 10), (30, 10)]
NAN = float("nan")
INF = float("inf")

KERNEL = {
    "startup-scene": kernel_seed((SQUARE,), (TRIANGLE,), probe=(20, 90)),
    "corner-touch": kernel_seed(([(0, 0), (100, 0), (100, 100), (0, 100)],),
                                ([(100, 100), (120, 100), (110, 120)],),
                                segments=((0, 0), (10, 0), (10, 0), (10, 10))),
    "inside": kernel_seed(([(0, 0), (100, 0), (100, 100), (0, 100)], (3, 7)),
                          ([(40, 40), (60, 40), (50, 60)], (-2, 5)), probe=(50, 50)),
    "boxes-overlap-apart": kernel_seed(([(0, 0), (10, 0), (0, 10)],),
                                       ([(10, 10), (10, 1), (1, 10)],),
                                       segments=((0, 0), (10, 10), (6, 0), (10, 4))),
    "pentagram": kernel_seed(([(0, -100), (59, 81), (-95, -31), (95, -31), (-59, 81)],),
                             ([(-2, -2), (2, -2), (0, 3)],), probe=(0, 0)),
    "not-finite": kernel_seed(([(NAN, 0), (10, INF), (0, 10)],), (TRIANGLE,), probe=(NAN, 1)),
    "huge": kernel_seed(([(-1e30, -1e30), (1e30, -1e30), (1e30, 1e30)],),
                        ([(1e9, 1e9), (1e9 + 128, 1e9), (1e9, 1e9 + 128)],),
                        segments=((-1e38, 0), (1e38, 0), (0, -1e38), (0, 1e38))),
    "count-past-storage": kernel_seed((SQUARE, (0, 0), 1000), (TRIANGLE, (0, 0), -5)),
    "repeated-vertex": kernel_seed(([(20, 20), (20, 20)],), (TRIANGLE,), count=2, entered=(60, 60)),
    "straight-on": kernel_seed(([(0, 0), (100, 0)],), (TRIANGLE,), count=2, entered=(200, 8)),
    "angle-guard": kernel_seed((SQUARE,), (TRIANGLE,), angle=(-2, 0.001)),
    **FAMILIES,
    # A sliver 1e-40 wide in a disc whose runs of edges reach into its box, with edges
    # enough for the crossing bounds over the sliver, which span a subnormal width.
    "subnormal-sliver": kernel_seed(
        ([(6 * math.cos(2 * math.pi * k / 40), 6 * math.sin(2 * math.pi * k / 40))
          for k in range(40)],),
        ([(1e-40 if k % 2 else 0.0, -5.5 + 11 * min(k, 159 - k) / 79) for k in range(160)],)),
    # Found by the fuzzer: a vertex a few 1e-39 beside a nearly vertical edge, which turns
    # by just over half a turn seen from it. Kept as its bytes.
    "half-turn-edge": bytes.fromhex(
        "04302a000000000000003060ffffff26ff00275d00003a60000000000058603200603c00df002e3500"
        "60320030303a3a300100002e3a3a300064003a6064006064003a606400000e00300000303a3a300001"
        "35350031000000003030600d8d8d8d8d8d640000312b01030003ffffffff0060dd00000000003030608d"
        "8d8d898d8d8d8d8d8d8d8d8d8d640000312b0184000300600000309a00600000303001616161616161"),
}

# ---- editor layout --------------------------------------------------------------------

LEFT, NO_MODIFIER, SHIFT, CTRL = 0, 0, 1, 2  # Button() and Shift() selector bytes


def mode(index):
    return bytes([0, index])


def at_raw(x, y):
    return bytes([224]) + f32(x) + f32(y)


def at_shape(k, dx=0, dy=0, vertex=None):
    """Near shape k: its Position, or vertex `vertex`, moved by (dx, dy) pixels."""
    which = 0 if vertex is None else vertex * 2 + 1
    return bytes([80 + k, which]) + i8(int(dx * 4)) + i8(int(dy * 4))


def at_position_plus(k, x_index, y_index):
    """Shape k's Position plus two of EventSource's fixed offsets, by index."""
    return bytes([176 + k, x_index, y_index])


def press(at, shift=NO_MODIFIER, button=LEFT):
    return bytes([1, button, shift]) + at


def move(at, button=LEFT):
    return bytes([3, button, NO_MODIFIER]) + at


def release(at):
    return bytes([5, LEFT, NO_MODIFIER]) + at


def burst(moves, kind, step=(0, 0), factor=0, button=LEFT):
    """kind % 8 < 4: fixed steps (scale 1, 37, 1e4, 1e6 by kind % 4); else geometric about
    the dragged shape's Position, growing (kind < 128) or shrinking by 1 + factor / 16."""
    assert 1 <= moves <= 32
    return bytes([6, moves - 1, button, NO_MODIFIER, kind]) + i8(step[0]) + i8(step[1]) + bytes([factor])


EDITOR = {
    "translate-out-to-the-range": press(at_shape(0))
    + b"".join(burst(32, 2, step=(127, 60)) for _ in range(4)) + release(at_shape(0)),
    "scale-up-then-down": press(at_shape(0, 10, 10), SHIFT) + burst(32, 4, factor=32)
    + burst(32, 132, factor=32) + release(at_shape(0)),
    "rotate-up-then-down": press(at_shape(1, 6, 3), CTRL) + burst(32, 4, factor=32)
    + burst(32, 132, factor=32) + release(at_shape(1)),
    "mirror-across-position": press(at_shape(0, 10, 10), SHIFT) + move(at_position_plus(0, 3, 3))
    + move(at_position_plus(0, 4, 4)) + move(at_position_plus(0, 0, 0)) + move(at_position_plus(0, 5, 6))
    + release(at_shape(0)),
    "same-point-again-and-again": mode(0) + b"".join(press(at_raw(120, 80)) for _ in range(8)) + mode(2),
    "back-onto-the-vertex-before": mode(0) + press(at_raw(20, 20)) + press(at_raw(40, 20))
    + press(at_raw(30, 20)) + press(at_raw(20, 20)) + press(at_raw(60, 60)) + mode(2),
    "flat-line-dragged": mode(1) + press(at_raw(10, 10)) + press(at_raw(50, 10)) + press(at_raw(90, 10))
    + press(at_raw(130, 10)) + mode(2) + press(at_raw(70, 10), SHIFT) + burst(30, 4, factor=48),
    "mode-change-mid-drag": press(at_shape(0)) + mode(0) + press(at_raw(200, 200)) + mode(2)
    + burst(20, 1, step=(7, -3)) + release(at_raw(0, 0)),
    "presses-at-the-range-edges": mode(0) + press(at_raw(1e30, 5)) + press(at_raw(1e8, 1e8))
    + press(at_raw(-1e8, 1e8)) + press(at_raw(-1e8, -1e8)) + mode(2) + press(at_raw(0, 0), CTRL)
    + burst(10, 4, factor=16),
    # Button and Shift as raw 16-bit sets (selector 200): every bit held.
    "any-buttons-and-modifiers": bytes([1, 200]) + i16(-1) + bytes([200]) + i16(-1) + at_shape(1)
    + b"".join(move(at_shape(1, 3 * i, -2 * i), button=5) for i in range(6)),
}


def write(folder, seeds):
    path = HERE / "corpus" / folder
    path.mkdir(parents=True, exist_ok=True)
    for old in path.iterdir():
        old.unlink()
    for name, data in seeds.items():
        (path / name).write_bytes(data)


if __name__ == "__main__":
    write("kernel", KERNEL)
    write("editor", EDITOR)

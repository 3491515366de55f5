"""The five portraits of Zorelle, as SVG text (used by scenes.py).

She is drawn as a flat vector character: one head/body rig, with swappable hair,
outfit, expression, props and backdrop. Her trademarks are in every picture: a
gold star in her right ear (the viewer's left) and a silver crescent moon in her
left ear (the viewer's right), and tangerine clothes.

The portraits are shown at 40% opacity behind the question text, so shapes are
bold and outlined and the face sits in the middle of the frame.
"""
import math
import random

from scenes import W, H, f, star_path, sparkle_path, confetti, lin, rad, blur, svg_doc

INK = "#2a1630"          # outline colour
SKIN = "#f6c9a8"
SKIN_SH = "#e2a07e"
SKIN_HI = "#fde3cf"
LIP = "#d8506a"
LIP_D = "#a8324f"
IRIS = "#6a3a22"

TANG = ("#ffb15c", "#ff8a2a", "#e5621a")    # light, mid, dark tangerine


# --------------------------------------------------------------------------
# Shared defs
# --------------------------------------------------------------------------

def common_defs():
    return [
        rad("skin", [(0, SKIN_HI, 1), (0.55, SKIN, 1), (1, "#eab08f", 1)], cx=0.45, cy=0.4, r=0.7),
        lin("neck", [(0, "#d99474", 1), (0.35, SKIN, 1), (1, SKIN, 1)]),
        lin("tang", [(0, TANG[0], 1), (0.5, TANG[1], 1), (1, TANG[2], 1)]),
        lin("tangSide", [(0, TANG[2], 1), (0.25, TANG[1], 1), (0.75, TANG[1], 1), (1, TANG[2], 1)],
            0, 0, 1, 0),
        rad("gold", [(0, "#fffbe0", 1), (0.45, "#ffd93a", 1), (1, "#e09a12", 1)], cx=0.4, cy=0.35, r=0.7),
        lin("silver", [(0, "#ffffff", 1), (0.5, "#d6d9e6", 1), (1, "#8f95b0", 1)], 0, 0, 1, 1),
        rad("blush", [(0, "#ff7f86", 0.55), (1, "#ff7f86", 0)]),
        rad("eyeshadow", [(0, "#c59bff", 0.75), (1, "#c59bff", 0)]),
        lin("gloss", [(0, "#ffffff", 0.55), (1, "#ffffff", 0)]),
        blur("soft", 6), blur("haze", 30), blur("b3", 3),
    ]


# --------------------------------------------------------------------------
# Head
# --------------------------------------------------------------------------

FACE = ("M400,440 C470,440 528,492 530,582 C532,662 505,730 462,770 "
        "C440,790 420,800 400,800 C380,800 360,790 338,770 "
        "C295,730 268,662 270,582 C272,492 330,440 400,440 Z")


def ears():
    out = []
    for s in (-1, 1):
        x = 400 + s * 128
        d = "M%s,600 C%s,586 %s,612 %s,640 C%s,664 %s,680 %s,678 Z" % (
            f(x), f(x + s * 30), f(x + s * 34), f(x + s * 30), f(x + s * 26), f(x + s * 14), f(x - s * 2))
        out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (
            d, SKIN, INK))
        out.append('<path d="M%s,612 C%s,614 %s,630 %s,652" fill="none" stroke="%s" stroke-width="4" '
                   'stroke-linecap="round"/>' % (f(x + s * 8), f(x + s * 20), f(x + s * 22), f(x + s * 14), SKIN_SH))
    return out


def earrings(swing=0.0):
    """Gold star at the viewer's left ear, silver crescent at the viewer's right."""
    out = []
    # her right ear -> viewer's left: gold star on a short chain
    lx, ly = 400 - 138, 676
    sx, sy = lx - 4 + swing * 6, ly + 52
    out.append('<path d="M%s,%s L%s,%s" stroke="#c98a12" stroke-width="3"/>' % (f(lx), f(ly), f(sx), f(sy - 22)))
    out.append('<circle cx="%s" cy="%s" r="5" fill="url(#gold)" stroke="%s" stroke-width="2.5"/>' % (f(lx), f(ly), INK))
    out.append('<path d="%s" fill="url(#gold)" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (
        star_path(sx, sy, 28, 13, -90 + swing * 10), INK))
    out.append('<path d="%s" fill="#ffffff" opacity="0.9"/>' % sparkle_path(sx - 7, sy - 7, 5))
    # her left ear -> viewer's right: silver crescent moon
    rx_, ry_ = 400 + 138, 676
    mx, my = rx_ + 4 + swing * 6, ry_ + 54
    out.append('<path d="M%s,%s L%s,%s" stroke="#7c829e" stroke-width="3"/>' % (f(rx_), f(ry_), f(mx), f(my - 28)))
    out.append('<circle cx="%s" cy="%s" r="5" fill="url(#silver)" stroke="%s" stroke-width="2.5"/>' % (
        f(rx_), f(ry_), INK))
    out.append(
        '<path d="M%s,%s A30,30 0 1 0 %s,%s A23,23 0 1 1 %s,%s Z" fill="url(#silver)" stroke="%s" '
        'stroke-width="4" stroke-linejoin="round"/>' % (
            f(mx + 6), f(my - 29), f(mx + 22), f(my + 20), f(mx + 6), f(my - 29), INK))
    return out


def eyes(kind):
    out = []
    for s in (-1, 1):
        cx, cy = 400 + s * 52, 618
        # make-up: lilac lid glow
        out.append('<ellipse cx="%s" cy="%s" rx="42" ry="22" fill="url(#eyeshadow)"/>' % (f(cx + s * 4), f(cy - 14)))
        if kind == "closed":
            out.append('<path d="M%s,%s Q%s,%s %s,%s" fill="none" stroke="%s" stroke-width="6" '
                       'stroke-linecap="round"/>' % (f(cx - 30), f(cy - 2), f(cx), f(cy + 18), f(cx + 30),
                                                    f(cy - 2), INK))
            # lashes along the closed lid, pointing down and out
            for t in (0.6, 0.78, 0.94):
                u = t if s > 0 else 1 - t
                px = (1 - u) ** 2 * (cx - 30) + 2 * u * (1 - u) * cx + u * u * (cx + 30)
                py = (1 - u) ** 2 * (cy - 2) + 2 * u * (1 - u) * (cy + 18) + u * u * (cy - 2)
                out.append('<path d="M%s,%s l%s,%s" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % (
                    f(px), f(py), f(s * 6 * t), f(9), INK))
            continue
        top = cy - (36 if kind == "wide" else 32)
        white = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
            f(cx - s * 34), f(cy + 2), f(cx - s * 24), f(top), f(cx + s * 20), f(top), f(cx + s * 35), f(cy - 2),
            f(cx + s * 24), f(cy + 26), f(cx - s * 22), f(cy + 26), f(cx - s * 34), f(cy + 2))
        out.append('<path d="%s" fill="#ffffff"/>' % white)
        out.append('<clipPath id="eye%d"><path d="%s"/></clipPath>' % (s + 1, white))
        out.append('<g clip-path="url(#eye%d)">'
                   '<circle cx="%s" cy="%s" r="20" fill="%s"/>'
                   '<circle cx="%s" cy="%s" r="20" fill="none" stroke="#3a1c10" stroke-width="3"/>'
                   '<circle cx="%s" cy="%s" r="9" fill="#1a0c08"/>'
                   '<circle cx="%s" cy="%s" r="6" fill="#ffffff"/>'
                   '<circle cx="%s" cy="%s" r="2.5" fill="#ffffff" opacity="0.8"/>'
                   '<rect x="%s" y="%s" width="80" height="14" fill="%s" opacity="0.12"/>'
                   '</g>' % (s + 1, f(cx + 2), f(cy + 2), IRIS, f(cx + 2), f(cy + 2), f(cx + 2), f(cy + 2),
                             f(cx + 9), f(cy - 6), f(cx - 6), f(cy + 10), f(cx - 40), f(top + 2), INK))
        # upper lash line with a flick at the outer corner
        out.append('<path d="M%s,%s C%s,%s %s,%s %s,%s L%s,%s" fill="none" stroke="%s" stroke-width="7" '
                   'stroke-linecap="round" stroke-linejoin="round"/>' % (
                       f(cx - s * 35), f(cy + 3), f(cx - s * 24), f(top - 1), f(cx + s * 20), f(top - 1),
                       f(cx + s * 36), f(cy - 2), f(cx + s * 50), f(cy - 16), INK))
        out.append('<path d="M%s,%s Q%s,%s %s,%s" fill="none" stroke="%s" stroke-width="2.5" '
                   'stroke-linecap="round" opacity="0.35"/>' % (
                       f(cx - s * 10), f(cy + 21), f(cx + s * 14), f(cy + 22), f(cx + s * 32), f(cy + 8), INK))
        # lid crease
        out.append('<path d="M%s,%s Q%s,%s %s,%s" fill="none" stroke="%s" stroke-width="3" '
                   'stroke-linecap="round" opacity="0.45"/>' % (
                       f(cx - s * 22), f(top - 3), f(cx), f(top - 12), f(cx + s * 30), f(top + 1), SKIN_SH))
    return out


def brows(lift=0):
    out = []
    for s in (-1, 1):
        cx = 400 + s * 54
        y = 558 - lift
        out.append('<path d="M%s,%s Q%s,%s %s,%s" fill="none" stroke="#4a2620" stroke-width="9" '
                   'stroke-linecap="round"/>' % (f(cx - s * 34), f(y + 10), f(cx + s * 2), f(y - 10),
                                                f(cx + s * 36), f(y + 6)))
    return out


def nose():
    return ['<path d="M408,648 Q416,684 404,692 Q396,696 388,690" fill="none" stroke="%s" '
            'stroke-width="5" stroke-linecap="round"/>' % SKIN_SH,
            '<ellipse cx="392" cy="672" rx="5" ry="12" fill="#ffffff" opacity="0.35"/>']


def mouth(kind):
    if kind == "smile":
        return [
            '<path d="M358,726 Q380,716 400,722 Q420,716 442,726 Q422,738 400,738 Q378,738 358,726 Z" '
            'fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (LIP_D, INK),
            '<path d="M360,728 Q400,742 440,728 Q434,758 400,760 Q366,758 360,728 Z" fill="%s" '
            'stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (LIP, INK),
            '<path d="M360,728 Q400,742 440,728" fill="none" stroke="%s" stroke-width="4" '
            'stroke-linecap="round"/>' % INK,
            '<ellipse cx="412" cy="748" rx="12" ry="4" fill="#ffffff" opacity="0.5"/>',
        ]
    if kind == "grin":
        return [
            '<path d="M350,718 Q400,730 450,718 Q446,784 400,786 Q354,784 350,718 Z" fill="#5a1a2a" '
            'stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % INK,
            '<clipPath id="mouthclip"><path d="M350,718 Q400,730 450,718 Q446,784 400,786 Q354,784 350,718 Z"/>'
            '</clipPath>',
            '<g clip-path="url(#mouthclip)">'
            '<path d="M348,712 Q400,726 452,712 L452,740 Q400,748 348,740 Z" fill="#ffffff"/>'
            '<ellipse cx="400" cy="790" rx="38" ry="24" fill="#ff7a8a"/></g>',
            '<path d="M346,716 Q372,704 400,712 Q428,704 454,716 Q400,732 346,716 Z" fill="%s" '
            'stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (LIP, INK),
        ]
    if kind == "sing":
        return [
            '<path d="M372,724 Q400,712 428,724 Q436,756 400,772 Q364,756 372,724 Z" fill="#5a1a2a" '
            'stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % INK,
            '<path d="M372,724 Q400,712 428,724 Q424,716 400,712 Q376,716 372,724 Z" fill="%s"/>' % LIP,
            '<path d="M366,726 Q400,706 434,726 Q430,716 400,708 Q370,716 366,726 Z" fill="%s" stroke="%s" '
            'stroke-width="3" stroke-linejoin="round"/>' % (LIP, INK),
            '<path d="M380,760 Q400,770 420,760" fill="none" stroke="%s" stroke-width="7" '
            'stroke-linecap="round"/>' % LIP,
            '<ellipse cx="400" cy="758" rx="14" ry="7" fill="#ff7a8a"/>',
        ]
    raise ValueError(kind)


def face(expr_eyes, expr_mouth, brow_lift=0):
    out = []
    out.append('<path d="%s" fill="url(#skin)" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % (FACE, INK))
    # soft shading along the jaw
    out.append('<path d="M300,700 C330,770 370,796 400,796 C430,796 470,770 500,700 C480,760 440,780 400,782 '
               'C360,780 320,760 300,700 Z" fill="%s" opacity="0.35"/>' % SKIN_SH)
    out.append('<ellipse cx="322" cy="694" rx="34" ry="20" fill="url(#blush)"/>')
    out.append('<ellipse cx="478" cy="694" rx="34" ry="20" fill="url(#blush)"/>')
    out.extend(eyes(expr_eyes))
    out.extend(brows(brow_lift))
    out.extend(nose())
    out.extend(mouth(expr_mouth))
    return out


# --------------------------------------------------------------------------
# Hair
# --------------------------------------------------------------------------

def hair_defs(base, light, dark):
    return [lin("hair", [(0, light, 1), (0.45, base, 1), (1, dark, 1)]),
            lin("hairSide", [(0, dark, 1), (0.3, base, 1), (0.7, base, 1), (1, dark, 1)], 0, 0, 1, 0)]


def hair_waves(shine):
    """Long wavy hair, side parting, tucked behind the ears."""
    back = ('<path d="M400,392 C290,392 224,470 226,590 C228,690 250,760 226,860 C206,950 236,1010 200,1080 '
            'C250,1100 316,1082 336,1030 L464,1030 C484,1082 550,1100 600,1080 C564,1010 594,950 574,860 '
            'C550,760 572,690 574,590 C576,470 510,392 400,392 Z" fill="url(#hairSide)" stroke="%s" '
            'stroke-width="5" stroke-linejoin="round"/>' % INK)
    locks = []
    for s in (-1, 1):
        x = 400 + s * 120
        d = ("M%s,690 C%s,760 %s,820 %s,890 C%s,960 %s,1010 %s,1080 C%s,1040 %s,990 %s,930 "
             "C%s,860 %s,790 %s,700 Z") % (
            f(x), f(x - s * 10), f(x + s * 30), f(x + s * 10), f(x - s * 10), f(x + s * 40), f(x + s * 10),
            f(x - s * 50), f(x - s * 60), f(x - s * 40), f(x - s * 20), f(x - s * 40), f(x - s * 30))
        locks.append('<path d="%s" fill="url(#hair)" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % (
            d, INK))
        locks.append('<path d="M%s,760 C%s,820 %s,900 %s,980" fill="none" stroke="%s" stroke-width="6" '
                     'stroke-linecap="round" opacity="0.6"/>' % (
                         f(x - s * 8), f(x + s * 10), f(x - s * 12), f(x + s * 6), shine))
    fringe = ('<path d="M262,610 C250,500 318,420 410,418 C500,416 556,490 540,604 '
              'C530,560 516,520 494,494 C470,530 410,560 330,572 C300,580 276,596 262,610 Z" '
              'fill="url(#hair)" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % INK)
    strands = ('<path d="M300,520 C340,470 400,450 470,460 M330,546 C380,520 430,500 480,480 '
               'M500,470 C520,500 532,540 536,580" fill="none" stroke="%s" stroke-width="6" '
               'stroke-linecap="round" opacity="0.7"/>' % shine)
    return [back], locks, [fringe, strands]


def hair_bob(shine):
    """Chin-length bob with a blunt fringe, tucked behind the ears."""
    back = ('<path d="M400,396 C286,396 232,474 232,600 C232,700 236,790 252,836 C300,856 350,846 368,836 '
            'L432,836 C450,846 500,856 548,836 C564,790 568,700 568,600 C568,474 514,396 400,396 Z" '
            'fill="url(#hairSide)" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % INK)
    xs = [510, 475, 440, 405, 370, 335, 296]
    scallops = " ".join("Q%s,596 %s,566" % (f((a + b) / 2), f(b)) for a, b in zip(xs, xs[1:]))
    fringe = ('<path d="M272,600 C262,480 320,420 400,420 C480,420 538,480 528,600 '
              'C524,586 518,574 510,566 %s C286,574 278,586 272,600 Z" '
              'fill="url(#hair)" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % (scallops, INK))
    strands = ('<path d="M310,470 C350,444 420,440 470,460 M300,510 C330,490 360,480 400,478" fill="none" '
               'stroke="%s" stroke-width="7" stroke-linecap="round" opacity="0.75"/>' % shine)
    ends = ('<path d="M252,780 C252,810 258,826 270,834 M548,780 C548,810 542,826 530,834" fill="none" '
            'stroke="%s" stroke-width="6" stroke-linecap="round" opacity="0.6"/>' % shine)
    return [back], [], [fringe, strands, ends]


def hair_bun(shine):
    """Sleek hair pulled up into a high bun, ears fully showing."""
    back = ('<path d="M400,420 C300,420 256,490 262,590 C266,640 272,660 280,676 L520,676 C528,660 534,640 538,590 '
            'C544,490 500,420 400,420 Z" fill="url(#hairSide)" stroke="%s" stroke-width="5" '
            'stroke-linejoin="round"/>' % INK)
    bun = ('<circle cx="400" cy="360" r="78" fill="url(#hair)" stroke="%s" stroke-width="5"/>'
           '<path d="M344,340 C360,300 420,290 450,320 M350,380 C380,400 430,400 456,372" fill="none" '
           'stroke="%s" stroke-width="7" stroke-linecap="round" opacity="0.7"/>'
           '<path d="M330,420 Q400,446 470,420 L466,440 Q400,462 334,440 Z" fill="%s" stroke="%s" '
           'stroke-width="4" stroke-linejoin="round"/>' % (INK, shine, TANG[1], INK))
    top = ('<path d="M272,600 C262,500 318,446 400,446 C482,446 538,500 528,600 C520,560 500,520 470,506 '
           'C440,500 420,512 400,530 C380,512 360,500 330,506 C300,520 280,560 272,600 Z" fill="url(#hair)" '
           'stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % INK)
    strands = ('<path d="M310,520 C330,480 370,466 396,470 M490,520 C470,484 440,470 412,472" fill="none" '
               'stroke="%s" stroke-width="6" stroke-linecap="round" opacity="0.7"/>' % shine)
    wisps = ('<path d="M276,600 C262,640 270,680 262,710 M524,600 C540,640 530,680 540,706" fill="none" '
             'stroke="%s" stroke-width="6" stroke-linecap="round"/>' % INK)
    return [bun, back], [], [top, strands, wisps]


def hair_curls(shine, rng):
    """A big cloud of curls."""
    blobs = []
    for i in range(22):
        a = math.radians(180 + i * (360 / 22))
        rx_, ry_ = 190, 210
        cx = 400 + rx_ * math.cos(a)
        cy = 600 + ry_ * math.sin(a) * (1.0 if math.sin(a) < 0 else 1.25)
        if cy > 880:
            continue
        blobs.append((cx, cy, rng.uniform(52, 66)))
    d = " ".join("M%s,%s a%s,%s 0 1 0 %s,0 a%s,%s 0 1 0 %s,0 Z" % (
        f(cx - r), f(cy), f(r), f(r), f(2 * r), f(r), f(r), f(-2 * r)) for cx, cy, r in blobs)
    back = ['<g stroke="%s" stroke-width="10" stroke-linejoin="round"><path d="%s" fill="%s"/></g>' % (INK, d, INK),
            '<path d="%s" fill="url(#hairSide)"/>' % d,
            '<ellipse cx="400" cy="640" rx="200" ry="230" fill="url(#hairSide)"/>']
    curls = []
    for cx, cy, r in blobs:
        curls.append('<path d="M%s,%s a%s,%s 0 1 1 %s,%s" fill="none" stroke="%s" stroke-width="6" '
                     'stroke-linecap="round" opacity="0.65"/>' % (
                         f(cx - r * 0.4), f(cy + r * 0.1), f(r * 0.45), f(r * 0.45), f(r * 0.6), f(-r * 0.3), shine))
    back.append("".join(curls))
    fr = []
    for i, (x, y, r) in enumerate([(300, 500, 50), (350, 468, 54), (410, 456, 56), (468, 474, 52), (512, 512, 46),
                                   (282, 552, 38), (530, 560, 36)]):
        fr.append((x, y, r))
    d2 = " ".join("M%s,%s a%s,%s 0 1 0 %s,0 a%s,%s 0 1 0 %s,0 Z" % (
        f(x - r), f(y), f(r), f(r), f(2 * r), f(r), f(r), f(-2 * r)) for x, y, r in fr)
    front = ['<g stroke="%s" stroke-width="10"><path d="%s" fill="%s"/></g>' % (INK, d2, INK),
             '<path d="%s" fill="url(#hair)"/>' % d2]
    front.append("".join('<path d="M%s,%s a%s,%s 0 1 1 %s,%s" fill="none" stroke="%s" stroke-width="6" '
                         'stroke-linecap="round" opacity="0.7"/>' % (
                             f(x - r * 0.4), f(y + r * 0.1), f(r * 0.45), f(r * 0.45), f(r * 0.6), f(-r * 0.3),
                             shine) for x, y, r in fr))
    return back, [], front


def hair_long(shine):
    """Long straight hair blowing outward (for the celebration pose)."""
    back = ('<path d="M400,392 C290,392 226,470 228,590 C230,700 210,800 150,900 C120,950 100,990 80,1040 '
            'C160,1020 230,990 300,930 L500,930 C570,990 640,1020 720,1040 C700,990 680,950 650,900 '
            'C590,800 570,700 572,590 C574,470 510,392 400,392 Z" fill="url(#hairSide)" stroke="%s" '
            'stroke-width="5" stroke-linejoin="round"/>' % INK)
    streak = ('<path d="M250,640 C240,740 200,830 140,920 M550,640 C560,740 600,830 660,920" fill="none" '
              'stroke="%s" stroke-width="14" stroke-linecap="round" opacity="0.85"/>' % TANG[0])
    fringe = ('<path d="M266,610 C254,500 320,420 400,418 C480,416 546,500 534,610 C524,560 500,520 466,500 '
              'C446,530 420,548 404,552 C404,530 400,508 392,496 C360,520 310,556 266,610 Z" '
              'fill="url(#hair)" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % INK)
    strands = ('<path d="M300,540 C330,490 360,466 392,460 M430,462 C470,470 500,500 520,540" fill="none" '
               'stroke="%s" stroke-width="6" stroke-linecap="round" opacity="0.7"/>' % shine)
    return [back, streak], [], [fringe, strands]


# --------------------------------------------------------------------------
# Body
# --------------------------------------------------------------------------

SHOULDERS = ("M80,1440 L92,1050 C100,960 176,912 290,886 L350,872 Q400,900 450,872 L510,886 "
             "C624,912 700,960 708,1050 L720,1440 Z")


def neck():
    return ['<path d="M350,720 L450,720 L456,890 Q400,916 344,890 Z" fill="url(#neck)" stroke="%s" '
            'stroke-width="5" stroke-linejoin="round"/>' % INK,
            '<path d="M352,770 Q400,840 448,770 L448,740 L352,740 Z" fill="%s" opacity="0.6"/>' % SKIN_SH]


def outfit(kind):
    out = []
    if kind == "blazer":
        out.append('<path d="%s" fill="#fff4e8" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % (SHOULDERS, INK))
        out.append('<path d="M340,880 Q400,930 460,880 L470,900 Q400,960 330,900 Z" fill="%s"/>' % SKIN)
        # jacket halves with lapels
        out.append('<path d="M80,1440 L92,1050 C100,960 176,912 290,886 L340,874 L380,1100 L350,1440 Z" '
                   'fill="url(#tangSide)" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % INK)
        out.append('<path d="M720,1440 L708,1050 C700,960 624,912 510,886 L460,874 L420,1100 L450,1440 Z" '
                   'fill="url(#tangSide)" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % INK)
        out.append('<path d="M340,874 L300,960 L336,990 L318,1030 L380,1100 Z" fill="%s" stroke="%s" '
                   'stroke-width="4" stroke-linejoin="round"/>' % (TANG[2], INK))
        out.append('<path d="M460,874 L500,960 L464,990 L482,1030 L420,1100 Z" fill="%s" stroke="%s" '
                   'stroke-width="4" stroke-linejoin="round"/>' % (TANG[2], INK))
        out.append('<path d="%s" fill="url(#gold)" stroke="%s" stroke-width="3"/>' % (star_path(600, 1060, 22), INK))
        out.append('<path d="M140,1140 C160,1220 170,1320 168,1440 M660,1140 C640,1220 630,1320 632,1440" '
                   'fill="none" stroke="%s" stroke-width="4" opacity="0.5"/>' % INK)
        out.append('<circle cx="400" cy="1260" r="10" fill="url(#gold)" stroke="%s" stroke-width="3"/>' % INK)
        out.append('<circle cx="400" cy="1340" r="10" fill="url(#gold)" stroke="%s" stroke-width="3"/>' % INK)
    elif kind == "turtleneck":
        out.append('<path d="%s" fill="url(#tang)" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % (SHOULDERS, INK))
        out.append('<path d="M340,830 L460,830 L470,900 Q400,930 330,900 Z" fill="%s" stroke="%s" '
                   'stroke-width="5" stroke-linejoin="round"/>' % (TANG[1], INK))
        out.append('<path d="M342,850 L458,850 M338,872 L462,872" stroke="%s" stroke-width="3" opacity="0.5"/>' % TANG[2])
        rng = random.Random(5)
        dots = []
        for _ in range(26):
            x, y = rng.uniform(110, 690), rng.uniform(960, 1420)
            dots.append('<path d="%s"/>' % star_path(x, y, rng.uniform(9, 14), rot=rng.uniform(-90, -50)))
        out.append('<g fill="#fff1c2" opacity="0.9">%s</g>' % "".join(dots))
    elif kind == "sequins":
        out.append('<path d="%s" fill="url(#tang)" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % (SHOULDERS, INK))
        out.append('<path d="M340,876 Q400,1000 460,876 Z" fill="%s" stroke="%s" stroke-width="4"/>' % (SKIN, INK))
        rng = random.Random(9)
        sq = []
        for _ in range(120):
            x, y = rng.uniform(100, 700), rng.uniform(920, 1430)
            sq.append('<circle cx="%s" cy="%s" r="%s" opacity="%s"/>' % (
                f(x), f(y), f(rng.uniform(3, 7)), "%.2f" % rng.uniform(0.3, 0.9)))
        out.append('<g fill="#ffe9a8">%s</g>' % "".join(sq))
        out.append('<path d="M290,886 C250,920 230,980 240,1060 M510,886 C550,920 570,980 560,1060" fill="none" '
                   'stroke="%s" stroke-width="4" opacity="0.5"/>' % INK)
    elif kind == "sweater":
        out.append('<path d="%s" fill="url(#tang)" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % (SHOULDERS, INK))
        out.append('<path d="M338,872 Q400,960 462,872 L478,886 Q400,990 322,886 Z" fill="%s" stroke="%s" '
                   'stroke-width="4" stroke-linejoin="round"/>' % (TANG[2], INK))
        out.append('<path d="M344,874 Q400,940 456,874 Z" fill="%s"/>' % SKIN)
        rows = []
        for y in range(960, 1440, 44):
            rows.append('M80,%d Q240,%d 400,%d Q560,%d 720,%d' % (y, y + 14, y, y + 14, y))
        out.append('<path d="%s" fill="none" stroke="#ffd08a" stroke-width="4" opacity="0.55"/>' % " ".join(rows))
    elif kind == "tank":
        out.append('<path d="M200,1440 L206,1040 C210,980 250,940 300,920 L350,874 Q400,904 450,874 L500,920 '
                   'C550,940 590,980 594,1040 L600,1440 Z" fill="url(#tang)" stroke="%s" stroke-width="5" '
                   'stroke-linejoin="round"/>' % INK)
        out.append('<path d="M332,900 Q400,1000 468,900" fill="none" stroke="%s" stroke-width="4"/>' % INK)
        out.append('<path d="M332,900 Q400,990 468,900 Q400,960 332,900 Z" fill="%s"/>' % SKIN)
        out.append('<path d="%s" fill="url(#gold)" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (
            star_path(400, 1150, 70, 32), INK))
        out.append('<path d="%s" fill="#ffffff" opacity="0.8"/>' % sparkle_path(382, 1124, 10))
    else:
        raise ValueError(kind)
    return out


def hand(x, y, angle, scale=1.0, kind="open"):
    """A simple cartoon hand; angle 0 points the fingers up."""
    g = ['<g transform="translate(%s %s) rotate(%s) scale(%s)">' % (f(x), f(y), f(angle), scale)]
    if kind == "open":
        for fx, fy, ln, a in [(-24, -20, 44, -14), (-8, -28, 52, -4), (8, -28, 52, 4), (22, -20, 44, 12)]:
            g.append('<path d="M%s,%s l%s,%s" stroke="%s" stroke-width="22" stroke-linecap="round"/>' % (
                fx, fy, f(ln * math.sin(math.radians(a))), f(-ln * math.cos(math.radians(a))), INK))
        g.append('<path d="M-28,6 l-30,-24" stroke="%s" stroke-width="22" stroke-linecap="round"/>' % INK)
        g.append('<ellipse cx="0" cy="0" rx="36" ry="38" fill="%s" stroke="%s" stroke-width="5"/>' % (SKIN, INK))
        for fx, fy, ln, a in [(-24, -20, 44, -14), (-8, -28, 52, -4), (8, -28, 52, 4), (22, -20, 44, 12)]:
            g.append('<path d="M%s,%s l%s,%s" stroke="%s" stroke-width="13" stroke-linecap="round"/>' % (
                fx, fy, f(ln * math.sin(math.radians(a))), f(-ln * math.cos(math.radians(a))), SKIN))
        g.append('<path d="M-28,6 l-30,-24" stroke="%s" stroke-width="13" stroke-linecap="round"/>' % SKIN)
        g.append('<path d="M-12,14 Q0,22 14,12" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % SKIN_SH)
    elif kind == "fist":
        g.append('<rect x="-40" y="-34" width="80" height="68" rx="28" fill="%s" stroke="%s" stroke-width="5"/>' % (SKIN, INK))
        g.append('<path d="M-36,-10 L36,-10 M-36,10 L36,10" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % SKIN_SH)
        g.append('<path d="M-40,-20 C-56,-10 -56,16 -30,22" fill="%s" stroke="%s" stroke-width="5"/>' % (SKIN, INK))
    g.append('</g>')
    return g


def arm(points, width, color, outline=INK):
    d = "M%s,%s" % (f(points[0][0]), f(points[0][1]))
    if len(points) == 3:
        d += " Q%s,%s %s,%s" % (f(points[1][0]), f(points[1][1]), f(points[2][0]), f(points[2][1]))
    else:
        d += " L%s,%s" % (f(points[1][0]), f(points[1][1]))
    return ['<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (d, outline, width + 10),
            '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (d, color, width)]


# --------------------------------------------------------------------------
# Props
# --------------------------------------------------------------------------

def microphone():
    out = []
    # bare forearm coming up from the bottom right, gold bangle at the wrist
    out.extend(arm([(690, 1460), (650, 1200), (556, 1050)], 70, SKIN))
    out.append('<path d="M586,1112 L640,1082" stroke="%s" stroke-width="26" stroke-linecap="round"/>' % INK)
    out.append('<path d="M586,1112 L640,1082" stroke="url(#gold)" stroke-width="17" stroke-linecap="round"/>')
    # handle
    hx0, hy0, hx1, hy1 = 458, 868, 534, 1050
    out.append('<path d="M%d,%d L%d,%d" stroke="%s" stroke-width="44" stroke-linecap="round"/>' % (hx0, hy0, hx1, hy1, INK))
    out.append('<path d="M%d,%d L%d,%d" stroke="#3a3a5a" stroke-width="34" stroke-linecap="round"/>' % (hx0, hy0, hx1, hy1))
    out.append('<path d="M%d,%d L%d,%d" stroke="#7a7aa0" stroke-width="8" stroke-linecap="round"/>' % (hx0 - 8, hy0 + 10, hx1 - 8, hy1))
    out.append('<path d="M446,846 L470,900" stroke="%s" stroke-width="52" stroke-linecap="butt"/>' % INK)
    out.append('<path d="M448,850 L468,896" stroke="url(#gold)" stroke-width="42" stroke-linecap="butt"/>')
    # grille
    gx, gy = 436, 818
    out.append('<circle cx="%d" cy="%d" r="50" fill="url(#silver)" stroke="%s" stroke-width="6"/>' % (gx, gy, INK))
    grid = []
    for k in range(-4, 5):
        grid.append('M%s,%s L%s,%s' % (f(gx + k * 12 - 34), f(gy - 40), f(gx + k * 12 + 34), f(gy + 40)))
        grid.append('M%s,%s L%s,%s' % (f(gx + k * 12 + 34), f(gy - 40), f(gx + k * 12 - 34), f(gy + 40)))
    out.append('<clipPath id="grille"><circle cx="%d" cy="%d" r="44"/></clipPath>' % (gx, gy))
    out.append('<path d="%s" stroke="#6a7090" stroke-width="3" clip-path="url(#grille)"/>' % " ".join(grid))
    out.append('<ellipse cx="%d" cy="%d" rx="17" ry="11" fill="#ffffff" opacity="0.85"/>' % (gx - 16, gy - 20))
    # fingers wrapped round the handle
    out.extend(hand(518, 1010, -25, 1.05, "fist"))
    return out


def accordion():
    out = []
    # shoulder straps
    out.append('<path d="M300,890 L280,1000 M500,890 L520,1000" stroke="%s" stroke-width="30" stroke-linecap="round"/>' % INK)
    out.append('<path d="M300,890 L280,1000 M500,890 L520,1000" stroke="#6a3a22" stroke-width="20" stroke-linecap="round"/>')
    g = ['<g transform="rotate(-4 400 1180)">']
    # bellows
    folds = []
    n = 9
    x0, x1 = 260, 540
    step = (x1 - x0) / n
    for i in range(n):
        xa = x0 + i * step
        folds.append('<path d="M%s,990 L%s,990 L%s,1370 L%s,1370 Z" fill="%s" stroke="%s" stroke-width="4" '
                     'stroke-linejoin="round"/>' % (f(xa), f(xa + step), f(xa + step), f(xa),
                                                    "#c23a3a" if i % 2 == 0 else "#a12c38", INK))
        folds.append('<path d="M%s,990 L%s,1370" stroke="#ffe0b0" stroke-width="3" opacity="0.8"/>' % (
            f(xa + step / 2), f(xa + step / 2)))
    for y in (1000, 1360):
        folds.append('<path d="M%s,%s L%s,%s" stroke="#ffd24a" stroke-width="10"/>' % (f(x0), f(y), f(x1), f(y)))
    g.extend(folds)
    # keyboard end (viewer's left)
    g.append('<rect x="120" y="960" width="150" height="440" rx="18" fill="url(#tang)" stroke="%s" stroke-width="6"/>' % INK)
    g.append('<rect x="146" y="990" width="96" height="380" rx="8" fill="#ffffff" stroke="%s" stroke-width="4"/>' % INK)
    keys = []
    for k in range(1, 12):
        y = 990 + k * (380 / 12)
        keys.append('<path d="M146,%s L242,%s" stroke="%s" stroke-width="2.5"/>' % (f(y), f(y), INK))
    for k in (1, 2, 4, 5, 6, 8, 9, 11):
        y = 990 + k * (380 / 12) - 10
        keys.append('<rect x="186" y="%s" width="56" height="20" rx="3" fill="%s"/>' % (f(y), INK))
    g.extend(keys)
    # button end (viewer's right)
    g.append('<rect x="530" y="960" width="150" height="440" rx="18" fill="url(#tang)" stroke="%s" stroke-width="6"/>' % INK)
    g.append('<rect x="556" y="990" width="98" height="380" rx="12" fill="#fff4e0" stroke="%s" stroke-width="4"/>' % INK)
    btn = []
    for r_ in range(8):
        for c in range(3):
            cx = 578 + c * 27 + (13 if r_ % 2 else 0)
            if cx > 640:
                continue
            btn.append('<circle cx="%s" cy="%s" r="9" fill="#ffffff" stroke="%s" stroke-width="3"/>' % (
                f(cx), f(1020 + r_ * 44), INK))
    g.extend(btn)
    g.append('<path d="%s" fill="url(#gold)" stroke="%s" stroke-width="3"/>' % (star_path(195, 1385, 12), INK))
    g.append('</g>')
    out.extend(g)
    # hands on both ends
    out.extend(arm([(40, 1440), (70, 1200), (150, 1160)], 90, TANG[1]))
    out.extend(hand(170, 1150, 70, 0.9, "open"))
    out.extend(arm([(760, 1440), (740, 1260), (660, 1240)], 90, TANG[1]))
    out.extend(hand(640, 1240, -80, 0.9, "fist"))
    return out


def arms_up():
    out = []
    out.extend(arm([(222, 990), (90, 760), (190, 500)], 66, SKIN))
    out.extend(arm([(578, 990), (710, 760), (610, 500)], 66, SKIN))
    out.append('<path d="M120,760 q20,10 40,4 M680,760 q-20,10 -40,4" fill="none" stroke="%s" stroke-width="3" '
               'stroke-linecap="round"/>' % SKIN_SH)
    out.extend(hand(196, 450, -14, 1.1, "open"))
    out.extend(hand(604, 450, 14, 1.1, "open"))
    return out


# --------------------------------------------------------------------------
# Backdrops
# --------------------------------------------------------------------------

def bg_sunset():
    defs = [lin("bg", [(0, "#ffe1b8", 1), (0.45, "#ffa96b", 1), (0.8, "#e97aa0", 1), (1, "#9d7ae0", 1)]),
            rad("halo", [(0, "#fff6d8", 1), (0.6, "#ffd28a", 0.8), (1, "#ffd28a", 0)])]
    b = ['<rect width="800" height="1420" fill="url(#bg)"/>']
    rays = []
    for i in range(16):
        a0 = math.radians(i * 22.5)
        a1 = a0 + math.radians(10)
        rays.append("M400,620 L%s,%s L%s,%s Z" % (f(400 + 1400 * math.cos(a0)), f(620 + 1400 * math.sin(a0)),
                                                 f(400 + 1400 * math.cos(a1)), f(620 + 1400 * math.sin(a1))))
    b.append('<path d="%s" fill="#ffffff" opacity="0.16"/>' % " ".join(rays))
    b.append('<circle cx="400" cy="620" r="360" fill="url(#halo)"/>')
    b.append('<circle cx="400" cy="620" r="300" fill="none" stroke="#ffffff" stroke-width="6" opacity="0.5"/>')
    b.append('<circle cx="400" cy="620" r="330" fill="none" stroke="#ffffff" stroke-width="3" opacity="0.35"/>')
    return defs, b


def bg_night():
    defs = [lin("bg", [(0, "#d9c8ff", 1), (0.4, "#9f83e6", 1), (1, "#3b2a7a", 1)]),
            rad("halo", [(0, "#f4ecff", 1), (0.6, "#cdb6ff", 0.7), (1, "#cdb6ff", 0)])]
    b = ['<rect width="800" height="1420" fill="url(#bg)"/>']
    b.append('<circle cx="400" cy="620" r="380" fill="url(#halo)"/>')
    b.append('<path d="M610,170 A110,110 0 1 0 720,330 A88,88 0 1 1 610,170 Z" fill="#fff7e0" stroke="%s" '
             'stroke-width="5" opacity="0.9"/>' % INK)
    rng = random.Random(31)
    st = []
    for _ in range(40):
        x, y = rng.uniform(20, 780), rng.uniform(40, 1400)
        if 230 < x < 570 and 380 < y < 900:
            continue
        st.append('<path d="%s" opacity="%s"/>' % (star_path(x, y, rng.uniform(6, 16), rot=rng.uniform(-90, -60)),
                                                    "%.2f" % rng.uniform(0.5, 1)))
    b.append('<g fill="#fff3c4">%s</g>' % "".join(st))
    b.append('<path d="M0,1180 C160,1120 300,1240 460,1180 C600,1130 700,1150 800,1170 L800,1420 L0,1420 Z" '
             'fill="#2a1e60" opacity="0.5"/>')
    return defs, b


def bg_stage():
    defs = [lin("bg", [(0, "#ffd9a8", 1), (0.35, "#d88ab8", 1), (0.75, "#6a3f9a", 1), (1, "#2a1e5a", 1)]),
            lin("cone", [(0, "#fffbe8", 0.95), (1, "#fff1c0", 0)])]
    b = ['<rect width="800" height="1420" fill="url(#bg)"/>']
    b.append('<path d="M340,-20 L460,-20 L760,1420 L40,1420 Z" fill="url(#cone)" opacity="0.8"/>')
    rng = random.Random(17)
    bk = []
    for _ in range(30):
        x, y = rng.uniform(0, 800), rng.uniform(0, 1400)
        bk.append('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="%s"/>' % (
            f(x), f(y), f(rng.uniform(14, 46)), rng.choice(["#ffffff", "#ffd27a", "#e2ccff", "#ffb07a"]),
            "%.2f" % rng.uniform(0.25, 0.55)))
    b.append('<g filter="url(#soft)">%s</g>' % "".join(bk))
    b.append('<g fill="none" stroke="#ffffff" stroke-width="5" opacity="0.5">'
             '<path d="M90,260 q30,-40 60,0 t60,0"/><path d="M600,1000 q30,-40 60,0 t60,0"/></g>')
    # music notes
    notes = []
    for x, y, s in [(120, 380, 1.2), (680, 330, 1.0), (640, 560, 0.8), (110, 760, 0.9)]:
        notes.append('<g transform="translate(%s %s) scale(%s)"><ellipse cx="0" cy="0" rx="18" ry="13" '
                     'transform="rotate(-20)"/><rect x="12" y="-80" width="7" height="80"/>'
                     '<path d="M19,-80 q30,14 26,44 q-4,-20 -26,-24 Z"/></g>' % (f(x), f(y), s))
    b.append('<g fill="#ffffff" stroke="%s" stroke-width="3" opacity="0.9">%s</g>' % (INK, "".join(notes)))
    return defs, b


def bg_cafe():
    defs = [lin("bg", [(0, "#fff1c8", 1), (0.6, "#ffd79a", 1), (1, "#f0a46a", 1)])]
    b = ['<rect width="800" height="1420" fill="url(#bg)"/>']
    # awning stripes at the top
    stripes = []
    for i in range(9):
        x = i * 100 - 50
        stripes.append('<path d="M%s,0 L%s,0 L%s,230 Q%s,270 %s,230 Z" fill="%s"/>' % (
            f(x), f(x + 100), f(x + 100), f(x + 50), f(x), "#b48cf5" if i % 2 == 0 else "#fff7ea"))
    b.append('<g stroke="%s" stroke-width="4" stroke-linejoin="round">%s</g>' % (INK, "".join(stripes)))
    # string lights
    b.append('<path d="M0,330 Q200,420 400,340 Q600,260 800,350" fill="none" stroke="%s" stroke-width="4"/>' % INK)
    lights = []
    for i in range(11):
        t = i / 10
        x = t * 800
        y = 330 + 60 * math.sin(t * math.pi * 2 + 0.3) * (1 if t < 0.5 else 0.8) + 10
        lights.append('<circle cx="%s" cy="%s" r="26" fill="#fff3b0" opacity="0.5" filter="url(#soft)"/>'
                      '<circle cx="%s" cy="%s" r="11" fill="%s" stroke="%s" stroke-width="3"/>' % (
                          f(x), f(y + 16), f(x), f(y + 16), ["#ffd24a", "#ff8a2a", "#b48cf5"][i % 3], INK))
    b.append("".join(lights))
    # polka dots
    dots = []
    for yy in range(520, 1420, 90):
        for xx in range(0, 840, 90):
            ox = 45 if (yy // 90) % 2 else 0
            dots.append('<circle cx="%s" cy="%s" r="12"/>' % (f(xx + ox), f(yy)))
    b.append('<g fill="#ffffff" opacity="0.45">%s</g>' % "".join(dots))
    return defs, b


def bg_party():
    defs = [rad("bg", [(0, "#fff6c8", 1), (0.5, "#ffc061", 1), (1, "#ff7f4a", 1)], cx=0.5, cy=0.42, r=0.75)]
    b = ['<rect width="800" height="1420" fill="url(#bg)"/>']
    rays = []
    for i in range(20):
        a0 = math.radians(i * 18)
        a1 = a0 + math.radians(9)
        rays.append("M400,600 L%s,%s L%s,%s Z" % (f(400 + 1500 * math.cos(a0)), f(600 + 1500 * math.sin(a0)),
                                                 f(400 + 1500 * math.cos(a1)), f(600 + 1500 * math.sin(a1))))
    b.append('<path d="%s" fill="#fff3c0" opacity="0.45"/>' % " ".join(rays))
    b.append('<circle cx="400" cy="600" r="250" fill="#fffbe8" opacity="0.6" filter="url(#haze)"/>')
    return defs, b


# --------------------------------------------------------------------------
# Assembly
# --------------------------------------------------------------------------

def portrait(name, comment, bg, hair, hair_colors, clothes, eyes_kind, mouth_kind, tilt=0.0,
             props=None, front=None, brow_lift=0, swing=0.0):
    base, light, dark, shine = hair_colors
    defs = common_defs() + hair_defs(base, light, dark)
    bg_defs, bg_body = bg()
    defs += bg_defs
    back, locks, fringe = hair
    # a slightly big head reads better at phone size; scale about the chin
    pivot = "rotate(%s 400 880) translate(400 800) scale(1.12) translate(-400 -800)" % f(tilt)
    body = []
    body += bg_body
    body.append('<g transform="%s">%s</g>' % (pivot, "".join(back)))
    body += neck()
    if front == "arms_up":
        body += arms_up()  # under the top, so the sleeveless armholes cover the joins
    body += outfit(clothes)
    body.append('<g transform="%s">' % pivot)
    body += locks
    body += ears()
    body += face(eyes_kind, mouth_kind, brow_lift)
    body += fringe
    body += earrings(swing)
    body.append('</g>')
    if props:
        body += props()
    return svg_doc("\n  ".join([""] + body), "\n".join(defs), comment)


def all_portraits():
    rng = random.Random(77)
    out = {}
    out["quillo1.svg"] = portrait(
        "quillo1", "Zorelle portrait 1: sunset halo, tangerine blazer, long waves.",
        bg_sunset, hair_waves("#7a4a5e"), ("#3a2130", "#5a3444", "#24121e", "#7a4a5e"),
        "blazer", "open", "smile", tilt=-3)
    out["quillo2.svg"] = portrait(
        "quillo2", "Zorelle portrait 2: lilac bob under a night sky, star-print turtleneck.",
        bg_night, hair_bob("#f1e6ff"), ("#b48cf5", "#d9c4ff", "#7d55d6", "#f1e6ff"),
        "turtleneck", "wide", "grin", tilt=4)
    out["quillo3.svg"] = portrait(
        "quillo3", "Zorelle portrait 3: singing into the microphone in a spotlight.",
        bg_stage, hair_bun("#8a5a4a"), ("#4a2a22", "#6a3e30", "#2a1410", "#8a5a4a"),
        "sequins", "closed", "sing", tilt=-6, props=microphone, brow_lift=6)
    out["quillo4.svg"] = portrait(
        "quillo4", "Zorelle portrait 4: playing the accordion under a cafe awning.",
        bg_cafe, hair_curls("#8a5a44", rng), ("#4a2a1e", "#6e4030", "#2a150e", "#8a5a44"),
        "sweater", "open", "smile", tilt=5, props=accordion)
    out["quillo5.svg"] = portrait(
        "quillo5", "Zorelle portrait 5: celebrating, arms up, confetti everywhere.",
        bg_party, hair_long("#6a4a6e"), ("#2e1a2e", "#4a2c48", "#1a0c1a", "#6a4a6e"),
        "tank", "wide", "grin", tilt=0, front="arms_up", props=party_confetti, brow_lift=8, swing=1)
    return out


def party_confetti():
    rng = random.Random(55)
    colors = ["#ffc933", "#ff8a2a", "#b48cf5", "#ffffff", "#5ad1c7", "#ff5f7a"]
    out = []
    placed = 0
    while placed < 70:
        x, y = rng.uniform(-10, 810), rng.uniform(-10, 1430)
        c = rng.choice(colors)
        a = rng.uniform(0, 180)
        kind = rng.random()
        if 240 < x < 560 and 380 < y < 860:
            continue  # keep her face clear
        placed += 1
        if kind < 0.5:
            w, h = rng.uniform(18, 30), rng.uniform(9, 14)
            out.append('<rect x="%s" y="%s" width="%s" height="%s" rx="3" fill="%s" transform="rotate(%s %s %s)"/>' % (
                f(x - w / 2), f(y - h / 2), f(w), f(h), c, f(a), f(x), f(y)))
        elif kind < 0.7:
            out.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(x), f(y), f(rng.uniform(6, 10)), c))
        elif kind < 0.85:
            out.append('<path d="M%s,%s q10,-14 20,0 t20,0 t20,0" fill="none" stroke="%s" stroke-width="7" '
                       'stroke-linecap="round" transform="rotate(%s %s %s)"/>' % (f(x - 30), f(y), c, f(a), f(x), f(y)))
        else:
            out.append('<path d="%s" fill="%s"/>' % (star_path(x, y, rng.uniform(12, 20), rot=-90 + a), c))
    return ['<g stroke="%s" stroke-width="3" stroke-linejoin="round">%s</g>' % (INK, "".join(out))]

#!/usr/bin/env python3
"""Draws the pictures that differ only in colour: the orbs and the buttons. The results are committed."""

import colorsys
import re
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
PICTURES = ROOT / "assets/pictures"
PALETTE = ROOT / "src/scenes/theme/Palette.h"
WHITE = "#FFFFFF"

# Face and edge of each button.
BUTTONS = {
    "green": ("#55CF2E", "#1A6B1A"),
    "gold": ("#FFB01F", "#9C4700"),
    "blue": ("#2FA4FF", "#11449E"),
    "violet": ("#9B57F5", "#43168F"),
    "pink": ("#FF4F86", "#920F45"),
    "grey": ("#B3A8C2", "#5D5072"),
}

ORB = """\
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <defs>
    <radialGradient id="jelly" gradientUnits="userSpaceOnUse" cx="112" cy="104" r="156">
      <stop offset="0" stop-color="{light}"/>
      <stop offset="0.55" stop-color="{body}"/>
      <stop offset="1" stop-color="{deep}"/>
    </radialGradient>
    <radialGradient id="pool" gradientUnits="userSpaceOnUse" cx="136" cy="246" r="104">
      <stop offset="0" stop-color="{shine}" stop-opacity="0.95"/>
      <stop offset="1" stop-color="{shine}" stop-opacity="0"/>
    </radialGradient>
    <linearGradient id="gloss" gradientUnits="userSpaceOnUse" x1="0" y1="14" x2="0" y2="112">
      <stop offset="0" stop-color="#FFFFFF" stop-opacity="0.62"/>
      <stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/>
    </linearGradient>
  </defs>
  <circle cx="128" cy="128" r="127.5" fill="{rim}"/>
  <circle cx="128" cy="128" r="122" fill="url(#jelly)"/>
  <circle cx="128" cy="128" r="114" fill="url(#pool)"/>
{motif}
  <ellipse cx="126" cy="68" rx="82" ry="54" fill="url(#gloss)"/>
  <path d="M66 220 A111 111 0 0 0 230 172 A132 132 0 0 1 66 220 Z" fill="#FFFFFF" opacity="0.5"/>
  <ellipse cx="72" cy="53" rx="29" ry="14" fill="#FFFFFF" opacity="0.95" transform="rotate(-38 72 53)"/>
  <circle cx="39" cy="88" r="7" fill="#FFFFFF" opacity="0.85"/>
</svg>
"""

# What floats in the jelly: bubbles in the first half of the orbs, glitter in the second.
BUBBLES = """\
  <circle cx="186" cy="190" r="10" fill="#FFFFFF" opacity="0.3"/>
  <circle cx="162" cy="207" r="5.5" fill="#FFFFFF" opacity="0.36"/>
  <circle cx="70" cy="192" r="6.5" fill="#FFFFFF" opacity="0.24"/>"""
GLITTER = """\
  <circle cx="128" cy="128" r="103" fill="none" stroke="#FFFFFF" stroke-width="5" opacity="0.26"/>
  <path d="M190 42 Q193 61 212 64 Q193 67 190 86 Q187 67 168 64 Q187 61 190 42 Z" fill="#FFFFFF" opacity="0.9"/>
  <path d="M78 180 Q80 193 93 195 Q80 197 78 210 Q76 197 63 195 Q76 193 78 180 Z" fill="#FFFFFF" opacity="0.7"/>"""

FACE = """\
  <defs>
    <linearGradient id="face" gradientUnits="userSpaceOnUse" x1="0" y1="6" x2="0" y2="118">
      <stop offset="0" stop-color="{light}"/>
      <stop offset="0.6" stop-color="{body}"/>
      <stop offset="1" stop-color="{shade}"/>
    </linearGradient>
    <linearGradient id="gloss" gradientUnits="userSpaceOnUse" x1="0" y1="10" x2="0" y2="62">
      <stop offset="0" stop-color="#FFFFFF" stop-opacity="0.5"/>
      <stop offset="1" stop-color="#FFFFFF" stop-opacity="0.04"/>
    </linearGradient>
  </defs>"""

BUTTON = """\
<svg xmlns="http://www.w3.org/2000/svg" width="144" height="144" viewBox="0 0 144 144" data-border="68 72 68 64">
{face}
  <rect x="2" y="14" width="140" height="130" rx="52" fill="#1B0833" opacity="0.22"/>
  <rect x="1" y="1" width="142" height="136" rx="52" fill="{rim}"/>
  <rect x="6" y="14" width="132" height="118" rx="47" fill="{deep}"/>
  <rect x="6" y="6" width="132" height="113" rx="47" fill="url(#face)"/>
  <rect x="15" y="11" width="114" height="92" rx="41" fill="url(#gloss)"/>
  <ellipse cx="35" cy="28" rx="14" ry="7" fill="#FFFFFF" opacity="0.9" transform="rotate(-36 35 28)"/>
</svg>
"""

ROUND_BUTTON = """\
<svg xmlns="http://www.w3.org/2000/svg" width="180" height="180" viewBox="0 0 136 136">
{face}
  <circle cx="68" cy="73" r="63" fill="#1B0833" opacity="0.22"/>
  <circle cx="68" cy="66" r="65" fill="{rim}"/>
  <circle cx="68" cy="66" r="60" fill="{deep}"/>
  <ellipse cx="68" cy="61.5" rx="58.5" ry="55.5" fill="url(#face)"/>
  <ellipse cx="68" cy="50" rx="47" ry="39" fill="url(#gloss)"/>
  <ellipse cx="39" cy="27" rx="12" ry="6" fill="#FFFFFF" opacity="0.9" transform="rotate(-40 39 27)"/>
</svg>
"""


def channels(colour):
    return [int(colour[i : i + 2], 16) / 255 for i in (1, 3, 5)]


def written(rgb):
    return "#" + "".join(f"{round(value * 255):02X}" for value in rgb)


def mix(first, second, share):
    return written(a + (b - a) * share for a, b in zip(channels(first), channels(second)))


def darken(body, edge, share):
    """Towards the edge colour, but more saturated than a plain mix, which would look muddy."""
    hue, saturation, value = colorsys.rgb_to_hsv(*channels(mix(body, edge, share)))
    return written(colorsys.hsv_to_rgb(hue, min(1, saturation * 1.15), min(1, value * 1.06)))


def shades(body, edge):
    return {
        "body": body,
        "shine": mix(body, WHITE, 0.55),
        "light": mix(body, WHITE, 0.24),
        "shade": darken(body, edge, 0.14),
        "deep": darken(body, edge, 0.52),
        "rim": darken(body, edge, 0.9),
    }


def write(name, picture):
    path = PICTURES / f"{name}.svg"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(picture)


def main():
    orbs = re.findall(r'"(orbs/\w+)", Color::Rgb\(0x(\w+)\), Color::Rgb\(0x(\w+)\)', PALETTE.read_text())
    for level, (name, body, outline) in enumerate(orbs):
        motif = BUBBLES if level < len(orbs) / 2 else GLITTER
        write(name, ORB.format(motif=motif, **shades(f"#{body}", f"#{outline}")))
    for name, (body, edge) in BUTTONS.items():
        colours = shades(body, edge)
        face = FACE.format(**colours)
        write(f"buttons/{name}", BUTTON.format(face=face, **colours))
        write(f"buttons/round-{name}", ROUND_BUTTON.format(face=face, **colours))


if __name__ == "__main__":
    main()

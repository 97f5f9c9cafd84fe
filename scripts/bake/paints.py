"""Paints that are derived from one colour, so that all the art is lit and outlined alike."""

import colorsys


def _shade(base: str, lightness, saturation=lambda s: s, hue_shift=0.0) -> str:
    h, l, s = colorsys.rgb_to_hls(*(int(base[i : i + 2], 16) / 255 for i in (0, 2, 4)))
    if 0.06 < h < 0.2:  # Darkened yellow turns olive unless it leans to orange.
        h -= hue_shift
    return "#" + "".join(f"{round(c * 255):02X}" for c in colorsys.hls_to_rgb(h, lightness(l), saturation(s)))


def light(base):
    return _shade(base, lambda l: l + (1 - l) * 0.5)


def dark(base):
    return _shade(base, lambda l: l * 0.82, lambda s: s * 0.82, 0.015)


def edge(base):
    return _shade(base, lambda l: l * 0.5, lambda s: min(s, 0.62), 0.04)


FLAT = {"light": light, "dark": dark, "edge": edge}

GRADIENTS = {
    "round": ("radialGradient", 'cx=".35" cy=".28" r=".85"', 0.55),
    "down": ("linearGradient", 'x2="0" y2="1"', 0.5),
    "side": ("linearGradient", 'x2="1"', 0.45),
}


def gradient(kind: str, base: str) -> str:
    tag, geometry, middle = GRADIENTS[kind]
    return (
        f'<{tag} id="{kind}-{base}" {geometry}><stop stop-color="{light(base)}"/>'
        f'<stop offset="{middle}" stop-color="#{base}"/><stop offset="1" stop-color="{dark(base)}"/></{tag}>'
    )

"""Bakes one sheet of SVG art into PNGs and a header that names them. docs/assets.md describes the sheets."""

import argparse
import copy
import functools
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

import paints
from common import cached, write_if_changed

ART = Path(__file__).resolve().parents[2] / "assets" / "art"
SHARED = ART / "shared.svg"
TO_PALETTE = "pngquant --quality=92-100 --speed=5 --floyd=0.6 --strip --skip-if-larger --force".split()
PAINT = re.compile(rf"({'|'.join([*paints.FLAT, *paints.GRADIENTS])})-([0-9A-Fa-f]{{6}})")


@functools.cache
def read(sheet: Path) -> dict[str, ET.Element]:
    """The sheet's elements by id, in order."""
    try:
        elements = list(ET.parse(sheet).iter())
    except (ET.ParseError, OSError) as error:
        sys.exit(f"{sheet}: {error}")
    named = {}
    for element in elements:
        element.tag = element.tag.rpartition("}")[2]
        if (name := element.get("id")) and named.setdefault(name, element) is not element:
            sys.exit(f"{sheet}: the id {name} is used twice")
    return named


@dataclass
class Picture:
    name: str
    symbol: ET.Element
    tint: str | None
    sets: list[str]

    @property
    def box(self):
        return [float(number) for number in self.symbol.get("viewBox").split()]

    @property
    def density(self):
        return float(self.symbol.get("data-density", 1.5))

    @property
    def has_small_copy(self):
        """All but tiny pictures are also baked at two thirds, which takes a small screen half the time and memory."""
        return self.density > 1.3 and self.box[2] * self.box[3] > 10_000

    @property
    def files(self) -> dict[str, float]:
        small = {f"{self.name}.small.png": self.density * 2 / 3} if self.has_small_copy else {}
        return {f"{self.name}.png": self.density} | small


@functools.cache
def pictures(sheet: Path) -> dict[str, Picture]:
    """One for each symbol, or for each of its tints."""
    found = []
    for name, symbol in read(sheet).items():
        if symbol.tag != "symbol":
            continue
        sets = symbol.get("data-set", "").split()
        tints = [pair.split(":") for pair in symbol.get("data-tints", "").split()]
        found += [Picture(f"{name}_{suffix}", symbol, tint, [name, *sets]) for suffix, tint in tints]
        if not tints:
            found.append(Picture(name, symbol, None, sets))
    return {picture.name: picture for picture in found}


class Document:
    """A stand-alone SVG of one picture, holding only what that picture refers to."""

    def __init__(self):
        self.ids = {}
        self.defs = []
        self.sheets = set()

    def of(self, sheet: Path, picture: Picture) -> str:
        top = self.bring(sheet, picture.name, None)
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{picture.symbol.get("viewBox")}" '
            'preserveAspectRatio="none" stroke-linejoin="round" stroke-linecap="round" font-family="Quicksand" '
            f'font-weight="bold"><defs>{"".join(self.defs)}</defs><use href="#{top}"/></svg>'
        )

    def bring(self, sheet: Path, name: str, tint: str | None) -> str:
        """Copies an element into the document and returns its id there."""
        self.sheets.add(sheet)
        if picture := pictures(sheet).get(name):
            source, tint = picture.symbol, picture.tint or tint
        elif (source := read(sheet).get(name)) is None:
            if name not in read(SHARED):
                sys.exit(f"{sheet}: nothing has the id {name}")
            return self.bring(SHARED, name, tint)

        key = (sheet, name, tint)
        if key not in self.ids:
            self.ids[key] = f"n{len(self.ids)}"
            element = copy.deepcopy(source)
            self.link(element, sheet, tint)
            element.set("id", self.ids[key])
            if element.tag == "symbol":
                element.tag = "g"
            self.defs.append(ET.tostring(element, encoding="unicode").strip())
        return self.ids[key]

    def link(self, element: ET.Element, sheet: Path, tint: str | None) -> None:
        tint = element.get("data-tint", tint)
        for attribute, value in element.items():
            if "TINT" in value and not tint:
                sys.exit(f"{sheet}: TINT is used in {attribute}={value} with no tint given")
            value = value.replace("TINT", tint or "")
            if attribute == "href":
                file, _, name = value.partition("#")
                value = "#" + self.bring((sheet.parent / file).resolve() if file else sheet, name, tint)
            element.set(attribute, re.sub(r"url\(#([^)]+)\)", lambda url: self.paint(sheet, url[1], tint), value))
        element.attrib.pop("id", None)
        for child in element:
            self.link(child, sheet, tint)

    def paint(self, sheet: Path, name: str, tint: str | None) -> str:
        derived = PAINT.fullmatch(name)
        if not derived:
            return f"url(#{self.bring(sheet, name, tint)})"
        kind, base = derived.groups()
        if kind in paints.FLAT:
            return paints.FLAT[kind](base)
        if (gradient := paints.gradient(kind, base)) not in self.defs:
            self.defs.append(gradient)
        return f"url(#{name})"


def render(svg: str, size: tuple[int, int], path: Path) -> None:
    subprocess.run(["rsvg-convert", "-w", str(size[0]), "-h", str(size[1]), "-o", path], input=svg.encode(), check=True)
    # It leaves the file alone, with one of these statuses, if a palette would look worse or be no smaller.
    if subprocess.run([*TO_PALETTE, "--output", path, path]).returncode not in (0, 98, 99):
        sys.exit(f"pngquant failed on {path}")


def bake(sheet: Path, folder: Path, cache: Path) -> set[Path]:
    """Writes the sheet's PNGs and returns the sheets that they were made from."""
    sources = {sheet, SHARED}
    jobs = {}
    with ThreadPoolExecutor(4) as pool:
        for picture in pictures(sheet).values():
            document = Document()
            svg = document.of(sheet, picture)
            sources |= document.sheets
            for file, density in picture.files.items():
                size = tuple(round(side * density) for side in picture.box[2:])
                make = functools.partial(render, svg, size)
                jobs[file] = pool.submit(cached, cache, repr((svg, size, TO_PALETTE)), folder / file, make)
    for job in jobs.values():
        job.result()
    for stale in folder.glob("*.png"):
        if stale.name not in jobs:
            stale.unlink()
    return sources


def header(sheet: Path, prefix: str) -> str:
    lines, sets = [], {}
    for picture in pictures(sheet).values():
        x, y, width, height = picture.box
        numbers = f"{{{x}f, {-y - height}f, {width}f, {height}f}}, {float(picture.symbol.get('data-border', 0))}f"
        small = str(picture.has_small_copy).lower()
        lines.append(f'inline constexpr Art {picture.name}{{"{prefix}/{picture.name}", {numbers}, {picture.density}f, {small}}};')
        for name in picture.sets:
            sets.setdefault(name, []).append(picture.name)
    lines += [f"inline constexpr std::array<Art, {len(names)}> {name}{{{', '.join(names)}}};" for name, names in sets.items()]
    return (
        f"// Baked from assets/art/{prefix}.svg.\n#pragma once\n\n#include <array>\n\n"
        f'#include "engine/render/sprite.h"\n\nnamespace kitchen::art::{prefix.replace("/", "::")} {{\n'
        + "\n".join(lines)
        + "\n}\n"
    )


def contact_sheet(sheet: Path, folder: Path, path: Path) -> None:
    names = list(pictures(sheet))
    columns = max(round(len(names) ** 0.5 * 1.2), 1)
    side = min(1500 // columns, 400)
    cells = ""
    for index, name in enumerate(names):
        x, y = index % columns * side, index // columns * (side + 20)
        cells += (
            f'<image href="{name}.png" x="{x + 6}" y="{y + 6}" width="{side - 12}" height="{side - 12}"/>'
            f'<text x="{x + side / 2}" y="{y + side + 10}" font-size="15" text-anchor="middle">{name}</text>'
        )
    height = -(-len(names) // columns) * (side + 20)
    page = folder / "contact.svg"
    page.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" width="{columns * side}" height="{height}">{cells}</svg>')
    subprocess.run(["rsvg-convert", "-b", "#CFE3E8", "-o", path, page], check=True)


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sheet", type=lambda text: Path(text).resolve())
    parser.add_argument("--out", type=Path, required=True, help="the folder for the PNGs")
    parser.add_argument("--cache", type=Path, required=True)
    parser.add_argument("--header", type=Path)
    parser.add_argument("--stamp", type=Path, help="touched at the end; STAMP.d lists the sheets that were read")
    parser.add_argument("--contact-sheet", type=Path, help="a PNG of all the pictures, to look at")
    options = parser.parse_args()

    sources = bake(options.sheet, options.out, options.cache)
    if options.header:
        write_if_changed(options.header, header(options.sheet, str(options.sheet.relative_to(ART).with_suffix(""))))
    if options.stamp:
        needs = " ".join(str(source).replace(" ", "\\ ") for source in sorted(sources))
        write_if_changed(Path(f"{options.stamp}.d"), str(options.stamp).replace(" ", "\\ ") + f": {needs}\n")
        options.stamp.touch()
    if options.contact_sheet:
        contact_sheet(options.sheet, options.out, options.contact_sheet)


if __name__ == "__main__":
    main()

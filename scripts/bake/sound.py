"""Bakes the sound recipes into WAVs and a header that names them. docs/assets.md describes the recipes."""

import argparse
import functools
import math
import random
import re
import subprocess
import wave
from array import array
from dataclasses import dataclass, field
from pathlib import Path

from common import cached, write_if_changed

BAKER = Path(__file__).read_text()
RATE = 32000
PEAK = 10 ** (-4 / 20)
SEMITONES = dict(zip("CDEFGAB", (-9, -7, -5, -4, -2, 0, 2)))


@dataclass
class Recipe:
    name: str
    settings: list[str]
    layers: list[list[str]] = field(default_factory=list)

    def setting(self, key: str, default: float) -> float:
        return float(dict(pair.split("=") for pair in self.settings).get(key, default))


def parse(files: list[Path]) -> dict[str, dict[str, Recipe]]:
    book = {"instrument": {}, "sound": {}}
    for file in files:
        for line in file.read_text().splitlines():
            words = re.sub(r"(^|\s)#.*", "", line).split()
            if words and words[0] in book:
                recipe = book[words[0]][words[1]] = Recipe(words[1], words[2:])
            elif words:
                recipe.layers.append(words)
    return book


def number(word: str, dice: random.Random) -> str:
    """Works out "C5" (a note), "3~7" (drawn at random) and "440*2"; any other word is left to SoX."""
    if note := re.fullmatch(r"([A-G])(#?)(\d)", word):
        return f"{440 * 2 ** ((SEMITONES[note[1]] + len(note[2])) / 12 + int(note[3]) - 4):.2f}"
    if "/" in word:
        return "/".join(number(part, dice) for part in word.split("/"))
    if "*" in word:
        return f"{math.prod(float(number(part, dice)) for part in word.split('*')):.4f}"
    if "~" in word:
        return f"{dice.uniform(*map(float, word.split('~'))):.4f}"
    return word


def flatten(layer: list[str], instruments, dice, start=0.0, gain=1.0):
    """Yields (start, gain, SoX effects) for everything that a layer plays."""
    start += float(number(layer[0], dice))
    gain *= float(number(layer[1], dice))
    verb, *words = layer[2:]
    if verb == "notes":
        beat, instrument, length, *notes = words
        for index, chord in enumerate(note for note in notes if note != "|"):
            for note in chord.split("+") if chord != "-" else []:
                yield from flatten([f"{index}*{beat}", "1", instrument, note, length], instruments, dice, start, gain)
    elif verb == "scatter":
        count, span, *what = words
        for _ in range(int(count)):
            yield from flatten([f"0~{span}", "0.35~1", *what], instruments, dice, start, gain)
    elif verb in instruments:
        values = dict(zip(instruments[verb].settings, (number(word, dice) for word in words), strict=True))
        for inner in instruments[verb].layers:
            filled = [re.sub(r"[A-Z]{3,}", lambda name: values[name[0]], word) for word in inner]
            yield from flatten(filled, instruments, dice, start, gain)
    else:
        yield start, gain, tuple(number(word, dice) for word in layer[2:])


@functools.cache
def synthesise(effects: tuple[str, ...]) -> list[float]:
    # SoX plucks strings only at 44.1 kHz, and resamples at the end.
    command = ["sox", "-R", "-V1", "-r", "44100", "-c", "1", "-n", "-r", str(RATE), "-t", "f32", "-", *effects]
    samples = array("f", subprocess.run(command, stdout=subprocess.PIPE, check=True).stdout)
    peak = max(map(abs, samples))
    return [sample / peak for sample in samples]


def mix(parts, loop: float, level: float, path: Path) -> None:
    track = []
    for start, gain, effects in parts:
        samples, at = synthesise(effects), round(start * RATE)
        track += [0.0] * (at + len(samples) - len(track))
        track[at : at + len(samples)] = [old + new * gain for old, new in zip(track[at : at + len(samples)], samples)]
    if loop:  # What rings on past the end sounds at the beginning, which leaves no seam.
        length = round(loop * RATE)
        track = [sum(track[index::length]) for index in range(length)]
    else:  # A sound counts as playing to its end, so it ends where it can no longer be heard.
        floor = max(map(abs, track)) / 500
        while abs(track[-1]) < floor:
            track.pop()

    window = RATE // 10
    loudest = max(math.sqrt(sum(s * s for s in track[at : at + window]) / window) for at in range(0, len(track), window // 2))
    scale = min(10 ** (level / 20) / loudest, PEAK / max(map(abs, track))) * 32767
    with wave.open(str(path), "wb") as out:
        out.setparams((1, 2, RATE, 0, "NONE", ""))
        out.writeframes(array("h", (round(sample * scale) for sample in track)).tobytes())


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("recipes", type=Path, nargs="+")
    for option in ("--out", "--cache", "--header", "--stamp"):
        parser.add_argument(option, type=Path, required=True)
    options = parser.parse_args()

    book = parse(options.recipes)
    clips = []
    for name, recipe in book["sound"].items():
        dice = random.Random(name)
        parts = [part for layer in recipe.layers for part in flatten(layer, book["instrument"], dice)]
        loop = recipe.setting("loop", 0)
        level = recipe.setting("level", -21 if loop else -17)
        target = options.out / f"{name}.wav"
        cached(options.cache, repr((parts, loop, level, BAKER)), target, lambda path: mix(parts, loop, level, path))
        with wave.open(str(target)) as baked:
            clips.append(f'    {{"{name}", {baked.getnframes() / RATE:.3f}f, {str(bool(loop)).lower()}}},\n')

    write_if_changed(
        options.header,
        '// Baked from assets/sound.\n#pragma once\n\n#include "engine/audio/mixdown.h"\n\nnamespace kitchen {\n'
        f"static_assert(SoundClip::sampleRate == {RATE});\n"
        f"enum class Sound {{ {', '.join(book['sound'])} }};\n"
        f"/// In the order of `Sound`.\ninline constexpr SoundClip soundClips[]{{\n{''.join(clips)}}};\n}}\n",
    )
    options.stamp.touch()


if __name__ == "__main__":
    main()

"""What the art baker and the sound baker share."""

import hashlib
import os
import shutil
from pathlib import Path


def write_if_changed(path: Path, text: str) -> None:
    """Leaves an unchanged header untouched, so that nothing is recompiled for it."""
    if not path.exists() or path.read_text() != text:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)


def cached(cache: Path, source: str, target: Path, make) -> None:
    """Puts at `target` what `make(path)` writes, calling it only for a `source` that was never baked."""
    entry = cache / (hashlib.sha1(source.encode()).hexdigest() + target.suffix)
    if not entry.exists():
        cache.mkdir(parents=True, exist_ok=True)
        draft = entry.with_name(f"{os.getpid()}-{target.name}")
        make(draft)
        draft.replace(entry)
    target.parent.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(entry, target)

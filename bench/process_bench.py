"""Measures the game from outside, against a bare window. It needs an X display: process_bench.py BUILD_FOLDER"""

import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

BUILD = Path(sys.argv[1])
os.environ["SDL_AUDIODRIVER"] = "dummy"


def start_until_shown(command) -> tuple[subprocess.Popen, float]:
    start = time.perf_counter()
    process = subprocess.Popen(command, stderr=subprocess.PIPE, text=True)
    if not any("first picture" in line for line in process.stderr):
        sys.exit(f"{command[0]} showed nothing")
    return process, time.perf_counter() - start


def time_to_first_picture(command) -> float:
    process, seconds = start_until_shown(command)
    process.terminate()
    process.wait()
    return seconds


def peak_megabytes(command) -> float:
    _, status, usage = os.wait4(subprocess.Popen(command, stderr=subprocess.DEVNULL).pid, 0)
    if status:
        sys.exit(f"{command[0]} failed")
    return usage.ru_maxrss / 1024


def processor_share_while_hidden(command) -> float:
    def busy_seconds():
        return sum(map(int, Path(f"/proc/{process.pid}/stat").read_text().split()[13:15])) / os.sysconf("SC_CLK_TCK")

    process, _ = start_until_shown(command)
    subprocess.run(["xdotool", "search", "--sync", "--name", "Frostwick Kitchen", "windowunmap", "--sync"], check=True)
    time.sleep(1)
    before = busy_seconds()
    time.sleep(5)
    share = (busy_seconds() - before) / 5
    process.terminate()
    process.wait()
    return share


with tempfile.TemporaryDirectory() as folder:
    subprocess.run(["cmake", "--install", BUILD, "--prefix", f"{folder}/usr"], stdout=subprocess.DEVNULL, check=True)
    size = sum(file.stat().st_size for file in Path(folder).rglob("*") if file.is_file())
    print(f"installed: {size / 1e6:.1f} MB (aim: at most 30)")

    bare = [BUILD / "bare_window"]
    game = [f"{folder}/usr/bin/frostwick", "--verbose", "--size", "720x1280", "--data-dir", f"{folder}/data"]
    bare_time, game_time = map(min, zip(*((time_to_first_picture(bare), time_to_first_picture(game)) for _ in range(7))))
    print(f"first picture: {game_time / bare_time:.2f} times a bare window's {bare_time * 1000:.0f} ms (aim: at most 2)")
    print(f"processor while hidden: {processor_share_while_hidden(game):.1%} of one core")

    bare_peak, game_peak = peak_megabytes(bare), peak_megabytes([BUILD / "scene_bench", "memory"])
    print(f"peak memory: {game_peak - bare_peak:.1f} MB above a bare window's {bare_peak:.0f} (aim: at most 80)")

"""Builds the game's resources folder from the sources beside this file."""
import argparse
import importlib
import multiprocessing
import os
import pkgutil
import time
from pathlib import Path

from kit.picture import encode

SOURCES = Path(__file__).parent
NOT_FAMILIES = {"build", "sheet", "kit"}

# Filled before the workers fork, so a maker may be any closure: only its path is sent to them.
makers = {}


def family_names():
    return sorted({module.name for module in pkgutil.iter_modules([str(SOURCES)])} - NOT_FAMILIES)


def collect(names):
    for name in names:
        for path, maker in getattr(importlib.import_module(name), "outputs", dict)().items():
            if path in makers:
                raise SystemExit(f"{name} makes {path}, which another module makes too")
            makers[path] = maker


def make(path):
    started = time.perf_counter()
    try:
        product = makers[path]()
        files = product.files(path) if hasattr(product, "files") else {path: encode(product)}
    except Exception as error:
        raise RuntimeError(f"could not make {path}") from error
    return path, files, time.perf_counter() - started


def write_if_changed(file, content):
    if not file.is_file() or file.read_bytes() != content:
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_bytes(content)


def remove_stale(folder, wanted):
    for entry in sorted(folder.rglob("*"), reverse=True):
        if entry.is_file() and entry not in wanted:
            entry.unlink()
        elif entry.is_dir() and not any(entry.iterdir()):
            entry.rmdir()


def build(folder, jobs):
    """Makes every collected output. Returns the files written and the seconds that each output took."""
    written, seconds = set(), {}
    with multiprocessing.get_context("fork").Pool(jobs) as pool:
        # Sorting puts the slowest outputs (fonts, music, skeletons) first, which keeps all workers busy.
        for path, files, spent in pool.imap_unordered(make, sorted(makers)):
            seconds[path] = spent
            for name, content in files.items():
                write_if_changed(folder / name, content)
                written.add(folder / name)
    return written, seconds


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path)
    parser.add_argument("--only", nargs="+", metavar="MODULE", help="build these modules and remove nothing")
    parser.add_argument("--match", default="", metavar="TEXT", help="build the paths that hold TEXT and remove nothing")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--times", action="store_true", help="list the slowest outputs")
    options = parser.parse_args()

    collect(options.only or family_names())
    for path in [path for path in makers if options.match not in path]:
        del makers[path]
    written, seconds = build(options.output, options.jobs)
    if not options.only and not options.match:
        # Only our own folders are swept, so that a mistyped output path costs nobody their files.
        for top in {path.split("/")[0] for path in makers}:
            remove_stale(options.output / top, written)
    if options.times:
        for path in sorted(seconds, key=seconds.get, reverse=True)[:15]:
            print(f"{seconds[path]:6.2f} s  {path}")
    print(f"{len(written)} resources in {options.output}")


if __name__ == "__main__":
    main()

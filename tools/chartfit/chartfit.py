#!/usr/bin/python3
"""The chart generator: completes the flight-manual charts that the chart data
prints only in part.

For every chart family (a module in families/) it reads the given lines
(given/*.json, the chart data as printed), the prescribed structure of every
missing line (breakpoints and piece degrees) and the values the charts must
meet, fits each missing line into exactly its structure by constrained least
squares (fitlib.py) and writes the family's C++ table (every line marked Given
or Fitted). The models and choices of each family are written down in its
module and in MODELS.md.

    chartfit.py          write every table
    chartfit.py --check  regenerate in memory; fail when a committed table
                         differs by more than 1e-9 relative
    chartfit.py FAMILY   only that family

Deterministic: the same inputs give the same tables. Never edit its output.
"""
from __future__ import annotations

import importlib
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import fitlib  # noqa: E402

FAMILIES_DIR = HERE / "families"


def families(only=None):
    names = sorted(p.stem for p in FAMILIES_DIR.glob("*.py") if not p.stem.startswith("_"))
    for n in names:
        if only and n not in only:
            continue
        yield n, importlib.import_module(f"families.{n}")


def main(argv):
    check = "--check" in argv
    only = [a for a in argv if not a.startswith("--")]
    failed = []
    for name, mod in families(only):
        text = mod.generate()  # returns (relative output path, C++ text)
        rel, cpp = text
        path = fitlib.ROOT / rel
        if check:
            old = path.read_text(encoding="utf-8") if path.exists() else ""
            why = fitlib.same_within(old, cpp) if old else "missing"
            if why:
                failed.append(f"{rel}: {why}")
            else:
                print(f"chartfit: {rel} up to date")
        else:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(cpp, encoding="utf-8")
            print(f"chartfit: wrote {rel}")
    if failed:
        print("chartfit: committed tables differ from the generator's output:", file=sys.stderr)
        for f in failed:
            print("  " + f, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

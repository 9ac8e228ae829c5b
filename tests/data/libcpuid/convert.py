#!/usr/bin/env python3
"""Converts libcpuid's x86 test files into Zelvo's dump format and a file of expected values.

A libcpuid test file (tests/**/*.test in libcpuid's source) is a raw CPUID dump, a line of 80
dashes, then the values cpuid_tool prints for it: one block of fields for each kind of core
("purpose"), each block separated by another line of dashes. For every x86 test file this writes,
under the same relative folder:

  NAME.txt       the registers in Zelvo's dump format (tests/data/cpuid-dumps/README.md), one
                 "Logical CPU" section a processor, leaves in order, "[SL nn]" on leaves with
                 subleafs; the dump's comments are dropped
  NAME.expected  "field=value" lines, one a line, in libcpuid's order; "purpose=" starts a block

The dump formats libcpuid's tests are written in, each read as libcpuid reads it, except for the
subleafs of a leaf written without "[SL nn]": like Zelvo's reader, consecutive lines of one leaf
are subleafs 0, 1, 2... and a leaf that stands again keeps its first lines:
  AIDA64 reports: "------[ Logical CPU #n ]------", "------[ CPUID Registers / Logical CPU #n ]------"
  older reports:  "CPUID Registers (CPU #n):" and "CPUID 00000000  <tab>00000005-..." lines
  a dumper's:     "CPU#000 AffMask: 0x..."
  cpuid_tool's:   "basic_cpuid[n]=...", "ext_cpuid[n]=...", "intel_fn4[n]=..." (subleaf n) and the
                  other arrays, under "_________________ Logical CPU #n _________________"
A processor section without a single leaf line (a truncated dump) is left out.

Usage: convert.py LIBCPUID_TESTS_FOLDER [OUTPUT_FOLDER]   (the output defaults to this folder)
"""

import pathlib
import re
import sys

FIELDS = [
    "architecture", "feature-level", "purpose", "family", "model", "stepping", "extfamily", "extmodel",
    "cores", "logical",
    "l1d-cache", "l1i-cache", "l2-cache", "l3-cache", "l4-cache",
    "l1d-assoc", "l1i-assoc", "l2-assoc", "l3-assoc", "l4-assoc",
    "l1d-cacheline", "l1i-cacheline", "l2-cacheline", "l3-cacheline", "l4-cacheline",
    "l1d-instances", "l1i-instances", "l2-instances", "l3-instances", "l4-instances",
    "sse-size", "codename", "technology", "flags",
]
DELIMITER = "-" * 80

# cpuid_tool's register arrays: (first leaf, whether the index is the subleaf of that leaf).
ARRAYS = {
    "basic_cpuid": (0x0, False),
    "ext_cpuid": (0x80000000, False),
    "intel_fn4": (0x4, True),
    "intel_fn11": (0xB, True),
    "intel_fn12h": (0x12, True),
    "intel_fn14h": (0x14, True),
    "amd_fn8000001dh": (0x8000001D, True),
    "amd_fn80000026h": (0x80000026, True),
}

HEADERS = [
    re.compile(r"^-+\[ (CPUID Registers / )?Logical CPU #\d+( [^\]]*)? \]-+$"),
    re.compile(r"^CPUID Registers \(CPU #\d+[^)]*\):$"),
    re.compile(r"^CPU#\d+ AffMask: "),
    re.compile(r"^_________________ Logical CPU #\d+ _+$"),
]
LEAF = re.compile(r"^CPUID ([0-9A-Fa-f]{8})\s*:?\s*([0-9A-Fa-f]{8})[-\s]([0-9A-Fa-f]{8})[-\s]"
                  r"([0-9A-Fa-f]{8})[-\s]([0-9A-Fa-f]{8})(\s.*)?$")
ARRAY = re.compile(r"^([a-z0-9_]+)\[(\d+)\]=([0-9a-fA-F]+)\s+([0-9a-fA-F]+)\s+([0-9a-fA-F]+)\s+([0-9a-fA-F]+)$")
SUBLEAF = re.compile(r"\[SL ([0-9A-Fa-f]+)\]")


class Processor:
    def __init__(self):
        self.table = {}
        self.previous = None

    def add(self, leaf, subleaf, regs):
        if subleaf is None:
            subleaf = self.previous[1] + 1 if self.previous and self.previous[0] == leaf else 0
        self.table.setdefault((leaf, subleaf), regs)
        self.previous = (leaf, subleaf)


def parse_dump(lines, name):
    processors = []
    for number, raw in enumerate(lines, 1):
        line = raw.strip()
        if not line or line.startswith("version="):
            continue
        if any(h.match(line) for h in HEADERS):
            processors.append(Processor())
            continue
        if not processors:
            processors.append(Processor())
        m = LEAF.match(line)
        if m:
            sl = SUBLEAF.search(m.group(6) or "")
            processors[-1].add(int(m.group(1), 16), int(sl.group(1), 16) if sl else None,
                               [int(m.group(i), 16) for i in range(2, 6)])
            continue
        m = ARRAY.match(line)
        if m and m.group(1) in ARRAYS:
            base, by_subleaf = ARRAYS[m.group(1)]
            index = int(m.group(2))
            regs = [int(m.group(i), 16) for i in range(3, 7)]
            if by_subleaf:
                processors[-1].add(base, index, regs)
            else:
                processors[-1].add(base + index, 0, regs)
            continue
        sys.exit(f"{name}:{number}: not a CPUID line: {line!r}")
    return [p for p in processors if p.table]


def dump_text(processors):
    out = []
    for i, p in enumerate(processors):
        out.append(f"------[ Logical CPU #{i} ]------")
        keys = sorted(p.table)
        for j, (leaf, subleaf) in enumerate(keys):
            regs = "-".join(f"{r:08X}" for r in p.table[(leaf, subleaf)])
            line = f"CPUID {leaf:08X}: {regs}"
            following = keys[j + 1] if j + 1 < len(keys) else None
            if subleaf != 0 or (following and following[0] == leaf):
                line += f" [SL {subleaf:02X}]"
            out.append(line)
    return "\n".join(out) + "\n"


def expected_text(values, source):
    out = [f"# libcpuid's expected values for {source}, one a line"]
    for i, value in enumerate(values):
        out.append(f"{FIELDS[i % len(FIELDS)]}={value}")
    return "\n".join(out) + "\n"


def convert(tests, output):
    count = 0
    for test in sorted(tests.rglob("*.test")):
        relative = test.relative_to(tests)
        if relative.parts[0] == "arm":
            continue
        lines = test.read_text(encoding="latin-1").split("\n")
        cut = next(i for i, line in enumerate(lines) if line.strip() == DELIMITER)
        values = [line.strip() for line in lines[cut + 1:] if line.strip() and line.strip() != DELIMITER]
        if len(values) % len(FIELDS) != 0 or values[0] != "x86":
            sys.exit(f"{relative}: {len(values)} expected values, not blocks of {len(FIELDS)} x86 fields")
        processors = parse_dump(lines[:cut], relative)
        target = output / relative.with_suffix("")
        target.parent.mkdir(parents=True, exist_ok=True)
        target.with_name(target.name + ".txt").write_text(dump_text(processors))
        target.with_name(target.name + ".expected").write_text(expected_text(values, relative.as_posix()))
        count += 1
    print(f"converted {count} test files into {output}")


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    convert(pathlib.Path(sys.argv[1]),
            pathlib.Path(sys.argv[2]) if len(sys.argv) == 3 else pathlib.Path(__file__).resolve().parent)

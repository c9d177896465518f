#!/usr/bin/env python3
"""Compares what two builds of dorvex-table write for real water.

    compare_builds.py OLD_DORVEX_TABLE NEW_DORVEX_TABLE [--waters N] [--seed S]

Runs --water, --ccpp, --analysis and --dose with both programs on the reference
tables of the shared water folder and on N seeded random waters (10,000 unless
told), and compares every cell of their CSV output by the column's name: a
number differing by more than 1e-12 relative (and 1e-300 absolute) is named,
as is a text that differs and a column only one build writes. A restructuring
of the model is to change no number; a change meant to move one shows here
as the cells it moved, and nothing else.

Prints a summary per question and the cells beyond; exits 1 when any cell
differs, 0 when none does.
"""

import argparse
import csv
import io
import math
import os
import random
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

RELATIVE = 1e-12
SHOWN_PER_QUESTION = 20
HERE = os.path.dirname(os.path.abspath(__file__))
SHARED = os.path.normpath(os.path.join(HERE, "..", "..", "..", "shared", "water"))

ANALYSIS_HEADER = [
    "name", "temperature_c", "ph", "ph_temperature_c", "ca_mg_per_l", "mg_mg_per_l",
    "na_mg_per_l", "k_mg_per_l", "cl_mg_per_l", "so4_mg_per_l", "no3_mg_per_l",
    "alkalinity_mg_per_l_as_caco3",
]

# The doses compared: chemical, target and options, each over every water.
DOSES = [
    ("NaOH", "ph=8.5", []),
    ("Ca(OH)2", "ccpp=4", []),
    ("CO2", "si=0", []),
    ("HCl", "ph=7", []),
    ("H2SO4", "si=-0.2", []),
    ("Na2CO3", "ph=9.5", ["--soften"]),
]


def run(program, arguments):
    result = subprocess.run([program, *arguments], capture_output=True, env=dict(os.environ, LC_ALL="C.UTF-8"))
    return result.returncode, result.stdout.decode("utf-8")


def rows_of(text):
    return list(csv.DictReader(io.StringIO(text)))


def number(text):
    try:
        return float(text)
    except ValueError:
        return None


class Comparison:
    def __init__(self, question):
        self.question = question
        self.cells = 0
        self.beyond = []
        self.largest = 0.0
        self.only = set()

    def compare(self, where, old_text, new_text):
        old_rows, new_rows = rows_of(old_text), rows_of(new_text)
        if len(old_rows) != len(new_rows):
            self.beyond.append((where, "rows", len(old_rows), len(new_rows), math.inf))
            return
        for r, (old, new) in enumerate(zip(old_rows, new_rows)):
            self.only |= {f"only old: {c}" for c in old.keys() - new.keys()}
            self.only |= {f"only new: {c}" for c in new.keys() - old.keys()}
            for column in old.keys() & new.keys():
                self.cells += 1
                a, b = old[column], new[column]
                if a == b:
                    continue
                x, y = number(a), number(b)
                if x is None or y is None or not (math.isfinite(x) and math.isfinite(y)):
                    self.beyond.append((f"{where} row {r + 1}", column, a, b, math.inf))
                    continue
                difference = abs(x - y) / max(abs(x), abs(y), 1e-300)
                self.largest = max(self.largest, difference)
                if difference > RELATIVE:
                    self.beyond.append((f"{where} row {r + 1}", column, a, b, difference))

    def report(self):
        print(f"== {self.question}: {self.cells} cells, {len(self.beyond)} beyond 1e-12 relative, "
              f"largest difference within numbers {self.largest:.3g}")
        for line in sorted(self.only):
            print(f"   {line}")
        by_column = {}
        for where, column, a, b, difference in self.beyond:
            by_column.setdefault(column, []).append((where, a, b, difference))
        for column, cells in sorted(by_column.items()):
            finite = [c[3] for c in cells if math.isfinite(c[3])]
            print(f"   {column}: {len(cells)} cells" + (f", up to {max(finite):.3g}" if finite else ""))
            for where, a, b, difference in cells[:SHOWN_PER_QUESTION]:
                print(f"      {where}: {a} -> {b}")
        return not self.beyond and not self.only


def compare_runs(comparison, old, new, cases):
    def both(case):
        where, arguments = case
        return where, run(old, arguments), run(new, arguments)

    with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        for where, (old_status, old_text), (new_status, new_text) in pool.map(both, cases):
            if old_status != new_status:
                comparison.beyond.append((where, "exit status", old_status, new_status, math.inf))
            comparison.compare(where, old_text, new_text)


def reference_rows(name):
    with open(os.path.join(SHARED, name), newline="") as file:
        return list(csv.DictReader(line for line in file if not line.startswith("#")))


def sweep_cases(waters, generator):
    cases = []
    for cell in reference_rows("reference_fixed_ph.csv"):
        arguments = ["--water", "--csv", "--temperature", cell["tc"], "--nacl", cell["NaCl"],
                     cell["CT0"], cell["Ca0"], cell["target_pH"], cell["target_pH"], "1"]
        cases.append((f"reference {cell['tc']} °C pH {cell['target_pH']}", arguments))
    for w in range(waters):
        arguments = ["--water", "--csv", "--temperature", f"{generator.uniform(0, 100):.6g}",
                     "--nacl", f"{10 ** generator.uniform(-4, -0.5):.6g}",
                     f"{10 ** generator.uniform(-5, -1.7):.6g}", f"{10 ** generator.uniform(-5, -1.7):.6g}",
                     "5", "12", "0.5"]
        cases.append((f"random {w}", arguments))
    return cases


def ccpp_cases(waters, generator):
    cases = []
    for cell in reference_rows("reference_ccpp.csv"):
        arguments = ["--ccpp", "--csv", "--temperature", cell["tc"], "--nacl", cell["NaCl"],
                     cell["pH0"], cell["Ca0"], cell["Alk0"]]
        cases.append((f"reference {cell['tc']} °C pH {cell['pH0']}", arguments))
    for w in range(waters):
        arguments = ["--ccpp", "--csv", "--temperature", f"{generator.uniform(0, 100):.6g}",
                     "--nacl", f"{10 ** generator.uniform(-4, -1):.6g}",
                     f"{generator.uniform(6, 10):.6g}", f"{10 ** generator.uniform(-4.5, -2):.6g}",
                     f"{10 ** generator.uniform(-4.5, -2):.6g}"]
        cases.append((f"random {w}", arguments))
    return cases


def write_waters(path, waters, generator):
    with open(path, "w", newline="") as file:
        writer = csv.writer(file)
        writer.writerow(ANALYSIS_HEADER)
        for cell in reference_rows(os.path.join("analysis", "analysis_reference.csv")):
            writer.writerow([f"reference {cell['id']}", cell["tc"], cell["pH"], "", cell["Ca"], cell["Mg"],
                             cell["Na"], cell["K"], cell["Cl"], cell["SO4"], cell["NO3"], cell["Alk_CaCO3"]])
        for w in range(waters):
            temperature = generator.uniform(0, 60)
            writer.writerow([
                f"random {w}", f"{temperature:.3f}", f"{generator.uniform(6, 9.5):.3f}",
                f"{generator.uniform(5, 35):.2f}" if generator.random() < 0.2 else "",
                f"{10 ** generator.uniform(0.5, 2.5):.3f}", f"{generator.uniform(0, 60):.3f}",
                f"{10 ** generator.uniform(0, 2.5):.3f}", f"{generator.uniform(0, 20):.3f}",
                f"{10 ** generator.uniform(0, 2.5):.3f}", f"{10 ** generator.uniform(-1, 2.5):.3f}",
                f"{generator.uniform(0, 50):.3f}", f"{10 ** generator.uniform(0.7, 2.6):.3f}"])


def split(path, parts, directory):
    """The file's waters in `parts` files of their own, to run side by side."""
    with open(path, newline="") as file:
        lines = file.readlines()
    header, body = lines[0], lines[1:]
    size = math.ceil(len(body) / parts)
    paths = []
    for p in range(parts):
        part = os.path.join(directory, f"waters-{p}.csv")
        with open(part, "w", newline="") as file:
            file.writelines([header, *body[p * size:(p + 1) * size]])
        paths.append(part)
    return paths


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("old")
    parser.add_argument("new")
    parser.add_argument("--waters", type=int, default=10_000)
    parser.add_argument("--seed", type=int, default=20261213)
    options = parser.parse_args()
    generator = random.Random(options.seed)
    same = True
    with tempfile.TemporaryDirectory() as directory:
        sweep = Comparison("--water")
        compare_runs(sweep, options.old, options.new, sweep_cases(options.waters, generator))
        same &= sweep.report()
        ccpp = Comparison("--ccpp")
        compare_runs(ccpp, options.old, options.new, ccpp_cases(options.waters, generator))
        same &= ccpp.report()

        waters = os.path.join(directory, "waters.csv")
        write_waters(waters, options.waters, generator)
        parts = split(waters, 8, directory)
        analysis = Comparison("--analysis")
        compare_runs(analysis, options.old, options.new,
                     [(f"file {p}", ["--analysis", part, "--csv"]) for p, part in enumerate(parts)])
        same &= analysis.report()
        for chemical, target, extra in DOSES:
            dose = Comparison(f"--dose {chemical} --target {target} {' '.join(extra)}".strip())
            compare_runs(dose, options.old, options.new,
                         [(f"file {p}", ["--dose", chemical, "--target", target, *extra, "--csv", part])
                          for p, part in enumerate(parts)])
            same &= dose.report()
    return 0 if same else 1


if __name__ == "__main__":
    sys.exit(main())

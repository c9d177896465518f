"""Holds dorvex-table --dose to PHREEQC's dosing cases.

Usage:
  check_dosing.py groups REFERENCE_CSV DIR
      writes, per group of cases dosed alike (chemical, mode, target), an
      analysis file DIR/GROUP.csv of their waters, each named by its case,
      and DIR/GROUP.args, the options of --dose one to a line; prints the
      groups' names
  check_dosing.py compare REFERENCE_CSV DIR
      reads DIR/GROUP.out, the --csv output of each group, and compares every
      case's dose, pH, calcite precipitated and the dosed water's closed CCPP
      with PHREEQC's (tests/water/data/dosing_reference.csv)
  check_dosing.py workbook WORKBOOK OUTPUT_CSV
      the results sheet of a --dose workbook against the CSV of the same
      run: every cell equal to the CSV's field (numbers as the very doubles,
      a number a cell cannot hold as the CSV's text)
Prints what is wrong and exits 1, or prints how many figures it compared.
"""
import csv
import os
import sys

CCPP_MOL = 100087  # mg/L as CaCO3 per mol/kgw
AMOUNT = 1e-8  # mol/kgw, besides the relative tolerance, for an amount that may be zero
RELATIVE = 1e-4
# (column of dorvex-table, its factor to PHREEQC's unit, column of the
# reference, absolute tolerance in PHREEQC's unit)
FIGURES = [
    ("dose_mmol_per_kgw", 1e-3, "dose_mol", AMOUNT),
    ("ph_dosed", 1, "pH_dosed", 0),
    ("calcite_precipitated_mg_per_l_as_caco3", 1 / CCPP_MOL, "calcite_prec_mol", AMOUNT),
    ("ccpp_closed_mg_per_l_as_caco3", 1 / CCPP_MOL, "ccpp_closed_mol", AMOUNT),
]
INPUTS = [("temperature_c", "tc"), ("ph", "pH"), ("ca_mg_per_l", "Ca"), ("mg_mg_per_l", "Mg"),
          ("na_mg_per_l", "Na"), ("k_mg_per_l", "K"), ("cl_mg_per_l", "Cl"),
          ("so4_mg_per_l", "SO4"), ("no3_mg_per_l", "NO3"),
          ("alkalinity_mg_per_l_as_caco3", "Alk_CaCO3")]


def read_csv(path):
    with open(path, newline="", encoding="utf-8") as file:
        return list(csv.DictReader(line for line in file if not line.startswith("#")))


def options(case):
    """The options of --dose that dose a case as PHREEQC did."""
    if case["mode"] == "SI0":
        return ["--dose", case["chemical"], "--target", "si=0"]
    words = ["--dose", case["chemical"], "--target", "ph=" + case["target"]]
    return words + (["--soften"] if case["mode"] == "pH_prec" else [])


def group_name(case):
    return "-".join([case["chemical"], case["mode"], case["target"]]).replace("(", "").replace(
        ")", "")


def groups(reference_path):
    grouped = {}
    for case in read_csv(reference_path):
        grouped.setdefault(group_name(case), []).append(case)
    return grouped


def write_groups(reference_path, directory):
    for name, cases in groups(reference_path).items():
        with open(os.path.join(directory, name + ".csv"), "w", newline="",
                  encoding="utf-8") as file:
            writer = csv.writer(file)
            writer.writerow(["name"] + [column for column, _ in INPUTS])
            for case in cases:
                writer.writerow([case["case"]] + [case[source] for _, source in INPUTS])
        with open(os.path.join(directory, name + ".args"), "w", encoding="utf-8") as file:
            file.write("\n".join(options(cases[0])) + "\n")
        print(name)
    return [], 0


def compare(reference_path, directory):
    problems = []
    compared = 0
    for name, cases in groups(reference_path).items():
        rows = {row["name"]: row for row in read_csv(os.path.join(directory, name + ".out"))}
        for case in cases:
            row = rows.get(case["case"])
            if row is None:
                problems.append(f"{case['case']}: no row")
                continue
            if row["problem"]:
                problems.append(f"{case['case']}: {row['problem']}")
                continue
            for column, factor, source, absolute in FIGURES:
                actual, wanted = float(row[column]) * factor, float(case[source])
                compared += 1
                if abs(actual - wanted) > absolute + RELATIVE * abs(wanted):
                    problems.append(f"{case['case']} {column}: {actual!r}, PHREEQC {wanted!r}")
    return problems, compared


# The results sheet: eight rows of conditions, an empty row, the header.
HEADER_ROW = 9


def workbook(workbook_path, output_path):
    import openpyxl

    problems = []
    rows = list(openpyxl.load_workbook(workbook_path).worksheets[0].iter_rows(values_only=True))
    with open(output_path, newline="", encoding="utf-8") as file:
        lines = list(csv.reader(file))
    header, expected = lines[0], lines[1:]
    titles, cells = rows[HEADER_ROW], rows[HEADER_ROW + 1:]
    if len(titles) != len(header) or titles[0] != "name" or titles[-1] != "problem":
        problems.append(f"titles {titles}")
    if len(cells) != len(expected):
        problems.append(f"{len(cells)} rows, not {len(expected)}")
    compared = 0
    for number, (cellrow, fields) in enumerate(zip(cells, expected), start=HEADER_ROW + 2):
        for column, (cell, field) in enumerate(zip(cellrow, fields)):
            compared += 1
            wanted = field or None
            if header[column] not in ("name", "problem") and field and not isinstance(cell, str):
                wanted = float(field)
            if cell != wanted:
                problems.append(f"row {number} {header[column]}: {cell!r}, not {wanted!r}")
    return problems, compared


def main(mode, path, other):
    if mode == "groups":
        write_groups(path, other)
        return 0
    problems, compared = (compare if mode == "compare" else workbook)(path, other)
    for problem in problems[:10]:
        print(problem)
    if problems:
        return 1
    print(f"{compared} figures")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))

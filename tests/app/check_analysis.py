"""Holds dorvex-table --analysis to PHREEQC, and its workbook to its CSV.

Usage:
  check_analysis.py reference REFERENCE_CSV OUTPUT_CSV
      the CSV of the waters of REFERENCE_CSV (tests/water/data/
      analysis_reference.csv) against PHREEQC's figures in it
  check_analysis.py workbook WORKBOOK OUTPUT_CSV ANALYSIS_FILE
      the workbook of the same run: its conditions, and every cell equal to
      the CSV's field (numbers as the very doubles)
  check_analysis.py samples-workbook ANALYSIS_FILE WORKBOOK
      writes the analysis file's samples as openpyxl writes a workbook: the
      header and the names as text, every field that is a number as a number
Prints what is wrong and exits 1, or prints how many figures it compared.
"""
import csv
import sys

# (column of dorvex-table, column of the reference, absolute, relative)
CCPP_MOL = 100087  # mg/L as CaCO3 per mol/kgw
FIGURES = [
    ("ionic_strength", "mu", 0, 1e-4),
    ("charge_balance_percent", "pct_err", 1e-3, 0),
    ("saturation_index_calcite", "SI_calcite", 1e-4, 0),
    ("saturation_index_aragonite", "SI_aragonite", 1e-4, 0),
    ("saturation_index_dolomite", "SI_dolomite", 1e-4, 0),
    ("saturation_index_gypsum", "SI_gypsum", 1e-4, 0),
    ("log_pco2", "log_pCO2", 1e-4, 0),
    ("ph_closed", "pH_eq_closed", 0, 1e-4),
    ("ph_open", "pH_eq_open", 0, 1e-4),
    ("ccpp_closed_mg_per_l_as_caco3", "ccpp_closed_mgL", None, 1e-4),
    ("ccpp_open_mg_per_l_as_caco3", "ccpp_open_mgL", None, 1e-4),
]
INPUTS = [("temperature_c", "tc"), ("ph", "pH"), ("ca_mg_per_l", "Ca"), ("mg_mg_per_l", "Mg"),
          ("na_mg_per_l", "Na"), ("k_mg_per_l", "K"), ("cl_mg_per_l", "Cl"),
          ("so4_mg_per_l", "SO4"), ("no3_mg_per_l", "NO3"),
          ("alkalinity_mg_per_l_as_caco3", "Alk_CaCO3")]


def read_csv(path):
    with open(path, newline="", encoding="utf-8") as file:
        return list(csv.DictReader(line for line in file if not line.startswith("#")))


def reference(reference_path, output_path):
    problems = []
    expected = {row["id"]: row for row in read_csv(reference_path)}
    rows = read_csv(output_path)
    if [row["name"] for row in rows] != list(expected):
        problems.append(f"names {[row['name'] for row in rows]}")
    compared = 0
    for row in rows:
        water = expected.get(row["name"])
        if water is None:
            continue
        if row["problem"]:
            problems.append(f"{row['name']}: {row['problem']}")
            continue
        for column, source in INPUTS:
            if float(row[column]) != float(water[source]):
                problems.append(f"{row['name']} {column}: {row[column]}, not {water[source]}")
        if row["ph_temperature_c"] != row["temperature_c"]:
            problems.append(f"{row['name']}: the pH's temperature is not the water's")
        for column, source, absolute, relative in FIGURES:
            actual, wanted = float(row[column]), float(water[source])
            if absolute is None:  # a CCPP: 1e-8 mol/kgw besides, 5e-8 above 50 °C
                absolute = (5e-8 if float(water["tc"]) > 50 else 1e-8) * CCPP_MOL
            compared += 1
            if abs(actual - wanted) > absolute + relative * abs(wanted):
                problems.append(f"{row['name']} {column}: {actual!r}, PHREEQC {wanted!r}")
    return problems, compared


def workbook(workbook_path, output_path, analysis_path):
    import openpyxl

    problems = []
    sheet = openpyxl.load_workbook(workbook_path).worksheets[0]
    rows = list(sheet.iter_rows(values_only=True))
    conditions = {row[0]: row[1] for row in rows[:3]}
    if not hasattr(conditions.get("計算日時"), "year"):
        problems.append("no time of the run")
    if conditions.get("分析ファイル") != analysis_path:
        problems.append(f"file {conditions.get('分析ファイル')!r}")
    if conditions.get("開放系 CCPP の log pCO2 (atm)") != -3.4:
        problems.append(f"conditions {conditions}")
    with open(output_path, newline="", encoding="utf-8") as file:
        lines = list(csv.reader(file))
    header, expected = lines[0], lines[1:]
    titles = rows[4]
    if len(titles) != len(header) or titles[0] != "name" or titles[-1] != "problem":
        problems.append(f"titles {titles}")
    cells = rows[5:]
    if len(cells) != len(expected):
        problems.append(f"{len(cells)} rows, not {len(expected)}")
    compared = 0
    for number, (cellrow, fields) in enumerate(zip(cells, expected), start=6):
        for column, (cell, field) in enumerate(zip(cellrow, fields)):
            compared += 1
            try:
                wanted = float(field)
            except ValueError:
                wanted = field or None
            if header[column] == "name":
                wanted = field or None
            if isinstance(cell, str) and isinstance(wanted, float):
                wanted = field  # a number a cell cannot hold (-inf) is text
            if cell != wanted or type(cell) is not type(wanted) and not (
                    isinstance(cell, (int, float)) and isinstance(wanted, float)):
                problems.append(f"row {number} {header[column]}: {cell!r}, not {wanted!r}")
    return problems, compared


def samples_workbook(analysis_path, workbook_path):
    import openpyxl

    book = openpyxl.Workbook()
    sheet = book.active
    with open(analysis_path, newline="", encoding="utf-8") as file:
        for number, fields in enumerate(csv.reader(file)):
            row = []
            for field in fields:
                try:
                    row.append(float(field) if number > 0 else field)
                except ValueError:
                    row.append(field or None)
            sheet.append(row)
    book.save(workbook_path)


def main(mode, *paths):
    if mode == "samples-workbook":
        samples_workbook(*paths)
        return 0
    problems, compared = (reference if mode == "reference" else workbook)(*paths)
    for problem in problems[:10]:
        print(problem)
    if problems:
        return 1
    print(f"{compared} figures")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))

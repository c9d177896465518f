"""Reads a workbook of dorvex-table --xlsx back as a spreadsheet would and
holds it to the CSV of the same run: the run's conditions, the column titles,
and every cell a number equal to the CSV's double.

Usage: check_workbook.py WORKBOOK CSV SEPARATOR KSP TOTAL_CARBONATE TOTAL_CALCIUM PH_MIN PH_MAX PH_STEP
(the six numbers as Python reads them). Prints what is wrong and exits 1, or
prints how many numbers it compared.
"""
import csv
import sys

import openpyxl

TITLES = ["pH", "CO3--の割合α2(-)", "析出Dorvex(mol/L)", "Dorvex溶解度(mg/L)",
          "析出Dorvex(mg/L)", "溶解性Ca(mg-Ca/L)", "液中CO3--(mg-C/L)"]
CAPTIONS = ["溶解度積Ksp(mol/L)2", "全炭酸濃度(mol/L)", "全Ca濃度(mol/L)",
            "pH(計算最小値)", "pH(計算最大値)", "刻みpH"]
# The list's decimals, as the cells' formats show them.
FORMATS = ["0.00", "General", "General"] + ["0.00000000"] * 4


def main(workbook_path, csv_path, separator, *inputs):
    problems = []
    sheet = openpyxl.load_workbook(workbook_path).worksheets[0]
    rows = list(sheet.iter_rows())
    conditions = {row[0].value: row[1].value for row in rows[:8]}
    for caption, text in zip(CAPTIONS, inputs):
        if conditions.get(caption) != float(text):
            problems.append(f"{caption}: {conditions.get(caption)!r}, not {text}")
    if conditions.get("小数点") != separator:
        problems.append(f"separator {conditions.get('小数点')!r}")
    if not hasattr(conditions.get("計算日時"), "year"):
        problems.append("no time of the run")
    header = [cell.value for cell in rows[9]]
    if header != TITLES:
        problems.append(f"header {header}")
    with open(csv_path, newline="") as file:
        expected = [[float(text) for text in line] for line in list(csv.reader(file))[1:]]
    cells = rows[10:]
    if len(cells) != len(expected):
        problems.append(f"{len(cells)} rows, not {len(expected)}")
    compared = 0
    for row, numbers in zip(cells, expected):
        for cell, number, shown in zip(row, numbers, FORMATS):
            compared += 1
            # Every cell holds the very double of the CSV, not a rounding of it.
            if (cell.data_type != "n" or isinstance(cell.value, bool)
                    or cell.value != number):
                problems.append(f"{cell.coordinate}: {cell.value!r}, not {number!r}")
            if cell.number_format != shown:
                problems.append(f"{cell.coordinate}: format {cell.number_format}")
    for problem in problems[:10]:
        print(problem)
    if problems:
        return 1
    print(f"{compared} numbers")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))

/*
 * Gives each dosing chemical the title the window shows: the Japanese name from the switch, then,
 * in brackets, the formula's name taken from water::FormulaOf.
 */
#include "ui/dosing/chemical_names.h"

namespace dorvex {
namespace {

QString JapaneseName(water::DosingChemical chemical) {
  switch (chemical) {
    case water::DosingChemical::SodiumHydroxide: return QStringLiteral("水酸化ナトリウム");
    case water::DosingChemical::CalciumHydroxide: return QStringLiteral("水酸化カルシウム");
    case water::DosingChemical::SodiumCarbonate: return QStringLiteral("炭酸ナトリウム");
    case water::DosingChemical::CarbonDioxide: return QStringLiteral("二酸化炭素");
    case water::DosingChemical::HydrochloricAcid: return QStringLiteral("塩酸");
    case water::DosingChemical::SulphuricAcid: return QStringLiteral("硫酸");
    case water::DosingChemical::SodiumBicarbonate: return QStringLiteral("炭酸水素ナトリウム");
    case water::DosingChemical::MagnesiumHydroxide: return QStringLiteral("水酸化マグネシウム");
  }
  // Reached only for a value outside the enumerators; the title then holds an empty name before
  // the formula.
  return {};
}

}  // namespace

QString ChemicalTitle(water::DosingChemical chemical) {
  const std::string_view formula = water::FormulaOf(chemical).name;
  // The formula view is converted with its size, because a string_view need not end in a null.
  return QStringLiteral("%1 (%2)").arg(
      JapaneseName(chemical),
      QString::fromUtf8(formula.data(), static_cast<qsizetype>(formula.size())));
}

}  // namespace dorvex

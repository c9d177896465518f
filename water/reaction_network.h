#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "water/activity_model.h"
#include "water/aqueous_species.h"

namespace dorvex::water {

// The records of aqueous_species.h resolved, when the program is compiled,
// into what a speciation computes: how each species is formed, where each
// term of its reaction comes from, and what one mole of it holds. A record
// that does not fit (a term written on nothing listed before it, a charge
// its reaction does not balance) does not compile.

// Where the value of a term's part comes from.
enum class PartSource {
  Held,          // ln a of a component the solve holds
  FreeIonGamma,  // ln γ of the free ion of a component given as a total
  Species,       // ln a of a species formed before
};

struct TermPart {
  PartSource source = PartSource::Held;
  std::size_t index = 0;  // of the component (Held) or of the species
};

struct ResolvedTerm {
  double coefficient = 0;
  std::array<TermPart, 2> parts{};
  std::size_t partCount = 0;
};

enum class Formation {
  Held,         // ln a is held: a component's own species
  FromTotal,    // the free ion of a component given as a total
  Reaction,     // formed by its reaction from what the solve holds
  PairOnTotal,  // formed with the free ion of a component given as a total
};

using Composition = std::array<double, kComponentCount>;

struct FormedSpecies {
  ActivityParameters activity;
  Formation formation = Formation::Reaction;
  std::size_t component = 0;  // Held and FromTotal: the component
  std::size_t freeIon = 0;    // PairOnTotal: the species of the free ion it pairs
  int freeIonCount = 0;       // PairOnTotal: how many of the free ion it holds, 1 or 2
  std::array<ResolvedTerm, 3> terms{};
  std::size_t termCount = 0;
  Composition composition{};  // moles of each component in one mole of the species
  double alkalinity = 0;      // eq/mol
};

namespace network {

constexpr std::optional<std::size_t> FindComponent(std::string_view formula) {
  for (std::size_t i = 0; i < kComponentCount; ++i) {
    if (kComponents[i].formula == formula) return i;
  }
  return std::nullopt;
}

constexpr std::optional<std::size_t> FindSpecies(std::string_view formula, std::size_t before) {
  for (std::size_t i = 0; i < before; ++i) {
    if (kSpecies[i].formula == formula) return i;
  }
  return std::nullopt;
}

// The charge of a component: that of its own species; water has none.
constexpr int ComponentCharge(std::size_t component) {
  const auto own = FindSpecies(kComponents[component].formula, kSpeciesCount);
  return own ? kSpecies[*own].charge : 0;
}

constexpr bool IsOwnSpecies(const Species& species) {
  return species.reaction[0].coefficient == 1 && species.reaction[0].on == species.formula &&
         species.reaction[1].coefficient == 0 && FindComponent(species.formula);
}

// One part of what a reaction of species `before` is written on.
struct WrittenOn {
  TermPart part;
  Composition composition{};
  int charge = 0;
  // A pair on a free ion given as a total that another pair is written on
  // (Mg(SO4)2-2 on MgSO4): the new pair is on the same free ion.
  const FormedSpecies* pairOnTotal = nullptr;
};

constexpr WrittenOn ResolvePart(std::string_view part, std::size_t before,
                                const std::array<FormedSpecies, kSpeciesCount>& formed) {
  if (const auto component = FindComponent(part)) {
    WrittenOn on{.part = {PartSource::Held, *component}, .charge = ComponentCharge(*component)};
    on.composition[*component] = 1;
    if (kComponents[*component].givenAsTotal) {
      // The free ion is not known until every pair of it is: the pair is
      // formed per molality of the free ion, from the free ion's γ.
      const auto freeIon = FindSpecies(part, before);
      if (!freeIon) throw "the free ion of a total is listed after its pair";
      on.part = {PartSource::FreeIonGamma, *freeIon};
    }
    return on;
  }
  const auto earlier = FindSpecies(part, before);
  if (!earlier) throw "a term is written on nothing listed before it";
  const FormedSpecies& species = formed[*earlier];
  if (species.formation != Formation::Reaction && species.formation != Formation::PairOnTotal) {
    throw "a term is written on a species not formed by a reaction";
  }
  return {.part = {PartSource::Species, *earlier},
          .composition = species.composition,
          .charge = kSpecies[*earlier].charge,
          .pairOnTotal = species.formation == Formation::PairOnTotal ? &species : nullptr};
}

constexpr void ResolveReaction(std::size_t i, std::array<FormedSpecies, kSpeciesCount>& formed) {
  FormedSpecies& f = formed[i];
  f.formation = Formation::Reaction;
  double charge = 0;
  for (const ReactionTerm& written : kSpecies[i].reaction) {
    if (written.coefficient == 0) break;
    ResolvedTerm& term = f.terms[f.termCount++];
    term.coefficient = written.coefficient;
    std::string_view rest = written.on;
    while (!rest.empty()) {
      const std::size_t plus = rest.find(" + ");
      if (term.partCount == term.parts.size()) throw "too many components joined";
      const WrittenOn on = ResolvePart(rest.substr(0, plus), i, formed);
      rest = plus == std::string_view::npos ? std::string_view() : rest.substr(plus + 3);
      term.parts[term.partCount++] = on.part;
      if (on.part.source == PartSource::FreeIonGamma || on.pairOnTotal) {
        const std::size_t freeIon = on.pairOnTotal ? on.pairOnTotal->freeIon : on.part.index;
        const double count =
            written.coefficient * (on.pairOnTotal ? on.pairOnTotal->freeIonCount : 1);
        if (f.formation == Formation::PairOnTotal || (count != 1 && count != 2)) {
          throw "a species pairs one free ion given as a total, once or twice";
        }
        f.formation = Formation::PairOnTotal;
        f.freeIon = freeIon;
        f.freeIonCount = static_cast<int>(count);
      }
      if (term.partCount > 1 &&
          (on.part.source != PartSource::Held || term.parts[0].source != PartSource::Held)) {
        throw "only components the solve holds are joined";
      }
      for (std::size_t c = 0; c < kComponentCount; ++c) {
        f.composition[c] += written.coefficient * on.composition[c];
      }
      charge += written.coefficient * on.charge;
    }
  }
  if (charge != kSpecies[i].charge) throw "the reaction does not balance the species' charge";
}

constexpr std::array<FormedSpecies, kSpeciesCount> Resolve() {
  std::array<FormedSpecies, kSpeciesCount> formed{};
  for (std::size_t i = 0; i < kSpeciesCount; ++i) {
    const Species& species = kSpecies[i];
    FormedSpecies& f = formed[i];
    if (species.charge < -2 || species.charge > 2) throw "charges beyond ±2 are not summed";
    f.activity = ActivityOf(species.charge, species.gamma);
    if (IsOwnSpecies(species)) {
      f.component = *FindComponent(species.formula);
      f.formation = kComponents[f.component].givenAsTotal ? Formation::FromTotal : Formation::Held;
      f.composition[f.component] = 1;
    } else {
      ResolveReaction(i, formed);
    }
    for (std::size_t c = 0; c < kComponentCount; ++c) {
      f.alkalinity += f.composition[c] * kComponents[c].alkalinity;
    }
  }
  return formed;
}

}  // namespace network

inline constexpr std::array<FormedSpecies, kSpeciesCount> kFormedSpecies = network::Resolve();

// Species by their places in kSpecies, or places in another such list.
struct IndexList {
  std::array<std::size_t, kSpeciesCount> at{};
  std::size_t size = 0;

  constexpr void Add(std::size_t index) { at[size++] = index; }
};

// The components a solve holds; its species are those made of them alone.
using ComponentSet = std::array<bool, kComponentCount>;

// The species of a set of components, and how its speciation forms the pairs
// on free ions given as totals: per molality of the free ion (or its square,
// for a pair holding two) until the free ion is known.
struct SpeciesSelection {
  ComponentSet components{};
  IndexList species{};
  IndexList pairsOnTotals{};
  // Per free ion given as a total, the places in pairsOnTotals of its pairs
  // holding one of it, and of those holding two.
  std::array<IndexList, kSpeciesCount> pairsOfFreeIon{};
  std::array<IndexList, kSpeciesCount> doublePairsOfFreeIon{};
  // Per pair on a free ion given as a total, its place in pairsOnTotals.
  std::array<std::size_t, kSpeciesCount> placeAmongPairs{};
};

namespace network {

constexpr bool MadeOf(const FormedSpecies& species, const ComponentSet& components) {
  for (std::size_t c = 0; c < kComponentCount; ++c) {
    if (species.composition[c] != 0 && !components[c]) return false;
  }
  return true;
}

consteval ComponentSet ComponentsNamed(std::initializer_list<std::string_view> formulas) {
  ComponentSet set{};
  for (const std::string_view formula : formulas) set[ComponentIndex(formula)] = true;
  return set;
}

constexpr SpeciesSelection SelectionOf(const ComponentSet& components) {
  SpeciesSelection selection{.components = components};
  for (std::size_t i = 0; i < kSpeciesCount; ++i) {
    if (!MadeOf(kFormedSpecies[i], components)) continue;
    selection.species.Add(i);
    if (kFormedSpecies[i].formation != Formation::PairOnTotal) continue;
    const std::size_t place = selection.pairsOnTotals.size;
    selection.placeAmongPairs[i] = place;
    selection.pairsOnTotals.Add(i);
    const std::size_t freeIon = kFormedSpecies[i].freeIon;
    (kFormedSpecies[i].freeIonCount == 1 ? selection.pairsOfFreeIon
                                         : selection.doublePairsOfFreeIon)[freeIon]
        .Add(place);
  }
  return selection;
}

}  // namespace network

// Water of calcium carbonate in a background of NaCl: the sweep and the CCPP
// of a water given by its totals.
inline constexpr SpeciesSelection kCalciumCarbonateSpecies =
    network::SelectionOf(network::ComponentsNamed({"H2O", "H+", "Ca+2", "CO3-2", "Na+", "Cl-"}));

// Every species: a water as a laboratory reports it.
inline constexpr SpeciesSelection kAnalysedWaterSpecies = [] {
  ComponentSet all{};
  all.fill(true);
  return network::SelectionOf(all);
}();

}  // namespace dorvex::water

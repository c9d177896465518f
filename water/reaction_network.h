#pragma once

#include <array>
#include <cstddef>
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
  if (formed[*earlier].formation != Formation::Reaction) {
    throw "a term is written on a species not formed by a reaction";
  }
  return {.part = {PartSource::Species, *earlier},
          .composition = formed[*earlier].composition,
          .charge = kSpecies[*earlier].charge};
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
      if (on.part.source == PartSource::FreeIonGamma) {
        if (f.formation == Formation::PairOnTotal || written.coefficient != 1) {
          throw "a species pairs one free ion given as a total, once";
        }
        f.formation = Formation::PairOnTotal;
        f.freeIon = on.part.index;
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
};

// The pairs on a free ion given as a total, which a speciation forms per
// molality of the free ion until the free ion is known.
inline constexpr IndexList kPairsOnTotals = [] {
  IndexList pairs;
  for (std::size_t i = 0; i < kSpeciesCount; ++i) {
    if (kFormedSpecies[i].formation == Formation::PairOnTotal) pairs.at[pairs.size++] = i;
  }
  return pairs;
}();

// Per free ion given as a total, the places in kPairsOnTotals of its pairs.
inline constexpr std::array<IndexList, kSpeciesCount> kPairsOfFreeIon = [] {
  std::array<IndexList, kSpeciesCount> pairs{};
  for (std::size_t k = 0; k < kPairsOnTotals.size; ++k) {
    IndexList& ofFreeIon = pairs[kFormedSpecies[kPairsOnTotals.at[k]].freeIon];
    ofFreeIon.at[ofFreeIon.size++] = k;
  }
  return pairs;
}();

// Per pair on a free ion given as a total, its place in kPairsOnTotals.
inline constexpr std::array<std::size_t, kSpeciesCount> kPlaceAmongPairs = [] {
  std::array<std::size_t, kSpeciesCount> places{};
  for (std::size_t k = 0; k < kPairsOnTotals.size; ++k) places[kPairsOnTotals.at[k]] = k;
  return places;
}();

}  // namespace dorvex::water

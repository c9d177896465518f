/*
 * Computes the saturation index of each phase from the ln activities of the species its
 * dissolution is written on. ResolvePhases turns each phase's dissolution terms into places that
 * LnActivities::Of reads; water sits at kWaterActivity. Of answers from the master state where it
 * can: held master species, and species whose reaction terms are each a single held part. For any
 * other species it runs DistributeAnalysed once and caches ln a for every species in speciated_.
 * SaturationIndicesOf makes one LnActivities per state, so every phase shares that single
 * speciation.
 */
#include "water/saturation_index.h"

#include <cmath>

#include "water/ln10.h"
#include "water/reaction_network.h"
#include "water/solution_composition.h"

namespace dorvex::water {
namespace {

// A term of a phase's dissolution, resolved to the place LnActivities reads.
struct PhaseTerm {
  double coefficient = 0;
  std::size_t species = 0;
};

using PhaseTerms = std::array<PhaseTerm, 3>;

// Each phase's terms end at its first zero coefficient. The unused entries of its three stay zero,
// and SaturationIndex stops at them the same way.
consteval std::array<PhaseTerms, kPhaseCount> ResolvePhases() {
  std::array<PhaseTerms, kPhaseCount> resolved{};
  for (std::size_t p = 0; p < kPhaseCount; ++p) {
    for (std::size_t t = 0; t < kPhases[p].dissolvesTo.size(); ++t) {
      const ReactionTerm& term = kPhases[p].dissolvesTo[t];
      if (term.coefficient == 0) break;
      resolved[p][t] = {term.coefficient,
                        term.on == "H2O" ? kWaterActivity : SpeciesIndex(term.on)};
    }
  }
  return resolved;
}

constexpr std::array<PhaseTerms, kPhaseCount> kPhaseTerms = ResolvePhases();

// A species whose reaction is written on the master species the state
// holds alone: its ln a follows from the state without a speciation.
constexpr bool FormedFromHeld(const FormedSpecies& species) {
  // Held, FromTotal and PairOnTotal species are excluded, and so is any term that joins two parts
  // or reads a free ion's γ or an earlier species; all of these need the speciation.
  if (species.formation != Formation::Reaction) return false;
  for (std::size_t t = 0; t < species.termCount; ++t) {
    const ResolvedTerm& term = species.terms[t];
    if (term.partCount != 1 || term.parts[0].source != PartSource::Held) return false;
  }
  return true;
}

// The member of the state that the component's held pointer names, already an ln a for the
// components Of reads it for.
double HeldValue(const MasterState& state, std::size_t component) {
  return (state.*kComponents[component].held).value;
}

}  // namespace

double LnActivities::Of(std::size_t species) const {
  if (species == kWaterActivity) return state_.lnWater.value;
  const FormedSpecies& formed = kFormedSpecies[species];
  if (formed.formation == Formation::Held) return HeldValue(state_, formed.component);
  // For example, with log K = 2 and terms +1 on a and −1 on b, ln a = 2·ln10 + ln a(a) − ln a(b).
  if (FormedFromHeld(formed)) {
    // As the speciation forms it: ln K, then each term in its order.
    double lnActivity = kLn10 * constants_.logK.species[species];
    for (std::size_t t = 0; t < formed.termCount; ++t) {
      lnActivity += formed.terms[t].coefficient * HeldValue(state_, formed.terms[t].parts[0].index);
    }
    return lnActivity;
  }
  // The first call that needs a speciation pays for it, and every later call reads the cache;
  // speciated_ is mutable because Of is const.
  if (!speciated_) {
    const SpeciesDistribution distribution = DistributeAnalysed(state_, constants_);
    speciated_.emplace();
    for (std::size_t i = 0; i < kSpeciesCount; ++i) {
      (*speciated_)[i] = std::log(distribution.molality[i]) + kLn10 * distribution.logGamma[i];
    }
  }
  return (*speciated_)[species];
}

double SaturationIndex(std::size_t phase, const WaterConstants& constants,
                       const LnActivities& activities) {
  double lnProduct = 0;
  for (const PhaseTerm& term : kPhaseTerms[phase]) {
    if (term.coefficient == 0) break;
    lnProduct += term.coefficient * activities.Of(term.species);
  }
  // Dividing by ln10 turns ln IAP into log IAP: ln IAP = −8·ln10 gives −8, and with log K = −8.48
  // the index is 0.48.
  return lnProduct / kLn10 - constants.logK.phases[phase];
}

SaturationIndices SaturationIndicesOf(const WaterConstants& constants, const MasterState& state) {
  // Sharing one LnActivities across all phases means a speciation asked for by any phase, such as
  // one needing Mg+2, runs at most once.
  const LnActivities activities(state, constants);
  SaturationIndices indices{};
  for (std::size_t p = 0; p < kPhaseCount; ++p) {
    indices[p] = SaturationIndex(p, constants, activities);
  }
  return indices;
}

}  // namespace dorvex::water

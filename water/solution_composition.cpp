#include "water/solution_composition.h"

#include <cmath>
#include <utility>

#include "water/activity_model.h"
#include "water/aqueous_sums.h"
#include "water/ln10.h"
#include "water/reaction_network.h"

namespace dorvex::water {
namespace {

using PerSpecies = std::array<Dual, kSpeciesCount>;

// coefficient·x as a term of a sum.
struct Term {
  double coefficient;
  const Dual& x;
};

// sum + coefficient·x, without the multiplication where the coefficient is ±1.
Dual operator+(const Dual& sum, const Term& term) {
  if (term.coefficient == 1) return sum + term.x;
  if (term.coefficient == -1) return sum - term.x;
  return sum + term.coefficient * term.x;
}

// f(std::index_sequence<0, …, N−1>): the indices as a pack, each known when
// the program is compiled.
template <std::size_t N, class F>
decltype(auto) WithIndices(F&& f) {
  return f(std::make_index_sequence<N>{});
}

// A sum's first term, as it starts the sum.
template <SumTerm kTerm>
decltype(auto) First(const PerSpecies& molality) {
  if constexpr (kTerm.coefficient == 1) {
    return molality[kTerm.species];
  } else {
    return kTerm.coefficient * molality[kTerm.species];
  }
}

// A sum of a model's, named by its member of SelectionSums.
template <const SpeciesModel& kModel, SpeciesSum SelectionSums::*kSum>
Dual Sum(const PerSpecies& molality) {
  constexpr const SpeciesSum& kTerms = kModel.sums.*kSum;
  if constexpr (kTerms.size == 0) {
    return Dual(0);
  } else {
    return WithIndices<kTerms.size - 1>([&]<std::size_t... T>(std::index_sequence<T...>) {
      return (First<kTerms.terms[0]>(molality) + ... +
              Term{kTerms.terms[T + 1].coefficient, molality[kTerms.terms[T + 1].species]});
    });
  }
}

// start + the sum.
template <const SpeciesModel& kModel, SpeciesSum SelectionSums::*kSum>
Dual Sum(const Dual& start, const PerSpecies& molality) {
  constexpr const SpeciesSum& kTerms = kModel.sums.*kSum;
  return WithIndices<kTerms.size>([&]<std::size_t... T>(std::index_sequence<T...>) {
    return (start + ... + Term{kTerms.terms[T].coefficient, molality[kTerms.terms[T].species]});
  });
}

// Each species is formed where it is used, its record known when the program
// is compiled: the arithmetic is that of a speciation written out species by
// species, and no number just computed is copied to be read back, which
// would stall the processor on every copy. Only the species of the model are
// formed; the others stay zero.
template <const SpeciesModel& kModel>
class Speciation {
 public:
  Speciation(const MasterState& state, const WaterConstants& constants)
      : state_(state),
        constants_(constants),
        activity_(constants.debyeHuckel, std::exp(state.lnIonicStrength.value)),
        perFreeIon_(WithIndices<kPairs.size>([&]<std::size_t... K>(std::index_sequence<K...>) {
          return std::array<Dual, kPairs.size>{PerFreeIon<kPairs.at[K]>()...};
        })) {}

  PerSpecies Molalities() const {
    if constexpr (kSpecies_.size == kSpeciesCount) {
      return WithIndices<kSpeciesCount>([&]<std::size_t... I>(std::index_sequence<I...>) {
        return PerSpecies{Molality<I>()...};
      });
    } else {
      PerSpecies m;
      WithIndices<kSpecies_.size>([&]<std::size_t... K>(std::index_sequence<K...>) {
        ((m[kSpecies_.at[K]] = Molality<kSpecies_.at[K]>()), ...);
      });
      return m;
    }
  }

  // log10 γ of every species of the model.
  std::array<double, kSpeciesCount> LogGammas() const {
    std::array<double, kSpeciesCount> logGamma{};
    for (std::size_t k = 0; k < kSpecies_.size; ++k) {
      const std::size_t i = kSpecies_.at[k];
      logGamma[i] = activity_.Of(kFormedSpecies[i].activity).value / kLn10;
    }
    return logGamma;
  }

 private:
  template <std::size_t I>
  Dual LnGammaOf() const {
    constexpr ActivityParameters kActivity = kFormedSpecies[I].activity;
    const LnGamma lnGamma = activity_.Of(kActivity);
    return Scaled(state_.lnIonicStrength, lnGamma.value, lnGamma.slope);
  }

  // ln a of species I from its reaction; for a pair on a free ion given as
  // a total, ln a per molality of the free ion.
  template <std::size_t I>
  Dual LnActivity() const {
    return WithIndices<kFormedSpecies[I].termCount>([&]<std::size_t... T>(
        std::index_sequence<T...>) {
      return (Dual(kLn10 * constants_.logK.species[I]) + ... +
              Term{kFormedSpecies[I].terms[T].coefficient, TermValue<I, T>()});
    });
  }

  // The value of term T of species I: its part, or its parts added together.
  template <std::size_t I, std::size_t T>
  decltype(auto) TermValue() const {
    constexpr const ResolvedTerm& kTerm = kFormedSpecies[I].terms[T];
    if constexpr (kTerm.partCount == 1) {
      return Part<kTerm.parts[0]>();
    } else {
      return WithIndices<kTerm.partCount - 1>([&]<std::size_t... P>(std::index_sequence<P...>) {
        return (Part<kFormedSpecies[I].terms[T].parts[0]>() + ... +
                Part<kFormedSpecies[I].terms[T].parts[P + 1]>());
      });
    }
  }

  template <TermPart kPart>
  decltype(auto) Part() const {
    if constexpr (kPart.source == PartSource::Held) {
      return Held<kPart.index>();
    } else if constexpr (kPart.source == PartSource::FreeIonGamma) {
      return LnGammaOf<kPart.index>();
    } else {
      return LnActivity<kPart.index>();
    }
  }

  // What the state holds of component C.
  template <std::size_t C>
  const Dual& Held() const {
    constexpr Dual MasterState::*kHeld = kComponents[C].held;
    return state_.*kHeld;
  }

  template <std::size_t I>
  Dual PerFreeIon() const {
    return Exp(LnActivity<I>() - LnGammaOf<I>());
  }

  // A total splits between its free ion I and the free ion's pairs in the
  // ratios their mass action sets. A pair holding two of the free ion makes
  // that a quadratic, m·(linear + 2·m·double) = total, solved in the form
  // that subtracts nothing.
  template <std::size_t I>
  Dual FreeIon() const {
    constexpr const IndexList& kSingle = kModel.selection.pairsOfFreeIon[I];
    constexpr const IndexList& kDouble = kModel.selection.doublePairsOfFreeIon[I];
    const Dual linear = WithIndices<kSingle.size>([&]<std::size_t... K>(std::index_sequence<K...>) {
      return (Dual(1) + ... + perFreeIon_[kSingle.at[K]]);
    });
    const Dual& total = Held<kFormedSpecies[I].component>();
    if constexpr (kDouble.size == 0) {
      return total / linear;
    } else {
      const Dual twice = WithIndices<kDouble.size>([&]<std::size_t... K>(
          std::index_sequence<K...>) { return (Dual(0) + ... + perFreeIon_[kDouble.at[K]]); });
      return 2 * total / (linear + Sqrt(linear * linear + 8 * (twice * total)));
    }
  }

  template <std::size_t I>
  Dual Molality() const {
    constexpr const FormedSpecies& kFormed = kFormedSpecies[I];
    if constexpr (kFormed.formation == Formation::Held) {
      return Exp(Held<kFormed.component>() - LnGammaOf<I>());
    } else if constexpr (kFormed.formation == Formation::Reaction) {
      return Exp(LnActivity<I>() - LnGammaOf<I>());
    } else if constexpr (kFormed.formation == Formation::FromTotal) {
      return FreeIon<I>();
    } else if constexpr (kFormed.freeIonCount == 1) {
      return FreeIon<kFormed.freeIon>() * perFreeIon_[kModel.selection.placeAmongPairs[I]];
    } else {
      const Dual freeIon = FreeIon<kFormed.freeIon>();
      return freeIon * freeIon * perFreeIon_[kModel.selection.placeAmongPairs[I]];
    }
  }

  static constexpr const IndexList& kSpecies_ = kModel.selection.species;
  static constexpr const IndexList& kPairs = kModel.selection.pairsOnTotals;

  const MasterState& state_;
  const WaterConstants& constants_;
  ActivityModel activity_;
  // Each pair on a free ion given as a total, per molality of its free ion.
  std::array<Dual, kPairs.size> perFreeIon_;
};

template <const SpeciesModel& kModel>
SpeciesSums SumsOf(const PerSpecies& m) {
  const Dual singlyCharged = Sum<kModel, &SelectionSums::singlyCharged>(m);
  return {
      .calcium = Sum<kModel, &SelectionSums::calcium>(m),
      .carbon = Sum<kModel, &SelectionSums::carbon>(m),
      .sulphate = Sum<kModel, &SelectionSums::sulphate>(m),
      .charge = Sum<kModel, &SelectionSums::charge>(m),
      .alkalinity = Sum<kModel, &SelectionSums::alkalinity>(m),
      .oxygen = Sum<kModel, &SelectionSums::oxygen>(m),
      .ionicStrength = 0.5 * (singlyCharged + 4 * Sum<kModel, &SelectionSums::doublyCharged>(m)),
      .water = Dual(1) - kWaterActivityPerSolute *
                             Sum<kModel, &SelectionSums::otherSolutes>(singlyCharged, m),
      .carbonateIon = m[SpeciesIndex("CO3-2")],
  };
}

}  // namespace

SpeciesSums Speciate(const MasterState& state, const WaterConstants& constants) {
  return SumsOf<kCalciumCarbonateWater>(
      Speciation<kCalciumCarbonateWater>(state, constants).Molalities());
}

SpeciesSums SpeciateAnalysed(const MasterState& state, const WaterConstants& constants) {
  return SumsOf<kAnalysedWater>(Speciation<kAnalysedWater>(state, constants).Molalities());
}

SpeciesDistribution DistributeAnalysed(const MasterState& state, const WaterConstants& constants) {
  const Speciation<kAnalysedWater> speciation(state, constants);
  const PerSpecies m = speciation.Molalities();
  SpeciesDistribution distribution{.logGamma = speciation.LogGammas()};
  for (std::size_t i = 0; i < kSpeciesCount; ++i) distribution.molality[i] = m[i].value;
  return distribution;
}

}  // namespace dorvex::water

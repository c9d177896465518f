#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "water/aqueous_species.h"
#include "water/master_state.h"
#include "water/phases.h"
#include "water/water_constants.h"

namespace dorvex::water {

// The saturation index of every phase of kPhases, in its order.
using SaturationIndices = std::array<double, kPhaseCount>;

// The ln a of a solved water's species, read from its state where the state
// holds them (the master species, and the species formed from those alone,
// CO2 among them) and otherwise from a speciation, done once, and only when
// a phase asks for a species that needs it (Mg+2 for dolomite).
class LnActivities {
 public:
  LnActivities(const MasterState& state, const WaterConstants& constants)
      : state_(state), constants_(constants) {}

  // ln a of the species at `species` in kSpecies, or of water at kSpeciesCount.
  double Of(std::size_t species) const;

 private:
  const MasterState& state_;
  const WaterConstants& constants_;
  mutable std::optional<std::array<double, kSpeciesCount>> speciated_;
};

// Where LnActivities keeps the activity of water.
inline constexpr std::size_t kWaterActivity = kSpeciesCount;

// log IAP − log K of the phase at `phase` in kPhases: the one way every
// saturation index (log pCO2 as CO2(g)'s among them) is computed.
double SaturationIndex(std::size_t phase, const WaterConstants& constants,
                       const LnActivities& activities);

SaturationIndices SaturationIndicesOf(const WaterConstants& constants, const MasterState& state);

}  // namespace dorvex::water

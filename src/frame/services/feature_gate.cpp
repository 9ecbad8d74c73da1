/*
 * Ties each gate to a name in one table, from which lookup by name and the settings key both
 * derive. Reading and writing go through the same key, so renaming an entry would leave its saved
 * value behind and close the gate.
 */
#include "frame/services/feature_gate.hpp"

#include "engine/preferences.hpp"

namespace pf {

const std::vector<FeatureGateInfo>& AllFeatureGates() {
  static const std::vector<FeatureGateInfo> gates{{FeatureGate::Seasonal, "seasonal"},
                                                  {FeatureGate::LuckyDraw, "lucky_draw"},
                                                  {FeatureGate::EndlessTreasure, "endless_treasure"},
                                                  {FeatureGate::WeekSign, "week_sign"}};
  return gates;
}

// The pointer leads into the static table, so it stays valid and is not the caller's to free.
const FeatureGateInfo* FindFeatureGate(const std::string& name) {
  for (const auto& g : AllFeatureGates())
    if (name == g.name) return &g;
  return nullptr;
}

std::string FeatureGateKey(FeatureGate gate) {
  for (const auto& g : AllFeatureGates())
    if (g.gate == gate) return std::string("popfall_Gate_") + g.name;
  return {};
}

// Only exactly 1 opens: a damaged or stray value keeps the feature closed, as the top level would.
bool IsGateOpen(FeatureGate gate) { return Prefs().GetInt(FeatureGateKey(gate), 0) == 1; }

void SetGateOpen(FeatureGate gate, bool open) { Prefs().SetInt(FeatureGateKey(gate), open ? 1 : 0); }

}  // namespace pf

#pragma once
#include <string>
#include <vector>

namespace pf {

// Features that open only at a current level no player reaches (the level is derived from the
// stars and stops at the map's end), so the game keeps them closed. Each has its own gate that a
// developer opens: the saved setting "popfall_Gate_<name>" = 1, written by the driver's `gate`
// command and, in developer builds, the developer window. Nothing a player reaches opens one.
enum class FeatureGate {
  Seasonal,         // the seasonal events and packs that share one top-level check
  LuckyDraw,        // the lucky draw
  EndlessTreasure,  // the endless treasure chain
  WeekSign,         // the week sign-in and its gift
};

struct FeatureGateInfo {
  FeatureGate gate;
  const char* name;  // as the driver and the setting key spell it
};

const std::vector<FeatureGateInfo>& AllFeatureGates();
// Null for a name outside the list.
const FeatureGateInfo* FindFeatureGate(const std::string& name);
std::string FeatureGateKey(FeatureGate gate);

bool IsGateOpen(FeatureGate gate);
void SetGateOpen(FeatureGate gate, bool open);

}  // namespace pf

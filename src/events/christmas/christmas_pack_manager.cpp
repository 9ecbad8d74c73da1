#include "events/christmas/christmas_pack_manager.hpp"

#include <memory>

#include "engine/preferences.hpp"
#include "frame/services/feature_gate.hpp"
#include "platform/saved_date.hpp"

namespace pf {
namespace {

std::unique_ptr<ChristmasPackManager>& Slot() {
  static std::unique_ptr<ChristmasPackManager> instance;
  return instance;
}

UnixSeconds Local(int y, int mo, int d, int h, int mi, int s) {
  CivilTime c;
  c.year = y, c.month = mo, c.day = d, c.hour = h, c.minute = mi, c.second = s;
  return SavedDate::FromLocalCivil(c);
}

PackInfo Pack(int id, int gold, int startBoosters, int hammers, int aimed, float lifeHours) {
  PackInfo p;
  p.mCommodityId = id;
  p.mGold = gold;
  p.mRandomPosRocket = p.mRandomPosBomb = p.mRandomPosBall = startBoosters;
  p.mHammer = hammers;
  p.mCrossRocket = p.mFerrisWheel = aimed;
  p.mInfiniteLifeHours = lifeHours;
  return p;
}

}  // namespace

ChristmasPackManager& ChristmasPackManager::Instance() {
  auto& slot = Slot();
  if (!slot) slot.reset(new ChristmasPackManager());
  return *slot;
}

void ChristmasPackManager::ResetInstanceForTest() { Slot().reset(); }

std::vector<PackInfo> ChristmasPackManager::BuildPacks() {
  std::vector<PackInfo> packs = {Pack(29, 1200, 1, 1, 0, 1), Pack(30, 6500, 3, 2, 2, 6), Pack(31, 36000, 10, 5, 5, 24)};
  packs[1].mIsHot = true;
  packs[2].mIsBest = true;
  return packs;
}

bool ChristmasPackManager::GateOpen() { return IsGateOpen(FeatureGate::Seasonal); }

void ChristmasPackManager::LoadState() {
  PreferencesStore& prefs = Prefs();
  IsValid = prefs.GetInt(kKeyIsValid, 0) == 1 ? 1 : 0;
  EndTime = prefs.GetString(kKeyEndTime, "").empty() ? SavedDate::kEarliest : SavedDate::Read(kKeyEndTime);
  OpenRecord = prefs.GetString(kKeyOpenRecord, "");
  PopCount = prefs.GetInt(kKeyPopCount, 0);
  packs_ = BuildPacks();
  ExpireIfEnded();
}

void ChristmasPackManager::ExpireIfEnded() {
  if (IsValid != 1 || Wall().NowUtc() < EndTime) return;
  IsValid = 0;
  Prefs().SetInt(kKeyIsValid, 0);
  Prefs().Save();
}

void ChristmasPackManager::RefreshOpenState() {
  if (!GateOpen()) return;
  const UnixSeconds now = Wall().NowUtc();
  const UnixSeconds start = Local(2019, 12, 20, 0, 0, 0), end = Local(2020, 1, 1, 23, 59, 59);
  if (!(now > start && now < end)) return;
  const std::string mark = std::string(kWindowId) + ",";
  if (OpenRecord.find(mark) != std::string::npos || IsValid == 1) return;
  IsValid = 1;
  EndTime = end;
  PopCount = 0;
  OpenRecord += mark;
  PreferencesStore& prefs = Prefs();
  prefs.SetInt(kKeyIsValid, 1);
  SavedDate::Write(kKeyEndTime, EndTime);
  prefs.SetInt(kKeyPopCount, 0);
  prefs.SetString(kKeyOpenRecord, OpenRecord);
  prefs.Save();
}

bool ChristmasPackManager::CanPop() const { return GateOpen() && IsValid == 1 && PopCount < 1; }

void ChristmasPackManager::MarkPopped() {
  ++PopCount;
  Prefs().SetInt(kKeyPopCount, PopCount);
  Prefs().Save();
}

std::optional<PackInfo> ChristmasPackManager::FindPack(int productId) const {
  for (const PackInfo& p : BuildPacks())
    if (p.mCommodityId == productId) return p;
  return std::nullopt;
}

}  // namespace pf

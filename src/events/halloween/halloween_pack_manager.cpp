#include "events/halloween/halloween_pack_manager.hpp"

#include <memory>

#include "engine/preferences.hpp"
#include "frame/services/feature_gate.hpp"
#include "frame/services/feature_links.hpp"
#include "platform/saved_date.hpp"

namespace pf {
namespace {

std::unique_ptr<HalloweenPackManager>& Slot() {
  static std::unique_ptr<HalloweenPackManager> instance;
  return instance;
}

bool GateOpen() { return IsGateOpen(FeatureGate::Seasonal); }

int ThisYear() { return SavedDate::LocalCivil(Wall().NowUtc()).year; }

UnixSeconds Local(int y, int mo, int d, int h, int mi, int s) {
  CivilTime c;
  c.year = y, c.month = mo, c.day = d, c.hour = h, c.minute = mi, c.second = s;
  return SavedDate::FromLocalCivil(c);
}

PackInfo Pack(int id, double price, int gold, int startBoosters, int aimed, float lifeHours) {
  PackInfo p;
  p.mCommodityId = id;
  p.mPrice = price;
  p.mGold = gold;
  p.mRandomPosRocket = p.mRandomPosBomb = p.mRandomPosBall = startBoosters;
  p.mHammer = p.mCrossRocket = p.mFerrisWheel = aimed;
  p.mInfiniteLifeHours = lifeHours;
  return p;
}

}  // namespace

HalloweenPackManager& HalloweenPackManager::Instance() {
  auto& slot = Slot();
  if (!slot) slot.reset(new HalloweenPackManager());
  return *slot;
}

void HalloweenPackManager::ResetInstanceForTest() { Slot().reset(); }

std::vector<PackInfo> HalloweenPackManager::BuildPacks() {
  // Priced as the catalogue's first two Halloween products; each is worth about its regular price
  // ($19.99 and $49.99) in the shop's own packs.
  return {Pack(kFreeUserPack, 1.99, 4000, 2, 1, 2), Pack(kCashUserPack, 9.99, 15000, 5, 3, 12)};
}

bool HalloweenPackManager::IsInHalloweenDates() {
  const int year = ThisYear();
  const UnixSeconds now = Wall().NowUtc();
  return now > Local(year, 10, 30, 0, 0, 0) && now < ThisYearsEnd();
}

UnixSeconds HalloweenPackManager::ThisYearsEnd() { return Local(ThisYear(), 11, 2, 23, 59, 59); }

void HalloweenPackManager::LoadState() {
  PreferencesStore& prefs = Prefs();
  IsValid = prefs.GetInt(kKeyIsValid, 0) == 1 ? 1 : 0;
  EndTime = prefs.GetString(kKeyEndTime, "").empty() ? SavedDate::kEarliest : SavedDate::Read(kKeyEndTime);
  BuyStatus = prefs.GetString(kKeyBuyStatus, "");
  AppOpenCount = prefs.GetInt(kKeyAppOpenCount, 0);
  // Counted behind the gate like the rest of the offer, so a closed gate leaves its keys alone.
  if (GateOpen()) {
    prefs.SetInt(kKeyAppOpenCount, ++AppOpenCount);
    prefs.Save();
  }
  packs_ = BuildPacks();
  ExpireIfOver();
}

void HalloweenPackManager::ExpireIfOver() {
  if (!GateOpen() || IsValid != 1 || Wall().NowUtc() <= EndTime) return;
  IsValid = 0;
  Prefs().SetInt(kKeyIsValid, 0);
  Prefs().Save();
}

void HalloweenPackManager::RefreshOpenState() {
  // A pack bought in any year closes the offer for good.
  if (!GateOpen() || !BuyStatus.empty() || IsValid == 1 || !IsInHalloweenDates()) return;
  IsValid = 1;
  EndTime = ThisYearsEnd();
  Prefs().SetInt(kKeyIsValid, 1);
  SavedDate::Write(kKeyEndTime, EndTime);
  Prefs().Save();
}

bool HalloweenPackManager::CanPop() const { return GateOpen() && IsValid == 1 && AppOpenCount >= 2 && !ShownThisRun; }

void HalloweenPackManager::MarkPopped() { ShownThisRun = true; }

long long HalloweenPackManager::GetRemainingSeconds() const {
  const UnixSeconds now = Wall().NowUtc();
  if (!GateOpen() || IsValid != 1 || now >= EndTime) return -1;
  return EndTime - now;
}

std::optional<PackInfo> HalloweenPackManager::GetPack(int commodityId) const {
  // The offer owns its products whether or not it is open, so a late store answer still pays.
  for (const PackInfo& p : packs_.empty() ? BuildPacks() : packs_)
    if (p.mCommodityId == commodityId) return p;
  return std::nullopt;
}

void HalloweenPackManager::OnPackBought() {
  BuyStatus += std::to_string(ThisYear()) + ",";
  IsValid = 0;
  Prefs().SetString(kKeyBuyStatus, BuyStatus);
  Prefs().SetInt(kKeyIsValid, 0);
  Prefs().Save();
  DelayNextGift();
}

}  // namespace pf

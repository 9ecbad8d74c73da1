/*
 * Keeps the state of the dated Christmas pack offer and the contents of its packs. LoadState has
 * to run first: it reads the saved fields, fills the pack list that GetPacks returns and closes an
 * offer whose end has passed. After that the map calls ExpireIfEnded and RefreshOpenState, whose
 * date logic is shared in dated_offer and works on the keys and fields passed to it.
 */
#include "events/christmas/christmas_pack_manager.hpp"

#include <memory>

#include "engine/preferences.hpp"
#include "events/common/dated_offer.hpp"
#include "frame/services/feature_gate.hpp"
#include "platform/saved_date.hpp"

namespace pf {
namespace {

std::unique_ptr<ChristmasPackManager>& Slot() {
  static std::unique_ptr<ChristmasPackManager> instance;
  return instance;
}

// Reads the date as the device's local time, so the offer starts and ends by the player's own
// clock.
UnixSeconds Local(int y, int mo, int d, int h, int mi, int s) {
  CivilTime c;
  c.year = y, c.month = mo, c.day = d, c.hour = h, c.minute = mi, c.second = s;
  return SavedDate::FromLocalCivil(c);
}

// One number covers all three start boosters and another both aimed ones: product 30 holds 6500
// coins, three of each start booster, two hammers, two of each aimed booster and six hours of
// lives.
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
  // The marks go by position, so a change in the order of the list above must move them too.
  packs[1].mIsHot = true;
  packs[2].mIsBest = true;
  return packs;
}

bool ChristmasPackManager::GateOpen() { return IsGateOpen(FeatureGate::Seasonal); }

void ChristmasPackManager::LoadState() {
  PreferencesStore& prefs = Prefs();
  // Any saved value other than 1 counts as closed, which keeps the field to 0 or 1.
  IsValid = prefs.GetInt(kKeyIsValid, 0) == 1 ? 1 : 0;
  EndTime = prefs.GetString(kKeyEndTime, "").empty() ? SavedDate::kEarliest : SavedDate::Read(kKeyEndTime);
  OpenRecord = prefs.GetString(kKeyOpenRecord, "");
  PopCount = prefs.GetInt(kKeyPopCount, 0);
  packs_ = BuildPacks();
  ExpireIfEnded();
}

void ChristmasPackManager::ExpireIfEnded() { dated_offer::ExpireIfEnded(Keys(), State()); }

void ChristmasPackManager::RefreshOpenState() {
  // A closed gate only prevents opening; ExpireIfEnded does not ask it, so a running offer can
  // still end.
  if (!GateOpen()) return;
  dated_offer::OpenInWindow(Keys(), State(), kWindowId, Local(2019, 12, 20, 0, 0, 0), Local(2020, 1, 1, 23, 59, 59));
}

// Filled by position, as is State below, so the order must follow the members of the struct.
DatedOfferKeys ChristmasPackManager::Keys() { return {kKeyIsValid, kKeyEndTime, kKeyOpenRecord, kKeyPopCount}; }
DatedOfferState ChristmasPackManager::State() { return {IsValid, EndTime, OpenRecord, PopCount}; }

// One pop-up per opening: the first MarkPopped brings the count to 1 and ends this.
bool ChristmasPackManager::CanPop() const { return GateOpen() && IsValid == 1 && PopCount < 1; }

void ChristmasPackManager::MarkPopped() {
  ++PopCount;
  Prefs().SetInt(kKeyPopCount, PopCount);
  Prefs().Save();
}

std::optional<PackInfo> ChristmasPackManager::FindPack(int productId) const {
  // Searches a fresh list rather than packs_, and asks neither gate nor dates, so a purchase
  // answered before LoadState or after the end of the offer still finds its pack.
  for (const PackInfo& p : BuildPacks())
    if (p.mCommodityId == productId) return p;
  return std::nullopt;
}

}  // namespace pf

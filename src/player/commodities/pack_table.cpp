/*
 * Fills a fixed list of packs and answers lookups by commodity id. BuildPacks makes the rows
 * through MakePack and has to run before the list is used: until then GetPackList is empty and
 * GetPack finds nothing. The single instance lives in Slot, which Instance fills on demand.
 */
#include "player/commodities/pack_table.hpp"

#include <memory>

namespace pf {
// The pack's sixteen constructor values, in the order every offer table lists them.
PackInfo MakePack(int commodityId, int rocket, int bomb, int ball, int hammer, int crossRocket, int ferrisWheel,
                  float lifeHours, double price, bool removeAds, int gold, bool best, bool hot, bool value,
                  int petPower, int coupons) {
  PackInfo p;
  p.mCommodityId = commodityId;
  p.mRandomPosRocket = rocket;
  p.mRandomPosBomb = bomb;
  p.mRandomPosBall = ball;
  p.mHammer = hammer;
  p.mCrossRocket = crossRocket;
  p.mFerrisWheel = ferrisWheel;
  p.mInfiniteLifeHours = lifeHours;
  p.mPrice = price;
  p.mRemoveAds = removeAds;
  p.mGold = gold;
  p.mIsBest = best;
  p.mIsHot = hot;
  p.mIsFree = value;
  p.mPetPower = petPower;
  p.mFreeCoupon = coupons;
  return p;
}

namespace {

std::unique_ptr<PackTable>& Slot() {
  static std::unique_ptr<PackTable> instance;
  return instance;
}

}  // namespace

PackTable& PackTable::Instance() {
  auto& slot = Slot();
  // The constructor is private, so std::make_unique could not call it; plain new inside a member
  // can.
  if (!slot) slot.reset(new PackTable());
  return *slot;
}

// References taken from Instance() earlier dangle after this, and the next instance is empty until
// Init runs.
void PackTable::ResetInstanceForTest() { Slot().reset(); }

// Assigns the whole list, so a second call replaces the rows instead of doubling them. Arguments
// are positional: the first row is commodity 7 with one hammer, one cross rocket, one ferris
// wheel, price 1.99 and 2000 gold.
void PackTable::BuildPacks() {
  // commodity, rocket, bomb, ball, hammer, cross rocket, ferris wheel, life hours, price,
  // removes ads, gold, best, hot, value, pet power, coupons
  packs_ = {
      MakePack(7, 0, 0, 0, 1, 1, 1, 0, 1.99, false, 2000, true, false, false, 1, 0),
      MakePack(8, 2, 2, 2, 2, 2, 2, 0, 8.99, false, 5000, false, false, false, 2, 0),
      MakePack(9, 4, 4, 4, 4, 4, 4, 6, 16.99, false, 10000, false, true, false, 4, 0),
      MakePack(10, 8, 8, 8, 8, 8, 8, 12, 32.99, false, 25000, false, false, false, 8, 0),
      MakePack(11, 18, 18, 18, 18, 18, 18, 24, 64.99, false, 50000, false, false, false, 18, 0),
      MakePack(12, 25, 25, 25, 25, 25, 25, 72, 80.99, false, 80000, false, false, true, 25, 0),
      MakePack(1, 0, 0, 0, 0, 0, 0, 0, 1.99, false, 1000, false, false, false, 0, 0),
      MakePack(2, 0, 0, 0, 0, 0, 0, 0, 7.99, false, 5000, false, false, false, 0, 0),
      MakePack(3, 0, 0, 0, 0, 0, 0, 0, 9.99, false, 10000, false, false, false, 0, 0),
      MakePack(4, 0, 0, 0, 0, 0, 0, 0, 18.99, false, 25000, false, false, false, 0, 0),
      MakePack(5, 0, 0, 0, 0, 0, 0, 0, 36.99, false, 50000, false, false, false, 0, 0),
      MakePack(6, 0, 0, 0, 0, 0, 0, 0, 70.99, false, 100000, false, false, false, 0, 0),
      MakePack(0, 0, 0, 0, 0, 0, 0, 0, 0.99, true, 0, false, true, false, 0, 0),
  };
}

// Returns a copy, so a caller can change it without touching the table. Id 0 finds the ad removal
// row; id 13 has no row and gives none.
std::optional<PackInfo> PackTable::GetPack(int commodityId) const {
  for (const auto& p : packs_)
    if (p.mCommodityId == commodityId) return p;
  return std::nullopt;
}

}  // namespace pf

#pragma once

namespace pf {

// One pack sold under a commodity id. The shop, gift, revive and holiday offers fill these;
// the player state grants them field by field.
struct PackInfo {
  int mCommodityId = 0;
  int mRandomPosRocket = 0;
  int mRandomPosBomb = 0;
  int mRandomPosBall = 0;
  int mHammer = 0;
  int mCrossRocket = 0;
  int mFerrisWheel = 0;
  bool mRemoveAds = false;
  int mGold = 0;
  float mInfiniteLifeHours = 0;
  int mFreeRocketMinutes = 0;
  int mFreeBombMinutes = 0;
  int mFreeBallMinutes = 0;
  bool mIsBest = false;
  bool mIsHot = false;
  bool mIsFree = false;
  double mPrice = 0;  // dollars
  int mPetPower = 0;
  int mFreeCoupon = 0;
  int mCollectCount = 0;
};

}  // namespace pf

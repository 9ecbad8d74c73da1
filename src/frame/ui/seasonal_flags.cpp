/*
 * Tells whether a holiday look is on by comparing the local wall clock with fixed windows. The
 * dated flags build their two ends with At and hand them through Now to Inside; they store
 * nothing, so an answer can change between two calls.
 */
#include "frame/ui/seasonal_flags.hpp"


namespace pf {
namespace {

// A date without a time means the midnight it begins with.
CivilTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  CivilTime c;
  c.year = y, c.month = mo, c.day = d, c.hour = h, c.minute = mi, c.second = s;
  return c;
}

bool Now(const CivilTime& start, const CivilTime& end) { return seasonal_flags::Inside(Wall().NowLocal(), start, end); }

}  // namespace

namespace seasonal_flags {

bool Inside(UnixSeconds localNow, const CivilTime& start, const CivilTime& end) {
  // Both comparisons are strict: for a window ending at 23:59:59, that exact second is already
  // outside.
  return localNow > FromCivil(start) && localNow < FromCivil(end);
}

bool FestiveMusicOn() { return Christmas2022SkinFlag::Instance().IsSkinOn() || NewYear2023SkinFlag::Instance().IsSkinOn(); }

}  // namespace seasonal_flags

Christmas2022SkinFlag& Christmas2022SkinFlag::Instance() {
  static Christmas2022SkinFlag flag;
  return flag;
}
// The Christmas 2022 and New Year 2023 looks ran in December 2023 and early January 2024.
bool Christmas2022SkinFlag::IsSkinOn() const { return Now(At(2023, 12, 8), At(2023, 12, 26, 23, 59, 59)); }

NewYear2023SkinFlag& NewYear2023SkinFlag::Instance() {
  static NewYear2023SkinFlag flag;
  return flag;
}
// This window opens after the Christmas one has closed, so the two looks are never on together.
bool NewYear2023SkinFlag::IsSkinOn() const { return Now(At(2023, 12, 27), At(2024, 1, 2, 23, 59, 59)); }

LoverDay2024Theme& LoverDay2024Theme::Instance() {
  static LoverDay2024Theme flag;
  return flag;
}
bool LoverDay2024Theme::IsThemeOn() const { return Now(At(2024, 2, 5), At(2024, 2, 25, 23, 59, 59)); }

FestivalFlag& FestivalFlag::Instance() {
  static FestivalFlag flag;
  return flag;
}
bool FestivalFlag::IsFestivalOn() const { return Now(At(2021, 10, 25), At(2021, 11, 14, 23, 59, 59)); }

ChristmasLookState& ChristmasLookState::Instance() {
  static ChristmasLookState state;
  return state;
}

}  // namespace pf

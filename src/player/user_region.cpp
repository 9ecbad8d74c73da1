/*
 * Answers whether the player counts as in the United States. A forced value, shared by the whole
 * process and not saved, is looked at first; IsUS asks the country service only while that value
 * is none.
 */
#include "player/user_region.hpp"

#include "player/player_services.hpp"

namespace pf {
namespace {
UserRegion::Forced& Slot() {
  static UserRegion::Forced forced = UserRegion::Forced::none;
  return forced;
}
}  // namespace

bool UserRegion::IsUS() {
  switch (Slot()) {
    case Forced::us: return true;
    case Forced::non_us: return false;
    case Forced::none: break;
  }
  auto& country = Services().countryCode;
  // With no country service set the answer is false.
  return country && country() == "us";
}

std::string UserRegion::GetRegionName() {
  switch (Slot()) {
    case Forced::us: return "U.S.A";
    case Forced::non_us: return "Non US";
    case Forced::none: break;
  }
  return "invalid";
}

void UserRegion::CycleRegion() {
  auto& f = Slot();
  f = f == Forced::none ? Forced::us : f == Forced::us ? Forced::non_us : Forced::none;
}

UserRegion::Forced UserRegion::Current() { return Slot(); }
void UserRegion::ResetForTest() { Slot() = Forced::none; }

}  // namespace pf

#pragma once
#include <functional>

namespace pf {

// What the holiday packs and gifts ask of the rest of the game, and offer it, reached without
// including them: each side fills its part when it registers. Empty parts answer as a feature
// that is not running.
struct HolidayLinks {
  // The level preview on the player's current level (nothing while one is on its way).
  std::function<void()> playCurrentLevel;
  // The Mother's Day push-level event and its notice: valid flags, and their windows (`play`
  // is the window's play action).
  std::function<bool()> motherDayPushLvValid;
  std::function<bool()> motherDayPushLvNoticeValid;
  std::function<void(std::function<void()> play)> openMotherDayPushLv;
  std::function<void()> openMotherDayPushLvNotice;
  // The collect activity's notice: valid flag and its window.
  std::function<bool()> collectActivityNoticeValid;
  // The summer pack offer: its valid flag (the mini-game entry steps aside for it).
  std::function<bool()> summerDayPackValid;
};

HolidayLinks& HolidayEntries();

namespace holiday_links {
inline bool Flag(const std::function<bool()>& part) { return part && part(); }
}  // namespace holiday_links

}  // namespace pf

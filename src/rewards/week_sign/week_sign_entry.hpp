#pragma once
#include <functional>

namespace pf {

// Registers the week sign-in's window.
void RegisterWeekSign();
// The map's refresh step: a finished week closes, a new one starts, today is signed.
void RefreshWeekSign();
// The map's entry check. A finished week: what is left is claimed and shown, the next week
// starts, then `shop` runs (it opens the shop and hands `next` on once that closes). Else, on
// the first visit of a sign day, the week's window, which runs `next` when it closes. False
// when nothing opened.
bool CheckWeekSign(std::function<void()> next, std::function<void(std::function<void()> next)> shop);
// Whether a completed purchase of the gift's product can be the week gift (a week runs and it
// is not bought yet).
bool WeekGiftOnSale();
// The gift's purchase completed: bought for the week, an open window refreshed at once.
void BuyWeekGift();

}  // namespace pf

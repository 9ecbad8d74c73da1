#pragma once
#include <functional>

namespace pf {

class Node;

// The holiday packs and gifts as the rest of the game reaches them.
void RegisterHolidayWindows();
// The packs become purchase grants (after the shop's own hooks are in place).
void ConnectHolidayPacks();
// The map's refresh rows.
void RefreshMotherDayPackOnMap();
void RefreshFatherDayPackOnMap();
void RefreshSummerDayPackOnMap();
void RefreshMotherDayGiftOnMap();
void RefreshFatherDayGiftOnMap();
// The map's pop-up steps: true when a window opened, which runs `next` once it has gone.
bool CheckMotherDayPack(std::function<void()> next);
bool CheckFatherDayPack(std::function<void()> next);
bool CheckSummerDayPack(std::function<void()> next);
bool CheckMotherDayGift(std::function<void()> next);
bool CheckFatherDayGift(std::function<void()> next);
// The home screen's Father's Day pack and summer entries, in its side columns.
void AddHomeHolidayEntries(Node& homeScreen);

}  // namespace pf

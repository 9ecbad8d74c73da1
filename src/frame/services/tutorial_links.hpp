#pragma once
#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "board/core/grid_pos.hpp"
#include "engine/render/renderer.hpp"
#include "player/reward_item.hpp"

namespace pf {

class Node;

// What the guides reach of the level's HUD and scene. The app fills the slots from the HUD
// when a level plays; an empty slot (no HUD, no timed HUD, no mine, no pets) is passed by.
struct TutorialLinks {
  // "GuideNext" to the guide of that window name when it is open and active (the tutorials fill
  // it when they register their windows).
  std::function<void(std::string_view window)> guideNext;
  std::function<Node*()> hud;              // the HUD window
  std::function<Node*()> boardBackground;  // the board's background canvas
  std::function<Node*()> goalPanel;
  std::function<Node*(int slot)> boosterSlot;  // 0 hammer, 1 cross rocket, 2 ferris wheel
  std::function<Node*()> powerBar;             // the group of the pet power bar
  // The settings button stops (true) or starts again taking taps.
  std::function<void(bool locked)> lockSettingsButton;
  // Which booster slot may be tapped: autoMax any, none no slot, a slot's kind that slot only.
  std::function<void(ItemKind)> restrictBoosters;
  // A cell's centre on the screen, seen through the board camera.
  std::function<std::optional<Vec2>(GridPos)> cellScreenPoint;
  // Pets: a pet goes with the player into the level; the current pet casts its skill (the pets
  // fill both).
  std::function<bool()> petChosen;
  std::function<void()> castPetSkill;
  // Offered to the pets (the tutorials fill them): the data-driven guide shows (the pet guides
  // give way to it); the pet-skill guide opens unless another guide is open, and says whether it
  // did, so its opener saves its key only then; the power guide opens.
  std::function<bool()> simpleGuideShowing;
  std::function<bool()> openPetSkillGuide;
  std::function<void()> openPetPowerGuide;
  // The timed level's HUD groups and the black cover of its mine.
  std::function<void(bool closeButton, bool countDown, bool target)> showTimedHud;
  std::function<bool()> countDownEnabled;
  std::function<void(bool shown, int sortingOrder)> showMineCover;
};

TutorialLinks& Tutorial();

// The guides that follow the board's accepted taps, and those that follow a booster slot's tap.
inline constexpr std::string_view kBoardGuideWindows[] = {
    "Guide_1_Window",      "Guide_2_Window",          "Guide_3_Window",          "Guide_4_Window",
    "Guide_5_Window",      "GuideWindow_Bubble",      "GuideWindow_Balloon",     "GuideWindow_Hammer",
    "GuideWindow_CrossRocket", "GuideWindow_FerrisWheel", "TestBGuide_Cube",     "TestBGuide_Prop",
    "TestBGuide_Combine"};
inline constexpr std::string_view kBoosterGuideWindows[] = {"GuideWindow_Hammer", "GuideWindow_CrossRocket",
                                                            "GuideWindow_FerrisWheel"};

// "GuideNext" to each listed guide that is open and active, in list order.
template <class List>
void SendGuideNext(const List& windows) {
  if (!Tutorial().guideNext) return;
  for (std::string_view w : windows) Tutorial().guideNext(w);
}

}  // namespace pf

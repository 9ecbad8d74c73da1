/*
 * Connects the tutorial windows to the rest of the game. Each window type is registered under its
 * name with a builder, and the Tutorial() links are filled with functions that open, query or
 * advance guides by that name. Callers therefore need the links and not the window classes, but
 * registration has to run before a link opens a window.
 */
#include "tutorial/tutorial_windows.hpp"

#include "engine/scene/node.hpp"
#include "frame/services/tutorial_links.hpp"
#include "frame/windows/panel_helper.hpp"
#include "frame/windows/window_base.hpp"
#include "tutorial/booster_guide_window.hpp"
#include "tutorial/first_level_guides.hpp"
#include "tutorial/obstacle_guides.hpp"
#include "tutorial/pet_guides.hpp"
#include "tutorial/simple_guide_window.hpp"
#include "tutorial/test_b_guides.hpp"
#include "tutorial/time_limit_guide_window.hpp"

namespace pf {

void RegisterTutorialWindows() {
  FirstLevelGuideWindow::Register();
  BoosterGuideWindow::Register();
  ObstacleGuideWindow::Register();
  TestBGuideWindow::Register();
  PetGuideWindow::Register();
  PanelHelper::RegisterWindow(GuideWindow_Simple::kType, GuideWindow_Simple::Fill);
  PanelHelper::RegisterWindow(Guide_TimeLimit_1_Window::kType, Guide_TimeLimit_1_Window::Fill);
  PanelHelper::RegisterWindow(GuideWindow_PropUnlock::kType, GuideWindow_PropUnlock::Fill);
  Tutorial().simpleGuideShowing = [] { return PanelHelper::Instance().IsOpen(GuideWindow_Simple::kType); };
  // Returns false when another guide is open, otherwise what OpenWindow reports, so the caller can
  // tell whether the lesson started.
  Tutorial().openPetSkillGuide = [] {
    // Guides never stack: the skill guide waits for a start with no other guide.
    for (WindowBase* w : WindowBase::OpenWindowsTopFirst())
      if (dynamic_cast<GuideWindow*>(w)) return false;
    return PanelHelper::Instance().OpenWindow(PetGuideWindow::kPetType, [](Node*) {});
  };
  // Unlike the skill guide, this one opens without looking for other open guides.
  Tutorial().openPetPowerGuide = [] { PanelHelper::Instance().OpenWindow(PetGuideWindow::kPowerType, [](Node*) {}); };
  Tutorial().guideNext = [](std::string_view name) {
    // A call for a guide that is not open does nothing, so a late call cannot advance a closed
    // window.
    if (!PanelHelper::Instance().IsOpen(name)) return;
    if (Node* w = PanelHelper::Instance().GetWindow(name))
      if (auto* guide = w->GetComponent<GuideWindow>()) guide->GuideNext();
  };
}

}  // namespace pf

/*
 * Runs the pet lessons: a tip with a Continue button that appears after a pause, and a two-step
 * window shared by the power and skill lessons. Fill creates the nodes and Awake finds them again
 * by name, so the names in both must agree. Timers and clicks move the windows on, and ShowStep
 * sets the look that mStep calls for.
 */
#include "tutorial/pet_guides.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/safe_area_manager.hpp"
#include "frame/services/tutorial_links.hpp"
#include "frame/ui/click_listener.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "tutorial/guide_layout.hpp"

namespace pf {

GuideWindow_PropUnlock::GuideWindow_PropUnlock() : GuideWindow(kType, {"PowerGuide_1"}) { nextKey_.clear(); }

void GuideWindow_PropUnlock::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  Node* tip = guide_layout::Tip(window, "Tip_1", {0, 120}, true);
  // Continue sits on the tip, so it cannot be reached while the tip is away.
  Image* go = ui::MakeImage(tip, "ButtonContinue", "art/ui/button_green.svg", {0.5f, 1}, {240, 100});
  go->SetRaycastTarget(true);
  go->GetNode().Rect()->SetAnchoredPosition({0, 40});
  ui::MakeText(&go->GetNode(), "Text", "Continue", 36);
  guide_layout::Blocker(window, "Block");
  window.AddComponent<GuideWindow_PropUnlock>();
}

void GuideWindow_PropUnlock::Awake() {
  GuideWindow::Awake();
  mBlock = GetNode().FindDeep("Block");
  mButtonContinue = GetNode().FindDeep("ButtonContinue");
  if (mButtonContinue) ClickListener::Get(mButtonContinue, true)->onClick = [this](Node*) { OnNextClick(); };
  SetTipText(mButtonContinue, "Continue");
  // The caption is written once in Awake and again on each language change, since it is set apart
  // from the tip keys given to the constructor.
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { SetTipText(mButtonContinue, "Continue"); });
}

// If the window is disabled during the pause, step 1 has not run to hide Block, so it is hidden
// here as well.
void GuideWindow_PropUnlock::OnDisable() {
  GuideWindow::OnDisable();
  Show(mBlock, false);
}

void GuideWindow_PropUnlock::ShowStep() {
  switch (mStep) {
    case 0:
      Show(mBlock, true);
      Show(mTip_1, false);
      DelayGuideNext(kPause);
      break;
    case 1:
      Show(mBlock, false);
      Show(mTip_1, true);
      break;
    case 2:
      DelayToClose(kCloseDelay);
      break;
    default:
      break;
  }
}

PetGuideWindow::PetGuideWindow(Lesson lesson)
    : GuideWindow(lesson == Lesson::power ? kPowerType : kPetType,
                  {lesson == Lesson::power ? "PowerGuide_2" : "GuidePetSkill"}),
      lesson_(lesson) {
  resetOnShow_ = false;  // starts as it shows
}

void PetGuideWindow::Fill(Node& window, Lesson lesson) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  Node* next = guide_layout::TapArea(window, "Next");
  const bool pet = lesson == Lesson::skill;
  // The skill lesson puts the caption at (-150, 330), level with its pet button at x 150; the
  // power lesson has no button, so its caption is centred at (0, 410).
  next->FindChild("Caption")->Rect()->SetAnchoredPosition({pet ? -150.f : 0.f, pet ? 330.f : 410.f});
  Node* bottom = ui::MakeStretched(&window, "Bottom");
  guide_layout::Tip(*bottom, "Tip_1", {0, pet ? 160.f : 260.f});
  if (pet) guide_layout::PetButton(*bottom, "ButtonPet", {150, 330});
  window.AddComponent<PetGuideWindow>(lesson);
}

void PetGuideWindow::Register() {
  PanelHelper::RegisterWindow(kPowerType, [](Node& w) { Fill(w, Lesson::power); });
  PanelHelper::RegisterWindow(kPetType, [](Node& w) { Fill(w, Lesson::skill); });
}

void PetGuideWindow::Awake() {
  GuideWindow::Awake();
  mBottom = GetNode().FindDeep("Bottom");
  mButtonPet = GetNode().FindDeep("ButtonPet");
  // Fill adds ButtonPet for the skill lesson alone, so the pointer is null in the power lesson.
  if (mButtonPet)
    if (auto* b = mButtonPet->GetComponent<Button>()) b->OnClick([this] { OnPetButtonClick(); });
  if (RectTransform* r = mBottom ? mBottom->Rect() : nullptr)
    r->SetAnchoredPosition({0, -SafeAreaManager::Instance().GetBottomInset()});
}

// Each enable starts again from step 0, so a window shown a second time does not resume at its
// closing step.
void PetGuideWindow::OnEnable() {
  GuideWindow::OnEnable();
  mStep = 0;
  ShowStep();
  RefreshTexts();
}

// The button hides first, so it cannot be pressed twice, and the guide steps on before the skill
// is cast.
void PetGuideWindow::OnPetButtonClick() {
  Show(mButtonPet, false);
  OnNextClick();
  if (Tutorial().castPetSkill) Tutorial().castPetSkill();
}

void PetGuideWindow::ShowStep() {
  if (mStep == 0) {
    Show(mTip_1, true);
    Show(mNext, true);
    BlockBoard();
    DimBoard();
    DimHud();
    // Must come after DimHud, or the bar would be dimmed again.
    if (lesson_ == Lesson::power && Tutorial().powerBar) TintUi(Tutorial().powerBar(), kWhite);
  } else if (mStep == 1) {
    FreeBoard();
    UndimAll();
    DelayToClose(kCloseDelay);
  }
}

}  // namespace pf

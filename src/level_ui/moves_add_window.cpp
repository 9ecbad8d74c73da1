/*
 * Shows a light overlay with the price and prizes of a continue, and handles leaving it. Fill
 * builds the nodes, Awake collects them by name, and OnEnable drops the top group in and calls
 * Refresh to choose the picture and price from the board's continue count. Exit hides the overlay
 * and then either ends the level at once or passes the board to MovesUseOutWindow when there is
 * progress to lose. The booster bar is dimmed while the window is enabled, so OnEnable and
 * OnDisable must stay paired.
 */
#include "level_ui/moves_add_window.hpp"

#include <algorithm>
#include <string>

#include "board/core/game_play.hpp"
#include "engine/motion/tween.hpp"
#include "engine/motion/tween_manager.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/safe_area_manager.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "level_ui/booster_bar_widget.hpp"
#include "level_ui/continue_layout.hpp"
#include "level_ui/game_window.hpp"
#include "level_ui/moves_use_out_window.hpp"
#include "player/progress_manager.hpp"

namespace pf {
namespace {

MovesAddWindow* gInstance = nullptr;
constexpr Color kDark{0.23f, 0.13f, 0.34f, 1};

// The board is looked up through the HUD at each use instead of being stored, so callers get null
// when no HUD is there and must handle it.
GamePlay* HudBoard() {
  GameWindow* hud = GameWindow::Instance();
  return hud ? hud->Board() : nullptr;
}

}  // namespace

MovesAddWindow* MovesAddWindow::Instance() { return gInstance; }
MovesAddWindow::MovesAddWindow() { gInstance = this; }
MovesAddWindow::~MovesAddWindow() {
  if (gInstance == this) gInstance = nullptr;
}

void MovesAddWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  Node* group = ui::MakeNode(&window, "TopGroup", {0.5f, 0}, {720, 300});
  Image* top = ui::MakeImage(group, "Top", "art/ui/panel_frame.svg", {0.5f, 0}, {680, 260});
  top->SetSlice({56, 56, 56, 56});
  top->SetRaycastTarget(true);
  top->GetNode().Rect()->SetAnchoredPosition({0, 130});
  Node* t = &top->GetNode();
  ContinueLabel(t, "TextDesc", {0, -80}, {600, 60}, 34, kDark, false);
  // Cost and price side by side, as many times as the group has places (one here).
  ContinueLabel(t, "TextCost", {-150, 20}, {180, 56}, 36, kDark, false);
  Image* coin = ui::MakeImage(t, "Coin", "art/ui/coin.svg", {0.5f, 0.5f}, {56, 56});
  coin->GetNode().Rect()->SetAnchoredPosition({-40, 20});
  coin->SetRaycastTarget(false);
  ContinueLabel(t, "TextPrice", {50, 20}, {140, 56}, 40, kDark, false);
  Node* prizes = ui::MakeNode(t, "Prizes", {0.5f, 0.5f}, {140, 140});
  prizes->Rect()->SetAnchoredPosition({220, 20});
  const char* kArt[] = {"art/app/continue/moves_badge.svg", "art/boosters/rocket_h.svg", "art/boosters/bomb.svg",
                        "art/boosters/color_ball.svg"};
  // Each prize is a complete picture and they all share one place: the first is the moves badge
  // alone, the next three add a rocket, a bomb or a colour ball. Refresh turns on one of the four.
  for (int p = 0; p < 4; ++p) {
    Node* prize = ui::MakeNode(prizes, "Prize" + std::to_string(p + 1), {0.5f, 0.5f}, {140, 140});
    Image* badge = ui::MakeImage(prize, "Moves", kArt[0], {0.5f, 0.5f}, {120, 120});
    badge->SetRaycastTarget(false);
    ContinueLabel(prize, "TextAdd5", {0, 6}, {80, 50}, 40, {1, 1, 1, 1}, true)->SetText("+5");
    if (p > 0) {
      Image* booster = ui::MakeImage(prize, "Booster", kArt[p], {0.5f, 0.5f}, {64, 64});
      booster->GetNode().Rect()->SetAnchoredPosition({44, 40});
      booster->SetRaycastTarget(false);
    }
    prize->SetActive(false);
  }
  // The group starts above the screen, where OnEnable begins its drop and HideAnimated ends its
  // lift.
  group->Rect()->SetAnchoredPosition({0, kHiddenY});

  Node* bottom = ui::MakeNode(&window, "Bottom", {0.5f, 1}, {720, 160});
  bottom->Rect()->SetAnchoredPosition({0, -300});  // just over the booster slots, which stay usable
  Button* exit = ui::MakeButton(bottom, "ButtonExit", "art/ui/button_red.svg", {260, 104}, {0.5f, 0.5f});
  if (auto* image = exit->GetNode().GetComponent<Image>()) image->SetSlice({44, 40, 44, 48});
  ContinueLabel(&exit->GetNode(), "TextExit", {0, -4}, {220, 70}, 40, {1, 1, 1, 1}, true);
  window.AddComponent<MovesAddWindow>();
}

void MovesAddWindow::Awake() {
  Node& w = GetNode();
  mTopGroup = w.FindChild("TopGroup");
  auto text = [&](const char* name) -> Text* {
    Node* n = w.FindDeep(name);
    return n ? n->GetComponent<Text>() : nullptr;
  };
  if (Node* b = w.FindDeep("ButtonExit")) mButtonExit = b->GetComponent<Button>();
  mTextExit = text("TextExit");
  mTextDesc = text("TextDesc");
  if (Text* c = text("TextCost")) mTextCostList.push_back(c);
  if (Text* p = text("TextPrice")) mTextPriceList.push_back(p);
  for (int i = 0; i < 4; ++i) mPrizeList[size_t(i)] = w.FindDeep("Prize" + std::to_string(i + 1));
  if (mButtonExit) mButtonExit->OnClick([this] { Exit_Click(); });
  // The bars keep clear of the notch and the home bar.
  auto& safe = SafeAreaManager::Instance();
  // The inset goes on the inner frame, not on TopGroup, because the drop and lift tweens set
  // TopGroup to fixed heights and would wipe it out. It is added to the current position, so
  // running this twice would shift the frame twice.
  if (Node* top = w.FindDeep("Top")) {
    Vec2 p = top->Rect()->AnchoredPosition();
    top->Rect()->SetAnchoredPosition({p.x, p.y + safe.GetTopInset()});
  }
  if (Node* bottom = w.FindChild("Bottom")) {
    Vec2 p = bottom->Rect()->AnchoredPosition();
    bottom->Rect()->SetAnchoredPosition({p.x, p.y - safe.GetBottomInset()});
  }
}

void MovesAddWindow::Start() {
  ApplyTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] {
    // Both calls are needed: ApplyTexts sets the font of the price, and Refresh writes its text,
    // which is a translated word when the price is 0.
    ApplyTexts();
    Refresh();
  });
}

void MovesAddWindow::ApplyTexts() {
  for (Text* t : mTextCostList) cover_layout::ApplyText(*t, "Cost");
  if (mTextDesc) cover_layout::ApplyText(*mTextDesc, "AddMoveDesc");
  if (mTextExit) cover_layout::ApplyText(*mTextExit, "Exit");
  auto& loc = LocalizationManager::Instance();
  for (Text* t : mTextPriceList) {
    t->SetLanguage(loc.GetFont());
    t->SetBold(loc.IsNotEnglish() == 1);
  }
}

bool MovesAddWindow::Shown() const { return GetNode().ActiveInHierarchy(); }

void MovesAddWindow::OnEnable() {
  WindowBase::OnEnable();
  if (BoosterBarWidget* bar = BoosterBarWidget::Instance()) bar->DimAroundSlots();
  if (mTopGroup) {
    // An earlier move of the group may still be running; it has to go before the new drop sets its
    // start position, or the two would pull against each other.
    Tweens().KillOwner(mTopGroup);
    RectTransform* r = mTopGroup->Rect();
    r->SetAnchoredPosition({0, kHiddenY});
    AnchoredMoveTo(*r, {0, kShownY}, kDropSeconds, Ease::OutSine).SetDelay(kDropDelay).Run();
  }
  // HideAnimated switches the button off, so a window shown again must switch it back on.
  if (mButtonExit) mButtonExit->GetNode().SetActive(true);
  Refresh();
}

void MovesAddWindow::Refresh() {
  GamePlay* board = HudBoard();
  const int count = board ? board->Status().continueCount : GamePlay::mGameStatus.continueCount;
  // The count starts at 1 for the first offer. Counts 0 and 1 give picture 0, count 3 gives
  // picture 2, and anything from 4 up stays at picture 3.
  const int picture = std::clamp(count - 1, 0, 3);
  for (int i = 0; i < 4; ++i)
    if (mPrizeList[size_t(i)]) mPrizeList[size_t(i)]->SetActive(i == picture);
  // Without a board the price is the base times the count, with a count of 0 charged as 1.
  const int price = board ? board->GetContinuePrice(ProgressManager::kContinueBasePrice)
                          : ProgressManager::kContinueBasePrice * std::max(1, count);
  for (Text* t : mTextPriceList) {
    if (price == 0) cover_layout::ApplyText(*t, "Free");
    else t->SetText(std::to_string(price));
  }
}

void MovesAddWindow::OnDisable() {
  if (mTopGroup) Tweens().KillOwner(mTopGroup);
  if (BoosterBarWidget* bar = BoosterBarWidget::Instance()) bar->UndimAroundSlots();
}

// Gives up from the overlay. The window is hidden before the board is asked anything, so a second
// tap stops at the Shown check.
void MovesAddWindow::Exit_Click() {
  AudioManager::Instance().PlaySound("qox_sound_button_clicked");
  if (!Shown()) return;
  PanelHelper::Instance().HideWindow(kType);
  GamePlay* board = HudBoard();
  // Only a board whose moves are spent has a level end to give up or to offer moves for.
  if (!board || board->Result() != GamePlay::Outcome::playing) return;
  const GameStatus& s = board->Status();
  if (s.movesUsed < s.movesAllowed) return;
  // With nothing at stake the continue is declined straight away. Otherwise the full offer opens,
  // and it warns of the loss before the player can leave.
  if (!MovesUseOutWindow::HasProgressToLose()) {
    board->DeclineContinue();
    return;
  }
  MovesUseOutWindow::OpenFor(*board);
}

// The exit button goes first, so it cannot be tapped during the lift. Without a top group there is
// nothing to animate and the window hides at once.
void MovesAddWindow::HideAnimated() {
  if (mButtonExit) mButtonExit->GetNode().SetActive(false);
  if (!mTopGroup) {
    PanelHelper::Instance().HideWindow(kType);
    return;
  }
  Tweens().KillOwner(mTopGroup);
  AnchoredMoveTo(*mTopGroup->Rect(), {0, kHiddenY}, kDropSeconds, Ease::OutSine)
      .OnComplete([] { PanelHelper::Instance().HideWindow(kType); })
      .Run();
}

}  // namespace pf

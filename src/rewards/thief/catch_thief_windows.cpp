/*
 * Builds and runs the two full-screen windows of the thief chase: one announces a thief with a
 * countdown, the other grants and lists the prizes of a catch. Each Fill builds the nodes first
 * and adds the window component last, so that Awake can find them by name. Enabling a window
 * starts its fade and sets its texts. The button and the back key both go through CatchThiefFade,
 * which fades out and then lets the window hide itself and hand on its close callback. The end
 * window takes its prizes from ThiefActivityManager when it is shown.
 */
#include "rewards/thief/catch_thief_windows.hpp"

#include <algorithm>
#include <string>

#include "engine/motion/task.hpp"
#include "engine/motion/task_scheduler.hpp"
#include "engine/motion/tween_manager.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/services/piggy_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"
#include "rewards/thief/catch_thief_prize_element.hpp"
#include "rewards/thief/thief_activity_manager.hpp"

namespace pf {
namespace {

constexpr float kFadeSeconds = 0.3f;
// Longer than the 0.3 s fade-in that starts with it, so the piece bar moves only once the window
// is fully visible.
constexpr float kPiecesDelay = 0.5f;

void Key(Text* t, const char* key) {
  if (t) cover_layout::ApplyText(*t, key);
}

void Show(Button* b, bool on) {
  if (b) b->GetNode().SetActive(on);
}

// The full-screen frame both windows share: a dark veil, the thief and a title plate.
Node* Frame(Node& window, int sortingOrder, const char* thief) {
  cover_layout::MakeWindowCanvas(window, sortingOrder);
  // Sits on the window's own node, where both Awake methods look for it, so a fade takes in the
  // veil and the content together.
  window.AddComponent<CanvasGroup>();
  Node* bg = ui::MakeStretched(&window, "BG");
  auto* veil = bg->AddComponent<Image>();
  veil->SetColor({0, 0, 0, 0.8f});
  Node* ui = ui::MakeNode(&window, "UI", {0.5f, 0.5f}, {680, 1000});
  // The rays end above the description.
  ui::MakeImage(ui, "Light", "art/app/victory/light_ray.svg", {0.5f, 0.3f}, {520, 520})->SetRaycastTarget(false);
  ui::MakeImage(ui, "Thief", thief, {0.5f, 0.3f}, {300, 320})->SetRaycastTarget(false);
  Image* plate = ui::MakeImage(ui, "TitlePlate", "art/app/victory/title_plate.svg", {0.5f, 0.06f}, {560, 110});
  plate->SetRaycastTarget(false);
  dialog_kit::Heading(&plate->GetNode(), "TextTitle", {0.5f, 0.5f}, {500, 80}, 52);
  return ui;
}

}  // namespace

// Clears closing_, so a window shown a second time can be closed again. The button stays hidden
// until the fade-in ends, but the back key can already reach Close before that.
void CatchThiefFade::Open(const void* owner) {
  closing_ = false;
  Show(close_, false);
  fade_.Stop();
  // The lambda captures nothing and takes its pointers as parameters, which a coroutine copies
  // into its frame. Captures would live in the closure, a temporary gone after this statement,
  // while the task still runs.
  fade_ = Tasks().Start(owner, [](CanvasGroup* group, Button* close) -> Task {
    if (group) {
      group->SetAlpha(0);
      co_await WaitTween(FadeTo(*group, 1, kFadeSeconds).Run());
    }
    Show(close, true);
  }(group_, close_));
}

// Closes once per Open: closing_ drops a second tap or back key during the fade-out, so `then`
// isn't run twice. Without a canvas group `then` runs with no fade.
void CatchThiefFade::Close(const void* owner, std::function<void()> then) {
  if (closing_) return;
  closing_ = true;
  AudioManager::Instance().PlaySound("qox_sound_button_clicked");
  Show(close_, false);
  // A fade-in task still under way would otherwise show the close button again during the
  // fade-out.
  fade_.Stop();
  fade_ = Tasks().Start(owner, [](CanvasGroup* group, std::function<void()> after) -> Task {
    if (group) co_await WaitTween(FadeTo(*group, 0, kFadeSeconds).Run());
    if (after) after();
  }(group_, std::move(then)));
}

// ---- start ----

void CatchThiefStartWindow::Fill(Node& window) {
  Node* ui = Frame(window, kSortingOrder, "art/app/thief/thief_running.svg");
  Image* clock = ui::MakeImage(ui, "CountDownPlate", "art/ui/progress_frame.svg", {0.5f, 0.6f}, {300, 64});
  clock->SetSlice({20, 20, 20, 20});
  clock->SetRaycastTarget(false);
  Text* cd = dialog_kit::Label(&clock->GetNode(), "TextCountDown", {0.5f, 0.5f}, {280, 56}, 36, {1, 1, 1, 1});
  cd->SetOutline(true, dialog_kit::kDark, 3);
  Text* desc = dialog_kit::Paragraph(ui, "TextDesc", {0.5f, 0.74f}, {600, 160}, 34);
  desc->SetColor({1, 1, 1, 1});
  Button* close = dialog_kit::TextButton(ui, "ButtonClose", {0.5f, 0.9f}, {320, 110});
  // OnEnable looks this label up by name from the window's root, so it gets a name of its own.
  close->GetNode().FindChild("Text")->SetName("TextClose");
  window.AddComponent<CatchThiefStartWindow>();
}

void CatchThiefStartWindow::Awake() {
  Node& w = GetNode();
  mCanvasGroup = w.GetComponent<CanvasGroup>();
  mTextTitle = FindText(w, "TextTitle");
  mTextCountDown = FindText(w, "TextCountDown");
  mTextDesc = FindText(w, "TextDesc");
  mButtonClose = FindButton(w, "ButtonClose");
  fade_.Bind(mCanvasGroup, mButtonClose);
}

void CatchThiefStartWindow::Start() {
  if (mButtonClose) mButtonClose->OnClick([this] { OnCloseClick(); });
  mAc_ESC = [this](Node*) { OnCloseClick(); };
}

void CatchThiefStartWindow::OnEnable() {
  WindowBase::OnEnable();
  fade_.Open(this);
  Key(mTextTitle, "CatchThiefTitle");
  Key(mTextDesc, "CatchThiefDesc");
  Key(FindText(GetNode(), "TextClose"), "OK");
  dialog_kit::ApplyLanguageStyle(mTextCountDown);
  // Ends the loop of an earlier showing, so that two loops never write the same text.
  countDown_.Stop();
  countDown_ = Tasks().Start(this, [](CatchThiefStartWindow* self) -> Task {
    // The loop has no end of its own and relies on OnDisable to stop it. It writes before it
    // waits, so the first second isn't blank.
    for (;;) {
      self->UpdateCountDown();
      co_await Seconds(1);
    }
  }(this));
}

// Both tasks work through raw pointers to the window or its parts, so neither may run on after it
// is disabled.
void CatchThiefStartWindow::OnDisable() {
  fade_.Stop();
  countDown_.Stop();
}

void CatchThiefStartWindow::UpdateCountDown() {
  if (!mTextCountDown) return;
  const int s = ThiefActivityManager::Instance().GetRemainingSeconds();
  // The manager gives -1 when no chase runs or its time is up; the text then goes blank instead of
  // showing a negative time.
  mTextCountDown->SetText(s < 1 ? std::string() : UIHelper::FormatTime(s));
}

void CatchThiefStartWindow::OnCloseClick() {
  fade_.Close(this, [this] {
    // Moved into a local first, so the callback no longer depends on the window's state and can't
    // run a second time. It is called last, with this window already hidden.
    auto closed = std::move(closeCallback_);
    closeCallback_ = nullptr;
    PanelHelper::Instance().HideWindow(kType);
    if (closed) closed();
  });
}

// ---- end ----

void CatchThiefEndWindow::Fill(Node& window) {
  Node* ui = Frame(window, kSortingOrder, "art/app/thief/thief_caught.svg");
  Node* prizes = ui::MakeNode(ui, "Prizes", {0.5f, 0.58f}, {600, 160});
  for (int i = 0; i < kPrizeCells; ++i) CatchThiefPrizeElement::Build(prizes, i);
  // The piggy pieces: the pig and its bar towards 15.
  Node* piggy = ui::MakeNode(ui, "PiggyGroup", {0.5f, 0.75f}, {520, 110});
  ui::MakeImage(piggy, "PiggyBank", "art/app/piggy/piggy_token.svg", {0.12f, 0.5f}, {110, 100})->SetRaycastTarget(false);
  Image* frame = ui::MakeImage(piggy, "PiggyBar", "art/ui/progress_frame.svg", {0.62f, 0.5f}, {360, 48});
  frame->SetSlice({20, 20, 20, 20});
  frame->SetRaycastTarget(false);
  Image* fill = ui::MakeImage(frame, "PiggyProgress", "art/ui/progress_fill.svg", {0.5f, 0.5f}, {360, 48});
  fill->SetFill(FillMethod::Horizontal);
  fill->SetRaycastTarget(false);
  Text* count = dialog_kit::Label(&frame->GetNode(), "TextPiggy", {0.5f, 0.5f}, {340, 44}, 32, {1, 1, 1, 1});
  count->SetOutline(true, dialog_kit::kDark, 3);
  dialog_kit::TextButton(ui, "ButtonClose", {0.5f, 0.9f}, {340, 110});
  window.AddComponent<CatchThiefEndWindow>();
}

void CatchThiefEndWindow::Awake() {
  Node& w = GetNode();
  mCanvasGroup = w.GetComponent<CanvasGroup>();
  mTextTitle = FindText(w, "TextTitle");
  mButtonClose = FindButton(w, "ButtonClose");
  // Collected in index order, which ShowPrizes needs to put prize i into cell i.
  for (int i = 0; i < kPrizeCells; ++i)
    if (Node* e = w.FindDeep("CatchThiefPrizeElement_" + std::to_string(i)))
      if (auto* el = e->GetComponent<CatchThiefPrizeElement>()) mElementList.push_back(el);
  mPiggyBank = w.FindDeep("PiggyBank");
  if (Node* n = w.FindDeep("PiggyProgress")) mPiggyProgress = n->GetComponent<Image>();
  mTextPiggy = FindText(w, "TextPiggy");
  fade_.Bind(mCanvasGroup, mButtonClose);
}

void CatchThiefEndWindow::Start() {
  if (mButtonClose) mButtonClose->OnClick([this] { OnCloseClick(); });
  mAc_ESC = [this](Node*) { OnCloseClick(); };
}

void CatchThiefEndWindow::OnEnable() {
  WindowBase::OnEnable();
  fade_.Open(this);
  Key(mTextTitle, "CatchThiefTitle");
  if (mButtonClose)
    if (Node* t = mButtonClose->GetNode().FindChild("Text")) Key(t->GetComponent<Text>(), "TapToContinue");
  // Runs on each enable, but a repeat grants nothing more, because the first grant has ended the
  // chase.
  ShowPrizes();
}

void CatchThiefEndWindow::OnDisable() {
  fade_.Stop();
  piecesLater_.Stop();
}

// Draws the old piece count, grants, and refreshes after a delay, so the new piece is seen to
// arrive: with 6 pieces saved the bar stands at 6/15 and then moves to 7/15. Granting before the
// first refresh would lose that step.
void CatchThiefEndWindow::ShowPrizes() {
  RefreshPiggyPieces(false);
  const ThiefCatchReward r = ThiefActivityManager::Instance().GrantCatchReward();
  std::vector<PrizeText> prizes;
  auto add = [&prizes](int count, const char* icon) {
    // A count of 0 takes no cell. A catch pays 2 each of rocket, bomb and color ball and no gold,
    // so exactly three entries remain for the three cells.
    if (count > 0) prizes.push_back({icon, "\u00d7" + std::to_string(count)});
  };
  add(r.gold, "qox_shopItem_Coin");
  add(r.startRocket, "qox_shopItem_Rocket");
  add(r.startBomb, "qox_shopItem_Bomb");
  add(r.startColorBall, "qox_shopItem_ColorBall");
  add(r.freeCoupon, "shopItem_FreeCoupon");
  add(r.petPower, "qox_shopItem_Power");
  // Ends with the shorter list, so neither index runs out of range; a cell without a prize keeps
  // its former look.
  for (std::size_t i = 0; i < mElementList.size() && i < prizes.size(); ++i) mElementList[i]->SetData(prizes[i]);
  piecesLater_.Stop();
  piecesLater_ = Tasks().Start(this, [](CatchThiefEndWindow* self) -> Task {
    co_await Seconds(kPiecesDelay);
    self->RefreshPiggyPieces(true);
  }(this));
}

void CatchThiefEndWindow::RefreshPiggyPieces(bool animate) {
  // Capped at 15, so 16 saved pieces still read 15/15 and the fill never passes 1.
  const int n = std::min(ThiefActivityManager::Instance().PiggyPieces(), ThiefActivityManager::kPiecesForBreak);
  if (mTextPiggy) {
    mTextPiggy->SetText(std::to_string(n) + "/" + std::to_string(ThiefActivityManager::kPiecesForBreak));
    dialog_kit::ApplyLanguageStyle(mTextPiggy);
  }
  if (!mPiggyProgress) return;
  const float fill = static_cast<float>(n) / static_cast<float>(ThiefActivityManager::kPiecesForBreak);
  // A fill tween still running on this image would keep writing the amount over the new value.
  Tweens().KillOwner(mPiggyProgress);
  if (animate) FillTo(*mPiggyProgress, fill, 0.5f).Run();
  else mPiggyProgress->SetFillAmount(fill);
}

void CatchThiefEndWindow::OnCloseClick() {
  fade_.Close(this, [this] { RunClose(); });
}

void CatchThiefEndWindow::RunClose() {
  auto closed = std::move(closeCallback_);
  closeCallback_ = nullptr;
  const ThiefActivityManager& thief = ThiefActivityManager::Instance();
  // True at exactly 15 pieces; with 14 or 16 the window closes without a token.
  const bool token = thief.HasFullPiggyPieces() && thief.IsPiggyPiecesJustFull();
  // Read before hiding, so the token starts from where the pig was last seen.
  const Vec2 from = mPiggyBank ? mPiggyBank->WorldPosition() : Vec2{};
  PanelHelper::Instance().HideWindow(kType);
  // The 15th piece: the token flies home first, and the map goes on when it has landed.
  if (token && PiggyEntry().flyTokenHome) return PiggyEntry().flyTokenHome(from, std::move(closed));
  // Reached only when no token flies; otherwise the flight has taken over the callback.
  if (closed) closed();
}

}  // namespace pf

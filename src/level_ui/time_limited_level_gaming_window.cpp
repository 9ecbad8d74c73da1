/*
 * Builds and runs the play screen of a timed level. OpenFor opens the window, binds the board and
 * starts the clock; Update then turns frame time into one-second ticks, and Tick lowers the
 * remaining time and drives the bar, figures, alert and music from it. Counted pieces enter
 * through AddTrail, and their landing reports to the board's goals and redraws the progress.
 * Running out of time leads to the fail window, a valid Stop through ToWin to the win window.
 * Restart goes through StartClock again, which resets the shared state.
 */
#include "level_ui/time_limited_level_gaming_window.hpp"

#include <algorithm>
#include <string>

#include "board/core/game_play.hpp"
#include "engine/motion/sequence.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/scenes/level_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "level_ui/curve_flight.hpp"
#include "level_ui/time_limited_level_manager.hpp"
#include "level_ui/time_limited_level_props.hpp"

namespace pf {
namespace {

// Set in Awake and cleared in OnDestroy, so Instance() gives null before the first window and
// after the last one is gone.
TimeLimitedLevelGamingWindow* gInstance = nullptr;
constexpr const char* kClickSound = "qox_sound_button_clicked";
constexpr Color kDark{0.23f, 0.13f, 0.34f, 1};
constexpr Color kOutline{0.11f, 0.17f, 0.35f, 1};
constexpr float kBarWidth = 446;

// Each trail carries its curve; the node owns it.
class TrailCurve final : public Component {
 public:
  CurveFlight curve;
};

// The text sits on a child named with the suffix "Label", and Awake relies on that: it finds
// "TextCountDown" by searching for "TextCountDownLabel".
Text* Label(Node* parent, const char* name, Vec2 anchor, Vec2 size, float fontSize) {
  Node* n = ui::MakeNode(parent, name, anchor, size);
  Text* t = ui::MakeText(n, std::string(name) + "Label", "", fontSize);
  t->SetRaycastTarget(false);
  t->SetOutline(true, kOutline, 3);
  t->SetLanguage("en");
  return t;
}

// Returns the fill, not the frame. The fill carries the plain name, so a lookup by that name gets
// the part that moves. It is 12 units narrower than its frame: a width of 446 gives a fill of 434.
Image* Bar(Node* parent, const char* name, Vec2 anchor, float width) {
  Image* frame = ui::MakeImage(parent, std::string(name) + "Frame", "art/ui/progress_frame.svg", anchor, {width, 40});
  frame->SetRaycastTarget(false);
  Image* fill = ui::MakeImage(&frame->GetNode(), name, "art/ui/progress_fill.svg", {0.5f, 0.5f}, {width - 12, 28});
  fill->SetFill(FillMethod::Horizontal);
  fill->SetRaycastTarget(false);
  return fill;
}

}  // namespace

void TimeLimitedLevelGamingWindow::RegisterWindow() { PanelHelper::RegisterWindow(kType, Fill); }

TimeLimitedLevelGamingWindow* TimeLimitedLevelGamingWindow::Instance() { return gInstance; }

// The clamp keeps the result between 0 and 1 for any input: 15 of 60 gives 0.25, and -1 of 60
// gives 0. The early return avoids dividing by zero.
float TimeLimitedLevelGamingWindow::TimeFraction(int remaining, int limit) {
  if (limit <= 0) return 0;
  return std::clamp(float(remaining) / float(limit), 0.f, 1.f);
}

// The rise follows the square of the time gone, so it is slight at first: half the time left gives
// 1.05, a quarter about 1.11.
float TimeLimitedLevelGamingWindow::MusicPitch(float fraction) {
  const float gone = 1 - std::clamp(fraction, 0.f, 1.f);
  return 1 + 0.2f * gone * gone;
}

// Above half only red changes, below half only green: 0.75 gives {0.5, 1, 0} and 0.25 gives {1,
// 0.5, 0}. Both branches give {1, 1, 0} at 0.5, so the colour does not jump there.
Color TimeLimitedLevelGamingWindow::TimeBarColor(float f) {
  f = std::clamp(f, 0.f, 1.f);
  return f >= 0.5f ? Color{2 * (1 - f), 1, 0, 1} : Color{1, 2 * f, 0, 1};
}

// The names given here are the ones Awake searches for, so a rename has to be made in both places.
// The flight layer is created first and moved to the end once the panels exist.
void TimeLimitedLevelGamingWindow::Fill(Node& window) {
  Node* layer = flight_layer::Make(window, kSortingOrder);
  // The figures ride over the board's top edge.
  Node* props = ui::MakeNode(&window, "Props", {0.5f, 0.215f}, {600, 160});
  time_limited_props::Make(*props);
  Image* top = ui::MakeImage(&window, "Top", "art/ui/panel_frame.svg", {0.5f, 0.07f}, {700, 170});
  top->SetSlice({56, 56, 56, 56});
  top->SetRaycastTarget(true);
  Node* goal = ui::MakeNode(top, "GoalPanel", {0.6f, 0.3f}, {kBarWidth, 60});
  Image* targetBar = Bar(goal, "TargetProgress", {0.5f, 0.5f}, kBarWidth);
  targetBar->SetFillAmount(0);
  // The marker rides the bar from its left end.
  Image* marker = ui::MakeImage(goal, "TargetObject", "art/app/special/marker.svg", {0.f, 0.5f}, {56, 56});
  marker->SetRaycastTarget(false);
  Label(goal, "TextTargetNum", {0.5f, 0.5f}, {200, 40}, 30);
  Node* clock = ui::MakeNode(top, "ClockPanel", {0.6f, 0.72f}, {kBarWidth, 60});
  Image* icon = ui::MakeImage(clock, "ClockIcon", "art/app/special/clock.svg", {-0.08f, 0.5f}, {56, 56});
  icon->SetRaycastTarget(false);
  Bar(clock, "TimeProgress", {0.5f, 0.5f}, kBarWidth);
  Label(clock, "TextCountDown", {0.5f, 0.5f}, {200, 40}, 32);
  ui::MakeButton(top, "ButtonClose", "art/ui/button_close.svg", {80, 80}, {0.07f, 0.5f});
  Button* stop = ui::MakeButton(&window, "ButtonStop", "art/ui/button_red.svg", {280, 110}, {0.5f, 0.92f});
  stop->GetNode().GetComponent<Image>()->SetSlice({44, 40, 44, 48});
  Text* stopText = ui::MakeText(&stop->GetNode(), "TextStop", "Stop", 48);
  stopText->SetRaycastTarget(false);
  stopText->SetOutline(true, kDark, 3);
  // In the button's corner, pointing at it without covering its word.
  Image* hand = ui::MakeImage(&stop->GetNode(), "HandTip", "art/app/special/hand.svg", {1, 1}, {90, 90});
  hand->SetRaycastTarget(false);
  dialog_kit::LabelBeside(&stopText->GetNode(), &hand->GetNode());
  Node* tip = ui::MakeNode(&window, "TipStop", {0.5f, 0.8f}, {620, 80});
  Image* tipBg = ui::MakeImage(tip, "TipBG", "", {0.5f, 0.5f}, {620, 80});
  tipBg->SetColor({0.05f, 0.08f, 0.2f, 0.85f});
  tipBg->SetRaycastTarget(false);
  Text* tipText = ui::MakeText(tip, "TextTip", "", 30);
  tipText->SetRaycastTarget(false);
  tipText->SetLanguage("en");
  tip->SetActive(false);
  Image* alert = ui::MakeImage(&window, "AlertEffect", "art/app/special/alert.svg", {0.5f, 0.5f}, {720, 1280});
  // Anchors at the two corners with no size delta stretch the alert over the whole window,
  // replacing the fixed size it was created with.
  alert->GetNode().Rect()->SetAnchors({0, 0}, {1, 1});
  alert->GetNode().Rect()->SetSizeDelta({0, 0});
  alert->SetRaycastTarget(false);
  alert->GetNode().SetActive(false);
  layer->SetAsLastSibling();  // trails go over the panels
  window.AddComponent<TimeLimitedLevelGamingWindow>();
}

// Bind has to come before StartClock, which reads the time limit and the goals from the bound
// board.
void TimeLimitedLevelGamingWindow::OpenFor(GamePlay& board, CollectBoardLink link) {
  PanelHelper& panels = PanelHelper::Instance();
  panels.OpenWindow(kType, [&board, &link](Node* w) {
    if (auto* window = w ? w->GetComponent<TimeLimitedLevelGamingWindow>() : nullptr) {
      window->Bind(&board, link);
      window->StartClock();
    }
  });
  panels.DestroyWindow("GameWindow");
}

void TimeLimitedLevelGamingWindow::Awake() {
  gInstance = this;
  Node& w = GetNode();
  auto text = [&](const char* name) -> Text* {
    Node* n = w.FindDeep(std::string(name) + "Label");
    return n ? n->GetComponent<Text>() : nullptr;
  };
  auto image = [&](const char* name) -> Image* {
    Node* n = w.FindDeep(name);
    return n ? n->GetComponent<Image>() : nullptr;
  };
  mContent = w.FindChild(flight_layer::kLayerName);
  mTextCountDown = text("TextCountDown");
  mTextTargetNum = text("TextTargetNum");
  mTimeProgress = image("TimeProgress");
  mTargetProgress = image("TargetProgress");
  mTargetObject = w.FindDeep("TargetObject");
  mHandTip = w.FindDeep("HandTip");
  mAlertEffect = w.FindDeep("AlertEffect");
  mTipStop = w.FindDeep("TipStop");
  if (Node* n = w.FindDeep("TextStop")) mTextStop = n->GetComponent<Text>();
  if (Node* n = w.FindDeep("ButtonStop")) mButtonStop = n->GetComponent<Button>();
  if (Node* n = w.FindDeep("ButtonClose")) mButtonClose = n->GetComponent<Button>();
  if (mButtonStop) mButtonStop->OnClick([this] { Stop_Click(); });
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
  // The back key leaves as the close button does, while it shows.
  mAc_ESC = [this](Node*) {
    if (mButtonClose && mButtonClose->GetNode().ActiveInHierarchy()) Close_Click();
  };
  // The label's parent is the "TextCountDown" node and the parent of that is "ClockPanel", so this
  // hides the icon, bar and digits together.
  if (!TimeLimitedLevelManager::timeLimitOn && mTextCountDown) mTextCountDown->GetNode().Parent()->Parent()->SetActive(false);
}

void TimeLimitedLevelGamingWindow::Start() {
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
}

void TimeLimitedLevelGamingWindow::OnDestroy() {
  // A newer window may already have put itself here, and it must not be cleared by an older one
  // going away.
  if (gInstance == this) gInstance = nullptr;
}

void TimeLimitedLevelGamingWindow::RefreshTexts() {
  if (mTextStop) cover_layout::ApplyText(*mTextStop, "Stop");
  LocalizationManager& loc = LocalizationManager::Instance();
  // These two hold digits, so just the font and weight follow the language; their text is written
  // by the clock and the progress.
  for (Text* t : {mTextCountDown, mTextTargetNum}) {
    if (!t) continue;
    t->SetLanguage(loc.GetFont());
    t->SetBold(loc.IsNotEnglish() == 1);
  }
}

// The board is kept as a plain pointer and not owned, so it has to outlive its use here. Binding
// alone starts nothing.
void TimeLimitedLevelGamingWindow::Bind(GamePlay* board, CollectBoardLink link) {
  board_ = board;
  link_ = std::move(link);
}

void TimeLimitedLevelGamingWindow::OnDisable() {
  // The win sequence runs under this owner, so disabling the window also stops it from opening the
  // win window later.
  Tweens().KillOwner(this);
  clockRunning_ = false;
  // A negative value means that the countdown is idle.
  failIn_ = tipIn_ = -1;
  if (mAlertEffect) mAlertEffect->SetActive(false);
}

void TimeLimitedLevelGamingWindow::SetStopTakesTaps(bool on) {
  if (!mButtonStop) return;
  mButtonStop->SetInteractable(on);
  if (auto* img = mButtonStop->GetNode().GetComponent<Image>()) img->SetRaycastTarget(on);
}

void TimeLimitedLevelGamingWindow::StartClock() {
  // Trails remember the number they started under, so raising it makes those still in the air land
  // without effect.
  ++generation_;
  ResetPending();
  // What an earlier start left in the air goes with it.
  if (mContent)
    for (const auto& c : mContent->Children()) c->Destroy();
  SetStopTakesTaps(true);
  stopEnabled = false;
  winning_ = false;
  timeUp = false;
  if (mHandTip) mHandTip->SetActive(false);
  if (mButtonClose) mButtonClose->GetNode().SetActive(true);
  if (mTipStop) mTipStop->SetActive(false);
  limit_ = remaining_ = board_ ? board_->Level().timeLimit : 0;
  if (mTextCountDown) mTextCountDown->SetText(UIHelper::FormatTime(remaining_));
  if (mTimeProgress) {
    // A tick's bar tween lasts a second and could otherwise pull the bar away from full after the
    // reset.
    Tweens().KillOwner(&mTimeProgress->GetNode());
    mTimeProgress->SetFillAmount(1);
    mTimeProgress->SetColor(TimeBarColor(1));
  }
  if (board_) {
    if (MineObject* mine = MineObject::Instance()) mine->PlayHit(board_->Level());
    if (SkiingObject* ski = SkiingObject::Instance()) ski->PlayHit(board_->Level());
  }
  if (MineObject* mine = MineObject::Instance()) mine->SetProgress(1, 0);
  if (SkiingObject* ski = SkiingObject::Instance()) ski->SetProgress(1, 0);
  if (mAlertEffect) mAlertEffect->SetActive(false);
  AudioManager::Instance().SetMusicPitch(1);
  RefreshProgress();
  // MoveTargetMarker returns early when the board has no goals, so the left end is set first as
  // the fallback.
  if (mTargetObject) mTargetObject->Rect()->SetAnchoredPosition({0, 0});
  MoveTargetMarker();
  clockRunning_ = true;
  failIn_ = -1;
  // The first tick comes a full second after the start, so the whole limit is shown for that long.
  tickIn_ = 1;
}

void TimeLimitedLevelGamingWindow::Restart() {
  if (board_) StartClock();
}

// While either of these guides is open, Tick leaves the remaining time as it is.
bool TimeLimitedLevelGamingWindow::GuideShown() const {
  const PanelHelper& panels = PanelHelper::Instance();
  return panels.IsOpen("Guide_TimeLimit_1_Window") || panels.IsOpen("GuideWindow_Simple");
}

bool TimeLimitedLevelGamingWindow::TargetsComplete() const { return board_ && board_->Goals().AreTargetsComplete(); }

void TimeLimitedLevelGamingWindow::Update(const FrameClock& clock) {
  const float dt = float(clock.Delta());
  // The time is taken off inside the condition, so the tip is hidden in the one frame where the
  // value drops below zero; after that the first test fails.
  if (tipIn_ >= 0 && (tipIn_ -= dt) < 0 && mTipStop) mTipStop->SetActive(false);
  // This stands before the clockRunning_ check because Tick has already stopped the clock when it
  // sets failIn_.
  if (failIn_ >= 0 && (failIn_ -= dt) < 0) {
    failIn_ = -1;
    PanelHelper::Instance().OpenWindow(kFailWindow, [](Node*) {});
    return;
  }
  if (!clockRunning_) return;
  tickIn_ -= dt;
  if (tickIn_ > 0) return;
  // Adding 1 instead of setting it keeps the overshoot: -0.02 becomes 0.98, so the clock does not
  // drift. After a long frame the value can stay below zero, and the missed ticks follow one per
  // frame.
  tickIn_ += 1;
  Tick();
}

void TimeLimitedLevelGamingWindow::Tick() {
  // With a guide open or all goals met the ticks go on but take no time off, so a player who has
  // met the goals can no longer run out of it.
  if (!GuideShown() && !TargetsComplete()) {
    remaining_ -= 1;
    if (TimeLimitedLevelManager::timeLimitOn) {
      // The test is for below zero, not zero. With a limit of 3 the ticks leave 2, 1 and 0, and
      // the fourth sets timeUp and puts the value back to 0.
      if (remaining_ < 0) {
        remaining_ = 0;
        timeUp = true;
      }
    } else if (remaining_ <= kFloorSeconds - 1) {
      // From 5 a tick goes to 4 and is put back to 5. This branch does not set timeUp, so the
      // level cannot be lost here.
      remaining_ = kFloorSeconds;
    }
    const float fraction = TimeFraction(remaining_, limit_);
    SetTimeBar(fraction);
    if (MineObject* mine = MineObject::Instance()) mine->SetProgress(fraction, 1);
    if (SkiingObject* ski = SkiingObject::Instance()) ski->SetProgress(fraction, 1);
    // The ActiveSelf test lets the endless fade start once; without it each tick in the alert
    // range would add another.
    if (remaining_ <= kAlertSeconds && mAlertEffect && !mAlertEffect->ActiveSelf()) {
      mAlertEffect->SetActive(true);
      if (auto* img = mAlertEffect->GetComponent<Image>()) {
        img->SetColor({1, 1, 1, 0});
        FadeTo(*img, 1, 0.5f).SetLoops(-1, LoopType::Yoyo).Run();
      }
    }
    AudioManager::Instance().SetMusicPitch(MusicPitch(fraction));
  }
  if (mTextCountDown) mTextCountDown->SetText(UIHelper::FormatTime(remaining_));
  if (timeUp) {
    clockRunning_ = false;
    failIn_ = 1;  // the fail window comes a second after the clock shows zero
  }
}

// Both tweens are linear and last one second, the length of a tick, so the bar glides without a
// pause from one tick to the next.
void TimeLimitedLevelGamingWindow::SetTimeBar(float fraction) {
  if (!mTimeProgress) return;
  FillTo(*mTimeProgress, fraction, 1, Ease::Linear).Run();
  ColorTo(*mTimeProgress, TimeBarColor(fraction), 1, Ease::Linear).Run();
}

void TimeLimitedLevelGamingWindow::ResetPending() { pendingCount = 0; }

// Shows the first goal alone and counts what has arrived, so it changes when trails land. With 3
// of 12 arrived it writes "3/12" and fills a quarter; a requirement of 0 counts as full.
void TimeLimitedLevelGamingWindow::RefreshProgress() {
  if (!board_) return;
  const auto& targets = board_->Goals().mTargetList();
  if (targets.empty()) return;
  const TargetData& t = targets[0];
  if (mTextTargetNum) mTextTargetNum->SetText(std::to_string(t.arrived) + "/" + std::to_string(t.required));
  const float fill = t.required > 0 ? std::clamp(float(t.arrived) / float(t.required), 0.f, 1.f) : 1.f;
  if (mTargetProgress) FillTo(*mTargetProgress, fill, 0.2f, Ease::OutSine).Run();
}

// Uses the collected count, not the arrived one, so the marker moves ahead of the label while
// trails are in the air. With 3 of 12 collected it stands at 0.25 * 446 = 111.5.
void TimeLimitedLevelGamingWindow::MoveTargetMarker() {
  if (!board_ || !mTargetObject) return;
  const auto& targets = board_->Goals().mTargetList();
  if (targets.empty()) return;
  const TargetData& t = targets[0];
  const float share = t.required > 0 ? std::clamp(float(t.collected) / float(t.required), 0.f, 1.f) : 1.f;
  mTargetObject->Rect()->SetAnchoredPosition({share * kMarkerSpan, 0});
}

void TimeLimitedLevelGamingWindow::AddTrail(int slot, GridPos at) {
  // The marker moves first, so that the trail's end point below is taken from its new place.
  MoveTargetMarker();
  if (!mContent) return;
  const FlightPoint start = flight_layer::CellPoint(mContent, link_, at).value_or(FlightPoint{});
  FlightPoint end{};
  if (mTargetObject && mTargetObject->Rect()) {
    const RectF b = mTargetObject->Rect()->ScreenBounds();
    end = flight_layer::FromScreen(mContent, Vec2{b.x + b.w / 2, b.y + b.h / 2}).value_or(FlightPoint{});
  }
  Node* trail = flight_layer::MakeFlyer(*mContent, "Trail", start, 48);
  auto* image = trail->AddComponent<Image>();
  image->SetSprite("art/app/special/trail.svg");
  image->SetRaycastTarget(false);
  auto* c = trail->AddComponent<TrailCurve>();
  c->curve.p0 = start;
  // The middle point lies halfway between the ends, on the straight line that joins them.
  c->curve.p1 = {(start.x + end.x) / 2, (start.y + end.y) / 2};
  c->curve.p2 = end;
  c->curve.duration = CurveFlight::PolygonDuration(c->curve.p0, c->curve.p1, c->curve.p2, kTrailSpeed);
  c->curve.easeOut = true;
  ++pendingCount;
  // A trail from before a restart removes its node but must not lower pendingCount or add
  // progress, since both now belong to the new run.
  const int generation = generation_;
  CurveAction(*trail, c->curve, [this, trail, slot, end, generation] {
    trail->Destroy();
    if (generation != generation_) return;
    OnTrailArrived(slot, end);
  });
}

void TimeLimitedLevelGamingWindow::OnTrailArrived(int slot, FlightPoint at) {
  // ResetPending can zero the count while trails are still flying, so their landing must not take
  // it below zero.
  pendingCount = std::max(0, pendingCount - 1);
  if (board_) {
    CollectFlight flight;
    flight.slot = slot;
    // The goals are told first, so that RefreshProgress reads the counts after this piece was
    // reported.
    board_->Goals().AddTargetProgress(flight);
  }
  RefreshProgress();
  AudioManager::Instance().PlaySound(kClickSound);
  PlayCollectEffect(at);
}

void TimeLimitedLevelGamingWindow::PlayCollectEffect(FlightPoint at) {
  if (!mContent) return;
  Node* fx = flight_layer::MakeFlyer(*mContent, "CollectEffect", at, 96);
  auto* image = fx->AddComponent<Image>();
  image->SetSprite("art/app/rewards/sparkle.svg");
  image->SetRaycastTarget(false);
  fx->Destroy(2);
}

// Hiding the close button also switches off the back key, because the handler set in Awake checks
// that the button is showing.
void TimeLimitedLevelGamingWindow::EnableStop() {
  SetStopTakesTaps(true);
  if (mHandTip) mHandTip->SetActive(true);
  stopEnabled = true;
  if (mButtonClose) mButtonClose->GetNode().SetActive(false);
}

void TimeLimitedLevelGamingWindow::Stop_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  if (winning_) return;
  // The button takes taps from the start of the level, so an early one explains what is still
  // needed instead of being ignored.
  if (!stopEnabled) {
    auto text = LocalizationManager::Instance().GetText(kStopTipKey);
    if (!text) return;
    // The game's floating tip where there is one; else the window's own line.
    if (ShowInfoTip(text->text) || !mTipStop) return;
    if (Node* n = mTipStop->FindDeep("TextTip"))
      if (auto* label = n->GetComponent<Text>()) cover_layout::ApplyText(*label, kStopTipKey);
    mTipStop->SetActive(true);
    tipIn_ = kTipSeconds;
    return;
  }
  // The goals and the time are checked again at the tap, so an enabled Stop alone does not win.
  if (timeUp || !TargetsComplete()) return;
  // Set before the win plays, so a second tap ends at the check above. Stopping the clock keeps a
  // tick from failing the level during the animation.
  winning_ = true;
  clockRunning_ = false;
  SetStopTakesTaps(false);
  if (mHandTip) mHandTip->SetActive(false);
  ToWin();
}

// The win window opens two seconds after the tap: one second until the figures' reaction, when the
// alert also goes off, and one more after it.
void TimeLimitedLevelGamingWindow::ToWin() {
  if (MineObject* mine = MineObject::Instance()) {
    mine->SetProgress(1, 1);
    mine->StopDrill();
  }
  if (SkiingObject* ski = SkiingObject::Instance()) {
    ski->SetProgress(1.5f, 1);
    ski->StopDrill();
  }
  Sequence{}
      .AppendInterval(1)
      .Call([this] {
        if (MineObject* mine = MineObject::Instance()) mine->PlayTerrified();
        if (SkiingObject* ski = SkiingObject::Instance()) ski->PlayTerrified();
        if (mAlertEffect) mAlertEffect->SetActive(false);
      })
      .AppendInterval(1)
      .Call([] { PanelHelper::Instance().OpenWindow(kWinWindow, [](Node*) {}); })
      .Run(this);
}

void TimeLimitedLevelGamingWindow::Close_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  LevelManager& scenes = LevelManager::Instance();
  // A scene change that is already under way is left to finish, so repeated taps do not ask for a
  // second load.
  if (scenes.Switching()) return;
  scenes.LoadScene(SceneId::GamePlay, SceneId::Main);
}

}  // namespace pf

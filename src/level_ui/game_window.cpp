/*
 * Builds the HUD of a running level and keeps it in step with the board. Fill makes the top,
 * bottom and overlay nodes with fixed names, Awake collects them and wires the buttons, and Start
 * registers the video rewards. Bind attaches a board and clears what the last one left; from then
 * on Update reads the board's status and goals every frame, so ordinary changes need no call.
 * Missing nodes leave null pointers that the methods test. The HUD also gives canvas points to aim
 * effects at, and tests for an idle board before the pause or quit window opens.
 */
#include "level_ui/game_window.hpp"
#include "level_ui/gift_box_in_game_manager.hpp"

#include <algorithm>
#include <cmath>

#include "board/core/game_play.hpp"
#include "engine/motion/sequence.hpp"
#include "engine/motion/tween_manager.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/services/editor_mode.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/native/rewarded_video_dispatch.hpp"
#include "platform/standin/stand_in_banner_window.hpp"
#include "platform/platform_bridge.hpp"
#include "player/player_data_manager.hpp"
#include "level_ui/booster_bar_widget.hpp"
#include "level_ui/hud_label.hpp"
#include "level_ui/quit_confirm_window.hpp"

namespace pf {
namespace {

GameWindow* gInstance = nullptr;

// Where the star pictures sit along the bar: on its 560 units 0.32 is about 179 from the left.
// When a star appears is decided by UIHelper::GetStarCount from the fill, so a change here moves
// the picture and not the moment.
constexpr float kStarFractions[3] = {0.32f, 0.71f, 0.99f};
constexpr float kEntrySize = 104;
constexpr const char* kClickSound = "qox_sound_button_clicked";
constexpr const char* kMovesTipSound = "qox_5movesTip";

RectTransform* Place(Node* n, Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 pos) {
  auto* r = n->GetOrAddComponent<RectTransform>();
  r->SetAnchor(anchor);
  r->SetPivot(pivot);
  r->SetSizeDelta(size);
  r->SetAnchoredPosition(pos);
  return r;
}

Image* Picture(Node* parent, const char* name, const std::string& sprite, Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 pos) {
  Image* image = ui::MakeImage(parent, name, sprite, anchor, size);
  Place(&image->GetNode(), anchor, pivot, size, pos);
  image->SetRaycastTarget(false);
  return image;
}

}  // namespace

GameWindow* GameWindow::Instance() { return gInstance; }

void GameWindow::RegisterWindow() { PanelHelper::RegisterWindow(kType, Fill); }

void GameWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);

  // Canvas y runs down: anchor y 0 is the top edge.
  Node* top = window.AddChild("Top");
  auto* tr = top->AddComponent<RectTransform>();
  tr->SetAnchors({0, 0}, {1, 0});
  tr->SetPivot({0.5f, 0});
  tr->SetSizeDelta({0, kTopHeight});
  Image* bg = ui::MakeImage(top, "TopBG", "art/level_ui/hud_top.svg");
  bg->GetNode().Rect()->Stretch(6, -80, 6, 0);  // the rounded top edge hides above the screen
  bg->SetSlice({56, 56, 56, 56});
  bg->SetRaycastTarget(true);  // a press on the HUD is not a press on the board

  Text* name = HudLabel(top, "TextLevelName", "~ 1 ~", 36);
  Place(&name->GetNode(), {0.5f, 0}, {0.5f, 0}, {360, 48}, {0, 8});

  Button* config = ui::MakeButton(top, "ButtonConfig", "art/level_ui/hud_pause.svg", {76, 76});
  Place(&config->GetNode(), {1, 0}, {1, 0}, {76, 76}, {-18, 8});

  Node* moves = ui::MakeNode(top, "MovesGroup");
  Place(moves, {0, 0}, {0, 0}, {150, 172}, {24, 60});
  Text* caption = HudLabel(moves, "TextMoves", "Moves", 28);
  Place(&caption->GetNode(), {0.5f, 0}, {0.5f, 0}, {150, 36}, {0, 0});
  Image* movesBg = Picture(moves, "MovesBG", "art/level_ui/hud_moves_bg.svg", {0.5f, 0}, {0.5f, 0}, {128, 128}, {0, 40});
  Text* num = HudLabel(&movesBg->GetNode(), "TextMoveNum", "0", 58);
  num->GetNode().Rect()->Stretch(8, 8, 8, 8);

  Node* goals = ui::MakeNode(top, "GoalGroup");
  Place(goals, {0, 0}, {0, 0}, {kGoalPanelWidth, 200}, {190, 60});
  Text* goalCaption = HudLabel(goals, "TextGoal", "Goal", 28);
  Place(&goalCaption->GetNode(), {0.5f, 0}, {0.5f, 0}, {kGoalPanelWidth, 36}, {0, 0});
  Image* targetBg =
      Picture(goals, "TargetBG", "art/level_ui/hud_goal_bg.svg", {0.5f, 0}, {0.5f, 0}, {kGoalPanelWidth, kGoalPanelHeight}, {0, 40});
  targetBg->SetSlice({30, 30, 30, 30});
  Node* group = ui::MakeStretched(&targetBg->GetNode(), "TargetGroup");
  // The slots are made up front and hidden; RefreshGoalPanel shows as many as the level has goals.
  // The numbered names are how Awake finds them.
  for (int i = 0; i < kMaxGoals; ++i) {
    Node* pos = ui::MakeNode(group, "TargetPos" + std::to_string(i), {0.5f, 0.5f}, {kEntrySize, kEntrySize});
    TargetElement::Build(*pos, "Target", kEntrySize);
    pos->SetActive(false);
  }
  for (int i = 0; i + 1 < kMaxGoals; ++i) {
    Image* line = Picture(group, "VLine", "art/level_ui/hud_separator.svg", {0.5f, 0.5f}, {0.5f, 0.5f}, {8, 90}, {0, 0});
    line->GetNode().SetName("VLine" + std::to_string(i));
    line->GetNode().SetActive(false);
  }

  Node* score = ui::MakeNode(top, "ScoreBar");
  Place(score, {0.5f, 0}, {0.5f, 0}, {560, 40}, {0, 238});
  Image* frame = ui::MakeImage(score, "ScoreFrame", "art/ui/progress_frame.svg");
  frame->GetNode().Rect()->Stretch();
  frame->SetSlice({20, 20, 20, 20});
  frame->SetRaycastTarget(false);
  Image* fill = ui::MakeImage(score, "ScoreFG", "art/ui/progress_fill.svg");
  fill->GetNode().Rect()->Stretch(4, 4, 4, 4);
  fill->SetFill(FillMethod::Horizontal);
  fill->SetFillAmount(0);
  fill->SetRaycastTarget(false);
  // The score against its target, for designers trying a level from the editor.
  HudLabel(score, "TextScore", "", 26)->GetNode().Rect()->Stretch();
  for (int i = 0; i < 3; ++i) {
    Image* star = Picture(score, "Star", "art/ui/star.svg", {kStarFractions[i], 0.5f}, {0.5f, 0.5f}, {60, 60}, {0, 0});
    star->GetNode().SetName("Star" + std::to_string(i));
    star->GetNode().SetActive(false);
  }

  Node* bottom = window.AddChild("Bottom");
  auto* br = bottom->AddComponent<RectTransform>();
  br->SetAnchors({0, 1}, {1, 1});
  br->SetPivot({0.5f, 1});
  br->SetSizeDelta({0, kBottomHeight});
  Node* bar = ui::MakeNode(bottom, "BoosterBar", {0.5f, 0.5f}, {480, 150});
  BoosterBarWidget::Build(*bar);

  Node* pet = ui::MakeNode(bottom, "PetGroup");
  Place(pet, {0, 0.5f}, {0, 0.5f}, {150, 160}, {0, 0});
  Picture(pet, "ImageGrass", "art/level_ui/hud_power_pet.svg", {0.5f, 1}, {0.5f, 1}, {128, 128}, {0, 0});
  Node* power = ui::MakeNode(pet, "PowerBar");
  Place(power, {0.5f, 0}, {0.5f, 0}, {130, 36}, {0, 6});
  Image* powerFrame = ui::MakeImage(power, "PowerFrame", "art/ui/progress_frame.svg");
  powerFrame->GetNode().Rect()->Stretch();
  powerFrame->SetSlice({18, 18, 18, 18});
  Image* powerFill = ui::MakeImage(power, "PowerFG", "art/ui/progress_fill.svg");
  powerFill->GetNode().Rect()->Stretch(4, 4, 4, 4);
  powerFill->SetFill(FillMethod::Horizontal);
  powerFill->SetFillAmount(0);
  HudLabel(power, "TextPower", "0/0", 24)->GetNode().Rect()->Stretch();
  // A video for one unit of pet power, beside the bar.
  Button* powerAds = ui::MakeButton(pet, "ButtonPowerAds", "art/level_ui/start_video_icon.svg", {56, 56});
  Place(&powerAds->GetNode(), {1, 0}, {0.5f, 0.5f}, {56, 56}, {14, 24});
  powerAds->GetNode().SetActive(false);
  pet->SetActive(false);

  Button* gift = ui::MakeButton(bottom, "ButtonGift", "art/level_ui/hud_gift_button.svg", {112, 112});
  Place(&gift->GetNode(), {1, 0.5f}, {1, 0.5f}, {112, 112}, {-14, 0});
  Image* box = Picture(&gift->GetNode(), "GiftObj", "art/level_ui/hud_gift_box.svg", {0.5f, 0.5f}, {0.5f, 0.5f}, {112, 112}, {0, 0});
  box->GetNode().SetActive(false);

  Image* tip = ui::MakeImage(&window, "MovesTip", "art/level_ui/hud_moves_tip.svg", {0.5f, 0.5f}, {540, 112});
  tip->SetSlice({44, 40, 44, 48});
  tip->SetRaycastTarget(false);
  HudLabel(&tip->GetNode(), "TextLast5", "Only 5 moves left!", 40)->GetNode().Rect()->Stretch(24, 12, 24, 20);
  tip->GetNode().SetActive(false);

  // Swallows every tap while a sequence must not be interrupted.
  Image* block = ui::MakeImage(&window, "Block", "");
  block->GetNode().Rect()->Stretch();
  block->SetColor({0, 0, 0, 0});
  block->SetRaycastTarget(true);
  block->GetNode().SetActive(false);

  window.AddComponent<GameWindow>();
}

void GameWindow::Awake() {
  gInstance = this;
  Node& w = GetNode();
  // FindDeep searches below the window by name, so renaming a node in Fill without changing it
  // here leaves that pointer null and its part of the HUD silent.
  auto text = [&w](const char* name) -> Text* {
    Node* n = w.FindDeep(name);
    return n ? n->GetComponent<Text>() : nullptr;
  };
  auto image = [&w](const char* name) -> Image* {
    Node* n = w.FindDeep(name);
    return n ? n->GetComponent<Image>() : nullptr;
  };
  mTop = w.FindChild("Top");
  mBottom = w.FindChild("Bottom");
  boosterBar_ = w.FindDeep("BoosterBar");
  mTextLevelName = text("TextLevelName");
  mTextMoves = text("TextMoves");
  mTextMoveNum = text("TextMoveNum");
  mTextGoal = text("TextGoal");
  mScoreFG = image("ScoreFG");
  mScoreBar = w.FindDeep("ScoreBar");
  mTextScore = text("TextScore");
  for (int i = 0; i < 3; ++i) mStarList[size_t(i)] = w.FindDeep("Star" + std::to_string(i));
  mTargetBG = w.FindDeep("TargetBG");
  mTargetElementList.clear();
  mV_Line_List.clear();
  for (int i = 0; i < kMaxGoals; ++i) {
    Node* pos = w.FindDeep("TargetPos" + std::to_string(i));
    if (!pos) continue;
    TargetElement e;
    e.node = pos;
    if (Node* icon = pos->FindDeep("Icon")) e.mIcon = icon->GetComponent<Image>();
    if (Node* num = pos->FindDeep("TextNum")) e.mTextNum = num->GetComponent<Text>();
    e.mTick = pos->FindDeep("Tick");
    mTargetElementList.push_back(e);
  }
  for (int i = 0; i + 1 < kMaxGoals; ++i)
    if (Node* line = w.FindDeep("VLine" + std::to_string(i))) mV_Line_List.push_back(line);
  if (Node* n = w.FindDeep("ButtonConfig")) mButtonConfig = n->GetComponent<Button>();
  mMovesTip = w.FindChild("MovesTip");
  mBlock = w.FindChild("Block");
  mPetGroup = w.FindDeep("PetGroup");
  mImageGrass = w.FindDeep("ImageGrass");
  mPowerFG = image("PowerFG");
  mTextPower = text("TextPower");
  if (Node* n = w.FindDeep("ButtonGift")) mButtonGift = n->GetComponent<Button>();
  if (Node* n = w.FindDeep("ButtonPowerAds")) mButtonPowerAds = n->GetComponent<Button>();
  mGiftObj = w.FindDeep("GiftObj");

  if (mButtonConfig) mButtonConfig->OnClick([this] { OnConfig(); });
  if (mButtonGift) mButtonGift->OnClick([this] { OnGiftClick(); });
  if (mButtonPowerAds) mButtonPowerAds->OnClick([this] { OnPowerAdsClick(); });
  mAc_ESC = [this](Node*) { OnEsc(); };
  HideGiftBox();
}

void GameWindow::Start() {
  ApplySafeArea(BannerPossible());
  ApplyTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] {
    ApplyTexts();
    ApplyLevelKind();
  });
  // A purchase that removes the adverts takes the banner away: the bottom groups come down.
  PlayerDataManager::Instance().mAc_Banner.Connect(*this, [this] { ApplySafeArea(false); });
  // The handlers hold no pointer to the window; they ask for Instance() when the video pays, so
  // they reach the current HUD or none. The gift manager is told first and in either case.
  Platform().Dispatch().Register(RewardedVideoPlacement::giftBoxInGame_Prop, [] {
    GiftBoxInGameManager::Instance().OnInGameAdRewarded();
    if (GameWindow* hud = Instance()) hud->OnGiftBoxRewarded();
  });
  Platform().Dispatch().Register(RewardedVideoPlacement::adsToPower_InGame, [] {
    if (GameWindow* hud = Instance()) hud->OnPowerAdRewarded();
  });
}

void GameWindow::OnEnable() {
  WindowBase::OnEnable();
  ApplyLevelKind();
}

void GameWindow::OnDestroy() {
  Tweens().KillOwner(this);
  board_ = nullptr;  // the board may already be gone with its scene
  PayOwedGift();
  // Only the current window may take the handlers out. If a newer HUD has already claimed
  // gInstance, they stay for it.
  if (gInstance == this) {
    gInstance = nullptr;
    Platform().Dispatch().Unregister(RewardedVideoPlacement::giftBoxInGame_Prop);
    Platform().Dispatch().Unregister(RewardedVideoPlacement::adsToPower_InGame);
  }
}

void GameWindow::Bind(GamePlay& board) {
  board_ = &board;
  scoreFill_ = 0;
  // -1 matches no real count, as moves are held at 0 or more, so the first refresh writes the
  // number. It also lies below kMovesTipAt, so a level that starts at that count shows no tip.
  shownMoves_ = -1;
  for (Node* star : mStarList)
    if (star) star->SetActive(false);
  HideGiftBox();
  ApplyTexts();
  ApplyLevelKind();
  SetupPowerBar();
  // A step of zero time writes the counters and goals at once while the score bar stays empty at
  // 0.
  RefreshEveryFrame(0);
}

// How far bottom groups rise, shared with the pause menu's corner so both clear the same area.
// With an inset of 30 and no banner the result is 30; with a banner it is 60 plus kBannerHeight.
float GameWindow::BottomLift(float bottomInset, bool bannerPossible) {
  return bannerPossible ? 2 * bottomInset + StandInBannerWindow::kBannerHeight : bottomInset;
}

bool GameWindow::BannerPossible() { return Platform().Native().BannerAllowed(); }

// Sets positions outright, so calling it again, as when the banner goes, replaces the old lift.
// Bottom hangs from the lower edge and y runs down, so its lift is negative. Without a canvas the
// default insets are used.
void GameWindow::ApplySafeArea(bool bannerPossible) {
  auto* canvas = GetNode().GetComponent<Canvas>();
  const Canvas::Insets in = canvas ? canvas->SafeInsets() : Canvas::Insets{};
  if (mTop) mTop->Rect()->SetAnchoredPosition({0, in.top});
  if (mBottom) mBottom->Rect()->SetAnchoredPosition({0, -BottomLift(in.bottom, bannerPossible)});
}

void GameWindow::ApplyTexts() {
  if (mMovesTip)
    if (Node* n = mMovesTip->FindChild("TextLast5"))
      if (auto* t = n->GetComponent<Text>()) cover_layout::ApplyText(*t, "Last5Moves");
  if (mTextMoves) cover_layout::ApplyText(*mTextMoves, "Moves");
  if (auto t = LocalizationManager::Instance().GetText("Ready")) ReadyText = t->text;
  if (mTextGoal) cover_layout::ApplyText(*mTextGoal, goalKey_.c_str());
  if (mTextLevelName && board_) {
    const LevelInfo& level = board_->Level();
    const std::string shown = level.levelText.empty() ? std::to_string(level.levelIndex + 1) : level.levelText;
    mTextLevelName->SetText("~ " + shown + " ~");
  }
}

// A gold level has no score bar, a panel of its own height and the Reward caption; with no board
// bound the normal layout applies. The key is kept in goalKey_ so that ApplyTexts writes the same
// caption after a language change.
void GameWindow::ApplyLevelKind() {
  const bool gold = board_ && board_->Level().kind == LevelKind::gold_level;
  goalKey_ = gold ? "Reward" : "Goal";
  if (mScoreBar) mScoreBar->SetActive(!gold);
  if (mTargetBG) mTargetBG->Rect()->SetSizeDelta({kGoalPanelWidth, gold ? kGoldGoalPanelHeight : kGoalPanelHeight});
  if (mTextGoal) cover_layout::ApplyText(*mTextGoal, goalKey_.c_str());
}

void GameWindow::Update(const FrameClock& clock) { RefreshEveryFrame(float(clock.Delta())); }

std::string GameWindow::ScoreText(int score, int target) { return std::to_string(score) + "/" + std::to_string(target); }

// A target of zero or less cannot be divided by, so a score above 0 counts as full and anything
// else as empty. Otherwise 150 of 200 gives 0.75, and 300 of 200 is held at 1.
float GameWindow::ScoreRatio(int score, int target) {
  if (target <= 0) return score > 0 ? 1.f : 0.f;
  return std::clamp(float(score) / float(target), 0.f, 1.f);
}

void GameWindow::RefreshEveryFrame(float dt) {
  if (!board_) return;
  const GameStatus& s = board_->Status();
  const float ratio = ScoreRatio(s.score, s.scoreTarget);
  // A negative dt is taken as 0: std::clamp needs its lower bound not to exceed the upper, and a
  // negative step would turn the two round.
  const float step = kScoreFillSpeed * std::max(0.f, dt);
  // Moves towards the ratio by at most one step: from 0.2 towards 0.5 with a step of 0.1 gives
  // 0.3. The outer clamp caps the fill at the ratio, so a falling ratio pulls the bar down at
  // once: from 0.5 with the ratio at 0.1, the stepped 0.4 becomes 0.1.
  scoreFill_ = std::clamp(scoreFill_ + std::clamp(ratio - scoreFill_, -step, step), 0.f, ratio);
  if (mScoreFG) mScoreFG->SetFillAmount(scoreFill_);
  // The stars follow the drawn fill rather than the score, so one appears as the bar gets there.
  RefreshStars(scoreFill_);
  if (mTextScore) {
    const std::string score = EditorMode::On() ? ScoreText(s.score, s.scoreTarget) : std::string();
    if (mTextScore->GetText() != score) mTextScore->SetText(score);
  }

  const int moves = std::max(0, s.movesAllowed - s.movesUsed);
  // The tip needs a higher count shown before and an exact landing on kMovesTipAt. Moves added
  // above that count arm it again.
  if (moves != shownMoves_) {
    // The board's turn flow reaches five moves left here: the banner drops in once.
    if (shownMoves_ > kMovesTipAt && moves == kMovesTipAt) ShowMovesTip();
    shownMoves_ = moves;
    if (mTextMoveNum) mTextMoveNum->SetText(std::to_string(moves));
  }
  RefreshGoalPanel();
  RefreshPowerText();
  RefreshPowerVideo();
}

// The node's own active flag is the memory: a star already lit is left alone, one above the count
// is put out and can pop again later. The pop runs from scale 0 to 2 and back to 1, 0.1 seconds
// each way.
void GameWindow::RefreshStars(float fill) {
  const int n = UIHelper::GetStarCount(fill);
  for (int i = 0; i < 3; ++i) {
    Node* star = mStarList[size_t(i)];
    if (!star) continue;
    if (i >= n) {
      if (star->ActiveSelf()) star->SetActive(false);
      continue;
    }
    if (star->ActiveSelf()) continue;  // each star pops once
    star->SetActive(true);
    star->SetLocalScale(0);
    Sequence{}.Append(ScaleTo(*star, 2.f, 0.1f, Ease::OutSine)).Append(ScaleTo(*star, 1.f, 0.1f, Ease::OutSine)).Run(star);
  }
}

int GameWindow::StarsShown() const {
  int n = 0;
  for (Node* star : mStarList) n += star && star->ActiveSelf();
  return n;
}

// Slots are anchored at the panel's centre, hence the half width taken off. With two goals the
// step is half the panel: entries land a quarter width left and right of the centre, and the first
// separator lands on it. The count is raised to 1 so an empty list does not divide by zero.
void GameWindow::LayoutGoalPanel(int count) {
  // Entries share the panel evenly; separators sit between them.
  const float step = kGoalPanelWidth / float(std::max(1, count));
  for (int i = 0; i < int(mTargetElementList.size()); ++i)
    mTargetElementList[size_t(i)].node->Rect()->SetAnchoredPosition({step * (float(i) + 0.5f) - kGoalPanelWidth / 2, 0});
  for (int i = 0; i < int(mV_Line_List.size()); ++i)
    mV_Line_List[size_t(i)]->Rect()->SetAnchoredPosition({step * float(i + 1) - kGoalPanelWidth / 2, 0});
}

void GameWindow::RefreshGoalPanel() {
  if (!board_) return;
  const LevelGoals& goals = board_->Goals();
  const auto& targets = goals.mTargetList();
  const int count = std::min<int>(int(targets.size()), int(mTargetElementList.size()));
  // GoalCount still holds the last refresh's count, so the layout is redone only on a change; the
  // field is updated at the end.
  if (count != GoalCount) LayoutGoalPanel(count);
  for (int i = 0; i < int(mTargetElementList.size()); ++i) {
    TargetElement& e = mTargetElementList[size_t(i)];
    const bool shown = i < count;
    if (e.node->ActiveSelf() != shown) e.node->SetActive(shown);
    if (!shown) continue;
    const TargetData& t = targets[size_t(i)];
    e.SetTarget(t, countOnLandings_ ? t.arrived : t.collected, goals);
  }
  for (int i = 0; i < int(mV_Line_List.size()); ++i) {
    const bool shown = i < count - 1;
    if (mV_Line_List[size_t(i)]->ActiveSelf() != shown) mV_Line_List[size_t(i)]->SetActive(shown);
  }
  GoalCount = count;
}

// Ending the tip's tweens first lets a new showing start over from the top. It starts at y -500,
// above its resting place since y runs down, drops to 10 in 0.5 seconds, waits 1 and leaves in
// 0.5: two seconds in all. The last step turns the node off.
void GameWindow::ShowMovesTip() {
  if (!mMovesTip) return;
  Tweens().KillOwner(mMovesTip);
  mMovesTip->SetActive(true);
  RectTransform* r = mMovesTip->Rect();
  r->SetAnchoredPosition({0, -500});
  AudioManager::Instance().PlaySound(kMovesTipSound);
  Node* tip = mMovesTip;
  Sequence{}
      .Append(AnchoredMoveTo(*r, {0, 10}, 0.5f, Ease::OutBounce))
      .AppendInterval(1.f)
      .Append(AnchoredMoveTo(*r, {0, -500}, 0.5f, Ease::Linear))
      .Call([tip] { tip->SetActive(false); })
      .Run(mMovesTip);
}

void GameWindow::PlayMovesAddedEffect() {
  Node* counter = mTextMoveNum ? mTextMoveNum->GetNode().Parent() : nullptr;
  if (!counter) return;
  // A shake cut short may leave an odd scale; it is reset to 1 so the new shake starts from the
  // true size. The node is the plate behind the number, so both shake together.
  Tweens().KillOwner(counter);
  counter->SetLocalScale(1);
  ShakeScale(*counter, 1.f, ShakeParams{0.5f, 10, 90, true}).Run();
}

// Gives a node's centre in canvas units, by dividing screen pixels by the canvas scale: bounds
// from x 200, 100 wide, at scale 2 give 250 / 2 = 125. A missing or hidden node gives no point,
// and the caller has to allow for that.
std::optional<Vec2> GameWindow::CanvasPointOf(const Node* node) const {
  if (!node || !node->ActiveInHierarchy() || !node->Rect()) return std::nullopt;
  const RectF r = node->Rect()->ScreenBounds();
  const float k = CanvasScale();
  return Vec2{(r.x + r.w / 2) / k, (r.y + r.h / 2) / k};
}

float GameWindow::CanvasScale() const {
  auto* canvas = GetNode().GetComponent<Canvas>();
  const float k = canvas ? canvas->ScaleFactor() : 1.f;
  return k > 0 ? k : 1.f;
}

std::optional<Vec2> GameWindow::GoalEntryPoint(int slot) const {
  if (slot < 0 || slot >= GoalCount || slot >= int(mTargetElementList.size())) return std::nullopt;
  return CanvasPointOf(mTargetElementList[size_t(slot)].node);
}

void GameWindow::OnGoalFlightLanded(int slot) {
  if (slot < 0 || slot >= GoalCount || slot >= int(mTargetElementList.size())) return;
  // The panel is refreshed before the pop so that the entry already shows the new number. The
  // refresh does not resize the slot list, so the slot checked above stays valid.
  RefreshGoalPanel();
  mTargetElementList[size_t(slot)].Pop();
}

std::optional<Vec2> GameWindow::MovesPoint() const {
  return CanvasPointOf(mTextMoveNum ? &mTextMoveNum->GetNode() : nullptr);
}

std::optional<Vec2> GameWindow::PowerBarPoint() const {
  return CanvasPointOf(mPowerFG ? &mPowerFG->GetNode() : nullptr);
}

Node* GameWindow::BoosterBar() { return boosterBar_; }

// Without a booster bar the answer is no, which keeps the pause button and the ESC action from
// opening anything.
bool GameWindow::CanUseControls() const {
  // The booster bar keeps the one test of an idle board the HUD's buttons share.
  auto* bar = boosterBar_ ? boosterBar_->GetComponent<BoosterBarWidget>() : nullptr;
  return bar && bar->CanUseControls();
}

void GameWindow::OnEsc() {
  AudioManager::Instance().PlaySound(kClickSound);
  // Stricter than the pause button: the full-screen block and a blocked bar also stop it, and so
  // does a booster being aimed, or having no board. The click sounds in any case.
  if ((mBlock && mBlock->ActiveSelf()) || !CanUseControls()) return;
  if (BoosterBarWidget* bar = boosterBar_ ? boosterBar_->GetComponent<BoosterBarWidget>() : nullptr; bar && bar->Blocked())
    return;
  if (!board_ || board_->Status().aimedBooster != AimedBooster::none) return;
  QuitConfirmWindow::OpenForLevel();
}

void GameWindow::OnConfig() {
  AudioManager::Instance().PlaySound(kClickSound);
  if (CanUseControls()) PanelHelper::Instance().OpenWindow(PauseWindowType(), [](Node*) {});
}

const char* GameWindow::PauseWindowType() {
  // A test play from the editor pauses into the editor's own pause window.
  return EditorMode::On() ? kEditorPauseWindow : kPauseWindow;
}

void GameWindow::ShowBlockFor(float seconds) {
  if (!mBlock) return;
  mBlock->SetActive(true);
  Node* block = mBlock;
  // A running timer is dropped, so the latest call decides the end: 2 seconds, then 0.5 asked for
  // one second later, unblocks at 1.5. The call captures the node and is owned by it, not by the
  // window.
  Tweens().KillOwner(block);
  Sequence{}.AppendInterval(seconds).Call([block] { block->SetActive(false); }).Run(block);
}

}  // namespace pf

/*
 * Builds the victory screen and carries a won level through to what comes next. Fill creates the
 * nodes and Awake finds them by name; OnEnable then reports the win, lays out the side panels and
 * starts the stars through RefreshStar, which also does the bookkeeping for the kind of level.
 * FollowUp comes last and opens the rating window or asks for an interstitial. The level and its
 * result come from the shared GamePlay::mLevelInfo and mGameStatus, which must be set before the
 * window is enabled. Next_Click works off pending windows before FinishVictory starts the next
 * level or returns to the map.
 */
#include "level_ui/victory_window.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "board/core/game_play.hpp"
#include "engine/scene/node.hpp"
#include "frame/services/luck_draw_links.hpp"
#include "level_ui/victory_luck_draw_widget.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/services/pet_links.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/scenes/level_manager.hpp"
#include "frame/services/competition_links.hpp"
#include "frame/services/thief_links.hpp"
#include "frame/services/win_features.hpp"
#include "frame/services/minigame_links.hpp"
#include "frame/services/editor_mode.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/curtain_cover_window.hpp"
#include "frame/services/daily_event_links.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/home_entry_links.hpp"
#include "frame/services/snowman_links.hpp"
#include "frame/windows/panel_helper.hpp"
#include "level_ui/game_window.hpp"
#include "level_ui/gold_level_widget.hpp"
#include "level_ui/insert_screen_ads_manager.hpp"
#include "level_ui/mission_target_window.hpp"
#include "level_ui/victory_label.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/analytics/app_open_count_manager.hpp"
#include "platform/analytics/tracking_events.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "player/feature_and_strategy_manager.hpp"
#include "player/feature_unlock_config.hpp"
#include "player/player_data_manager.hpp"
#include "player/progress_manager.hpp"

namespace pf {

VictoryWindow* VictoryWindow::sInstance = nullptr;
// Starts the given level and returns false if it could not. While it is empty, the way on leads to
// the map.
std::function<bool(const LevelInfo&)> VictoryWindow::sStartNext;
// Gives the seconds played for the win report; while it is empty, the report says 0.
std::function<double()> VictoryWindow::sPlaySeconds;

namespace {

constexpr Vec2 kPanelSize{640, 780};
constexpr Vec2 kStarSize{150, 150};
constexpr float kStarStartScale = 6;
constexpr float kBackdropAlpha = 0.8f;
constexpr const char* kRatingWindow = "RatingWindow";
// The star slots on the panel: star 2 in the middle, a little higher.
constexpr Vec2 kStarSlots[3] = {{-170, -150}, {0, -185}, {170, -150}};
constexpr Vec2 kStarStarts[3] = {{-260, 300}, {0, 320}, {260, 300}};

bool IsCopyKind(LevelKind k) {
  return k == LevelKind::mother_day_level || k == LevelKind::father_day_level || k == LevelKind::summer_day_level;
}

// These strings go into the level_success event, so a changed spelling would split one kind of
// level into two in the reports. The last return covers a value outside the enum.
const char* LevelSort(LevelKind k) {
  switch (k) {
    case LevelKind::gold_level: return "coin";
    case LevelKind::thief_copy_level: return "theif";
    case LevelKind::normal: return "main";
    case LevelKind::mother_day_level: return "mother_day_level";
    case LevelKind::father_day_level: return "father_day_level";
    case LevelKind::summer_day_level: return "summer_day_level";
    case LevelKind::time_limited_level: return "time_limited_level";
  }
  return "main";
}

const char* StrategyName(int strategy) {
  // The position in the list is the strategy's number, so the order matters: 0 is "none", 5 is
  // "add_5_moves_ads" and 12 the last. Numbers outside 0 to 12 also give "none".
  static const char* kNames[] = {"none", "auto_next_level", "no_ads_double", "no_ads_reward",
                                 "showGiftPackWhileFail", "add_5_moves_ads", "Reduce_Difficulty_1",
                                 "Reduce_Difficulty_2", "Reduce_Difficulty_3", "Increase_Difficulty_0",
                                 "Increase_Difficulty_1", "Increase_Difficulty_2", "Increase_Difficulty_3"};
  return strategy >= 0 && strategy < int(std::size(kNames)) ? kNames[strategy] : "none";
}


}  // namespace

// The stars follow from the score's share of the target: 750 of 1000 passes 0.75 to GetStarCount.
// A result of 0 is raised to 1, so a won level has at least one star.
int VictoryWindow::StarsFor(int score, int scoreTarget) {
  // Floating point: a zero target gives an infinite or undefined share, full marks.
  return std::max(1, UIHelper::GetStarCount(float(score) / float(scoreTarget)));
}

// The node names given here are the keys by which Awake finds the parts, so a renamed node has to
// be renamed there too. The component is added at the end, when the whole tree stands.
void VictoryWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  window.AddComponent<CanvasGroup>();
  Node* bg = ui::MakeStretched(&window, "BG");
  auto* bgImage = bg->AddComponent<Image>();
  bgImage->SetColor({0, 0, 0, kBackdropAlpha});
  bgImage->SetRaycastTarget(true);  // the board takes no taps under the screen

  Image* panel = ui::MakeImage(&window, "UI", "art/app/victory/victory_panel.svg", {0.5f, 0.5f}, kPanelSize);
  panel->SetRaycastTarget(false);
  MakeVictoryLabel(&panel->GetNode(), "TextTitle", "Well done!", 60, {0.5f, 0}, {520, 90})->GetNode().Rect()->SetAnchoredPosition(
      {0, 40});
  Node* posGroup = ui::MakeNode(panel, "PosList", {0.5f, 0.5f}, {1, 1});
  for (int k = 0; k < 3; ++k) {
    Node* start = ui::MakeNode(posGroup, "StarStart" + std::to_string(k), {0.5f, 0.5f}, {1, 1});
    // Star k flies from StarStart k to StarSlot k; the start is a bare point, while the slot is
    // the empty star that is seen until then.
    start->Rect()->SetAnchoredPosition(kStarStarts[k]);
    Image* slot = ui::MakeImage(posGroup, "StarSlot" + std::to_string(k), "art/app/victory/star_slot.svg", {0.5f, 0.5f},
                                kStarSize);
    slot->SetRaycastTarget(false);
    slot->GetNode().Rect()->SetAnchoredPosition(kStarSlots[k]);
  }
  for (int k = 0; k < 3; ++k) {
    Image* star = ui::MakeImage(panel, "Star" + std::to_string(k), "art/app/victory/star_big.svg", {0.5f, 0.5f},
                                kStarSize);
    star->SetRaycastTarget(false);
    Image* effect = ui::MakeImage(star, "effect", "art/app/victory/star_glow.svg", {0.5f, 0.5f}, {230, 230});
    effect->SetRaycastTarget(false);
    effect->GetNode().SetActive(false);
    // Stars and their glows stay hidden until ShowOneStar brings them in one by one.
    star->GetNode().SetActive(false);
  }
  // The coins the level paid.
  Node* coins = ui::MakeNode(panel, "Coins", {0.5f, 0.5f}, {360, 100});
  coins->Rect()->SetAnchoredPosition({0, 40});
  ui::MakeImage(coins, "Coin", "art/ui/coin.svg", {0.2f, 0.5f}, {84, 84})->SetRaycastTarget(false);
  MakeVictoryLabel(coins, "TextCoins", "+0", 52, {0.62f, 0.5f}, {220, 80});

  // The piggy bank's panel and where its coins land; shown only while the piggy bank is open.
  Node* piggy = ui::MakeNode(panel, "PiggyWidget", {0.5f, 0.5f}, {380, 120});
  piggy->Rect()->SetAnchoredPosition({0, 146});
  // The piggy bank fills this node itself; without a builder it stays empty.
  if (WinLinks().piggyBuildPanel) WinLinks().piggyBuildPanel(*piggy);
  piggy->SetActive(false);
  Node* piggyPos = ui::MakeNode(panel, "PiggyPos", {0.5f, 0.5f}, {1, 1});
  piggyPos->Rect()->SetAnchoredPosition({-106, 146});  // over the pig
  ui::MakeNode(panel, "PiggyCoinGroup", {0.5f, 0.5f}, {1, 1});
  // The way to the next bonus level, where the piggy bank would stand.
  Node& gold = GoldLevelWidget::Make(panel->GetNode())->GetNode();
  // Place and scale for the panel standing alone; LayoutWidgets changes both when the pet's panel
  // shows beside it.
  gold.Rect()->SetAnchoredPosition({0, 148});
  gold.SetLocalScale(0.8f);  // between the coins and the button
  gold.SetActive(false);
  // The way to the next pet, beside the bonus level's way.
  if (Node* pet = pet_links::BuildUnlockPanel(panel->GetNode())) pet->Rect()->SetAnchoredPosition({0, 160});
  // The lucky draw's tickets, in that same place; shown only while the draw runs.
  Node& luck = VictoryLuckDrawWidget::Make(panel->GetNode())->GetNode();
  luck.Rect()->SetAnchoredPosition({0, 138});
  luck.SetLocalScale(0.72f);

  // The novice competition's strip of the star board, when the game has it.
  if (const auto& strip = CompetitionEntries().buildVictoryStrip) strip(window);

  Button* next = ui::MakeButton(panel, "ButtonNext", "art/ui/button_green.svg", {360, 110}, {0.5f, 1});
  next->GetNode().Rect()->SetAnchoredPosition({0, -90});
  MakeVictoryLabel(&next->GetNode(), "TextNext", "Tap to continue", 40, {0.5f, 0.5f}, {330, 80});
  // Editor mode only: back to the editor on the level just test-played.
  Button* editor = ui::MakeButton(panel, "ButtonToEditor", "art/ui/button_blue.svg", {360, 96}, {0.5f, 1});
  editor->GetNode().Rect()->SetAnchoredPosition({0, -200});
  MakeVictoryLabel(&editor->GetNode(), "TextToEditor", "Editor", 38, {0.5f, 0.5f}, {330, 76});
  editor->GetNode().SetActive(false);

  Node* black = ui::MakeStretched(&window, "ImageBlack");
  auto* blackImage = black->AddComponent<Image>();
  // Fully transparent until FadeBlack darkens it, and it lets taps through to the buttons below.
  blackImage->SetColor({0, 0, 0, 0});
  blackImage->SetRaycastTarget(false);
  window.AddComponent<VictoryWindow>();
}

VictoryWindow::VictoryWindow() { sInstance = this; }

VictoryWindow::~VictoryWindow() {
  // A newer window may have registered itself already; its pointer must stay.
  if (sInstance == this) sInstance = nullptr;
}

void VictoryWindow::Awake() {
  Node& w = GetNode();
  mCanvasGroup = w.GetComponent<CanvasGroup>();
  if (Node* bg = w.FindChild("BG")) mBG = bg->GetComponent<Image>();
  if (Node* b = w.FindChild("ImageBlack")) mImageBlack = b->GetComponent<Image>();
  mUI = w.FindChild("UI");
  // The rest of the parts live under the panel, so there is nothing more to find without it.
  if (!mUI) return;
  if (Node* t = mUI->FindChild("TextTitle")) mTextTitle = t->GetComponent<Text>();
  if (Node* t = mUI->FindDeep("TextCoins")) mTextCoins = t->GetComponent<Text>();
  if (Node* b = mUI->FindChild("ButtonToEditor")) {
    mButtonToEditor = b->GetComponent<Button>();
    if (Node* t = b->FindChild("TextToEditor")) mTextToEditor = t->GetComponent<Text>();
  }
  if (Node* b = mUI->FindChild("ButtonNext")) {
    mButtonNext = b->GetComponent<Button>();
    if (Node* t = b->FindChild("TextNext")) mTextNext = t->GetComponent<Text>();
  }
  mPiggyWidget = mUI->FindChild("PiggyWidget");
  if (Node* gold = mUI->FindChild("GoldLevelWidget")) mGoldLevelWidget = gold->GetComponent<GoldLevelWidget>();
  mPetUnlockWidget = mUI->FindChild("PetUnlockWidget");
  if (Node* luck = mUI->FindChild("LuckDrawWidget")) mLuckDrawWidget = luck->GetComponent<VictoryLuckDrawWidget>();
  mPiggyPos = mUI->FindChild("PiggyPos");
  mPiggyCoinGroup = mUI->FindChild("PiggyCoinGroup");
  if (Node* pos = mUI->FindChild("PosList"))
    for (int k = 0; k < 3; ++k) {
      // Start and slot go in as pairs: star k has its start at index 2k and its slot at 2k + 1, so
      // star 2 uses 4 and 5. A missing node is stored as null to keep the numbering, on which
      // ShowOneStar relies.
      mPosList.push_back(pos->FindChild("StarStart" + std::to_string(k)));
      mPosList.push_back(pos->FindChild("StarSlot" + std::to_string(k)));
    }
  for (int k = 0; k < 3; ++k) mStarList.push_back(mUI->FindChild("Star" + std::to_string(k)));
}

void VictoryWindow::Start() {
  if (mButtonNext) mButtonNext->OnClick([this] { Next_Click(); });
  if (mButtonToEditor) mButtonToEditor->OnClick([this] { ToEditor_Click(); });
  // The texts are set now and again on a language change, since the window outlives such a change.
  ApplyTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { ApplyTexts(); });
  mAc_ESC = [](Node*) {};  // the back key does nothing on the victory screen
}

void VictoryWindow::ApplyTexts() {
  if (mTextNext) cover_layout::ApplyText(*mTextNext, "TapToContinue");
  if (mTextToEditor) cover_layout::ApplyText(*mTextToEditor, "EditorBackToEditor");
  if (mTextTitle) cover_layout::ApplyText(*mTextTitle, "WELLDONE");
}

bool VictoryWindow::Shown() const { return GetNode().ActiveInHierarchy(); }

void VictoryWindow::FadeBlack(float alpha) {
  // Static, so it can be called with no victory window around; it does nothing unless the window
  // is there and visible.
  if (!sInstance || !sInstance->Shown() || !sInstance->mImageBlack) return;
  FadeTo(*sInstance->mImageBlack, alpha, 0.3f).Run();
}

void VictoryWindow::ToEditor_Click() {
  AudioManager::Instance().PlaySound("qox_sound_button_clicked");
  PanelHelper::Instance().HideWindow(kType);
  LevelManager::Instance().LoadScene(SceneId::GamePlay, SceneId::Editor);
}

void VictoryWindow::OnEnable() {
  WindowBase::OnEnable();
  if (mButtonToEditor) mButtonToEditor->GetNode().SetActive(EditorMode::On());
  // The same window can be enabled again for a later win, so the state of the last showing is
  // cleared first.
  closing_ = false;
  ratingPending = false;
  starsShown_ = 0;
  if (mCanvasGroup) {
    mCanvasGroup->SetAlpha(0);
    FadeTo(*mCanvasGroup, 1, 0.3f, Ease::OutSine).Run();
  }
  // Covers the board: the banner goes until the screen does.
  NativeBridge& native = Platform().Native();
  // Lowers the gate by one. The flag below records that this window owes one step back, which
  // RestoreBanner pays when the window is disabled.
  native.AddBannerGate(-1);
  bannerLowered_ = true;
  native.HideBanner();
  auto& player = PlayerDataManager::Instance();
  // Kept in the window before the shared flag is cleared for the next level: FollowUp needs it
  // later to decide about the interstitial.
  giftShownInLevel = player.blShowGifDlgInGame;
  player.blShowGifDlgInGame = false;
  TrackLevelSuccess();
  // A won level ends a stretch of play: it counts towards the next interstitial.
  InsertScreenAdsManager::Instance().CountTrigger();
  // The first pass of levels 1-30 is reported with the win itself (the board's win step).
  TrackFirstSessionMilestone();
  TrackFirstDayMilestone();

  if (mUI) {
    mUI->SetLocalScale(0.6f);
    ScaleTo(*mUI, 1.f, 0.3f, Ease::OutBack).Run();
  }
  const GameStatus& s = GamePlay::mGameStatus;
  if (mTextCoins) mTextCoins->SetText("+" + std::to_string(std::max(0, s.winCoins)));
  // Without a current level a default LevelInfo stands in, so the screen still opens.
  const LevelInfo info = GamePlay::mLevelInfo.value_or(LevelInfo{});
  // Has to come before the two checks below, because it decides which panels are active and only
  // active ones are refreshed or played.
  LayoutWidgets(info);
  // The level's progress was saved when its last goal was met.
  if (mGoldLevelWidget && mGoldLevelWidget->GetNode().ActiveSelf()) mGoldLevelWidget->StartDelayToRefresh();
  if (mPetUnlockWidget && mPetUnlockWidget->ActiveSelf()) pet_links::PlayUnlockPanel(*mPetUnlockWidget);
  RefreshStar(StarsFor(s.score, s.scoreTarget));
  ShowSnowmanCubes();
  // Started after RefreshStar, whose bookkeeping may set ratingPending; FollowUp tests that flag
  // as its first step.
  followUp_ = Tasks().Start(this, FollowUp());
}

// After the win's commit: the snowman's cubes of this level fly into its bar, unless a collect
// activity or the novice star competition holds the screen.
void VictoryWindow::ShowSnowmanCubes() {
  const SnowmanLinks& snow = SnowmanEntry();
  // Built on the first win that needs it and then kept, so later showings reuse the same panel.
  if (!mCubeCollectWidget && mUI && snow.buildVictoryPanel) mCubeCollectWidget = snow.buildVictoryPanel(*mUI);
  if (!mCubeCollectWidget) return;
  const HomeEntryLinks& entries = EntryLinks();
  const bool held = entry_links::Flag(entries.collectActivityValid) || entry_links::Flag(entries.collectNewYear2023Valid) ||
                    NoviceStarCompetitionValid();
  mCubeCollectWidget->SetActive(!held);
  if (!held && snow.showVictoryPanel) snow.showVictoryPanel(*mCubeCollectWidget);
}

void VictoryWindow::OnDisable() {
  // The tasks stop before the nodes are put back, so that no star or tip appears on a screen that
  // has closed.
  stars_.Stop();
  followUp_.Stop();
  unlockTip_.Stop();
  unlockTipPending_ = false;
  for (Node* star : mStarList) {
    if (!star) continue;
    star->SetActive(false);
    if (Node* e = star->FindChild("effect")) e->SetActive(false);
  }
  // A landing star hides its slot; the slots must be visible again for the next win.
  for (Node* pos : mPosList)
    if (pos) pos->SetActive(true);
  if (mButtonNext) mButtonNext->GetNode().SetLocalScale(1.f);
  if (mPiggyWidget) mPiggyWidget->SetActive(false);
  // Every way out of the screen gives the banner back.
  RestoreBanner();
}

void VictoryWindow::RestoreBanner() {
  // Does nothing unless OnEnable lowered the gate, so a second call can't raise it twice.
  if (!bannerLowered_) return;
  bannerLowered_ = false;
  NativeBridge& native = Platform().Native();
  native.AddBannerGate(1);
  // Giving back this window's step is not enough to show the banner: while the count is still
  // below 0, at -1 for example, it stays hidden.
  if (native.BannerGateCount() >= 0 && native.BannerAllowed()) native.ShowBanner();
}

// The order of the steps matters. The piggy bank and the lucky draw are settled first, the bonus
// level takes their place if both are absent, the day task goes by the number shown so far, and
// the pet's panel shares the row with the bonus level.
void VictoryWindow::LayoutWidgets(const LevelInfo& info) {
  const WinFeatures& f = WinLinks();
  const bool piggy = f.piggyValid && f.piggyValid();
  if (mPiggyWidget) mPiggyWidget->SetActive(!IsCopyKind(info.kind) && piggy);
  if (mLuckDrawWidget) mLuckDrawWidget->GetNode().SetActive(info.kind == LevelKind::normal && luck_draw_links::Valid());
  // One panel stands in that place: the bonus level's way while neither the piggy bank nor the
  // lucky draw is shown.
  int shown = (mPiggyWidget && mPiggyWidget->ActiveSelf() ? 1 : 0) +
              (mLuckDrawWidget && mLuckDrawWidget->GetNode().ActiveSelf() ? 1 : 0);
  if (mGoldLevelWidget) {
    // Reads the nodes' own active flags, not the conditions above, so a panel that was never built
    // counts as not shown.
    const bool gold = !(mPiggyWidget && mPiggyWidget->ActiveSelf()) &&
                      !(mLuckDrawWidget && mLuckDrawWidget->GetNode().ActiveSelf());
    mGoldLevelWidget->GetNode().SetActive(gold);
    if (gold) mGoldLevelWidget->Refresh();
    shown += gold ? 1 : 0;
  }
  // The day task's panel comes last, while fewer than three panels show; not on copy levels.
  const DailyEventLinks& daily = DailyEvents();
  if (!mEveryDayProgressWidget && mUI && daily.buildVictoryPanel) mEveryDayProgressWidget = daily.buildVictoryPanel(*mUI);
  if (mEveryDayProgressWidget) {
    // The count covers the piggy bank, the lucky draw and the bonus level. The pet's panel is
    // decided further down and is not part of it.
    const bool allowed = shown < kMaxPanels && !IsCopyKind(info.kind) && daily.showVictoryPanel;
    // The call both asks for the panel and tells whether it may show; a false result hides it, as
    // does a level on which it isn't allowed.
    if (!allowed || !daily.showVictoryPanel(*mEveryDayProgressWidget)) mEveryDayProgressWidget->SetActive(false);
  }
  // The next pet, after a normal level only, while one is left to unlock.
  if (!mPetUnlockWidget) return;
  // The pet is bound with the progress from before this win. On other kinds of level the call is
  // skipped and the panel is hidden.
  const bool pet = info.kind == LevelKind::normal &&
                   pet_links::BindUnlockPanel(*mPetUnlockWidget, GamePlay::mGameStatus.progressBefore);
  mPetUnlockWidget->SetActive(pet);
  const bool gold = mGoldLevelWidget && mGoldLevelWidget->GetNode().ActiveSelf();
  // Side by side when both show.
  mPetUnlockWidget->Rect()->SetAnchoredPosition({gold ? -190.f : 0.f, 130});
  mPetUnlockWidget->SetLocalScale(gold ? 0.75f : 0.9f);
  if (mGoldLevelWidget) {
    // Set in both cases, because the window is reused and the place from the last win would
    // otherwise remain. With the pet the bonus level stands at x = 95 and scale 0.6, alone at 0
    // and 0.8.
    mGoldLevelWidget->GetNode().Rect()->SetAnchoredPosition({pet ? 95.f : 0.f, 148});
    mGoldLevelWidget->GetNode().SetLocalScale(pet ? 0.6f : 0.8f);
  }
}

// Takes the stars of this win, starts their animation and books them by kind of level. The
// bookkeeping does not wait for the animation, so closing the screen early loses no stars.
void VictoryWindow::RefreshStar(int s) {
  GameStatus& status = GamePlay::mGameStatus;
  const LevelInfo info = GamePlay::mLevelInfo.value_or(LevelInfo{});
  const int p = status.starsBefore;
  const WinFeatures& f = WinLinks();
  const bool piggyValid = f.piggyValid && f.piggyValid();
  bool piggyCoins = piggyValid && !IsCopyKind(info.kind);
  // Asked before piggyAddProgress runs below. Otherwise a bank that this very win fills up would
  // count as full beforehand and get no flying coins.
  if (piggyCoins && f.piggyBelowCap && !f.piggyBelowCap()) {
    // Already full before this win: the pig shakes instead of taking coins.
    piggyCoins = false;
    if (f.piggyShake && mPiggyWidget) f.piggyShake(*mPiggyWidget);
  }
  stars_ = Tasks().Start(this, ShowStar(s, p, piggyCoins));
  if (f.refreshPuzzleStars) f.refreshPuzzleStars();
  // Mother's day levels end here with nothing booked. Father's day and summer levels go to
  // onCopyLevelWin, and the kinds not named, such as normal and gold, take the main bookkeeping.
  switch (info.kind) {
    case LevelKind::thief_copy_level:
      // A thief copy counts all its stars, not only new ones, and changes no progress.
      if (f.addCompetitionStars) f.addCompetitionStars(s);
      if (f.piggyAddProgress) f.piggyAddProgress(s * kPiggyPerStar);
      return;
    case LevelKind::mother_day_level: return;
    case LevelKind::father_day_level:
    case LevelKind::summer_day_level:
      // The zero-based index is shifted by 11001: the first summer level is reported as 11001, the
      // second as 11002.
      if (info.kind == LevelKind::summer_day_level) Platform().Native().SetUmengWin(info.levelIndex + 11001, 1);
      if (f.onCopyLevelWin) f.onCopyLevelWin(info.kind, info.levelIndex, s);
      return;
    default: MainLevelBookkeeping(info, status, s);
  }
}

void VictoryWindow::MainLevelBookkeeping(const LevelInfo& info, GameStatus& status, int s) {
  const WinFeatures& f = WinLinks();
  // The progress was saved when the last goal was met; these are its values from then.
  const int before = status.progressBefore, after = status.progressAfter;
  // Counts just the stars that are new: 3 now after 1 before gives 2, and a replay with fewer
  // stars than before gives 0, not a negative number.
  const int n = std::max(0, s - status.starsBefore);
  if (f.addCompetitionStars) f.addCompetitionStars(n);
  if (f.piggyAddProgress) f.piggyAddProgress(n * kPiggyPerStar);
  NativeBridge& native = Platform().Native();
  native.LoadBanner();
  auto& progress = ProgressManager::Instance();
  auto& player = PlayerDataManager::Instance();
  int g = 0;
  // Below this level g stays 0, so neither the player's collected stars nor the pass gain
  // anything.
  if (progress.CurrentLevel() >= FeatureUnlockConfig::passStarsFrom) {
    player.AddCollectStars(n);
    if (f.passAddStars) f.passAddStars(n);
    g = n;
  }
  // Once the pass has nothing left to claim, the gain is given as 0, although the stars were still
  // added above.
  status.passStarsGained = f.passAllClaimed && f.passAllClaimed() ? 0 : g;
  // The lucky-draw panel starts from the values before this win.
  LuckDrawLinks& luck = LuckDrawEntry();
  if (mLuckDrawWidget) {
    mLuckDrawWidget->SetProgress(luck_draw_links::Value(luck.progress));
    mLuckDrawWidget->SetTickets(luck_draw_links::Value(luck.tickets));
  }
  // True on a first pass. On a replay the two values are equal, and the rank, the upload, the
  // first-win hooks, the lucky draw and the mini game tip are left out.
  if (after > before) {
    native.SetRankValue(after + 1, 0);
    native.UploadProgress(after, player.Inventory().collectStars, progress.GetTotalStars());
    for (const auto& hook : f.onFirstWin)
      if (hook) hook(after, s);
    // Books the win in the lucky draw and tells whether it earned a ticket. It must follow
    // SetProgress and SetTickets above, so that the panel starts from the old values and moves to
    // the new ones.
    const bool ticket = luck.addWinProgress && luck.addWinProgress();
    if (mLuckDrawWidget) {
      if (ticket) mLuckDrawWidget->GetOneTicket();
      else mLuckDrawWidget->ProgressAdd();
    }
    const MiniGameLinks& mini = MiniGameEntry();
    if (mini.unlockedAt && mini.unlockedAt(after)) {
      // The flag lets the tip open just once: after the delay, or earlier if the player presses
      // the next button first.
      unlockTipPending_ = true;
      unlockTip_ = Tasks().Start(this, OpenUnlockTipLater());
    }
  }
  // Levels are reported from 1, so index 0 goes out as 1.
  native.SetUmengWin(info.levelIndex + 1, 1);
  // The rating prompt: on a first win past the rate-tip level; three stars ask, fewer wait a level.
  PlayerInventory inv = player.Inventory();
  // With rateTipLevel at 10, reaching 10 with two stars moves it to 11 and asks nothing. With
  // three stars the prompt is due, and the next one waits until kRateAgainIn levels after 10.
  if (after > before && !inv.hasRated && after >= inv.rateTipLevel) {
    if (s < 3) {
      inv.rateTipLevel += 1;
    } else {
      ratingPending = true;
      inv.rateTipLevel = after + kRateAgainIn;
    }
    player.SetInventory(inv);
  }
}

// After 0.5 seconds the stars start 0.3 apart, so the third sets off at about 1.1 seconds.
Task VictoryWindow::ShowStar(int newStars, int oldStars, bool piggyCoins) {
  co_await Seconds(0.5);
  for (int k = 0; k < newStars && k < 3; ++k) {
    if (k > 0) co_await Seconds(0.3);
    // Coins come from newly won stars: with 1 star before and 3 now, the first star brings none
    // and the second and third do.
    ShowOneStar(k, piggyCoins && oldStars < k + 1 && k + 1 <= newStars);
  }
  // The stars are counted: the competition's strip shows the player's climb.
  if (const auto& climb = CompetitionEntries().animateVictoryStrip) climb();
}

void VictoryWindow::ShowOneStar(int k, bool piggyCoins) {
  Node* star = mStarList[size_t(k)];
  Node* start = mPosList[size_t(2 * k)];
  Node* slot = mPosList[size_t(2 * k + 1)];
  if (!star || !start || !slot) return;
  starsShown_ = k + 1;
  star->SetActive(true);
  star->Rect()->SetAnchoredPosition(start->Rect()->AnchoredPosition());
  // The star starts at six times its size and shrinks to 0.9 on its way to the slot, then swells
  // to 1.05 and settles at 1.
  star->SetLocalScale(kStarStartScale);
  Sequence{}
      .Append(ScaleTo(*star, 0.9f, 0.3f, Ease::InSine))
      .Join(AnchoredMoveTo(*star->Rect(), slot->Rect()->AnchoredPosition(), 0.3f, Ease::InSine))
      .Append(ScaleTo(*star, 1.05f, 0.08f, Ease::Linear))
      .Append(ScaleTo(*star, 1.f, 0.08f, Ease::Linear))
      .Run(star);
  // Runs beside the flight and waits the same 0.3 seconds, so that sound, glow and shake fall on
  // the moment of landing. A change to the flight's length has to be made here as well.
  Sequence{}
      .AppendInterval(0.3f)
      .Call([this, star, slot, k, piggyCoins] {
        static const char* kSounds[3] = {"qox_star1", "qox_star2", "qox_star3"};
        AudioManager::Instance().PlaySound(kSounds[k]);
        if (Node* e = star->FindChild("effect")) e->SetActive(true);
        // The star now covers the slot. The hidden node still serves as the starting point of the
        // coins.
        slot->SetActive(false);
        if (mUI) ShakePosition(*mUI, {40, 40}, ShakeParams{0.06f}).Run();
        if (piggyCoins) CreatePiggyCoins(slot);
      })
      .Run(star);
}

void VictoryWindow::CreatePiggyCoins(Node* from) {
  if (!mPiggyCoinGroup || !mPiggyPos) return;
  // The coins are made together but hidden, and coin i sets off after 0.1 * i seconds: the first
  // at once, the third after 0.2.
  for (int i = 0; i < kPiggyCoins; ++i) {
    Image* coin = ui::MakeImage(mPiggyCoinGroup, "PiggyCoin", "art/ui/coin.svg", {0.5f, 0.5f}, {56, 56});
    coin->SetRaycastTarget(false);
    Node* c = &coin->GetNode();
    // World coordinates, because the coin and the slot hang under different parents.
    c->SetWorldPosition(from->WorldPosition());
    c->SetActive(false);
    Sequence{}
        .AppendInterval(0.1f * float(i))
        .Call([c] { c->SetActive(true); })
        .Call([this, c] {
          const WinFeatures& f = WinLinks();
          // With no flight provided, the coin is removed instead of staying on the slot.
          if (!f.piggyFlyCoin) return c->Destroy();
          f.piggyFlyCoin(*c, mPiggyPos->WorldPosition(), [this] { PiggyCoinLanded(); });
        })
        .Run(c);
  }
}

void VictoryWindow::PiggyCoinLanded() {
  if (!mPiggyPos || !mPiggyWidget) return;
  Image* fx = ui::MakeImage(mPiggyPos, "PiggyCoinArrival", "art/app/piggy/coin_arrival.svg", {0.5f, 0.5f}, {100, 100});
  fx->SetRaycastTarget(false);
  // The effect starts at a hundredth of kPiggyArrivalScale and grows to a fiftieth, twice its
  // size, in the 0.4 seconds before it is destroyed.
  fx->GetNode().SetLocalScale(kPiggyArrivalScale / 100.f);
  ScaleTo(fx->GetNode(), kPiggyArrivalScale / 50.f, 0.4f, Ease::OutSine).Run();
  fx->GetNode().Destroy(0.4f);
  if (WinLinks().piggyCoinLanded) WinLinks().piggyCoinLanded(*mPiggyWidget);
  AudioManager::Instance().PlaySound("qox_sound_gold_collect");
}

// A win leads to either the rating window or the interstitial from here, since the rating branch
// returns before the ad.
Task VictoryWindow::FollowUp() {
  if (ratingPending) {
    co_await Seconds(kFollowUpDelay);
    // During the wait a button press may have opened the rating window and cleared the flag; a
    // second one must not follow.
    if (!ratingPending) co_return;
    ratingPending = false;
    PanelHelper::Instance().OpenWindow(kRatingWindow);
    co_return;
  }
  co_await Seconds(0.3);
  // A win whose level already showed the gift dialog gets no interstitial on top.
  if (!giftShownInLevel) Platform().Native().ShowInterstitial();
}

Task VictoryWindow::OpenUnlockTipLater() {
  co_await Seconds(kUnlockTipDelay);
  OpenUnlockTip();
}

// Returns true if the tip window really opened. With nothing pending, or if the window fails to
// open, it returns false and Next_Click carries on.
bool VictoryWindow::OpenUnlockTip() {
  if (!unlockTipPending_) return false;
  // Cleared before opening, so the tip is not tried again whatever OpenWindow returns.
  unlockTipPending_ = false;
  unlockTip_.Stop();
  return PanelHelper::Instance().OpenWindow(kUnlockTipWindow);
}

// One press opens at most one waiting window: first the mini game tip, then the rating. The screen
// stays up behind it, and a later press with nothing pending finishes the victory.
void VictoryWindow::Next_Click() {
  // A second press while the screen is closing would start the way on twice.
  if (closing_) return;
  AudioManager::Instance().PlaySound("qox_sound_button_clicked");
  if (OpenUnlockTip()) return;
  if (ratingPending) {
    ratingPending = false;
    // Without a rating window there is nothing to show first.
    if (PanelHelper::Instance().OpenWindow(kRatingWindow)) return;
  }
  FinishVictory();
}

// Leads straight to the map. Unlike the next button it skips the unlock tip and leaves
// playNextOnMap as it was.
void VictoryWindow::Close_Click() {
  if (closing_) return;
  AudioManager::Instance().PlaySound("qox_sound_button_clicked");
  if (ratingPending) {
    ratingPending = false;
    if (PanelHelper::Instance().OpenWindow(kRatingWindow)) return;
  }
  closing_ = true;
  PanelHelper::Instance().HideWindow(kType);
  LevelManager::Instance().LoadScene(SceneId::GamePlay, SceneId::Main);
}

void VictoryWindow::FinishVictory() {
  closing_ = true;
  GameStatus& s = GamePlay::mGameStatus;
  const int i = GamePlay::mLevelInfo ? GamePlay::mLevelInfo->levelIndex : 0;
  // Settled before the way on is chosen, because starting the next level makes progressBefore and
  // progressAfter equal. It is true when a following level exists and this win moved the progress.
  s.playNextOnMap = ProgressManager::Instance().GetLevel(i + 1) != nullptr && s.progressBefore < s.progressAfter;
  PlayNextLevel_Or_ReturnMain();
  // The window goes one frame after the curtain or the map was asked for. The node is passed as a
  // parameter, because the lambda itself does not outlive this statement.
  Tasks().Start(&GetNode(), [](Node* w) -> Task {
    co_await NextFrame();
    PanelHelper::Instance().HideWindow(kType);
  }(&GetNode()));
}

void VictoryWindow::PlayNextLevel_Or_ReturnMain() {
  const LevelInfo info = GamePlay::mLevelInfo.value_or(LevelInfo{});
  auto& progress = ProgressManager::Instance();
  // Just normal levels lead on to another; after the other kinds next is null and the player
  // returns to the map.
  const LevelInfo* next = info.kind == LevelKind::normal ? progress.GetLevel(info.levelIndex + 1) : nullptr;
  // Below the limit the next level starts by itself; from there on it takes the auto_next_level
  // strategy.
  const bool autoNext = progress.CurrentLevel() < FeatureUnlockConfig::autoNextLimit ||
                        FeatureAndStrategyManager::Instance().HasFeature(StrategyFeature::auto_next_level);
  // The thief's level is met on the map, where it plays as the thief's copy level.
  const bool thiefNext = next && ThiefEntry().copyLevelAt && ThiefEntry().copyLevelAt(next->levelIndex);
  if (next && autoNext && !thiefNext && sStartNext) {
    // Copied, because the curtain's callback runs later, when the pointer into the progress data
    // may no longer hold.
    const LevelInfo nextInfo = *next;
    const bool opened = PanelHelper::Instance().OpenWindow(CurtainCoverWindow::kType, [nextInfo](Node* w) {
      auto* curtain = w->GetComponent<CurtainCoverWindow>();
      if (!curtain) return;
      curtain->SetCoveredCallback([nextInfo] {
        GameStatus& s = GamePlay::mGameStatus;
        // Equal values mean no progress yet. A win of the new level has to raise progressAfter
        // before it counts as a first pass.
        s.progressBefore = s.progressAfter = nextInfo.levelIndex;
        MissionTargetWindow::mFadeIn = true;
        // The board is covered by now, so if the level can't start, the player is sent to the map.
        if (!sStartNext || !sStartNext(nextInfo)) {
          LevelManager::Instance().LoadScene(SceneId::GamePlay, SceneId::Main);
          return;
        }
        if (GameWindow* hud = GameWindow::Instance()) hud->ApplyTexts();
      });
    });
    // When the curtain didn't open, its callback won't run either, and the map below is the way
    // out.
    if (opened) return;
  }
  LevelManager::Instance().LoadScene(SceneId::GamePlay, SceneId::Main);
}

namespace {
// A level's first pass, once per profile, when the condition holds and the list has its token.
void TrackFirstPassOnce(const char* list, const char* keyPrefix, bool condition) {
  const LevelInfo info = GamePlay::mLevelInfo.value_or(LevelInfo{});
  const int n = info.levelIndex + 1;
  // The win was saved when its last goal was met: progressBefore is the current level of then.
  if (!condition || info.kind != LevelKind::normal || GamePlay::mGameStatus.progressBefore != info.levelIndex) return;
  // The token list is read at n - 1, so n has to stay within it: level index 0 gives n = 1, a key
  // ending in 1 and token 0.
  if (n < 1 || n > VictoryWindow::kFirstPassTokenLevels) return;
  Platform().Native().TrackMilestoneOnce(keyPrefix + std::to_string(n),
                                         Platform().Analytics().UnlistedToken(list, size_t(n - 1)));
}
}  // namespace

// The two milestones differ in their condition, token list and key. A level passed on the first
// open and within the first 24 hours is tracked once under each.
void VictoryWindow::TrackFirstSessionMilestone() {
  TrackFirstPassOnce("first_session_pass_level", "key_first_open_pass_level_", Platform().AppOpen().IsFirstOpen());
}

void VictoryWindow::TrackFirstDayMilestone() {
  TrackFirstPassOnce("first_day_pass_level", "key_first_day_pass_level_", Platform().AppOpen().IsInFirst24Hours());
}

void VictoryWindow::TrackLevelSuccess() {
  const LevelInfo info = GamePlay::mLevelInfo.value_or(LevelInfo{});
  const GameStatus& s = GamePlay::mGameStatus;
  TrackingProperties p;
  p["level_id"] = info.levelIndex + 1;
  p["level_sort"] = LevelSort(info.kind);
  // Group 2 is reported as "B"; all other groups count as "A".
  p["level_type"] = FeatureUnlockConfig::Instance().group == 2 ? "B" : "A";
  p["is_seed"] = s.usedVariantFile ? 1 : 0;
  p["is_AIdifficult"] = StrategyName(s.strategy);
  p["is_video_reward"] = s.giftOpened ? 1 : 0;
  p["use_hammer"] = s.hammerUsed;
  p["use_crossRocket"] = s.crossRocketUsed;
  p["user_windmill"] = s.windmillUsed;
  p["relive_num"] = s.continueCount;
  p["remain_step"] = s.movesLeft;
  p["use_step"] = s.movesUsed;
  // Four moves left still make a small win, five do not.
  p["is_small_win"] = s.movesLeft < 5 ? 1 : 0;
  p["score"] = s.score;
  p["order_num"] = s.purchaseCount;
  // Rounded to two decimals: 4.999 becomes 499.9, then 500, and is sent as 5.
  p["order_amount"] = std::nearbyint(double(s.purchaseAmount) * 100.0) / 100.0;
  // Whole seconds with the fraction cut off, so 83.7 is sent as 83; a negative time becomes 0.
  p["levelUsedTime"] = sPlaySeconds ? std::max(0, int(sPlaySeconds())) : 0;
  p["ues_partner"] = 0;  // no pet goes into levels yet
  Platform().Tracking().TrackEvent("level_success", p);
}

}  // namespace pf

#include "level_ui/quit_confirm_window.hpp"

#include <string>
#include <vector>

#include "board/core/game_play.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/services/thief_links.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/scenes/level_manager.hpp"
#include "frame/services/deep_sea_links.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/services/snowman_links.hpp"
#include "frame/services/anniversary_links.hpp"
#include "frame/services/luck_draw_links.hpp"
#include "frame/services/push_level_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "level_ui/insert_screen_ads_manager.hpp"
#include "level_ui/replay_window.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "player/push_level_manager.hpp"
#include "frame/services/competition_links.hpp"
#include "frame/services/daily_event_links.hpp"
#include "player/feature_and_strategy_manager.hpp"
#include "player/feature_unlock_config.hpp"
#include "player/player_data_manager.hpp"
#include "player/progress_manager.hpp"

namespace pf {

QuitConfirmWindow* QuitConfirmWindow::sInstance = nullptr;

namespace {

constexpr const char* kClickSound = "qox_sound_button_clicked";
constexpr const char* kMovesAddWindow = "MovesAddWindow";
constexpr Vec2 kPanelSize{600, 660};

Button* MakeWideButton(Node* parent, const char* name, const char* art, const char* word, Vec2 anchor) {
  Button* b = ui::MakeButton(parent, name, art, {240, 100}, anchor);
  b->GetNode().Rect()->SetPivot({0.5f, 0.5f});  // side by side, each centred on its anchor
  b->GetNode().GetComponent<Image>()->SetSlice({44, 40, 44, 48});
  FailLabel(&b->GetNode(), std::string("Text") + name, word, 38, {0.5f, 0.46f}, {210, 66}, true);
  return b;
}

const LevelInfo* LevelInPlay() {
  if (const GamePlay* board = GamePlay::Instance()) return &board->Level();
  return GamePlay::mLevelInfo ? &*GamePlay::mLevelInfo : nullptr;
}

bool IsCurrentMapLevel(const LevelInfo& level) {
  return level.kind == LevelKind::normal && level.levelIndex == ProgressManager::Instance().CurrentLevel();
}

}  // namespace

void QuitConfirmWindow::Fill(Node& window) {
  Node* ui = &FailPanel(window, kSortingOrder, kPanelSize);
  FailLabel(ui, "TextTitle", "Are you sure?", 50, {0.5f, 0.1f}, {480, 70}, false);

  Node* life = ui::MakeNode(ui, "LifePage", {0.5f, 0.47f}, {520, 360});
  FailLabel(life, "Text_1", "Give up and you lose a life!", 32, {0.5f, 0.15f}, {500, 100}, false)->SetWrap(true);
  ui::MakeImage(life, "ImageLiveLose", "art/app/fail/heart_broken.svg", {0.5f, 0.62f}, {170, 170})
      ->SetRaycastTarget(false);

  Node* page = ui::MakeNode(ui, "PushLvObj", {0.5f, 0.47f}, {520, 360});
  FailLabel(page, "Text_2", "", 30, {0.5f, 0.15f}, {500, 100}, false)->SetWrap(true);
  Node* crowns = ui::MakeNode(page, "Crowns", {0.5f, 0.6f}, {200, 160});
  for (int i = 0; i < 3; ++i)
    ui::MakeImage(crowns, "Crown" + std::to_string(i + 1), "art/app/fail/crown_" + std::to_string(i + 1) + ".svg",
                  {0.5f, 0.4f}, {130, 130})
        ->SetRaycastTarget(false);
  FailLabel(crowns, "Text_WinStreak_1", "Win streak", 28, {0.5f, 1.02f}, {260, 44}, true);
  // The day task's count gathered in this level, which leaving loses.
  Node* task = ui::MakeNode(page, "EveryDayTask", {0.5f, 0.6f}, {200, 160});
  for (int k = 0; k < kTaskKinds; ++k) {
    Image* icon = ui::MakeImage(task, "Achievement" + std::to_string(k), EveryDayKindIcon(k), {0.5f, 0.4f}, {120, 120});
    icon->SetRaycastTarget(false);
    icon->GetNode().SetActive(false);
  }
  FailLabel(task, "Text_Achievement_Num", "", 40, {0.5f, 1.0f}, {200, 56}, true);
  task->SetActive(false);
  Node* bells = ui::MakeNode(page, "BellCollect", {0.5f, 0.6f}, {200, 160});
  ui::MakeImage(bells, "Bell", "art/app/events/bell.svg", {0.5f, 0.4f}, {120, 120})->SetRaycastTarget(false);
  ui::MakeImage(bells, "FireWorks", "art/app/competitions/fireworks.svg", {0.5f, 0.4f}, {120, 120})->SetRaycastTarget(false);
  FailLabel(bells, "Text_Bell_Num", "", 40, {0.5f, 1.0f}, {200, 56}, true);
  bells->SetActive(false);
  // The series runs' wins in a row, which leaving a level throws back to 0.
  for (const char* name : {"SeriesPushLv", "SeriesPushLv_NewYear"}) {
    const bool newYear = std::string(name) != "SeriesPushLv";
    Node* series = ui::MakeNode(page, name, {0.5f, 0.6f}, {200, 160});
    ui::MakeImage(series, "Icon", newYear ? "art/app/events/push_level/bear_5.svg" : "art/app/events/push_level/series_tree.svg",
                  {0.5f, 0.4f}, {110, 120})
        ->SetRaycastTarget(false);
    FailLabel(series, "Text_Series_Num", "", 40, {0.5f, 1.0f}, {200, 56}, true);
    series->SetActive(false);
  }
  // The seasonal cubes of this level (the anniversary's, the snowman's), which leaving loses.
  for (const char* name : {"AnniversaryCollect", "SnowmanCollect"}) {
    Node* cubes = ui::MakeNode(page, name, {0.5f, 0.6f}, {200, 160});
    ui::MakeImage(cubes, "Cube", "", {0.5f, 0.4f}, {110, 110})->SetRaycastTarget(false);
    FailLabel(cubes, "Text_Num", "", 40, {0.5f, 1.0f}, {200, 56}, true);
    cubes->SetActive(false);
  }
  page->SetActive(false);
  // The deep-sea run's prizes, which leaving loses; its rows come from the run itself.
  ui::MakeNode(ui, "DeepSeaPage", {0.5f, 0.47f}, {520, 360})->SetActive(false);

  MakeWideButton(ui, "ButtonQuit", "art/ui/button_red.svg", "Quit", {0.27f, 0.8f});
  MakeWideButton(ui, "ButtonContinue", "art/ui/button_green.svg", "Continue", {0.73f, 0.8f});
  window.AddComponent<QuitConfirmWindow>();
}

QuitConfirmWindow::QuitConfirmWindow() { sInstance = this; }

QuitConfirmWindow::~QuitConfirmWindow() {
  if (sInstance == this) sInstance = nullptr;
}

void QuitConfirmWindow::OpenReplayScreen() {
  const LevelInfo* level = LevelInPlay();
  const bool gold = level && level->kind == LevelKind::gold_level;
  if (gold && PanelHelper::HasTemplate(kNoPetReplayWindow)) PanelHelper::Instance().OpenWindow(kNoPetReplayWindow);
  else PanelHelper::Instance().OpenWindow(ReplayWindow::kType);
}

void QuitConfirmWindow::OpenForLevel() {
  PanelHelper::Instance().OpenWindow(kType, [](Node* w) {
    if (auto* confirm = w->GetComponent<QuitConfirmWindow>()) confirm->SetQuitCallback(OpenReplayScreen);
  });
}

const char* QuitConfirmWindow::WarningKey(bool streak, bool eventProgress) {
  if (!streak && !eventProgress) return "YouWillLoseOneLife";
  if (streak) return eventProgress ? "loseCrownAchievement" : "loseCrown";
  return "loseAchievement";
}

int QuitConfirmWindow::CrownFor(int wins) { return wins <= 0 ? -1 : wins >= 3 ? 2 : wins - 1; }

int QuitConfirmWindow::StreakAtStake() {
  // The streak that feeds the start bombs of the player's current level; quitting that level ends it.
  const LevelInfo* level = LevelInPlay();
  if (!level || !IsCurrentMapLevel(*level)) return 0;
  const PushLevelManager& streak = PushLevelManager::Instance();
  return streak.AtStake() ? streak.WinCount() : 0;
}

void QuitConfirmWindow::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  auto text = [&w](const char* name) { return FailText(w, name); };
  mTextTitle = text("TextTitle");
  mText_1 = text("Text_1");
  mText_2 = text("Text_2");
  mText_WinStreak_1 = text("Text_WinStreak_1");
  mButtonQuit = FailButton(w, "ButtonQuit");
  mButtonContinue = FailButton(w, "ButtonContinue");
  mLifePage = w.FindDeep("LifePage");
  mPushLvObj = w.FindDeep("PushLvObj");
  mImageLiveLose = w.FindDeep("ImageLiveLose");
  for (int i = 0; i < 3; ++i) mCrownList[std::size_t(i)] = w.FindDeep("Crown" + std::to_string(i + 1));
  mEveryDayTask = w.FindDeep("EveryDayTask");
  mBellCollect = w.FindDeep("BellCollect");
  if (Node* n = w.FindDeep("Text_Bell_Num")) mText_Bell_Num = n->GetComponent<Text>();
  mText_Achievement_Num = text("Text_Achievement_Num");
}

void QuitConfirmWindow::Start() {
  if (mButtonQuit) mButtonQuit->OnClick([this] { Quit_Click(); });
  if (mButtonContinue) mButtonContinue->OnClick([this] { Continue_Click(); });
  mAc_ESC = [this](Node*) { Continue_Click(); };
  ApplyTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] {
    ApplyTexts();
    FillPage();
  });
}

void QuitConfirmWindow::ApplyTexts() {
  if (mTextTitle) cover_layout::ApplyText(*mTextTitle, "AreYouSure");
  if (mText_WinStreak_1) cover_layout::ApplyText(*mText_WinStreak_1, "WinStreak");
  if (mButtonQuit)
    if (Node* t = mButtonQuit->GetNode().FindDeep("TextButtonQuit"))
      cover_layout::ApplyText(*t->GetComponent<Text>(), "Quit");
  if (mButtonContinue)
    if (Node* t = mButtonContinue->GetNode().FindDeep("TextButtonContinue"))
      cover_layout::ApplyText(*t->GetComponent<Text>(), "Continue");
}

void QuitConfirmWindow::OnEnable() {
  WindowBase::OnEnable();
  quitting_ = closing_ = false;
  hideInFrames_ = -1;
  // Each opening is a stretch of play ended: it counts towards the next interstitial.
  InsertScreenAdsManager::Instance().CountTrigger();
  // Opened by name (the driver, the back key) it still quits into the replay screen.
  if (!quit_) quit_ = OpenReplayScreen;
  streak_ = StreakAtStake();
  UIHelper::UI_Open(mUI, mBG);
  FillPage();
}

void QuitConfirmWindow::OnDisable() {
  if (mPushLvObj) mPushLvObj->SetActive(false);
  hideInFrames_ = -1;
}

bool QuitConfirmWindow::ShowCubesAtStake(Node* entry, const std::function<bool(int&, int&)>& atStake) {
  int colour = 0, count = 0;
  const bool shown = entry && atStake && atStake(colour, count);
  if (!entry) return false;
  entry->SetActive(shown);
  if (!shown) return false;
  if (Image* cube = FindImage(*entry, "Cube"))
    cube->SetSprite(IconContainer::Instance().GetIcon(UIHelper::GetTargetSpriteName(EItemType::cube, EColorType(colour))));
  if (Text* num = FindText(*entry, "Text_Num")) num->SetText("+" + std::to_string(count));
  return true;
}

void QuitConfirmWindow::FillPage() {
  const bool streak = streak_ > 0;
  int kind = -1, count = 0;
  const auto& atStake = DailyEvents().levelCountAtStake;
  const bool task = atStake && atStake(kind, count);
  int bellCount = 0;
  bool newYear = false;
  const auto& bellsAtStake = CompetitionEntries().collectCountAtStake;
  const bool bells = bellsAtStake && bellsAtStake(bellCount, newYear);
  Node* anniversary = GetNode().FindDeep("AnniversaryCollect");
  Node* snowman = GetNode().FindDeep("SnowmanCollect");
  const bool anniversaryCubes = ShowCubesAtStake(anniversary, AnniversaryEntry().levelCubesAtStake);
  const bool snowmanCubes = ShowCubesAtStake(snowman, SnowmanEntry().levelCubesAtStake);
  const bool cubes = anniversaryCubes || snowmanCubes;
  const int seriesWins[2] = {push_level_links::SeriesWinsAtStake(false), push_level_links::SeriesWinsAtStake(true)};
  const bool series = seriesWins[0] > 0 || seriesWins[1] > 0;
  const char* key = WarningKey(streak, task || bells || series || cubes);
  for (Text* t : {mText_1, mText_2})
    if (t) cover_layout::ApplyText(*t, key);
  const int crown = CrownFor(streak_);
  for (int i = 0; i < 3; ++i)
    if (Node* c = mCrownList[std::size_t(i)]) c->SetActive(i == crown);
  if (Node* crowns = mPushLvObj ? mPushLvObj->FindChild("Crowns") : nullptr) crowns->SetActive(streak);
  if (mEveryDayTask) {
    mEveryDayTask->SetActive(task);
    for (int k = 0; k < kTaskKinds; ++k)
      if (Node* icon = mEveryDayTask->FindChild("Achievement" + std::to_string(k))) icon->SetActive(task && k == kind);
  }
  if (mBellCollect) {
    mBellCollect->SetActive(bells);
    if (Node* n = mBellCollect->FindChild("Bell")) n->SetActive(!newYear);
    if (Node* n = mBellCollect->FindChild("FireWorks")) n->SetActive(newYear);
  }
  // What is at stake stands side by side in one row.
  std::vector<Node*> row;
  if (Node* crowns = streak && mPushLvObj ? mPushLvObj->FindChild("Crowns") : nullptr) row.push_back(crowns);
  if (task && mEveryDayTask) row.push_back(mEveryDayTask);
  if (bells && mBellCollect) row.push_back(mBellCollect);
  for (int i = 0; i < 2; ++i) {
    Node* entry = mPushLvObj ? mPushLvObj->FindChild(i == 0 ? "SeriesPushLv" : "SeriesPushLv_NewYear") : nullptr;
    if (!entry) continue;
    entry->SetActive(seriesWins[i] > 0);
    if (Text* t = FindText(*entry, "Text_Series_Num")) t->SetText(seriesWins[i] > 0 ? std::to_string(seriesWins[i]) : "");
    if (seriesWins[i] > 0) row.push_back(entry);
  }
  for (Node* n : {anniversary, snowman})
    if (n && n->ActiveSelf()) row.push_back(n);
  for (std::size_t i = 0; i < row.size(); ++i)
    row[i]->Rect()->SetAnchor({(float(i) + 0.5f) / float(row.size()), 0.6f});
  if (mText_Achievement_Num) mText_Achievement_Num->SetText(task ? "+" + std::to_string(count) : "");
  if (mText_Bell_Num) mText_Bell_Num->SetText(bells ? "+" + std::to_string(bellCount) : "");
  Node* deepSea = GetNode().FindDeep("DeepSeaPage");
  // The run at stake loses the most: its page shows in place of the others.
  const bool sea = deepSea && deep_sea_links::FillQuitPage(*deepSea);
  if (deepSea) deepSea->SetActive(sea);
  const bool page = (streak || task || bells || series || cubes) && !sea;
  if (mImageLiveLose) mImageLiveLose->SetActive(!page && !sea);
  if (mPushLvObj) mPushLvObj->SetActive(page);
  if (mLifePage) mLifePage->SetActive(!page && !sea);
}

bool QuitConfirmWindow::EventPageShown() const { return mPushLvObj && mPushLvObj->ActiveSelf(); }

void QuitConfirmWindow::Continue_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  if (quitting_ || closing_) return;
  closing_ = true;
  UIHelper::UI_Close(mUI, mBG, [this] { hideInFrames_ = 1; });
}

void QuitConfirmWindow::Quit_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  // One quit per opening: a second tap before the window goes would take a second life.
  if (quitting_ || closing_ || LevelManager::Instance().Switching()) return;
  // Opened where no level is played (by name, from the driver) there is nothing to leave.
  if (!GamePlay::Instance()) {
    Continue_Click();
    return;
  }
  quitting_ = true;
  if (mButtonQuit) mButtonQuit->SetInteractable(false);
  Leave();
}

void QuitConfirmWindow::Leave() {
  const LevelInfo* level = LevelInPlay();
  const bool thief = level && level->kind == LevelKind::thief_copy_level;
  NativeBridge& native = Platform().Native();
  if (level) native.SetUmengWin(level->levelIndex + 1, 2);
  native.ShowPauseInterstitial();
  hideInFrames_ = 1;
  PlayerDataManager& player = PlayerDataManager::Instance();
  if (!thief) player.UseLife();  // none while unlimited lives run
  player.SetPlayerInGame(false);
  PushLevelManager::Instance().ResetWinCount();  // any quit level ends the streak
  luck_draw_links::ResetProgress();
  deep_sea_links::CloseRun();
  push_level_links::ResetUnfinishedSeries();
  if (level && IsCurrentMapLevel(*level)) {
    FeatureAndStrategyManager::Instance().ResetWinStreak();
    FeatureAndStrategyManager::Instance().AddFailStreak();
  }
  AudioManager::Instance().FadeOutMusic(kMusicFadeSeconds);
  PanelHelper::Instance().HideWindow(kMovesAddWindow);
  if (thief) {
    if (ThiefEntry().onCopyLevelLeft) ThiefEntry().onCopyLevelLeft(*level);
    ReplayWindow::TrackLevelExit();
    LevelManager& scenes = LevelManager::Instance();
    scenes.LoadScene(scenes.CurrentScene(), int(SceneId::Main));
    return;
  }
  auto quit = quit_;
  if (quit) quit();
}

void QuitConfirmWindow::Update(const FrameClock&) {
  if (hideInFrames_ >= 0 && hideInFrames_-- == 0) {
    hideInFrames_ = -1;
    if (mButtonQuit) mButtonQuit->SetInteractable(true);
    PanelHelper::Instance().HideWindow(kType);
  }
}

}  // namespace pf

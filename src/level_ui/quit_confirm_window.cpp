/*
 * Builds the quit confirmation, picks the page that shows what is at stake and carries out the
 * player's answer. Each opening clears the state left by the last one, reads the streak once and
 * fills the page from it. Continue plays the closing animation; Quit charges the player and then
 * either runs the stored callback or, for a thief copy level, loads the main scene. Neither answer
 * hides the window directly: both set a frame countdown that Update runs down.
 */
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
#include "frame/services/luck_draw_links.hpp"
#include "frame/services/push_level_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "level_ui/insert_screen_ads_manager.hpp"
#include "level_ui/replay_window.hpp"
#include "level_ui/stake_badges.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "player/push_level_manager.hpp"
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
  // The label's name is derived from the button's: "ButtonQuit" gets "TextButtonQuit", the name
  // ApplyTexts searches for.
  FailLabel(&b->GetNode(), std::string("Text") + name, word, 38, {0.5f, 0.46f}, {210, 66}, true);
  return b;
}

// A running board wins over the stored level info; with neither the result is null, which callers
// must test. The pointer is borrowed from the board or the stored info, so it must not be kept
// beyond them.
const LevelInfo* LevelInPlay() {
  if (const GamePlay* board = GamePlay::Instance()) return &board->Level();
  return GamePlay::mLevelInfo ? &*GamePlay::mLevelInfo : nullptr;
}

// Playing an earlier map level again, or a level of another kind, does not count as the current
// one.
bool IsCurrentMapLevel(const LevelInfo& level) {
  return level.kind == LevelKind::normal && level.levelIndex == ProgressManager::Instance().CurrentLevel();
}

}  // namespace

// The node names used here are a contract with Awake, ApplyTexts and FillPage, which find the
// parts by name; rename them in both places.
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
  // The three crowns share one spot because FillPage shows at most one of them.
  for (int i = 0; i < 3; ++i)
    ui::MakeImage(crowns, "Crown" + std::to_string(i + 1), "art/app/fail/crown_" + std::to_string(i + 1) + ".svg",
                  {0.5f, 0.4f}, {130, 130})
        ->SetRaycastTarget(false);
  FailLabel(crowns, "Text_WinStreak_1", "Win streak", 28, {0.5f, 1.02f}, {260, 44}, true);
  // What the running events gathered in this level, which leaving loses.
  stake_badges::Build(page, 0.6f, 0);
  page->SetActive(false);
  // The deep-sea run's prizes, which leaving loses; its rows come from the run itself.
  ui::MakeNode(ui, "DeepSeaPage", {0.5f, 0.47f}, {520, 360})->SetActive(false);

  MakeWideButton(ui, "ButtonQuit", "art/ui/button_red.svg", "Quit", {0.27f, 0.8f});
  MakeWideButton(ui, "ButtonContinue", "art/ui/button_green.svg", "Continue", {0.73f, 0.8f});
  window.AddComponent<QuitConfirmWindow>();
}

QuitConfirmWindow::QuitConfirmWindow() { sInstance = this; }

QuitConfirmWindow::~QuitConfirmWindow() {
  // An older window destroyed after a newer one was made must not clear the newer one's pointer.
  if (sInstance == this) sInstance = nullptr;
}

// Static and without arguments so that it can serve as the quit callback. It reads the level when
// it runs, not when the callback is stored.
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
  return stake_badges::WarningKey(streak, eventProgress);
}

// For example, 2 wins give crown 1 and 5 wins give crown 2. The -1 matches no index in FillPage,
// so every crown is hidden.
int QuitConfirmWindow::CrownFor(int wins) { return wins <= 0 ? -1 : wins >= 3 ? 2 : wins - 1; }

int QuitConfirmWindow::StreakAtStake() {
  // The streak that feeds the start bombs of the player's current level; quitting that level ends it.
  const LevelInfo* level = LevelInPlay();
  // Quitting some other level shows no streak at stake, although Leave resets the win count there
  // too.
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
}

void QuitConfirmWindow::Start() {
  if (mButtonQuit) mButtonQuit->OnClick([this] { Quit_Click(); });
  if (mButtonContinue) mButtonContinue->OnClick([this] { Continue_Click(); });
  // The back key takes the answer that costs nothing.
  mAc_ESC = [this](Node*) { Continue_Click(); };
  ApplyTexts();
  // The warning line is set by FillPage, not ApplyTexts, so a language change has to run both. The
  // streak is not read again: the page keeps the value taken at opening.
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
  // Continue leaves closing_ set and Quit leaves quitting_ set; without this reset, a window shown
  // again would ignore both buttons.
  quitting_ = closing_ = false;
  hideInFrames_ = -1;
  // Each opening is a stretch of play ended: it counts towards the next interstitial.
  InsertScreenAdsManager::Instance().CountTrigger();
  // Opened by name (the driver, the back key) it still quits into the replay screen.
  if (!quit_) quit_ = OpenReplayScreen;
  // Must come before FillPage, which picks the crown and the warning from this value.
  streak_ = StreakAtStake();
  UIHelper::UI_Open(mUI, mBG);
  FillPage();
}

void QuitConfirmWindow::OnDisable() {
  if (mPushLvObj) mPushLvObj->SetActive(false);
  // Drops a pending countdown, so it cannot hide the window just after its next opening.
  hideInFrames_ = -1;
}

// Chooses one of three pages: the deep-sea page first, then the streak and event page, else the
// plain life page. With a streak of 2 and no deep-sea page, crown 1 shows on PushLvObj and
// LifePage is off; if the deep-sea page fills, both of those are off.
void QuitConfirmWindow::FillPage() {
  const bool streak = streak_ > 0;
  const int crown = CrownFor(streak_);
  for (int i = 0; i < 3; ++i)
    if (Node* c = mCrownList[std::size_t(i)]) c->SetActive(i == crown);
  Node* crowns = mPushLvObj ? mPushLvObj->FindChild("Crowns") : nullptr;
  if (crowns) crowns->SetActive(streak);
  const bool events = mPushLvObj && stake_badges::Fill(*mPushLvObj, crowns);
  const char* key = WarningKey(streak, events);
  // Both pages carry the warning, and setting both spares a test for which one will show.
  for (Text* t : {mText_1, mText_2})
    if (t) cover_layout::ApplyText(*t, key);
  Node* deepSea = GetNode().FindDeep("DeepSeaPage");
  // The run at stake loses the most: its page shows in place of the others.
  const bool sea = deepSea && deep_sea_links::FillQuitPage(*deepSea);
  if (deepSea) deepSea->SetActive(sea);
  const bool page = (streak || events) && !sea;
  if (mImageLiveLose) mImageLiveLose->SetActive(!page && !sea);
  if (mPushLvObj) mPushLvObj->SetActive(page);
  if (mLifePage) mLifePage->SetActive(!page && !sea);
}

bool QuitConfirmWindow::EventPageShown() const { return mPushLvObj && mPushLvObj->ActiveSelf(); }

void QuitConfirmWindow::Continue_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  // Checked after the sound, so a tap that is ignored still clicks.
  if (quitting_ || closing_) return;
  // Set at once, so that Quit cannot take a life while the closing animation runs.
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

// Settles the cost of quitting, then moves on. The resets of the win count, luck draw, deep-sea
// run and unfinished series apply to every kind of level; the life is spared on thief copy levels,
// and the win and fail streaks further down change only for the current map level.
void QuitConfirmWindow::Leave() {
  const LevelInfo* level = LevelInPlay();
  const bool thief = level && level->kind == LevelKind::thief_copy_level;
  NativeBridge& native = Platform().Native();
  // levelIndex counts from zero, so index 0 is reported as level 1.
  if (level) native.SetUmengWin(level->levelIndex + 1, 2);
  native.ShowPauseInterstitial();
  // The hide waits for Update, so the quit callback below runs while this window is still up.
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
    // The thief flag is true only when a level was found, so the dereference needs no test of its
    // own.
    if (ThiefEntry().onCopyLevelLeft) ThiefEntry().onCopyLevelLeft(*level);
    ReplayWindow::TrackLevelExit();
    LevelManager& scenes = LevelManager::Instance();
    scenes.LoadScene(scenes.CurrentScene(), int(SceneId::Main));
    return;
  }
  // Runs a copy, so the call in progress survives if quit_ is replaced during it.
  auto quit = quit_;
  if (quit) quit();
}

void QuitConfirmWindow::Update(const FrameClock&) {
  // A count of 1 hides the window on the second update: the first finds 1 and leaves 0, the second
  // finds 0 and hides. At -1 the first test fails and nothing is decremented.
  if (hideInFrames_ >= 0 && hideInFrames_-- == 0) {
    hideInFrames_ = -1;
    // Quit_Click switched the button off and OnEnable does not switch it back on, so it is
    // restored here for the next opening.
    if (mButtonQuit) mButtonQuit->SetInteractable(true);
    PanelHelper::Instance().HideWindow(kType);
  }
}

}  // namespace pf

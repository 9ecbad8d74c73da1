/*
 * Builds and drives the two windows that end a stage, one for a win and one for a loss. Fill lays
 * out named nodes and adds the component last; Awake then finds those nodes by name, so a name
 * changed in one must change in the other. On a win, OnEnable has the manager complete the stage,
 * RefreshButtons decides from the result whether to offer the double, Double_Click arms the
 * payout, CollectReward pays it and Get_Click leaves. On a loss, Retry_Click replays the stage and
 * Quit_Click goes to the main scene. Flags reset in OnEnable keep a second press from acting
 * twice.
 */
#include "minigame/small_game_end_windows.hpp"

#include <optional>
#include <string>

#include "board/core/game_play.hpp"
#include "engine/motion/sequence.hpp"
#include "engine/motion/task.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/scenes/level_manager.hpp"
#include "frame/services/minigame_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/curtain_cover_window.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"
#include "minigame/small_game_manager.hpp"
#include "minigame/small_game_scene.hpp"
#include "platform/analytics/ad_funnel_analytics.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "player/coin_flow.hpp"
#include "player/player_data_manager.hpp"
#include "player/progress_manager.hpp"

namespace pf {
namespace {

constexpr const char* kClickSound = "qox_sound_button_clicked";
// Set in Awake and cleared in OnDestroy, so it stays set while the window is merely disabled. Code
// that reaches the window through it must rely on armed_ to know whether a payout is due.
SmallGameWinWindow* gWin = nullptr;

void Click() { AudioManager::Instance().PlaySound(kClickSound); }

void Key(Text* t, const char* key) {
  if (t) cover_layout::ApplyText(*t, key);
}

// Finds the label by its child name "Text". The win window renames its button labels, so it goes
// through Key with its own fields instead.
void ButtonKey(Button* b, const char* key) {
  if (!b) return;
  if (Node* t = b->GetNode().FindChild("Text"))
    if (Text* label = t->GetComponent<Text>()) cover_layout::ApplyText(*label, key);
}

// The backdrop fades in and the groups pop in one after another.
void PopIn(Image* black, std::initializer_list<Node*> groups) {
  // Starts fully transparent and ends at 0.8, the alpha Backdrop gives it.
  if (black) {
    black->SetColor({0, 0, 0, 0});
    FadeTo(*black, 0.8f, 0.3f).Run();
  }
  // Groups start 0.2 s apart and take 0.3 s each: four of them start at 0, 0.2, 0.4 and 0.6 s and
  // the last settles at 0.9 s. A null group still uses up its slot, so the others keep their
  // timing.
  float delay = 0;
  for (Node* g : groups) {
    if (g) {
      // Zeroed at once, not by the tween, so that a group waiting out its delay isn't visible.
      g->SetLocalScale(0);
      Sequence{}.AppendInterval(delay).Append(ScaleTo(*g, 1.f, 0.3f, Ease::OutBack)).Run(g);
    }
    delay += 0.2f;
  }
}

void ScaleOut(std::initializer_list<Node*> groups) {
  for (Node* g : groups)
    if (g) {
      // The pop-in was run with the group as its owner. It has to stop first, or a window closed
      // during the opening would have its groups scaled up again after the zero below.
      Tweens().KillOwner(g);
      g->SetLocalScale(0);
    }
}

Node* Group(Node* parent, const char* name, Vec2 anchor, Vec2 size) { return ui::MakeNode(parent, name, anchor, size); }

// The end windows stand on the dark backdrop without a panel: groups over the stage.
Image* Backdrop(Node& window, int sortingOrder) {
  cover_layout::MakeWindowCanvas(window, sortingOrder);
  Node* bg = ui::MakeStretched(&window, "Black");
  auto* black = bg->AddComponent<Image>();
  black->SetColor({0, 0, 0, 0.8f});
  // The backdrop takes raycasts over the whole window, while the decorative images in both windows
  // have theirs switched off so they don't stand in front of a button.
  black->SetRaycastTarget(true);
  return black;
}

}  // namespace

// ---- win ----

SmallGameWinWindow* SmallGameWinWindow::Instance() { return gWin; }

void SmallGameWinWindow::Fill(Node& window) {
  Backdrop(window, kSortingOrder);
  Node* title = Group(&window, "TitleGroup", {0.5f, 0.24f}, {620, 120});
  ui::MakeImage(title, "Ribbon", "art/ui/panel_frame.svg", {0.5f, 0.5f}, {620, 120})->SetRaycastTarget(false);
  dialog_kit::Heading(title, "TextTitle", {0.5f, 0.5f}, {560, 96}, 56);
  Node* youWin = Group(&window, "YouWinGroup", {0.5f, 0.38f}, {600, 220});
  ui::MakeImage(youWin, "Dog", "art/app/minigame/dog.svg", {0.5f, 0.1f}, {140, 140})->SetRaycastTarget(false);  // above the words
  dialog_kit::Heading(youWin, "TextYouWin", {0.5f, 0.95f}, {560, 70}, 44);
  Node* gold = Group(&window, "GoldGroup", {0.5f, 0.55f}, {400, 110});
  ui::MakeImage(gold, "Coin", "art/ui/coin.svg", {0.25f, 0.5f}, {96, 96})->SetRaycastTarget(false);
  Text* num = dialog_kit::Label(gold, "TextPrizeNum", {0.62f, 0.5f}, {240, 90}, 68, {1, 0.76f, 0.12f, 1});
  num->SetOutline(true, dialog_kit::kDark, 4);
  Node* get = Group(&window, "GetGroup", {0.5f, 0.7f}, {640, 130});
  // Left, Mid and Right are empty markers whose anchors the buttons copy. Left and Right are 0.46
  // of the 640-wide group apart, 294.4 units, which leaves 34.4 between two buttons 260 wide.
  ui::MakeNode(get, "Left", {0.27f, 0.5f}, {10, 10});
  ui::MakeNode(get, "Mid", {0.5f, 0.5f}, {10, 10});
  ui::MakeNode(get, "Right", {0.73f, 0.5f}, {10, 10});
  Button* getButton = dialog_kit::TextButton(get, "ButtonGet", {0.5f, 0.5f}, {260, 108});
  // Renamed so that Awake can look up the two button labels separately; both are created as
  // "Text".
  if (Node* t = getButton->GetNode().FindChild("Text")) t->SetName("TextGet");
  Button* ads = dialog_kit::TextButton(get, "ButtonAds", {0.73f, 0.5f}, {260, 108}, "art/ui/button_blue.svg");
  if (Node* t = ads->GetNode().FindChild("Text")) {
    t->SetName("TextAds");
    // Moves the words to the right to make room for the video icon at the button's left end.
    t->Rect()->SetAnchoredPosition({22, 0});
  }
  ui::MakeImage(&ads->GetNode(), "Video", "art/app/special/video.svg", {0.15f, 0.5f}, {48, 48})->SetRaycastTarget(false);
  // Hidden until RefreshButtons has decided on an offer.
  ads->GetNode().SetActive(false);
  window.AddComponent<SmallGameWinWindow>();
}

void SmallGameWinWindow::Awake() {
  gWin = this;
  Node& w = GetNode();
  if (Node* b = w.FindChild("Black")) mBlack = b->GetComponent<Image>();
  mTitleGroup = w.FindChild("TitleGroup");
  mYouWinGroup = w.FindChild("YouWinGroup");
  mGoldGroup = w.FindChild("GoldGroup");
  mGetGroup = w.FindChild("GetGroup");
  mTextTitle = FindText(w, "TextTitle");
  mTextYouWin = FindText(w, "TextYouWin");
  mTextPrizeNum = FindText(w, "TextPrizeNum");
  mButtonGet = FindButton(w, "ButtonGet");
  mTextGet = FindText(w, "TextGet");
  mButtonAds = FindButton(w, "ButtonAds");
  mTextAds = FindText(w, "TextAds");
  // The markers sit inside GetGroup rather than directly under the window, hence the deep search.
  mLeft = w.FindDeep("Left");
  mMid = w.FindDeep("Mid");
  mRight = w.FindDeep("Right");
  // The back key does nothing: the coins are taken with Get.
  mAc_ESC = [](Node*) {};
}

void SmallGameWinWindow::OnDestroy() {
  // Cleared only if it still points here, so an old window destroyed late doesn't wipe out the
  // entry of a newer one.
  if (gWin == this) gWin = nullptr;
}

void SmallGameWinWindow::Start() {
  if (mButtonGet) mButtonGet->OnClick([this] { Get_Click(); });
  if (mButtonAds) mButtonAds->OnClick([this] { Double_Click(); });
  ApplyTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { ApplyTexts(); });
}

void SmallGameWinWindow::ApplyTexts() {
  Key(mTextTitle, "LevelCompleted");
  Key(mTextYouWin, "YouDoIt");
  Key(mTextGet, "Get");
  Key(mTextAds, "Double");
  // The prize is a number written by ShowAmount, so it takes the language's style but no text key.
  dialog_kit::ApplyLanguageStyle(mTextPrizeNum);
}

void SmallGameWinWindow::OnEnable() {
  WindowBase::OnEnable();
  // The same window can be shown again, so what the last showing left in these flags must go
  // before anything reads them.
  leaving_ = armed_ = offered_ = false;
  SmallGameManager& m = SmallGameManager::Instance();
  m.SetVictoryCount(m.VictoryCount() + 1);
  PopIn(mBlack, {mTitleGroup, mYouWinGroup, mGoldGroup, mGetGroup});
  const SmallGameInfo* s = m.GetStage(m.CurrentStageId);
  hasStage_ = s != nullptr;
  // Kept as a copy, since Get_Click still needs the stage's kind and id long after this call has
  // returned.
  if (s) stage_ = *s;
  // Paid before the offer is decided: a stage already done pays nothing, and offers no double.
  granted_ = m.CompleteCurrentStage();
  // Reads stage_, hasStage_ and granted_, so it has to come after all three are set.
  RefreshButtons();
  AudioManager& audio = AudioManager::Instance();
  audio.StopMusic();
  audio.SetMusicPitch(1);
  audio.PlaySound("qox_game_win");
}

void SmallGameWinWindow::RefreshButtons() {
  if (hasStage_) {
    // With a reward of 50, a stage that paid shows 50 and one already done shows 0. With no stage
    // the amounts stay as they were, which after OnDisable is 0.
    PrizeAmount = granted_ ? stage_.RewardGold : 0;
    ShownAmount = float(PrizeAmount);
  }
  ShowAmount();
  SmallGameManager& m = SmallGameManager::Instance();
  // Every condition must hold: coins were paid, there is a valid current level, a video is ready
  // and the manager's pacing agrees. CanOfferDoubleAd is asked last, and only if the others
  // passed.
  const bool offer = granted_ && ProgressManager::Instance().CurrentLevel() >= 0 &&
                     Platform().Native().IsRewardedVideoReady(kVideoUnit) && m.CanOfferDoubleAd();
  offered_ = offer;
  // Get moves left to make room for the video button, or stands alone in the middle.
  PlaceGet(offer ? mLeft : mMid);
  if (mButtonAds) {
    mButtonAds->GetNode().SetActive(offer);
    if (offer && mRight) {
      RectTransform* r = mButtonAds->GetNode().Rect();
      r->SetAnchor(mRight->Rect()->AnchorMin());
      r->SetAnchoredPosition(mRight->Rect()->AnchoredPosition());
    }
  }
  // What follows counts an offer that was really shown, so it must not run without one. Setting
  // the victory count to 0 makes the wins count afresh from this offer.
  if (!offer) return;
  SendSmallGameMilestone("minigame_double_button_imp");
  Platform().AdFunnel().TrackAdShowButton(RewardedVideoPlacement::mini_game_double);
  m.SetAdsShowCount(m.AdsShowCount() + 1);
  m.SetVictoryCount(0);
}

void SmallGameWinWindow::PlaceGet(const Node* place) {
  if (!mButtonGet || !place) return;
  // Anchor and offset are both copied, because the position depends on the two together.
  RectTransform* r = mButtonGet->GetNode().Rect();
  r->SetAnchor(place->Rect()->AnchorMin());
  r->SetAnchoredPosition(place->Rect()->AnchoredPosition());
}

void SmallGameWinWindow::ShowAmount() {
  // The cast drops the fraction, so the running count shows whole coins.
  if (mTextPrizeNum) mTextPrizeNum->SetText(UIHelper::FormatGrouped(int(ShownAmount)));
}

void SmallGameWinWindow::Double_Click() {
  Click();
  if (!offered_ || armed_ || leaving_) return;
  armed_ = true;  // one video per offer; its payout disarms it
  SendSmallGameMilestone("minigame_double_ad_click");
  GameInterfaceManager& videos = Platform().Receiver();
  // The placement is set before the video starts. RegisterSmallGameVideo registers its handler
  // under this same placement, and that handler is what calls CollectReward.
  videos.SetCurrentPlacement(RewardedVideoPlacement::mini_game_double);
  videos.PlayVideoAds(kVideoUnit);
}

// Pays PrizeAmount once more on top of what completing the stage paid. With a prize of 50 the
// shown figure runs from 50 to 100 while 50 is added to the gold. Disarming comes first, so a
// second call for the same video returns at the check. The count-up is display only; the gold
// doesn't wait for it.
void SmallGameWinWindow::CollectReward() {
  if (!armed_ || leaving_) return;
  armed_ = false;
  offered_ = false;
  if (GetNode().ActiveInHierarchy())
    To(&ShownAmount, [this] { return ShownAmount; },
       [this](float v) {
         ShownAmount = v;
         ShowAmount();
       },
       float(2 * PrizeAmount), 1.f)
        .Run();
  AudioManager::Instance().PlaySound("qox_sound_gold_collect");
  PlayerDataManager& data = PlayerDataManager::Instance();
  // This is a copy, so the new gold takes effect only through SetInventory below.
  PlayerInventory inv = data.Inventory();
  inv.SetGold(inv.gold + PrizeAmount);
  data.SetInventory(inv);
  PlayerInventory::ReportGoldGain(CoinGainSource::ad_minigame, PrizeAmount);
  PlaceGet(mMid);
  if (mButtonAds) mButtonAds->GetNode().SetActive(false);
  SendSmallGameMilestone("minigame_double_ad_imp");
  SmallGameManager& m = SmallGameManager::Instance();
  m.SetAdsTotalCount(m.AdsTotalCount() + 1);
}

void SmallGameWinWindow::Get_Click() {
  Click();
  if (!hasStage_ || leaving_) return;
  LevelManager& scenes = LevelManager::Instance();
  // Checked before leaving_ is set, so a press during a scene switch is dropped without locking
  // the button.
  if (scenes.Switching()) return;
  leaving_ = true;
  armed_ = false;  // a video finishing after this pays nothing
  // The window hides a frame later, after this click handler has returned. The node is passed as a
  // parameter and not captured: a coroutine keeps its parameters in its own frame, while a
  // lambda's captures would be gone with the temporary lambda.
  Tasks().Start(&GetNode(), [](Node*) -> Task {
    co_await NextFrame();
    PanelHelper::Instance().HideWindow(kType);
  }(&GetNode()));
  const int current = ProgressManager::Instance().CurrentLevel();
  const LevelInfo* next = ProgressManager::Instance().GetLevel(current);
  if (stage_.Kind != SmallGameKind::timeLimitGame) {
    // The first stick stage, entered from the victory screen, goes on to the next map level.
    if (next && stage_.Id == 0 && scenes.PreviousScene() == static_cast<int>(SceneId::GamePlay)) {
      // The level must be in place before the scene loads. Both progress values start at its
      // index.
      GamePlay::mLevelInfo = *next;
      GamePlay::mGameStatus.progressBefore = GamePlay::mGameStatus.progressAfter = next->levelIndex;
      scenes.LoadScene(scenes.CurrentScene(), static_cast<int>(SceneId::GamePlay));
      return;
    }
    scenes.LoadScene(scenes.CurrentScene(), static_cast<int>(SceneId::Main));
    return;
  }
  const MiniGameLinks& links = MiniGameEntry();
  // The first timed stage comes straight after level 3: the player goes on to level 4 in place.
  if (next && current == 3 && stage_.Id == 3 && links.startInPlace) {
    // Copied by value into the callbacks below, which run later than this function.
    const LevelInfo nextInfo = *next;
    const bool opened = PanelHelper::Instance().OpenWindow(CurtainCoverWindow::kType, [nextInfo](Node* w) {
      auto* curtain = w ? w->GetComponent<CurtainCoverWindow>() : nullptr;
      if (!curtain) return;
      curtain->SetCoveredCallback([nextInfo] {
        GameStatus& s = GamePlay::mGameStatus;
        s.progressBefore = s.progressAfter = nextInfo.levelIndex;
        const MiniGameLinks& l = MiniGameEntry();
        // Without the link, or if it declines, the level is not started in place and the main
        // scene is loaded instead.
        if (!l.startInPlace || !l.startInPlace(nextInfo, true))
          LevelManager::Instance().LoadScene(SceneId::GamePlay, SceneId::Main);
      });
    });
    // Once the curtain has opened, its callback takes over the leaving. If it didn't open, the
    // plain scene load below is used.
    if (opened) return;
  }
  scenes.LoadScene(SceneId::GamePlay, SceneId::Main);
}

void SmallGameWinWindow::OnDisable() {
  ScaleOut({mTitleGroup, mYouWinGroup, mGoldGroup, mGetGroup});
  // PopIn scales the groups and not the buttons inside them, so the buttons' own scale must be put
  // back to 1 here.
  if (mButtonGet) mButtonGet->GetNode().SetLocalScale(1);
  if (mButtonAds) mButtonAds->GetNode().SetLocalScale(1);
  // The count-up is stopped before the amounts are zeroed, or it would write its value back into
  // ShownAmount.
  Tweens().KillOwner(&ShownAmount);
  // A video that finishes after the window has closed pays nothing.
  armed_ = false;
  PrizeAmount = 0;
  ShownAmount = 0;
}

// ---- fail ----

void SmallGameFailWindow::Fill(Node& window) {
  Backdrop(window, kSortingOrder);
  Node* title = Group(&window, "TitleGroup", {0.5f, 0.3f}, {620, 120});
  ui::MakeImage(title, "Ribbon", "art/ui/panel_frame.svg", {0.5f, 0.5f}, {620, 120})->SetRaycastTarget(false);
  dialog_kit::Heading(title, "TextTitle", {0.5f, 0.5f}, {560, 96}, 56);
  Node* retry = Group(&window, "RetryGroup", {0.5f, 0.5f}, {320, 120});
  dialog_kit::TextButton(retry, "ButtonRetry", {0.5f, 0.5f}, {300, 110});
  Node* quit = Group(&window, "QuitGroup", {0.5f, 0.64f}, {260, 100});
  dialog_kit::TextButton(quit, "ButtonQuit", {0.5f, 0.5f}, {240, 90}, "art/ui/button_grey.svg");
  window.AddComponent<SmallGameFailWindow>();
}

void SmallGameFailWindow::Awake() {
  Node& w = GetNode();
  if (Node* b = w.FindChild("Black")) mBlack = b->GetComponent<Image>();
  mTitleGroup = w.FindChild("TitleGroup");
  mRetryGroup = w.FindChild("RetryGroup");
  mQuitGroup = w.FindChild("QuitGroup");
  mTextTitle = FindText(w, "TextTitle");
  mButtonRetry = FindButton(w, "ButtonRetry");
  mButtonQuit = FindButton(w, "ButtonQuit");
  if (mButtonRetry) mButtonRetry->OnClick([this] { Retry_Click(); });
  if (mButtonQuit) mButtonQuit->OnClick([this] { Quit_Click(); });
  // The back key counts as Quit here, while in the win window it does nothing.
  mAc_ESC = [this](Node*) { Quit_Click(); };
}

void SmallGameFailWindow::Start() {
  ApplyTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { ApplyTexts(); });
}

void SmallGameFailWindow::ApplyTexts() {
  Key(mTextTitle, "LevelFailed");
  ButtonKey(mButtonRetry, "TryAgain");
  ButtonKey(mButtonQuit, "Quit");
}

void SmallGameFailWindow::OnEnable() {
  WindowBase::OnEnable();
  acted_ = false;
  PopIn(mBlack, {mTitleGroup, mRetryGroup, mQuitGroup});
  AudioManager& audio = AudioManager::Instance();
  audio.StopMusic();
  audio.SetMusicPitch(1);
  audio.PlaySound("qox_game_lose");
}

void SmallGameFailWindow::OnDisable() { ScaleOut({mTitleGroup, mRetryGroup, mQuitGroup}); }

// Shared by Retry and Quit. As in the win window, the hide waits a frame and the node is handed
// over as a parameter.
void SmallGameFailWindow::HideNextFrame() {
  Tasks().Start(&GetNode(), [](Node*) -> Task {
    co_await NextFrame();
    PanelHelper::Instance().HideWindow(kType);
  }(&GetNode()));
}

void SmallGameFailWindow::Retry_Click() {
  Click();
  if (acted_) return;
  const SmallGameManager& m = SmallGameManager::Instance();
  const SmallGameInfo* stage = m.GetStage(m.CurrentStageId);
  if (stage && stage->Kind == SmallGameKind::stickGame && SmallGameRunningManager::Instance) {
    // acted_ is set only on the paths that go through with something, so a Retry that finds
    // nothing to restart leaves both buttons working.
    acted_ = true;
    SmallGameRunningManager::Instance->Restart();
    HideNextFrame();
    return;
  }
  GamePlay* board = GamePlay::Instance();
  // With no stage, or one that cannot be played again here, the window stays.
  if (!stage || stage->Kind != SmallGameKind::timeLimitGame || !board) return;
  acted_ = true;
  // The old board is cleared before the new game starts on it, and the clock is restarted last, if
  // that link is installed.
  board->ClearBoard();
  board->GameStart(1);
  if (const MiniGameLinks& links = MiniGameEntry(); links.restartTimedClock) links.restartTimedClock();
  HideNextFrame();
}

void SmallGameFailWindow::Quit_Click() {
  Click();
  LevelManager& scenes = LevelManager::Instance();
  // Retry and Quit share acted_, so whichever acts first shuts out the other.
  if (acted_ || scenes.Switching()) return;
  acted_ = true;
  HideNextFrame();
  scenes.LoadScene(scenes.CurrentScene(), static_cast<int>(SceneId::Main));
}

}  // namespace pf

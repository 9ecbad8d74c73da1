/*
 * Shows the result of a won bonus level, stores its coins for the map and may offer a video that
 * doubles them. Open leaves the level and the amount in file-level variables; OnEnable picks them
 * up, counts the victory and calls Show, which starts the animations and saves the coins in
 * GoldLevelManager, not in the wallet. A paid video returns through the dispatch handler to
 * OnDoubleAdRewarded. Both ways out go through Leave, and the flags offered_, paid_ and leaving_
 * decide which clicks and payouts still count.
 */
#include "level_ui/gold_level_victory_window.hpp"

#include <string>

#include "board/core/game_play.hpp"
#include "engine/motion/sequence.hpp"
#include "engine/preferences.hpp"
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
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "level_ui/dialog_layout.hpp"
#include "level_ui/gold_level_manager.hpp"
#include "level_ui/victory_window.hpp"
#include "platform/analytics/ad_funnel_analytics.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/native/rewarded_video_dispatch.hpp"
#include "platform/platform_bridge.hpp"
#include "player/player_data_manager.hpp"
#include "player/progress_manager.hpp"

namespace pf {
namespace {

// The video handler captures no window and looks here, so after OnDestroy a payout finds null and
// is dropped.
GoldLevelVictoryWindow* gInstance = nullptr;
// What the board handed over for the next opening.
LevelInfo gPendingLevel;
// OnEnable takes this amount and sets it back to 0, so an enable without a fresh Open shows no
// coins from an earlier level.
int gPendingGold = 0;

constexpr const char* kClickSound = "qox_sound_button_clicked";
constexpr Color kOutline{0.11f, 0.17f, 0.35f, 1};
constexpr Vec2 kStarSize{150, 150};

void SendMilestone(const char* name) {
  // A name with an empty token is skipped without any report.
  const std::string& token = Platform().Analytics().TokenFor(name);
  if (!token.empty()) Platform().Native().TrackMilestone(token);
}

}  // namespace

void GoldLevelVictoryWindow::RegisterWindow() { PanelHelper::RegisterWindow(kType, Fill); }

GoldLevelVictoryWindow* GoldLevelVictoryWindow::Instance() { return gInstance; }

// The first gold_element target decides and later ones are ignored; a level without one gives 0.
int GoldLevelVictoryWindow::GetGoldWon(const std::vector<TargetData>& targets) {
  for (const TargetData& t : targets)
    if (t.kind == EItemType::gold_element) return t.required - t.collected;
  return 0;
}

void GoldLevelVictoryWindow::Open(const LevelInfo& level, int won) {
  // Both values are stored before the window is asked for, because OnEnable reads them and may run
  // inside that call.
  gPendingLevel = level;
  gPendingGold = won;
  PanelHelper::Instance().OpenWindow(kType, [](Node*) {});
}

void GoldLevelVictoryWindow::Fill(Node& window) {
  using namespace dialog_layout;
  Node* ui = MakeDialog(window, kSortingOrder, {640, 820});
  MakeLabel(ui, "TextTitle", {0.5f, 0.08f}, {380, 80}, 52);
  Node* pos = ui::MakeNode(ui, "PosList", {0.5f, 0.3f}, {600, 300});
  // Each star drops from above onto its place.
  const Vec2 ends[3] = {{-170, 20}, {0, -20}, {170, 20}};
  // The places come in pairs, the start at the even number and the end at the odd one, so star 2
  // goes from Pos4 to Pos5. ShowStar relies on this order.
  for (int k = 0; k < 3; ++k) {
    Node* from = ui::MakeNode(pos, "Pos" + std::to_string(2 * k), {0.5f, 0.5f}, {10, 10});
    // Star 0 ends at (-170, 20) and so starts at (-238, -240): a smaller y is higher up, and the
    // wider x makes the outer stars fall inwards.
    from->Rect()->SetAnchoredPosition({ends[k].x * 1.4f, ends[k].y - 260});
    Node* to = ui::MakeNode(pos, "Pos" + std::to_string(2 * k + 1), {0.5f, 0.5f}, {10, 10});
    to->Rect()->SetAnchoredPosition(ends[k]);
  }
  Node* stars = ui::MakeNode(ui, "Stars", {0.5f, 0.3f}, {600, 300});
  for (int k = 0; k < 3; ++k) {
    Image* star = ui::MakeImage(stars, "Star" + std::to_string(k), "art/ui/star.svg", {0.5f, 0.5f}, kStarSize);
    star->SetRaycastTarget(false);
    Node& s = star->GetNode();
    Image* effect = ui::MakeImage(&s, "effect", "art/app/rewards/sparkle.svg", {0.5f, 0.5f}, {260, 260});
    effect->SetRaycastTarget(false);
    effect->GetNode().SetSiblingIndex(0);
    Image* shine = ui::MakeImage(&s, "victory_star_effect", "art/app/special/star_shine.svg", {0.5f, 0.5f}, kStarSize);
    shine->SetRaycastTarget(false);
    Image* mask = ui::MakeImage(&s, "mask", "art/app/special/star_shine.svg", {0.5f, 0.5f}, {90, 90});
    mask->SetRaycastTarget(false);
    // The star and its three overlays start hidden; ShowStar switches them on step by step.
    for (Node* child : {&effect->GetNode(), &shine->GetNode(), &mask->GetNode()}) child->SetActive(false);
    s.SetActive(false);
  }
  MakeLabel(ui, "TextGained", {0.5f, 0.52f}, {520, 56}, 38);
  Image* coin = ui::MakeImage(ui, "Coin", "art/items/gold.svg", {0.32f, 0.62f}, {96, 96});
  coin->SetRaycastTarget(false);
  Text* num = MakeLabel(ui, "TextGoldNum", {0.58f, 0.62f}, {300, 80}, 60, {1, 0.76f, 0.12f, 1});
  num->SetOutline(true, kOutline, 4);
  // Empty nodes that mark places for the buttons. PlaceNext copies Left when the video is offered
  // beside the button, and Mid when the button stands alone.
  ui::MakeNode(ui, "Left", {0.28f, 0.84f}, {10, 10});
  ui::MakeNode(ui, "Mid", {0.5f, 0.84f}, {10, 10});
  ui::MakeNode(ui, "Right", {0.72f, 0.84f}, {10, 10});
  Button* next = MakeTextButton(ui, "ButtonNext", "art/ui/button_green.svg", {240, 104}, {0.5f, 0.84f}, "TextNext", 40);
  Button* ads = MakeTextButton(ui, "ButtonAds", "art/ui/button_blue.svg", {240, 104}, {0.72f, 0.84f}, "TextAds", 40);
  // Centred on whichever place they move to.
  for (Button* b : {next, ads}) b->GetNode().Rect()->SetPivot({0.5f, 0.5f});
  Image* film = ui::MakeImage(&ads->GetNode(), "Video", "art/app/special/video.svg", {0.15f, 0.5f}, {48, 48});
  film->SetRaycastTarget(false);
  dialog_kit::LabelBeside(ads->GetNode().FindChild("TextAds"), &film->GetNode());
  // Stays hidden until SetupDoubleOffer finds that a video can be offered.
  ads->GetNode().SetActive(false);
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.04f});
  // Goes on after the whole tree is built, because Awake collects its fields from these nodes by
  // name.
  window.AddComponent<GoldLevelVictoryWindow>();
}

void GoldLevelVictoryWindow::Awake() {
  gInstance = this;
  Node& w = GetNode();
  mBG = w.FindChild("BG");
  mUI = w.FindChild("UI");
  using namespace dialog_layout;
  mTextTitle = FindLabel(w, "TextTitle");
  mTextGained = FindLabel(w, "TextGained");
  mTextGoldNum = FindLabel(w, "TextGoldNum");
  mButtonNext = FindButton(w, "ButtonNext");
  mButtonAds = FindButton(w, "ButtonAds");
  mButtonClose = FindButton(w, "ButtonClose");
  mTextNext = FindText(w, "TextNext");
  mTextAds = FindText(w, "TextAds");
  mLeft = w.FindDeep("Left");
  mMid = w.FindDeep("Mid");
  mRight = w.FindDeep("Right");
  // Stars and places are kept in child order, which is the order Fill created them in; ShowStar
  // indexes both lists by number.
  if (Node* stars = w.FindDeep("Stars"))
    for (const auto& s : stars->Children()) mStarList.push_back(s.get());
  if (Node* pos = w.FindDeep("PosList"))
    for (const auto& p : pos->Children()) mPosList.push_back(p.get());
  if (mButtonNext) mButtonNext->OnClick([this] { Next_Click(); });
  if (mButtonAds) mButtonAds->OnClick([this] { Double_Click(); });
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
  // Leaves the same way as the close button, click sound included.
  mAc_ESC = [this](Node*) { Close_Click(); };
  Platform().Dispatch().Register(RewardedVideoPlacement::gold_level_double, [] {
    if (GoldLevelVictoryWindow* w = Instance()) w->OnDoubleAdRewarded();
  });
}

void GoldLevelVictoryWindow::Start() {
  RefreshTexts();
  // The texts are set once here and again on each language change, so an open window follows the
  // new language.
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
}

void GoldLevelVictoryWindow::OnDestroy() {
  // If another instance has taken over gInstance, the registered handler serves that one and must
  // stay.
  if (gInstance != this) return;
  gInstance = nullptr;
  Platform().Dispatch().Unregister(RewardedVideoPlacement::gold_level_double);
}

void GoldLevelVictoryWindow::OnEnable() {
  WindowBase::OnEnable();
  level_ = gPendingLevel;
  // A handed-over level without a file name is replaced by the one on the board, if there is one.
  if (level_.fileName.empty() && GamePlay::mLevelInfo) level_ = *GamePlay::mLevelInfo;
  goldWon = gPendingGold;
  gPendingGold = 0;
  // The same window object can be enabled again, and a leaving_ left over from last time would
  // make both exits do nothing.
  offered_ = paid_ = leaving_ = false;
  GoldLevelManager& gold = GoldLevelManager::Instance();
  // Counted before Show, so this victory already helps to reach the video's frequency: with a
  // frequency of 3 and 3 earlier victories, the count becomes 4 and the offer may appear now.
  gold.SetVictoryCount(gold.VictoryCount() + 1);
  TrackFirstPass();
  Show();
  VictoryWindow::TrackLevelSuccess();
}

void GoldLevelVictoryWindow::TrackFirstPass() {
  // Reported just for a bonus level that stands at the player's current level, not for one played
  // from elsewhere.
  if (level_.kind != LevelKind::gold_level || ProgressManager::Instance().CurrentLevel() != level_.levelIndex) return;
  // Indexes start at 0, so slots 9 and 29 are the levels 10 and 30 tested below.
  const int n = level_.levelIndex + 1;
  if (n != 10 && n != 30) return;
  const std::string key = kFirstPassKeyPrefix + std::to_string(n);
  if (Prefs().GetInt(key, 0) == 1) return;
  // The mark is saved before the report goes out, so each of the two levels is reported once at
  // most.
  Prefs().SetInt(key, 1);
  Prefs().Save();
  SendMilestone(n == 10 ? "1_goldlv10_pass_lv" : "1_goldlv30_pass_lv");
}

void GoldLevelVictoryWindow::Show() {
  // The star landings shake this same position, so the panel is put back in place before it opens.
  if (mUI && mUI->Rect()) mUI->Rect()->SetAnchoredPosition({0, 0});
  UIHelper::UI_Open(mUI, mBG);
  RefreshTexts();
  SetupDoubleOffer();
  // The stars set off 0.5, 0.8 and 1.1 seconds after opening. Each falls for 0.3 seconds, so one
  // lands as the next sets off.
  Sequence{}
      .AppendInterval(0.5f)
      .Call([this] { ShowStar(0); })
      .AppendInterval(0.3f)
      .Call([this] { ShowStar(1); })
      .AppendInterval(0.3f)
      .Call([this] { ShowStar(2); })
      .Run(this);
  shownGold = 0;
  ShowGoldText();
  CountTo(float(goldWon));
  // The level is won and its coins wait for the map from this moment: leaving the game here
  // loses nothing.
  PlayerDataManager& data = PlayerDataManager::Instance();
  PlayerInventory inv = data.Inventory();
  // Only a bonus level of the map moves the marker (a level file played on its own does not).
  if (level_.kind == LevelKind::gold_level && GoldLevelManager::Instance().GetLevel(level_.levelIndex)) {
    // From here on GoldLevelManager::IsLocked returns false for this slot.
    inv.progressPrizeLevel = level_.levelIndex;
    data.SetInventory(inv);
  }
  GoldLevelManager& gold = GoldLevelManager::Instance();
  gold.SetGoldNum(goldWon);
  // The doubled share starts at 0 and is filled in by OnDoubleAdRewarded once a video has paid.
  gold.SetGoldNumAds(0);
  AudioManager::Instance().StopMusic();
  AudioManager::Instance().PlaySound("qox_game_win");
}

void GoldLevelVictoryWindow::RefreshTexts() {
  const std::pair<Text*, const char*> keys[] = {
      {mTextNext, "Next"}, {mTextAds, "Double"}, {mTextGained, "Gained"}, {mTextTitle, "BonusLevel"}};
  for (const auto& [label, key] : keys)
    if (label) cover_layout::ApplyText(*label, key);
  // The number has no text key of its own, so just its font and weight follow the language.
  if (mTextGoldNum) {
    LocalizationManager& loc = LocalizationManager::Instance();
    mTextGoldNum->SetLanguage(loc.GetFont());
    mTextGoldNum->SetBold(loc.IsNotEnglish() == 1);
  }
}

void GoldLevelVictoryWindow::SetupDoubleOffer() {
  const bool offer = ProgressManager::Instance().CurrentLevel() >= 0 &&
                     Platform().Native().IsRewardedVideoReady(kVideoUnit) &&
                     GoldLevelManager::Instance().CanShowDoubleAd();
  // Remembered because Double_Click and OnDoubleAdRewarded accept nothing on a screen that made no
  // offer.
  offered_ = offer;
  // Next makes room on the left when the video button is shown, and otherwise stands in the
  // middle.
  PlaceNext(offer ? mLeft : mMid);
  if (mButtonAds) mButtonAds->GetNode().SetActive(offer);
  if (!offer) return;
  SendMilestone("2_goldlevel_double_button_imp");
  Platform().AdFunnel().TrackAdShowButton(RewardedVideoPlacement::gold_level_double);
  GoldLevelManager& gold = GoldLevelManager::Instance();
  // Showing the button uses up one of the day's offers, whether or not the video is watched.
  gold.SetAdsShowCount(gold.AdsShowCount() + 1);
  // The wait between offers starts over: with a frequency of 3, four more victories are needed.
  gold.SetVictoryCount(0);
}

void GoldLevelVictoryWindow::PlaceNext(const Node* place) {
  if (!mButtonNext || !place) return;
  RectTransform* r = mButtonNext->GetNode().Rect();
  // Anchor and position are copied, not the pivot; Fill gave the button a centred pivot, so its
  // middle lands on the place.
  r->SetAnchor(place->Rect()->AnchorMin());
  r->SetAnchoredPosition(place->Rect()->AnchoredPosition());
}

void GoldLevelVictoryWindow::ShowStar(int k) {
  if (k < 0 || k >= int(mStarList.size())) return;
  Node* star = mStarList[size_t(k)];
  // A place missing from the list reads as (0, 0), the middle of the star area.
  const Vec2 from = 2 * k < int(mPosList.size()) ? mPosList[size_t(2 * k)]->Rect()->AnchoredPosition() : Vec2{};
  const Vec2 to = 2 * k + 1 < int(mPosList.size()) ? mPosList[size_t(2 * k + 1)]->Rect()->AnchoredPosition() : Vec2{};
  star->SetActive(true);
  star->Rect()->SetAnchoredPosition(from);
  // The star starts at six times its size and shrinks to 0.9 as it falls, then swells to 1.05 and
  // settles at 1, which looks like a small bounce. The whole move takes 0.46 seconds.
  star->SetLocalScale(6);
  Sequence{}
      .Append(ScaleTo(*star, 0.9f, 0.3f, Ease::InSine))
      .Join(AnchoredMoveTo(*star->Rect(), to, 0.3f, Ease::InSine))
      .Append(ScaleTo(*star, 1.05f, 0.08f, Ease::Linear))
      .Append(ScaleTo(*star, 1, 0.08f, Ease::Linear))
      .Run(star);
  const char* sounds[] = {"qox_star1", "qox_star2", "qox_star3"};
  // Runs beside the fall. Its first wait equals the fall time, so sound, glow and shake come at
  // the moment of landing, and the mask follows a second later.
  Sequence{}
      .AppendInterval(0.3f)
      .Call([this, star, sound = sounds[k]] {
        AudioManager::Instance().PlaySound(sound);
        for (const char* name : {"effect", "victory_star_effect"})
          if (Node* n = star->FindChild(name)) n->SetActive(true);
        if (mUI && mUI->Rect()) {
          ShakeParams shake;
          shake.duration = 0.06f;
          shake.vibrato = 100;
          shake.randomness = 180;
          RectTransform* r = mUI->Rect();
          // Around the panel's place in the layout, and back to it.
          Shake(r, [r] { return r->AnchoredPosition(); }, [r](Vec2 p) { r->SetAnchoredPosition(p); }, Vec2{40, 40}, shake)
              .AlsoOwnedBy(mUI)
              .Run();
        }
      })
      .AppendInterval(1.0f)
      .Call([star] {
        if (Node* n = star->FindChild("mask")) n->SetActive(true);
      })
      .Run(this);
}

void GoldLevelVictoryWindow::ShowGoldText() {
  if (mTextGoldNum) mTextGoldNum->SetText(UIHelper::FormatGrouped(int(shownGold)));
}

// Counts from the number now on screen, not from 0: after a doubled win of 80 it goes on from 80
// to 160. The tween is owned by the address of shownGold, which OnDisable uses to stop it.
void GoldLevelVictoryWindow::CountTo(float target) {
  To(&shownGold, [this] { return shownGold; },
     [this](float v) {
       shownGold = v;
       ShowGoldText();
     },
     target, kCountSeconds)
      .Run();
}

void GoldLevelVictoryWindow::Double_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  // The click sound plays in any case, but no video starts without an offer, after a payout or
  // once the screen is being left.
  if (!offered_ || paid_ || leaving_) return;
  SendMilestone("2_goldlevel_double_ad_click");
  GameInterfaceManager& videos = Platform().Receiver();
  // Set before playback, and the same placement Awake registered, so that the payout finds this
  // window's handler.
  videos.SetCurrentPlacement(RewardedVideoPlacement::gold_level_double);
  videos.PlayVideoAds(kVideoUnit);
}

void GoldLevelVictoryWindow::OnDoubleAdRewarded() {
  // A payout for a screen no longer offering it (left, already paid, never offered) is dropped:
  // it must not overwrite the coins already kept for the map.
  if (!GetNode().ActiveInHierarchy() || !offered_ || paid_ || leaving_) return;
  // Set before anything is stored, so a repeated delivery stops at the check above.
  paid_ = true;
  CountTo(float(2 * goldWon));
  AudioManager::Instance().PlaySound("qox_sound_gold_collect");
  GoldLevelManager& gold = GoldLevelManager::Instance();
  gold.SetGoldNum(goldWon);
  // The two shares stay separate, 80 and 80 for a win of 80, because CreditCoins reports them
  // under different sources.
  gold.SetGoldNumAds(goldWon);
  // The video button disappears, so Next moves to the middle.
  PlaceNext(mMid);
  if (mButtonAds) mButtonAds->GetNode().SetActive(false);
  SendMilestone("2_goldlevel_double_ad_imp");
  // This lifetime count rises when a video has paid, unlike the day's count, which rises when the
  // button is shown.
  gold.SetAdsTotalCount(gold.AdsTotalCount() + 1);
}

void GoldLevelVictoryWindow::Next_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  Leave(true);
}

void GoldLevelVictoryWindow::Close_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  Leave(false);
}

void GoldLevelVictoryWindow::Leave(bool playNext) {
  if (leaving_) return;  // one way out per screen
  leaving_ = true;
  // The choice is kept in the static game status, which outlives this window and the scene change.
  GamePlay::mGameStatus.playNextOnMap = playNext;
  // Owned by the node and not by this component: hiding leads to OnDisable, which kills everything
  // this component owns and would end the sequence in the middle of its own call.
  Sequence{}.AppendInterval(0).Call([] { PanelHelper::Instance().HideWindow(kType); }).Run(&GetNode());
  LevelManager::Instance().LoadScene(SceneId::GamePlay, SceneId::Main);
}

void GoldLevelVictoryWindow::OnDisable() {
  // Animations have three kinds of owner: this window for the timed steps, each star for its fall,
  // and the address of shownGold for the count. All three are stopped, or a pending step could
  // bring a star back on a closed screen.
  Tweens().KillOwner(this);
  for (Node* star : mStarList) {
    Tweens().KillOwner(star);
    // The stars and their overlays are hidden again, so the next opening starts from the same
    // state that Fill left.
    star->SetActive(false);
    for (const char* name : {"effect", "mask", "victory_star_effect"})
      if (Node* n = star->FindChild(name)) n->SetActive(false);
  }
  if (mButtonNext) mButtonNext->GetNode().SetLocalScale(1);
  if (mButtonAds) mButtonAds->GetNode().SetLocalScale(1);
  Tweens().KillOwner(&shownGold);
  // Clearing this loses no coins, since Show has already stored them in GoldLevelManager.
  goldWon = 0;
  shownGold = 0;
}

}  // namespace pf

/*
 * Runs the out-of-moves offer: it shows the price and bundle, takes coins, cash or a video as
 * payment, and then resumes the level or gives it up. Offer and OpenFor open the window and bind
 * it to a board; OfferPending is the gate each payment passes, and AddMoves is where they all
 * meet. Close steps through warning panels before AfterSlideOut may bring up the revive pack and
 * GiveUp ends the level. leaving_ allows one outcome per showing, and epoch_ lets a suspended task
 * notice that the window was hidden meanwhile. The payout handlers are static, since a video or
 * purchase can finish when no offer waits.
 */
#include "level_ui/moves_use_out_window.hpp"

#include <algorithm>
#include <memory>

#include "board/core/game_play.hpp"
#include "board/effects/continue_prop_placer.hpp"
#include "engine/log.hpp"
#include "engine/motion/tween.hpp"
#include "engine/motion/tween_manager.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/services/pet_links.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/deep_sea_links.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/home_entry_links.hpp"
#include "frame/services/pass_links.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "level_ui/add_moves_counter.hpp"
#include "level_ui/continue_layout.hpp"
#include "level_ui/buy_block_window.hpp"
#include "level_ui/continue_milestone.hpp"
#include "level_ui/game_window.hpp"
#include "level_ui/insert_screen_ads_manager.hpp"
#include "level_ui/moves_add_window.hpp"
#include "level_ui/stake_badges.hpp"
#include "platform/analytics/ad_funnel_analytics.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/native/rewarded_video_dispatch.hpp"
#include "player/push_level_manager.hpp"
#include "player/commodities/commodity_catalog.hpp"
#include "player/feature_and_strategy_manager.hpp"
#include "player/player_data_manager.hpp"
#include "player/player_services.hpp"
#include "player/progress_manager.hpp"
#include "frame/ui/ui_helper.hpp"

namespace pf {
namespace {

MovesUseOutWindow* gInstance = nullptr;
bool gPackOpen = false;  // the revive pack stands in for the offer until it closes

constexpr auto kPlacement = RewardedVideoPlacement::watchAdsToAddMoves;
constexpr const char* kClickSound = "qox_sound_button_clicked";
constexpr const char* kShowSound = "continue_offer_in";
constexpr const char* kPaidSound = "continue_moves_added";
constexpr Vec2 kPanelSize{640, 860};
constexpr float kMaskAlpha = 0.78f;
constexpr Color kDark{0.23f, 0.13f, 0.34f, 1};
constexpr Color kWarning{0.86f, 0.2f, 0.24f, 1};
constexpr Color kOutline{0.11f, 0.17f, 0.35f, 1};
constexpr float kButtonsY = 250;
constexpr float kSideButtonX = 150;

// The boosters a continue drops, one after another on cubes apart from each other; the board
// waits meanwhile (the placer holds its input).
class ContinuePropDrop : public Component {
 public:
  // The boosters are queued on construction, and Update then drives the placer frame by frame
  // until it reports that it is done. The node then destroys itself, so nobody has to keep a
  // pointer to it.
  ContinuePropDrop(GamePlay& board, int rockets, int bombs, int colourBalls) : placer_(board) {
    placer_.PlaceBoosters(rockets, bombs, colourBalls);
  }

 protected:
  void Update(const FrameClock& clock) override {
    if (!placer_.Update(float(clock.Delta()))) GetNode().Destroy();
  }

 private:
  damage::ContinuePropPlacer placer_;
};

Image* Picture(Node* parent, const std::string& name, const char* art, Vec2 pos, Vec2 size) {
  Image* i = ui::MakeImage(parent, name, art, {0.5f, 0.5f}, size);
  i->GetNode().Rect()->SetAnchoredPosition(pos);
  i->SetRaycastTarget(false);
  return i;
}

Button* MakeButton(Node* parent, const char* name, const char* art, Vec2 pos, Vec2 size) {
  Button* b = ui::MakeButton(parent, name, art, size, {0.5f, 0.5f});
  b->GetNode().Rect()->SetAnchoredPosition(pos);
  if (auto* image = b->GetNode().GetComponent<Image>()) image->SetSlice({44, 40, 44, 48});
  return b;
}

void Show(Node* n, bool shown) {
  if (n) n->SetActive(shown);
}

// A Node pointer picks the plain overload above, because a non-template wins an equal match.
// Pointers to components come here and switch the node they sit on. Both accept null.
template <class T>
void Show(T* c, bool shown) {
  if (c) c->GetNode().SetActive(shown);
}

// The board an offer waits on is the one the level's HUD shows: a board that has gone with its
// scene is never touched again.
bool BoardAlive(GamePlay* board) {
  // The pointer is compared but not followed, so a board that has been destroyed can still be
  // asked about.
  const GameWindow* hud = GameWindow::Instance();
  return board && hud && hud->Board() == board;
}

// The last step of every way out that does not pay. The pack flag is cleared first, so
// AwaitingPlayer no longer reports a wait on the pack.
void GiveUp(GamePlay* board) {
  gPackOpen = false;
  PlayerDataManager::Instance().blShowAdGameOver = true;
  Platform().Native().ShowFailInterstitial();
  // Only a level end that waits is declined: a board still playing keeps its next offer.
  if (BoardAlive(board) && board->Result() == GamePlay::Outcome::playing && board->Status().levelEndPending)
    board->DeclineContinue();
}

}  // namespace

// The count starts at 1 and the fields after the text key are picture, rockets, bombs and colour
// balls. Count 3 gives picture 2 with one rocket and one bomb; from 4 on the bundle stays the
// same. A count below 1 falls back to the first picture with no boosters.
MovesUseOutWindow::Bundle MovesUseOutWindow::BundleFor(int continueCount) {
  if (continueCount < 1) return {"", 0, 0, 0, 0};
  switch (continueCount) {
    case 1: return {"Add5", 0, 0, 0, 0};
    case 2: return {"Add5AndRocket", 1, 1, 0, 0};
    case 3: return {"Add5AndRocketBomb", 2, 1, 1, 0};
    default: return {"Add5AndBoosters", 3, 1, 1, 1};
  }
}

// Chooses the button beside Buy. On the first offer, with 500 coins and a price of 900, it is the
// video if one is ready and the feature is on, otherwise cash. With 900 coins, or on the second
// offer, there is none and Buy stands alone.
MovesUseOutWindow::Extra MovesUseOutWindow::ChooseExtra(int coins, int price, int continueCount, bool videoReady,
                                                        bool videoFeature) {
  // From the second offer of an attempt, and whenever the coins suffice, only coins are taken.
  if (coins >= price || continueCount >= 2) return Extra::none;
  return videoReady && videoFeature ? Extra::video : Extra::cash;
}

const char* MovesUseOutWindow::LossTextKey(bool streakAtRisk, bool eventAtRisk) {
  return stake_badges::WarningKey(streakAtRisk, eventAtRisk);
}

MovesUseOutWindow* MovesUseOutWindow::Instance() { return gInstance; }

// True while the level end waits on the player. The pack flag is asked first, because the offer
// window is already hidden while the pack is open and would answer false.
bool MovesUseOutWindow::AwaitingPlayer() {
  if (gPackOpen) return true;
  return gInstance && gInstance->OfferPending();
}

MovesUseOutWindow::MovesUseOutWindow() { gInstance = this; }

MovesUseOutWindow::~MovesUseOutWindow() {
  if (gInstance != this) return;
  gInstance = nullptr;
  gPackOpen = false;  // the level has gone with its scene, and the pack with it
}

// Decides whether closing needs a warning. The exit of MovesAddWindow asks it too, so both windows
// agree on what counts as a loss.
bool MovesUseOutWindow::HasProgressToLose() {
  return PushLevelManager::Instance().AtStake() || stake_badges::AnyEventAtStake();
}

void MovesUseOutWindow::RegisterWindows() {
  PanelHelper::RegisterWindow(kType, Fill);
  PanelHelper::RegisterWindow(MovesAddWindow::kType, MovesAddWindow::Fill);
  // Product 20 is the continue; the other commodities no pack owns stay with whoever took them.
  auto& services = Services();
  // The handler already in place is copied into the new one, so other commodity ids still reach
  // it. Assigning without this chain would cut off whoever registered earlier.
  auto earlier = services.onSpecialCommodity;
  services.onSpecialCommodity = [earlier](int commodityId) {
    if (commodityId == kContinueCommodity) OnCashPurchased();
    else if (earlier) earlier(commodityId);
  };
}

void MovesUseOutWindow::RegisterVideo(RewardedVideoDispatch& dispatch) {
  // The handler is static and finds the window when it runs, because the window may not exist when
  // the video pays out.
  dispatch.Register(kPlacement, [] { OnAdRewarded(); });
}

// The way in when a level runs out of moves. Unlike OpenFor it counts a trigger and clears other
// windows away, and it declines the continue when no offer can be shown, so the level end is not
// left waiting.
void MovesUseOutWindow::Offer(GamePlay& board) {
  // An offer needs the level's HUD around its board; without it the level fails as before.
  if (!BoardAlive(&board)) {
    board.DeclineContinue();
    return;
  }
  AddMovesCounter::Instance().IncrementTriggerCount();
  auto& panels = PanelHelper::Instance();
  for (const char* name : kHiddenOnOffer) panels.HideWindow(name);
  panels.HideWindow(MovesAddWindow::kType);
  GamePlay* b = &board;
  // OnEnable knows nothing of the board, so Bind sets it and refreshes again; price, bundle and
  // warnings then come from this board and not from the fallback status.
  const bool opened = panels.OpenWindow(kType, [b](Node* w) {
    if (auto* offer = w ? w->GetComponent<MovesUseOutWindow>() : nullptr) offer->Bind(b);
  });
  // Without the window there is nothing to pay with: the level fails as before.
  if (!opened) board.DeclineContinue();
}

// Shows the offer for a level end that has already been counted, after the revive pack closes with
// a purchase or when the player leaves MovesAddWindow.
void MovesUseOutWindow::OpenFor(GamePlay& board) {
  GamePlay* b = &board;
  PanelHelper::Instance().OpenWindow(kType, [b](Node* w) {
    if (auto* offer = w ? w->GetComponent<MovesUseOutWindow>() : nullptr) offer->Bind(b);
  });
}

void MovesUseOutWindow::Bind(GamePlay* board) {
  board_ = board;
  Refresh();
}

// The names given here are what Awake searches for, so a renamed node leaves its member null. The
// component is added at the end, when the whole tree stands.
void MovesUseOutWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  Node* mask = ui::MakeStretched(&window, "Mask");
  auto* maskImage = mask->AddComponent<Image>();
  maskImage->SetColor({0, 0, 0, kMaskAlpha});
  maskImage->SetRaycastTarget(true);  // the board takes no taps while the offer is up

  Image* panel = ui::MakeImage(&window, "UI", "art/ui/panel_frame.svg", {0.5f, 0.5f}, kPanelSize);
  panel->SetSlice({56, 56, 56, 56});
  panel->SetRaycastTarget(true);
  Node* ui = &panel->GetNode();
  ContinueLabel(ui, "TextTitle", {0, -370}, {480, 80}, 52, {1, 1, 1, 1}, true);
  Button* close = ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.5f, 0.5f});
  close->GetNode().Rect()->SetAnchoredPosition({290, -400});

  Node* normal = ui::MakeNode(ui, "Normal", {0.5f, 0.5f}, {600, 560});
  normal->Rect()->SetAnchoredPosition({0, -60});
  Node* prizes = ui::MakeNode(normal, "Prizes", {0.5f, 0.5f}, {420, 220});
  prizes->Rect()->SetAnchoredPosition({0, -150});
  // Bundle pictures: the moves badge, then the boosters of continues 2, 3 and 4 on.
  const char* kBoosterArt[] = {"art/boosters/rocket_h.svg", "art/boosters/bomb.svg", "art/boosters/color_ball.svg"};
  for (int p = 0; p < 4; ++p) {
    Node* prize = ui::MakeNode(prizes, "Prize" + std::to_string(p + 1), {0.5f, 0.5f}, {420, 220});
    const int boosters = p;
    // The badge moves left to make room for the boosters. With one booster it sits at -60 and the
    // booster at 70; with three it sits at -180 and the boosters at -50, 55 and 160.
    const float badgeX = boosters == 0 ? 0 : -60.f * float(boosters);
    Picture(prize, "Moves", "art/app/continue/moves_badge.svg", {badgeX, 0}, {190, 190});
    ContinueLabel(prize, "TextAdd5", {badgeX, 10}, {120, 80}, 64, {1, 1, 1, 1}, true);
    for (int k = 0; k < boosters; ++k)
      Picture(prize, "Booster" + std::to_string(k + 1), kBoosterArt[k], {badgeX + 130.f + 105.f * float(k), 10},
              {110, 110});
    prize->SetActive(p == 0);
  }
  ContinueLabel(normal, "Text_1", {0, 10}, {560, 70}, 36, kDark, false);
  Picture(normal, "LifeIcon", "art/app/continue/broken_heart.svg", {-230, 110}, {76, 76});
  Text* warning = ContinueLabel(normal, "Text_2", {40, 110}, {440, 110}, 30, kWarning, false);
  warning->SetAlign(TextAlign::Left);

  // The streak panel and the deep-sea panel lie in the same place as Normal and start hidden.
  // Close_Click swaps them in one after another.
  Node* loss = ui::MakeNode(ui, "PushLvObj", {0.5f, 0.5f}, {600, 560});
  loss->Rect()->SetAnchoredPosition({0, -60});
  ContinueLabel(loss, "Text_WinStreak_1", {0, -210}, {520, 70}, 44, kDark, false);
  Node* crowns = ui::MakeNode(loss, "CrownBadge", {0.5f, 0.5f}, {300, 220});
  crowns->Rect()->SetAnchoredPosition({0, -60});
  // The crowns lie on top of each other and grow from 200 to 220 wide; RefreshLossWarnings shows
  // at most one of them.
  for (int c = 0; c < 3; ++c) {
    Image* crown = Picture(crowns, "", "art/app/continue/crown.svg", {0, 0}, {200 + 10.f * float(c), 160});
    crown->GetNode().SetName("Crown" + std::to_string(c + 1));
  }
  ContinueLabel(crowns, "TextCrownNum", {0, 20}, {120, 70}, 54, {1, 1, 1, 1}, true);
  // Beside the crowns, what the running events gathered in this level.
  stake_badges::Build(loss, 0.5f, -60);
  ContinueLabel(loss, "TextLossWarning", {0, 110}, {540, 100}, 32, kWarning, false);
  loss->SetActive(false);

  // The deep-sea run's prizes, which giving up loses; its rows come from the run itself.
  Node* deepSea = ui::MakeNode(ui, "DeepSeaObj", {0.5f, 0.5f}, {600, 560});
  deepSea->Rect()->SetAnchoredPosition({0, -60});
  ui::MakeNode(deepSea, "DeepSeaPrizeList", {0.5f, 0.4f}, {520, 300});
  Node* tip = ui::MakeNode(deepSea, "DeepSeaTip", {0.5f, 0.5f}, {540, 100});
  tip->Rect()->SetAnchoredPosition({0, 150});
  ContinueLabel(tip, "TextDeepSeaTip", {0, 0}, {540, 100}, 32, kWarning, false);
  deepSea->SetActive(false);

  // Pos_Left and Pos_Mid are empty markers. RefreshButtons copies their position to the Buy
  // button, so moving a marker moves the button.
  Node* left = ui::MakeNode(ui, "Pos_Left", {0.5f, 0.5f}, {10, 10});
  left->Rect()->SetAnchoredPosition({-kSideButtonX, kButtonsY});
  Node* mid = ui::MakeNode(ui, "Pos_Mid", {0.5f, 0.5f}, {10, 10});
  mid->Rect()->SetAnchoredPosition({0, kButtonsY});
  Button* buy = MakeButton(ui, "ButtonBuy", "art/ui/button_green.svg", {0, kButtonsY}, {270, 130});
  ContinueLabel(&buy->GetNode(), "TextBuy", {0, -26}, {230, 50}, 36, {1, 1, 1, 1}, true);
  Picture(&buy->GetNode(), "Coin", "art/ui/coin.svg", {-62, 24}, {48, 48});
  ContinueLabel(&buy->GetNode(), "Text_Price", {22, 24}, {140, 48}, 36, {1, 1, 1, 1}, true);
  Button* cash = MakeButton(ui, "ButtonCash", "art/ui/button_blue.svg", {kSideButtonX, kButtonsY}, {270, 130});
  ContinueLabel(&cash->GetNode(), "TextCash", {0, 0}, {230, 70}, 40, {1, 1, 1, 1}, true);
  // This shares the right-hand place with the cash button. That works because ChooseExtra returns
  // a single choice, so the two are not shown together.
  Button* video = MakeButton(ui, "ButtonFreeGet", "art/ui/button_blue.svg", {kSideButtonX, kButtonsY}, {270, 130});
  Picture(&video->GetNode(), "IconVideo", "art/level_ui/start_video_icon.svg", {-86, 0}, {64, 52});
  ContinueLabel(&video->GetNode(), "TextFreeGet", {30, 0}, {180, 90}, 30, {1, 1, 1, 1}, true);
  ContinueLabel(ui, "TextNotEnough", {0, 350}, {560, 50}, 30, kWarning, false)->GetNode().SetActive(false);

  // The eye and its words stand on a strip across the bottom, over the pet and booster bar
  // (which wait while the offer is up), so neither covers a slot nor the cubes.
  Image* strip = ui::MakeImage(&window, "SeeTheBoardStrip", "art/app/continue/see_board_strip.svg", {0.5f, 1}, {720, 150});
  strip->SetRaycastTarget(true);
  ui::MakeButton(&window, "ButtonSeeTheBoard", "art/app/continue/see_board.svg", {110, 110}, {0.08f, 0.97f});
  Node* seeText = ui::MakeNode(&window, "SeeTheBoardLabel", {0.86f, 0.965f}, {480, 60});
  auto* seeLabel = seeText->AddComponent<Text>();
  seeLabel->SetFontSize(32);
  seeLabel->SetAlign(TextAlign::Center);
  seeLabel->SetOutline(true, kOutline, 3);
  seeLabel->SetBestFit(true, 18);
  seeLabel->SetWrap(false);
  seeLabel->SetRaycastTarget(false);
  // Awake looks the label up under this name, not under the one it was created with.
  seeText->SetName("TextSeeTheBoard");
  // It lies in the same place as the label above; SeeTheBoard_Click shows one of them at a time.
  Node* backText = ui::MakeNode(&window, "TextClickToBack", {0.86f, 0.965f}, {480, 60});
  auto* backLabel = backText->AddComponent<Text>();
  backLabel->SetFontSize(40);
  backLabel->SetAlign(TextAlign::Center);
  backLabel->SetOutline(true, kOutline, 3);
  backLabel->SetBestFit(true, 18);
  backLabel->SetWrap(false);
  backLabel->SetRaycastTarget(false);
  backText->SetActive(false);
  // The shop's gift on offer sells from under the panel (when the shop has one to show).
  if (Links().buildReliveGiftPack) {
    Links().buildReliveGiftPack(&window, [] {
      // The window is looked up when the callback runs. This code runs before the component
      // exists, and the window may be gone by the time the callback comes.
      if (MovesUseOutWindow* w = Instance()) w->ResetPanel();
    });
    if (Node* gift = window.FindChild("ReliveGiftPack")) gift->SetLocalScale(kGiftPackScale);
  }
  // The season pass on sale under the body, as the gift is.
  if (PassEntry().buildTravelPass)
    PassEntry().buildTravelPass(&window, [] {
      if (MovesUseOutWindow* w = Instance()) w->ResetPanel();
    });
  window.AddComponent<MovesUseOutWindow>();
}

// An active root is not enough: the pack counts as shown when at least one of its direct children
// is switched on.
bool MovesUseOutWindow::GiftPackShown() const {
  if (!mReliveGiftPack || !mReliveGiftPack->ActiveInHierarchy()) return false;
  for (const auto& child : mReliveGiftPack->Children())
    if (child->ActiveSelf()) return true;
  return false;
}

bool MovesUseOutWindow::TravelPassShown() const { return mTravelPass && mTravelPass->ActiveInHierarchy(); }

void MovesUseOutWindow::RefreshTravelPass() {
  if (!mTravelPass) return;
  // The pass is offered to players who cannot pay the price in coins, and only while its own flag
  // allows it.
  const bool offered = PlayerDataManager::Instance().Inventory().gold < Price() && entry_links::Flag(PassEntry().travelPassOffered);
  mTravelPass->SetActive(offered);
  // Above the gift when both are on offer.
  if (offered && mTravelPass->Rect())
    mTravelPass->Rect()->SetAnchoredPosition({0, GiftPackShown() ? -kTravelPassAboveGift : -kTravelPassAlone});
}

// Stops any running move of the panel and puts it back at the centre. The gift and pass builders
// call it through their callbacks.
void MovesUseOutWindow::ResetPanel() {
  if (!mUI) return;
  Tweens().KillOwner(mUI);
  mUI->Rect()->SetAnchoredPosition({0, 0});
}

void MovesUseOutWindow::Awake() {
  Node& w = GetNode();
  mMask = w.FindChild("Mask");
  mUI = w.FindChild("UI");
  mReliveGiftPack = w.FindChild("ReliveGiftPack");
  mTravelPass = w.FindChild("TravelPassItem");
  mTextTitle = FindText(w, "TextTitle");
  mText_1 = FindText(w, "Text_1");
  mText_2 = FindText(w, "Text_2");
  mText_Price = FindText(w, "Text_Price");
  mNormal = w.FindDeep("Normal");
  mPushLvObj = w.FindDeep("PushLvObj");
  mDeepSeaObj = w.FindDeep("DeepSeaObj");
  mDeepSeaPrizeList = w.FindDeep("DeepSeaPrizeList");
  mDeepSeaTip = w.FindDeep("DeepSeaTip");
  mTextDeepSeaTip = FindText(w, "TextDeepSeaTip");
  mButtonClose = FindButton(w, "ButtonClose");
  mButtonBuy = FindButton(w, "ButtonBuy");
  mTextBuy = FindText(w, "TextBuy");
  mButtonCash = FindButton(w, "ButtonCash");
  mTextCash = FindText(w, "TextCash");
  mButtonFreeGet = FindButton(w, "ButtonFreeGet");
  mTextFreeGet = FindText(w, "TextFreeGet");
  mPos_Left = w.FindDeep("Pos_Left");
  mPos_Mid = w.FindDeep("Pos_Mid");
  for (int i = 0; i < 3; ++i) mCrownList[size_t(i)] = w.FindDeep("Crown" + std::to_string(i + 1));
  mTextCrownNum = FindText(w, "TextCrownNum");
  for (int i = 0; i < 4; ++i) {
    Node* prize = w.FindDeep("Prize" + std::to_string(i + 1));
    mPrizeList[size_t(i)] = prize;
    if (prize)
      if (Node* t = prize->FindChild("TextAdd5")) mText_Add_5_List.push_back(t->GetComponent<Text>());
  }
  mTextSeeTheBoard = FindText(w, "TextSeeTheBoard");
  mTextClickToBack = FindText(w, "TextClickToBack");
  mButtonSeeTheBoard = FindButton(w, "ButtonSeeTheBoard");
  mSeeTheBoardStrip = w.FindDeep("SeeTheBoardStrip");
  mText_WinStreak_1 = FindText(w, "Text_WinStreak_1");
  mTextLossWarning = FindText(w, "TextLossWarning");
  mTextNotEnough = FindText(w, "TextNotEnough");
  // The resting x of each body panel is kept, because SwapPanel slides them sideways and needs
  // somewhere to bring them back to; OnDisable restores from the same values.
  if (mNormal) normalX_ = mNormal->Rect()->AnchoredPosition().x;
  if (mPushLvObj) pushLvX_ = mPushLvObj->Rect()->AnchoredPosition().x;
  if (mDeepSeaObj) deepSeaX_ = mDeepSeaObj->Rect()->AnchoredPosition().x;
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
  if (mButtonBuy) mButtonBuy->OnClick([this] { Buy_Click(); });
  if (mButtonCash) mButtonCash->OnClick([this] { Cash_Click(); });
  if (mButtonFreeGet) mButtonFreeGet->OnClick([this] { FreeGet_Click(); });
  if (mButtonSeeTheBoard) mButtonSeeTheBoard->OnClick([this] { SeeTheBoard_Click(); });
  mAc_ESC = [this](Node*) { OnBackKey(); };
}

void MovesUseOutWindow::Start() {
  ApplyTexts();
  // Coins bought in the shop over the offer change what it asks for.
  PlayerDataManager::Instance().mAc_Refresh.Connect(*this, [this] {
    // Paying with coins fires this refresh too. leaving_ is already set by then, so the buttons do
    // not change while the panel slides out.
    if (Shown() && !leaving_) RefreshButtons();
  });
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] {
    ApplyTexts();
    RefreshBundle();
    RefreshLossWarnings();
    RefreshButtons();
  });
}

void MovesUseOutWindow::ApplyTexts() {
  if (mTextTitle) cover_layout::ApplyText(*mTextTitle, "OutOfMoves");
  if (mTextBuy) cover_layout::ApplyText(*mTextBuy, "PlayOn");
  if (mTextFreeGet) cover_layout::ApplyText(*mTextFreeGet, "OrWatchAVideo");
  if (mTextSeeTheBoard) cover_layout::ApplyText(*mTextSeeTheBoard, "SeeTheBoard");
  if (mTextClickToBack) cover_layout::ApplyText(*mTextClickToBack, "ClickToBack");
  if (mText_WinStreak_1) cover_layout::ApplyText(*mText_WinStreak_1, "WinStreak");
  if (mTextNotEnough) cover_layout::ApplyText(*mTextNotEnough, "NotEnoughCoins");
  if (mTextDeepSeaTip) cover_layout::ApplyText(*mTextDeepSeaTip, "DeepSeaPrizeTip");
  auto& loc = LocalizationManager::Instance();
  for (Text* t : mText_Add_5_List)
    if (t) {
      t->SetText("+5");
      t->SetLanguage(loc.GetFont());
    }
}

void MovesUseOutWindow::OnEnable() {
  WindowBase::OnEnable();
  NativeBridge& native = Platform().Native();
  // This -1 is paired with the +1 in OnDisable, and bannerGated_ remembers that it is owed. An
  // unpaired call would leave the gate count wrong for later screens.
  native.AddBannerGate(-1);
  native.HideBanner();
  bannerGated_ = true;
  InsertScreenAdsManager::Instance().CountTrigger();
  SendContinueMilestone("2_relive_window_imp");
  AudioManager::Instance().PlaySound(kShowSound);
  Show(mButtonSeeTheBoard, false);
  Show(mSeeTheBoardStrip, false);
  Show(mTextSeeTheBoard, false);
  Show(mTextClickToBack, false);
  Show(mUI, true);
  // The last showing may have ended while the panel was still growing back from a fifth of its
  // size, so the scale is set again.
  if (mUI) mUI->SetLocalScale({1, 1});
  SetMaskAlpha(1);
  seeBoardBusy_ = false;
  leaving_ = false;
  // Each flag stands for one warning still to be shown before the window may close. They are set
  // per showing, so a reopened offer warns again.
  lossPanelPending_ = HasProgressToLose();
  deepSeaPanelPending_ = ShowDeepSeaPrizes();
  Refresh();
}

// Fills the rows of the run's prizes and reports whether there is anything to lose; OnEnable uses
// the answer to decide if the deep-sea panel takes part in closing.
bool MovesUseOutWindow::ShowDeepSeaPrizes() {
  const bool atStake = mDeepSeaPrizeList && deep_sea_links::FillQuitPage(*mDeepSeaPrizeList);
  Show(mDeepSeaTip, atStake);
  return atStake;
}

void MovesUseOutWindow::OnDisable() {
  // Tasks that were waiting compare their saved epoch with this one and stop, so they do not act
  // on a window that was hidden and perhaps opened again.
  ++epoch_;
  board_ = nullptr;  // shown again, the offer waits on whichever board opens it then
  if (mUI) Tweens().KillOwner(mUI);
  if (mMask) Tweens().KillOwner(mMask);
  // The window can be hidden in the middle of a swap, with Normal switched off or moved aside.
  // Visibility and x are put back here so the next showing starts with Normal in place; y is left
  // as it is.
  Show(mNormal, true);
  Show(mPushLvObj, false);
  if (mNormal) mNormal->Rect()->SetAnchoredPosition({normalX_, mNormal->Rect()->AnchoredPosition().y});
  if (mPushLvObj) mPushLvObj->Rect()->SetAnchoredPosition({pushLvX_, mPushLvObj->Rect()->AnchoredPosition().y});
  Show(mDeepSeaObj, false);
  if (mDeepSeaObj) mDeepSeaObj->Rect()->SetAnchoredPosition({deepSeaX_, mDeepSeaObj->Rect()->AnchoredPosition().y});
  if (bannerGated_) {
    bannerGated_ = false;
    NativeBridge& native = Platform().Native();
    native.AddBannerGate(1);
    if (native.BannerAllowed()) native.ShowBanner();
  }
}

bool MovesUseOutWindow::Shown() const { return GetNode().ActiveInHierarchy(); }

// Falls back to the shared game status when the board is gone or not yet bound, so it can be
// called at any time.
int MovesUseOutWindow::ContinueCount() const {
  return BoardAlive(board_) ? board_->Status().continueCount : GamePlay::mGameStatus.continueCount;
}

int MovesUseOutWindow::Price() const {
  if (BoardAlive(board_)) return board_->GetContinuePrice(ProgressManager::kContinueBasePrice);
  return ProgressManager::kContinueBasePrice * std::max(1, ContinueCount());
}

// The gate for all payments. The window must be up and not leaving, its board must be the one on
// the HUD, and that board must still wait at a level end that has not been declined.
bool MovesUseOutWindow::OfferPending() const {
  if (!Shown() || leaving_ || !BoardAlive(board_)) return false;
  const GameStatus& s = board_->Status();
  return board_->Result() == GamePlay::Outcome::playing && s.levelEndPending && !s.continueDeclined;
}

// Brings the offer to its first page: the panel slides in from the side, Normal is shown and both
// loss panels are hidden. It runs from OnEnable and again from Bind, so the earlier slide is
// stopped before the new one starts.
void MovesUseOutWindow::Refresh() {
  AddMovesCounter::Instance().ResetDaily();
  RefreshTravelPass();
  if (mUI) {
    RectTransform* r = mUI->Rect();
    Tweens().KillOwner(mUI);
    r->SetAnchoredPosition({kSlideX, PanelY()});
    AnchoredMoveTo(*r, {0, PanelY()}, kSlideSeconds)
        .SetEase(Ease::OutBack, 1)
        .OnComplete([this] {
          // The gift or pass panel takes the place of the hint for seeing the board.
          const bool panel = GiftPackShown() || TravelPassShown();
          Show(mButtonSeeTheBoard, !panel);
          Show(mSeeTheBoardStrip, !panel);
          Show(mTextSeeTheBoard, !panel);
        })
        .Run();
  }
  Show(mTextNotEnough, false);
  RefreshButtons();
  Show(mNormal, true);
  Show(mPushLvObj, false);
  Show(mDeepSeaObj, false);
  RefreshBundle();
  RefreshLossWarnings();
}

// Sets the payment buttons from the current coins, price and video state. It is called again when
// coins or the language change, so it must give the same result when nothing has changed.
void MovesUseOutWindow::RefreshButtons() {
  const int price = Price();
  const int coins = PlayerDataManager::Instance().Inventory().gold;
  const bool videoReady = Platform().Native().IsRewardedVideoReady(kVideoUnit);
  const bool feature = FeatureAndStrategyManager::Instance().HasFeature(StrategyFeature::add_5_moves_ads);
  const Extra extra = ChooseExtra(coins, price, ContinueCount(), videoReady, feature);
  // Read before the button changes, so the impression is reported when the video appears and not
  // on each refresh.
  const bool videoWas = mButtonFreeGet && mButtonFreeGet->GetNode().ActiveSelf();
  Show(mButtonFreeGet, extra == Extra::video);
  Show(mButtonCash, extra == Extra::cash);
  if (extra == Extra::video && !videoWas) {
    SendContinueMilestone("2_relive_video_imp");
    Platform().AdFunnel().TrackAdShowButton(kPlacement);
  }
  if (mButtonBuy) {
    // Alone, Buy stands in the middle; with a cash or video button beside it, it moves left.
    Node* place = extra == Extra::none ? mPos_Mid : mPos_Left;
    if (place) mButtonBuy->GetNode().Rect()->SetAnchoredPosition(place->Rect()->AnchoredPosition());
  }
  if (mText_Price) {
    if (price == 0) cover_layout::ApplyText(*mText_Price, "Free");
    else mText_Price->SetText(std::to_string(price));
  }
  if (mTextCash) {
    // A catalogue without the product shows no price, and its button starts nothing.
    auto product = CommodityCatalog::Instance().GetCommodity(kContinueCommodity);
    mTextCash->SetText(product ? product->GetPriceInfo() : std::string());
  }
}

void MovesUseOutWindow::RefreshBundle() {
  const Bundle b = BundleFor(ContinueCount());
  for (int i = 0; i < int(mPrizeList.size()); ++i) Show(mPrizeList[size_t(i)], i == b.picture);
  if (mText_1 && *b.textKey) cover_layout::ApplyText(*mText_1, b.textKey);
}

void MovesUseOutWindow::RefreshLossWarnings() {
  const PushLevelManager& streaks = PushLevelManager::Instance();
  const int streak = streaks.AtStake() ? streaks.WinCount() : 0;
  // A streak of 1 gives crown 0, 2 gives crown 1, and 3 or more gives crown 2. A streak of 0 gives
  // -1, which matches no crown, so all three are hidden.
  const int crown = streak < 1 ? -1 : std::min(streak, 3) - 1;
  for (int i = 0; i < 3; ++i) Show(mCrownList[size_t(i)], i == crown);
  Node* crowns = mPushLvObj ? mPushLvObj->FindDeep("CrownBadge") : nullptr;
  Show(crowns, streak > 0);
  if (mTextCrownNum) mTextCrownNum->SetText(std::to_string(streak));
  if (mText_WinStreak_1) Show(&mText_WinStreak_1->GetNode(), streak > 0);
  // The event badges are filled before the text is chosen, because the warning's wording depends
  // on whether the streak, the events or both are at risk.
  const bool events = mPushLvObj && stake_badges::Fill(*mPushLvObj, crowns);
  const char* key = LossTextKey(streak > 0, events);
  if (mText_2) cover_layout::ApplyText(*mText_2, key);
  if (mTextLossWarning) cover_layout::ApplyText(*mTextLossWarning, key);
}

// The argument is a share of the full mask, not the final opacity: 1 gives 0.78 and 0.5 gives
// 0.39. The share is kept so that a fade can start from where the mask stands.
void MovesUseOutWindow::SetMaskAlpha(float alpha) {
  if (!mMask) return;
  if (auto* image = mMask->GetComponent<Image>()) image->SetColor({0, 0, 0, kMaskAlpha * alpha});
  maskAlpha_ = alpha;
}

// Pays with coins. The click is reported before the checks, so taps that lead to the shop count as
// clicks, while the coin_pay milestone is sent once the coins are known to suffice.
void MovesUseOutWindow::Buy_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  SendContinueMilestone("2_relive_buy_click");
  if (!OfferPending()) return;
  const int price = Price();
  PlayerDataManager& data = PlayerDataManager::Instance();
  if (data.Inventory().gold < price) {
    // The offer stays open under the shop; with no shop to go to it says why.
    if (!OpenShop(kShopPlace)) Show(mTextNotEnough, true);
    return;
  }
  SendContinueMilestone("2_relive_coin_pay");
  // The inventory is changed as a copy and stored as a whole; without SetInventory the coins would
  // not be taken.
  PlayerInventory inv = data.Inventory();
  inv.SetGold(inv.gold - price);
  data.SetInventory(inv);
  if (price > 0) PlayerInventory::ReportGoldCost(CoinCostType::relive, price);
  // This comes before RunRefresh because it sets leaving_, which keeps the refresh from
  // rearranging the buttons of an offer that is already paid.
  AddMoves(true);
  data.RunRefresh();
}

void MovesUseOutWindow::Cash_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  if (!OfferPending()) return;
  if (!CommodityCatalog::Instance().GetCommodity(kContinueCommodity)) return;
  GameInterfaceManager& receiver = Platform().Receiver();
  // A purchase already under way is not started twice, and the blocker opens after this check, so
  // it goes up only together with a new purchase.
  if (receiver.IsPurchasePending(kContinueCommodity)) return;
  // The blocker holds every tap until the store answers; the receiver takes it down.
  PanelHelper::Instance().OpenWindow(BuyBlockWindow::kType);
  receiver.BuyProductByIndex(kContinueCommodity);
}

void MovesUseOutWindow::FreeGet_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  SendContinueMilestone("2_relive_video_click");
  if (!OfferPending()) return;
  GameInterfaceManager& receiver = Platform().Receiver();
  // While this offer's video is pending, further taps start nothing, though each is still reported
  // as a click.
  if (receiver.PendingVideo() == kPlacement) return;
  receiver.SetCurrentPlacement(kPlacement);
  receiver.PlayVideoAds(kVideoUnit);
}

// The video pays in moves, without dropping boosters. The offer is checked again here, because it
// can close or be paid another way while the video plays.
void MovesUseOutWindow::OnAdRewarded() {
  MovesUseOutWindow* w = Instance();
  if (!w || !w->OfferPending()) {
    Log::Info("continue video paid with no offer waiting; nothing added");
    return;
  }
  SendContinueMilestone("2_relive_video_pay");
  AddMovesCounter::Instance().IncrementDailyCount();
  w->AddMoves(false);
}

// Cash buys the same as coins, boosters included. With no offer waiting the purchase is turned
// into kLateContinueCoins, so the player is not left empty-handed.
void MovesUseOutWindow::OnCashPurchased() {
  MovesUseOutWindow* w = Instance();
  if (w && w->OfferPending()) {
    w->AddMoves(true);
    return;
  }
  // Paid for moves no level waits for: the player keeps what the money was worth.
  Log::Info("continue bought with no offer waiting; credited as coins");
  PlayerDataManager& data = PlayerDataManager::Instance();
  PlayerInventory inv = data.Inventory();
  inv.SetGold(inv.gold + kLateContinueCoins);
  data.SetInventory(inv);
  PlayerInventory::ReportGoldGain(CoinGainSource::pay, kLateContinueCoins);
  data.RunRefresh();
}

void MovesUseOutWindow::ReportContinueMilestone() const {
  const int n = ContinueCount();
  // Counts 0 and 1 report the first milestone, 2 the second and 3 or more the third. It is sent
  // before AcceptContinue, so the count is the one this offer was made for.
  SendContinueMilestone(n <= 1 ? "1_relive_one_lv" : n == 2 ? "1_relive_two_lv" : "1_relive_three_lv");
}

// Where coins, cash and video meet once payment is settled. It charges nothing itself, so callers
// must have checked OfferPending and taken the price first.
void MovesUseOutWindow::AddMoves(bool dropBoosters) {
  leaving_ = true;  // one payment per offer: every later tap or payout finds it taken
  ReportContinueMilestone();
  AudioManager::Instance().PlaySound(kPaidSound);
  flow_ = Tasks().Start(this, SlideOutAndResume(dropBoosters));
}

// Slides the panel out and then lets the board play on. The board is touched after the slide, so
// play does not resume behind a moving panel.
Task MovesUseOutWindow::SlideOutAndResume(bool dropBoosters) {
  const int epoch = epoch_;
  Show(mButtonSeeTheBoard, false);
  Show(mSeeTheBoardStrip, false);
  Show(mTextSeeTheBoard, false);
  if (mUI) AnchoredMoveTo(*mUI->Rect(), {-kSlideX, PanelY()}, kSlideSeconds).SetEase(Ease::InBack, 1).Run();
  co_await Seconds(kSlideSeconds);
  // If the window was hidden during the slide, board_ was cleared and may belong to another offer
  // by now, so this task goes no further.
  if (epoch != epoch_) co_return;
  GamePlay* board = board_;
  if (BoardAlive(board)) {
    // The bundle is read before the continue is accepted, so it matches the picture the player
    // paid for.
    const Bundle bundle = BundleFor(board->Status().continueCount);
    board->AcceptContinue();
    pet_links::NotifyContinue();
    if (dropBoosters && bundle.rockets + bundle.bombs + bundle.colourBalls > 0)
      if (GameWindow* hud = GameWindow::Instance())
        hud->GetNode().AddChild("ContinuePropDrop")->AddComponent<ContinuePropDrop>(*board, bundle.rockets,
                                                                                   bundle.bombs, bundle.colourBalls);
  }
  PanelHelper::Instance().HideWindow(kType);
}

// Leaving takes one tap per warning still pending. With a streak and a deep-sea run at stake, the
// first tap shows the streak panel, the second the deep-sea panel and the third leaves; with
// nothing at stake the first tap leaves.
void MovesUseOutWindow::Close_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  if (leaving_) return;
  // An offer that was never bound has no level to give up, so it just closes.
  if (!board_) {
    PanelHelper::Instance().HideWindow(kType);
    return;
  }
  if (lossPanelPending_) {
    lossPanelPending_ = false;
    flow_ = Tasks().Start(this, SwapPanel(mNormal, mPushLvObj, pushLvX_));
    return;
  }
  // When this is the first warning, Normal is still up and is the panel that slides away.
  if (deepSeaPanelPending_) {
    deepSeaPanelPending_ = false;
    // Whichever panel shows goes; the loss panel when both do.
    Node* shown = mPushLvObj && mPushLvObj->ActiveSelf() ? mPushLvObj : mNormal;
    flow_ = Tasks().Start(this, SwapPanel(shown, mDeepSeaObj, deepSeaX_));
    return;
  }
  leaving_ = true;
  flow_ = Tasks().Start(this, SlideOutAndLeave());
}

// Slides one panel out to the side and hides it, then brings the other in from that same side. A
// null panel on either end skips its half.
Task MovesUseOutWindow::SwapPanel(Node* out, Node* in, float inX) {
  const int epoch = epoch_;
  if (out) {
    co_await WaitTween(
        AnchoredMoveTo(*out->Rect(), {kSlideX, out->Rect()->AnchoredPosition().y}, kPanelSwapSeconds)
            .SetEase(Ease::InBack)
            .Run());
    // Hiding the window already put the panels back in place; going on from here would switch off
    // a panel the next showing needs.
    if (epoch != epoch_) co_return;
    out->SetActive(false);
  }
  if (!in) co_return;
  in->SetActive(true);
  RectTransform* r = in->Rect();
  r->SetAnchoredPosition({kSlideX, r->AnchoredPosition().y});
  AnchoredMoveTo(*r, {inX, r->AnchoredPosition().y}, kPanelSwapSeconds).SetEase(Ease::OutBack).Run();
}

Task MovesUseOutWindow::SlideOutAndLeave() {
  const int epoch = epoch_;
  Show(mButtonSeeTheBoard, false);
  Show(mSeeTheBoardStrip, false);
  Show(mTextSeeTheBoard, false);
  if (mUI)
    co_await WaitTween(
        AnchoredMoveTo(*mUI->Rect(), {-kSlideX, PanelY()}, kSlideSeconds).SetEase(Ease::InBack).Run());
  // As in the paying path, a window hidden during the slide must not be closed by this older task.
  if (epoch != epoch_) co_return;
  AfterSlideOut();
}

void MovesUseOutWindow::AfterSlideOut() {
  // Taken before HideWindow, because OnDisable clears board_; the steps below and the pack's
  // callbacks work with this copy.
  GamePlay* board = board_;
  PanelHelper::Instance().HideWindow(kType);
  // Fail counts 3, 6 and 9 qualify. The check for at least 1 is needed because 0 also divides
  // evenly by 3.
  const bool everyThirdFail = BoardAlive(board) && board->Level().failCount >= 1 && board->Level().failCount % 3 == 0;
  const bool packOffered =
      everyThirdFail || FeatureAndStrategyManager::Instance().HasFeature(StrategyFeature::showGiftPackWhileFail);
  // The pack's own pacing decides whether it opens; bought goods come back to this offer.
  if (packOffered && OfferRevivePack([board] { GiveUp(board); }, [board] {
        // A purchase in the pack brings the player back to the offer if the level is still there;
        // otherwise the level is given up.
        gPackOpen = false;
        if (BoardAlive(board)) OpenFor(*board);
        else GiveUp(board);
      })) {
    // The offer is hidden now, so this flag alone tells AwaitingPlayer that the level end still
    // waits. GiveUp is left to the pack's callbacks.
    gPackOpen = true;
    return;
  }
  GiveUp(board);
}

// Switches between the panel and a clear view of the board. The first tap hides the panel and
// fades the mask to 0; the next fades it back and lets the panel grow in.
void MovesUseOutWindow::SeeTheBoard_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  if (seeBoardBusy_ || !mMask) return;
  // Taps during a fade are ignored, so the two directions cannot run against each other. The end
  // of either fade clears this, and so does OnEnable, in case hiding the window cut the fade
  // short.
  seeBoardBusy_ = true;
  auto alpha = [this] { return maskAlpha_; };
  auto setAlpha = [this](float a) { SetMaskAlpha(a); };
  if (mUI && mUI->ActiveSelf()) {
    Show(mUI, false);
    Show(mTextSeeTheBoard, false);
    // The mask keeps taking raycasts while it is invisible, so the board can be looked at but not
    // played.
    To(mMask, alpha, setAlpha, 0.f, kMaskFadeSeconds)
        .OnComplete([this] {
          Show(mTextClickToBack, true);
          seeBoardBusy_ = false;
        })
        .Run();
    return;
  }
  Show(mTextClickToBack, false);
  To(mMask, alpha, setAlpha, 1.f, kMaskFadeSeconds).OnComplete([this] { seeBoardBusy_ = false; }).Run();
  if (!mUI) return;
  Show(mUI, true);
  mUI->SetLocalScale({0.2f, 0.2f});
  ScaleTo(*mUI, 1.f, kMaskFadeSeconds, Ease::OutBack).OnComplete([this] { Show(mTextSeeTheBoard, true); }).Run();
}

// While the panel is hidden to show the board, the back key brings it back instead of closing, so
// the offer cannot be left unseen.
void MovesUseOutWindow::OnBackKey() {
  if (mUI && mUI->ActiveSelf()) Close_Click();
  else SeeTheBoard_Click();
}

}  // namespace pf

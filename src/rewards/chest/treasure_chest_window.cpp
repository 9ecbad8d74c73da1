/*
 * Runs a reward chest from the drop of the box to the payment of its prizes. Enabling the window
 * drops the box and then offers Open, which draws the prizes and deals the cards; the end of the
 * reveal brings up Claim and perhaps the video offer. Claim pays and closes, while a finished
 * video pays the first draw and loops back to a new box and reveal. Both ways share mPrizeList,
 * the draw not yet paid, and four flags that limit each opening to one claim, one video and one
 * accounting. OnDisable resets all of this for the next opening.
 */
#include "rewards/chest/treasure_chest_window.hpp"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/fx/skeleton_animation.hpp"
#include "engine/motion/sequence.hpp"
#include "engine/motion/task.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/app_random.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/chest_links.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "player/feature_and_strategy_manager.hpp"
#include "player/player_data_manager.hpp"
#include "rewards/chest/chest_card_reveal.hpp"
#include "rewards/chest/treasure_chest_element.hpp"
#include "rewards/common/reward_grant.hpp"

namespace pf {
namespace {

constexpr const char* kClickSound = "qox_sound_button_clicked";
// Coins per flying icon: draws of 50, 80, 100 and 150 send 10, 16, 20 and 30 icons.
constexpr int kCoinsPerIcon = 5;
constexpr float kBoxScale = 0.95f;
// The paired buttons are 330 apart and 300 wide, which leaves a gap of 30 between them.
const Vec2 kClaimAlone{0, 450}, kClaimBeside{165, 450}, kAdsBeside{-165, 450};

void Click() { AudioManager::Instance().PlaySound(kClickSound); }

// The chest's own attribution tokens: one for the star chest, one for the progress chest.
void ChestMilestone(const char* key, bool star) {
  const std::string& token = Platform().Analytics().UnlistedToken(key, star ? 0 : 1);
  // An empty token means there is nothing to report, so the milestone is skipped.
  if (!token.empty()) Platform().Native().TrackMilestone(token);
}

void Show(Node* n, bool on) {
  if (n) n->SetActive(on);
}
Node* NodeOf(Button* b) { return b ? &b->GetNode() : nullptr; }

// Switches the hit image on the button node itself. The visible picture is a child that takes no
// raycasts, so scaling it to zero would not stop taps.
void SetClickable(Button* b, bool on) {
  if (!b) return;
  if (Image* img = b->GetNode().GetComponent<Image>()) img->SetRaycastTarget(on);
}

void Pop(Button* b) { chest_card_reveal::PopIn(b ? b->GetNode().FindChild("Image") : nullptr); }

void Place(Button* b, Vec2 at) {
  if (RectTransform* r = b ? b->GetNode().Rect() : nullptr) r->SetAnchoredPosition(at);
}

// A button whose picture sits on a child "Image" holding its label "Text".
Button* ChestButton(Node* ui, const char* name, const char* sprite, Vec2 at) {
  Button* b = ui::MakeButton(ui, name, "art/ui/background_black.svg", {300, 110}, {0.5f, 0.5f});
  if (Image* hit = b->GetNode().GetComponent<Image>()) hit->SetColor({0, 0, 0, 0.01f});
  b->GetNode().Rect()->SetAnchoredPosition(at);
  Image* img = ui::MakeImage(&b->GetNode(), "Image", sprite, {0.5f, 0.5f}, {300, 110});
  img->SetRaycastTarget(false);
  Text* t = dialog_kit::Label(&img->GetNode(), "Text", {0.5f, 0.5f}, {270, 80}, 40, {1, 1, 1, 1});
  t->SetOutline(true, dialog_kit::kDark, 4);
  b->GetNode().SetActive(false);
  return b;
}

}  // namespace

TreasureChestWindow* TreasureChestWindow::Instance = nullptr;

TreasureChestWindow::TreasureChestWindow() { Instance = this; }
TreasureChestWindow::~TreasureChestWindow() {
  // Only the window that is still registered clears the pointer, so destroying an older one leaves
  // a newer one in place.
  if (Instance == this) Instance = nullptr;
}

// Builds the tree that Awake searches by name, so names must be changed in both. The window
// component is added last, when the nodes and the card components are already there.
void TreasureChestWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  Node* bg = ui::MakeStretched(&window, "ImageBG");
  auto* bgImage = bg->AddComponent<Image>();
  bgImage->SetColor({1, 1, 1, 0});
  bgImage->SetRaycastTarget(true);  // nothing below is tapped through the chest
  Node* ui = ui::MakeStretched(&window, "ui");
  Image* glow = ui::MakeImage(ui, "EffectBoxGlow", "art/app/chest/box_glow.svg", {0.5f, 0.5f}, {520, 520});
  glow->SetRaycastTarget(false);
  glow->GetNode().Rect()->SetAnchoredPosition({0, 120});
  glow->GetNode().SetActive(false);
  Node* content = ui::MakeNode(ui, "Content", {0.5f, 0.5f}, {1, 1});
  content->Rect()->SetAnchoredPosition({0, 140});
  ui::MakeNode(ui, "Pos_Start", {0.5f, 0.5f}, {1, 1})->Rect()->SetAnchoredPosition({0, 120});
  ui::MakeNode(ui, "CoinStartPos", {0.5f, 0.5f}, {1, 1})->Rect()->SetAnchoredPosition({0, 100});
  chest_card_reveal::BuildCards(ui);
  for (int i = 0; i < 3; ++i)
    if (Node* card = ui->FindChild("element_" + std::to_string(i))) card->AddComponent<TreasureChestElement>();
  ChestButton(ui, "ButtonOpen", "art/ui/button_green.svg", kClaimAlone);
  ChestButton(ui, "ButtonClaim", "art/ui/button_green.svg", kClaimAlone);
  Button* ads = ChestButton(ui, "ButtonAds", "art/ui/button_blue.svg", kAdsBeside);
  if (Node* img = ads->GetNode().FindChild("Image"))
    ui::MakeImage(img, "Video", "art/app/rewards/sparkle.svg", {0.12f, 0.2f}, {44, 44})->SetRaycastTarget(false);
  window.AddComponent<TreasureChestWindow>();
}

void TreasureChestWindow::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("ui");
  if (Node* bg = w.FindChild("ImageBG")) mImageBG = bg->GetComponent<Image>();
  if (!mUI) return;
  mContent = mUI->FindChild("Content");
  mEffectBoxGlow = mUI->FindChild("EffectBoxGlow");
  mButtonOpen = FindButton(*mUI, "ButtonOpen");
  mButtonClaim = FindButton(*mUI, "ButtonClaim");
  mButtonAds = FindButton(*mUI, "ButtonAds");
  mPos_Start = mUI->FindChild("Pos_Start");
  mCoinStartPos = mUI->FindChild("CoinStartPos");
  for (int i = 0; i < 3; ++i)
    if (Node* card = mUI->FindChild("element_" + std::to_string(i)))
      if (auto* e = card->GetComponent<TreasureChestElement>()) e->mRoot = this;
}

void TreasureChestWindow::Start() {
  if (mButtonOpen) mButtonOpen->OnClick([this] { Open_Click(); });
  if (mButtonClaim) mButtonClaim->OnClick([this] { Claim_Click(); });
  if (mButtonAds) mButtonAds->OnClick([this] { OnceMore_Click(); });
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
  // The back key is swallowed: the chest is left only through Claim.
  mAc_ESC = [](Node*) {};
}

void TreasureChestWindow::RefreshTexts() {
  const std::pair<Button*, const char*> labels[] = {{mButtonOpen, "Open"}, {mButtonClaim, "Claim"}, {mButtonAds, "OnceMore"}};
  for (auto [b, key] : labels)
    if (Node* img = b ? b->GetNode().FindChild("Image") : nullptr)
      if (Text* t = FindText(*img, "Text")) cover_layout::ApplyText(*t, key);
}

// Only stores the request; nothing is drawn until Open is tapped. The type later selects the ad
// placement and what the chest costs.
void TreasureChestWindow::Setup(EPrizeType type, std::function<void()> closed, std::function<void()> collected) {
  mPrizeType = type;
  mAc_Close = std::move(closed);
  mAc_Collected = std::move(collected);
}

int TreasureChestWindow::RandomGold() {
  // A roll of 0 lands in the default branch and gives 50.
  switch (AppRandomBelow(4)) {
    case 1: return 80;
    case 2: return 100;
    case 3: return 150;
    default: return 50;
  }
}

std::vector<ShopRewardItem> TreasureChestWindow::DrawPrizes() {
  static const ShopRewardItem kBoosters[] = {
      {ItemKind::prop_RandomPosRocket, 1, "qox_shopItem_Rocket", "Missile"},
      {ItemKind::prop_RandomPosBomb, 1, "qox_shopItem_Bomb", "Bomb"},
      {ItemKind::prop_RandomPosBall, 1, "qox_shopItem_ColorBall", "Compass"},
  };
  std::vector<ShopRewardItem> list;
  // Rolled before the coin amount. Swapping the two would change which prizes a given random
  // sequence yields.
  const int booster = AppRandomBelow(3);
  list.emplace_back(ItemKind::gold, RandomGold(), "qox_shopItem_Coin", "Coin");
  list.push_back(kBoosters[booster]);
  return list;
}

void TreasureChestWindow::Draw() {
  // Both kinds of chest draw alike.
  mPrizeList = DrawPrizes();
  // Positions come from the number of prizes, and the card list is rebuilt to match them, so the
  // reveal must start after this.
  mCardPosList = chest_card_reveal::Layout(int(mPrizeList.size()));
  mCardList.clear();
  for (std::size_t i = 0; i < mCardPosList.size(); ++i)
    if (Node* card = mUI ? mUI->FindChild("element_" + std::to_string(i)) : nullptr) mCardList.push_back(card);
  // Pairs by index: the first card shows the coins, the second the booster.
  for (std::size_t i = 0; i < mCardList.size() && i < mPrizeList.size(); ++i)
    if (auto* e = mCardList[i]->GetComponent<TreasureChestElement>()) e->SetData(mPrizeList[i]);
}

void TreasureChestWindow::DropBox(float scale) {
  if (!mContent) return;
  mBox = chest_card_reveal::MakeBox(mContent, scale);
  // The sound waits 0.2 seconds on its own task, so the caller's timing is not held up by it.
  Tasks().Start(this, []() -> Task {
    co_await Seconds(0.2);
    AudioManager::Instance().PlaySound("qox_sound_boxDropDown");
  }());
}

void TreasureChestWindow::OnEnable() {
  WindowBase::OnEnable();
  chest_card_reveal::BlurBehind(true);
  if (mImageBG) {
    mImageBG->SetColor({1, 1, 1, 0});
    FadeTo(*mImageBG, 0.3f, 0.3f).Run();
  }
  // The box drops at 0.3 seconds, when the background fade ends, and Open appears at 1.2 seconds.
  // The window is passed as a parameter because captures would die with the temporary lambda,
  // while the coroutine frame keeps its parameters.
  flow_ = Tasks().Start(this, [](TreasureChestWindow* w) -> Task {
    co_await Seconds(0.3);
    w->DropBox(kBoxScale);
    co_await Seconds(0.9);
    Show(NodeOf(w->mButtonOpen), true);
  }(this));
}

// Puts back what an opening changed, so the same window can be shown again: hidden buttons,
// restored raycasts, reset cards and no box.
void TreasureChestWindow::OnDisable() {
  chest_card_reveal::BlurBehind(false);
  if (mImageBG) mImageBG->SetColor({1, 1, 1, 0});
  for (Button* b : {mButtonOpen, mButtonClaim, mButtonAds}) Show(NodeOf(b), false);
  Show(mEffectBoxGlow, false);
  SetClickable(mButtonClaim, true);
  SetClickable(mButtonAds, true);
  if (mUI) mUI->SetLocalScale(1.f);
  if (mUI)
    for (int i = 0; i < 3; ++i) chest_card_reveal::ResetCard(mUI->FindChild("element_" + std::to_string(i)));
  if (mBox) mBox->GetNode().Destroy();
  mBox = nullptr;
  mPrizeList.clear();
  // With accounted_ cleared, the next opening is charged for its own chest.
  mAdUsed = waitingAd_ = accounted_ = claimed_ = false;
}

void TreasureChestWindow::Open_Click() {
  Click();
  // Must come before StartReveal, which hands the card and position lists to the animation.
  Draw();
  Show(NodeOf(mButtonOpen), false);
  StartReveal();
}

// Shared by the first opening and the round after a video. Claim and the video offer appear only
// in the final callback, so neither can be tapped before the cards are out.
void TreasureChestWindow::StartReveal() {
  Vec2 start{0, 120};
  if (mPos_Start && mPos_Start->Rect()) start = mPos_Start->Rect()->AnchoredPosition();
  flow_ = Tasks().Start(this, chest_card_reveal::Reveal(
                                  mCardList, mCardPosList, start, mBox,
                                  [this](int i) {
                                    if (i < int(mCardList.size())) {
                                      PlayCardOpenEffect(mCardList[std::size_t(i)]);
                                      AudioManager::Instance().PlaySound("qox_sound_openCard");
                                    }
                                  },
                                  [this] {
                                    RefreshButton();
                                    Show(mEffectBoxGlow, true);
                                  }));
}

void TreasureChestWindow::PlayCardOpenEffect(Node* card) {
  if (!card) return;
  Image* fx = ui::MakeImage(card, "KaiPai", "art/app/chest/card_burst.svg", {0.5f, 0.5f}, {260, 260});
  fx->SetRaycastTarget(false);
  fx->GetNode().Rect()->SetAnchoredPosition({0, -5});
  UIHelper::SetSortingOrder(&fx->GetNode(), kEffectOrder);
  fx->GetNode().SetLocalScale(0.4f);
  ScaleTo(fx->GetNode(), 1.2f, 0.4f, Ease::OutSine).Run();
  FadeTo(*fx, 0, 1.2f).Run();
  // The tweens last 1.2 seconds at most, so they have ended when the node goes.
  fx->GetNode().Destroy(2);
}

void TreasureChestWindow::RefreshButton() {
  Show(NodeOf(mButtonClaim), true);
  Pop(mButtonClaim);
  const bool star = mPrizeType == EPrizeType::starPrize;
  // The offer needs a ready video, a player without the no_ads_double feature, and an opening that
  // has not used its video. After the second draw the last test fails, and Claim stands alone in
  // the middle.
  const bool ads = Platform().Native().IsRewardedVideoReady(GetAdPlacementKey()) &&
                   !FeatureAndStrategyManager::Instance().HasFeature(StrategyFeature::no_ads_double) && !mAdUsed;
  Show(NodeOf(mButtonAds), ads);
  if (ads) {
    ChestMilestone("treasure_chest_video_offer", star);
    Pop(mButtonAds);
    Place(mButtonAds, kAdsBeside);
    Place(mButtonClaim, kClaimBeside);
  } else {
    Place(mButtonClaim, kClaimAlone);
  }
  Click();
}

// Changes only the inventory passed in; storing it is left to the caller.
void TreasureChestWindow::ApplyChestAccounting(PlayerInventory& inv, EPrizeType type) {
  if (type == EPrizeType::starPrize) {
    // Takes 20 stars and stops at zero: 27 leaves 7, and 12 leaves 0.
    inv.collectStars = std::clamp(inv.collectStars - kStarsPerChest, 0, INT_MAX);
    return;
  }
  // Past the last milestone there is no next chest: the mark stays where it is.
  const int next = ChestEntry().nextMilestone ? ChestEntry().nextMilestone(inv.progressPrizeLevel) : 0;
  if (next > 0) inv.progressPrizeLevel = next;
}

// Pays whatever mPrizeList holds at the moment, so the caller must close the window or empty the
// list afterwards, or the same draw could be paid again.
void TreasureChestWindow::GrantPrizes() {
  std::vector<GrantLine> lines;
  float lifeHours = 0;
  for (const ShopRewardItem& p : mPrizeList) {
    switch (p.kind) {
      case ItemKind::gold:
      case ItemKind::live:
      case ItemKind::prop_hammer:
      case ItemKind::prop_RandomPosRocket:
      case ItemKind::prop_RandomPosBomb:
      case ItemKind::prop_RandomPosBall:
      case ItemKind::prop_rocket_cross:
      case ItemKind::prop_ferrisWheel:
      case ItemKind::prop_rocket_V:
      case ItemKind::prop_rocket_H:
      case ItemKind::prop_bomb: lines.push_back({p.kind, p.count}); break;
      // Infinite life is counted in hours, not pieces, so it is summed here and added separately
      // below.
      case ItemKind::live_Infinite: lifeHours += p.hours; break;
      default: break;
    }
  }
  GrantRewards(lines, CoinGainSource::activity);
  // A chest is accounted for once per opening, also when a video paid its first draw.
  if (!accounted_) {
    accounted_ = true;
    PlayerDataManager& player = PlayerDataManager::Instance();
    // Read after GrantRewards, because a copy taken earlier would write back over any inventory
    // change the grant made.
    PlayerInventory inv = player.Inventory();
    ApplyChestAccounting(inv, mPrizeType);
    player.SetInventory(inv);
  }
  if (lifeHours > 0) PlayerDataManager::Instance().AddInfiniteLife(lifeHours);
}

// Pays before the closing animation starts, so the prizes do not depend on it finishing. The flag
// also makes a video that completes later count for nothing.
void TreasureChestWindow::Claim_Click() {
  if (claimed_) return;
  claimed_ = true;
  Click();
  GrantPrizes();
  SetClickable(mButtonClaim, false);
  SetClickable(mButtonAds, false);
  for (Button* b : {mButtonClaim, mButtonAds})
    if (Node* img = b ? b->GetNode().FindChild("Image") : nullptr) ScaleTo(*img, 0.f, 0.2f, Ease::Linear).Run();
  flow_ = Tasks().Start(this, chest_card_reveal::ShrinkAway(mCardList, mBox, [this] { FinishClose(); }));
}

// The coins must be summed before the window hides, since OnDisable empties the prize list.
void TreasureChestWindow::FinishClose() {
  if (mAc_Close) mAc_Close();
  FlyCoins();
  PanelHelper::Instance().HideWindow(kType);
}

void TreasureChestWindow::FlyCoins() {
  int sum = 0;
  for (const ShopRewardItem& p : mPrizeList)
    if (p.kind == ItemKind::gold) sum += p.count;
  // Moved out and then set to null, because a moved-from function has no defined content. The
  // callback thus runs once at most, either handed to the coin flight or called directly when
  // there are no coins.
  std::function<void()> collected = std::move(mAc_Collected);
  mAc_Collected = nullptr;
  if (sum > 0) {
    const Vec2 from = chest_card_reveal::ScreenPoint(GetNode(), mCoinStartPos);
    // The pf:: prefix is needed because the member of the same name hides the free function.
    pf::FlyCoins(from.x, from.y, sum / kCoinsPerIcon, std::move(collected));
  } else if (collected) {
    collected();
  }
}

void TreasureChestWindow::OnceMore_Click() {
  if (mAdUsed || claimed_) return;
  Click();
  // Set before the video is requested, so a completion is accepted however soon it arrives. If
  // none comes, mAdUsed is still false and the button can be tapped again.
  waitingAd_ = true;
  GameInterfaceManager& receiver = Platform().Receiver();
  receiver.SetCurrentPlacement(RewardedVideoPlacement::treasureBoxAds);
  receiver.PlayVideoAds(GetAdPlacementKey());
  ChestMilestone("treasure_chest_video_click", mPrizeType == EPrizeType::starPrize);
}

void TreasureChestWindow::RestartAfterAd() {
  // Only the video this opening asked for, once, while it still waits for Claim.
  if (!GetNode().ActiveInHierarchy() || !waitingAd_ || mAdUsed || claimed_) return;
  waitingAd_ = false;
  mAdUsed = true;
  for (Button* b : {mButtonAds, mButtonClaim}) Show(NodeOf(b), false);
  Show(mEffectBoxGlow, false);
  // Pays the first draw and charges for the chest. The later Claim pays the second draw but finds
  // accounted_ set, so the chest costs only once.
  GrantPrizes();
  for (Node* card : mCardList) chest_card_reveal::ResetCard(card);
  if (mBox) mBox->GetNode().Destroy();
  mBox = nullptr;
  // Emptied because this draw is now paid; the task below draws the new one.
  mPrizeList.clear();
  // There is no Open button this time: the box drops after 0.3 seconds and the cards follow a
  // second later.
  flow_ = Tasks().Start(this, [](TreasureChestWindow* w) -> Task {
    w->Draw();
    co_await Seconds(0.3);
    w->DropBox(kBoxScale);
    co_await Seconds(1);
    w->StartReveal();
  }(this));
}

}  // namespace pf

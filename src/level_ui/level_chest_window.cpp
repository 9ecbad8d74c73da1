/*
 * Runs the level chest from its drop to the payout. Enabling the window starts a coroutine that
 * draws the rewards, drops the chest, throws the items out one by one and then shows the buttons.
 * The rewards vector is the shared state: BuildRewards fills it, ShowElement displays it,
 * GrantRewards credits it and ResetItems empties it, so granting has to come before resetting. A
 * paid video grants the first draw and runs the chest a second time; claiming grants what is on
 * show and closes the window.
 */
#include "level_ui/level_chest_window.hpp"

#include <algorithm>
#include <string>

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
#include "frame/services/feature_links.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/services/pet_links.hpp"
#include "frame/services/reward_grant_links.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "level_ui/box_animation.hpp"
#include "level_ui/box_light_emitter.hpp"
#include "level_ui/level_chest_milestones.hpp"
#include "level_ui/victory_label.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "player/feature_and_strategy_manager.hpp"
#include "player/player_data_manager.hpp"
#include "player/progress_manager.hpp"

namespace pf {

// Set by the constructor and cleared by the destructor. The static PayVideo uses it to reach the
// window, and finds null when there is none.
LevelChestWindow* LevelChestWindow::sInstance = nullptr;

namespace {

constexpr Vec2 kChestSize{300, 260};
constexpr float kItemY = -130;  // canvas y runs down: above the chest's mouth
constexpr float kButtonY = 450;
constexpr float kButtonX = 165;
// The limit is inclusive. With milestones 20 apart from 9, 189 is the last to use the low tier and
// 209 the first to use the high one.
constexpr int kLowTierUpTo = 200;
constexpr int kLowTier[4] = {50, 80, 100, 120};
constexpr int kHighTier[4] = {120, 150, 180, 200};
constexpr auto kPlacement = RewardedVideoPlacement::levelChestAds;


// Swells from 0.2 to 1.04, dips to 0.96 and settles at 1, in 0.47 seconds altogether. The sequence
// is owned by the node itself.
void Pop(Node& n) {
  n.SetLocalScale(0.2f);
  Sequence{}
      .Append(ScaleTo(n, 1.04f, 0.15f, Ease::OutSine))
      .Append(ScaleTo(n, 0.96f, 0.16f, Ease::InOutSine))
      .Append(ScaleTo(n, 1.f, 0.16f, Ease::OutQuad))
      .Run(&n);
}

}  // namespace

// The x offset from the centre for one item in a centred row of one to five: index 0 of 3 lands at
// -225 and index 1 at 0. A count or index outside the table lands in the middle.
float LevelChestElement::LandingX(int index, int count) {
  static const std::vector<std::vector<float>> kRows = {
      {0}, {-150, 150}, {-225, 0, 225}, {-240, -80, 80, 240}, {-260, -130, 0, 130, 260}};
  if (count < 1 || count > int(kRows.size()) || index < 0 || index >= count) return 0;
  return kRows[size_t(count - 1)][size_t(index)];
}

// Picks the icon and text for one reward and starts its flight. The node must already be active at
// its start position, because the flight is worked out from where it stands now.
void LevelChestElement::Setup(const LevelChestReward& r, int index, int count) {
  struct Entry {
    int n;
    const char* icon;
    const char* unit = "";
  };
  const Entry entries[] = {{r.coins, "qox_shopItem_Coin"},         {r.randomPosRocket, "qox_shopItem_Rocket"},
                           {r.randomPosBomb, "qox_shopItem_Bomb"},   {r.randomPosBall, "qox_shopItem_ColorBall"},
                           {r.hammer, "qox_shopItem_Hammer"},        {r.crossRocket, "qox_shopItem_CrossRocket"},
                           {r.ferrisWheel, "qox_shopItem_FerrisWheel"}, {r.infiniteLifeMinutes, "qox_heart_Infinite", "m"},
                           {r.freeCoupons, "qox_shopItem_FreeCoupon"}, {r.popcorn, "shopItem_Popcorn"},
                           {r.milk, "shopItem_Milk"},                {r.cake, "shopItem_Cake"}};
  std::string icon, text;
  for (const Entry& e : entries) {
    // The first entry with a count of at least one decides the look, so a reward is expected to
    // carry a single kind. Five coins read as "×5", and 30 minutes of infinite life as "×30m".
    if (e.n < 1) continue;
    icon = IconContainer::Instance().GetIcon(e.icon);
    text = "\u00d7" + std::to_string(e.n) + e.unit;
    break;
  }
  // The pet that joins shows its face and its name.
  if (const auto pet = r.petKind ? pet_links::PetSlot(r.petKind) : std::nullopt) {
    // The pet's face replaces any icon chosen above. If its name has no text, the earlier text
    // stays, which is empty for a reward that holds only a pet.
    icon = IconContainer::Instance().GetIcon(pet->iconKey);
    if (auto name = LocalizationManager::Instance().GetText(pet->nameKey)) text = name->text;
  }
  if (mIcon) mIcon->SetOverrideSprite(icon);
  if (mTextNum) mTextNum->SetText(text);
  // Out of the chest's mouth, up and over to its place in the row.
  const Vec2 from = node->Rect()->AnchoredPosition();
  // With y running down, the turning point at to.y - 120 = -250 lies above the landing height of
  // -130. Each leg takes 0.125 seconds, so the flight ends together with the 0.25 second growth.
  const Vec2 to{LandingX(index, count), kItemY};
  node->SetLocalScale(0.5f);
  ScaleTo(*node, 1.f, 0.25f, Ease::OutBack).Run();
  // The completion handler keeps a pointer to this element, which lives in mElementList. That
  // vector must not grow or be cleared during a flight, or the pointer would dangle.
  AnchoredMoveTo(*node->Rect(), {(from.x + to.x) / 2, to.y - 120}, 0.125f, Ease::Linear).Run().OnComplete([this, to] {
    AnchoredMoveTo(*node->Rect(), to, 0.125f, Ease::Linear).Run();
  });
}

int LevelChestWindow::ChestCoins(int milestone, int roll) {
  // A roll outside 0 to 3 counts as 0. Roll 2 pays 100 at milestone 189 and 180 at milestone 209.
  const int r = roll < 0 || roll > 3 ? 0 : roll;
  return milestone <= kLowTierUpTo ? kLowTier[r] : kHighTier[r];
}

// Gives one coin, one booster and one food reward, with the pet in front if there is one, so three
// or four in all. The random source is passed in and called in a fixed order, roll(4), roll(3),
// roll(3), so given rolls give a known chest.
std::vector<LevelChestReward> LevelChestWindow::Draw(int milestone, const std::function<int(int)>& roll, int petKind) {
  std::vector<LevelChestReward> out;
  if (petKind != 0) {
    LevelChestReward pet;
    pet.petKind = petKind;
    // The pet has to stay first: Finish looks for it only at index 0 and flies it from the first
    // element's node.
    out.push_back(pet);
  }
  LevelChestReward coins;
  coins.coins = ChestCoins(milestone, roll(4));
  out.push_back(coins);
  LevelChestReward booster;
  switch (roll(3)) {
    case 0: booster.randomPosRocket = 1; break;
    case 1: booster.randomPosBomb = 1; break;
    default: booster.randomPosBall = 1; break;
  }
  out.push_back(booster);
  LevelChestReward food;
  switch (roll(3)) {
    case 0: food.popcorn = 1; break;
    case 1: food.milk = 1; break;
    default: food.cake = 1; break;
  }
  out.push_back(food);
  return out;
}

// Makes the node tree with the title, chest, items and buttons switched off; the opening sequence
// turns them on. Awake finds the nodes by the names given here, so the two must change together.
void LevelChestWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  Node* bg = ui::MakeStretched(&window, "ImageBG");
  auto* bgImage = bg->AddComponent<Image>();
  bgImage->SetColor({0.08f, 0.06f, 0.2f, 0});
  // The backdrop is invisible at first but still takes raycasts, so taps do not reach what lies
  // under it while the sequence plays.
  bgImage->SetRaycastTarget(true);
  Node* ui = ui::MakeStretched(&window, "UI");
  Image* title = ui::MakeImage(ui, "TitleBG", "art/app/victory/title_plate.svg", {0.5f, 0.2f}, {560, 130});
  title->SetRaycastTarget(false);
  MakeVictoryLabel(&title->GetNode(), "TextTitle", "Level rewards", 48, {0.5f, 0.5f}, {480, 80});
  title->GetNode().SetActive(false);
  Node* content = ui::MakeNode(ui, "Content", {0.5f, 0.55f}, kChestSize);
  Image* chest = ui::MakeImage(content, "Chest", "art/app/victory/chest.svg", {0.5f, 0.5f}, kChestSize);
  chest->SetRaycastTarget(false);
  chest->GetNode().AddComponent<BoxAnimation>();
  // Light rays turn behind the chest while it shows.
  chest->GetNode().AddComponent<BoxLightEmitter>()->Setup(content, "art/app/victory/light_ray.svg");
  chest->GetNode().SetActive(false);
  Node* start = ui::MakeNode(ui, "PosStart", {0.5f, 0.5f}, {1, 1});
  start->Rect()->SetAnchoredPosition({0, 60});
  Node* coinStart = ui::MakeNode(ui, "CoinStartPos", {0.5f, 0.5f}, {1, 1});
  // Level with the landed row, so the coins appear to leave from the items.
  coinStart->Rect()->SetAnchoredPosition({0, kItemY});
  for (int i = 0; i < kMaxItems; ++i) {
    Image* item = ui::MakeImage(ui, "Item" + std::to_string(i), "art/app/victory/reward_badge.svg", {0.5f, 0.5f},
                                {140, 140});
    item->SetRaycastTarget(false);
    Image* icon = ui::MakeImage(item, "Icon", "", {0.5f, 0.45f}, {104, 104});
    icon->SetRaycastTarget(false);
    MakeVictoryLabel(&item->GetNode(), "TextNum", "", 36, {0.5f, 0.5f}, {140, 50})->GetNode().Rect()->SetAnchoredPosition({0, 70});
    item->GetNode().SetActive(false);
  }
  Button* claim = ui::MakeButton(ui, "ButtonClaim", "art/ui/button_green.svg", {300, 110}, {0.5f, 0.5f});
  MakeVictoryLabel(&claim->GetNode(), "Text", "Claim", 42, {0.5f, 0.5f}, {270, 80});
  claim->GetNode().SetActive(false);
  Button* ads = ui::MakeButton(ui, "ButtonAds", "art/ui/button_blue.svg", {300, 110}, {0.5f, 0.5f});
  Image* video = ui::MakeImage(ads, "IconVideo", "art/level_ui/start_video_icon.svg", {0.18f, 0.5f}, {60, 48});
  video->SetRaycastTarget(false);
  video->GetNode().AddComponent<FreeAnimation>();
  MakeVictoryLabel(&ads->GetNode(), "Text", "Once more", 34, {0.5f, 0.5f}, {190, 70})->GetNode().Rect()->SetAnchoredPosition({40, 0});
  ads->GetNode().SetActive(false);
  window.AddComponent<LevelChestWindow>();
}

LevelChestWindow::LevelChestWindow() { sInstance = this; }

LevelChestWindow::~LevelChestWindow() {
  // Cleared only if it still points here, so destroying an older window does not drop a newer one.
  if (sInstance == this) sInstance = nullptr;
}

// Looks up the nodes Fill made. Anything missing leaves its pointer null, which is why the other
// methods test theirs before use.
void LevelChestWindow::Awake() {
  Node& w = GetNode();
  if (Node* bg = w.FindChild("ImageBG")) mImageBG = bg->GetComponent<Image>();
  Node* ui = w.FindChild("UI");
  if (!ui) return;
  mTitleBG = ui->FindChild("TitleBG");
  if (mTitleBG)
    if (Node* t = mTitleBG->FindChild("TextTitle")) mTextTitle = t->GetComponent<Text>();
  mContent = ui->FindChild("Content");
  if (mContent) chestObject = mContent->FindChild("Chest");
  mPos_Start = ui->FindChild("PosStart");
  mCoinStartPos = ui->FindChild("CoinStartPos");
  for (int i = 0; i < kMaxItems; ++i) {
    Node* item = ui->FindChild("Item" + std::to_string(i));
    // A missing item is skipped, so the list can be shorter than kMaxItems; ShowElement limits
    // itself to the list's real length.
    if (!item) continue;
    LevelChestElement e;
    e.node = item;
    if (Node* icon = item->FindChild("Icon")) e.mIcon = icon->GetComponent<Image>();
    if (Node* num = item->FindChild("TextNum")) e.mTextNum = num->GetComponent<Text>();
    mElementList.push_back(e);
  }
  if (Node* b = ui->FindChild("ButtonClaim")) {
    mButtonClaim = b->GetComponent<Button>();
    if (Node* t = b->FindChild("Text")) mTextClaim = t->GetComponent<Text>();
  }
  if (Node* b = ui->FindChild("ButtonAds")) {
    mButtonAds = b->GetComponent<Button>();
    if (Node* t = b->FindChild("Text")) mTextAds = t->GetComponent<Text>();
  }
}

void LevelChestWindow::Start() {
  if (mButtonClaim) mButtonClaim->OnClick([this] { Claim_Click(); });
  if (mButtonAds) mButtonAds->OnClick([this] { Video_Click(); });
  ApplyTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { ApplyTexts(); });
  mAc_ESC = [](Node*) {};  // the back key does nothing: the rewards are claimed with the button
}

void LevelChestWindow::ApplyTexts() {
  if (mTextClaim) cover_layout::ApplyText(*mTextClaim, "Claim");
  if (mTextAds) cover_layout::ApplyText(*mTextAds, "OnceMore");
  if (mTextTitle) cover_layout::ApplyText(*mTextTitle, "LevelRewards");
}

bool LevelChestWindow::Shown() const { return GetNode().ActiveInHierarchy(); }
// Both tests below read the button's own flag, not whether the window is visible, so PayVideo asks
// Shown as well.
bool LevelChestWindow::ButtonsShown() const { return mButtonClaim && mButtonClaim->GetNode().ActiveSelf(); }
bool LevelChestWindow::VideoOffered() const { return mButtonAds && mButtonAds->GetNode().ActiveSelf(); }

// Clears the flags for a fresh chest before the sequence starts. The handle is kept so that
// OnDisable and OpenChest can stop a sequence that is still waiting.
void LevelChestWindow::OnEnable() {
  WindowBase::OnEnable();
  prizeLevelMarked = false;
  videoUsed = false;
  claimed_ = false;
  sequence_ = Tasks().Start(this, ResetLevelChestWindow());
}

void LevelChestWindow::OnDisable() {
  // Stopped first, so no later step resumes and puts items or buttons back after the reset below.
  sequence_.Stop();
  if (mTitleBG) mTitleBG->SetActive(false);
  if (mImageBG) mImageBG->SetColor({0.08f, 0.06f, 0.2f, 0});
  if (mButtonClaim) mButtonClaim->GetNode().SetActive(false);
  if (mButtonAds) mButtonAds->GetNode().SetActive(false);
  ResetItems();
  videoUsed = false;
}

// Returns the items to PosStart, hides the chest and drops the drawn rewards. Nothing is credited
// here, so any rewards not yet granted are lost.
void LevelChestWindow::ResetItems() {
  for (LevelChestElement& e : mElementList) {
    e.node->SetActive(false);
    e.node->SetRotation(0);
    e.node->SetLocalScale(1.f);
    if (mPos_Start) e.node->Rect()->SetAnchoredPosition(mPos_Start->Rect()->AnchoredPosition());
  }
  if (chestObject) chestObject->SetActive(false);
  shownCount = 0;
  rewards.clear();
}

Task LevelChestWindow::ResetLevelChestWindow() {
  co_await Seconds(0.3);
  if (mTitleBG) {
    mTitleBG->SetActive(true);
    mTitleBG->SetLocalScale(0.6f);
    ScaleTo(*mTitleBG, 1.f, 0.3f, Ease::OutBack).Run();
  }
  if (mImageBG) FadeTo(*mImageBG, 0.85f, 0.3f).Run();
  // Drawn before the chest falls, because ShowElement takes its count from the vector.
  BuildRewards();
  co_await Seconds(0.3);
  co_await DropChest();
  co_await ShowElement();
}

Task LevelChestWindow::DropChest() {
  if (chestObject) {
    chestObject->SetActive(true);
    chestObject->SetLocalScale(0.7f);
    chestObject->Rect()->SetAnchoredPosition({0, -600});
    AnchoredMoveTo(*chestObject->Rect(), {0, 0}, 0.45f, Ease::OutBounce).Run();
  }
  // Matches the length of the fall, so the sound comes as the chest lands. The further 0.55
  // seconds make the whole step last one second.
  co_await Seconds(0.45);
  AudioManager::Instance().PlaySound("qox_sound_boxDropDown");
  co_await Seconds(0.55);
}

void LevelChestWindow::BuildRewards() {
  // The pet lookup uses milestone + 1: at level index 9 it asks for level 10. If the milestone is
  // not the level being played, no pet is drawn.
  const int milestone = LevelChestMilestones::Instance().GetNextMilestone();
  // At a pet's unlock level the chest shows the pet that joins.
  const int pet = milestone == ProgressManager::Instance().CurrentLevel() ? pet_links::PetUnlockedAtLevel(milestone + 1) : 0;
  rewards = Draw(milestone, [](int n) { return AppRandomBelow(n); }, pet);
}

// Throws out one item a second, with the chest shaking before each one after the first. With three
// rewards they appear at 0.2, 1.2 and 2.2 seconds, and the buttons follow at 2.45.
Task LevelChestWindow::ShowElement() {
  shownCount = 0;
  const int count = std::min(int(rewards.size()), int(mElementList.size()));
  while (shownCount < count) {
    if (shownCount > 0 && chestObject && chestObject->ActiveSelf()) ShakeRotation(*chestObject, 8, {0.3f}).Run();
    co_await Seconds(0.2);
    LevelChestElement& e = mElementList[size_t(shownCount)];
    e.node->SetActive(true);
    // Setup reads the node's position as the start of the flight, so it is put back at PosStart
    // first.
    if (mPos_Start) e.node->Rect()->SetAnchoredPosition(mPos_Start->Rect()->AnchoredPosition());
    e.Setup(rewards[size_t(shownCount)], shownCount, count);
    ++shownCount;
    AudioManager::Instance().PlaySound("qox_sound_button_clicked");
    if (shownCount < count) co_await Seconds(0.8);
  }
  co_await Seconds(0.25);
  RefreshButton();
}

// Shows the buttons once the items are out. The video is offered if it has not been used for this
// chest, one is ready and the player lacks the no_ads_double feature.
void LevelChestWindow::RefreshButton() {
  if (!mButtonClaim) return;
  mButtonClaim->GetNode().SetActive(true);
  Pop(mButtonClaim->GetNode());
  const bool video = !videoUsed && Platform().Native().IsRewardedVideoReady(kVideoUnit) &&
                     !FeatureAndStrategyManager::Instance().HasFeature(StrategyFeature::no_ads_double);
  if (mButtonAds) {
    mButtonAds->GetNode().SetActive(video);
    if (video) {
      Pop(mButtonAds->GetNode());
      mButtonAds->GetNode().Rect()->SetAnchoredPosition({-kButtonX, kButtonY});
    }
  }
  // Beside the video button the claim button moves to x = 165, opposite -165; alone it sits in the
  // centre.
  mButtonClaim->GetNode().Rect()->SetAnchoredPosition({video ? kButtonX : 0, kButtonY});
  AudioManager::Instance().PlaySound("qox_sound_button_clicked");
}

void LevelChestWindow::Video_Click() {
  AudioManager::Instance().PlaySound("qox_sound_button_clicked");
  if (!VideoOffered() || videoUsed || claimed_) return;
  auto& receiver = Platform().Receiver();
  // The placement is set before the video starts. Nothing is marked as used here: OpenChest does
  // that when the payout comes, so a video without a payout leaves the offer standing.
  receiver.SetCurrentPlacement(kPlacement);
  receiver.PlayVideoAds(kVideoUnit);
}

void LevelChestWindow::PayVideo() {
  // A payout after the chest was claimed or closed, or a second one, pays nothing more.
  LevelChestWindow* w = sInstance;
  if (!w || !w->Shown() || w->videoUsed || w->claimed_ || !w->VideoOffered()) return;
  w->OpenChest();
}

void LevelChestWindow::OpenChest() {
  // Set before the second round, so RefreshButton then shows the claim button alone and another
  // payout is turned away by PayVideo.
  videoUsed = true;
  if (mButtonClaim) mButtonClaim->GetNode().SetActive(false);
  if (mButtonAds) mButtonAds->GetNode().SetActive(false);
  GrantRewards();  // the first draw is the player's now
  // This empties the rewards vector, so it must stay after the grant.
  ResetItems();
  sequence_.Stop();
  // The window is passed as a parameter because a coroutine keeps its parameters in its own frame.
  // A capture would belong to the temporary lambda, which is gone by the time the first wait ends.
  sequence_ = Tasks().Start(this, [](LevelChestWindow* w) -> Task {
    w->BuildRewards();
    co_await Seconds(0.3);
    co_await w->DropChest();
    co_await w->ShowElement();
  }(this));
}

void LevelChestWindow::Claim_Click() {
  if (claimed_ || !ButtonsShown()) return;
  // Set before granting, so a second click or a late video payout stops at its own check.
  claimed_ = true;
  AudioManager::Instance().PlaySound("qox_sound_button_clicked");
  GrantRewards();
  Finish();
}

void LevelChestWindow::GrantRewards() {
  auto& player = PlayerDataManager::Instance();
  // The changes are made on a copy and written back with a single SetInventory at the end;
  // returning early would lose them.
  PlayerInventory inv = player.Inventory();
  for (const LevelChestReward& r : rewards) {
    if (r.coins > 0) {
      inv.SetGold(inv.gold + r.coins);
      PlayerInventory::ReportGoldGain(CoinGainSource::activity, r.coins);
    }
    if (r.randomPosRocket) inv.SetRandomPosRocket(inv.randomPosRocket + r.randomPosRocket);
    if (r.randomPosBomb) inv.SetRandomPosBomb(inv.randomPosBomb + r.randomPosBomb);
    if (r.randomPosBall) inv.SetRandomPosBall(inv.randomPosBall + r.randomPosBall);
    if (r.hammer) inv.SetHammer(inv.hammer + r.hammer);
    if (r.crossRocket) inv.SetCrossRocket(inv.crossRocket + r.crossRocket);
    if (r.ferrisWheel) inv.SetFerrisWheel(inv.ferrisWheel + r.ferrisWheel);
    if (r.freeCoupons) inv.SetFreeCoupon(inv.freeCoupon + r.freeCoupons);
    // The pet itself joins by level: only its food is credited.
    if (GrantLinks().addPetFood) {
      if (r.popcorn) GrantLinks().addPetFood(int(ItemKind::petHappy_Popcorn), r.popcorn);
      if (r.milk) GrantLinks().addPetFood(int(ItemKind::petHappy_Milk), r.milk);
      if (r.cake) GrantLinks().addPetFood(int(ItemKind::petHappy_Cake), r.cake);
    }
  }
  // A chest opened twice through a video grants twice but moves the prize level once, for example
  // from 9 to 29. The flag is cleared in OnEnable.
  if (!prizeLevelMarked) {
    prizeLevelMarked = true;
    const int next = LevelChestMilestones::GetNextMilestone(inv.progressPrizeLevel);
    // Never backwards: with no milestone left the prize level stays where it is.
    if (next > inv.progressPrizeLevel) inv.progressPrizeLevel = next;
  }
  player.SetInventory(inv);
}

void LevelChestWindow::Finish() {
  // The coin total, the start points and the pet are all read before HideWindow, since OnDisable
  // empties the rewards and moves the items back to PosStart.
  int total = 0;
  for (const LevelChestReward& r : rewards) total += r.coins;
  // Moved to a local and the member cleared, so the callback belongs to this close alone and can
  // outlive the hiding.
  auto closed = std::move(mAc_Close);
  mAc_Close = nullptr;
  Vec2 from{0, 0};
  if (mCoinStartPos) {
    const auto* canvas = GetNode().GetComponent<Canvas>();
    // The canvas scale turns the node's position into the coordinates the flight is given. A
    // missing canvas or a scale of zero counts as 1.
    const float k = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.f;
    const Vec2 p = mCoinStartPos->WorldPosition();
    from = {p.x * k, p.y * k};
  }
  // The pet flies from its place in the row to the home screen's pet button.
  if (!rewards.empty() && rewards[0].petKind != 0 && !mElementList.empty() && mElementList[0].node) {
    const auto* canvas = GetNode().GetComponent<Canvas>();
    const float k = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.f;
    const Vec2 p = mElementList[0].node->WorldPosition();
    FlyPetToHome(rewards[0].petKind, {p.x * k, p.y * k}, {});
  }
  PanelHelper::Instance().HideWindow(kType);
  if (total > 0) {
    // With coins, the callback is handed to the flight; without them it runs straight away. The
    // integer division drops any remainder from the icon count, while the full amount was already
    // credited by GrantRewards.
    FlyCoins(from.x, from.y, total / kCoinsPerIcon, [closed] {
      if (closed) closed();
    });
  } else if (closed) {
    closed();
  }
}

}  // namespace pf

/*
 * Builds the lives and coins strip and keeps its numbers current. Build creates the nodes under
 * fixed names, Awake finds them again by those names, and a loop started on enable refreshes the
 * display once a second. The lives half is recomputed on each pass, while the coin half is left
 * alone as long as rewards are on show or coins are flying. During that time StepGoldDisplay moves
 * the number, and the next refresh after the hold sets it to the real balance.
 */
#include "map/top_bar_widget.hpp"

#include <algorithm>

#include "engine/motion/tween.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "map/home_ui.hpp"
#include "player/player_data_manager.hpp"

namespace pf {

int TopBarWidget::ShowGold = 0;

namespace {
constexpr long long kDay = 86400, kHour = 3600;
}

// Unlimited time wins over the life count. Otherwise a count at or above the maximum reads as
// full, and only a count below it gets the plus badge and a refill clock.
TopBarWidget::LivesView TopBarWidget::ComputeLives(long long infiniteLeft, int lives, int toNextLife) {
  LivesView v;
  if (infiniteLeft > 0) {
    v.live = "~";
    // The marker replaces the clock from 3650 days, which is 315,360,000 seconds.
    if (infiniteLeft >= kLongInfiniteDays * kDay) v.infiniteMarker = true;
    else if (infiniteLeft >= kDay)
      v.countDown = std::to_string(infiniteLeft / kDay) + "d" + std::to_string(infiniteLeft % kDay / kHour) + "h";
    else v.countDown = UIHelper::FormatTime(static_cast<int>(infiniteLeft));
    return v;
  }
  v.live = std::to_string(lives);
  if (lives >= PlayerDataManager::MaxLive) {
    v.isFull = true;
    return v;
  }
  v.plus = true;
  v.countDown = UIHelper::FormatTime(std::max(0, toNextLife));
  return v;
}

// Splits the remaining difference evenly over this coin and those still flying. From 100 towards
// 130 with two more in flight, the steps give 110, 120 and 130; the last coin divides by 1 and so
// lands exactly on the balance, taking up any rounding.
int TopBarWidget::StepGold(int shown, int balance, int inFlight) {
  const int n = 1 + std::max(0, inFlight);
  // The subtraction is done in 64 bits so that distant values cannot overflow an int.
  const long long next = shown + (static_cast<long long>(balance) - shown) / n;
  // The clamp matters when the balance has dropped: 500 shown, 200 owned and one coin flying gives
  // 350, which is cut to 200.
  return static_cast<int>(std::clamp<long long>(next, 0, std::max(0, balance)));
}

std::string TopBarWidget::FormatGold(int gold) {
  // Widened before negating, because the lowest int has no positive counterpart in an int.
  std::string digits = std::to_string(gold < 0 ? -static_cast<long long>(gold) : gold);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: in "1300" that is at i = 1,
    // with three left. The test on i keeps "300" from starting with a comma.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return gold < 0 ? "-" + out : out;
}

TopBarWidget* TopBarWidget::Build(Node* parent) {
  Node* bar = ui::MakeNode(parent, "TopBarWidget", {0.5f, 0}, {700, 110});
  bar->Rect()->SetPivot({0.5f, 0});
  bar->Rect()->SetAnchoredPosition({0, 14});
  // Lives on the left half.
  Button* live = ui::MakeButton(bar, "ButtonLive", "art/app/home/bar_plate.svg", {300, 90}, {0.25f, 0.5f});
  home_ui::Centre(&live->GetNode());
  live->GetNode().GetComponent<Image>()->SetSlice({45, 40, 45, 40});
  Image* heart = ui::MakeImage(&live->GetNode(), "Heart", "art/ui/heart.svg", {0.1f, 0.5f}, {100, 100});
  heart->SetRaycastTarget(false);
  home_ui::Centre(&heart->GetNode());
  home_ui::MakeNumber(&heart->GetNode(), "TextLive", "5", 40);
  Image* infinite = ui::MakeImage(&live->GetNode(), "TimeIsInfinite", "art/app/home/infinite.svg", {0.6f, 0.5f},
                                  {110, 56});
  infinite->SetRaycastTarget(false);
  home_ui::Centre(&infinite->GetNode());
  infinite->GetNode().SetActive(false);
  // The clock, the unlimited marker and the full label share one spot on the plate;
  // RefreshLiveGold shows one of them at a time.
  Node* clock = ui::MakeNode(&live->GetNode(), "CountDown", {0.6f, 0.5f}, {170, 60});
  home_ui::Centre(clock);
  home_ui::MakeNumber(clock, "TextCountDown", "", 32);
  Node* full = ui::MakeNode(&live->GetNode(), "IsFull", {0.6f, 0.5f}, {170, 60});
  home_ui::Centre(full);
  home_ui::MakeNumber(full, "TextIsFull", "Full", 34);
  Image* plus = ui::MakeImage(&live->GetNode(), "Add_Live", "art/app/home/plus_badge.svg", {0.97f, 0.5f}, {56, 56});
  // The badge ignores raycasts, so a tap on it reaches the plate button beneath.
  plus->SetRaycastTarget(false);
  // Coins on the right half.
  // The group is what shakes when a coin lands.
  Node* goldGroup = ui::MakeNode(bar, "GoldGroup", {0.75f, 0.5f}, {300, 90});
  home_ui::Centre(goldGroup);
  Button* gold = ui::MakeButton(goldGroup, "ButtonGold", "art/app/home/bar_plate.svg", {300, 90}, {0.5f, 0.5f});
  gold->GetNode().GetComponent<Image>()->SetSlice({45, 40, 45, 40});
  Image* coin = ui::MakeImage(&gold->GetNode(), "Coin", "art/ui/coin.svg", {0.1f, 0.5f}, {96, 96});
  coin->SetRaycastTarget(false);
  home_ui::Centre(&coin->GetNode());
  Node* amount = ui::MakeNode(&gold->GetNode(), "Gold", {0.55f, 0.5f}, {180, 60});
  home_ui::Centre(amount);
  home_ui::MakeNumber(amount, "TextGold", "0", 38);
  Image* goldPlus = ui::MakeImage(&gold->GetNode(), "Add_Gold", "art/app/home/plus_badge.svg", {0.97f, 0.5f}, {56, 56});
  goldPlus->SetRaycastTarget(false);
  return bar->AddComponent<TopBarWidget>();
}

void TopBarWidget::Awake() {
  Node& n = GetNode();
  mButtonLive = home_ui::FindButton(n, "ButtonLive");
  mTextLive = home_ui::FindText(n, "TextLive");
  mTextCountDown = home_ui::FindText(n, "TextCountDown");
  mTimeIsInfinite = n.FindDeep("TimeIsInfinite");
  mTextIsFull = home_ui::FindText(n, "TextIsFull");
  mAdd_Live = n.FindDeep("Add_Live");
  mButtonGold = home_ui::FindButton(n, "ButtonGold");
  mTextGold = home_ui::FindText(n, "TextGold");
  mCoin = n.FindDeep("Coin");
}

void TopBarWidget::Start() {
  if (mButtonLive) mButtonLive->OnClick([this] { Live_Click(); });
  if (mButtonGold) mButtonGold->OnClick([this] { Gold_Click(); });
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
  // Read once, here; GetTargetPosition hands out this stored point rather than the coin's current
  // position.
  if (mCoin) targetPos = mCoin->WorldPosition();
}

void TopBarWidget::OnEnable() { Tasks().Start(this, RefreshLiveGold_Loop()); }

Task TopBarWidget::RefreshLiveGold_Loop() {
  // Written before the first refresh because that refresh skips the coin text while gold is held,
  // which would leave the built-in "0" on show.
  if (mTextGold) mTextGold->SetText(FormatGold(ShowGold));
  for (;;) {
    RefreshLiveGold();
    co_await Seconds(1);
  }
}

void TopBarWidget::RefreshTexts() {
  if (mTextIsFull) cover_layout::ApplyText(*mTextIsFull, "IsFull");
}

bool TopBarWidget::GoldHeld() {
  for (const char* name : kRewardWindows)
    if (PanelHelper::Instance().IsOpen(name)) return true;
  return CoinsInFlight() > 0;
}

void TopBarWidget::RefreshLiveGold() {
  PlayerDataManager& data = PlayerDataManager::Instance();
  // Called in its own statement so it runs before the lives are read; as an argument below, its
  // order against that read would be unspecified.
  const int toNext = data.NextLifeSeconds();  // applies lives the clock has restored
  const LivesView v = ComputeLives(data.InfiniteLifeSecondsLeft(), data.Inventory().lives, toNext);
  if (mTextLive) mTextLive->SetText(v.live);
  if (mTextCountDown) {
    mTextCountDown->SetText(v.countDown);
    // The holder node is switched rather than the text itself, as with the full label below.
    mTextCountDown->GetNode().Parent()->SetActive(!v.infiniteMarker && !v.isFull);
  }
  if (mTimeIsInfinite) mTimeIsInfinite->SetActive(v.infiniteMarker);
  if (mTextIsFull) mTextIsFull->GetNode().Parent()->SetActive(v.isFull);
  if (mAdd_Live) mAdd_Live->SetActive(v.plus);
  // The hold covers the coins only, so the lives above stay current during a reward.
  if (GoldHeld()) return;
  ShowGold = data.Inventory().gold;
  if (mTextGold) mTextGold->SetText(FormatGold(ShowGold));
}

void TopBarWidget::StepGoldDisplay() {
  if (mButtonGold) {
    // The button's parent is the gold group, so plate, coin and number shake together.
    Node* target = mButtonGold->GetNode().Parent();
    if (goldShakeTween.IsAlive()) goldShakeTween.Restart();
    else if (target)
      goldShakeTween = ShakeScale(*target, 0.2f, {0.1f, 10, 90, true}).SetAutoKill(false).Run();
  }
  ShowGold = StepGold(ShowGold, PlayerDataManager::Instance().Inventory().gold, CoinsInFlight());
  if (mTextGold) mTextGold->SetText(FormatGold(ShowGold));
}

void TopBarWidget::Live_Click() {
  AudioManager::Instance().PlaySound(home_ui::kClickSound);
  OpenBuyLives();
}

void TopBarWidget::Gold_Click() {
  AudioManager::Instance().PlaySound(home_ui::kClickSound);
  OpenShop(kShopPlace);
}

}  // namespace pf

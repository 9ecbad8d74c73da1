/*
 * Turns a prize into what the player sees: one icon and text for its row, or a list of items for
 * the reward pop-up. The counts go through kKinds, whose order decides both which kind a row shows
 * and how the pop-up is sorted. For a single prize a pending fashion is handled before the table
 * is read, since it takes the place of the counts, while a summed prize lists its counts and its
 * gathered fashions together.
 */
#include "rewards/pass/pass_prize_view.hpp"

#include "frame/localization/localization_manager.hpp"
#include "frame/services/reward_grant_links.hpp"

namespace pf {
namespace {

// "×" (U+00D7) before row counts.
constexpr const char* kTimes = "\xC3\x97";

// Ties a count field to its item kind and icon through a member pointer, so a new count needs one
// more row in kKinds to be shown.
struct Kind {
  int PassPrize::*field;
  ItemKind kind;
  const char* icon;
  bool minutes;  // shown as the count and "m"
};

// The display and reward-list order of a prize's counts.
constexpr Kind kKinds[] = {
    {&PassPrize::coins, ItemKind::gold, "qox_shopItem_Coin", false},
    {&PassPrize::rocket, ItemKind::prop_RandomPosRocket, "qox_shopItem_Rocket", false},
    {&PassPrize::bomb, ItemKind::prop_RandomPosBomb, "qox_shopItem_Bomb", false},
    {&PassPrize::colorBall, ItemKind::prop_RandomPosBall, "qox_shopItem_ColorBall", false},
    {&PassPrize::hammer, ItemKind::prop_hammer, "qox_shopItem_Hammer", false},
    {&PassPrize::crossRocket, ItemKind::prop_rocket_cross, "qox_shopItem_CrossRocket", false},
    {&PassPrize::ferrisWheel, ItemKind::prop_ferrisWheel, "qox_shopItem_FerrisWheel", false},
    {&PassPrize::freeCoupon, ItemKind::free_coupon, "shopItem_FreeCoupon", false},
    {&PassPrize::petPower, ItemKind::pet_power, "qox_shopItem_Power", false},
    {&PassPrize::popcorn, ItemKind::petHappy_Popcorn, "shopItem_Popcorn", false},
    {&PassPrize::milk, ItemKind::petHappy_Milk, "shopItem_Milk", false},
    {&PassPrize::cake, ItemKind::petHappy_Cake, "shopItem_Cake", false},
    {&PassPrize::lives, ItemKind::live, "qox_heart", false},
    {&PassPrize::infiniteMinutes, ItemKind::live_Infinite, "qox_heart_Infinite", true},
};

RewardItem Item(ItemKind kind, int count, std::string icon, std::string text) {
  RewardItem r;
  r.Kind = kind;
  r.Count = count;
  r.IconName = std::move(icon);
  r.Text = std::move(text);
  return r;
}

std::vector<RewardItem> CountItems(const PassPrize& prize) {
  std::vector<RewardItem> out;
  for (const Kind& k : kKinds) {
    const int n = prize.*k.field;
    // 30 infinite minutes read "30m", 3 bombs read "3".
    if (n > 0) out.push_back(Item(k.kind, n, k.icon, std::to_string(n) + (k.minutes ? "m" : "")));
  }
  return out;
}

}  // namespace

PassPrizeView::Display PassPrizeView::GetDisplay(const PassPrize* prize) {
  Display d;
  if (!prize) return d;
  if (prize->fashionPending) return {prize->fashionIcon, prize->fashionName};
  // The loop runs to the end on purpose: with 100 coins and 2 bombs the bomb overwrites the coin,
  // giving the bomb icon and "×2".
  for (const Kind& k : kKinds) {
    const int n = prize->*k.field;
    if (n <= 0) continue;
    d.icon = k.icon;
    d.text = k.minutes ? std::to_string(n) + "m" : std::string(kTimes) + std::to_string(n);
  }
  return d;
}

std::vector<RewardItem> PassRewardItems(const PassPrize& prize) {
  // Count carries the fashion's id here, not a quantity; PassTotalItems sets it to 0 instead.
  if (prize.fashionPending)
    return {Item(ItemKind::fashion, prize.fashionId, prize.fashionIcon, prize.fashionName)};
  return CountItems(prize);
}

std::vector<RewardItem> PassTotalItems(const PassPrize& total) {
  std::vector<RewardItem> out = CountItems(total);
  auto& find = GrantLinks().findFashion;
  for (int id : total.fashionIds) {
    auto fashion = find ? find(id) : std::nullopt;
    if (!fashion) continue;
    std::string name;
    if (auto t = LocalizationManager::Instance().GetText(fashion->nameKey)) name = t->text;
    // Count 0: the pop-up shows the fashion, it is not a quantity.
    out.push_back(Item(ItemKind::fashion, 0, fashion->icon, name));
  }
  return out;
}

}  // namespace pf

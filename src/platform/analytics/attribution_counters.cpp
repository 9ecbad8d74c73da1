/*
 * Sets up the counters and passes gold and purchase changes to them. Most are given a function
 * that turns a running number into a token, where an empty string means nothing to report. These
 * lambdas keep a reference to the bridge, which has to outlive them. Gold and cash arrive through
 * the On methods, while the interstitial and video counters are reached through their accessors.
 */
#include "platform/analytics/attribution_counters.hpp"

#include <string>

#include "platform/analytics/analytics_events.hpp"
#include "platform/analytics/app_open_count_manager.hpp"
#include "platform/analytics/tracking_events.hpp"
#include "platform/platform_bridge.hpp"

namespace pf {
namespace {

using Bracket = std::function<std::string(double)>;

// Steps of `step` from `step` up to 10 steps; the top step holds everything above.
int StepIndex(double total, double step) {
  // Less than one full step has no bracket. With step 1000, 2500 gives 2 and 25000 gives 10.
  if (total < step) return 0;
  int k = static_cast<int>(total / step);
  return k > 10 ? 10 : k;
}

// The name carries k * name_step, which need not be the amount: with step 1000 and name_step 100,
// a total of 2500 asks for 1_within7days_collect_200coins_act. A name missing from the milestone
// table yields an empty token.
Bracket Named(PlatformBridge& b, double step, std::string before, int name_step, std::string after) {
  return [&b, step, before = std::move(before), name_step, after = std::move(after)](double total) {
    int k = StepIndex(total, step);
    return k == 0 ? std::string() : b.Analytics().TokenFor(before + std::to_string(k * name_step) + after);
  };
}

Bracket Unlisted(PlatformBridge& b, double step, std::string group) {
  return [&b, step, group = std::move(group)](double total) {
    int k = StepIndex(total, step);
    // k starts at 1 and the group at 0: with step 100, a total of 250 reads index 1. A group needs
    // ten tokens to cover every step.
    return k == 0 ? std::string() : b.Analytics().UnlistedToken(group, static_cast<std::size_t>(k - 1));
  };
}

Bracket LifetimeCash(PlatformBridge& b) {
  return [&b](double total) {
    int n = 0;
    // Tested from the top down, so the first match is the highest: 150 gives 100. From 10 to below
    // 100 the total is cut to tens: 57.30 gives 50.
    if (total >= 1000) n = 1000;
    else if (total >= 500) n = 500;
    else if (total >= 200) n = 200;
    else if (total >= 100) n = 100;
    else if (total >= 10) n = static_cast<int>(total / 10) * 10;
    return n == 0 ? std::string() : b.Analytics().TokenFor("1_all_pay" + std::to_string(n) + "_iap");
  };
}

// The result is an index into interstitial_day, so a count of zero has a token of its own and the
// group needs six. Counts 4 and 5 give 2; 11 and above give 5.
int InterstitialDayBracket(int count) {
  if (count == 0) return 0;
  if (count <= 3) return 1;
  if (count <= 5) return 2;
  if (count <= 7) return 3;
  if (count <= 10) return 4;
  return 5;
}

}  // namespace

// The first two strings of a bracket counter form its preference keys, so changing them cuts it
// off from the saved total. The day 5 to 7 counters have a gate, and cash_week_ sends an extra
// token that does not depend on the amount.
AttributionCounters::AttributionCounters(PlatformBridge& b)
    : cash_week_(b, {"CashNumInSevenDay", "CashNum", true, true, nullptr, Named(b, 10, "1_within7days_pay", 10, "_iap"),
                     [&b] { return b.Analytics().TokenFor("1_within7days_all_iap"); }, "统计，7日内付费金额："}),
      cash_total_(b, {"TotalCashNumManager", "CashNum", true, false, nullptr, LifetimeCash(b), nullptr, "统计，付费金额总计："}),
      gold_get_week_(b, {"GoldGetInSevenDay", "GoldNum", false, true, nullptr,
                         Named(b, 1000, "1_within7days_collect_", 100, "coins_act"), nullptr, "统计，7日内金币数量增加："}),
      gold_pay_week_(b, {"GoldPayInSevenDay", "GoldNum", false, true, nullptr,
                         Named(b, 1000, "1_within7days_use_", 100, "coins_act"), nullptr, "统计，7日内消耗金币："}),
      gold_get_day5to7_(b, {"GoldGetAtDay_5_To_7", "GoldNum", false, false, [&b] { return b.AppOpen().IsInDays5To7(); },
                            Unlisted(b, 100, "gold_get_day5to7"), nullptr, "仅在编辑器上输出，5 到 7 天，获得金币："}),
      gold_pay_day5to7_(b, {"GoldPayAtDay_5_To_7", "GoldNum", false, false, [&b] { return b.AppOpen().IsInDays5To7(); },
                            Unlisted(b, 100, "gold_pay_day5to7"), nullptr, "仅在编辑器上输出，5 到 7 天，消耗金币："}),
      gold_while_open_(b),
      cha_ping_num_(b, {"ChaPingNumManager", "ChaPingNum",
                        [&b](int n) { return b.Analytics().UnlistedToken("interstitial_day", static_cast<std::size_t>(InterstitialDayBracket(n))); },
                        nullptr, nullptr, "插屏统计："}),
      cha_ping_statistics_(b, {"ChaPingStatisticsManager", "ChaPingNum",
                               [&b](int n) {
                                 if (n <= 0) return std::string();
                                 // Counts 1 to 10 map to indexes 0 to 9, and higher counts stay on
                                 // 9.
                                 return b.Analytics().UnlistedToken("interstitial_statistics", static_cast<std::size_t>((n > 10 ? 10 : n) - 1));
                               },
                               nullptr, nullptr, "仅在编辑器输出，插屏统计："}),
      video_statistics_(b, {"VideoStatisticsManager", "VideoNum",
                            [&b](int n) {
                              if (n < 5) return std::string();
                              return b.Analytics().TokenFor("1_watch_videox" + std::to_string(n > 9 ? 9 : n) + "_more_act");
                            },
                            [&b] { b.Tracking().UserSet(TrackingProperties{{"today_ad_times", 0}}); },
                            [&b](int n) {
                              // The total is added to but today's number is replaced, so a
                              // repeated call with the same n would raise only the total.
                              b.Tracking().UserAdd(TrackingProperties{{"total_ad_times", 1}});
                              b.Tracking().UserSet(TrackingProperties{{"today_ad_times", n}});
                            },
                            "仅在编辑器输出，观看视频统计："}),
      cash_user_video_(b),
      pet_work_(b) {}

// Has to come before the feeders run: Add on an unloaded bracket counter would start from 0 and
// save that over the stored total.
void AttributionCounters::Load() {
  gold_get_day5to7_.Load();
  gold_pay_day5to7_.Load();
  gold_get_week_.Load();
  gold_pay_week_.Load();
  cash_week_.Load();
  cash_total_.Load();
  cha_ping_num_.Load();
  gold_while_open_.Load();
  cha_ping_statistics_.Load();
  video_statistics_.Load();
  cash_user_video_.Load();
  pet_work_.Load();
}

// Passes on the size of the change, which is positive either way: 500 to 350 adds 150 to both
// spending counters. An unchanged balance feeds nothing.
void AttributionCounters::OnGoldChanged(int old_balance, int new_balance) {
  if (new_balance > old_balance) {
    gold_get_week_.Add(new_balance - old_balance);
    gold_get_day5to7_.Add(new_balance - old_balance);
  } else if (new_balance < old_balance) {
    gold_pay_week_.Add(old_balance - new_balance);
    gold_pay_day5to7_.Add(old_balance - new_balance);
  }
}

void AttributionCounters::OnPurchaseGranted(double price) {
  cash_week_.Add(price);
  cash_total_.Add(price);
}

}  // namespace pf

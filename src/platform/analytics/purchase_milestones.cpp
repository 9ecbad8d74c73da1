#include "platform/analytics/purchase_milestones.hpp"

#include <array>

namespace pf {
namespace {

// By catalogue product index: remove-ads, 150 coins, coin bundles, coin gifts, the six packs,
// piggy bank, the continue bundle and the season pass.
constexpr std::array<const char*, 22> kProductMilestones = {
    "1_removeads_iap_pay_099",      "2_150_coin_iap_pay_199",         "2_500_coin_iap_pay_499",
    "2_1000_coin_iap_pay_999",      "2_2000_coin_iap_pay_1999",       "2_4000_coin_iap_pay_3999",
    "2_8000_coin_iap_pay_7999",     "2_150_coingift_iap_pay_199",     "2_500_coingift_iap_pay_699",
    "2_1200_coingift_iap_pay_1299", "2_3000_coingife_iap_pay_2499",   "2_7000_coingift_iap_pay_4999",
    "2_16000_coingift_iap_pay_9999", "2_Beginner_iap_pay_199",        "2_Mega_iap_pay_399",
    "2_Luxury_iap_pay_799",         "2_Super_iap_pay_1999",           "2_Giant_iap_pay_3999",
    "2_Champion_iap_pay_8999",      "2_piggybank_iap_pay",            "2_purchasesteps_iap_pay_0.99",
    "2_travelpass_iap_pay_5.99",
};
constexpr int kMaxCountedPurchase = 5;

// The first purchase of a player, by what was bought; nothing for the other products.
const char* FirstPurchaseKind(int id) {
  if (id == 0) return "2_nopayer_buyremoveads_iap_pay";
  if (id == 1) return "2_nopayer_buy150conis_iap_pay";
  if (id >= 2 && id <= 6) return "2_nopayer_buyconis_iap_pay";
  if (id >= 7 && id <= 12) return "2_nopayer_buygift_iap_pay";
  if (id >= 13 && id <= 18) return "2_nopayer_buypack_iap_pay";
  if (id == 19) return "2_nopayer_buypiggybank_iap_pay";
  return nullptr;
}

}  // namespace

std::vector<std::string> PurchaseMilestoneNames(int commodityId, int payCount) {
  std::vector<std::string> out;
  if (commodityId >= 0 && commodityId < static_cast<int>(kProductMilestones.size()))
    out.emplace_back(kProductMilestones[static_cast<std::size_t>(commodityId)]);
  if (payCount >= 1 && payCount <= kMaxCountedPurchase) out.push_back("1_allx" + std::to_string(payCount) + "ts_iap_pay");
  out.emplace_back("2_all_iap_pay");
  if (payCount == 1)
    if (const char* kind = FirstPurchaseKind(commodityId)) out.emplace_back(kind);
  return out;
}

}  // namespace pf

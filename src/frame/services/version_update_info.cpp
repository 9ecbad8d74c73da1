/*
 * Converts the update record to and from JSON and turns its prize into one icon and text. One
 * visitor pairs the prize members with their JSON names, and checking, clearing, writing and
 * reading all go through it, so they cover the same members.
 */
#include "frame/services/version_update_info.hpp"

#include "engine/json_text.hpp"
#include "engine/log.hpp"

#include <nlohmann/json.hpp>
#include <utility>

namespace pf {
namespace {
// A new prize member belongs here to be saved, read and cleared; GetPrizeInfo has its own list and
// needs it too. The names are the JSON keys, so renaming one makes records already saved read as 0
// for it.
template <class F>
void EachPrize(VersionUpdateInfo& v, F f) {
  f("goldNum", v.goldNum);
  f("rocketNum", v.rocketNum);
  f("bombNum", v.bombNum);
  f("colorBallNum", v.colorBallNum);
  f("hammerNum", v.hammerNum);
  f("crossRocketNum", v.crossRocketNum);
  f("ferrisWheelNum", v.ferrisWheelNum);
  f("live_Infinite_Time", v.live_Infinite_Time);
}
}  // namespace

bool VersionUpdateInfo::HasPrize() const {
  bool any = false;
  // The visitor takes a mutable record; the cast is sound because this lambda only reads.
  EachPrize(const_cast<VersionUpdateInfo&>(*this), [&](const char*, int& n) { any = any || n > 0; });
  return any;
}

void VersionUpdateInfo::ClearPrize() {
  EachPrize(*this, [](const char*, int& n) { n = 0; });
}

std::string VersionUpdateInfo::LifeTimeText(int m) {
  constexpr int kHour = 60, kDay = 1440;
  if (m <= kHour) return std::to_string(m) + "m";
  // The limits are inclusive: 60 gives "60m", 61 gives "1h1m" and 1440 gives "24h", while 1441
  // gives "1d".
  if (m <= kDay) return std::to_string(m / kHour) + "h" + (m % kHour >= 1 ? std::to_string(m % kHour) + "m" : "");
  // Past a day the leftover minutes are not shown.
  const int rest = m % kDay;
  return std::to_string(m / kDay) + "d" + (rest >= kHour ? std::to_string(rest / kHour) + "h" : "");
}

VersionUpdatePrizeEntry VersionUpdateInfo::GetPrizeInfo() const {
  // Returns at the first hit, so a record with 100 coins and 2 rockets shows just "100".
  if (goldNum >= 1) return {"qox_shopItem_Coin", std::to_string(goldNum)};
  const std::pair<int, const char*> boosters[] = {
      {rocketNum, "qox_shopItem_Rocket"},       {bombNum, "qox_shopItem_Bomb"},
      {colorBallNum, "qox_shopItem_ColorBall"}, {hammerNum, "qox_shopItem_Hammer"},
      {crossRocketNum, "qox_shopItem_CrossRocket"}, {ferrisWheelNum, "qox_shopItem_FerrisWheel"},
  };
  for (const auto& [count, icon] : boosters)
    if (count >= 1) return {icon, "×" + std::to_string(count)};
  if (live_Infinite_Time > 0) return {"qox_heart_Infinite", LifeTimeText(live_Infinite_Time)};
  return {};
}

std::string VersionUpdateInfo::ToJson() const {
  nlohmann::json j;
  j["version_code"] = version_code;
  j["status"] = status;
  EachPrize(const_cast<VersionUpdateInfo&>(*this), [&](const char* name, int& n) { j[name] = n; });
  return DumpJson(j);
}

bool VersionUpdateInfo::FromJson(std::string_view text, VersionUpdateInfo& out) {
  // Resetting first means a failed read leaves defaults, not values from an earlier record.
  out = {};
  nlohmann::json j = ParseJson(text);
  if (j.is_discarded() || !j.is_object()) return false;
  auto read = [&](const char* name, int& field) {
    auto it = j.find(name);
    if (it != j.end() && it->is_number_integer()) {
      auto v = it->get<long long>();
      // Clamps before narrowing to int: 3000000000 becomes 2147483647.
      field = v > 2147483647LL ? 2147483647 : v < -2147483647LL ? -2147483647 : static_cast<int>(v);
    }
  };
  read("version_code", out.version_code);
  read("status", out.status);
  EachPrize(out, [&](const char* name, int& n) {
    read(name, n);
    if (n < 0) {
      Log::Warning(std::string("update prize ") + name + " is negative; read as 0");
      n = 0;
    }
  });
  return true;
}

}  // namespace pf

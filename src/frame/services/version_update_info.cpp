#include "frame/services/version_update_info.hpp"
#include "engine/json_text.hpp"

#include <nlohmann/json.hpp>

namespace pf {
namespace {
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
  EachPrize(const_cast<VersionUpdateInfo&>(*this), [&](const char*, int& n) { any = any || n > 0; });
  return any;
}

void VersionUpdateInfo::ClearPrize() {
  EachPrize(*this, [](const char*, int& n) { n = 0; });
}

std::string VersionUpdateInfo::ToJson() const {
  nlohmann::json j;
  j["version_code"] = version_code;
  j["status"] = status;
  EachPrize(const_cast<VersionUpdateInfo&>(*this), [&](const char* name, int& n) { j[name] = n; });
  return DumpJson(j);
}

bool VersionUpdateInfo::FromJson(std::string_view text, VersionUpdateInfo& out) {
  out = {};
  nlohmann::json j = ParseJson(text);
  if (j.is_discarded() || !j.is_object()) return false;
  auto read = [&](const char* name, int& field) {
    auto it = j.find(name);
    if (it != j.end() && it->is_number_integer()) {
      auto v = it->get<long long>();
      field = v > 2147483647LL ? 2147483647 : v < -2147483647LL ? -2147483647 : static_cast<int>(v);
    }
  };
  read("version_code", out.version_code);
  read("status", out.status);
  EachPrize(out, read);
  return true;
}

}  // namespace pf

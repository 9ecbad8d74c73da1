#include <string>
#include <vector>

#include "engine/json_text.hpp"
#include "fuzz_mutator.hpp"
#include "platform/platform_commands.hpp"
#include "platform_fixture.hpp"

namespace pf::test {
namespace {

using OutsideJsonFuzz = PlatformTest;

// Mutated remote configuration (file text or server answer), remote values and native callback
// arguments never crash or throw, and what the driver prints of them stays valid JSON.
TEST_F(OutsideJsonFuzz, MutatedRemoteConfigAndCallbackArgumentsAreTakenOrRefused) {
  const std::vector<std::string> configs = {
      R"({"I_IS_LEVELCONTROL": 3, "wheelRV_strategy": "A", "B_BANNERS": false, "IS_frequency": "2/180",
          "online_params": {"version_update": {"version_code": 9, "prize": [1, 2, {"gold": 50}]},
                            "Order_Restore": "[]", "us_featureInfo": "[{\"id\":1,\"type\":\"pay\",\"min\":0}]"}})",
      R"({"I_ADDLIFERV_MAXTIME": 2, "S_WHEELRV_STRATEGY": "B", "ENERGY_ENABLE": 0})",
  };
  const std::vector<std::pair<std::string, std::string>> callbacks = {
      {"SetCommodityInfo", R"([{"int_id":1,"productId":"popfall.coins150_199","price_currency_code":"USD","price":1.99}])"},
      {"BuyCoinsOk_CallBack", R"({"id":"popfall.coins150_199","currency":"USD","price":1.99})"},
      {"BuyCoinsError", R"({"code":"StoreError","message":"declined"})"},
      {"SetSdkTime", "2026-12-30T05:33:40Z"},
      {"PlayVideoComplete", ""},
      {"RestoreBuyOk", "popfall.removeads_099"},
  };
  for (std::uint32_t seed = 0; seed < 1500; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Mutator m(seed);
    try {
      bridge->Fetcher().ApplyText(m.Mutate(configs[seed % configs.size()]), "fuzz");
      const auto& [method, arg] = callbacks[seed % callbacks.size()];
      PlatformCommands::Callback(*bridge, {m.Next(8) ? method : m.Mutate(method), m.Mutate(arg)});
      bridge->Remote().SetText(seed % 2 ? "IS_levelControl" : "IS_frequency", m.Mutate("12"));
      auto events = PlatformCommands::Events(*bridge, {});
      ASSERT_TRUE(events.ok);
      ASSERT_FALSE(ParseJson(events.text).is_discarded()) << events.text.substr(0, 200);
      bridge->Log().ClearMemory();
    } catch (const std::exception& e) {
      ADD_FAILURE() << "threw: " << e.what();
    }
    if (seed % 100 == 99) Rebuild();  // saves written by the callbacks are read back by a new process
  }
}

}  // namespace
}  // namespace pf::test

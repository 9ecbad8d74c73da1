/*
 * Follows remote values from each source to the NativeBridge getters: built-in defaults, values
 * set as text, a JSON file, an HTTP fetch and the local overrides. Input that is refused must
 * leave the previous value standing, so many tests first set a value that differs from the
 * default. A fetch only collects its result; WaitForFetch() and then Pump() are needed before a
 * getter can show it. The two override tests exclude each other through kDeveloperBuild.
 */
#include <httplib.h>

#include <filesystem>
#include <fstream>

#include "platform/native/native_bridge.hpp"
#include "platform/native/online_param_override.hpp"
#include "platform/native/remote_config.hpp"
#include "platform/native/remote_config_fetcher.hpp"
#include "platform/native/tessar_online_param_debug_manager.hpp"
#include "platform/platform_commands.hpp"
#include "platform_fixture.hpp"
#include "platform/drip_server.hpp"

namespace pf::test {
namespace {

class RemoteConfigTest : public PlatformTest {
 protected:
  NativeBridge& N() { return bridge->Native(); }
};

TEST_F(RemoteConfigTest, GettersAnswerBuiltInDefaultsAndOnlyExactFacadeKeys) {
  EXPECT_EQ(DVR::Table().size(), 26u);
  struct IntCase {
    const char* key;
    int expected;
  };
  // A key answers only in its exact facade spelling and through the getter of its own type; a miss
  // reads as -1. So "is_levelcontrol" fails on case, "I_IS_LEVELCONTROL" is the spelling the
  // config files use, and "BANNERS" holds a bool.
  for (IntCase c : {IntCase{"IS_levelControl", 10}, {"minigame_enableTimeLimit", -1}, {"addLifeRV_maxTime", 999},
                    {"startLevelRV_levelControl", 15}, {"NOTIFICATIONS_CONTROL", 1}, {"ENERGY_ENABLE", 1},
                    {"ADDLIFERV_CONTROL", -1}, {"is_levelcontrol", -1}, {"I_IS_LEVELCONTROL", -1}, {"BANNERS", -1},
                    {"", -1}})
    EXPECT_EQ(N().GetRemoteInt(c.key), c.expected) << c.key;
  EXPECT_TRUE(N().GetRemoteBool("BANNERS"));
  EXPECT_TRUE(N().GetRemoteBool("Placement_New_Design"));
  EXPECT_FALSE(N().GetRemoteBool("ENABLE_GDPR"));
  EXPECT_EQ(N().GetRemoteString("IS_frequency"), "2/180");
  EXPECT_EQ(N().GetRemoteString("wheelRV_strategy"), "C");
  EXPECT_EQ(N().GetRemoteString("IS_levelControl"), "");
}

TEST_F(RemoteConfigTest, ValuesOfTheWrongTypeKeepThePreviousValue) {
  // These three differ from the built-in 10, true and "2/180", so a failed set that fell back to
  // the default would show below.
  ASSERT_TRUE(PlatformCommands::RemoteSet(*bridge, {"set", "IS_levelControl", "5"}).ok);
  ASSERT_TRUE(PlatformCommands::RemoteSet(*bridge, {"set", "B_BANNERS", "false"}).ok);
  ASSERT_TRUE(PlatformCommands::RemoteSet(*bridge, {"set", "IS_frequency", "3/120"}).ok);
  // The long numbers test overflow: 9223372036854775808 is 2^63, one past the signed 64-bit range,
  // and 18446744073709551615 is 2^64-1, which would become -1 if it wrapped.
  for (const char* bad : {"abc", "1.5", "", "99999999999", "true", "18446744073709551615", "9223372036854775808"})
    EXPECT_FALSE(PlatformCommands::RemoteSet(*bridge, {"set", "IS_levelControl", bad}).ok) << bad;
  EXPECT_FALSE(PlatformCommands::RemoteSet(*bridge, {"set", "BANNERS", "2"}).ok);
  EXPECT_FALSE(PlatformCommands::RemoteSet(*bridge, {"set", "NO_SUCH", "1"}).ok);
  EXPECT_EQ(N().GetRemoteInt("IS_levelControl"), 5);
  EXPECT_FALSE(N().GetRemoteBool("BANNERS"));
  EXPECT_EQ(N().GetRemoteString("IS_frequency"), "3/120");
}

TEST_F(RemoteConfigTest, OverridesAnswerWhileUseLocalDataIsOn) {
  if (!kDeveloperBuild) GTEST_SKIP() << "only developer builds honour overrides";
  auto& o = bridge->Overrides();
  o.Load();
  ASSERT_EQ(o.Params().size(), 21u);
  // With local data on, a param that was never set answers 0, false or an empty string, not the
  // built-in 10, true or "2/180".
  o.SetUseLocalData(1);
  EXPECT_EQ(N().GetRemoteInt("IS_levelControl"), 0);
  EXPECT_FALSE(N().GetRemoteBool("BANNERS"));
  EXPECT_EQ(N().GetRemoteString("IS_frequency"), "");
  o.FindParam("BANNERS")->SetInt(2);
  EXPECT_FALSE(N().GetRemoteBool("BANNERS")) << "only 1 is true";
  o.FindParam("BANNERS")->SetInt(1);
  o.FindParam("addLifeRV_maxTime")->SetInt(3);
  // Saved at once: a new process reads them back.
  Rebuild();
  // Goes through bridge again, because o was taken before Rebuild().
  bridge->Overrides().Load();
  EXPECT_TRUE(N().GetRemoteBool("BANNERS"));
  EXPECT_EQ(N().GetRemoteInt("addLifeRV_maxTime"), 3);
  EXPECT_EQ(Prefs().GetInt("TessarOnlineParamDebugManager_Int_addLifeRV_maxTime"), 3);
  bridge->Overrides().SetUseLocalData(0);
  EXPECT_EQ(N().GetRemoteInt("addLifeRV_maxTime"), 999);
}

TEST_F(RemoteConfigTest, APlayersBuildIgnoresLeftoverOverrides) {
  if (kDeveloperBuild) GTEST_SKIP() << "a player's build only";
  // Planted straight in the preferences. The saved flag reads back as 1, yet UseLocalData()
  // answers 0, so neither the 3 nor a false BANNERS gets through.
  Prefs().SetInt("zvk_KeyUseLocalData_TessarOnlineParamDebugManager", 1);
  Prefs().SetInt("TessarOnlineParamDebugManager_Int_BANNERS", 0);
  Prefs().SetInt("TessarOnlineParamDebugManager_Int_IS_levelControl", 3);
  auto& o = bridge->Overrides();
  o.Load();
  EXPECT_EQ(o.SavedUseLocalData(), 1);
  EXPECT_EQ(o.UseLocalData(), 0);
  EXPECT_EQ(N().GetRemoteInt("IS_levelControl"), 10);
  EXPECT_TRUE(N().GetRemoteBool("BANNERS"));
  EXPECT_EQ(N().GetRemoteString("IS_frequency"), "2/180");
}

class RemoteConfigFileTest : public RemoteConfigTest {
 protected:
  void SetUp() override {
    RemoteConfigTest::SetUp();
    // The process id keeps test processes that run at the same time out of each other's directory,
    // which TearDown() deletes.
    dir = std::filesystem::temp_directory_path() / ("pf_remote_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    RemoteConfigTest::TearDown();
  }
  std::string Write(const std::string& text) {
    auto path = (dir / "remote_config.json").string();
    // The unnamed stream closes at the end of this statement, so the text is written out before
    // the path is returned. Each call replaces the file's former content.
    std::ofstream(path) << text;
    return path;
  }
  std::filesystem::path dir;
};

TEST_F(RemoteConfigFileTest, FileOverridesValuesAndOnlineParams) {
  auto path = Write(R"({"I_IS_LEVELCONTROL": 3, "wheelRV_strategy": "A", "B_BANNERS": "no",
                        "online_params": {"version_update": {"version_code": 9}, "Order_Restore": "[]"}})");
  ASSERT_TRUE(bridge->Fetcher().LoadRemoteConfigFile(path));
  EXPECT_EQ(N().GetRemoteInt("IS_levelControl"), 3);
  EXPECT_EQ(N().GetRemoteString("wheelRV_strategy"), "A");
  EXPECT_TRUE(N().GetRemoteBool("BANNERS")) << "a bad member keeps its value, the others apply";
  // An online param given as an object comes back as JSON text and has to be parsed; one given as
  // a string, like "[]", comes back as it is.
  EXPECT_EQ(nlohmann::json::parse(N().GetOnlineParam("version_update"))["version_code"], 9);
  EXPECT_EQ(N().GetOnlineParam("Order_Restore"), "[]");
  EXPECT_EQ(N().GetOnlineParam("us_featureInfo"), "");
}

TEST_F(RemoteConfigFileTest, MalformedFileChangesNothing) {
  bridge->Remote().SetText("IS_levelControl", "4");
  // The first and third texts do not parse; the other two are valid JSON but not an object.
  for (const char* text : {"{\"I_IS_LEVELCONTROL\": 3", "[1,2]", "", "\"text\""})
    EXPECT_FALSE(bridge->Fetcher().LoadRemoteConfigFile(Write(text))) << text;
  EXPECT_FALSE(bridge->Fetcher().LoadRemoteConfigFile((dir / "missing.json").string()));
  EXPECT_EQ(N().GetRemoteInt("IS_levelControl"), 4);
}

TEST_F(RemoteConfigFileTest, DeeplyNestedConfigIsRefusedAndTheSavedFileSetAside) {
  bridge->Remote().SetText("IS_levelControl", "4");
  const std::string deep(80000, '[');
  // Only the first text is well formed, so its depth alone gets it refused; the other two also
  // lack closing brackets.
  const std::string texts[] = {
      "{\"I_IS_LEVELCONTROL\": " + deep + std::string(80000, ']') + "}",  // a value written out for the log line
      "{\"online_params\": {\"version_update\": " + deep + "}}",
      deep,
  };
  for (const auto& text : texts) {
    EXPECT_FALSE(bridge->Fetcher().ApplyText(text, "the remote config server"));
    auto path = Write(text);
    EXPECT_FALSE(bridge->Fetcher().LoadRemoteConfigFile(path, true));
    EXPECT_FALSE(std::filesystem::exists(path)) << "the next start must not trip over it";
  }
  int set_aside = 0;
  // Searching with rfind from position 0 can match only at the start of the name, which makes this
  // a prefix test.
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    set_aside += entry.path().filename().string().rfind("remote_config.json.bad-", 0) == 0;
  EXPECT_GE(set_aside, 1);
  EXPECT_EQ(N().GetRemoteInt("IS_levelControl"), 4);

  // A file named on the command line is the user's own: refused but left in place.
  auto path = Write(texts[0]);
  EXPECT_FALSE(bridge->Fetcher().LoadRemoteConfigFile(path));
  EXPECT_TRUE(std::filesystem::exists(path));
  // Nesting a config really uses still reads.
  EXPECT_TRUE(bridge->Fetcher().LoadRemoteConfigFile(
      Write(R"({"online_params": {"a": {"b": [[{"c": [1, [2, [3]]]}]]}}, "I_IS_LEVELCONTROL": 6})")));
  EXPECT_EQ(N().GetRemoteInt("IS_levelControl"), 6);
}

TEST_F(RemoteConfigTest, FetchOverHttpAppliesOnTheNextPumpAndFailuresKeepValues) {
  httplib::Server server;
  int requests = 0;
  server.Get("/config", [&](const httplib::Request&, httplib::Response& res) {
    ++requests;
    res.set_content(R"({"I_ADDLIFERV_MAXTIME": 2})", "application/json");
  });
  server.Get("/broken", [&](const httplib::Request&, httplib::Response& res) {
    ++requests;
    res.set_content("<html>oops</html>", "text/html");
  });
  // Binding comes before the thread starts, so the port is known and the socket already takes
  // connections when the first fetch goes out.
  int port = server.bind_to_any_port("127.0.0.1");
  ASSERT_GT(port, 0);
  std::thread serve([&] { server.listen_after_bind(); });
  std::string base = "http://127.0.0.1:" + std::to_string(port);

  ASSERT_TRUE(bridge->Fetcher().StartFetch(base + "/config"));
  bridge->Fetcher().WaitForFetch();
  EXPECT_EQ(N().GetRemoteInt("addLifeRV_maxTime"), 999) << "applied on the main thread only";
  bridge->Pump();
  EXPECT_EQ(N().GetRemoteInt("addLifeRV_maxTime"), 2);

  // StartFetch() returns true for both, since it only starts the work; the HTML body and the 404
  // fail later and leave the 2 in place.
  for (const std::string& url : {base + "/broken", base + "/missing"}) {
    ASSERT_TRUE(bridge->Fetcher().StartFetch(url));
    bridge->Fetcher().WaitForFetch();
    bridge->Pump();
    EXPECT_EQ(N().GetRemoteInt("addLifeRV_maxTime"), 2) << url;
  }
  EXPECT_FALSE(bridge->Fetcher().StartFetch("ftp://127.0.0.1/config"));
  // listen_after_bind() blocks until stop(), so joining first would wait for ever.
  server.stop();
  serve.join();
  // One for /config and one for /broken: /missing has no handler to count it, and the ftp address
  // is refused by StartFetch().
  EXPECT_EQ(requests, 2);
}

TEST_F(RemoteConfigTest, ADrippingConfigServerIsCutOffAtTheDeadline) {
  DripServer drip;
  bridge->Fetcher().SetDeadline(std::chrono::milliseconds(300));
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(bridge->Fetcher().StartFetch(drip.Base() + "/config"));
  bridge->Fetcher().WaitForFetch();
  // The bound is ten times the 300 ms deadline, which leaves room for a slow machine.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  bridge->Pump();
  EXPECT_EQ(N().GetRemoteInt("addLifeRV_maxTime"), 999);
}

}  // namespace
}  // namespace pf::test

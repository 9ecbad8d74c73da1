// The settings as a player reaches them from the home screen, the language list, and the
// update prompt the published version brings at start-up.
#include <gtest/gtest.h>

#include <fstream>

#include "gameplay_session.hpp"
#include "popfall_run.hpp"
#include "scenario_queries.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::FindNode;
using test::Headless;
using test::PopfallSession;
using test::SaveDir;

std::string Top(PopfallSession& game) { return test::TopWindow(game.Ask("windows")["windows"]); }

// Gives an empty string both when the node is missing and when it has no text, so comparing with a
// real label fails in either case. The window's tree is asked for anew on each call, so the result
// reflects the last action.
std::string TextIn(PopfallSession& game, const std::string& window, const std::string& node) {
  const json tree = game.Ask("tree " + window);
  const json* n = FindNode(tree, node);
  return n ? n->value("text", "") : "";
}

// Counts user-channel events whose language property equals the value. The contains test has to
// come before the lookup, because indexing a const json object with an absent key is undefined.
int LanguageReports(const json& events, const std::string& value) {
  int n = 0;
  for (const auto& e : events)
    if (e.value("channel", "") == "user" && e.contains("properties") && e["properties"].value("language", "") == value)
      ++n;
  return n;
}

TEST(SettingsScenario, ChoosingJapaneseRelabelsAtOnceSavesAndReportsAndBackReturnsToTheSettings) {
  SaveDir save;
  // The save starts on language 0, which makes the Language_en row the current choice and
  // Language_ja a real change.
  ASSERT_EQ(test::SetUpProfile(save, 3, "pref set zvk_KeyCurrentLanguageType 0\n"), 0);
  PopfallSession game(Headless(save));
  game.Do("seconds 5");
  test::DismissEntryPopUps(game);
  ASSERT_EQ(Top(game), "MainWindow");
  game.Do("tap-node ButtonConfig");
  ASSERT_TRUE(test::WaitForTop(game, "SettingWindow"));
  EXPECT_EQ(TextIn(game, "SettingWindow", "TextTitleLabel"), "Settings");
  game.Do("seconds 0.5");
  game.Do("tap-node ButtonLanguage");
  ASSERT_TRUE(test::WaitForTop(game, "LanguageSwitchWindow"));
  EXPECT_FALSE(test::Has(game.Ask("windows"), "SettingWindow")) << "the settings make way for the list";
  game.Do("seconds 0.5");
  // The answer is thrown away on purpose: events from start-up and from opening the windows must
  // not enter the counts below.
  game.Ask("events");
  // The current row: nothing saved, nothing reported.
  game.Ask("pref set zvk_KeyCurrentLanguageType 0");
  game.Do("tap-node Language_en");
  EXPECT_EQ(LanguageReports(game.Ask("events")["events"], "English"), 0);
  game.Do("tap-node Language_ja");
  // The choice must be stored as soon as the row is tapped, before any window closes. The 8
  // replaces the 0 written just above.
  EXPECT_EQ(game.Ask("pref get zvk_KeyCurrentLanguageType")["value"], 8);
  EXPECT_EQ(LanguageReports(game.Ask("events")["events"], "Japanese"), 1);
  EXPECT_EQ(TextIn(game, "LanguageSwitchWindow", "TextTitleLabel"), "言語") << "at once";
  EXPECT_EQ(TextIn(game, "MainWindow", "TextPlay"), "プレイ") << "the window under it too";
  const json list = game.Ask("tree LanguageSwitchWindow");
  for (const char* row : {"Language_ja", "Language_en"}) {
    const json* r = FindNode(list, row);
    ASSERT_NE(r, nullptr);
    const bool ja = std::string(row) == "Language_ja";
    // The default is the opposite of what is expected, so a node without an active flag fails on
    // both rows. For Language_ja the mark must be on and the default is off; for Language_en it is
    // the other way round.
    EXPECT_EQ(FindNode(*r, "Select")->value("active", !ja), ja) << row;
    EXPECT_EQ(FindNode(*r, "Normal")->value("active", ja), !ja) << row;
  }
  game.Do("back");
  ASSERT_TRUE(test::WaitForTop(game, "SettingWindow")) << "back shows the settings again";
  // The settings gave way to the list while still in English, so the Japanese title shows that
  // they come back with the new language rather than their old labels.
  EXPECT_EQ(TextIn(game, "SettingWindow", "TextTitleLabel"), "設定");
  EXPECT_EQ(game.Finish(), 0);
}

TEST(SettingsScenario, AnOfferedUpdateIsShownAtStartUpAndClosingItGoesOnToTheMap) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 3), 0);
  // The record becomes text first and is then placed as a string inside the outer object, so the
  // config holds JSON within JSON. Its goldNum of 500 is the prize number expected in the window.
  const json record = {{"version_code", 99}, {"status", 1}, {"goldNum", 500}, {"rocketNum", 2}};
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before the session below starts and reads it.
  std::ofstream(save.Path() + "/remote_config.json") << json{{"online_params", {{"version_update", record.dump()}}}}.dump();
  PopfallSession game(Headless(save));
  ASSERT_TRUE(test::WaitForTop(game, "VersionUpdateWindow"));
  EXPECT_EQ(game.Ask("scene")["scene"], "LoadScene") << "start-up waits";
  EXPECT_EQ(TextIn(game, "VersionUpdateWindow", "TextPrizeNum"), "500");
  game.Do("seconds 0.5");
  game.Do("tap-node ButtonRenew");
  // Tapping renew does not dismiss the prompt, so start-up goes on only after the close button is
  // tapped.
  EXPECT_EQ(Top(game), "VersionUpdateWindow") << "the store page opens beside it";
  game.Do("tap-node ButtonClose");
  game.Do("seconds 5");
  EXPECT_EQ(game.Ask("scene")["scene"], "level_Main");
  EXPECT_TRUE(game.Ask("pref get zvk_KeyPrizeInfo_VersionUpdateManager")["exists"]) << "kept for the new version";
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pf

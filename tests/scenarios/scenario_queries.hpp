#pragma once
#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "gameplay_session.hpp"
#include "popfall_run.hpp"

namespace pf::test {

// What scenario tests read off the driver's answers, and the profiles they start from.

// The open windows of a `windows` answer, top first.
inline std::vector<std::string> Names(const nlohmann::json& windows) {
  std::vector<std::string> out;
  for (const nlohmann::json& w : windows["windows"]) out.push_back(w["name"]);
  return out;
}

inline bool Has(const nlohmann::json& windows, const std::string& name) {
  const auto names = Names(windows);
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The node of that name in a `tree` answer, or null.
inline const nlohmann::json* FindNode(const nlohmann::json& node, const std::string& name) {
  if (!node.is_object()) return nullptr;
  if (node.value("name", "") == name) return &node;
  if (node.contains("children"))
    for (const nlohmann::json& c : node["children"])
      if (const nlohmann::json* found = FindNode(c, name)) return found;
  return nullptr;
}

// The named node in any loaded scene of a whole `tree` answer, or null.
inline const nlohmann::json* FindInScenes(const nlohmann::json& tree, const std::string& name) {
  for (const nlohmann::json& s : tree["scenes"])
    if (const nlohmann::json* n = FindNode(s["root"], name)) return n;
  return nullptr;
}

// Whether the node of that name in a `tree` answer is there and active.
inline bool Active(const nlohmann::json& tree, const std::string& name) {
  const nlohmann::json* n = FindNode(tree, name);
  return n && n->value("active", false);
}

// Elements of a kind in a `board` answer.
inline int Count(const nlohmann::json& board, const std::string& kind) {
  int n = 0;
  for (const nlohmann::json& e : board["elements"]) n += e["kind"] == kind;
  return n;
}

// Steps a tenth of a second at a time until the window is the topmost one (or until it is gone),
// at most `seconds`; false when that never happened.
inline bool WaitForTop(PopfallSession& game, const std::string& name, bool top = true, double seconds = 10) {
  for (int i = 0; i < int(seconds * 10); ++i) {
    const auto names = Names(game.Ask("windows"));
    const bool isTop = !names.empty() && names[0] == name;
    if (isTop == top && (top || !Has(game.Ask("windows"), name))) return true;
    game.Do("seconds 0.1");
  }
  return false;
}

// Closes the offers the map's entry pop-ups may open on the way in (the shop's gift and packs on
// a day's later starts), so a test about something else meets the home screen.
inline void DismissEntryPopUps(PopfallSession& game) {
  for (int i = 0; i < 4; ++i) {
    game.Do("seconds 1");
    const std::string top = TopWindow(game.Ask("windows")["windows"]);
    if (top != "GiftPackageWindow" && top != "ShopPackWindow") return;
    game.Do("back");
  }
}

// The flamingo offer's one pop of the test day as seen, so a test about something else meets the
// home screen at the end of the map's entry pop-ups (the offer's own tests clear it).
inline constexpr const char* kFlamingoPopSeen =
    "pref set zvk_KeyPopCount_FlamingoManager 1 int\n"
    "pref set zvk_KeyPopCountResetTime_FlamingoManager 2100-01-01T00:00:00Z\n";

// From a second login day past level index 18 the flamingo offer pops at every map entry until it
// is taken: a test that runs over several days and is about something else takes it first.
inline constexpr const char* kFlamingoTaken = "pref set zvk_KeyHasUnlock_FlamingoManager 1 int\n";

// A profile that has passed `levels` map levels, then whatever else `extra` sets.
inline int SetUpProfile(const SaveDir& save, int levels, const std::string& extra = "") {
  std::string stars;
  for (int i = 0; i < levels; ++i) stars += i ? ",3" : "3";
  std::string script = "seconds 2\n";
  if (levels > 0) script += "pref set zvkland_KeyGameProgress_ProgressManager " + stars + "\n";
  // The win streak's one-time tip is taken as seen; its own tests clear the flag.
  script += "pref set zvk_KeyPushLv_HasTip 1\n";
  // So is the jigsaw's one announcement; its own tests clear the count.
  script += "pref set zvk_KeyIsValid_PuzzleActivityManager 1\npref set zvk_KeyPopCount_PuzzleActivityManager 1\n";
  script += kFlamingoPopSeen;
  // The daily bonus waits (a last claim far ahead holds it back); its own tests clear the date.
  script += "pref set zvk_KeyLastPrizeTime 2100-01-01T00:00:00Z string\n";
  // So is the once-per-install novice star competition, which would pop up on every profile
  // between levels 20 and 49; its own tests open it again.
  script += "pref set zvk_KeyOpenStatus_NoviceStarCompetitionManager NoviceStarCompetition_ID_2021_7_19,\n";
  return RunPopfall(Headless(save), script + extra).status;
}

}  // namespace pf::test

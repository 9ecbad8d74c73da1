#pragma once
// What the competition scenarios share: strangers on a board of the loopback server, and the
// map's pop-ups closed until a window shows.
#include <httplib.h>

#include <string>

#include "local_server.hpp"
#include "platform/cloud/url_form.hpp"
#include "popfall_run.hpp"
#include "scenario_queries.hpp"

namespace pf::test {

inline int Port(const LocalServer& server) { return std::stoi(server.Url().substr(server.Url().rfind(':') + 1)); }

// `count` other phones on board `activeType` ("collectstar", "collectbell") of group `rankId`,
// none with progress yet; their device ids are `fill` repeated and a letter.
inline bool UploadStrangers(const LocalServer& server, const char* activeType, int rankId, int count, char fill) {
  httplib::Client c("127.0.0.1", Port(server));
  for (int i = 0; i < count; ++i) {
    const FormFields form{{"fbid", ""},
                          {"devicesid", std::string(35, fill) + static_cast<char>('a' + i)},
                          {"ostype", "android"},
                          {"activeType", activeType},
                          {"expiry", "2099-01-01 00:00:00"},
                          {"FbName", ""},
                          {"progress", "0"},
                          {"rankId", std::to_string(rankId)},
                          {"project", "5"}};
    auto res = c.Post("/driftwell/public/?s=Server_ActiveRankID.uploadUserInfo", EncodeForm(form),
                      "application/x-www-form-urlencoded");
    if (!res || res->status != 200) return false;
  }
  return true;
}

inline std::string Top(PopfallSession& game) { return TopWindow(game.Ask("windows")["windows"]); }

inline int IntPref(PopfallSession& game, const std::string& key) {
  const nlohmann::json v = game.Ask("pref get " + key)["value"];
  return v.is_number() ? v.get<int>() : 0;
}

// Closes the map's pop-ups until `stop` (or the home screen) is on top; true when `stop` showed.
inline bool BackUntil(PopfallSession& game, const std::string& stop) {
  for (int i = 0; i < 8; ++i) {
    const std::string top = Top(game);
    if (top == stop) return true;
    if (top == "MainWindow") return false;
    game.Do("back");
    game.Do("seconds 1");
  }
  return false;
}

}  // namespace pf::test

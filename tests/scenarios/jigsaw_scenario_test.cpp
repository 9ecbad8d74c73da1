// The jigsaw collection as a player meets it: it opens at level index 30 with one announcement,
// pieces are bought with stars and dragged onto the board with the mouse, a kill keeps every
// placed piece, an unfinished board leaves its snapshot, boxes pay once, and the dated notice.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/sqlite_preferences.hpp"
#include "gameplay_session.hpp"
#include "popfall_run.hpp"
#include "scenario_queries.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::Headless;
using test::PopfallSession;
using test::SaveDir;

// A player at `levels` won levels whose other pop-ups are out of the way; the jigsaw's own
// announcement not yet seen unless `seen`.
void Profile(const SaveDir& save, int levels, bool seen = false) {
  ASSERT_EQ(test::SetUpProfile(save, levels), 0);
  auto prefs = OpenSqlitePreferences(save.Path() + "/" + SqlitePreferences::kFileName);
  prefs->SetInt("zvk_KeyProgress_FreeRewardManager", 3);
  prefs->SetString("zvk_KeyEndTime_FreeRewardManager", "2030-01-01T00:00:09Z");
  if (!seen) {
    prefs->DeleteKey("zvk_KeyIsValid_PuzzleActivityManager");
    prefs->DeleteKey("zvk_KeyPopCount_PuzzleActivityManager");
  }
  prefs->Save();
}

json Pref(PopfallSession& game, const std::string& key) {
  const json v = game.Ask("pref get " + key)["value"];
  return v.is_null() ? json(0) : v;
}
std::string Top(PopfallSession& game) { return test::TopWindow(game.Ask("windows")["windows"]); }

// Closes pop-ups until the home screen is on top; how many times `window` was among them.
int BackToHome(PopfallSession& game, const std::string& window) {
  int seen = 0;
  for (int i = 0; i < 8 && Top(game) != "MainWindow"; ++i) {
    if (Top(game) == window) ++seen;
    game.Do("back");
    game.Do("seconds 1");
  }
  return seen;
}

// The screen point of a board cell's centre.
std::string CellPoint(const json& board, int column, int row) {
  const double w = board["board"][2].get<double>() / 8, h = board["board"][3].get<double>() / 8;
  const double x = board["board"][0].get<double>() + (column - 10 + 0.5) * w;
  const double y = board["board"][1].get<double>() + (7 - (row - 10) + 0.5) * h;
  return std::to_string(int(std::lround(x))) + " " + std::to_string(int(std::lround(y)));
}

std::string PiecePoint(const json& piece, double dy = 0) {
  return std::to_string(int(std::lround(piece["x"].get<double>()))) + " " +
         std::to_string(int(std::lround(piece["y"].get<double>() + dy)));
}

// The tray piece at the tray's left end.
json LeftmostTrayPiece(const json& board) {
  json best;
  for (const auto& p : board["pieces"])
    if (p["tray"].get<bool>() && p.contains("x") && (best.is_null() || p["x"] < best["x"])) best = p;
  return best;
}

// The text of a node in a `tree` answer; empty when the node is not there.
std::string TextOf(const json& tree, const std::string& name) {
  const json* n = test::FindNode(tree, name);
  return n ? n->value("text", "") : "";
}

json PieceOf(const json& board, int index) {
  for (const auto& p : board["pieces"])
    if (p["index"] == index) return p;
  return json();
}

const json* Find(const json& tree, const std::string& name) { return test::FindNode(tree, name); }

TEST(JigsawScenario, OpensAtLevel30AndAPlayerBuysAndPlacesPiecesThatSurviveAKill) {
  SaveDir save;
  Profile(save, 29);
  {
    PopfallSession game(Headless(save));
    game.Do("seconds 6");
    EXPECT_EQ(Pref(game, "zvk_KeyIsValid_PuzzleActivityManager"), 0) << "level index 29 keeps it closed";
    EXPECT_EQ(game.Finish(), 0);
  }
  Profile(save, 30);
  {
    // 90 stars, 85 already spent on the two one-star puzzles: 5 left.
    auto prefs = OpenSqlitePreferences(save.Path() + "/" + SqlitePreferences::kFileName);
    std::string all, some;
    for (int i = 0; i < 64; ++i) all += std::to_string(i) + ",";
    for (int i = 0; i < 21; ++i) some += std::to_string(i) + ",";
    prefs->SetString("PuzzleSaveKey_0_HasGet", all);
    prefs->SetString("PuzzleSaveKey_1_HasGet", some);
    prefs->Save();
  }
  int placed = -1;
  json home;
  {
    PopfallSession game(Headless(save));
    game.Do("seconds 6");
    EXPECT_EQ(Pref(game, "zvk_KeyIsValid_PuzzleActivityManager"), 1);
    EXPECT_EQ(BackToHome(game, "PuzzleNoticeWindow"), 1);
    EXPECT_EQ(Pref(game, "zvk_KeyPopCount_PuzzleActivityManager"), 1);

    // The home screen's jigsaw button opens the list of eleven, four to a page.
    game.Do("tap-node ButtonPuzzle");
    game.Do("seconds 1");
    ASSERT_EQ(Top(game), "PuzzleListWindow");
    json tree = game.Ask("tree PuzzleListWindow");
    EXPECT_NE(Find(tree, "Tile10"), nullptr);
    EXPECT_EQ(Find(tree, "Tile11"), nullptr);
    EXPECT_EQ(Find(tree, "TextStarNum")->value("text", ""), "5");
    // Two pages on the last one is in view (a third step stays there): its first tile opens.
    for (int i = 0; i < 3; ++i) {
      game.Do("tap-node ButtonNext");
      game.Do("seconds 0.5");
    }
    game.Do("tap-node Tile8");
    game.Do("seconds 1");
    ASSERT_EQ(Top(game), "PinTuWindow");
    EXPECT_EQ(game.Ask("jigsaw")["puzzle"], 6) << "list position 8";
    game.Do("tap-node ButtonClose");
    game.Do("seconds 1");
    ASSERT_EQ(Top(game), "PuzzleListWindow");
    for (int i = 0; i < 3; ++i) {
      game.Do("tap-node ButtonLast");
      game.Do("seconds 0.5");
    }
    game.Do("tap-node Tile0");
    game.Do("seconds 1");
    ASSERT_EQ(Top(game), "PinTuWindow");
    EXPECT_EQ(Find(game.Ask("tree PinTuWindow"), "TextName")->value("text", ""), "Christmas Eve");

    // One 3-star piece is affordable, a second is not.
    json board = game.Ask("jigsaw");
    EXPECT_EQ(board["puzzle"], 10);
    const json first = LeftmostTrayPiece(board);
    placed = first["index"].get<int>();
    game.Do("tap " + PiecePoint(first, 46));
    game.Do("seconds 0.5");
    EXPECT_EQ(Pref(game, "PuzzleSaveKey_10_HasGet"), std::to_string(placed) + ",");
    EXPECT_EQ(Find(game.Ask("tree PinTuWindow"), "TextStarNum")->value("text", ""), "2");
    board = game.Ask("jigsaw");
    json second;
    for (const auto& p : board["pieces"])
      if (p["tray"].get<bool>() && !p["bought"].get<bool>() && p.contains("x") && p["x"] < 700) second = p;
    ASSERT_FALSE(second.is_null());
    game.Do("tap " + PiecePoint(second, 46));
    game.Do("seconds 0.5");
    EXPECT_EQ(Pref(game, "PuzzleSaveKey_10_HasGet"), std::to_string(placed) + ",");
    EXPECT_EQ(Top(game), "SimpleInfoTipWindow");
    game.Do("seconds 3");

    // Lifted out of the tray (up before sideways: a sideways start scrolls the tray) and let go
    // over its home cell.
    for (const auto& p : board["pieces"])
      if (p["index"] == placed) home = p["home"];
    const json piece = [&] {
      for (const auto& p : board["pieces"])
        if (p["index"] == placed) return p;
      return json();
    }();
    const std::string drag = "drag " + PiecePoint(piece) + " " + CellPoint(board, home[0], home[1]) + " 60";
    game.Do(drag);
    game.Do("seconds 0.5");
    board = game.Ask("jigsaw");
    for (const auto& p : board["pieces"])
      if (p["index"] == placed) {
        EXPECT_EQ(p["cell"], home) << drag << " " << p.dump();
        EXPECT_FALSE(p["tray"].get<bool>());
      }
    // Killed with the board open: the drop was saved.
    game.Kill();
    game.Finish();
  }
  {
    PopfallSession game(Headless(save));
    game.Do("seconds 6");
    const std::string pos = Pref(game, "PuzzleSaveKey_10_PiecePos").get<std::string>();
    EXPECT_EQ(std::count(pos.begin(), pos.end(), ','), 128);
    game.Do("tap-node ButtonPuzzle");
    game.Do("seconds 1");
    game.Do("tap-node Tile0");
    game.Do("seconds 1");
    const json board = game.Ask("jigsaw");
    EXPECT_EQ(PieceOf(board, placed)["cell"], home) << "the piece is back on its cell";
    // Closing the unfinished board (tapped twice) leaves one snapshot and the list again.
    game.Do("tap-node ButtonClose");
    game.Do("tap-node ButtonClose");
    game.Do("seconds 1");
    EXPECT_EQ(Top(game), "PuzzleListWindow");
    EXPECT_TRUE(std::filesystem::exists(save.Path() + "/puzzle_pic_10.png"));
    const json list = game.Ask("tree PuzzleListWindow");
    const std::string icon = Find(*Find(list, "Tile0"), "Icon")->value("sprite", "");
    EXPECT_FALSE(icon.empty());
    EXPECT_EQ(icon.find("art/app/jigsaw/"), std::string::npos) << "the snapshot, not the picture: " << icon;
    EXPECT_EQ(game.Finish(), 0);
  }
}

// Saved cells for puzzle 0: each listed piece on `cells` (column, row), the others unplaced.
void PlacePieces(const SaveDir& save, const std::vector<std::pair<int, std::pair<int, int>>>& cells) {
  std::vector<std::pair<int, int>> at(64, {-1, -1});
  for (const auto& [index, cell] : cells) at[std::size_t(index)] = cell;
  std::string pos, all;
  for (int i = 0; i < 64; ++i) {
    pos += std::to_string(at[std::size_t(i)].first) + "," + std::to_string(at[std::size_t(i)].second) + ",";
    all += std::to_string(i) + ",";
  }
  auto prefs = OpenSqlitePreferences(save.Path() + "/" + SqlitePreferences::kFileName);
  prefs->SetString("PuzzleSaveKey_0_HasGet", all);
  prefs->SetString("PuzzleSaveKey_0_PiecePos", pos);
  prefs->Save();
}

// Opens puzzle 0 (the list's third tile) from the home screen.
json OpenPuzzle0(PopfallSession& game) {
  game.Do("seconds 6");
  BackToHome(game, "");
  game.Do("tap-node ButtonPuzzle");
  game.Do("seconds 1");
  game.Do("tap-node Tile2");
  game.Do("seconds 1.5");
  return game.Ask("jigsaw");
}

TEST(JigsawScenario, AGroupIsDraggedAsOneAndTheLastPieceFinishesThePicture) {
  SaveDir save;
  Profile(save, 30, true);
  // Pieces 0 and 1 belong on (10, 10) and (10, 11); lying two cells up and right of them they
  // still fit each other, so they are one group.
  PlacePieces(save, {{0, {12, 12}}, {1, {12, 13}}, {40, {16, 15}}});
  {
    PopfallSession game(Headless(save));
    json board = OpenPuzzle0(game);
    ASSERT_EQ(board["puzzle"], 0);
    const json first = PieceOf(board, 0);
    ASSERT_GE(first["group"].get<int>(), 0);
    EXPECT_EQ(PieceOf(board, 1)["group"], first["group"]);
    game.Do("drag " + PiecePoint(first) + " " + CellPoint(board, 10, 10) + " 40");
    game.Do("seconds 0.5");
    board = game.Ask("jigsaw");
    EXPECT_EQ(PieceOf(board, 0)["cell"], json::array({10, 10}));
    EXPECT_EQ(PieceOf(board, 1)["cell"], json::array({10, 11})) << "its group partner came along";
    EXPECT_EQ(board["progress"], 2);

    // A group dragged over the tray stays on the board, on the nearest cells it can take.
    const std::string tray = PiecePoint(LeftmostTrayPiece(board));
    game.Do("drag " + PiecePoint(PieceOf(board, 0)) + " " + tray + " 40");
    game.Do("seconds 0.5");
    board = game.Ask("jigsaw");
    EXPECT_FALSE(PieceOf(board, 0)["tray"].get<bool>());
    EXPECT_EQ(PieceOf(board, 0)["cell"], json::array({10, 10}));
    EXPECT_EQ(PieceOf(board, 1)["cell"], json::array({10, 11}));
    // A loose piece goes back into the tray, and is saved as lying nowhere.
    game.Do("drag " + PiecePoint(PieceOf(board, 40)) + " " + tray + " 40");
    game.Do("seconds 0.5");
    board = game.Ask("jigsaw");
    EXPECT_TRUE(PieceOf(board, 40)["tray"].get<bool>());
    EXPECT_EQ(PieceOf(board, 40)["cell"], json::array({-1, -1}));
    std::vector<int> saved;
    std::istringstream pos(Pref(game, "PuzzleSaveKey_0_PiecePos").get<std::string>());
    for (std::string n; std::getline(pos, n, ',');) saved.push_back(std::stoi(n));
    ASSERT_EQ(saved.size(), 128u);
    EXPECT_EQ(std::vector<int>(saved.begin(), saved.begin() + 4), (std::vector<int>{10, 10, 10, 11}));
    EXPECT_EQ(std::vector<int>(saved.begin() + 80, saved.begin() + 82), (std::vector<int>{-1, -1}));
    // A drag that goes 22 units sideways before 6 up scrolls the tray: the piece is not lifted
    // though the finger ends well above the tray.
    const json start = LeftmostTrayPiece(board);
    const double x = start["x"].get<double>(), y = start["y"].get<double>();
    game.Do("drag " + PiecePoint(start) + " " + std::to_string(int(x) + 600) + " " + std::to_string(int(y) - 160) + " 80");
    game.Do("seconds 0.5");
    EXPECT_TRUE(PieceOf(game.Ask("jigsaw"), start["index"].get<int>())["tray"].get<bool>());
    EXPECT_EQ(game.Finish(), 0);
  }
  // Every piece but the last at home: the last one dropped from the tray finishes the picture.
  std::vector<std::pair<int, std::pair<int, int>>> homes;
  for (int i = 0; i < 63; ++i) homes.push_back({i, {10 + i / 8, 10 + i % 8}});
  PlacePieces(save, homes);
  {
    PopfallSession game(Headless(save));
    json board = OpenPuzzle0(game);
    EXPECT_FALSE(board["complete"].get<bool>());
    const json last = PieceOf(board, 63);
    ASSERT_TRUE(last["tray"].get<bool>());
    ASSERT_TRUE(last.contains("x"));
    game.Do("drag " + PiecePoint(last) + " " + CellPoint(board, 17, 17) + " 60");
    game.Do("seconds 1");
    board = game.Ask("jigsaw");
    EXPECT_TRUE(board["complete"].get<bool>());
    EXPECT_EQ(Pref(game, "PuzzleSaveKey_0_PlaceProgress"), 64);
    const json tree = game.Ask("tree PinTuWindow");
    EXPECT_EQ(TextOf(tree, "TextComplete"), "You did it!") << tree.dump();
    EXPECT_TRUE(test::Active(tree, "ImageNormal")) << "the whole picture shows";
    EXPECT_FALSE(test::Active(tree, "ButtonSwitch"));
    EXPECT_EQ(TextOf(tree, "TextProgress2"), "36/36");
    // A finished board leaves no snapshot: the list shows its picture, full.
    game.Do("tap-node ButtonClose");
    game.Do("seconds 1");
    EXPECT_FALSE(std::filesystem::exists(save.Path() + "/puzzle_pic_0.png"));
    const json list = game.Ask("tree PuzzleListWindow");
    const json* tile = Find(list, "Tile2");
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(TextOf(*tile, "TextProgress"), "64/64");
    EXPECT_EQ(game.Finish(), 0);
  }
}

TEST(JigsawScenario, ABrokenSnapshotShowsThePictureAndABoxPaysOnce) {
  SaveDir save;
  Profile(save, 30, true);
  {
    auto prefs = OpenSqlitePreferences(save.Path() + "/" + SqlitePreferences::kFileName);
    prefs->SetInt("PuzzleSaveKey_0_PlaceProgress", 10);
    prefs->Save();
  }
  std::ofstream(save.Path() + "/puzzle_pic_0.png") << "\x89PNG\r\n\x1a\n broken";
  PopfallSession game(Headless(save));
  game.Do("seconds 6");
  BackToHome(game, "");
  game.Do("tap-node ButtonPuzzle");
  game.Do("seconds 1");
  json tree = game.Ask("tree PuzzleListWindow");
  const json* tile = Find(tree, "Tile2");
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(Find(*tile, "Icon")->value("sprite", ""), "art/app/jigsaw/picture_0_grey.svg");
  EXPECT_EQ(Find(*tile, "TextProgress")->value("text", ""), "10/64");
  game.Do("tap-node Tile2");
  game.Do("seconds 1.5");
  tree = game.Ask("tree PinTuWindow");
  EXPECT_EQ(Find(tree, "TextProgress0")->value("text", ""), "8/8");
  EXPECT_EQ(Find(tree, "TextProgress1")->value("text", ""), "2/20");
  EXPECT_FALSE(test::Active(tree, "Bar2")) << "box 2's bar is hidden (its segment is -18)";
  EXPECT_TRUE(test::Active(tree, "CanGetPrize"));
  const double lives = game.Ask("player")["infiniteLifeSeconds"].get<double>();
  game.Do("tap-node UI/PinTuExpand/0");
  game.Do("seconds 1");
  EXPECT_EQ(Pref(game, "PuzzleSaveKey_0_HasGetPrize"), "0,");
  EXPECT_EQ(Top(game), "MultiItemGetWindow");
  EXPECT_NEAR(game.Ask("player")["infiniteLifeSeconds"].get<double>() - lives, 15 * 60, 3);
  game.Do("back");
  game.Do("seconds 1.5");
  tree = game.Ask("tree PinTuWindow");
  EXPECT_FALSE(test::Active(tree, "Bar0")) << "a taken box is gone";
  EXPECT_TRUE(test::Active(tree, "Bar1"));
  // A closed box shows what it holds and pays nothing; a tap beside it closes that.
  game.Do("tap-node UI/PinTuExpand/1");
  game.Do("seconds 0.5");
  tree = game.Ask("tree PinTuWindow");
  EXPECT_TRUE(test::Active(tree, "PrizeDetail1"));
  EXPECT_FALSE(TextOf(tree, "TextNum0").empty());
  EXPECT_EQ(Top(game), "PinTuWindow");
  EXPECT_EQ(Pref(game, "PuzzleSaveKey_0_HasGetPrize"), "0,");
  game.Do("tap-node UI/PinTuExpand/Block");
  game.Do("seconds 0.5");
  EXPECT_FALSE(test::Active(game.Ask("tree PinTuWindow"), "PrizeDetail1"));
  EXPECT_EQ(game.Finish(), 0);
}

TEST(JigsawScenario, ASnapshotThatCannotBeWrittenIsSkipped) {
  SaveDir save;
  Profile(save, 30, true);
  // A folder where the picture would go: the write fails.
  std::filesystem::create_directory(save.Path() + "/puzzle_pic_10.png");
  PopfallSession game(Headless(save));
  game.Do("seconds 6");
  BackToHome(game, "");
  game.Do("tap-node ButtonPuzzle");
  game.Do("seconds 1");
  game.Do("tap-node Tile0");
  game.Do("seconds 1.5");
  ASSERT_EQ(Top(game), "PinTuWindow");
  game.Do("tap-node ButtonClose");
  game.Do("seconds 1");
  EXPECT_EQ(Top(game), "PuzzleListWindow") << "the board closes all the same";
  const json list = game.Ask("tree PuzzleListWindow");
  const json* tile = Find(list, "Tile0");
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(Find(*tile, "Icon")->value("sprite", ""), "art/app/jigsaw/picture_10_grey.svg");
  EXPECT_EQ(game.Finish(), 0);
}

TEST(JigsawScenario, TheDatedNoticeOpensOncePerPeriod) {
  SaveDir save;
  Profile(save, 30, true);
  {
    PopfallSession game(Headless(save));
    game.Ask("clock set 2020-06-10T00:00:01");
    game.Do("seconds 6");
    EXPECT_EQ(Pref(game, "zvk_KeyIsValid_PuzzleActivityNoticeManager"), 1);
    EXPECT_EQ(Pref(game, "zvk_KeyOpenRecord_PuzzleActivityNoticeManager"), "zvk_PuzzleNotice_ID_2020_6_10_to_6_11,");
    EXPECT_EQ(BackToHome(game, "PuzzleNoticeWindow"), 1);
    EXPECT_EQ(Pref(game, "zvk_KeyPopCount_PuzzleActivityNoticeManager"), 1);
    EXPECT_EQ(game.Finish(), 0);
  }
  // Later in the same period it stays shut; the second period opens once more.
  struct Visit {
    const char* clock;
    int notices;
  };
  for (const Visit v : {Visit{"2020-06-11T20:00:00", 0}, Visit{"2020-06-29T09:00:00", 1}}) {
    PopfallSession game(Headless(save));
    game.Ask(std::string("clock set ") + v.clock);
    game.Do("seconds 6");
    EXPECT_EQ(BackToHome(game, "PuzzleNoticeWindow"), v.notices) << v.clock;
    EXPECT_EQ(game.Finish(), 0);
  }
  PopfallSession game(Headless(save));
  EXPECT_EQ(Pref(game, "zvk_KeyOpenRecord_PuzzleActivityNoticeManager"),
            "zvk_PuzzleNotice_ID_2020_6_10_to_6_11,zvk_PuzzleNotice_ID_2020_6_29_to_6_30,");
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pf

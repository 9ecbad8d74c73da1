#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "editor_root.hpp"
#include "popfall_run.hpp"
#include "popfall_paths.hpp"
#include "gameplay_session.hpp"
#include "scenario_queries.hpp"

namespace pf::test {
namespace {

namespace fs = std::filesystem;

void CopyLevel(const fs::path& to, const std::string& name) {
  fs::create_directories(to.parent_path());
  fs::copy_file(fs::path(POPFALL_SOURCE_DIR) / "data" / "LevelData" / (name + ".bytes"), to,
                fs::copy_options::overwrite_existing);
}

// The picture's size and how many different colours it holds (0 when it is no PNG).
struct Picture {
  int w = 0, h = 0;
  std::size_t colours = 0;
  std::vector<std::uint32_t> pixels;
};

Picture Decode(const fs::path& png) {
  Picture p;
  SDL_Surface* raw = IMG_Load(png.string().c_str());
  if (!raw) return p;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  if (!s) return p;
  p.w = s->w;
  p.h = s->h;
  std::set<std::uint32_t> seen;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(s->pixels) + y * s->pitch);
    p.pixels.insert(p.pixels.end(), row, row + s->w);
  }
  seen.insert(p.pixels.begin(), p.pixels.end());
  p.colours = seen.size();
  SDL_FreeSurface(s);
  return p;
}

TEST(ScreenshotScenario, ToolsScreenshotPhotographsEveryLevelFileOfTheFolderSubfoldersIncluded) {
  EditorRoot e;
  CopyLevel(e.File("zvkland_level_0001"), "zvkland_level_0001");
  CopyLevel(e.root / "LevelFile" / "hard" / "zvkland_level_0030.bytes", "zvkland_level_0030");
  CopyLevel(e.File("guide_0001"), "guide_0001");  // not a level file: left alone
  const RunResult r = RunPopfall("tools screenshot --data-dir '" + (e.root / "data").string() + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  const auto report = r.Json();
  ASSERT_FALSE(report.empty()) << r.out;
  EXPECT_EQ(report.back()["files"], 2);
  EXPECT_EQ(report.back()["written"].size(), 2u) << r.out;
  EXPECT_TRUE(report.back()["failed"].empty());
  const fs::path folder = e.root / "ScreenshotPicture_Editor";
  const Picture one = Decode(folder / "zvkland_level_0001.png");
  const Picture thirty = Decode(folder / "zvkland_level_0030.png");
  // The default headless screen is 9:16, so the strip is all of it.
  EXPECT_EQ(one.w, 720);
  EXPECT_EQ(one.h, 1280);
  EXPECT_EQ(thirty.w, 720);
  // The boards themselves are in the pictures: many colours, and two levels look different.
  EXPECT_GT(one.colours, 20u);
  EXPECT_NE(one.pixels, thirty.pixels);
  EXPECT_FALSE(fs::exists(folder / "guide_0001.png"));
}

TEST(ScreenshotScenario, BadArgumentsAreRefusedWithTheUsage) {
  for (const char* bad : {"--frames 3", "--data-dir", "extra"}) {
    const RunResult b = RunPopfall(std::string("tools screenshot ") + bad);
    EXPECT_EQ(b.status, 2) << bad;
    EXPECT_NE(b.err.find("usage: popfall tools screenshot"), std::string::npos) << bad;
  }
}

TEST(ScreenshotScenario, TheMainPanelsButtonPhotographsAndAnEmptyFolderWritesNothing) {
  EditorRoot e;
  // No level file yet: the run lists nothing and ends.
  RunResult r = RunPopfall(e.Args(), "frames 30\ntap-node ButtonScreenShot\neditor-screenshots status\nframes 180\n"
                                     "editor-screenshots status\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto j = r.Json();
  ASSERT_EQ(j.size(), 2u) << r.out;
  EXPECT_EQ(j[0]["running"], true);
  EXPECT_EQ(j[1]["running"], false);
  EXPECT_EQ(j[1]["files"], 0);
  EXPECT_FALSE(fs::exists(e.root / "ScreenshotPicture_Editor"));
  CopyLevel(e.File("zvkland_level_0005"), "zvkland_level_0005");
  r = RunPopfall(e.Args(), "frames 30\neditor\ntap-node ButtonScreenShot\nframes 150\neditor-screenshots status\n"
                           "windows\neditor\n");
  ASSERT_EQ(r.status, 0) << r.err;
  j = r.Json();
  ASSERT_EQ(j.size(), 4u) << r.out;
  EXPECT_EQ(j[1]["written"].size(), 1u) << r.out;
  EXPECT_EQ(Decode(e.root / "ScreenshotPicture_Editor" / "zvkland_level_0005.png").w, 720);
  // The panels hidden for the picture are back, and so is the level the editor had open.
  EXPECT_NE(j[2].dump().find("LevelEditorWindow"), std::string::npos) << j[2].dump();
  EXPECT_NE(j[0]["file"], "zvkland_level_0005");
  EXPECT_EQ(j[3]["file"], j[0]["file"]);
  EXPECT_EQ(j[3]["cells"], j[0]["cells"]);
  EXPECT_EQ(j[3]["moves"], j[0]["moves"]);
}

TEST(ScreenshotScenario, ThePauseWindowsButtonPhotographsEveryLevelWithAFileOnTheBoard) {
  EditorRoot e;
  CopyLevel(e.File("zvkland_level_0003"), "zvkland_level_0003");
  CopyLevel(e.File("zvkland_level_0007"), "zvkland_level_0007");
  const RunResult r = RunPopfall(e.Args(),
                                 "frames 30\ntap-node InputField_ID\ntype 7\ntap-node ButtonPlay\nframes 600\n"
                                 "tap-node ButtonConfig\nframes 30\ntap-node ButtonScreenShot\nframes 5\nwindows\n"
                                 "board-screenshots wait\nscene\n");
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  const auto j = r.Json();
  ASSERT_GE(j.size(), 3u) << r.out;
  EXPECT_EQ(j[0].dump().find("EditorPauseWindow"), std::string::npos) << "the pause window hides first";
  EXPECT_EQ(j[1]["running"], false);
  EXPECT_EQ(j[1]["written"].size(), 2u) << r.out;
  EXPECT_EQ(j[2]["scene"], "level_GamePlay");
  const fs::path folder = e.root / "ScreenshotPicture";
  const Picture three = Decode(folder / "zvkland_level_0003.png"), seven = Decode(folder / "zvkland_level_0007.png");
  EXPECT_EQ(three.w, 720);
  EXPECT_EQ(three.h, 1280);
  EXPECT_GT(three.colours, 20u);
  EXPECT_NE(three.pixels, seven.pixels);
}

TEST(ScreenshotScenario, ToolsMapLayoutRewritesTheBlocksOfTheFileItIsGiven) {
  SaveDir dir;
  fs::create_directories(dir.Path());
  const fs::path file = fs::path(dir.Path()) / "blocks.json";
  fs::copy_file(fs::path(POPFALL_SOURCE_DIR) / "data" / "map" / "blocks.json", file);
  RunResult r = RunPopfall("tools map-layout --blocks 15 --file '" + file.string() + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("地图块的数量：15\n", 0), 0u) << r.out;
  const auto j = nlohmann::json::parse(ReadAll(file));
  ASSERT_EQ(j["blocks"].size(), 15u);
  EXPECT_EQ(j["blocks"][14]["visual"], 1);
  EXPECT_EQ(j["blocks"][14]["start"], 132);
  EXPECT_EQ(j["visuals"].size(), 13u);
  for (const char* bad : {"--blocks 0", "--blocks 1001", "--blocks x", "--rows 3"}) {
    r = RunPopfall(std::string("tools map-layout ") + bad + " --file '" + file.string() + "'");
    EXPECT_EQ(r.status, 2) << bad;
  }
  // Listed with the other tools.
  r = RunPopfall("--help");
  EXPECT_NE(r.out.find("popfall tools map-layout"), std::string::npos);
  EXPECT_NE(r.out.find("popfall tools screenshot"), std::string::npos);
}

}  // namespace
}  // namespace pf::test

namespace pf::test {
namespace {

// Screenshots of the map centred on each level, for a player 25 levels in.
std::vector<Picture> MapPictures(const std::vector<int>& levels) {
  SaveDir save, shots;
  const fs::path dir = shots.Path();
  fs::create_directories(dir);
  EXPECT_EQ(SetUpProfile(save, 25, "pref set zvk_KeyPlayerInGame_PlayerDataManager 0\n"), 0);
  PopfallSession game(Headless(save));
  game.Do("seconds 5");
  DismissEntryPopUps(game);
  for (int level : levels) {
    game.Ask("map " + std::to_string(level));
    game.Do("screenshot " + (dir / ("map_" + std::to_string(level) + ".png")).string());
  }
  EXPECT_EQ(game.Finish(), 0);
  std::vector<Picture> out;
  for (int level : levels) out.push_back(Decode(dir / ("map_" + std::to_string(level) + ".png")));
  return out;
}

bool Differs(std::uint32_t a, std::uint32_t b) {
  int d = 0;
  for (int s : {0, 8, 16}) d += std::abs(int(a >> s & 0xff) - int(b >> s & 0xff));
  return d > 20;
}

// Where two map blocks meet, no line runs across the screen: a row that differs from the rows
// on both sides over most of the width is a seam (levels 1500 and 61 sit across block joins).
TEST(ScreenshotScenario, TheMapShowsNoSeamWhereBlocksMeet) {
  const std::vector<int> levels = {61, 377, 1500, 3000};
  const std::vector<Picture> shots = MapPictures(levels);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const Picture& p = shots[i];
    const int level = levels[i];
    ASSERT_EQ(p.w, 720) << level;
    // Below the top bar and above the home screen's play button.
    for (int y = 150; y < 950; ++y) {
      int line = 0;
      for (int x = 0; x < p.w; ++x) {
        const std::uint32_t c = p.pixels[size_t(y * p.w + x)];
        line += Differs(c, p.pixels[size_t((y - 1) * p.w + x)]) && Differs(c, p.pixels[size_t((y + 1) * p.w + x)]);
      }
      EXPECT_LT(line, p.w / 4) << "level " << level << ", row " << y;
    }
  }
}

// The level points pass under the top bar's band: nothing of the map shows between or around
// the lives and coin pills, so the bar's strip looks the same wherever the map stands.
TEST(ScreenshotScenario, TheMapPassesUnderTheTopBar) {
  const std::vector<int> levels = {26, 30, 61, 377};
  const std::vector<Picture> shots = MapPictures(levels);
  constexpr int kBarRows = 124;
  for (std::size_t i = 1; i < shots.size(); ++i) {
    ASSERT_EQ(shots[i].w, 720);
    int changed = 0;
    for (std::size_t k = 0; k < std::size_t(kBarRows * 720); ++k) changed += Differs(shots[i].pixels[k], shots[0].pixels[k]);
    EXPECT_LT(changed, kBarRows * 720 / 100) << "map at level " << levels[i];
  }
}

}  // namespace
}  // namespace pf::test

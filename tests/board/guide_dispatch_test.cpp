// Which guide a level start opens, and the combination guide's trigger between moves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/core/board_screens.hpp"
#include "board/core/game_play.hpp"
#include "board_fixture.hpp"
#include "engine/log.hpp"

namespace pf {
namespace {

// Records requested window names and shows nothing. The name arrives as a view, so an owning
// string is kept that outlives the call.
struct GuideScreens : BoardScreens {
  std::vector<std::string> opened;
  void OpenGuideWindow(std::string_view type) override { opened.emplace_back(type); }
};

// A started board wired to recorders. The hooks capture `this` and the board is handed the address
// of `screens`, so an instance must stay where it was built: in a copied or moved one the
// callbacks would still point at the old object.
struct GuideBoard {
  GameStatus status;
  GamePlay g{status};
  GuideScreens screens;
  std::vector<std::string> petChecks;
  int combineShown = 0;
  bool combinePending = true;

  // Screens and hooks go in before the level starts, so that calls made during the start are
  // recorded too.
  GuideBoard(const LevelFile& f, LevelKind kind, int levelIndex, int progress) {
    Log::SetMinimumLevel(LogLevel::Error);
    g.SetScreens(&screens);
    BoardHooks h;
    h.currentLevelIndex = [progress] { return progress; };
    h.checkPetSkillGuide = [this] { petChecks.push_back("skill"); };
    h.checkPetPowerGuide = [this] { petChecks.push_back("power"); };
    h.combineGuidePending = [this] { return combinePending; };
    h.onCombineGuideShown = [this] {
      ++combineShown;
      combinePending = false;
    };
    g.SetHooks(h);
    g.Seed(3);
    LevelInfo info;
    info.fileName = "test";
    info.kind = kind;
    info.levelIndex = levelIndex;
    std::string error;
    EXPECT_TRUE(g.StartLevelFromFile(info, f, &error)) << error;
  }
};

TEST(GuideDispatch, ALevelStartOpensTheGuideOfItsKindIndexAndProgress) {
  struct Case {
    LevelKind kind;
    int level, progress;
    std::vector<std::string> opened;
    bool petChecks;
  };
  const Case cases[] = {
      {LevelKind::normal, 9, 9, {"GuideWindow_Hammer"}, false},
      {LevelKind::normal, 12, 12, {"GuideWindow_CrossRocket"}, false},
      {LevelKind::normal, 16, 16, {"GuideWindow_FerrisWheel"}, false},
      // A booster level's progress ends the check even on another level.
      {LevelKind::normal, 5, 12, {}, false},
      {LevelKind::normal, 9, 20, {}, true},
      {LevelKind::normal, 5, 5, {}, true},
      {LevelKind::time_limited_level, 0, 30, {"Guide_TimeLimit_1_Window"}, false},
      {LevelKind::gold_level, 9, 9, {}, false},
  };
  const LevelFile f = test::MakeLevel({"ybyb", "byby", "ybyb"});
  for (const Case& c : cases) {
    GuideBoard b(f, c.kind, c.level, c.progress);
    // The constructor has already started the level; clearing both records leaves just what the
    // direct call below adds.
    b.screens.opened.clear();
    b.petChecks.clear();
    b.g.CheckGuide();
    EXPECT_EQ(b.screens.opened, c.opened) << "level " << c.level << " progress " << c.progress;
    const std::vector<std::string> pets = c.petChecks ? std::vector<std::string>{"skill", "power"} : std::vector<std::string>{};
    EXPECT_EQ(b.petChecks, pets) << "level " << c.level << " progress " << c.progress;
  }
}

TEST(GuideDispatch, TheFirstGroupOfTouchingPropsIsPointedOutOnce) {
  // Bottom row: a lone bomb, then a rocket touching a bomb; two more touching props at the top.
  GuideBoard b(test::MakeLevel({"RCybg", "ygbyb", "B.yRB"}), LevelKind::normal, 3, 3);
  b.g.TryToTriggerCombineGuide();
  // Nothing was cleared after the start, so this also shows that starting level 3 opened no
  // window. The bomb at (0,0) comes first in board order but is passed over: its neighbours are
  // '.' at (1,0) and 'y' at (0,1).
  EXPECT_EQ(b.screens.opened, std::vector<std::string>{"TestBGuide_Combine"});
  EXPECT_EQ(b.combineShown, 1);
  // Board order: row by row from the bottom, so the bottom pair only.
  EXPECT_EQ(b.status.CombineGuideCells, (std::vector<GridPos>{{3, 0}, {4, 0}}));
  // The pair still touches; what stops a second window is the pending flag, which the shown hook
  // lowered during the first call.
  b.g.TryToTriggerCombineGuide();
  EXPECT_EQ(b.screens.opened.size(), 1u) << "shown once";
}

TEST(GuideDispatch, NoCombinationGuideWithoutTouchingPropsOrOnceSeen) {
  // The bottom row's props stand at x 0, 2 and 4 with a 'y' between them, so none touches another.
  GuideBoard lone(test::MakeLevel({"ybyby", "RyByC"}), LevelKind::normal, 3, 3);
  lone.g.TryToTriggerCombineGuide();
  EXPECT_TRUE(lone.screens.opened.empty());
  EXPECT_TRUE(lone.status.CombineGuideCells.empty());

  GuideBoard seen(test::MakeLevel({"RCybg", "ygbyb", "B.yRB"}), LevelKind::normal, 3, 3);
  // These rows do open the guide while the flag is up, so the flag alone makes the difference.
  seen.combinePending = false;
  seen.g.TryToTriggerCombineGuide();
  EXPECT_TRUE(seen.screens.opened.empty());
}

}  // namespace
}  // namespace pf

/*
 * Picks the guide window or cells shown at a level start, and later the one that teaches combining
 * boosters. CheckGuide branches on the level kind and hands the plain case to CheckSimpleGuide,
 * which loads a guide file and passes it to the screens. TryToTriggerCombineGuide works apart from
 * these, searching the live board for touching boosters.
 */
#include "board/core/game_play.hpp"

#include "board/core/board_rules.hpp"
#include "board/core/kind_rules.hpp"
#include "board/files/level_paths.hpp"
#include "engine/data_dir.hpp"
#include "engine/log.hpp"

namespace pf {

// Guides: which guide a level start opens.

void GamePlay::LoadGuideCells() {
  status_.GuideCells.clear();
  if (levelInfo_.levelIndex == 0 && levelInfo_.kind == LevelKind::normal)
    for (GridPos p : BoardRules::kFirstLevelGuideCells) status_.GuideCells.push_back(p);
}

void GamePlay::CheckGuide() {
  if (levelInfo_.kind == LevelKind::time_limited_level) {
    CheckGuide_TimeLimit();
    return;
  }
  if (levelInfo_.kind == LevelKind::gold_level) {
    CheckSimpleGuide();
    return;
  }
  // Without the hook the played level counts as the current one, so the comparisons below hold
  // trivially.
  int current = hooks_.currentLevelIndex ? hooks_.currentLevelIndex() : levelInfo_.levelIndex;
  // The in-level booster introductions belong to fixed levels.
  struct BoosterGuide {
    int level;
    const char* window;
  };
  for (BoosterGuide g : {BoosterGuide{16, "GuideWindow_FerrisWheel"}, BoosterGuide{12, "GuideWindow_CrossRocket"},
                         BoosterGuide{9, "GuideWindow_Hammer"}})
    if (current == g.level) {
      // The return sits outside this test: with current at 12, replaying level 3 opens no window,
      // tries no simple guide and skips the pet hooks.
      if (levelInfo_.levelIndex == g.level) screens_->OpenGuideWindow(g.window);
      return;
    }
  CheckSimpleGuide();
  if (hooks_.checkPetSkillGuide) hooks_.checkPetSkillGuide();
  if (hooks_.checkPetPowerGuide) hooks_.checkPetPowerGuide();
}

void GamePlay::CheckGuide_TimeLimit() {
  if (levelInfo_.levelIndex == 0) screens_->OpenGuideWindow("Guide_TimeLimit_1_Window");
  else CheckSimpleGuide();
}

void GamePlay::CheckSimpleGuide() {
  if (screens_ == &nullScreens_) return;  // nothing to show it on: a headless board skips the file
  const LevelKind k = levelInfo_.kind;
  int current = hooks_.currentLevelIndex ? hooks_.currentLevelIndex() : levelInfo_.levelIndex;
  // Normal and gold levels show their guide only while they are the player's current level; time
  // limited ones show it on replays too, and other kinds have none.
  if (k == LevelKind::normal || k == LevelKind::gold_level) {
    if (levelInfo_.levelIndex != current) return;
  } else if (k != LevelKind::time_limited_level) {
    return;
  }
  LevelPaths paths(hooks_.levelSetGroup ? hooks_.levelSetGroup() : 1);
  auto path = paths.ResolveGuideFile(levelInfo_);
  // A level with no guide file ends quietly here; only a file that is present but unreadable is
  // logged.
  if (!path) return;
  auto bytes = ReadDataFile(*path);
  if (!bytes) return;
  auto read = GuideData::Read(*bytes);
  if (!read.guide) {
    Log::Warning("guide " + *path + " unreadable: " + read.error);
    return;
  }
  if (k == LevelKind::time_limited_level) read.guide->textY = GuideData::kTimeLimitedTextY;
  screens_->ShowSimpleGuide(*read.guide);
}

}  // namespace pf

namespace pf {

void GamePlay::TryToTriggerCombineGuide() {
  if (!hooks_.combineGuidePending || !hooks_.combineGuidePending() || goals_.AreTargetsComplete()) return;
  // Groups in board order: row by row from the bottom, left to right.
  const BoardBounds& b = border_;
  std::vector<int> group;
  for (int y = b.minY; y <= b.maxY; ++y)
    for (int x = b.minX; x <= b.maxX; ++x) {
      const ElementData* e = ElementOnCell({x, y});
      if (!e || !KindRules::Get(e->kind).booster) continue;
      // A busy booster gives an empty group, so the size test skips it as well.
      FindBoosterGroup({x, y}, group);
      if (group.size() < 2) continue;
      bool any = false;
      for (int i : group) {
        const ElementData* p = ElementAt(i);
        // Other booster kinds count towards the group's size but get no cell; a group made only of
        // them is passed over and the scan goes on.
        if (!p || (p->kind != EItemType::rocket && p->kind != EItemType::bomb && p->kind != EItemType::colorBall)) continue;
        status_.CombineGuideCells.push_back(p->Pos());
        any = true;
      }
      if (!any) continue;
      if (hooks_.onCombineGuideShown) hooks_.onCombineGuideShown();
      screens_->OpenGuideWindow("TestBGuide_Combine");
      return;
    }
}

}  // namespace pf

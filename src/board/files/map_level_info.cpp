/*
 * Describes a map level from the player's saved record, or from defaults built on its index.
 */
#include "board/files/map_level_info.hpp"

#include <string>

#include "board/files/level_paths.hpp"
#include "player/progress_manager.hpp"

namespace pf {

LevelInfo MapLevelInfo(int index) {
  LevelInfo info;
  if (const LevelInfo* saved = ProgressManager::Instance().GetLevel(index)) info = *saved;
  info.levelIndex = index;
  if (info.fileName.empty()) info.fileName = LevelPaths::MapLevelName(index);
  if (info.levelText.empty()) info.levelText = std::to_string(index + 1);
  if (info.guideFileName.empty()) info.guideFileName = LevelPaths::GuideName(index);
  // Set after the copy, so a saved kind or lock state is overridden; saved names and text stay
  // unless empty.
  info.kind = LevelKind::normal;
  info.isUnlocked = true;
  return info;
}

}  // namespace pf

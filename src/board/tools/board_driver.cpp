/*
 * Starts a level on a borrowed board, by map number or from a file, then taps cells and reads the
 * state back as JSON. After a start or a tap it calls Advance, so the caller sees the board after
 * that step. The board must outlive the driver, which holds only a reference.
 */
#include "board/tools/board_driver.hpp"

#include <fstream>
#include <sstream>

#include "board/files/level_paths.hpp"
#include "board/tools/board_json.hpp"
#include "board/tools/level_simulator.hpp"

namespace pf {

namespace {
constexpr int kMainContinueBasePrice = 1000;
constexpr int kLowHappinessLevels = 30;
}  // namespace

bool BoardDriver::StartMapLevel(int number, std::string* error) {
  if (number < 1) {
    if (error) *error = "level numbers start at 1";
    return false;
  }
  LevelInfo info;
  info.levelIndex = number - 1;
  info.levelText = std::to_string(number);
  info.kind = LevelKind::normal;
  info.fileName = LevelPaths::MapLevelName(info.levelIndex);
  info.guideFileName = LevelPaths::GuideName(info.levelIndex);
  info.continueBasePrice = kMainContinueBasePrice;
  // Levels 1 to 30 cost 1, and level 31 onwards costs 5.
  info.petHappinessCost = number <= kLowHappinessLevels ? 1 : 5;
  info.isUnlocked = true;
  GameStatus& s = board_.Status();
  s.chosenBoosters.clear();
  s.mapFromLevel = s.mapToLevel = info.levelIndex;
  // GameStart receives no LevelInfo, so this static must be set first. It belongs to the class,
  // not to one board, and keeps the new value even if the start fails.
  GamePlay::mLevelInfo = info;
  if (!board_.GameStart(0)) {
    if (error) *error = "level " + info.fileName + " could not be started";
    return false;
  }
  board_.Advance();
  return true;
}

bool BoardDriver::StartLevelFile(const std::string& path, std::string* error) {
  std::string bytes, why;
  if (!ReadLevelFileBytes(path, bytes, &why)) {
    if (error) *error = path + " " + why;
    return false;
  }
  // Reading and decoding finish before the board is touched, so a bad file leaves the current
  // level in place.
  auto read = LevelFile::Read(bytes);
  if (!read.file) {
    if (error) *error = path + " rejected: " + read.error;
    return false;
  }
  LevelInfo info = LevelSimulator::InfoForFile(path);
  GamePlay::mLevelInfo = info;
  if (!board_.StartLevelFromFile(info, *read.file, error)) return false;
  board_.Advance();
  return true;
}

nlohmann::json BoardDriver::Board() const { return BoardJson::Board(board_); }

bool BoardDriver::TapCell(int x, int y) {
  bool accepted = board_.HandleBoardTap({x, y});
  board_.Advance();
  return accepted;
}

}  // namespace pf

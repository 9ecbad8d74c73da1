#pragma once
#include <memory>

#include "platform/native/headless_device.hpp"
#include "platform/platform_bridge.hpp"
#include "player/player_fixture.hpp"
#include "rewards/jigsaw/pintu_manager.hpp"
#include "rewards/jigsaw/puzzle_activity_manager.hpp"
#include "rewards/jigsaw/puzzle_activity_notice_manager.hpp"

namespace pf::test {

// The player state and the jigsaw managers on one store, a hand-set clock and a headless phone.
class JigsawFixture : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    SetPlatform(std::make_shared<PlatformBridge>(std::make_shared<HeadlessDevice>(StandInSettings{})));
    LoadJigsaw();
  }
  void TearDown() override {
    PinTuManager::mCurData = nullptr;
    PuzzleActivityManager::ResetInstanceForTest();
    PuzzleActivityNoticeManager::ResetInstanceForTest();
    SetPlatform(nullptr);
    PlayerFixture::TearDown();
  }
  // A new app start on the same saves.
  void LoadJigsaw() {
    PinTuManager::mCurData = nullptr;
    PuzzleActivityManager::ResetInstanceForTest();
    PuzzleActivityNoticeManager::ResetInstanceForTest();
    PuzzleActivityNoticeManager::Instance().Load();
    PuzzleActivityManager::Instance().Load();
  }
  void ReachLevel(int index, int stars = 3) {
    for (int i = 0; i < index; ++i) Progress().SetStars(i, stars);
  }
  PuzzleActivityManager& Jigsaw() { return PuzzleActivityManager::Instance(); }
  PuzzleActivityNoticeManager& Notice() { return PuzzleActivityNoticeManager::Instance(); }
  // Puzzle `id` open on the board with every piece made.
  PuzzleState& Open(int id) {
    PuzzleState* p = Jigsaw().GetPuzzle(id);
    p->PreparePieces();
    PinTuManager::mCurData = p;
    return *p;
  }
  // Lays piece `index` on the board at (column, row).
  static void Lay(PuzzleState& p, int index, int column, int row) {
    PuzzleBoardLayout* l = p.GetPiece(index);
    l->current = {column, row};
    l->inTray = false;
  }
};

}  // namespace pf::test

// The jigsaw board: one drag frame moving a group of 40 pieces on a full board (move, snap test,
// regrouping, draw list; target < 1 ms) and writing the board's snapshot (target < 30 ms).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/clock.hpp"
#include "engine/data_dir.hpp"
#include "engine/input/pointer_router.hpp"
#include "engine/log.hpp"
#include "engine/loop/engine.hpp"
#include "engine/motion/task.hpp"
#include "engine/motion/tween.hpp"
#include "engine/preferences.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/sdl/sdl_platform.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_factory.hpp"
#include "platform/native/headless_device.hpp"
#include "platform/platform_bridge.hpp"
#include "player/player_services.hpp"
#include "player/progress_manager.hpp"
#include "rewards/jigsaw/pintu_manager.hpp"
#include "rewards/jigsaw/pintu_window.hpp"
#include "rewards/jigsaw/puzzle_activity_manager.hpp"

namespace {

using namespace pf;

constexpr int kGroup = 40;

// Sets up the process-wide services and managers in its constructor and takes them down in its
// destructor, so only one may exist at a time.
struct BoardBench {
  NullRenderer renderer{720, 1280};
  std::unique_ptr<Engine> engine;
  std::vector<PieceElement*> pieces;
  // Not owned: it comes from PuzzleActivityManager and is valid only until that manager is reset.
  PuzzleState* puzzle = nullptr;

  BoardBench() {
    Log::SetMinimumLevel(LogLevel::Error);
    // Preferences, clock and platform are in place before the managers load. Memory preferences
    // keep the bench off stored progress, and a fixed clock keeps the result independent of the
    // day it runs.
    SetPrefs(MakeMemoryPreferences());
    SetWall(std::make_shared<ManualWallClock>(1767225600));
    SetPlatform(std::make_shared<PlatformBridge>(std::make_shared<HeadlessDevice>(StandInSettings{})));
    ResetServices();
    ProgressManager::ResetInstanceForTest();
    ProgressManager::Instance().Load();
    PuzzleActivityManager::ResetInstanceForTest();
    PuzzleActivityManager::Instance().Load();
    puzzle = PuzzleActivityManager::Instance().GetPuzzle(0);
    puzzle->PreparePieces();
    // The first 40 pieces lie home as one group; the others lie one cell off, each on its own.
    for (int i = 0; i < jigsaw_grid::kPieceCount; ++i) {
      PuzzleBoardLayout* l = puzzle->GetPiece(i);
      l->inTray = false;
      l->current = l->home;
      // Offsets from the first cell: piece 41 gets 205 % 8 = 5 and 123 % 8 = 3.
      if (i >= kGroup) l->current = {jigsaw_grid::kFirst + (i * 5) % 8, jigsaw_grid::kFirst + (i * 3) % 8};
      puzzle->UnlockPiece(i);
    }
    PinTuManager::mCurData = puzzle;
    Scenes().Reset();
    Pointer().Reset();
    engine = std::make_unique<Engine>(&renderer);
    Scenes().LoadBuilt("jigsaw", 90, [this](Node& root) {
      Canvas* canvas = ui::MakeCanvas(&root, "Canvas", 300);
      Node* board = ui::MakeNode(&canvas->GetNode(), "Board", {0.5f, 0.5f}, {654, 654});
      Node* content = ui::MakeNode(board, "Content", {0, 1}, {0, 0});
      content->SetLocalScale(jigsaw_grid::kContentScale);
      // Pieces are pushed in index order, so pieces[0] to pieces[39] are the group that the drag
      // loop moves.
      for (int i = 0; i < jigsaw_grid::kPieceCount; ++i) {
        Node* n = content->AddChild(std::to_string(i));
        PieceElement::Build(*n);
        auto* e = n->GetComponent<PieceElement>();
        e->SetPiece(puzzle->GetPiece(i));
        // The sign of y flips between the layout's local position and the anchored one.
        n->Rect()->SetAnchoredPosition({e->Layout()->LocalX(), -e->Layout()->LocalY()});
        pieces.push_back(e);
      }
    }, false);
    // The first grouping and the first frame are done here, so the timed loop starts from a board
    // already built.
    PinTuManager::Instance().Regroup(true);
    engine->Step(1.0 / 60);
  }
  ~BoardBench() {
    // Tweens and tasks stop before the scene goes, so none is left acting on a removed node. The
    // current puzzle is cleared before its manager is reset, so no pointer to it remains.
    Tweens().KillAll();
    Tasks().StopAll();
    Scenes().Reset();
    PinTuManager::mCurData = nullptr;
    PuzzleActivityManager::ResetInstanceForTest();
    ProgressManager::ResetInstanceForTest();
    SetPlatform(nullptr);
  }
};

void BM_JigsawGroupDragFrame(benchmark::State& state) {
  BoardBench b;
  float step = 3;
  int frame = 0;
  for (auto _ : state) {
    // Reversing every 20 frames keeps the group near its start: 19 frames bring it to +57, the
    // next 20 to -3, then back to +57.
    if (++frame % 20 == 0) step = -step;
    // The finger moves the group; the held piece's drop cell is tested; the groups are rebuilt.
    for (int i = 0; i < kGroup; ++i) {
      RectTransform* r = b.pieces[std::size_t(i)]->GetNode().Rect();
      r->SetAnchoredPosition(r->AnchoredPosition() + Vec2{step, -step});
    }
    const Vec2 at = b.pieces[0]->BoardPosition();
    int column = PieceElement::DropColumn(at.x), row = PieceElement::DropRow(at.y);
    PieceElement::ClampGroupMove(10, 10, 10, 14, 10, 17, column, row);
    // Uses both results, so the compiler cannot drop the drop-cell test.
    benchmark::DoNotOptimize(column + row);
    PinTuManager::Instance().Regroup(false);
    b.engine->Step(1.0 / 60);
    benchmark::DoNotOptimize(b.engine->LastDrawList().commands.size());
  }
  state.counters["draw_commands"] = double(b.engine->LastDrawList().commands.size());
  state.counters["groups"] = double(PinTuManager::Instance().Groups().size());
}
BENCHMARK(BM_JigsawGroupDragFrame)->Unit(benchmark::kMicrosecond);

SdlPlatform& Headless() {
  // Built on the first call and kept until the process ends, so the returned reference stays valid
  // and SDL's start-up is not repeated.
  static SdlPlatform platform([] {
    SdlPlatformOptions o;
    o.headless = true;
    return o;
  }());
  return platform;
}

void BM_JigsawSnapshotWrite(benchmark::State& state) {
  SdlRenderer& r = Headless().Renderer();
  DrawList frame;
  DrawCommand picture;
  // The picture is centred across a 720-pixel width, with 33 pixels on either side.
  picture.local = {33, 272, 654, 654};
  picture.sprite.sprite = "art/app/jigsaw/picture_10_grey.svg";
  frame.commands.push_back(picture);
  // Lays every third of 64 pieces over the grey picture, 22 in all, numbered down the columns:
  // piece 27 is column 3, row 3, at x 278.1 and y 517.1.
  for (int i = 0; i < 64; i += 3) {
    DrawCommand piece;
    piece.local = {33.f + (i / 8) * 81.7f, 272.f + (i % 8) * 81.7f, 81.7f, 81.7f};
    piece.sprite.sprite = "art/app/jigsaw/picture_10.svg";
    frame.commands.push_back(piece);
  }
  // The frame is drawn once, before the loop, so only saving the region is timed.
  r.Draw(frame);
  const std::string path = (std::filesystem::temp_directory_path() / "popfall_bench_puzzle_pic.png").string();
  // Every iteration overwrites the same file, which is removed at the end.
  for (auto _ : state) benchmark::DoNotOptimize(r.SaveScreenshotRegion(path, {33, 272, 654, 654}));
  std::remove(path.c_str());
}
BENCHMARK(BM_JigsawSnapshotWrite)->Unit(benchmark::kMillisecond);

}  // namespace

#include "app/boot/gameplay_commands.hpp"
#include "engine/json_text.hpp"

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <sstream>

#include "app/boot/gameplay_scene.hpp"
#include "app/driver/command_table.hpp"
#include "frame/scenes/level_manager.hpp"
#include "frame/scenes/scene_list.hpp"
#include "frame/scenes/startup_steps.hpp"
#include "board/tools/board_json.hpp"
#include "board/tools/level_trace.hpp"
#include "engine/scene/scene_tree.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/platform_bridge.hpp"
#include "player/progress_manager.hpp"

namespace pf {
namespace {

using nlohmann::json;

constexpr int kFramesPerSecond = 60;
constexpr int kReadyWaitFrames = 20 * kFramesPerSecond;   // start-up and a running switch
constexpr int kSwitchWaitFrames = 10 * kFramesPerSecond;  // a switch into the level
constexpr int kSettleWaitFrames = 60 * kFramesPerSecond;  // a move and everything it sets off

void Run(const char* command, const ScriptArgs& args) {
  const DriverCommand* c = DriverCommands().Find(command);
  if (!c) throw ScriptError(std::string("driver command ") + command + " missing");
  std::ostringstream ignored;
  c->run(args, ignored);
}

void Frames(int n) { Run("frames", {std::to_string(n)}); }

// Runs frames until the test holds, at most `cap`; false when it never did.
template <class Test>
bool StepUntil(Test test, int cap) {
  for (int i = 0; i < cap; ++i) {
    if (test()) return true;
    Frames(1);
  }
  return test();
}

bool AtMapOrLevel() {
  const int scene = Scenes().CurrentSceneIndex();
  return StartupSteps::HasRun() && !LevelManager::Instance().Switching() &&
         (scene == int(SceneId::Main) || scene == int(SceneId::GamePlay));
}

// Switches into the gameplay scene the way the level preview does and waits until the level
// is on screen (or its notice is).
json EnterLevel(const std::string& what) {
  if (!StepUntil(AtMapOrLevel, kReadyWaitFrames)) throw ScriptError("the game never reached the map or a level");
  GamePlay::mGameStatus.chosenBoosters.clear();
  LevelManager::Instance().LoadScene(Scenes().CurrentSceneIndex(), int(SceneId::GamePlay));
  bool entered = StepUntil(
      [] {
        GameplayScene* s = GameplayScene::Current();
        return s && s->Started() && !LevelManager::Instance().Switching();
      },
      kSwitchWaitFrames);
  if (!entered) throw ScriptError("the level scene never opened for " + what);
  GameplayScene* s = GameplayScene::Current();
  json out = {{"level", what}, {"started", s->LevelStarted()}};
  if (s->LevelStarted()) out["file"] = s->Board().Level().fileName;
  return out;
}

GameplayScene& PlayingScene() {
  GameplayScene* s = GameplayScene::Current();
  if (!s || !s->Started()) throw ScriptError("no level is being played");
  if (!s->LevelStarted()) throw ScriptError("the level did not start");
  return *s;
}

void Print(std::ostream& out, const json& j) { out << DumpJson(j) << "\n"; }

// The board would take the next tap (or the level has left).
bool SceneAtRest() {
  GameplayScene* s = GameplayScene::Current();
  return !s || s->Settled();
}

struct TapResult {
  bool move = false;
  std::optional<LevelTrace::Step> step;  // none when the level had left before it settled
};

// Taps the screen point of a cell and waits until the board settles, as a player would.
TapResult TapCell(GridPos cell) {
  GameplayScene& scene = PlayingScene();
  const int movesBefore = scene.Board().Status().movesUsed;
  const Vec2 p = scene.CellToScreen(cell);
  Run("tap", {std::to_string(p.x), std::to_string(p.y)});
  // The tap may end the level, and the scene then leaves: look it up each frame.
  bool settled = StepUntil(SceneAtRest, kSettleWaitFrames);
  if (!settled) throw ScriptError("the board did not settle after the tap");
  TapResult r;
  if (GameplayScene* s = GameplayScene::Current()) {
    r.move = s->Board().Status().movesUsed != movesBefore;
    r.step = LevelTrace::After(cell, s->Board());
  }
  return r;
}

LevelTrace ReadTrace(const std::string& path) {
  std::ifstream file;
  std::istream* in = &std::cin;
  if (path != "-") {
    file.open(path);
    if (!file) throw ScriptError("cannot read " + path);
    in = &file;
  }
  std::string error;
  auto trace = LevelTrace::Parse(*in, &error);
  if (!trace) throw ScriptError(path + ": " + error);
  return *trace;
}

// Plays a traced game in the running game, with its views and screens, from the same seed.
json Replay(const std::string& path) {
  const LevelTrace trace = ReadTrace(path);
  GameplayScene::PlayFileNext(trace.level, trace.seed);
  json entered = EnterLevel(trace.level);
  if (!entered["started"].get<bool>()) throw ScriptError("replay: the level " + trace.level + " did not start");
  json out = {{"replay", path}, {"level", trace.level}, {"seed", trace.seed}, {"taps", 0}};
  for (size_t i = 0; i < trace.steps.size(); ++i) {
    const LevelTrace::Step& traced = trace.steps[i];
    // A player waits for the board to come to rest before the next tap.
    if (!StepUntil(SceneAtRest, kSettleWaitFrames))
      throw ScriptError("replay: the board never came to rest before tap " + std::to_string(i + 1));
    if (!GameplayScene::Current()) throw ScriptError("replay: the level left before tap " + std::to_string(i + 1));
    const TapResult tap = TapCell(traced.cell);
    const std::string difference =
        tap.step ? LevelTrace::Difference(traced, *tap.step) : "the level left before the board settled";
    if (!difference.empty())
      throw ScriptError("replay: tap " + std::to_string(i + 1) + " differs: " + difference);
    out["taps"] = i + 1;
    out["result"] = tap.step->result;
    out["moves_used"] = tap.step->movesUsed;
  }
  if (trace.steps.empty()) {
    StepUntil(SceneAtRest, kSettleWaitFrames);
    GameplayScene* s = GameplayScene::Current();
    out["result"] = s ? BoardJson::OutcomeName(s->Board().Result()) : "playing";
    out["moves_used"] = s ? s->Board().Status().movesUsed : 0;
  }
  const std::string result = out["result"];
  const int moves = out["moves_used"];
  if (result != trace.result || moves != trace.movesUsed)
    throw ScriptError("replay: ended " + result + " after " + std::to_string(moves) + " moves, traced " +
                      trace.result + " after " + std::to_string(trace.movesUsed));
  return out;
}

}  // namespace

void RegisterGameplayCommands() {
  auto& t = DriverCommands();
  t.Register({"level", "level N", "start map level N through the scene switch, as the level preview does",
              [](const ScriptArgs& a, std::ostream& out) {
                ExpectArgs(a, 1, 1, "level N");
                const int n = ArgInt(a, 0, "level number");
                if (n < 1 || n > ProgressManager::Instance().LevelCount())
                  throw ScriptError("no map level " + a[0]);
                GamePlay::mLevelInfo = GameplayScene::MapLevelInfo(n - 1);
                Print(out, EnterLevel(a[0]));
              }});
  t.Register({"level-file", "level-file PATH", "play a level file; a rejected file shows its notice and goes back",
              [](const ScriptArgs& a, std::ostream& out) {
                ExpectArgs(a, 1, 1, "level-file PATH");
                GameplayScene::PlayFileNext(a[0]);
                Print(out, EnterLevel(a[0]));
              }});
  t.Register({"board", "board", "the level being played: cells, elements, moves, goals and result",
              [](const ScriptArgs& a, std::ostream& out) {
                ExpectArgs(a, 0, 0, "board");
                Print(out, BoardJson::Board(PlayingScene().Board()));
              }});
  t.Register({"tap-cell", "tap-cell X Y", "tap the screen point of grid cell X Y and wait until the board settles",
              [](const ScriptArgs& a, std::ostream& out) {
                ExpectArgs(a, 2, 2, "tap-cell X Y");
                GridPos cell{ArgInt(a, 0, "x"), ArgInt(a, 1, "y")};
                const TapResult tap = TapCell(cell);
                json j = {{"cell", {{"x", cell.x}, {"y", cell.y}}}};
                if (tap.step) {
                  j["move"] = tap.move;
                  j["result"] = tap.step->result;
                }
                Print(out, j);
              }});
  t.Register({"replay", "replay TRACE|-",
              "play the taps of a `level sim --trace` file (or of the lines that follow on standard input) as a "
              "player would, stopping with an error at the first step that differs",
              [](const ScriptArgs& a, std::ostream& out) {
                ExpectArgs(a, 1, 1, "replay TRACE|-");
                Print(out, Replay(a[0]));
              }});
  t.Register({"video", "video PLACEMENT [UNIT]", "ask for a rewarded video as an offer button of that placement does",
              [](const ScriptArgs& a, std::ostream& out) {
                ExpectArgs(a, 1, 2, "video PLACEMENT [UNIT]");
                auto placement = PlacementFromName(a[0]);
                if (!placement) throw ScriptError("unknown placement " + a[0]);
                auto& receiver = Platform().Receiver();
                receiver.SetCurrentPlacement(*placement);
                receiver.PlayVideoAds(a.size() > 1 ? a[1] : "tryagain");
                Frames(1);
                Print(out, {{"video", a[0]}, {"pending", receiver.PendingVideo().has_value()}});
              }});
  t.Register({"buy", "buy INDEX", "start the store purchase of catalogue product INDEX as a shop button does",
              [](const ScriptArgs& a, std::ostream& out) {
                ExpectArgs(a, 1, 1, "buy INDEX");
                auto& receiver = Platform().Receiver();
                receiver.BuyProductByIndex(ArgInt(a, 0, "product index"));
                Frames(1);
                Print(out, {{"buy", a[0]}, {"pending", receiver.PendingPurchase().has_value()}});
              }});
}

}  // namespace pf

/*
 * Adds script commands that start levels, tap cells, replay traced games and print game state as
 * JSON. A handler checks its words, acts on the game and prints one JSON object; what goes wrong
 * is thrown as a ScriptError, which stops the script. The commands that start a level meet in
 * EnterLevel, and taps go through TapCell, whether typed or replayed. Time passes only when the
 * frames command is run from here, and any frame may close the level scene, so the waiting helpers
 * look up GameplayScene::Current() afresh instead of trusting a pointer from before the wait.
 */
#include "app/boot/gameplay_commands.hpp"
#include "engine/file_read.hpp"
#include "engine/json_text.hpp"

#include <fstream>
#include <functional>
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
#include "board/tools/level_simulator.hpp"
#include "board/tools/level_trace.hpp"
#include "engine/scene/scene_tree.hpp"
#include "level_ui/moves_use_out_window.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/native/rewarded_video_placement.hpp"
#include "platform/platform_bridge.hpp"
#include "player/progress_manager.hpp"
#include "level_ui/time_limited_level_manager.hpp"
#include "minigame/small_game_manager.hpp"
#include "minigame/drag_sticks.hpp"
#include "minigame/small_game_scene.hpp"
#include "minigame/small_game_stories.hpp"
#include "engine/scene/camera.hpp"

namespace pf {
namespace {

using nlohmann::json;

// The waits below count frames run, not time on the wall: 20 * 60 makes the ready wait 1200
// frames, and the settle wait is 3600.
constexpr int kFramesPerSecond = 60;
constexpr int kReadyWaitFrames = 20 * kFramesPerSecond;   // start-up and a running switch
constexpr int kSwitchWaitFrames = 10 * kFramesPerSecond;  // a switch into the level
constexpr int kSettleWaitFrames = 60 * kFramesPerSecond;  // a move and everything it sets off

// Finds the command by name at each call and runs the same handler a script line would reach. An
// error thrown by that handler passes straight through to the outer command.
void Run(const char* command, const ScriptArgs& args) {
  const DriverCommand* c = DriverCommands().Find(command);
  if (!c) throw ScriptError(std::string("driver command ") + command + " missing");
  // The inner command's output is dropped, so the outer command prints nothing but its own JSON.
  std::ostringstream ignored;
  c->run(args, ignored);
}

void Frames(int n) { Run("frames", {std::to_string(n)}); }

// Runs frames until the test holds, at most `cap`; false when it never did.
template <class Test>
bool StepUntil(Test test, int cap) {
  // The test comes before the frame, so a condition that already holds costs no time.
  for (int i = 0; i < cap; ++i) {
    if (test()) return true;
    Frames(1);
  }
  // One more test after the last frame, so that what this frame brought about still counts: a cap
  // of 2 tests after 0, 1 and 2 frames.
  return test();
}

bool AtMapOrLevel() {
  // The scene index alone is not enough: the start-up steps may still be due, or a switch may be
  // about to replace the scene it names.
  const int scene = Scenes().CurrentSceneIndex();
  return StartupSteps::HasRun() && !LevelManager::Instance().Switching() &&
         (scene == int(SceneId::Main) || scene == int(SceneId::GamePlay));
}

// Switches into the gameplay scene the way the level preview does and waits until the level
// is on screen. `choose` names the level only once the game is idle at the map or in a level:
// set earlier, a switch of the game's own (the first run's way into level 1) would take it.
// A level that does not start, or not as named, stops the script.
json EnterLevel(const std::string& command, const std::string& what, const std::function<void()>& choose,
                const std::function<bool(const LevelInfo&)>& isNamed) {
  if (!StepUntil(AtMapOrLevel, kReadyWaitFrames)) throw ScriptError("the game never reached the map or a level");
  // GameplayScene::Start reads the pending file or GamePlay::mLevelInfo when the scene opens, so
  // the choice has to be written before LoadScene.
  choose();
  // The status is shared between levels, so boosters chosen for an earlier start would otherwise
  // still be listed for this one.
  GamePlay::mGameStatus.chosenBoosters.clear();
  // The scene being left may itself be a level: AtMapOrLevel accepts both, and the index passed
  // here tells the manager which one it is.
  LevelManager::Instance().LoadScene(Scenes().CurrentSceneIndex(), int(SceneId::GamePlay));
  bool entered = StepUntil(
      [] {
        // A scene that is just being left can also answer Started(), so the switch has to be over
        // as well.
        GameplayScene* s = GameplayScene::Current();
        return s && s->Started() && !LevelManager::Instance().Switching();
      },
      kSwitchWaitFrames);
  if (!entered) throw ScriptError("the level scene never opened for " + command + " " + what);
  GameplayScene* s = GameplayScene::Current();
  // The scene opened but its level was refused, for instance a file that could not be read. The
  // reason is added only when the screens hold one.
  if (!s->LevelStarted()) {
    const std::string& why = s->Screens().LevelError();
    throw ScriptError(command + " " + what + " was not played" + (why.empty() ? "" : ": " + why));
  }
  // The level command hands over once the player could play: the goal dialog has gone and the
  // start boosters are on the board (the map's Play button shows them).
  StepUntil(
      [] {
        // A scene that has gone ends the wait too, so the check below reports it at once and the
        // frames do not run up to the cap.
        GameplayScene* c = GameplayScene::Current();
        return !c || !c->Screens().LevelStarting();
      },
      kSwitchWaitFrames);
  // Frames have run since the last lookup, so the earlier pointer may no longer be good.
  s = GameplayScene::Current();
  if (!s) throw ScriptError("the level left while it started: " + command + " " + what);
  // The board is asked what it really started. Map levels are then matched by index, timed levels
  // and level files by file name.
  const LevelInfo& played = s->Board().Level();
  if (!isNamed(played))
    throw ScriptError(command + " " + what + " was not played: the game started " + played.fileName);
  return {{"level", what}, {"started", true}, {"file", played.fileName}};
}

// Enters a level file; the game's name for it is the file's stem.
json EnterLevelFile(const std::string& command, const std::string& path, std::optional<std::uint64_t> seed) {
  // StartPendingFile builds its LevelInfo with the same InfoForFile, so the name worked out here
  // is the one the board will carry.
  const std::string name = LevelSimulator::InfoForFile(path).fileName;
  // Start reseeds the board only when a seed waits beside the file; without one, the random seed
  // drawn in the scene's constructor stands.
  return EnterLevel(
      command, path, [&] { GameplayScene::PlayFileNext(path, seed); },
      [&](const LevelInfo& l) { return l.fileName == name; });
}

GameplayScene& PlayingScene() {
  // Throws where there is nothing to play, so callers need no null check. The reference is good
  // only until a frame closes the scene.
  GameplayScene* s = GameplayScene::Current();
  if (!s || !s->Started()) throw ScriptError("no level is being played");
  if (!s->LevelStarted()) throw ScriptError("the level did not start");
  return *s;
}

void Print(std::ostream& out, const json& j) { out << DumpJson(j) << "\n"; }

// The board would take the next tap (or the level has left).
bool SceneAtRest() {
  // No scene counts as rest, so that a wait ends when the level leaves. Callers that go on to use
  // the board must look up Current() themselves.
  GameplayScene* s = GameplayScene::Current();
  return !s || s->Settled();
}

// What one tap did. A tap the board ignored leaves move false, but so does a level that left
// first, so move says something only when step is set or the tap did not wait.
struct TapResult {
  bool move = false;
  std::optional<LevelTrace::Step> step;  // none when the level had left before it settled
};

// Taps the screen point of a cell and waits until the board settles, as a player would.
TapResult TapCell(GridPos cell, bool wait = true) {
  GameplayScene& scene = PlayingScene();
  // Checked before any waiting, so a wrong coordinate fails at once, and the message gives the
  // board's bounds, both ends included.
  if (!scene.Board().GetCell(cell)) {
    const BoardBounds& b = scene.Board().mBorder();
    throw ScriptError("cell " + std::to_string(cell.x) + " " + std::to_string(cell.y) + " is not on the board (x " +
                      std::to_string(b.minX) + "-" + std::to_string(b.maxX) + ", y " + std::to_string(b.minY) + "-" +
                      std::to_string(b.maxY) + ")");
  }
  // A player taps once the goal dialog and the start boosters are out of the way.
  if (!StepUntil(SceneAtRest, kSettleWaitFrames)) throw ScriptError("the board never came to rest before the tap");
  // The wait above also ends when the scene goes, and another may have taken its place. Comparing
  // addresses keeps the reference from being used after that.
  if (GameplayScene::Current() != &scene) throw ScriptError("the level left before the tap");
  // Read after the wait, so a move counted while the board was still busy is not credited to this
  // tap.
  const int movesBefore = scene.Board().Status().movesUsed;
  // CellToScreen aims at the middle of the cell, 3.5 cell widths along for x = 3, so rounding on
  // the way back cannot land in a neighbour.
  const Vec2 p = scene.CellToScreen(cell);
  Run("tap", {std::to_string(p.x), std::to_string(p.y)});
  if (!wait) {
    // One frame lets the game take the tap. No step is returned, since the board is still moving
    // and its state would not compare with a traced one.
    Frames(1);
    return {scene.Board().Status().movesUsed != movesBefore, std::nullopt};
  }
  // The tap may end the level, and the scene then leaves: look it up each frame.
  bool settled = StepUntil(SceneAtRest, kSettleWaitFrames);
  if (!settled) throw ScriptError("the board did not settle after the tap");
  TapResult r;
  // With the scene gone there is no board left to read, so the result keeps its defaults and an
  // empty step.
  if (GameplayScene* s = GameplayScene::Current()) {
    r.move = s->Board().Status().movesUsed != movesBefore;
    r.step = LevelTrace::After(cell, s->Board());
  }
  return r;
}

// The simulator declines every continue offer; a replay closes the offer as its player would
// (the back key, again while a warning or the revive pack follows) and waits for the board.
void DeclineContinueOffer() {
  constexpr int kBackEveryFrames = 30;  // the back key answers at most every 0.4 s
  for (int i = 0; i < kSettleWaitFrames && GameplayScene::Current() && MovesUseOutWindow::AwaitingPlayer(); ++i) {
    // Presses fall on i = 0, 30, 60 and so on. At 60 frames a second that is 0.5 s apart, longer
    // than the 0.4 s the key needs between answers.
    if (i % kBackEveryFrames == 0) Run("back", {});
    Frames(1);
  }
  // Closing the offer lets the level end go on, and the outcome can be read only once that has
  // finished.
  if (!StepUntil(SceneAtRest, kSettleWaitFrames)) throw ScriptError("the board did not settle after the offer closed");
}

// A trace is a line a tap; this is far beyond any level's moves.
constexpr std::size_t kMaxTraceBytes = 4u << 20;

LevelTrace ReadTrace(const std::string& path) {
  // Declared outside the branch because the stream pointer may refer to it until Parse is done.
  std::istringstream file;
  std::istream* in = &std::cin;
  if (path != "-") {
    std::string text, why;
    // The limit is 4 << 20 = 4194304 bytes. A file that cannot be read within it stops the script
    // with the reader's reason.
    if (!ReadFileAtMost(path, kMaxTraceBytes, text, &why)) throw ScriptError("cannot read " + path + ": " + why);
    file.str(std::move(text));
    in = &file;
  }
  std::string error;
  auto trace = LevelTrace::Parse(*in, &error);
  if (!trace) throw ScriptError(path + ": " + error);
  return *trace;
}

// Plays a traced game in the running game, with its views and screens, from the same seed.
json Replay(const std::string& path) {
  // Read in full before the level is entered, so a bad trace is reported without disturbing the
  // running game.
  const LevelTrace trace = ReadTrace(path);
  // The traced seed makes the board draw the same random pieces. Without it the same taps would
  // soon lead to a different board.
  EnterLevelFile("replay: level", trace.level, trace.seed);
  json out = {{"replay", path}, {"level", trace.level}, {"seed", trace.seed}, {"taps", 0}};
  for (size_t i = 0; i < trace.steps.size(); ++i) {
    const LevelTrace::Step& traced = trace.steps[i];
    // TapCell waits for the board to come to rest first, as a player would.
    if (!GameplayScene::Current()) throw ScriptError("replay: the level left before tap " + std::to_string(i + 1));
    TapResult tap = TapCell(traced.cell);
    // Settled() counts an open continue offer as rest, so TapCell comes back with the offer still
    // on screen. The traced step was taken after the offer was declined.
    if (tap.step && MovesUseOutWindow::AwaitingPlayer()) {
      DeclineContinueOffer();
      // The step read inside TapCell shows the board before the offer was declined, so it is taken
      // again from the board as it ended.
      if (GameplayScene* s = GameplayScene::Current()) tap.step = LevelTrace::After(traced.cell, s->Board());
    }
    // A missing step becomes a text that is not empty, so the check below throws and the uses of
    // tap.step after it need no test of their own.
    const std::string difference =
        tap.step ? LevelTrace::Difference(traced, *tap.step) : "the level left before the board settled";
    if (!difference.empty())
      throw ScriptError("replay: tap " + std::to_string(i + 1) + " differs: " + difference);
    // Written only after a step has matched, so the count and the result describe the last tap
    // that agreed with the trace.
    out["taps"] = i + 1;
    out["result"] = tap.step->result;
    out["moves_used"] = tap.step->movesUsed;
  }
  // Without taps the loop has set neither key, and the conversions below need a string and a
  // number. A level that has already left is given as playing with 0 moves.
  if (trace.steps.empty()) {
    StepUntil(SceneAtRest, kSettleWaitFrames);
    GameplayScene* s = GameplayScene::Current();
    out["result"] = s ? BoardJson::OutcomeName(s->Board().Result()) : "playing";
    out["moves_used"] = s ? s->Board().Status().movesUsed : 0;
  }
  // The steps may all match while the trace's closing line disagrees, so the end result and the
  // moves used are compared separately.
  const std::string result = out["result"];
  const int moves = out["moves_used"];
  if (result != trace.result || moves != trace.movesUsed)
    throw ScriptError("replay: ended " + result + " after " + std::to_string(moves) + " moves, traced " +
                      trace.result + " after " + std::to_string(trace.movesUsed));
  return out;
}

}  // namespace

// Fills the same table that Run searches. Since Run looks names up only when a command is carried
// out, frames, tap and back may be registered before or after these.
void RegisterGameplayCommands() {
  auto& t = DriverCommands();
  t.Register({"level", "level N", "start map level N through the scene switch, as the level preview does; returns once the goal dialog has gone and the start boosters are placed",
              [](const ScriptArgs& a, std::ostream& out) {
                // The two numbers are the fewest and the most words the command takes; the text is
                // its usage line.
                ExpectArgs(a, 1, 1, "level N");
                const int n = ArgInt(a, 0, "level number");
                const int count = ProgressManager::Instance().LevelCount();
                // Checked against the level count first, so a wrong number never starts a scene
                // switch.
                if (n < 1 || n > count)
                  throw ScriptError("no map level " + a[0] + " (levels 1-" + std::to_string(count) + ")");
                // Levels are typed from 1 and stored from 0: "level 5" loads MapLevelInfo(4) and
                // expects the board to report levelIndex 4.
                Print(out, EnterLevel(
                               "level", a[0], [n] { GamePlay::mLevelInfo = GameplayScene::MapLevelInfo(n - 1); },
                               [n](const LevelInfo& l) { return l.levelIndex == n - 1; }));
              }});
  t.Register({"minigame", "minigame",
              "the stick-puzzle scene: stage, busy count, camera intro, sticks (swipe and drag, with a turning "
              "stick's end) and actors with their screen points, the props still there, and the result (0 "
              "playing, 1 won, -1 lost)",
              [](const ScriptArgs& a, std::ostream& out) {
                ExpectArgs(a, 0, 0, "minigame");
                SmallGameRunningManager* r = SmallGameRunningManager::Instance;
                if (!r) throw ScriptError("the mini-game scene is not open");
                auto point = [r](const Node& n) {
                  const Vec2 w = n.WorldPosition();
                  // Without a game camera the screen point is given as 0, 0, while the world point
                  // still holds.
                  const Vec2 s = r->GameCamera() ? r->GameCamera()->WorldToScreen(w) : Vec2{};
                  return json{{"world", {w.x, w.y}}, {"screen", {s.x, s.y}}};
                };
                // Made as arrays from the start, so an empty list prints as [] and not as null.
                json sticks = json::array(), actors = json::array(), props = json::array();
                auto outfit = [](const Node& n) {
                  // The outfit sits on the actor or somewhere below it; an actor without one gets
                  // an empty string.
                  const DogOutfit* o = n.GetComponentInChildren<DogOutfit>();
                  return o ? o->mOutfit : std::string();
                };
                // Depth first over the stage: a figure riding a stick sits under it.
                std::vector<const Node*> nodes;
                // A std::function because the walk calls itself by name. An inactive node is
                // skipped with everything under it, and a parent is listed before its children.
                std::function<void(const Node&)> collect = [&](const Node& n) {
                  for (const auto& c : n.Children())
                    if (c->ActiveSelf()) {
                      // Plain pointers into the tree are enough here, as no frame runs before the
                      // report is printed.
                      nodes.push_back(c.get());
                      collect(*c);
                    }
                };
                if (Node* stage = r->Stage()) collect(*stage);
                for (const Node* c : nodes) {
                    // A node is reported once, by the first branch that matches, so the order of
                    // the branches decides for a node that carries two of these components.
                    if (const StickControl* st = c->GetComponent<StickControl>()) {
                      json j = point(*c);
                      j["name"] = c->Name();
                      // Anything other than SCT_MOVE is reported as rotate.
                      j["control"] = st->m_eControl == StickControlType::SCT_MOVE ? "move" : "rotate";
                      j["busy"] = st->m_bBusy;
                      const Vec2 h = st->GetHeadDir();
                      j["head"] = {h.x, h.y};
                      sticks.push_back(j);
                    } else if (const StickBase* ds = c->GetComponent<StickBase>()) {
                      json j = point(*c);
                      j["name"] = c->Name();
                      j["moving"] = ds->mIsMoving;
                      // Only the screen point is kept for the grip, as that is what a drag needs.
                      // A stick without a group has no grip key and counts as shown.
                      if (ds->mGroup) j["grip"] = point(*ds->mGroup)["screen"];
                      j["shown"] = !ds->mGroup || ds->mGroup->ActiveSelf();
                      // The kind of stick is known only from its derived class. One that fits none
                      // of these casts is still listed, but without a control key.
                      if (const auto* m = dynamic_cast<const StickMove*>(ds)) {
                        j["control"] = "move";
                        j["status"] = m->mStatus == StickPos::srcPos ? "src" : "dest";
                      } else if (const auto* l = dynamic_cast<const StickLifting*>(ds)) {
                        j["control"] = "lift";
                        j["status"] = l->mStatus == StickPos::srcPos ? "src" : "dest";
                      } else if (const auto* t = dynamic_cast<const StickRotate*>(ds)) {
                        j["control"] = "turn";
                        // The end point is written only when the stick has one, so a script has to
                        // test for the key.
                        if (t->mEnd) j["end"] = point(*t->mEnd);
                      } else if (const auto* e = dynamic_cast<const StickRotateElement*>(ds)) {
                        j["control"] = "chain";
                        if (e->mEnd) j["end"] = point(*e->mEnd);
                      }
                      sticks.push_back(j);
                    } else if (const Story_2_Dog* sd = c->GetComponent<Story_2_Dog>()) {
                      json j = point(*c);
                      j["name"] = c->Name();
                      j["animation"] = sd->mAnimationObj.animation;
                      j["road"] = sd->mRoadIndex;
                      j["walking"] = sd->mIsWalking;
                      j["arrived"] = sd->mIsArrived;
                      j["fail"] = sd->IsFail();
                      j["outfit"] = outfit(*c);
                      actors.push_back(j);
                    } else if (const Story_2_Wolf* w = c->GetComponent<Story_2_Wolf>()) {
                      // The keys differ between kinds of actor: this one has stopped, but no road,
                      // arrived, fail or outfit.
                      json j = point(*c);
                      j["name"] = c->Name();
                      j["animation"] = w->mAnimationObj.animation;
                      j["walking"] = w->mIsWalking;
                      j["stopped"] = w->mIsStopped;
                      actors.push_back(j);
                    } else if (const Story_1_Dog* fd = c->GetComponent<Story_1_Dog>()) {
                      json j = point(*c);
                      j["name"] = c->Name();
                      j["animation"] = fd->mAnimationObj.animation;
                      j["outfit"] = outfit(*c);
                      actors.push_back(j);
                    } else if (c->GetComponent<Fire>() || c->GetComponent<OilBarrel>() ||
                               c->GetComponent<FireExtinguisher>() || c->GetComponent<Stone>()) {
                      // A prop carries no state in the report. Its presence is the answer: once
                      // its node is gone or inactive it drops out of the list.
                      json j = point(*c);
                      j["name"] = c->Name();
                      props.push_back(j);
                    } else if (const ActorDog* dog = c->GetComponent<ActorDog>()) {
                      json j = point(*c);
                      j["name"] = c->Name();
                      j["animation"] = dog->mAnimationObj.animation;
                      j["road"] = dog->mRoadIndex;
                      j["walking"] = dog->mIsWalking;
                      j["arrived"] = dog->mIsArrived;
                      j["fail"] = dog->IsFail();
                      j["outfit"] = outfit(*c);
                      actors.push_back(j);
                    } else if (const ActorDefault* fig = c->GetComponent<ActorDefault>()) {
                      json j = point(*c);
                      j["name"] = c->Name();
                      j["animation"] = fig->mAnimationObj.animation;
                      actors.push_back(j);
                    }
                  }
                Print(out, {{"stage", SmallGameManager::Instance().CurrentStageId},
                            {"busy", r->ReadBusyCount()},
                            {"intro", SmallGameRunningManager::mCameraTween},
                            {"result", r->Result()},
                            {"sticks", sticks},
                            {"actors", actors},
                            {"props", props}});
              }});
  t.Register({"time-limited", "time-limited N", "start timed level N (1-4) against its clock, as the mini-game's stage list does",
              [](const ScriptArgs& a, std::ostream& out) {
                ExpectArgs(a, 1, 1, "time-limited N");
                const int n = ArgInt(a, 0, "timed level number");
                // The number is shifted to count from 0, and a number the manager does not know
                // comes back as null.
                const LevelInfo* level = TimeLimitedLevelManager::Instance().GetLevel(n - 1);
                if (!level) throw ScriptError("no timed level " + a[0] + " (levels 1-4)");
                // Copied because the choice is made later, after EnterLevel has run frames, and
                // the copy does not depend on the manager's list staying as it is.
                const LevelInfo chosen = *level;
                // Played as the stage list plays it: the win and fail windows read the stage.
                int stage = -1;
                // Finds the stage that stands for this level: for N = 3 it is the timed stage with
                // SubIndex 2. The id stays -1 if no stage matches.
                for (const SmallGameInfo& s : SmallGameManager::Instance().Stages())
                  if (s.Kind == SmallGameKind::timeLimitGame && s.SubIndex == n - 1) stage = s.Id;
                Print(out, EnterLevel(
                               "time-limited", a[0],
                               [chosen, stage] {
                                 // Level and stage are set in the same step, once the game is
                                 // idle, so that they cannot name two different games.
                                 GamePlay::mLevelInfo = chosen;
                                 SmallGameManager::Instance().CurrentStageId = stage;
                               },
                               [chosen](const LevelInfo& l) { return l.fileName == chosen.fileName; }));
              }});
  t.Register({"level-file", "level-file PATH", "play a level file (returning after its goal dialog); a file the game refuses stops the script",
              [](const ScriptArgs& a, std::ostream& out) {
                ExpectArgs(a, 1, 1, "level-file PATH");
                // No seed is given, so each start of the same file may deal other pieces.
                Print(out, EnterLevelFile("level-file", a[0], std::nullopt));
              }});
  t.Register({"board", "board", "the level being played: cells, elements, moves, goals and result",
              [](const ScriptArgs& a, std::ostream& out) {
                ExpectArgs(a, 0, 0, "board");
                // No frame is run here, so a board in the middle of a move is printed as it stands
                // at that moment.
                Print(out, BoardJson::Board(PlayingScene().Board()));
              }});
  t.Register({"tap-cell", "tap-cell X Y [nowait]",
              "tap the screen point of grid cell X Y and wait until the board settles (nowait: only tap, as a "
              "player who does not wait for the end of the level)",
              [](const ScriptArgs& a, std::ostream& out) {
                ExpectArgs(a, 2, 3, "tap-cell X Y [nowait]");
                GridPos cell{ArgInt(a, 0, "x"), ArgInt(a, 1, "y")};
                // Checked before the tap, so a misspelt third word does not use up a move.
                if (a.size() == 3 && a[2] != "nowait") throw ScriptError("tap-cell: the third word can only be nowait");
                const TapResult tap = TapCell(cell, a.size() < 3);
                json j = {{"cell", {{"x", cell.x}, {"y", cell.y}}}};
                // With nowait, or when the level left first, there is no settled board to speak
                // for, and only the cell is printed.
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
                // The summary appears only after the whole trace has matched, since any difference
                // throws before Print is reached.
                Print(out, Replay(a[0]));
              }});
  t.Register({"video", "video PLACEMENT [UNIT]", "ask for a rewarded video as an offer button of that placement does",
              [](const ScriptArgs& a, std::ostream& out) {
                ExpectArgs(a, 1, 2, "video PLACEMENT [UNIT]");
                auto placement = PlacementFromName(a[0]);
                // autoMax is refused just like a name that is not known, and the error then lists
                // the placement names.
                if (!placement || *placement == RewardedVideoPlacement::autoMax) {
                  std::vector<std::string> names;
                  for (int i = 0; i < kPlacementCount; ++i) names.push_back(PlacementName(RewardedVideoPlacement(i)));
                  throw UnknownName("placement", a[0], names);
                }
                auto& receiver = Platform().Receiver();
                // PlayVideoAds is given only the unit, so the placement has to be set before it is
                // called.
                receiver.SetCurrentPlacement(*placement);
                receiver.PlayVideoAds(a.size() > 1 ? a[1] : "tryagain");
                // One frame passes before pending is read, so it tells whether the request is
                // still open after the game has had a turn.
                Frames(1);
                Print(out, {{"video", a[0]}, {"pending", receiver.PendingVideo().has_value()}});
              }});
  t.Register({"buy", "buy INDEX [OWNER]",
              "start the store purchase of catalogue product INDEX as a shop button does; OWNER names the "
              "window that sells it where two sell one product (EndlessTreasureProWindow, MonthSignWindow)",
              [](const ScriptArgs& a, std::ostream& out) {
                ExpectArgs(a, 1, 2, "buy INDEX [OWNER]");
                auto& receiver = Platform().Receiver();
                // Used as typed, without the shift by one that level numbers get.
                const int n = ArgInt(a, 0, "product index");
                // An empty owner means the script did not name a window.
                receiver.BuyProductByIndex(n, a.size() > 1 ? a[1] : std::string());
                Frames(1);
                Print(out, {{"buy", a[0]}, {"pending", receiver.IsPurchasePending(n)},
                            {"in_flight", receiver.PendingPurchases()}});
              }});
}

}  // namespace pf

/*
 * Fills the driver's command table with commands that steer and inspect a running game: input,
 * time, windows, saved values and platform replies. SetDriverApp supplies the game, and
 * RegisterDriverCommands fills the table once, ending with the command groups defined elsewhere.
 * Input commands queue an event and then step the game, because a frame has to run before the next
 * command can see the effect. Reports built here are printed as JSON, and refusals are thrown as
 * errors. The clock commands and the server time source share one offset, gPhoneClockMoved.
 */
#include "app/boot/pet_wiring.hpp"
#include "app/boot/driver_commands.hpp"
#include "app/boot/blur_commands.hpp"
#include "app/boot/gate_commands.hpp"
#include "app/boot/ranking_commands.hpp"
#include "app/boot/jigsaw_wiring.hpp"
#include "engine/json_text.hpp"

#include <algorithm>
#include <chrono>
#include <thread>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>

#include "app/boot/game_app.hpp"
#include "app/boot/editor_commands.hpp"
#include "app/boot/screenshot_commands.hpp"
#include "app/boot/gameplay_commands.hpp"
#include "app/driver/command_table.hpp"
#include "app/driver/script_runner.hpp"
#include "frame/services/thief_links.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/sdk_time_manager.hpp"
#include "map/long_map.hpp"
#include "map/side_buttons_widget.hpp"
#include "player/progress_manager.hpp"
#include "frame/windows/panel_helper.hpp"
#include "frame/windows/window_base.hpp"
#include "engine/clock.hpp"
#include "engine/loop/engine.hpp"
#include "engine/preferences.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/screen.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_fit.hpp"
#include "platform/analytics/analytics_log.hpp"
#include "platform/cloud/cloud_data.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/native/stand_in_device.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/platform_commands.hpp"
#include "player/player_state_json.hpp"
#include "tutorial/guide_window.hpp"

namespace pf {
namespace {

using nlohmann::json;

// The longest stretch one command runs; a longer wait is several commands.
constexpr double kMaxRunSeconds = 86400;
// 86400 * 60 = 5184000 frames, which fits an int. The seconds are cast first, so the product is a
// whole number.
constexpr int kMaxRunFrames = static_cast<int>(kMaxRunSeconds) * 60;  // frames of 1/60 s
// The wall clock stays within four-digit years.
const UnixSeconds kEarliestClock = FromCivil({0, 1, 1, 0, 0, 0});
// Both ends are inclusive: a move that lands exactly on this second is accepted.
const UnixSeconds kLatestClock = FromCivil({9999, 12, 31, 23, 59, 59});

// Declared early because Tap calls it above its definition. It throws when no game is set, so
// callers use the reference without a null check.
GameApp& App();

void Print(std::ostream& out, const json& j) { out << DumpJson(j) << "\n"; }

// Wall() may be another kind of clock, which cannot be set from here. The cast then gives null and
// the command ends in an error with the time unchanged.
ManualWallClock& DriverClock() {
  auto* clock = dynamic_cast<ManualWallClock*>(&Wall());
  if (!clock) throw ScriptError("the wall clock is not the driver's");
  return *clock;
}

// Seconds by which `clock set` and `clock advance` moved the phone's clock away from the time
// that passed.
double gPhoneClockMoved = 0;

// Calls itself for each child, inactive ones included. "active" is the node's own flag, so a node
// can read true under a hidden parent. The keys "text", "sprite", "step" and "children" are left
// out when the node has nothing to show for them, so a reader must not expect them on every node.
json Tree(const Node& node) {
  json j;
  j["name"] = node.Name();
  j["active"] = node.ActiveSelf();
  if (auto* t = node.GetComponent<Text>()) j["text"] = t->GetText();
  if (auto* i = node.GetComponent<Image>(); i && !i->ActiveSprite().empty()) j["sprite"] = i->ActiveSprite();
  if (auto* guide = node.GetComponent<GuideWindow>()) j["step"] = guide->mStep;
  if (node.ChildCount()) {
    json children = json::array();
    for (const auto& c : node.Children()) children.push_back(Tree(*c));
    j["children"] = std::move(children);
  }
  return j;
}

// The node's path below `root`, for a report.
std::string PathBelow(const Node& root, const Node* n) {
  // Built from the node upwards, with each parent put in front: a node Label inside Row gives
  // "Label", then "Row/Label". The root's own name is left out, and a null node gives an empty
  // path.
  std::string path;
  for (; n && n != &root; n = n->Parent()) path = path.empty() ? n->Name() : n->Name() + "/" + path;
  return path;
}

json Box(const RectF& r) { return {std::lround(r.x), std::lround(r.y), std::lround(r.w), std::lround(r.h)}; }

// The texts of a window that do not fit their box or run over a picture beside them.
json FitReport(WindowBase& w) {
  json list = json::array();
  const Vec2 size = Screen::Size();
  Node& root = w.GetNode();
  for (const TextFitProblem& p : FindTextFitProblems(root, {0, 0, size.x, size.y})) {
    json entry{{"text", PathBelow(root, p.text)},
               {"string", p.text->GetComponent<Text>()->GetText()},
               {"box", Box(p.box)},
               {"ink", Box(p.ink)}};
    // "over" appears only for a text that runs over a picture; for one that just leaves its box
    // the key is missing.
    if (p.image) entry["over"] = PathBelow(root, p.image);
    list.push_back(std::move(entry));
  }
  return {{"window", root.Name()}, {"problems", std::move(list)}};
}

// The node of that name (or path) in the topmost open window that has it active.
Node* FindInWindows(const std::string& name) {
  // Going from the top down means that a name used in several windows gives the topmost active
  // one, the one a player would reach first.
  for (WindowBase* w : WindowBase::OpenWindowsTopFirst()) {
    Node& root = w->GetNode();
    // A name with a slash is looked up as a path from the root, a plain name at any depth. Each
    // root offers one match, and if that node is hidden, by itself or by a parent, the search goes
    // on to the next root.
    Node* found = name.find('/') != std::string::npos ? root.Find(name) : root.FindDeep(name);
    if (found && found->ActiveInHierarchy()) return found;
  }
  // Scenes without windows (the placeholders, the board) are searched last.
  for (Scene* s : Scenes().LoadedScenes()) {
    Node& root = s->Root();
    Node* found = name.find('/') != std::string::npos ? root.Find(name) : root.FindDeep(name);
    if (found && found->ActiveInHierarchy()) return found;
  }
  // Null means no active match anywhere; the commands turn it into an error that names the node.
  return nullptr;
}

// The map's foldable buttons: "hidden", "folded" or "open".
std::string SideButtonsState() {
  const SideButtonsWidget* w = SideButtonsWidget::Instance;
  // "hidden" covers three cases: no widget, a widget without its group, and a group that is
  // inactive itself or through a parent. The fold state is asked for only after these.
  if (!w || !w->mGroup || !w->mGroup->ActiveInHierarchy()) return "hidden";
  return w->IsFolded() ? "folded" : "open";
}

// The press and the release each get a frame of their own, so the game handles them in turn and a
// tap takes two frames.
void Tap(Vec2 p) {
  App().Queue({InputEvent::Kind::PointerDown, p});
  App().Step(1);
  App().Queue({InputEvent::Kind::PointerUp, p});
  App().Step(1);
}

void PlatformCommand(const char* name, const char* usage, const char* help,
                     PlatformCommandResult (*fn)(PlatformBridge&, const std::vector<std::string>&)) {
  // Wraps a platform function as a driver command. The platform is looked up when the command
  // runs, not when it is registered. A result that is not ok becomes a ScriptError carrying its
  // text, so a failure is never printed as an answer.
  DriverCommands().Register({name, usage, help, [fn](const ScriptArgs& a, std::ostream& out) {
                               auto r = fn(Platform(), a);
                               if (!r.ok) throw ScriptError(r.text);
                               out << r.text << "\n";
                             }});
}

// Borrowed, not owned. While it is null, commands that go through App() end with "no game is
// running".
GameApp* gApp = nullptr;

GameApp& App() {
  if (!gApp) throw ScriptError("no game is running");
  return *gApp;
}

}  // namespace

// Keeps the bare pointer, so the app must outlive its use by commands, or null must be set before
// it goes away.
void SetDriverApp(GameApp* app) { gApp = app; }

void UseDriverServerClock() {
  // Clock moves from an earlier run must not shift the server time of this one.
  gPhoneClockMoved = 0;
  // With any other clock the time source stays as it was, since the offset is changed only by
  // commands that need the manual clock.
  if (!dynamic_cast<ManualWallClock*>(&Wall())) return;
  // The server's time is the phone's time less the moves made by hand. With the clock at 1000,
  // `clock advance 500` gives phone 1500, offset 500 and server 1000; `clock pass 60` then gives
  // phone 1560 and server 1060. The clock is looked up on each call because Wall() may be a
  // different one by then, in which case the source answers 0.
  SDKTimeManager::Instance().SetRealTimeSource([] {
    const auto* clock = dynamic_cast<const ManualWallClock*>(&Wall());
    return clock ? clock->NowExact() - gPhoneClockMoved : 0.0;
  });
}

void RegisterDriverCommands() {
  // Later calls return at once, so no command is registered twice in a process.
  static bool done = false;
  if (done) return;
  done = true;
  auto& t = DriverCommands();
  t.Register({"frames", "frames N", "run N frames of 1/60 s (at most a day of them)",
              [](const ScriptArgs& a, std::ostream&) {
                ExpectArgs(a, 1, 1, "frames N");
                int n = ArgInt(a, 0, "frame count");
                // Checked before the first frame runs, so a refused count leaves the game where it
                // was. Zero is allowed and runs nothing.
                if (n < 0 || n > kMaxRunFrames)
                  throw ScriptError("frame count out of range (0-" + std::to_string(kMaxRunFrames) + "): " + a[0]);
                App().Step(n);
              }});
  t.Register({"seconds", "seconds S", "run S seconds of frames (at most a day)", [](const ScriptArgs& a, std::ostream&) {
                ExpectArgs(a, 1, 1, "seconds S");
                double s = ArgDouble(a, 0, "seconds");
                if (s < 0 || s > kMaxRunSeconds) throw ScriptError("seconds out of range (0-86400): " + a[0]);
                // Rounded to the nearest whole frame: with frames of 1/60 s, 0.5 gives 30 frames,
                // while 0.005 is 0.3 of a frame and gives none.
                App().Step(static_cast<int>(std::lround(s / GameApp::kStepSeconds)));
              }});
  t.Register({"clock", "clock set ISO8601 | clock advance SECONDS | clock pass SECONDS",
              "set or move the wall clock as a player moves the phone's (the server's clock keeps its time), or let "
              "SECONDS pass for the phone and the server alike",
              [](const ScriptArgs& a, std::ostream& out) {
                ExpectArgs(a, 2, 2, "clock set ISO8601 | clock advance SECONDS | clock pass SECONDS");
                auto& clock = DriverClock();
                // Read before any change, because `set` is given a target and has to work out from
                // this how far it moved.
                const double was = clock.NowExact();
                if (a[0] == "set") {
                  UnixSeconds at = 0;
                  if (!ParseIso8601(a[1], at))
                    throw ScriptError("bad time (want a date that exists, e.g. 2026-12-30T12:00:00Z): " + a[1]);
                  clock.Set(static_cast<double>(at));
                  // The difference keeps its sign. Setting a clock at 1000 back to 400 adds -600,
                  // and the server then reads 400 + 600 = 1000, the time it had before.
                  gPhoneClockMoved += clock.NowExact() - was;
                } else if (a[0] == "advance" || a[0] == "pass") {
                  const double by = ArgDouble(a, 1, "seconds");
                  // `pass` moves the server's time too, and that must not run backwards. `advance`
                  // may take a negative number, as a player can turn the phone back.
                  if (a[0] == "pass" && by < 0) throw ScriptError("clock pass goes forward only: " + a[1]);
                  // Kept to dates the clock can name, so the whole-second count never overflows.
                  const double to = clock.NowExact() + by;
                  // Written as "not within the range" so that a NaN is refused as well: every
                  // comparison with NaN is false, so a test for "below or above" would let it
                  // through.
                  if (!(to >= double(kEarliestClock) && to <= double(kLatestClock)))
                    throw ScriptError("clock " + a[0] + " " + a[1] + " leaves the years 0000-9999");
                  clock.Set(to);
                  // Only `advance` adds to the offset. `pass` leaves it alone, and the server's
                  // time follows the phone's.
                  if (a[0] == "advance") gPhoneClockMoved += by;
                } else {
                  throw ScriptError("usage: clock set ISO8601 | clock advance SECONDS | clock pass SECONDS");
                }
                Print(out, {{"clock", FormatIso8601(clock.NowUtc())}});
              }});
  t.Register({"tap", "tap X Y", "press and release at canvas point X Y", [](const ScriptArgs& a, std::ostream&) {
                ExpectArgs(a, 2, 2, "tap X Y");
                Tap({static_cast<float>(ArgDouble(a, 0, "x")), static_cast<float>(ArgDouble(a, 1, "y"))});
              }});
  t.Register({"drag", "drag X1 Y1 X2 Y2 [STEPS]",
              "press at canvas point X1 Y1, move to X2 Y2 in STEPS frames (default 10) and release there",
              [](const ScriptArgs& a, std::ostream&) {
                ExpectArgs(a, 4, 5, "drag X1 Y1 X2 Y2 [STEPS]");
                const Vec2 from{static_cast<float>(ArgDouble(a, 0, "x1")), static_cast<float>(ArgDouble(a, 1, "y1"))};
                const Vec2 to{static_cast<float>(ArgDouble(a, 2, "x2")), static_cast<float>(ArgDouble(a, 3, "y2"))};
                const int steps = a.size() == 5 ? ArgInt(a, 4, "steps") : 10;
                // The default of 10 is within the range, so a[4] is read here only when it was
                // given.
                if (steps < 1 || steps > 600) throw ScriptError("steps out of range (1-600): " + a[4]);
                App().Queue({InputEvent::Kind::PointerDown, from});
                App().Step(1);
                for (int i = 1; i <= steps; ++i) {
                  // k runs from 1/steps to exactly 1. With 4 steps the moves land at 0.25, 0.5,
                  // 0.75 and 1 of the way, so the pointer is already at the target when it is
                  // released. With the press and the release, a drag takes steps + 2 frames.
                  const float k = float(i) / float(steps);
                  App().Queue({InputEvent::Kind::PointerMove, {from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k}});
                  App().Step(1);
                }
                App().Queue({InputEvent::Kind::PointerUp, to});
                App().Step(1);
              }});
  t.Register({"wheel", "wheel X Y NOTCHES", "turn the mouse wheel at canvas point X Y (positive: away from you)",
              [](const ScriptArgs& a, std::ostream&) {
                ExpectArgs(a, 3, 3, "wheel X Y NOTCHES");
                InputEvent e{InputEvent::Kind::Wheel,
                             {static_cast<float>(ArgDouble(a, 0, "x")), static_cast<float>(ArgDouble(a, 1, "y"))}};
                e.wheel = static_cast<float>(ArgDouble(a, 2, "notches"));
                App().Queue(e);
                App().Step(1);
              }});
  t.Register({"type", "type TEXT...", "type the words (joined by spaces) into the focused text field and press enter",
              [](const ScriptArgs& a, std::ostream&) {
                ExpectArgs(a, 0, 64, "type TEXT...");
                std::string text;
                // The space goes in front of every word but the first, so the text has none at
                // either end from the joining.
                for (size_t i = 0; i < a.size(); ++i) text += (i ? " " : "") + a[i];
                InputEvent e{InputEvent::Kind::Text, {}};
                // The newline stands for the enter key. With no words the event carries a
                // backspace in front of it, so the text before the enter is not empty.
                e.text = text.empty() ? "\b\n" : text + "\n";
                App().Queue(e);
                App().Step(1);
              }});
  t.Register({"tap-node", "tap-node NAME [FX FY]",
              "tap the centre of the active node NAME (or path) in the topmost window (or the point at fractions FX FY "
              "of its width and height from its top-left corner)",
              [](const ScriptArgs& a, std::ostream&) {
                ExpectArgs(a, 1, 3, "tap-node NAME [FX FY]");
                // The count check above lets one to three arguments through; two would mean an FX
                // without its FY.
                if (a.size() == 2) throw ScriptError("tap-node: give both FX and FY");
                float fx = 0.5f, fy = 0.5f;
                if (a.size() == 3) {
                  fx = static_cast<float>(ArgDouble(a, 1, "fx"));
                  fy = static_cast<float>(ArgDouble(a, 2, "fy"));
                  if (fx < 0 || fx > 1 || fy < 0 || fy > 1) throw ScriptError("tap-node: FX and FY are fractions 0-1");
                }
                Node* node = FindInWindows(a[0]);
                // A node without a rectangle is refused too, since the point is worked out from
                // its screen bounds.
                if (!node || !node->Rect()) throw ScriptError("no active node " + a[0]);
                RectF r = node->Rect()->ScreenBounds();
                // Fractions count from the top-left corner: a node at x 100 with width 200 and FX
                // 0.25 is tapped at x 150. The defaults of 0.5 give the centre.
                Tap({r.x + r.w * fx, r.y + r.h * fy});
              }});
  t.Register({"bounds", "bounds NAME", "screen rectangle of the active node NAME (or path) as x, y, width, height",
              [](const ScriptArgs& a, std::ostream& out) {
                ExpectArgs(a, 1, 1, "bounds NAME");
                Node* node = FindInWindows(a[0]);
                if (!node || !node->Rect()) throw ScriptError("no active node " + a[0]);
                Print(out, {{"node", a[0]}, {"bounds", Box(node->Rect()->ScreenBounds())}});
              }});
  t.Register({"scroll-to", "scroll-to NAME", "scroll the list holding the active node NAME (or path) so it is in view",
              [](const ScriptArgs& a, std::ostream&) {
                ExpectArgs(a, 1, 1, "scroll-to NAME");
                Node* node = FindInWindows(a[0]);
                if (!node || !node->Rect()) throw ScriptError("no active node " + a[0]);
                ScrollView* list = nullptr;
                // Starts at the parent and stops at the nearest list, so a node that is itself a
                // scroll view is scrolled within the list around it.
                for (Node* p = node->Parent(); p && !list; p = p->Parent()) list = p->GetComponent<ScrollView>();
                if (!list || !list->Content() || !list->Viewport()) throw ScriptError(a[0] + " is in no scrolling list");
                const RectF item = node->Rect()->ScreenBounds();
                const RectF content = list->Content()->ScreenBounds();
                const RectF view = list->Viewport()->ScreenBounds();
                // The height of the content that does not fit the view. At zero or less everything
                // is in view already, so the position is left alone and the division below is
                // never by zero.
                const float hidden = content.h - view.h;
                if (hidden > 0) {
                  // Centre the node in the view, as far as the list goes.
                  const float top = item.y - content.y - (view.h - item.h) / 2;
                  // The list's position is 1 at the top and 0 at the bottom, hence the
                  // subtraction. With content 1000 high, a view of 400 and an item 100 high lying
                  // 500 below the content's top, top is 500 - 150 = 350, hidden is 600, and the
                  // position becomes 1 - 0.583 = 0.417. An item near the start gives a negative
                  // top, which is clamped so that the list rests at its upper end.
                  list->SetVerticalPosition(1 - std::clamp(top / hidden, 0.f, 1.f));
                }
                // The frame runs even when nothing was scrolled, so the command takes the same
                // time in either case.
                App().Step(1);
              }});
  t.Register({"map", "map [LEVEL]", "centre the level map on map level LEVEL (1-based); prints the map's state",
              [](const ScriptArgs& a, std::ostream& out) {
                ExpectArgs(a, 0, 1, "map [LEVEL]");
                LongMap* map = LongMap::Instance;
                if (!map) throw ScriptError("no level map in this scene");
                if (a.size() == 1) {
                  const int n = ArgInt(a, 0, "level number");
                  const int count = ProgressManager::Instance().LevelCount();
                  if (n < 1 || n > count)
                    throw ScriptError("no map level " + a[0] + " (levels 1-" + std::to_string(count) + ")");
                  // The command counts levels from 1 and the map from 0, so level 1 jumps to index
                  // 0.
                  map->JumpToLevel(n - 1);
                  App().Step(1);
                }
                // Levels are printed counting from 1, like the argument. "thiefLevel" is 0 when no
                // lookup is installed, and also when the lookup returns -1. Without an argument
                // the map is not moved and no frame runs, so the command can be used just to look.
                Print(out, {{"contentY", map->ContentY()},
                            {"contentHeight", map->ContentHeight()},
                            {"viewHeight", map->ViewHeight()},
                            {"blocks", map->BlockCount()},
                            {"liveBlocks", map->LiveBlockCount()},
                            {"pointObjects", map->PointObjectCount()},
                            {"avatarLevel", LongMap::ShownLevel() + 1},
                            {"thiefLevel", ThiefEntry().thiefLevel ? ThiefEntry().thiefLevel() + 1 : 0},
                            {"sideButtons", SideButtonsState()}});
              }});
  t.Register({"back", "back", "press the back key", [](const ScriptArgs& a, std::ostream&) {
                ExpectArgs(a, 0, 0, "back");
                App().Queue({InputEvent::Kind::Back});
                App().Step(1);
              }});
  t.Register({"open", "open WINDOWTYPE", "open a window by its type name", [](const ScriptArgs& a, std::ostream&) {
                ExpectArgs(a, 1, 1, "open WINDOWTYPE");
                // Tested before opening, so that a mistyped name is answered together with the
                // known window types.
                if (!PanelHelper::HasTemplate(a[0])) throw UnknownName("window type", a[0], PanelHelper::WindowTypes());
                PanelHelper::Instance().OpenWindow(a[0]);
                App().Step(1);
              }});
  t.Register({"close", "close WINDOWTYPE", "hide an open window by its name", [](const ScriptArgs& a, std::ostream&) {
                ExpectArgs(a, 1, 1, "close WINDOWTYPE");
                if (!PanelHelper::Instance().IsOpen(a[0])) throw ScriptError("window not open: " + a[0]);
                PanelHelper::Instance().HideWindow(a[0]);
                App().Step(1);
              }});
  t.Register({"windows", "windows", "open windows, top first, with sorting order and back handler",
              [](const ScriptArgs& a, std::ostream& out) {
                ExpectArgs(a, 0, 0, "windows");
                json list = json::array();
                for (WindowBase* w : WindowBase::OpenWindowsTopFirst()) {
                  // "back_handler" tells whether mAc_ESC holds a callback; the callback is not
                  // called. "step" is added for guide windows alone.
                  json entry{{"name", w->GetNode().Name()},
                             {"sorting_order", w->SortingOrder()},
                             {"back_handler", static_cast<bool>(w->mAc_ESC)}};
                  if (auto* guide = dynamic_cast<GuideWindow*>(w)) entry["step"] = guide->mStep;
                  list.push_back(std::move(entry));
                }
                Print(out, {{"windows", list}});
              }});
  t.Register({"tree", "tree [WINDOWTYPE]", "widget tree of a window or of every loaded scene",
              [](const ScriptArgs& a, std::ostream& out) {
                ExpectArgs(a, 0, 1, "tree [WINDOWTYPE]");
                if (a.size() == 1) {
                  // With a type name the tree starts at that window's node, and a window that is
                  // not open is an error instead of an empty tree.
                  Node* w = PanelHelper::Instance().GetWindow(a[0]);
                  if (!w) throw ScriptError("window not open: " + a[0]);
                  Print(out, Tree(*w));
                  return;
                }
                json scenes = json::array();
                for (Scene* s : Scenes().LoadedScenes()) scenes.push_back({{"scene", s->Name()}, {"root", Tree(s->Root())}});
                Print(out, {{"scenes", scenes}});
              }});
  t.Register({"fit", "fit [WINDOWTYPE [FRAMES]]",
              "texts that run outside their box or over a picture beside them: of every open window, or of "
              "WINDOWTYPE opened for FRAMES frames (default 40) and hidden again",
              [](const ScriptArgs& a, std::ostream& out) {
                ExpectArgs(a, 0, 2, "fit [WINDOWTYPE [FRAMES]]");
                json windows = json::array();
                if (a.empty()) {
                  // Measures the windows as they stand, without running a frame.
                  for (WindowBase* w : WindowBase::OpenWindowsTopFirst()) windows.push_back(FitReport(*w));
                  Print(out, {{"fit", std::move(windows)}});
                  return;
                }
                if (!PanelHelper::HasTemplate(a[0])) throw UnknownName("window type", a[0], PanelHelper::WindowTypes());
                const int frames = a.size() == 2 ? ArgInt(a, 1, "frame count") : 40;
                // The default of 40 is within the range, so a[1] is read only when it was given.
                if (frames < 1 || frames > kMaxRunFrames) throw ScriptError("bad frame count: " + a[1]);
                auto& panels = PanelHelper::Instance();
                // Remembered so that a window the script had open before stays open afterwards;
                // only one opened for the measurement is hidden again.
                const bool was_open = panels.IsOpen(a[0]);
                if (!was_open) panels.OpenWindow(a[0]);
                App().Step(frames);
                // A window that closed itself while it settled has nothing to measure.
                for (WindowBase* w : WindowBase::OpenWindowsTopFirst())
                  if (w->GetNode().Name() == a[0]) windows.push_back(FitReport(*w));
                // Asked again because the window may have closed itself during the frames.
                if (!was_open && panels.IsOpen(a[0])) {
                  panels.HideWindow(a[0]);
                  App().Step(1);
                }
                Print(out, {{"fit", std::move(windows)}});
              }});
  t.Register({"pref", "pref get KEY | pref set KEY VALUE [int|float|string]", "read or write a saved value",
              [](const ScriptArgs& a, std::ostream& out) {
                // Both words are needed before anything else, because the key is taken from a[1]
                // ahead of the exact count checks.
                if (a.size() < 2 || (a[0] != "get" && a[0] != "set"))
                  throw ScriptError("usage: pref get KEY | pref set KEY VALUE [int|float|string]");
                auto& p = Prefs();
                const std::string& key = a[1];
                if (a[0] == "set") {
                  ExpectArgs(a, 3, 4, "pref set KEY VALUE [int|float|string]");
                  std::string type = a.size() == 4 ? a[3] : "";
                  if (type.empty()) {
                    char* end = nullptr;
                    std::strtol(a[2].c_str(), &end, 10);
                    // Without a type the value is an int only if the whole text reads as a whole
                    // decimal number: "12" is an int, while "12a", "1.5" and an empty value are
                    // strings. A float has to be asked for by name.
                    type = !a[2].empty() && *end == '\0' ? "int" : "string";
                  }
                  // Refused before anything is written: a saved value the answer cannot show
                  // would also break every later `pref get`.
                  if (!IsValidUtf8(key) || !IsValidUtf8(a[2])) throw ScriptError("pref set: key and value must be UTF-8 text");
                  if (type == "int") p.SetInt(key, ArgInt(a, 2, "integer"));
                  else if (type == "float") p.SetFloat(key, static_cast<float>(ArgDouble(a, 2, "number")));
                  else if (type == "string") p.SetString(key, a[2]);
                  else throw ScriptError("bad type: " + type);
                  // The setters give no result here, so the store is asked afterwards whether the
                  // change was written.
                  if (p.HasUnsavedChanges())
                    throw ScriptError("pref set " + key + ": not saved (" + p.LastWriteError() +
                                      "); kept for this run and retried with the next change");
                }
                // A successful `set` comes through here as well and answers with the value read
                // back from the store, which is why up to four arguments are accepted.
                ExpectArgs(a, 2, 4, "pref get KEY");
                // The store is typed: a read of another type gives the fallback, so each
                // type is tried with a fallback no saved value has.
                json value;
                const std::string none = "\x01";
                // A missing key prints null. The reads go from string to int to float, and the
                // first that does not return its fallback gives the value. A saved int equal to
                // INT_MIN looks like the fallback, then fails the float read too, so the last
                // branch can name it.
                if (!p.HasKey(key)) value = nullptr;
                else if (std::string s = p.GetString(key, none); s != none) value = s;
                else if (int i = p.GetInt(key, INT_MIN); i != INT_MIN) value = i;
                else if (float f = p.GetFloat(key, NAN); !std::isnan(f)) value = f;
                else value = INT_MIN;
                Print(out, {{"key", key}, {"exists", p.HasKey(key)}, {"value", value}});
              }});
  t.Register({"events", "events [PREFIX]", "analytics events since the last call", [](const ScriptArgs& a, std::ostream& out) {
                auto r = PlatformCommands::Events(Platform(), a);
                if (!r.ok) throw ScriptError(r.text);
                // Cleared only after the read succeeded, so a refused call leaves the events for
                // the next one.
                Platform().Log().ClearMemory();
                Print(out, {{"events", ParseJson(r.text)}});
              }});
  t.Register({"screenshot", "screenshot FILE.png", "save the current frame", [](const ScriptArgs& a, std::ostream&) {
                ExpectArgs(a, 1, 1, "screenshot FILE.png");
                // The picture is requested through the input queue and taken while the frame runs,
                // so the success flag means something only after the step.
                InputEvent e{InputEvent::Kind::Screenshot};
                e.path = a[0];
                App().Queue(e);
                App().Step(1);
                if (!App().GetEngine().LastScreenshotWritten()) throw ScriptError("screenshot not written: " + a[0]);
              }});
  t.Register({"scene", "scene", "current scene name and build index", [](const ScriptArgs& a, std::ostream& out) {
                ExpectArgs(a, 0, 0, "scene");
                Print(out, {{"scene", Scenes().CurrentSceneName()}, {"index", Scenes().CurrentSceneIndex()}});
              }});
  t.Register({"language", "language CODE|INDEX", "switch the language (en, zh-Hans, ... or 0-11)",
              [](const ScriptArgs& a, std::ostream& out) {
                ExpectArgs(a, 0, 1, "language CODE|INDEX");
                auto& loc = LocalizationManager::Instance();
                // Without an argument the language is left alone and only reported.
                if (a.size() == 1) {
                  LanguageType l{};
                  if (!ParseLanguage(a[0], l)) {
                    // The known codes are collected just for the error, so a wrong code is
                    // answered with the ones that work.
                    std::vector<std::string> codes;
                    for (const auto& info : kLanguages) codes.emplace_back(info.code);
                    throw UnknownName("language", a[0], codes);
                  }
                  loc.SetLanguage(l);
                  App().Step(1);
                }
                const auto& info = Language(loc.CurrentLanguage());
                Print(out, {{"language", info.code}, {"index", static_cast<int>(info.type)}});
              }});
  t.Register({"player", "player", "inventory, lives, next life in seconds and current level",
              [](const ScriptArgs& a, std::ostream& out) {
                ExpectArgs(a, 0, 0, "player");
                Print(out, PlayerStateJson());
              }});
  t.Register({"quit", "quit", "end the run", [](const ScriptArgs& a, std::ostream&) {
                ExpectArgs(a, 0, 0, "quit");
                // Asks the script runner to stop and returns normally. Without a runner the
                // command does nothing.
                if (App().Runner()) App().Runner()->RequestQuit();
              }});
  PlatformCommand("callback", "callback METHOD [ARG]", "deliver a native message to the receiver",
                  PlatformCommands::Callback);
  PlatformCommand("ads", "ads next paid|closed|unavailable|pending", "how the next video ends", PlatformCommands::AdsNext);
  PlatformCommand("store", "store next success|cancel|error|pending", "how the next purchase ends",
                  PlatformCommands::StoreNext);
  PlatformCommand("remote", "remote set NAME VALUE", "set a remote configuration value", PlatformCommands::RemoteSet);
  t.Register({"remote-value", "remote-value NAME", "what the game reads for a remote value now (overrides included)",
              [](const ScriptArgs& a, std::ostream& out) {
                ExpectArgs(a, 1, 1, "remote-value NAME");
                NativeBridge& n = Platform().Native();
                // The command cannot know which type the game uses for the name, so it shows what
                // each of the three getters returns.
                Print(out, {{"name", a[0]},
                            {"int", n.GetRemoteInt(a[0])},
                            {"bool", n.GetRemoteBool(a[0])},
                            {"string", n.GetRemoteString(a[0])}});
              }});
  PlatformCommand("native", "native", "native calls since the last call", PlatformCommands::Native);
  PlatformCommand("notifications", "notifications", "requested local notifications", PlatformCommands::Notifications);
  t.Register({"cloud-wait", "cloud-wait [SECONDS]",
              "run frames at real speed until every server post and account login has been answered and handled "
              "(at most SECONDS, default 20); prints the posts still pending, the uploads the server refused and "
              "whether user-record changes wait for the next post",
              [](const ScriptArgs& a, std::ostream& out) {
                ExpectArgs(a, 0, 1, "cloud-wait [SECONDS]");
                const double limit = a.empty() ? CloudData::kTimeoutSeconds : ArgDouble(a, 0, "seconds");
                // Zero is allowed: the loop then runs few frames or none, and the command serves
                // as a report.
                if (limit < 0 || limit > 600) throw ScriptError("cloud-wait: 0-600 seconds");
                auto busy = [] {
                  StandInDevice* standIn = Platform().StandIn();
                  return CloudData::Instance()->PendingPosts() > 0 || (standIn && standIn->LoginInFlight());
                };
                // A handled reply may start the next post a frame later (a login reads the record).
                constexpr int kIdleFrames = 3;
                const auto start = std::chrono::steady_clock::now();
                // Ends after three idle frames in a row. Any busy frame starts the count again:
                // idle, idle, busy, idle leaves it at 1, not 3.
                for (int idle = 0; idle < kIdleFrames;) {
                  // Measured in real time on the steady clock, because replies take real time and
                  // moves of the game's clock must not stretch or shorten the wait. Running out of
                  // time is no error; the report below shows what is left.
                  if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > limit) break;
                  if (busy()) {
                    idle = 0;
                    // Gives a reply real time to arrive; without the pause the loop would rush
                    // through game frames while it waits. Idle frames run without a pause.
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                  } else {
                    ++idle;
                  }
                  // A frame runs in busy and idle rounds alike, so that the game can handle a
                  // reply that has come in and start whatever follows from it.
                  App().Step(1);
                }
                // Read after the loop, so the numbers are the final ones. "pending" above 0 means
                // that the time limit ended the wait.
                CloudData* cloud = CloudData::Instance();
                Print(out, {{"pending", cloud->PendingPosts()},
                            {"refused_uploads", cloud->RefusedUploads()},
                            {"last_refusal", cloud->LastRefusal()},
                            {"kept_user_changes", cloud->HasKeptUserChanges()}});
              }});
  // These groups sit behind the same once-only guard as the commands above, so they too are
  // registered a single time from here.
  RegisterGameplayCommands();
  RegisterPetCommands();
  RegisterEditorCommands();
  RegisterScreenshotCommands();
  RegisterRankingCommands();
  RegisterJigsawCommands();
  RegisterGateCommands();
  RegisterBlurCommands();
}

}  // namespace pf

/*
 * Drives the level editor with scripted taps and drags on grid cells, and reports its state as
 * JSON. The gesture commands check their cells, scroll the starting one into view, turn cells into
 * screen points and pass those as text to the driver's own `tap`, `drag` and `frames` commands,
 * which must be registered by the time a gesture runs. A bad cell or a closed editor is raised as
 * a ScriptError. The editor view is fetched anew for each use, because a frame run in between can
 * replace it.
 */
#include "app/boot/editor_commands.hpp"

#include <nlohmann/json.hpp>
#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/driver/command_table.hpp"
#include "board/item_types.hpp"
#include "editor/level_editor_scene_view.hpp"
#include "editor/level_file_paths.hpp"
#include "engine/json_text.hpp"

namespace pf {
namespace {

using nlohmann::json;

// Finds the command when it is called, not when this file registers its own, so the order of
// registration does not matter. What the inner command prints is dropped, while its exceptions
// still reach the caller.
void Run(const char* command, const ScriptArgs& args) {
  const DriverCommand* c = DriverCommands().Find(command);
  if (!c) throw ScriptError(std::string("driver command ") + command + " missing");
  std::ostringstream ignored;
  c->run(args, ignored);
}

// A view that exists but has not started counts as closed, so callers may use the scene of the
// result without a check of their own.
LevelEditorSceneView& EditorView() {
  LevelEditorSceneView* v = LevelEditorSceneView::Current();
  if (!v || !v->Started()) throw ScriptError("the level editor is not open (start with --editor)");
  return *v;
}

void Print(std::ostream& out, const json& j) { out << DumpJson(j) << "\n"; }

// Default stream formatting keeps six significant digits, so 1234.5678 is passed on as 1234.57.
std::string Coord(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// Reads x at position `at` and y right after it, so editor-paint takes its two cells at 0 and 2. A
// cell outside the area is refused before anything scrolls or is pressed.
GridPos CellArg(const ScriptArgs& a, size_t at) {
  GridPos p{ArgInt(a, at, "x"), ArgInt(a, at + 1, "y")};
  if (!LevelEditorScene::InEditorArea(p))
    throw ScriptError("cell " + std::to_string(p.x) + " " + std::to_string(p.y) +
                      " is outside the editor area (x 40-60, y 10-290)");
  return p;
}

// A cell that is off screen is brought into view first, as a designer scrolls to it. The
// scroll runs a frame, in which the editor may have given way to a test play, so the view is
// looked up again afterwards: none of the caller's references to it may be used past this call.
Vec2 OnScreen(GridPos cell) {
  LevelEditorScene& s = EditorView().Scene();
  const float y = float(cell.y) * LevelEditorScene::kCellSize;
  // Only the vertical distance is tested: with a camera size of 10, a cell up to 6 units above or
  // below the camera is left where it is, and one at 7 is scrolled to.
  if (std::abs(y - s.CameraY()) > s.CameraSize() * 0.6f) {
    s.SetCameraY(y);
    Run("frames", {"1"});
  }
  return EditorView().CellToScreen(cell);
}

json CellJson(const EditorCell& c) {
  json j = {{"x", c.x}, {"y", c.y}, {"exists", c.exists != 0}};
  // Ordinary values are left out, so a missing `size` means 1. A missing `layers` means either 1
  // or a cell without a kind.
  if (c.kind) j["kind"] = std::string(ItemTypeName(EItemType(c.kind)));
  if (c.colour) j["colour"] = std::string(ColorTypeName(EColorType(c.colour)));
  if (c.kind && c.layers != 1) j["layers"] = c.layers;
  if (c.size != 1) j["size"] = c.size;
  for (auto [name, v] : {std::pair{"bubble", int(c.bubble)}, {"cage", int(c.cage)}, {"chain", int(c.chain)},
                         {"grass", int(c.grass)}, {"chainNet", int(c.chainNet)}, {"teleport", int(c.teleport)}})
    if (v) j[name] = v;
  if (c.curtain) j["curtain"] = {{"w", c.curtainWidth}, {"h", c.curtainHeight}};
  return j;
}

}  // namespace

void RegisterEditorCommands() {
  auto& t = DriverCommands();
  t.Register({"editor", "editor [cells]",
              "the level editor: level, variant, file, last tip, header, used bounds, selected card (cells: every used cell)",
              [](const ScriptArgs& a, std::ostream& out) {
                ExpectArgs(a, 0, 1, "editor [cells]");
                LevelEditorScene& s = EditorView().Scene();
                const EditorLevelInfo& i = s.Info();
                json targets = json::array();
                for (const auto& tg : i.targets)
                  targets.push_back({{"kind", std::string(ItemTypeName(EItemType(tg.kind)))},
                                     {"colour", std::string(ColorTypeName(EColorType(tg.colour)))},
                                     {"count", tg.count}});
                int existing = 0;
                json cells = json::array();
                const BoardBounds area = LevelEditorScene::kEditorArea;
                for (int x = area.minX; x <= area.maxX; ++x)
                  for (int y = area.minY; y <= area.maxY; ++y) {
                    const EditorCell& c = *s.Cell(x, y);
                    // The count and the list use different tests: this counts cells that exist,
                    // while `cells` lists those whose Saved() is true, so the two numbers can
                    // differ.
                    existing += c.exists != 0;
                    if (a.size() == 1 && c.Saved()) cells.push_back(CellJson(c));
                  }
                json j = {{"level", i.levelId},
                          {"variant", LevelEditorScene::FailNum()},
                          {"file", s.CurrentLevelName()},
                          {"folder", LevelFilePaths::GetLevelFileFolder()},
                          {"tip", s.LastTip()},
                          {"moves", i.moves},
                          {"total_score", i.totalScore},
                          {"targets", targets},
                          {"drop_groups", i.dropGroups},
                          {"scroll_groups", i.scrollGroups},
                          {"cells", existing}};
                // A maximum below the minimum means no used cells, and then there is no `bounds`
                // key at all.
                if (i.usedBounds.maxX >= i.usedBounds.minX)
                  j["bounds"] = {{"min_x", i.usedBounds.minX}, {"max_x", i.usedBounds.maxX},
                                 {"min_y", i.usedBounds.minY}, {"max_y", i.usedBounds.maxY}};
                if (const EditorCard* card = s.SelectedCard())
                  j["card"] = {{"id", card->id}, {"kind", std::string(ItemTypeName(card->kind))},
                               {"cell_tool", card->cellTool}, {"panel_tool", card->panelTool}};
                if (a.size() == 1) {
                  // An unknown word is noticed only after the report is built, but still before
                  // Print, so nothing is written for it.
                  if (a[0] != "cells") throw ScriptError("editor: the only word it takes is cells");
                  j["used"] = cells;
                }
                Print(out, j);
              }});
  t.Register({"editor-cell", "editor-cell X Y", "tap grid cell X Y of the level editor with the selected card",
              [](const ScriptArgs& a, std::ostream&) {
                ExpectArgs(a, 2, 2, "editor-cell X Y");
                const Vec2 p = OnScreen(CellArg(a, 0));
                Run("tap", {Coord(p.x), Coord(p.y)});
              }});
  t.Register({"editor-paint", "editor-paint X1 Y1 X2 Y2",
              "press on grid cell X1 Y1, drag to X2 Y2 and release, painting the cells passed with the selected card",
              [](const ScriptArgs& a, std::ostream&) {
                ExpectArgs(a, 4, 4, "editor-paint X1 Y1 X2 Y2");
                const GridPos from = CellArg(a, 0), to = CellArg(a, 2);
                // The start must come first: this may move the camera, and the end point below has
                // to be worked out from the camera's new position.
                const Vec2 p = OnScreen(from);
                const Vec2 q = EditorView().CellToScreen(to);
                // One step per cell passed, so no cell is jumped over.
                const int steps = std::max({1, std::abs(to.x - from.x), std::abs(to.y - from.y)}) * 2;
                // The longer side is doubled: from 45 20 to 48 30 takes 20 steps, and a drag that
                // stays on its cell takes 2.
                Run("drag", {Coord(p.x), Coord(p.y), Coord(q.x), Coord(q.y), std::to_string(std::min(steps, 600))});
              }});
}

}  // namespace pf

/*
 * Builds the JSON objects that describe a board, its goals and a level report. It only reads its
 * inputs. Board gathers cells and live elements into two arrays linked by element index, then adds
 * counters, the outcome name and the goals from Targets. Report has its own goal layout, with the
 * provided amount in place of progress.
 */
#include "board/tools/board_json.hpp"

namespace pf {

const char* BoardJson::OutcomeName(GamePlay::Outcome o) {
  switch (o) {
    case GamePlay::Outcome::won: return "win";
    case GamePlay::Outcome::lost: return "lose";
    case GamePlay::Outcome::goldDone: return "gold_done";
    // Any outcome without a case of its own, including a level still in play, is reported as
    // "playing".
    default: return "playing";
  }
}

nlohmann::json BoardJson::Targets(const std::vector<TargetData>& targets) {
  // Starting from an explicit array makes an empty list come out as [] and not as null.
  nlohmann::json out = nlohmann::json::array();
  for (const auto& t : targets)
    out.push_back({{"kind", ItemTypeName(t.kind)},
                   {"colour", ColorTypeName(t.colour)},
                   {"required", t.required},
                   {"collected", t.collected},
                   {"arrived", t.arrived}});
  return out;
}

nlohmann::json BoardJson::Board(const GamePlay& g) {
  const BoardBounds& b = g.mBorder();
  const GameStatus& s = g.Status();
  nlohmann::json cells = nlohmann::json::array();
  // Cells are listed row by row from minY, and by x within a row. Positions for which the board
  // has no cell are left out, so readers must use x and y, not the place in the array.
  for (int y = b.minY; y <= b.maxY; ++y)
    for (int x = b.minX; x <= b.maxX; ++x) {
      const CellData* c = g.GetCell({x, y});
      if (!c) continue;
      nlohmann::json j = {{"x", x}, {"y", y}, {"element", c->elementIndex}};
      // From here on a field is written only when it is not zero: a cell with cageLevel 2 gets
      // "cage": 2, and a missing key means 0.
      if (c->bubble) j["bubble"] = c->bubble;
      if (c->cageLevel) j["cage"] = c->cageLevel;
      if (c->grass) j["grass"] = c->grass;
      if (c->chainNet) j["chainNet"] = c->chainNet;
      if (c->ropeLevel) j["rope"] = c->ropeLevel;
      if (c->teleportKind) j["teleport"] = {{"kind", c->teleportKind}, {"pair", c->teleportPair}};
      if (c->curtainLock) j["curtain"] = c->curtainLock;
      if (c->lockCount) j["lock"] = c->lockCount;
      cells.push_back(std::move(j));
    }
  nlohmann::json elements = nlohmann::json::array();
  for (const auto& e : g.Elements()) {
    // Dead elements are dropped but the others keep their index, so the numbers can have gaps.
    // Match a cell's "element" with "index", not with the array position.
    if (!e.alive) continue;
    nlohmann::json j = {{"index", e.index}, {"kind", ItemTypeName(e.kind)}, {"colour", ColorTypeName(e.colour)},
                        {"x", e.gridX},     {"y", e.gridY},                 {"layers", e.layers},
                        {"size", e.size},   {"groupSize", e.groupSize}};
    if (e.collectMark) j["bell"] = true;
    // Every direction but vertical is written as "horizontal", randomDir included.
    if (e.kind == EItemType::rocket) j["rocketDir"] = e.rocketDir == ERocketType::vertical ? "vertical" : "horizontal";
    elements.push_back(std::move(j));
  }
  return {{"level", g.Level().fileName},
          {"bounds", {{"minX", b.minX}, {"maxX", b.maxX}, {"minY", b.minY}, {"maxY", b.maxY}}},
          {"moves_used", s.movesUsed},
          {"moves_allowed", s.movesAllowed},
          {"score", s.score},
          {"result", OutcomeName(g.Result())},
          {"level_end_pending", s.levelEndPending},
          {"continue_count", s.continueCount},
          {"cells", std::move(cells)},
          {"elements", std::move(elements)},
          {"targets", Targets(g.Goals().mTargetList())}};
}

nlohmann::json BoardJson::Report(const LevelReport& r) {
  nlohmann::json targets = nlohmann::json::array();
  for (const auto& t : r.targets) {
    nlohmann::json j = {{"kind", ItemTypeName(t.kind)},
                        {"colour", ColorTypeName(t.colour)},
                        {"required", t.required},
                        {"provided", t.provided}};
    // Region 0 is a real curtain, so the test is for a negative number and not for zero.
    if (t.region >= 0) j["curtain"] = t.region;
    targets.push_back(std::move(j));
  }
  return {{"file", r.file},
          {"kind", r.isGuide ? "guide" : "level"},
          {"bounds", {{"minX", r.bounds.minX}, {"maxX", r.bounds.maxX}, {"minY", r.bounds.minY}, {"maxY", r.bounds.maxY}}},
          {"cells", r.cells},
          {"targets", std::move(targets)},
          {"moves", r.moves},
          {"warnings", r.warnings},
          {"errors", r.errors}};
}

}  // namespace pf

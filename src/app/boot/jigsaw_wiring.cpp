/*
 * Joins the jigsaw puzzle to start-up, the map's refresh and the entry pop-ups, and gives the
 * driver a command that prints the open puzzle as JSON. The answer is put together from
 * PuzzleActivityManager for the stars, PinTuManager for the puzzle and its groups, and PinTuWindow
 * for what is on the screen. Puzzle data and window are tested separately, since the code allows
 * for either one without the other.
 */
#include "app/boot/jigsaw_wiring.hpp"

#include <nlohmann/json.hpp>

#include <ostream>

#include "app/driver/command_table.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/rect_transform.hpp"
#include "frame/scenes/startup_steps.hpp"
#include "map/entry_popup_chain.hpp"
#include "map/map_refresh_table.hpp"
#include "rewards/jigsaw/jigsaw_entry.hpp"
#include "rewards/jigsaw/pintu_manager.hpp"
#include "rewards/jigsaw/pintu_window.hpp"
#include "rewards/jigsaw/puzzle_activity_manager.hpp"

namespace pf {
namespace {
constexpr int kNoticeRefreshRow = 26, kPuzzleRefreshRow = 27;
constexpr int kPuzzleStep = 47;

// Column comes first: column 3, row 1 prints as [3,1].
nlohmann::json Cell(const GridCell& c) { return nlohmann::json::array({c.column, c.row}); }

// The open puzzle as the board holds it: each piece's cell, group and place on the screen.
nlohmann::json BoardState() {
  using nlohmann::json;
  json j = json::object();
  PuzzleState* p = PinTuManager::mCurData;
  j["stars"] = PuzzleActivityManager::Instance().GetAvailableStars();
  j["open"] = PinTuWindow::Instance && PinTuWindow::Instance->GetNode().ActiveInHierarchy();
  // Without a current puzzle the answer ends here: "puzzle" is null and the progress, pieces,
  // groups and board keys are absent, while "stars" and "open" are still given.
  if (!p) {
    j["puzzle"] = nullptr;
    return j;
  }
  j["puzzle"] = p->Id();
  j["progress"] = p->GetPlaceProgress();
  j["complete"] = p->IsComplete();
  json pieces = json::array();
  for (int i = 0; i < jigsaw_grid::kPieceCount; ++i) {
    const PuzzleBoardLayout* l = p->PieceIfMade(i);
    json e = {{"index", i}, {"bought", p->IsUnlocked(i)}};
    // A piece without a layout reports only its saved cell; "home", "group" and "tray" are left
    // out, so a script must test for those keys.
    if (l) {
      e["cell"] = Cell(l->current);
      e["home"] = Cell(l->home);
      e["group"] = l->group;
      e["tray"] = l->inTray;
    } else {
      e["cell"] = Cell(p->SavedPosition(i));
    }
    // The screen point is given only for a piece whose element is active, so hidden pieces have no
    // "x" and "y".
    if (PinTuWindow::Instance)
      if (PieceElement* el = PinTuWindow::Instance->ElementOf(i); el && el->GetNode().ActiveInHierarchy()) {
        const Vec2 at = el->GetNode().Rect()->ScreenPosition();
        e["x"] = at.x;
        e["y"] = at.y;
      }
    pieces.push_back(std::move(e));
  }
  j["pieces"] = std::move(pieces);
  j["groups"] = PinTuManager::Instance().Groups();
  if (PinTuWindow::Instance) {
    const RectF b = PinTuWindow::Instance->GetRect();
    j["board"] = {b.x, b.y, b.w, b.h};
  }
  return j;
}

}  // namespace

void RegisterJigsawCommands() {
  DriverCommands().Register({"jigsaw", "jigsaw",
                             "the jigsaw puzzle now open: stars left, place progress, and each piece's cell, home "
                             "cell, group, whether it is bought or in the tray and its screen point; the board's screen rectangle",
                             [](const ScriptArgs& a, std::ostream& out) {
                               // The command takes no arguments and answers with one line of JSON.
                               ExpectArgs(a, 0, 0, "jigsaw");
                               out << BoardState().dump() << "\n";
                             }});
}

void RegisterJigsawFeature() {
  RegisterJigsaw();
  StartupSteps::Add("PuzzleActivity.Load", [] { LoadJigsaw(); });
  MapRefreshTable::Fill(kNoticeRefreshRow, [] { RefreshPuzzleNotice(); });
  MapRefreshTable::Fill(kPuzzleRefreshRow, [] { RefreshPuzzleActivity(); });
  EntryPopupChain::SetCheck(kPuzzleStep, [](EntryPopupChain::Next next) { return CheckPuzzle(std::move(next)); });
}

}  // namespace pf

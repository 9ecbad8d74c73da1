#include "app/boot/jigsaw_wiring.hpp"

#include "frame/scenes/startup_steps.hpp"
#include "map/entry_popup_chain.hpp"
#include "map/map_refresh_table.hpp"
#include "rewards/jigsaw/jigsaw_entry.hpp"

namespace pf {
namespace {
constexpr int kNoticeRefreshRow = 26, kPuzzleRefreshRow = 27;
constexpr int kPuzzleStep = 47;
}  // namespace

void RegisterJigsawFeature() {
  RegisterJigsaw();
  StartupSteps::Add("PuzzleActivity.Load", [] { LoadJigsaw(); });
  MapRefreshTable::Fill(kNoticeRefreshRow, [] { RefreshPuzzleNotice(); });
  MapRefreshTable::Fill(kPuzzleRefreshRow, [] { RefreshPuzzleActivity(); });
  EntryPopupChain::SetCheck(kPuzzleStep, [](EntryPopupChain::Next next) { return CheckPuzzle(std::move(next)); });
}

}  // namespace pf

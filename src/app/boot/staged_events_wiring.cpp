#include "app/boot/staged_events_wiring.hpp"

#include <utility>

#include "engine/scene/node.hpp"
#include "events/anniversary/anniversary_collect_widget.hpp"
#include "events/anniversary/anniversary_entry.hpp"
#include "frame/scenes/startup_steps.hpp"
#include "frame/services/anniversary_links.hpp"
#include "frame/services/win_features.hpp"
#include "level_ui/victory_window.hpp"
#include "map/activity_entry_widget.hpp"
#include "map/entry_popup_chain.hpp"
#include "map/level_preview_window.hpp"
#include "map/main_screen_event_widgets.hpp"
#include "map/map_refresh_table.hpp"

namespace pf {
namespace {
constexpr int kAnniversaryStep = 7, kAnniversaryNewYearStep = 8;
constexpr int kAnniversaryRow = 48, kAnniversaryNewYearRow = 49;

void WireAnniversary() {
  RegisterAnniversary();
  StartupSteps::Add("Anniversary2022Manager.LoadState", LoadAnniversaryState);
  MapRefreshTable::Fill(kAnniversaryRow, [] { RefreshAnniversaryOnMap(false); });
  MapRefreshTable::Fill(kAnniversaryNewYearRow, [] { RefreshAnniversaryOnMap(true); });
  EntryPopupChain::SetCheck(kAnniversaryStep, [](EntryPopupChain::Next next) { return CheckAnniversary(false, std::move(next)); });
  EntryPopupChain::SetCheck(kAnniversaryNewYearStep,
                            [](EntryPopupChain::Next next) { return CheckAnniversary(true, std::move(next)); });
  WinLinks().onFirstWin.push_back([](int, int) { OnAnniversaryFirstWin(); });
  AnniversaryLinks& links = AnniversaryEntry();
  links.refreshHomePanels = [](bool newYear) {
    if (newYear) {
      if (auto* w = MainAnniversary2022Widget_NewYear_2023::Instance) w->RefreshStatus();
      if (auto* e = ActivityEntryWidget_NewYear_2023::Instance) e->RefreshAnniversaryStatus();
      return;
    }
    if (auto* w = MainAnniversary2022Widget::Instance) w->RefreshStatus();
    if (auto* e = ActivityEntryWidget::Instance) e->RefreshAnniversaryStatus();
  };
  links.tweenEntryButtons = [](float seconds) {
    if (auto* e = ActivityEntryWidget::Instance) e->RefreshAnniversaryStatus_Tween(seconds);
    if (auto* e = ActivityEntryWidget_NewYear_2023::Instance) e->RefreshAnniversaryStatus_Tween(seconds);
  };
  links.fadeBlacks = [](float alpha) {
    LevelPreviewWindow::FadeBlack(alpha);
    VictoryWindow::FadeBlack(alpha);
  };
  links.flyCollect = [](std::function<void()> done) {
    Anniversary2022CollectWidget* w = Anniversary2022CollectWidget::Instance;
    return w && w->GetNode().ActiveInHierarchy() && w->Play(std::move(done));
  };
}

}  // namespace

void RegisterStagedEvents() { WireAnniversary(); }

void AddStagedEventsToHome(Node& homeScreen) { Anniversary2022CollectWidget::Make(homeScreen); }

}  // namespace pf

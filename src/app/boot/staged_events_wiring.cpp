/*
 * Wires two event families, the anniversary and the snowmen, into start-up, the map refresh table,
 * the entry pop-up chain and the first-win list. It also fills the AnniversaryLinks and
 * SnowmanLinks callbacks, through which the events reach the map, the level preview and the
 * victory screen. The remaining functions pass home screen building, level starts and destroyed
 * elements on to both families, the anniversary first.
 */
#include "app/boot/staged_events_wiring.hpp"

#include <utility>

#include "engine/scene/node.hpp"
#include "events/anniversary/anniversary_collect_widget.hpp"
#include "events/anniversary/anniversary_entry.hpp"
#include "events/snowman/snowman_entry.hpp"
#include "frame/scenes/startup_steps.hpp"
#include "frame/services/anniversary_links.hpp"
#include "frame/services/snowman_links.hpp"
#include "frame/services/win_features.hpp"
#include "level_ui/victory_window.hpp"
#include "map/activity_entry_widget.hpp"
#include "map/entry_popup_chain.hpp"
#include "map/level_preview_window.hpp"
#include "map/long_map.hpp"
#include "map/main_screen_event_widgets.hpp"
#include "map/map_refresh_table.hpp"
#include "platform/platform_bridge.hpp"
#include "player/progress_manager.hpp"

namespace pf {
namespace {
// One set of functions serves both anniversary variants, told apart by a flag: step 7 and row 48
// pass false, step 8 and row 49 pass true.
constexpr int kAnniversaryStep = 7, kAnniversaryNewYearStep = 8;
constexpr int kAnniversaryRow = 48, kAnniversaryNewYearRow = 49;
// The order differs between the two tables: the 2021 snowman has the earlier step (5 against 24)
// but the later row (5 against 4).
constexpr int kSnowman2021Step = 5, kSnowmanStep = 24;
constexpr int kSnowmanRow = 4, kSnowman2021Row = 5;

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
  // The flag selects one pair of widgets and leaves the other pair alone. Each widget is checked
  // separately, because either can be absent while the other is on screen.
  links.refreshHomePanels = [](bool newYear) {
    if (newYear) {
      if (auto* w = MainAnniversary2022Widget_NewYear_2023::Instance) w->RefreshStatus();
      if (auto* e = ActivityEntryWidget_NewYear_2023::Instance) e->RefreshAnniversaryStatus();
      return;
    }
    if (auto* w = MainAnniversary2022Widget::Instance) w->RefreshStatus();
    if (auto* e = ActivityEntryWidget::Instance) e->RefreshAnniversaryStatus();
  };
  // Takes no variant flag, unlike refreshHomePanels: whichever entry widgets exist are tweened,
  // both of them if both are present.
  links.tweenEntryButtons = [](float seconds) {
    if (auto* e = ActivityEntryWidget::Instance) e->RefreshAnniversaryStatus_Tween(seconds);
    if (auto* e = ActivityEntryWidget_NewYear_2023::Instance) e->RefreshAnniversaryStatus_Tween(seconds);
  };
  links.fadeBlacks = [](float alpha) {
    LevelPreviewWindow::FadeBlack(alpha);
    VictoryWindow::FadeBlack(alpha);
  };
  // Returns false when the widget is missing or inactive, and Play can return false as well. In
  // the first two cases the && stops before Play, so done is never handed on and the caller has to
  // continue by itself.
  links.flyCollect = [](std::function<void()> done) {
    Anniversary2022CollectWidget* w = Anniversary2022CollectWidget::Instance;
    return w && w->GetNode().ActiveInHierarchy() && w->Play(std::move(done));
  };
}

void WireSnowmen() {
  RegisterSnowmen();
  StartupSteps::Add("SnowmanManager.LoadState", LoadSnowmanStates);
  StartupSteps::Add("Snowman2021Video", [] { RegisterSnowmanVideo(Platform().Dispatch()); });
  MapRefreshTable::Fill(kSnowmanRow, RefreshSnowmanOnMap);
  MapRefreshTable::Fill(kSnowman2021Row, RefreshSnowman2021OnMap);
  EntryPopupChain::SetCheck(kSnowman2021Step, [](EntryPopupChain::Next next) {
    // After the finished snowman's window no capped pop-up follows on this entry.
    return CheckSnowman2021(std::move(next), [] { EntryPopupChain::SetPopCount(EntryPopupChain::kEndCapped); });
  });
  EntryPopupChain::SetCheck(kSnowmanStep, [](EntryPopupChain::Next next) { return CheckSnowman(std::move(next)); });
  WinLinks().onFirstWin.push_back([](int, int) { OnSnowmanFirstWin(); });
  SnowmanLinks& links = SnowmanEntry();
  // This and currentLevelPoint both read CurrentLevel when they are called, so the scroll and the
  // landing point agree as long as the progress does not change between the two calls.
  links.scrollToCurrentSection = [] {
    if (LongMap::Instance) LongMap::Instance->MoveToPoint_Tween(ProgressManager::Instance().CurrentLevel(), 0.5f);
  };
  // The jump lands on the current level's node (its spot on the map).
  links.currentLevelPoint = []() -> std::optional<Vec2> {
    // No map means no landing point, which the caller has to handle.
    if (!LongMap::Instance) return std::nullopt;
    return LongMap::Instance->GetLevelScreenPosition(ProgressManager::Instance().CurrentLevel());
  };
  links.fadePreviewBlack = [](float alpha) { LevelPreviewWindow::FadeBlack(alpha); };
}

}  // namespace

void RegisterStagedEvents() {
  WireAnniversary();
  WireSnowmen();
}

// Called from the home screen's template after its base content is filled, so the pieces are added
// to a finished screen.
void AddStagedEventsToHome(Node& homeScreen) {
  Anniversary2022CollectWidget::Make(homeScreen);
  AddSnowmenToHome(homeScreen);
}

void OnStagedEventsLevelStart() {
  OnAnniversaryLevelStart();
  OnSnowmanLevelStart();
}

// Both families see every element with the same arguments. Nothing is returned, so the anniversary
// cannot use up an element before the snowmen count it.
void OnStagedEventsElement(EItemType type, EColorType colour, int x, int y) {
  OnAnniversaryElement(type, colour, x, y);
  OnSnowmanElement(type, colour, x, y);
}

}  // namespace pf

/*
 * Connects the weekend keys to the rest of the game through window registration and the shared
 * link tables. On map entry the run is refreshed, a key may fly in, and a full run opens its claim
 * window. FlyKey and CheckKeyActivity report whether they took over; on true the given callback
 * continues the map later, on false the caller has to go on itself.
 */
#include "events/key/key_activity_entry.hpp"

#include <utility>

#include "engine/scene/node.hpp"
#include "events/key/key_activity_collect_window.hpp"
#include "events/key/key_activity_manager.hpp"
#include "events/key/key_activity_window.hpp"
#include "frame/services/daily_event_links.hpp"
#include "frame/services/home_entry_links.hpp"
#include "frame/windows/panel_helper.hpp"

namespace pf {
namespace {

KeyActivityManager& M() { return KeyActivityManager::Instance(); }

// The setup lambda captures closed by reference, so it must run before OpenWindow returns.
bool OpenWindow(std::function<void()> closed) {
  return PanelHelper::Instance().OpenWindow(KeyActivityWindow::kType, [&](Node* w) {
    if (auto* win = w ? w->GetComponent<KeyActivityWindow>() : nullptr) win->SetCloseCallback(std::move(closed));
  });
}

void RefreshBar(bool animate) {
  if (const auto& bar = DailyEvents().refreshKeyBar) bar(animate);
}

bool FlyKey(std::function<void()> done) {
  // Draws the bar without animation first; the landing refreshes it again with animation.
  RefreshBar(false);
  if (!M().HasUnshownProgress()) return false;
  bool opened = false;
  if (PanelHelper::HasTemplate(KeyActivityCollectWindow::kType))
    PanelHelper::Instance().OpenWindow(KeyActivityCollectWindow::kType, [&](Node* w) {
      if (auto* flight = w ? w->GetComponent<KeyActivityCollectWindow>() : nullptr) {
        opened = true;
        flight->Play(std::move(done));
      }
    });
  // When no flight could open, the keys still count as shown, so the next map entry does not try
  // them again.
  if (!opened) M().MarkProgressShown();
  return opened;
}

}  // namespace

void RegisterKeyActivity() {
  PanelHelper::RegisterWindow(KeyActivityWindow::kType, KeyActivityWindow::Fill);
  PanelHelper::RegisterWindow(KeyActivityCollectWindow::kType, KeyActivityCollectWindow::Fill);
  DailyEventLinks& links = DailyEvents();
  // GetSecondsLeft is -1 without a running event, so the button then does nothing. A full run past
  // its end is reached through CheckKeyActivity instead.
  links.keyButton = [] {
    if (M().GetSecondsLeft() > 0) OpenWindow(nullptr);
  };
  links.flyKeys = [](DailyEventLinks::Done done) { return FlyKey(std::move(done)); };
  EntryLinks().keySecondsLeft = [] { return M().GetSecondsLeft(); };
}

// Expiry goes first: TryStart refuses while the old run is still valid, so the other order would
// delay a new run to the next map entry.
void RefreshKeyActivityOnMap() {
  M().ExpireIfDone();
  M().TryStart();
}

bool CheckKeyActivity(std::function<void()> next) {
  if (!M().HasPrizeToClaim()) return false;
  // After the window closes the map continues first, then a new run is tried and the bar redrawn
  // for the cleared or restarted count.
  return OpenWindow([next = std::move(next)] {
    if (next) next();
    M().TryStart();
    RefreshBar(false);
  });
}

void OnKeyActivityFirstWin() { M().OnLevelWin(); }

}  // namespace pf

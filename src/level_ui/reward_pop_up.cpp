/*
 * Builds the common frame of the reward pop-ups and carries coins from them to the counter. Open
 * runs a show function on the window it gets, or the closing callback when there is none, so the
 * caller's flow goes on either way. The functions keep no state of their own; panels, safe area
 * and coin overlay are reached through their singletons.
 */
#include "level_ui/reward_pop_up.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/services/safe_area_manager.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "level_ui/prop_collect_window.hpp"

namespace pf::reward_pop_up {

Node* MakeFrame(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  Node* bg = ui::MakeStretched(&window, "BG");
  auto* image = bg->AddComponent<Image>();
  image->SetColor({0, 0, 0, 0.8f});
  image->SetRaycastTarget(true);
  Node* tap = ui::MakeNode(&window, "TapToContinue", {0.5f, 0.86f}, {600, 60});
  // Clear of the home indicator on notched screens.
  tap->Rect()->SetAnchoredPosition({0, -SafeAreaManager::Instance().GetBottomInset()});
  Text* label = ui::MakeText(tap, "TextTap", "Tap to continue", 36);
  label->SetRaycastTarget(false);
  label->SetOutline(true, {0.11f, 0.17f, 0.35f, 1}, 3);
  label->SetLanguage("en");
  ui::MakeNode(&window, "CoinStartPos", {0.5f, 0.5f}, {10, 10});
  return bg;
}

bool CoinFlightAllowed(std::initializer_list<std::string_view> blocking) {
  const PanelHelper& panels = PanelHelper::Instance();
  for (std::string_view name : blocking)
    if (panels.IsOpen(name)) return false;
  return panels.IsOpen("MainWindow") || panels.IsOpen("MainScrollWindow") || panels.IsOpen("ShopWindow");
}

Vec2 ScreenCentre(const Node* marker) {
  if (!marker || !marker->Rect()) return {0, 0};
  const RectF b = marker->Rect()->ScreenBounds();
  return {b.x + b.w / 2, b.y + b.h / 2};
}

void FlyCoins(Vec2 from, int coins, std::function<void()> done) {
  PropCollectWindow* overlay = PropCollectWindow::Instance();
  if (!overlay) {
    if (done) done();
    return;
  }
  // Integer division: 250 coins fly as 50 icons, and 4 coins give 0.
  overlay->ShowCollect(from, coins / 5, std::move(done));
}

void ApplyTapText(Text* label) {
  if (!label) return;
  cover_layout::ApplyText(*label, kTapKey);
}

// An empty side is dropped rather than wrapped, so the joined function can call both without
// testing them.
std::function<void()> Chain(std::function<void()> first, std::function<void()> second) {
  if (!first) return second;
  if (!second) return first;
  return [first = std::move(first), second = std::move(second)] {
    first();
    second();
  };
}

void Open(const char* type, const std::function<void(Node&, std::function<void()>)>& show, std::function<void()> closed) {
  bool shown = false;
  // The lambda holds references to locals and `shown` is read right afterwards, so it has to run
  // before OpenWindow returns. `closed` is moved away only where `shown` is set, which leaves it
  // intact for the fallback.
  PanelHelper::Instance().OpenWindow(type, [&](Node* w) {
    if (!w) return;
    shown = true;
    show(*w, std::move(closed));
  });
  if (!shown && closed) closed();
}

std::string TimesText(const std::string& text) { return "\xC3\x97" + text; }

}  // namespace pf::reward_pop_up

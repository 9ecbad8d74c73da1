/*
 * Flies an icon with the newly won count from the map to the home screen's bar, then reports back.
 * Play starts a flight, Fly runs it and OnArrived ends it; flying_ counts the flyers under way,
 * and the last arrival hides the window and runs the callback. If no flight is possible, the
 * progress is marked as shown at once.
 */
#include "events/daily/every_day_collect_window.hpp"

#include <string>
#include <utility>

#include "engine/motion/task.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/ui/home_flight.hpp"
#include "frame/services/daily_event_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"

namespace pf {

EveryDayCollectWindow* EveryDayCollectWindow::Current = nullptr;

namespace {
constexpr float kIconSize = 110;
constexpr double kStartDelay = 0.2;
}  // namespace

void EveryDayCollectElement::Fly(const std::vector<Vec2>& points, int count) {
  if (mTextNum) mTextNum->SetText("+" + std::to_string(count));
  // The window pointer is copied out first, because destroying the node ends this element, and its
  // members must not be read afterwards.
  home_flight::Fly(GetNode(), mCanvasGroup, points, [this] {
    EveryDayCollectWindow* root = mRoot;
    GetNode().Destroy();
    if (root) root->OnArrived();
  });
}

EveryDayCollectWindow::EveryDayCollectWindow() { Current = this; }

EveryDayCollectWindow::~EveryDayCollectWindow() {
  if (Current == this) Current = nullptr;
}

void EveryDayCollectWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  // An almost invisible button of 4000 by 4000 that catches taps meant for the screen beneath
  // while a flyer is under way.
  Button* block = ui::MakeButton(&window, "Block", "art/ui/background_black.svg", {4000, 4000}, {0.5f, 0.5f});
  if (Image* img = block->GetNode().GetComponent<Image>()) img->SetColor({0, 0, 0, 0.01f});
  window.AddComponent<EveryDayCollectWindow>();
}

// Returns null for a kind whose icon name is empty, which Play treats like a missing path.
Node* EveryDayCollectWindow::MakeFlyer(EveryDayTaskKind kind) {
  const char* icon = EveryDayKindIcon(int(kind));
  if (!*icon) return nullptr;
  Node* t = ui::MakeNode(&GetNode(), std::string("Fly_") + EveryDayKindName(kind), {0.5f, 0.5f}, {kIconSize, kIconSize});
  t->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  ui::MakeImage(t, "Icon", icon, {0.5f, 0.5f}, {kIconSize, kIconSize})->SetRaycastTarget(false);
  Text* num = dialog_kit::Label(t, "TextNum", {0.5f, 1.05f}, {140, 50}, 40, {1, 1, 1, 1});
  num->SetOutline(true, dialog_kit::kDark, 3);
  return t;
}

void EveryDayCollectWindow::Awake() {
  mBlock = FindButton(GetNode(), "Block");
  if (mBlock) mBlock->GetNode().SetActive(false);
  mAc_ESC = nullptr;  // the flight runs to its end
}

// Needs at least home_flight::kPoints points for the path. Only the newest callback is kept, so a
// call during a flight replaces the earlier one.
void EveryDayCollectWindow::Play(EveryDayTaskKind kind, int count, std::function<void()> done) {
  done_ = std::move(done);
  const auto& points = DailyEvents().everyDayFlyPoints;
  const std::vector<Vec2> path = points ? points() : std::vector<Vec2>{};
  Node* flyer = path.size() < std::size_t(home_flight::kPoints) ? nullptr : MakeFlyer(kind);
  if (!flyer) {
    // No home screen to fly to: the progress counts as shown and the map goes on.
    EveryDayActivityManager::Instance().MarkProgressShown();
    // With another flyer still in the air, its arrival does the finishing.
    if (flying_ == 0) Finish();
    return;
  }
  auto* element = flyer->AddComponent<EveryDayCollectElement>();
  element->mRoot = this;
  element->mTextNum = FindText(*flyer, "TextNum");
  element->mCanvasGroup = flyer->GetComponent<CanvasGroup>();
  // Counted before the delay, so an earlier flyer that lands meanwhile doesn't close the window.
  ++flying_;
  if (mBlock) mBlock->GetNode().SetActive(true);
  flyer->SetActive(false);
  // The map has just settled: the flyer leaves a moment later.
  Tasks().Start(this, [](Node* flyer, EveryDayCollectElement* e, std::vector<Vec2> path, int count) -> Task {
    // Path and count are parameters, kept in the coroutine's frame, since Play has long returned
    // when the wait ends.
    co_await Seconds(kStartDelay);
    flyer->SetActive(true);
    e->Fly(path, count);
  }(flyer, element, path, count));
}

// Marks the whole current progress as shown, not just this flyer's count, before the bar
// refreshes.
void EveryDayCollectWindow::OnArrived() {
  if (flying_ > 0) --flying_;
  EveryDayActivityManager::Instance().MarkProgressShown();
  if (const auto& bar = DailyEvents().refreshEveryDayBar) bar(true);
  if (flying_ == 0) Finish();
}

void EveryDayCollectWindow::Finish() {
  if (mBlock) mBlock->GetNode().SetActive(false);
  PanelHelper::Instance().HideWindow(kType);
  // Emptied before the call, so the callback may start another Play without losing its new
  // callback.
  std::function<void()> run = std::exchange(done_, nullptr);
  if (run) run();
}

}  // namespace pf

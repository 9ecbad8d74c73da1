/*
 * Plays the flight of a key icon to the home screen and holds back the map's next step until it
 * lands. Play builds the icon and starts it after a short delay; the element reports its landing
 * to OnArrived, which marks the progress as shown, refreshes the bar and ends through Finish.
 * Finish hides the window and runs the callback given to Play, also when there was no path to fly.
 */
#include "events/key/key_activity_collect_window.hpp"

#include <utility>

#include "engine/motion/task.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/ui/home_flight.hpp"
#include "events/key/key_activity_manager.hpp"
#include "frame/services/daily_event_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"

namespace pf {

KeyActivityCollectWindow* KeyActivityCollectWindow::Current = nullptr;

namespace {
constexpr float kKeySize = 110;
constexpr double kStartDelay = 0.2;
}  // namespace

// The element destroys its own node on landing, so the window pointer is copied to a local first;
// reading mRoot after Destroy could touch a dead component.
void KeyActivityCollectElement::Fly(const std::vector<Vec2>& points) {
  home_flight::Fly(GetNode(), mCanvasGroup, points, [this] {
    KeyActivityCollectWindow* root = mRoot;
    GetNode().Destroy();
    if (root) root->OnArrived();
  });
}

KeyActivityCollectWindow::KeyActivityCollectWindow() { Current = this; }

KeyActivityCollectWindow::~KeyActivityCollectWindow() {
  if (Current == this) Current = nullptr;
}

// The block is far larger than the screen and almost transparent, so it takes touches without
// visibly dimming the map.
void KeyActivityCollectWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  Button* block = ui::MakeButton(&window, "Block", "art/ui/background_black.svg", {4000, 4000}, {0.5f, 0.5f});
  if (Image* img = block->GetNode().GetComponent<Image>()) img->SetColor({0, 0, 0, 0.01f});
  window.AddComponent<KeyActivityCollectWindow>();
}

void KeyActivityCollectWindow::Awake() {
  mBlock = FindButton(GetNode(), "Block");
  // Off until Play has a key in the air; an idle window must not swallow touches.
  if (mBlock) mBlock->GetNode().SetActive(false);
  mAc_ESC = nullptr;  // the flight runs to its end
}

void KeyActivityCollectWindow::Play(std::function<void()> done) {
  done_ = std::move(done);
  const auto& points = DailyEvents().keyFlyPoints;
  const std::vector<Vec2> path = points ? points() : std::vector<Vec2>{};
  if (path.size() < std::size_t(home_flight::kPoints)) {
    // No home screen to fly to: the keys count as shown and the map goes on.
    KeyActivityManager::Instance().MarkProgressShown();
    // With another key still flying, the window stays open and that key's landing finishes it.
    if (flying_ == 0) Finish();
    return;
  }
  Node* key = ui::MakeNode(&GetNode(), "FlyKey", {0.5f, 0.5f}, {kKeySize, kKeySize});
  auto* group = key->AddComponent<CanvasGroup>();
  group->SetBlocksRaycasts(false);
  ui::MakeImage(key, "Icon", kKeyIcon, {0.5f, 0.5f}, {kKeySize, kKeySize})->SetRaycastTarget(false);
  auto* element = key->AddComponent<KeyActivityCollectElement>();
  element->mRoot = this;
  element->mCanvasGroup = group;
  ++flying_;
  if (mBlock) mBlock->GetNode().SetActive(true);
  // Hidden during the start delay, so the key does not sit still in the middle of the screen
  // before it flies.
  key->SetActive(false);
  // The lambda captures nothing and takes its data as parameters: a coroutine keeps its parameters
  // in its frame, while captures would die with the temporary lambda at the first wait.
  Tasks().Start(this, [](Node* key, KeyActivityCollectElement* e, std::vector<Vec2> path) -> Task {
    co_await Seconds(kStartDelay);
    key->SetActive(true);
    e->Fly(path);
  }(key, element, path));
}

// One landing covers all keys gathered so far: with 2 shown out of 5, MarkProgressShown goes
// straight to 5.
void KeyActivityCollectWindow::OnArrived() {
  if (flying_ > 0) --flying_;
  KeyActivityManager::Instance().MarkProgressShown();
  if (const auto& bar = DailyEvents().refreshKeyBar) bar(true);
  if (flying_ == 0) Finish();
}

// The callback is taken out of done_ before it runs, so it runs once and may call Play again
// without its new callback being cleared. The window is hidden first, leaving the map free for
// what the callback opens.
void KeyActivityCollectWindow::Finish() {
  if (mBlock) mBlock->GetNode().SetActive(false);
  PanelHelper::Instance().HideWindow(kType);
  std::function<void()> run = std::exchange(done_, nullptr);
  if (run) run();
}

}  // namespace pf

/*
 * Flies a small batch of pumpkins from below the screen's middle to its top edge while a nearly
 * invisible button covers the window. Enabling the window launches the batch, and each pumpkin
 * reports its arrival back to the window. The counter flying_ ties both ends together: the last
 * arrival lifts the block, hides the window and runs the stored callback.
 */
#include "events/halloween/pumpkin_collect_window.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/motion/task.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_factory.hpp"
#include "events/halloween/hallow_collect_manager.hpp"
#include "frame/ui/home_flight.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"

namespace pf {

PumpkinCollectWindow* PumpkinCollectWindow::Current = nullptr;

namespace {
constexpr float kPumpkinSize = 110;
constexpr double kStagger = 0.12;  // seconds between two pumpkins' starts
// Offsets from the screen's middle (y grows downwards): a row of starts below the middle, a bend
// to the upper left, and the top edge.
constexpr float kStartBelow = 120, kRowGap = 90, kBendX = -200, kBendAbove = 260, kTargetAbove = 560;
}  // namespace

void PumpkinCollectElement::Fly(const std::vector<Vec2>& points) {
  home_flight::Fly(GetNode(), mCanvasGroup, points, [this] { OnArrived(); });
}

void PumpkinCollectElement::OnArrived() {
  // The window pointer is copied before Destroy, because this component belongs to the destroyed
  // node and its members must not be read afterwards.
  PumpkinCollectWindow* root = mRoot;
  GetNode().Destroy();
  if (root) root->OnPumpkinArrived();
}

PumpkinCollectWindow::PumpkinCollectWindow() { Current = this; }

PumpkinCollectWindow::~PumpkinCollectWindow() {
  // Another window may have taken over Current since, and its pointer must survive this one's end.
  if (Current == this) Current = nullptr;
}

void PumpkinCollectWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  Button* block = ui::MakeButton(&window, "Block", "art/ui/background_black.svg", {4000, 4000}, {0.5f, 0.5f});
  if (Image* img = block->GetNode().GetComponent<Image>()) img->SetColor({0, 0, 0, 0.01f});
  window.AddComponent<PumpkinCollectWindow>();
}

void PumpkinCollectWindow::Awake() {
  mBlock = FindButton(GetNode(), "Block");
  if (mBlock) mBlock->GetNode().SetActive(false);
  mAc_ESC = [](Node*) {};  // the flight runs to its end
}

int PumpkinCollectWindow::PumpkinsToFly() {
  const HallowCollectManager& m = HallowCollectManager::Instance();
  // Progress 7 with 4 shown sends 3 pumpkins; no difference still sends 1, and a lead of 9 is cut
  // to 5.
  return std::clamp(m.Progress - m.ShownProgress, 1, kMaxPumpkins);
}

void PumpkinCollectWindow::OnEnable() {
  WindowBase::OnEnable();
  // Enabling again in mid-flight must not launch a second batch, which would overwrite the count
  // of pumpkins still under way.
  if (flying_ == 0) Launch();
}

void PumpkinCollectWindow::Launch() {
  const int count = PumpkinsToFly();
  const Vec2 mid = GetNode().WorldPosition();
  // The full count is set before any flight starts, so an early arrival cannot bring it to zero
  // while others still wait.
  flying_ = count;
  if (mBlock) mBlock->GetNode().SetActive(true);
  for (int i = 0; i < count; ++i) {
    Node* pumpkin = ui::MakeNode(&GetNode(), "FlyPumpkin" + std::to_string(i), {0.5f, 0.5f}, {kPumpkinSize, kPumpkinSize});
    auto* group = pumpkin->AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    ui::MakeImage(pumpkin, "Icon", "art/app/halloween/pumpkin.svg", {0.5f, 0.5f}, {kPumpkinSize, kPumpkinSize})
        ->SetRaycastTarget(false);
    auto* element = pumpkin->AddComponent<PumpkinCollectElement>();
    element->mRoot = this;
    element->mCanvasGroup = group;
    // Centres the row on the middle: 3 pumpkins start at -90, 0 and 90, and 2 at -45 and 45.
    const float x = (float(i) - float(count - 1) / 2) * kRowGap;
    std::vector<Vec2> path{{mid.x + x, mid.y + kStartBelow}, {mid.x + kBendX, mid.y - kBendAbove}, {mid.x, mid.y - kTargetAbove}};
    pumpkin->SetActive(false);
    // The lambda captures nothing on purpose: its arguments are copied into the coroutine's frame,
    // while captures would die with the temporary lambda at the first wait. The pumpkins stay
    // hidden for 0, 0.12, 0.24 seconds and so on.
    Tasks().Start(this, [](Node* p, PumpkinCollectElement* e, std::vector<Vec2> path, double wait) -> Task {
      co_await Seconds(wait);
      p->SetActive(true);
      e->Fly(path);
    }(pumpkin, element, std::move(path), kStagger * double(i)));
  }
}

void PumpkinCollectWindow::OnPumpkinArrived() {
  if (flying_ > 0) --flying_;
  HallowCollectManager::Instance().SyncShownProgress();
  if (flying_ > 0) return;
  if (mBlock) mBlock->GetNode().SetActive(false);
  PanelHelper::Instance().HideWindow(kType);
  // The callback is taken out of done_ before it runs, so it runs once and may itself call Show
  // without its new callback being wiped.
  std::function<void()> run = std::exchange(done_, nullptr);
  if (run) run();
}

}  // namespace pf

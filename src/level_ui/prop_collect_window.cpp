#include "level_ui/prop_collect_window.hpp"

#include <algorithm>

#include "engine/motion/sequence.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/windows/panel_helper.hpp"
#include "level_ui/flight_layer.hpp"

namespace pf {
namespace {

PropCollectWindow* gInstance = nullptr;

// Each coin carries its own curve; the node owns it, so a coin destroyed early takes it along.
class CoinCurve final : public Component {
 public:
  CurveFlight curve;
};

}  // namespace

void PropCollectWindow::RegisterWindow() { PanelHelper::RegisterWindow(kType, Fill); }

void PropCollectWindow::Fill(Node& window) {
  flight_layer::Make(window, kSortingOrder);
  Node* block = ui::MakeStretched(&window, "Block");
  auto* image = block->AddComponent<Image>();
  image->SetColor({0, 0, 0, 0});
  image->SetRaycastTarget(true);  // taps below wait for the coins
  block->SetSiblingIndex(0);
  window.AddComponent<PropCollectWindow>();
}

void PropCollectWindow::OpenForScene() {
  // Made for the scene and kept, out of the way of the windows below until coins fly.
  PanelHelper& panels = PanelHelper::Instance();
  panels.OpenWindow(kType, [](Node*) {});
  panels.HideWindow(kType);
}

PropCollectWindow* PropCollectWindow::Instance() { return gInstance; }

int PropCollectWindow::ClampIcons(int requested) { return std::clamp(requested, kMinIcons, kMaxIcons); }

void PropCollectWindow::Awake() {
  gInstance = this;
  mBlock = GetNode().FindChild("Block");
  mContent = GetNode().FindChild(flight_layer::kLayerName);
  if (mBlock) mBlock->SetActive(false);
  // The overlay is not a window the back key reaches: a handler of its own would swallow it.
  mAc_ESC = nullptr;
}

void PropCollectWindow::OnDestroy() {
  if (gInstance == this) gInstance = nullptr;
}

bool PropCollectWindow::Blocking() const { return mBlock && mBlock->ActiveSelf(); }

void PropCollectWindow::ShowCollect(Vec2 screenPoint, int icons, std::function<void()> done) {
  const int count = ClampIcons(icons);
  if (done) done_.push_back(std::move(done));
  GetNode().SetActive(true);
  // Without a counter on screen the coins go to the screen's corner, and still land.
  const bool shop = PanelHelper::Instance().IsOpen(kShopWindow);
  const Vec2 counter = CoinCounterPoint(shop).value_or(Vec2{0, 0});
  const FlightPoint start = flight_layer::FromScreen(mContent, screenPoint).value_or(FlightPoint{});
  const FlightPoint target = flight_layer::FromScreen(mContent, counter).value_or(FlightPoint{});
  for (int i = 0; i < count; ++i) Launch(start, target, i);
  pending_ += count;
  if (pending_ > 0 && mBlock) mBlock->SetActive(true);
}

void PropCollectWindow::Launch(FlightPoint start, FlightPoint target, int index) {
  if (!mContent) return;
  Node* coin = flight_layer::MakeFlyer(*mContent, "Coin", start, kIconSize);
  auto* image = coin->AddComponent<Image>();
  std::string sprite = IconContainer::Instance().GetIcon("qox_shopItem_Coin");
  image->SetSprite(sprite.empty() ? "art/ui/coin.svg" : sprite);
  image->SetRaycastTarget(false);
  coin->SetAsFirstSibling();  // beneath the coins launched before it
  coin->SetLocalScale(1);
  auto* c = coin->AddComponent<CoinCurve>();
  c->curve.p0 = start;
  c->curve.p1 = {start.x + kSwing, start.y};
  c->curve.p2 = target;
  c->curve.duration = kFlightSeconds;
  Sequence{}
      .AppendInterval(kIconInterval * float(index))
      .Call([this, coin, c] {
        CurveAction(*coin, c->curve, [this, coin, target = c->curve.p2] {
          PlaceOnFlightPoint(*coin, target);
          coin->Destroy();
          OnIconArrived();
        });
      })
      .Run(coin);
}

void PropCollectWindow::OnIconArrived() {
  pending_ = std::max(pending_ - 1, 0);
  CoinLanded();
  if (pending_ < 1) {
    if (mBlock) mBlock->SetActive(false);
    GetNode().SetActive(false);
    // Every caller that waited on these coins goes on, each once.
    std::vector<std::function<void()>> done;
    done.swap(done_);
    for (auto& fn : done) fn();
  }
  AudioManager::Instance().PlaySound(kLandSound);
}

}  // namespace pf

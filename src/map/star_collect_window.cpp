/*
 * Flies the stars of a won level from that level's point on the map to the home screen's pass
 * button, then closes the window and runs the caller's callback. Enabling the window starts a task
 * that waits briefly before it reads the star count, so SetUp has to be called within that delay.
 * Each star's flight ends by telling the home screen and then the window, which counts arrivals
 * and starts the delayed close on the last one. With no stars, or no home screen to land on, the
 * window hides at once and still runs the callback.
 */
#include "map/star_collect_window.hpp"

#include <algorithm>
#include <utility>

#include "board/core/game_play.hpp"
#include "engine/motion/sequence.hpp"
#include "engine/motion/task.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "map/long_map.hpp"
#include "map/main_window.hpp"

namespace pf {

StarCollectWindow* StarCollectWindow::Instance = nullptr;

namespace {

constexpr double kStartDelay = 0.1, kLaunchGap = 0.2, kCloseDelay = 0.5;
constexpr float kStarSize = 120;
// Spread offsets of each star for one, two and three stars (canvas y grows downwards).
constexpr Vec2 kSpread[3][3] = {{{0, -50}}, {{-45, -50}, {45, -50}}, {{-90, -50}, {0, -50}, {90, -50}}};

// After the short delay, so the opener's SetUp has run: from the level just won to the pass
// button's star.
Task Show(StarCollectWindow* w) {
  co_await Seconds(kStartDelay);
  for (Node* s : w->mStarList) s->SetActive(false);
  const int stars = w->Stars();
  if (stars < 1 || !MainWindow::Instance) {
    // Nothing to fly, or nowhere to land: the map goes on at once.
    w->OnNothingToFly();
    co_return;
  }
  // Fallback start point, used when there is no map or no current level to ask for a position.
  Vec2 start{360, 640};
  if (LongMap::Instance && GamePlay::mLevelInfo) start = LongMap::Instance->GetLevelScreenPosition(GamePlay::mLevelInfo->levelIndex);
  const Vec2 end = MainWindow::Instance->GetStarPrizeScreenPoint();
  for (int n = 0; n < stars; ++n) {
    // The first star leaves at once and the others follow at 0.2 s steps, so three stars start at
    // 0, 0.2 and 0.4 s.
    if (n > 0) co_await Seconds(kLaunchGap);
    Node* star = w->mStarList[static_cast<std::size_t>(n)];
    auto* e = star->GetComponent<StarCollectElement>();
    star->SetActive(true);
    star->SetWorldPosition(start);
    // The row is chosen by star count: with two stars, n = 1 gives start + (45, -50), to the right
    // and above. SetUp's cap of three keeps the row in range.
    e->spread = start + kSpread[stars - 1][n];
    e->end = end;
    e->Fly();
  }
}

// The task takes the callback by value because the window's own copy is emptied when the task
// starts.
Task CloseLater(std::function<void()> closed) {
  co_await Seconds(kCloseDelay);
  auto run = std::move(closed);
  PanelHelper::Instance().HideWindow(StarCollectWindow::kType);
  if (run) run();
}

}  // namespace

void StarCollectElement::Fly() {
  AudioManager::Instance().PlaySound("qox_sound_StarMove");
  Node& n = GetNode();
  n.SetLocalScale(0.1f);
  n.SetRotation(0);
  // Joined tweens run beside the move appended before them, so a flight lasts 0.4 + 0.2 + 0.4 +
  // 0.6 = 1.6 s.
  Sequence s;
  s.Append(MoveTo(n, spread, 0.4f, Ease::InOutSine))
      .Join(ScaleTo(n, 0.5f, 0.4f, Ease::OutBack))
      .Join(RotateTo(n, -90, 0.4f, Ease::Linear))
      .AppendInterval(0.2f)
      .Append(MoveTo(n, spread + Vec2{0, 100}, 0.4f, Ease::OutSine))
      .Join(RotateTo(n, 0, 0.4f, Ease::Linear))
      .Append(MoveTo(n, end, 0.6f, Ease::OutSine))
      .Join(RotateTo(n, 360, 0.6f, Ease::Linear))
      .Join(ScaleTo(n, 0.3f, 0.6f, Ease::OutSine))
      .OnComplete([this] {
        GetNode().SetActive(false);
        GetNode().SetLocalScale(1);
        if (MainWindow::Instance) MainWindow::Instance->OnStarArrived();
        if (mRoot) mRoot->OnStarArrived();
        AudioManager::Instance().PlaySound("qox_sound_StarArrival");
      });
  // The star node is passed as owner, the same key OnDisable uses to kill its flight.
  std::move(s).Run(&n);
}

void StarCollectWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  for (int i = 0; i < kMaxStars; ++i) {
    Image* star = ui::MakeImage(&window, "Star" + std::to_string(i + 1), "art/ui/star.svg", {0.5f, 0.5f}, {kStarSize, kStarSize});
    star->SetRaycastTarget(false);
    star->GetNode().AddComponent<StarCollectElement>();
    star->GetNode().SetActive(false);
  }
  window.AddComponent<StarCollectWindow>();
}

void StarCollectWindow::Awake() {
  Instance = this;
  // The names must match those given in Fill, and the order matters because Show indexes this list
  // by star number.
  for (int i = 0; i < kMaxStars; ++i)
    if (Node* s = GetNode().FindChild("Star" + std::to_string(i + 1))) {
      s->GetComponent<StarCollectElement>()->mRoot = this;
      mStarList.push_back(s);
    }
  mAc_ESC = nullptr;  // no back action: the flight runs to its end
}

void StarCollectWindow::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

StarCollectWindow::~StarCollectWindow() {
  if (Instance == this) Instance = nullptr;
}

void StarCollectWindow::SetUp(int stars, std::function<void()> closed) {
  // A level wins at most three stars; more fly as three, so the flight still ends.
  stars_ = std::min(stars, kMaxStars);
  arrived_ = 0;
  closed_ = std::move(closed);
}

void StarCollectWindow::OnEnable() {
  WindowBase::OnEnable();
  Tasks().Start(this, Show(this));
}

void StarCollectWindow::OnNothingToFly() {
  // Emptying the member first means the callback can run only once.
  auto run = std::exchange(closed_, nullptr);
  PanelHelper::Instance().HideWindow(kType);
  if (run) run();
}

void StarCollectWindow::OnDisable() {
  arrived_ = 0;
  for (Node* s : mStarList) Tweens().KillOwner(s);
}

void StarCollectWindow::OnStarArrived() {
  // Testing for equality starts the close once, on the arrival that completes the count.
  if (++arrived_ == stars_) Tasks().Start(this, CloseLater(std::exchange(closed_, nullptr)));
}

}  // namespace pf

/*
 * Builds one tween sequence that carries a node along a list of world points, with a sound at each
 * end. The start pose is set at once, before the sequence is run with the node as its owner.
 */
#include "frame/ui/home_flight.hpp"

#include <utility>

#include "engine/motion/sequence.hpp"
#include "engine/motion/tween.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/node_tweens.hpp"
#include "frame/audio/audio_manager.hpp"

namespace pf::home_flight {

namespace {
constexpr float kPopSeconds = 0.5f, kPauseSeconds = 0.25f, kPathSeconds = 0.75f;
constexpr float kRise = 10;  // canvas y grows downwards: up is a smaller y
}  // namespace

void Fly(Node& flyer, CanvasGroup* group, const std::vector<Vec2>& points, std::function<void()> arrived) {
  Node* n = &flyer;
  const Vec2 start = points.empty() ? n->WorldPosition() : points.front();
  n->SetWorldPosition(start);
  n->SetLocalScale(1.f);
  if (group) group->SetAlpha(0);
  AudioManager::Instance().PlaySound("qox_sound_StarMove");
  // The first point is already the flyer's place, so three points leave two for the path, and one
  // or none leaves nothing.
  std::vector<Vec2> rest(points.begin() + (points.empty() ? 0 : 1), points.end());
  Sequence s;
  // Joined steps run beside the appended one, so a full flight lasts 0.5 + 0.25 + 0.75 = 1.5
  // seconds.
  s.Append(ScaleTo(*n, 0.9f, kPopSeconds, Ease::OutBack))
      .Join(MoveTo(*n, {start.x, start.y - kRise}, kPopSeconds, Ease::OutBack));
  if (group) s.Join(FadeTo(*group, 1, kPopSeconds));
  s.AppendInterval(kPauseSeconds);
  // Without a path the sequence ends after the pause, and the arrival sound and callback still
  // follow.
  if (!rest.empty()) {
    s.Append(Path(n, [n] { return n->WorldPosition(); }, [n](Vec2 p) { n->SetWorldPosition(p); }, std::move(rest),
                  kPathSeconds)
                 .SetEase(Ease::InBack))
        .Join(ScaleTo(*n, 0.8f, kPathSeconds, Ease::InBack));
  }
  s.OnComplete([arrived = std::move(arrived)] {
    AudioManager::Instance().PlaySound("qox_sound_StarArrival");
    if (arrived) arrived();
  });
  std::move(s).Run(n);
}

}  // namespace pf::home_flight

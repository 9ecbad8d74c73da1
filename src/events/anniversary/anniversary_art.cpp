/*
 * Maps the event's banner choice and collect kinds to picture paths, and plays the short burst
 * shown when something is collected. The path functions are plain lookups without state. The burst
 * builds its own image under the caller's node and starts a task that destroys it, so callers get
 * no handle to it.
 */
#include "events/anniversary/anniversary_art.hpp"

#include "engine/motion/task.hpp"
#include "engine/motion/task_scheduler.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/ui/ui_helper.hpp"

namespace pf::anniversary_art {

const char* Banner(bool newYear) {
  return newYear ? "art/app/anniversary/banner_new_year.svg" : "art/app/anniversary/banner_anniversary.svg";
}

const char* KindPicture(int kind) {
  // The index is the kind number, so the order must match the kinds: cubes at 1 to 4, single
  // boosters at 5 to 7, combinations at 8 to 12, then star and moves.
  static const char* const kPictures[] = {"",
                                          "art/cubes/yellow.svg",
                                          "art/cubes/red.svg",
                                          "art/cubes/blue.svg",
                                          "art/cubes/green.svg",
                                          "art/boosters/rocket_h.svg",
                                          "art/boosters/bomb.svg",
                                          "art/boosters/color_ball.svg",
                                          "art/boosters/combo_rocket_bomb.svg",
                                          "art/boosters/combo_bomb_bomb.svg",
                                          "art/boosters/combo_colorball_rocket.svg",
                                          "art/boosters/combo_colorball_bomb.svg",
                                          "art/boosters/combo_colorball_colorball.svg",
                                          "art/ui/star.svg",
                                          "art/app/every_day/moves.svg"};
  return kind >= 0 && kind < int(std::size(kPictures)) ? kPictures[kind] : "";
}

void CollectBurst(Node* at, float scale, int sortingOrder) {
  // Comes before the null check, so the sound is heard even without a node to draw on.
  AudioManager::Instance().PlaySound("qox_sound_StarArrival");
  if (!at) return;
  // A burst cut short by a hidden window is not left standing for its next showing.
  if (Node* old = at->FindChild("effect_collect")) old->Destroy();
  Image* burst = ui::MakeImage(at, "effect_collect", kBurst, {0.5f, 0.5f}, {128, 128});
  burst->SetRaycastTarget(false);
  Node* b = &burst->GetNode();
  b->SetLocalPosition({0, 0});
  // The scale is a percentage: 50 draws the 128 by 128 image at 64 by 64.
  b->SetLocalScale(scale / 100.f);
  UIHelper::SetSortingOrder(b, sortingOrder);
  // The node goes in as a parameter because the coroutine outlives this temporary lambda; a
  // captured pointer would be read from a destroyed object.
  Tasks().Start(b, [](Node* n) -> Task {
    co_await Seconds(2);
    n->Destroy();
  }(b));
}

}  // namespace pf::anniversary_art

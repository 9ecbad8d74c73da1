/*
 * Finds the two rings on waking and flips between them, once straight away on enabling and then
 * after each wait of an endless task, so just one shows.
 */
#include "rewards/wheels/turn_table_light.hpp"

#include "engine/motion/task.hpp"
#include "engine/scene/node.hpp"

namespace pf {

void TurnTableLight::Awake() {
  mLight_1 = GetNode().FindChild("Light_1");
  mLight_2 = GetNode().FindChild("Light_2");
}

void TurnTableLight::Switch() {
  if (mLight_1) mLight_1->SetActive(!flag_);
  if (mLight_2) mLight_2->SetActive(flag_);
  flag_ = !flag_;
}

void TurnTableLight::OnEnable() {
  Switch();
  Tasks().Start(this, [](TurnTableLight* l) -> Task {
    while (true) {
      co_await Seconds(kSwitchSeconds);
      l->Switch();
    }
  }(this));
}

}  // namespace pf

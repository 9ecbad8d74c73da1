/*
 * Gives the reward windows a repeating tick tied to a node's visibility, and a localized tip.
 */
#include "rewards/common/reward_view_kit.hpp"

#include "engine/motion/task.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/feature_links.hpp"

namespace pf::reward_view {

void EverySecond(const void* owner, const Node& node, std::function<void()> tick) {
  // The state goes in as parameters, which the coroutine keeps in its frame; captures would die
  // with the temporary lambda. The node is held by pointer, so it must outlive the task.
  Tasks().Start(owner, [](const Node* n, std::function<void()> t) -> Task {
    while (n->ActiveInHierarchy()) {
      t();
      co_await Seconds(1);
    }
  }(&node, std::move(tick)));
}

void ShowTipText(const char* key) {
  if (auto t = LocalizationManager::Instance().GetText(key))
    if (auto& show = Links().showInfoTip) show(t->text);
}

}  // namespace pf::reward_view

/*
 * Builds and fills a small icon with a number below it. Build creates the nodes, Bind finds them
 * by name, and SetTarget writes the goal into them, so it can be called again to show another
 * goal.
 */
#include "level_ui/goal_count_entry.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/localization/localization_manager.hpp"
#include "level_ui/target_element.hpp"

namespace pf {

GoalCountEntry* GoalCountEntry::Build(Node& parent, const std::string& name, float size) {
  // All parts scale with `size`: 100 gives a box of 100 by 140, an icon of 80 by 80 and text of
  // size 30.
  Node* root = ui::MakeNode(&parent, name, {0.5f, 0.5f}, {size, size + size * 0.4f});
  Image* icon = ui::MakeImage(root, "Icon", "", {0.5f, 0.4f}, {size * 0.8f, size * 0.8f});
  icon->SetRaycastTarget(false);
  Node* num = ui::MakeNode(root, "Num", {0.5f, 0.92f}, {size, size * 0.36f});
  Text* text = ui::MakeText(num, "TextNum", "", size * 0.3f, {0.23f, 0.13f, 0.34f, 1});
  text->SetRaycastTarget(false);
  return root->AddComponent<GoalCountEntry>();
}

void GoalCountEntry::Awake() { Bind(); }

void GoalCountEntry::Bind() {
  // A found icon marks the entry as bound, so repeated calls cost nothing; without one the lookup
  // is tried again next time.
  if (mIcon) return;
  Node& n = GetNode();
  if (Node* i = n.FindChild("Icon")) mIcon = i->GetComponent<Image>();
  if (Node* t = n.FindDeep("TextNum")) mTextNum = t->GetComponent<Text>();
}

void GoalCountEntry::SetTarget(const TargetData& goal) {
  // The panel fills its entries when it is enabled, which may come before their own start.
  Bind();
  goal_ = goal;
  if (mIcon) mIcon->SetOverrideSprite(TargetElement::IconFor(goal));
  if (mTextNum) {
    // This is the full amount the level asks for, not what is still left to collect.
    mTextNum->SetText(std::to_string(goal.required));
    mTextNum->SetLanguage(LocalizationManager::Instance().GetFont());
    mTextNum->SetBold(false);
  }
}

}  // namespace pf

/*
 * Builds one entry of the goal panel and keeps it in step with its goal. Show is a static decision
 * from numbers to text and tick, kept apart from the nodes, and SetTarget applies its result while
 * touching only what has changed. Pop plays on the entry's root node and leaves the shown state
 * alone.
 */
#include "level_ui/target_element.hpp"

#include "board/core/level_goals.hpp"
#include "board_views/goal_icon.hpp"
#include "engine/motion/sequence.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "level_ui/drop_in_bounce.hpp"
#include "engine/ui/ui_factory.hpp"
#include "level_ui/hud_label.hpp"

namespace pf {
TargetElement::Shown TargetElement::Show(const TargetData& t, int progress, const LevelGoals& goals) {
  const int missing = t.required - progress;
  // With 12 required and 5 delivered this gives "7" and no tick; the cases below are reached only
  // when nothing is missing.
  if (missing > 0) return {std::to_string(missing), false};
  if (t.kind == EItemType::gold_element) return {std::to_string(missing), false};
  if (t.kind == EItemType::bubble && !goals.IsTargetKindDone(EItemType::bubbleBox_2_2)) return {"0", false};
  if (t.kind == EItemType::grass && !goals.IsTargetKindDone(EItemType::grass_generator)) return {"0", false};
  return {"", true};
}

std::string TargetElement::IconFor(const TargetData& t) { return GoalIcon(t); }

TargetElement TargetElement::Build(Node& parent, const std::string& name, float size) {
  TargetElement e;
  e.node = ui::MakeNode(&parent, name, {0.5f, 0.5f}, {size, size});
  e.node->AddComponent<DropInBounce>();
  e.mIcon = ui::MakeImage(e.node, "Icon", "", {0.5f, 0.36f}, {size * 0.6f, size * 0.6f});
  e.mIcon->SetRaycastTarget(false);
  Node* num = ui::MakeNode(e.node, "Num", {0.5f, 0.86f}, {size, size * 0.4f});
  e.mTextNum = HudLabel(num, "TextNum", "", size * 0.32f);  // digits: the one font, normal style
  Image* tick = ui::MakeImage(e.node, "Tick", kTickSprite, {0.5f, 0.86f}, {size * 0.36f, size * 0.36f});
  tick->SetRaycastTarget(false);
  e.mTick = &tick->GetNode();
  e.mTick->SetActive(false);
  return e;
}

void TargetElement::SetTarget(const TargetData& target, int progress, const LevelGoals& goals) {
  Target = target;
  // hasIcon_ is needed for the first call: the remembered kind and colour start as none, so a
  // target with those same values would otherwise count as already shown.
  if (!hasIcon_ || iconKind_ != target.kind || iconColour_ != target.colour) {
    mIcon->SetOverrideSprite(IconFor(target));
    iconKind_ = target.kind;
    iconColour_ = target.colour;
    hasIcon_ = true;
  }
  Shown s = Show(target, progress, goals);
  if (mTextNum->GetText() != s.text) mTextNum->SetText(s.text);
  if (mTick->ActiveSelf() != s.tick) mTick->SetActive(s.tick);
}

void TargetElement::Pop() {
  if (!node) return;
  // A pop that is still running would go on writing the scale, so it is ended and the scale put
  // back to 1 before the new one starts.
  Tweens().KillOwner(node);
  node->SetLocalScale(1);
  Sequence{}
      .Append(ScaleTo(*node, 1.25f, 0.08f, Ease::OutSine))
      .Append(ScaleTo(*node, 1.f, 0.12f, Ease::OutSine))
      .Run(node);
}

}  // namespace pf

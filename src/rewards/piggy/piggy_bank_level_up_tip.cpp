/*
 * Shows the bank levels as a strip of cells that slides behind a mask. Build creates the cells,
 * Awake collects them in row order, and Refresh fills them from the manager, lights the current
 * one and moves the strip to its page, at once or with a tween.
 */
#include "rewards/piggy/piggy_bank_level_up_tip.hpp"

#include <algorithm>
#include <string>

#include "engine/scene/node.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "rewards/piggy/piggy_bank_level_element.hpp"
#include "rewards/piggy/piggy_bank_manager.hpp"

namespace pf {

PiggyBankLevelUpTip* PiggyBankLevelUpTip::Build(Node* parent) {
  Node* tip = ui::MakeNode(parent, "PiggyBankLevelUpTip", {0.5f, 0.5f}, {700, 220});
  dialog_kit::Paragraph(tip, "TextDesc", {0.5f, 0.12f}, {680, 60}, 28);
  Node* view = ui::MakeNode(tip, "View", {0.5f, 0.65f}, {693, 130});
  view->AddComponent<Mask>();
  Node* content = ui::MakeNode(view, "Content", {0, 0.5f}, {kElementStep * kRows, 130});
  content->Rect()->SetPivot({0, 0.5f});
  for (int i = 0; i < kRows; ++i) {
    PiggyBankLevelElement* e = PiggyBankLevelElement::Build(content, i);
    // A step is 115.5 and a cell 104 wide, so each cell is set in by 5.75: cell 0 at x 5.75, cell
    // 1 at 121.25.
    e->GetNode().Rect()->SetAnchoredPosition({kElementStep * static_cast<float>(i) + (kElementStep - 104) / 2, 0});
  }
  return tip->AddComponent<PiggyBankLevelUpTip>();
}

// Levels 0 to 5 are on the first page, 6 to 11 on the second, the rest on the third. One page is
// six steps, 6 * 115.5 = 693, the width of the view.
float PiggyBankLevelUpTip::PageX(int current) {
  if (current < 6) return 0;
  if (current < 12) return -693;
  return -1392;
}

void PiggyBankLevelUpTip::Awake() {
  Node& n = GetNode();
  mTextDesc = FindText(n, "TextDesc");
  mContent = n.FindDeep("Content");
  for (int i = 0; i < kRows; ++i)
    if (Node* e = n.FindDeep("PiggyBankLevelElement_" + std::to_string(i)))
      if (auto* el = e->GetComponent<PiggyBankLevelElement>()) mElementList.push_back(el);
}

void PiggyBankLevelUpTip::OnEnable() { Refresh(false); }

void PiggyBankLevelUpTip::OnDisable() { move_.Kill(); }

void PiggyBankLevelUpTip::Refresh(bool animate) {
  if (mTextDesc) cover_layout::ApplyText(*mTextDesc, "PiggyBankLvUpDesc");
  const PiggyBankManager& bank = PiggyBankManager::Instance();
  // The count of breaks is also the index of the current level; the clamp keeps a larger count on
  // the last cell.
  const int current = std::min(bank.BuyCount(), kRows - 1);
  const auto& levels = bank.GetLevels();
  for (std::size_t i = 0; i < mElementList.size() && i < levels.size(); ++i) mElementList[i]->SetData(levels[i], current);
  if (!mContent) return;
  const Vec2 target{PageX(current), 0};
  // A move still running would go on pulling the strip away from the new target.
  move_.Kill();
  if (animate) move_ = AnchoredMoveTo(*mContent->Rect(), target, 0.5f, Ease::OutSine).Run();
  else mContent->Rect()->SetAnchoredPosition(target);
}

}  // namespace pf

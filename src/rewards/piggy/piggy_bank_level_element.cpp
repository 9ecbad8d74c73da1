/*
 * Builds one cell of the bank level list and shows a level in it. Build lays out two backgrounds
 * and a name, Awake looks them up by node name, and SetData switches the backgrounds and writes
 * the name.
 */
#include "rewards/piggy/piggy_bank_level_element.hpp"

#include <string>

#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "rewards/piggy/piggy_bank_manager.hpp"

namespace pf {
namespace {
// Prices are floats, so free is tested as below a small bound: 0 passes and 4.99 does not.
constexpr float kFreeBelow = 0.001f;
}  // namespace

PiggyBankLevelElement* PiggyBankLevelElement::Build(Node* parent, int i) {
  Node* e = ui::MakeNode(parent, "PiggyBankLevelElement_" + std::to_string(i), {0, 0.5f}, {104, 120});
  ui::MakeImage(e, "BG_Normal", "art/app/piggy/level_normal.svg", {0.5f, 0.5f}, {104, 120})->SetRaycastTarget(false);
  Image* current = ui::MakeImage(e, "BG_Current", "art/app/piggy/level_current.svg", {0.5f, 0.5f}, {104, 120});
  current->SetRaycastTarget(false);
  current->GetNode().SetActive(false);
  Text* name = dialog_kit::Label(e, "TextName", {0.5f, 0.5f}, {96, 60}, 30);
  name->SetBestFit(true, 16);
  return e->AddComponent<PiggyBankLevelElement>();
}

void PiggyBankLevelElement::Awake() {
  Node& n = GetNode();
  mBG_Normal = n.FindChild("BG_Normal");
  mBG_Current = n.FindChild("BG_Current");
  mTextName = FindText(n, "TextName");
}

void PiggyBankLevelElement::SetData(const PiggyBankLevel& level, int current) {
  if (!mTextName) Awake();  // the list may fill its rows before they have woken
  const bool lit = level.index == current;
  if (mBG_Current) mBG_Current->SetActive(lit);
  if (mBG_Normal) mBG_Normal->SetActive(!lit);
  if (!mTextName) return;
  mTextName->SetText(level.label);
  dialog_kit::ApplyLanguageStyle(mTextName);
  // The label is written first and then overwritten, so the later test wins: a level that was both
  // free and a level-up would read "LvUp", and one that is neither keeps its label, such as "2.".
  if (level.price < kFreeBelow) cover_layout::ApplyText(*mTextName, "Free");
  if (level.levelUp) cover_layout::ApplyText(*mTextName, "LvUp");
}

}  // namespace pf

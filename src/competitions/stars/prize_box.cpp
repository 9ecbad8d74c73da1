/*
 * Builds a prize box as a tree of named nodes, and the component later finds those parts by the
 * same names, so a name changed in Build must change in FindParts too. SetData looks up the parts,
 * stores the callback and sets the threshold and claimed mark. A tap runs the callback and then
 * pops the bubble, which stays up until HideDetail or until the box is disabled.
 */
#include "competitions/stars/prize_box.hpp"

#include "competitions/stars/star_window_parts.hpp"
#include "engine/motion/tween_manager.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "platform/social/rankings/rankings_art.hpp"

namespace pf {

// The box is anchored to the bar's left edge at mid height with a centred pivot, so its x position
// is the distance from the bar's start to the box's middle.
Node* PrizeBoxElement::Build(Node* bar, const std::string& name, float size, const Content& items) {
  Node* box = ui::MakeNode(bar, name, {0, 0.5f}, {size, size});
  box->Rect()->SetPivot({0.5f, 0.5f});
  ui::MakeButton(box, "ButtonBox", "art/app/competitions/prize_box.svg", {size - 4, size - 4});
  Image* got = ui::MakeImage(box, "HasGet", "art/app/competitions/claimed_mark.svg", {0.75f, 0.3f}, {size / 2, size / 2});
  // The mark overlaps the button and must let taps through to it.
  got->SetRaycastTarget(false);
  Text* need = rankings_art::MakeLabel(ui::MakeNode(box, "TextRequireNumBox", {0.5f, 1.1f}, {90, 34}), "TextRequireNum", 26,
                                       {1, 1, 1, 1});
  need->SetOutline(true, rankings_art::kDark, 3);
  // Three items give 290; one or two, or an empty list, keep the minimum of 260.
  const float width = std::max(260.f, 90.f * static_cast<float>(items.size()) + 20);
  Image* detail = ui::MakeImage(box, "DetailObj", "art/app/competitions/detail_bubble.svg", {0.5f, -0.9f}, {width, 120});
  detail->SetSlice({30, 30, 30, 40});
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Centres each icon in an equal share of the bubble: two items land at 0.25 and 0.75 of its
    // width.
    const float x = (static_cast<float>(i) + 0.5f) / static_cast<float>(items.size());
    Image* icon = ui::MakeImage(&detail->GetNode(), "Item" + std::to_string(i),
                                IconContainer::Instance().GetIcon(items[i].first), {x, 0.4f}, {64, 64});
    icon->SetRaycastTarget(false);
    Text* n = rankings_art::MakeLabel(ui::MakeNode(&icon->GetNode(), "CountBox", {0.5f, 1.1f}, {80, 28}), "Count", 22,
                                      {1, 1, 1, 1});
    n->SetText(items[i].second);
    n->SetOutline(true, rankings_art::kDark, 2);
  }
  detail->GetNode().SetActive(false);
  return box;
}

void PrizeBoxElement::Awake() { FindParts(); }

// The window fills its boxes as it opens, which may come before a box's own Awake.
void PrizeBoxElement::FindParts() {
  // The found button doubles as the done flag, so the click handler is attached once however often
  // this runs.
  if (mButtonBox) return;
  Node& n = GetNode();
  mButtonBox = FindButton(n, "ButtonBox");
  mHasGet = n.FindChild("HasGet");
  mDetailObj = n.FindChild("DetailObj");
  mTextRequireNum = FindText(n, "TextRequireNum");
  if (mButtonBox) mButtonBox->OnClick([this] { OnBoxClick(); });
}

void PrizeBoxElement::SetData(int threshold, int claimedCount, std::function<void()> beforeDetail) {
  FindParts();
  before_detail_ = std::move(beforeDetail);
  if (mTextRequireNum) {
    mTextRequireNum->SetText(std::to_string(threshold));
    dialog_kit::ApplyLanguageStyle(mTextRequireNum);
  }
  // mIndex counts from 0 and must be set before this call: with claimedCount 2, boxes 0 and 1 show
  // the mark.
  star_windows::Show(mHasGet, mIndex < claimedCount);
}

void PrizeBoxElement::OnBoxClick() {
  AudioManager::Instance().PlaySound(star_windows::kClickSound);
  if (!mDetailObj || mDetailObj->ActiveSelf()) return;
  // Runs while this bubble is still hidden, so a callback that hides every bubble does not close
  // the one about to open.
  if (before_detail_) before_detail_();
  mDetailObj->SetActive(true);
  mDetailObj->SetLocalScale(0);
  ScaleTo(*mDetailObj, 1, 0.2f, Ease::OutBack).Run();
}

void PrizeBoxElement::HideDetail() {
  if (!mDetailObj) return;
  // Stops a pop still under way, so it does not go on scaling a hidden bubble.
  Tweens().KillOwner(mDetailObj);
  mDetailObj->SetActive(false);
}

void PrizeBoxElement::OnDisable() { HideDetail(); }

}  // namespace pf

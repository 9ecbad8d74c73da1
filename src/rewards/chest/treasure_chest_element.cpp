/*
 * Fills one prize card from a ShopRewardItem and plays the free-gold badge on it. SetData keeps a
 * copy of the prize, and ShowFreeGold later reads that copy to decide whether the badge applies,
 * so it does nothing on a card that was never filled.
 */
#include "rewards/chest/treasure_chest_element.hpp"

#include <string>

#include "engine/motion/sequence.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "rewards/chest/treasure_chest_window.hpp"

namespace pf {

void TreasureChestElement::Awake() { Bind(); }

// Cards are filled before they first show, so the parts are found on first use too.
void TreasureChestElement::Bind() {
  if (bound_) return;
  // Set before the lookups, so a part that is missing stays null and is not searched for again.
  bound_ = true;
  Node& n = GetNode();
  mTextName = FindText(n, "TextName");
  mTextNum = FindText(n, "TextNum");
  mTextFreeGold = FindText(n, "TextFreeGold");
  if (Node* icon = n.FindDeep("Icon")) mIcon = icon->GetComponent<Image>();
}

void TreasureChestElement::SetData(const ShopRewardItem& prize) {
  Bind();
  mData = prize;
  if (mTextName) {
    auto t = LocalizationManager::Instance().GetText(prize.name);
    // A name without a translation leaves the line empty.
    mTextName->SetText(t ? t->text : "");
    dialog_kit::ApplyLanguageStyle(mTextName);
  }
  if (mIcon) mIcon->SetOverrideSprite(IconContainer::Instance().GetIcon(prize.spriteName));
  if (mTextNum) mTextNum->SetText(ShopRewardCountText(prize));
  if (mTextFreeGold) {
    mTextFreeGold->SetText(std::string("+").append(std::to_string(TreasureChestWindow::FreeGoldNum)));
    dialog_kit::ApplyLanguageStyle(mTextFreeGold);
    // The badge is the label's parent node; hiding it on each fill keeps a reused card from
    // showing it early.
    if (Node* badge = mTextFreeGold->GetNode().Parent()) badge->SetActive(false);
  }
}

void TreasureChestElement::ShowFreeGold() {
  if (!mData || mData->kind != ItemKind::gold || !mTextFreeGold) return;
  Node* badge = mTextFreeGold->GetNode().Parent();
  if (!badge) return;
  badge->SetActive(true);
  // Starts ten times too large and drops to 0.96 in 0.25 seconds, where sparkle and sound mark the
  // landing, then settles through 1.04 to 1.
  badge->SetLocalScale(10.f);
  Sequence seq;
  seq.Append(ScaleTo(*badge, 0.96f, 0.25f, Ease::OutSine))
      .Call([this, badge] {
        PlayCollectEffect(badge);
        AudioManager::Instance().PlaySound("qox_sound_StarArrival");
      })
      .Append(ScaleTo(*badge, 1.04f, 0.15f, Ease::OutSine))
      .Append(ScaleTo(*badge, 1.f, 0.15f, Ease::OutSine));
  seq.Run(badge);
}

void TreasureChestElement::PlayCollectEffect(Node* parent) {
  if (!parent) return;
  Image* fx = ui::MakeImage(parent, "CollectEffect", "art/app/rewards/sparkle.svg", {0.5f, 0.5f}, {140, 140});
  fx->SetRaycastTarget(false);
  UIHelper::SetSortingOrder(&fx->GetNode(), TreasureChestWindow::kEffectOrder);
  FadeTo(*fx, 0, 2.f).Run();
  // Removed after 2 seconds, the same time the fade takes.
  fx->GetNode().Destroy(2);
}

}  // namespace pf

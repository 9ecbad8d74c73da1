/*
 * Builds the pop-up, fills it with one reward and closes it on a tap or the back key. Fill makes
 * nodes that Awake later finds by name, and Open reaches Show through reward_pop_up. Show stores
 * the reward and its callback; Close_Click then uses both to choose between a coin flight and
 * running the callback at once.
 */
#include "level_ui/item_get_window.hpp"

#include "engine/motion/sequence.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/ui/click_listener.hpp"
#include "frame/windows/panel_helper.hpp"
#include "level_ui/reward_pop_up.hpp"

namespace pf {
namespace {
ItemGetWindow* gInstance = nullptr;
}  // namespace

void ItemGetWindow::RegisterWindow() { PanelHelper::RegisterWindow(kType, Fill); }

ItemGetWindow* ItemGetWindow::Instance() { return gInstance; }

void ItemGetWindow::Fill(Node& window) {
  reward_pop_up::MakeFrame(window);
  Node* group = ui::MakeNode(&window, "Group", {0.5f, 0.45f}, {360, 360});
  Image* glow = ui::MakeImage(group, "Glow", "art/app/rewards/sparkle.svg", {0.5f, 0.4f}, {320, 320});
  // The pictures and the number take no raycasts, so they do not catch taps meant for BG, whose
  // listener closes the window.
  glow->SetRaycastTarget(false);
  Image* icon = ui::MakeImage(group, "Icon", "art/items/gold.svg", {0.5f, 0.4f}, {140, 140});
  icon->SetRaycastTarget(false);
  Node* num = ui::MakeNode(group, "Num", {0.5f, 0.92f}, {360, 64});
  Text* text = ui::MakeText(num, "TextNum", "", 48);
  text->SetRaycastTarget(false);
  text->SetOutline(true, {0.11f, 0.17f, 0.35f, 1}, 3);
  // Added after the children, so they exist whenever Awake looks them up. Renaming a node here
  // without changing Awake leaves that pointer null.
  window.AddComponent<ItemGetWindow>();
}

void ItemGetWindow::Open(RewardItem reward, std::function<void()> closed) {
  reward_pop_up::Open(
      kType,
      [&reward](Node& w, std::function<void()> done) {
        if (auto* popup = w.GetComponent<ItemGetWindow>()) popup->Show(std::move(reward), std::move(done));
      },
      std::move(closed));
}

void ItemGetWindow::Awake() {
  gInstance = this;
  Node& w = GetNode();
  mBG = w.FindChild("BG");
  mTapToContinue = w.FindChild("TapToContinue");
  mCoinStartPos = w.FindChild("CoinStartPos");
  mGroup = w.FindChild("Group");
  if (Node* n = w.FindDeep("Icon")) mIcon = n->GetComponent<Image>();
  if (Node* n = w.FindDeep("TextNum")) mTextNum = n->GetComponent<Text>();
  if (mBG) ClickListener::Get(mBG)->onClick = [this](Node*) { Close_Click(); };
  mAc_ESC = [this](Node*) { Close_Click(); };
}

void ItemGetWindow::Start() {
  ApplyTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { ApplyTexts(); });
}

void ItemGetWindow::OnDestroy() {
  if (gInstance == this) gInstance = nullptr;
}

void ItemGetWindow::ApplyTexts() {
  if (mTapToContinue)
    if (Node* n = mTapToContinue->FindChild("TextTap")) reward_pop_up::ApplyTapText(n->GetComponent<Text>());
}

void ItemGetWindow::OnEnable() {
  WindowBase::OnEnable();
  if (!mTapToContinue) return;
  mTapToContinue->SetActive(false);
  // Only the hint waits; Close_Click works at once. The sequence is owned by this window, so the
  // KillOwner in OnDisable stops a late call from turning the hint back on after a quick close.
  Sequence{}.AppendInterval(kTapDelay).Call([this] { mTapToContinue->SetActive(true); }).Run(this);
}

void ItemGetWindow::OnDisable() {
  Tweens().KillOwner(this);
  if (mTapToContinue) mTapToContinue->SetActive(false);
}

void ItemGetWindow::Show(RewardItem reward, std::function<void()> closed) {
  // A callback still waiting from an earlier Show goes into Chain with the new one instead of
  // being overwritten.
  closed_ = reward_pop_up::Chain(std::move(closed_), std::move(closed));
  reward_ = std::move(reward);
  if (mIcon) {
    mIcon->SetOverrideSprite(IconContainer::Instance().GetIcon(reward_.IconName));
    if (mIcon->GetNode().Rect()) mIcon->GetNode().Rect()->SetSizeDelta({reward_.Size.width, reward_.Size.height});
  }
  if (mTextNum) mTextNum->SetText(reward_pop_up::TimesText(reward_.Text));
  if (mGroup) {
    // Tweens owned by the group end before its scale restarts from 0, so an earlier one cannot
    // pull against the new pop.
    Tweens().KillOwner(mGroup);
    mGroup->SetLocalScale(0);
    ScaleTo(*mGroup, 1, kPopSeconds, Ease::OutBack).Run();
  }
}

void ItemGetWindow::Close_Click() {
  if (!GetNode().ActiveInHierarchy()) return;
  AudioManager::Instance().PlaySound(reward_pop_up::kClickSound);
  // The callback leaves the member before the window hides, so a repeated close finds nothing to
  // run again.
  std::function<void()> closed = std::move(closed_);
  closed_ = nullptr;
  const bool fly = reward_.Kind == ItemKind::gold && reward_pop_up::CoinFlightAllowed({"TurnTableWindow"});
  // Measured while the window is still up, because the flight starts after HideWindow.
  const Vec2 from = reward_pop_up::ScreenCentre(mCoinStartPos);
  PanelHelper::Instance().HideWindow(kType);
  if (fly) {
    reward_pop_up::FlyCoins(from, reward_.Count, std::move(closed));
    return;
  }
  if (closed) closed();
}

}  // namespace pf

/*
 * Builds and runs the pop-up that shows a list of granted rewards. Open leads to Show, which
 * stores the rewards and the close callback, places the slots and gives each its own delay; Setup
 * then plays that slot's pop-in. Close_Click takes the callback out again, hides the window and
 * either runs it or hands it to the coin flight. Fill makes the slot nodes and the Awake methods
 * find them by name, so the names on both sides must agree.
 */
#include "level_ui/multi_item_get_window.hpp"

#include <algorithm>

#include "engine/motion/sequence.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/ui/click_listener.hpp"
#include "frame/windows/panel_helper.hpp"
#include "level_ui/reward_pop_up.hpp"

namespace pf {
namespace {

constexpr float kSlotWidth = 200, kSlotHeight = 240;
constexpr int kPerRow = 3;
MultiItemGetWindow* gInstance = nullptr;

}  // namespace

void MultiItemGetElement::Awake() {
  if (Node* n = GetNode().FindChild("Icon")) mIcon = n->GetComponent<Image>();
  if (Node* n = GetNode().FindDeep("TextNum")) mTextNum = n->GetComponent<Text>();
}

// A slot can be set up again while its last pop-in still runs, so the sequence owned by the icon
// is killed first; otherwise its steps would still fire. Scale 0 and an empty text keep the slot
// blank until the delay is over. Without an icon nothing is scheduled and the sparkle stays
// hidden.
void MultiItemGetElement::Setup(const RewardItem& reward, float delay) {
  reward_ = reward;
  Node* star = GetNode().FindChild("effect_dj_star");
  if (star) star->SetActive(false);
  if (!mIcon) return;
  Node& icon = mIcon->GetNode();
  Tweens().KillOwner(&icon);
  icon.SetLocalScale(0);
  if (mTextNum) mTextNum->SetText("");
  // The lambda reads reward_, the slot's own copy, because the caller's reference may be gone once
  // the delay has passed. The sparkle and sound come with the sprite, before the scale runs from 0
  // to 1.
  Sequence{}
      .AppendInterval(delay)
      .Call([this, star] {
        mIcon->SetOverrideSprite(IconContainer::Instance().GetIcon(reward_.IconName));
        if (mTextNum)
          mTextNum->SetText(reward_.Kind == ItemKind::fashion ? reward_.Text : reward_pop_up::TimesText(reward_.Text));
        AudioManager::Instance().PlaySound(reward_pop_up::kClickSound);
        if (star) star->SetActive(true);
      })
      .Append(ScaleTo(icon, 1, kPopSeconds, Ease::OutBack))
      .Run(&icon);
}

void MultiItemGetWindow::RegisterWindow() { PanelHelper::RegisterWindow(kType, Fill); }

MultiItemGetWindow* MultiItemGetWindow::Instance() { return gInstance; }

// Clears the pointer only if it is still this window's, so destroying an old window cannot wipe
// out a newer one.
void MultiItemGetWindow::OnDestroy() {
  if (gInstance == this) gInstance = nullptr;
}

void MultiItemGetWindow::Fill(Node& window) {
  reward_pop_up::MakeFrame(window);
  Node* grid = ui::MakeNode(&window, "Slots", {0.5f, 0.45f}, {kSlotWidth * kPerRow, kSlotHeight * 2});
  for (int i = 0; i < kSlots; ++i) {
    // Anchors are the cell centres of a grid of 3 by 2: slot 4 is column 1, row 1 and sits at
    // (0.5, 0.75). Show moves them again to suit the number of rewards.
    const float col = float(i % kPerRow), row = float(i / kPerRow);
    Node* slot = ui::MakeNode(grid, "Element" + std::to_string(i),
                              {(col + 0.5f) / kPerRow, (row + 0.5f) / 2}, {kSlotWidth, kSlotHeight});
    Image* glow = ui::MakeImage(slot, "effect_dj_star", "art/app/rewards/sparkle.svg", {0.5f, 0.4f}, {200, 200});
    glow->SetRaycastTarget(false);
    Image* icon = ui::MakeImage(slot, "Icon", "art/items/gold.svg", {0.5f, 0.4f}, {140, 140});
    icon->SetRaycastTarget(false);
    Node* num = ui::MakeNode(slot, "Num", {0.5f, 0.88f}, {kSlotWidth, 56});
    Text* text = ui::MakeText(num, "TextNum", "", 40);
    text->SetRaycastTarget(false);
    text->SetOutline(true, {0.11f, 0.17f, 0.35f, 1}, 3);
    slot->AddComponent<MultiItemGetElement>();
    slot->SetActive(false);
  }
  window.AddComponent<MultiItemGetWindow>();
}

void MultiItemGetWindow::Open(std::vector<RewardItem> rewards, std::function<void()> closed) {
  reward_pop_up::Open(
      kType,
      [&rewards](Node& w, std::function<void()> done) {
        if (auto* popup = w.GetComponent<MultiItemGetWindow>()) popup->Show(std::move(rewards), std::move(done));
      },
      std::move(closed));
}

void MultiItemGetWindow::Awake() {
  gInstance = this;
  Node& w = GetNode();
  mBG = w.FindChild("BG");
  mTapToContinue = w.FindChild("TapToContinue");
  mCoinStartPos = w.FindChild("CoinStartPos");
  if (Node* grid = w.FindChild("Slots"))
    for (const auto& slot : grid->Children()) mElementList.push_back(slot.get());
  if (mBG) ClickListener::Get(mBG)->onClick = [this](Node*) { Close_Click(); };
  mAc_ESC = [this](Node*) { Close_Click(); };
}

void MultiItemGetWindow::Start() {
  ApplyTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { ApplyTexts(); });
}

void MultiItemGetWindow::ApplyTexts() {
  if (mTapToContinue)
    if (Node* n = mTapToContinue->FindChild("TextTap")) reward_pop_up::ApplyTapText(n->GetComponent<Text>());
}

// Can run again before a close: a callback still waiting is chained with the new one, and the
// pending tap prompt is cancelled. Rewards beyond the last slot are not drawn but stay in
// rewards_, so Close_Click still counts their coins.
void MultiItemGetWindow::Show(std::vector<RewardItem> rewards, std::function<void()> closed) {
  closed_ = reward_pop_up::Chain(std::move(closed_), std::move(closed));
  rewards_ = std::move(rewards);
  Tweens().KillOwner(this);
  int filled = 0;
  const int shown = int(std::min(rewards_.size(), mElementList.size()));
  for (size_t i = 0; i < mElementList.size(); ++i) {
    Node* slot = mElementList[i];
    if (int(i) < shown) {
      // A short row stands in the middle.
      const int row = int(i) / kPerRow, col = int(i) % kPerRow;
      // Half of the row's missing width is added on the left. With 5 rewards the second row holds
      // 2, so its x anchors are (0.5 + 0.5) / 3 = 0.33 and (1.5 + 0.5) / 3 = 0.67.
      const int inRow = std::min(kPerRow, shown - row * kPerRow);
      const float x = (float(col) + 0.5f + float(kPerRow - inRow) / 2) / kPerRow;
      const float y = shown <= kPerRow ? 0.5f : (float(row) + 0.5f) / 2;
      slot->Rect()->SetAnchor({x, y});
      slot->Rect()->SetPivot({0.5f, 0.5f});
      slot->SetActive(true);
      if (auto* e = slot->GetComponent<MultiItemGetElement>()) e->Setup(rewards_[i], kSlotDelay * float(filled));
      ++filled;
    } else {
      slot->SetActive(false);
    }
  }
  // The prompt waits one delay step per filled slot: 5 rewards give 0.5 s, while the last icon
  // starts at 0.4 s. The wait holds back only the prompt, not the closing tap.
  if (mTapToContinue) {
    mTapToContinue->SetActive(false);
    Sequence{}.AppendInterval(kSlotDelay * float(filled)).Call([this] { mTapToContinue->SetActive(true); }).Run(this);
  }
}

void MultiItemGetWindow::Close_Click() {
  if (!GetNode().ActiveInHierarchy()) return;
  AudioManager::Instance().PlaySound(reward_pop_up::kClickSound);
  // The callback leaves the member before the window hides, so a second close cannot run it again.
  std::function<void()> closed = std::move(closed_);
  closed_ = nullptr;
  int coins = 0;
  for (const RewardItem& r : rewards_)
    if (r.Kind == ItemKind::gold) coins += r.Count;
  const bool fly = coins >= 1 && reward_pop_up::CoinFlightAllowed(
                                     {"LevelPreviewWindow", "DeepSeaWindow", "FatherDayCopyWindow", "PassWindow"});
  const Vec2 from = reward_pop_up::ScreenCentre(mCoinStartPos);
  PanelHelper::Instance().HideWindow(kType);
  if (fly) {
    reward_pop_up::FlyCoins(from, coins, std::move(closed));
    return;
  }
  if (closed) closed();
}

// Stops a prompt that is still waiting and turns the slots off, so the next showing does not begin
// with old rewards.
void MultiItemGetWindow::OnDisable() {
  Tweens().KillOwner(this);
  for (Node* slot : mElementList) slot->SetActive(false);
  if (mTapToContinue) mTapToContinue->SetActive(false);
}

}  // namespace pf

/*
 * Lays out the shop's product list and slides its rows into place. BuildLayout turns four flags
 * into positions, delays and a content height without touching any node; Refresh gathers those
 * flags from the inventory, the gift manager and sExpanded, binds the rows and passes each to
 * SlideIn. Refresh runs on every enable and again when the show-all button expands the list. Row
 * order is fixed, since row i shows entry i of the pack table, and only positions change.
 */
#include "shop/shop_item_widget.hpp"

#include "engine/motion/tween.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/safe_area_manager.hpp"
#include "player/commodities/pack_table.hpp"
#include "player/player_data_manager.hpp"
#include "shop/gift_package_manager.hpp"
#include "shop/shop_element.hpp"
#include "shop/shop_time_limit_pack_element.hpp"
#include "shop/shop_ui.hpp"

namespace pf {
namespace {

constexpr float kRowX = 10;
constexpr float kHiddenY = 1000;
constexpr float kPackStep = 350;
constexpr float kCoinStep = 130;
constexpr float kTopMargin = 120;
constexpr float kGiftShift = 345;
constexpr float kGiftDelay = 0.1f;
constexpr float kGiftRowY = -110;
constexpr float kSlideFrom = 800;
constexpr float kTopStripHeight = 190;

ShopElementFadeInInfo At(float y, float delay) { return {true, {kRowX, y}, delay}; }
ShopElementFadeInInfo Hidden() { return {false, {kRowX, kHiddenY}, 0}; }

}  // namespace

// Positions are first set as if there were neither margin nor gift, then shifted as a whole at the
// end. Hidden rows are shifted too, which has no effect because SlideIn only switches them off.
ShopItemWidget::Layout ShopItemWidget::BuildLayout(bool N, bool P, bool E, bool gift) {
  Layout l;
  auto& r = l.rows;
  if (E) {
    for (int i = 0; i < kPackRows; ++i) {
      // For a payer slot is 5 - i: row 5 goes to y 0 with no delay, and row 0 to -1750 with a
      // delay of 0.5.
      const int slot = P ? kPackRows - 1 - i : i;  // payers see the biggest pack first
      r[i] = At(-kPackStep * slot, 0.1f * slot);
    }
    // Coin rows follow the six pack slots, 6 * 350 = 2100 down: row 6 is at -2100 with delay 0.6,
    // row 11 at -2750 with delay 1.1.
    for (int i = kPackRows; i < kRowCount; ++i)
      r[i] = At(-2100 - kCoinStep * (i - kPackRows), 0.1f * i);
    if (N) {
      r[0] = Hidden();
      // Closes the gap left by row 0. For a payer it was the last pack, so only the coin rows move
      // up, row 6 from -2100 to -1750. Otherwise it was the first, and everything from row 1 on
      // moves up, row 1 from -350 to 0.
      for (int i = P ? kPackRows : 1; i < kRowCount; ++i) {
        r[i].destPos.y += kPackStep;
        r[i].delay -= 0.1f;
      }
    }
    l.button = Hidden();
  } else {
    r.fill(Hidden());
    // Collapsed, the one pack shown is row 0, or row 1 once the novice pack has been bought.
    if (N) r[1] = At(0, 0);
    else r[0] = At(0, 0);
    r[6] = At(-350, 0.1f);
    r[7] = At(-480, 0.2f);
    r[8] = At(-610, 0.3f);
    l.button = At(-860, 0.4f);
  }
  // The button is left out because its -860 already allows for the margin: row 8 ends at -610 -
  // 120 = -730, one coin step of 130 above it.
  for (auto& e : r) e.destPos.y -= kTopMargin;
  // The expanded height drops by one pack step, from 3120 to 2770, when the novice row is hidden.
  l.contentHeight = E ? (N ? 2770 : 3120) : 900;
  l.giftShown = gift;
  // Makes room for the gift row above the list and starts the other rows 0.1 later, so the gift
  // leads.
  if (gift) {
    for (auto& e : r) {
      e.destPos.y -= kGiftShift;
      e.delay += kGiftDelay;
    }
    l.button.destPos.y -= kGiftShift;
    l.button.delay += kGiftDelay;
    l.contentHeight += 500;
  }
  return l;
}

ShopItemWidget& ShopItemWidget::Build(Node* parent) {
  Node* widget = ui::MakeStretched(parent, "ShopItemWidget");
  auto* w = widget->AddComponent<ShopItemWidget>();
  Node* view = ui::MakeStretched(widget, "ScrollRect");
  auto* hit = view->AddComponent<Image>();  // drags between rows still scroll
  hit->SetColor({1, 1, 1, 0});
  view->AddComponent<Mask>();
  w->mScrollRect = view->AddComponent<ScrollView>();
  w->mScrollRect->SetVertical(true);
  w->mScrollRect->SetHorizontal(false);
  Node* content = ui::MakeNode(view, "Content", {0.5f, 0}, {kContentWidth, 900});
  w->mContent = content->Rect();
  w->mScrollRect->SetContent(w->mContent);
  for (int i = 0; i < kRowCount; ++i) {
    ShopElement& row = ShopElement::Build(content, "ShopElement" + std::to_string(i), i < kPackRows);
    // Set before the first Bind, which reads the key to fill the name labels.
    if (i < kPackRows) row.SetNameKey(kNameKeys[i]);
    w->mElementList.push_back(&row);
  }
  w->mTimeLimitPackElement = &ShopTimeLimitPackElement::Build(content);
  // The button sits centred in a holder of its own; Refresh slides the holder, so the button's
  // position within it never changes.
  Node* showAll = ui::MakeNode(content, "ShowAll", {0, 0}, {700, 110});
  w->mButtonShowAll = shop_ui::TextButton(showAll, "ButtonShowAll", {0.5f, 0.5f}, {320, 100}, "art/ui/button_blue.svg");
  w->mTextShowAll = w->mButtonShowAll->GetNode().FindChild("Text")->GetComponent<Text>();
  w->mButtonShowAll->OnClick([w] { w->ShowAll_Click(); });
  return *w;
}

void ShopItemWidget::Start() {
  if (Node* view = &mScrollRect->GetNode(); view->Rect())
    view->Rect()->Stretch(0, kTopStripHeight + SafeAreaManager::Instance().GetTopInset(), 0,
                          SafeAreaManager::Instance().GetBottomInset());
  SetTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { SetTexts(); });
}

void ShopItemWidget::SetTexts() { shop_ui::ApplyKey(mTextShowAll, "ShowAll"); }

void ShopItemWidget::OnEnable() {
  Refresh();
  if (mScrollRect) mScrollRect->SetVerticalPosition(1);  // every opening starts at the top
}

void ShopItemWidget::OnDisable() {
  sExpanded = false;  // every opening starts collapsed
  // Stops row slides that are still running or waiting when the list is hidden.
  for (ShopElement* row : mElementList) Tweens().KillOwner(&row->GetNode());
}

void ShopItemWidget::ShowAll_Click() {
  // Set before Refresh, which reads it to choose the expanded layout.
  sExpanded = true;
  AudioManager::Instance().PlaySound(shop_ui::kClickSound);
  Refresh();
}

// Can be called while an earlier slide is under way: that one is stopped first, so two tweens do
// not pull the same node to different places.
void ShopItemWidget::SlideIn(Node& node, const ShopElementFadeInInfo& info) {
  Tweens().KillOwner(&node);
  if (!info.show) {
    node.SetActive(false);
    return;
  }
  node.SetActive(true);
  // Laid out with y upwards from the list's top; the canvas counts y downwards.
  const Vec2 dest{info.destPos.x, -info.destPos.y};
  // Placed at the start point right away, so the row waits out its delay off to the right. A
  // layout target of {10, -470} starts at {810, 470} and ends at {10, 470}, and 810 lies beyond
  // the 720-wide content.
  node.Rect()->SetAnchoredPosition({dest.x + kSlideFrom, dest.y});
  AnchoredMoveTo(*node.Rect(), dest, kTweenDuration, Ease::OutBack).SetDelay(info.delay).Run();
}

void ShopItemWidget::Refresh() {
  const auto& inv = PlayerDataManager::Instance().Inventory();
  auto& gifts = GiftPackageManager::Instance();
  // A gift with less than a whole second left counts as none.
  auto gift = gifts.GetRemainingSeconds() >= 1 ? gifts.GetCurrentGift() : std::nullopt;
  Layout layout = BuildLayout(inv.noviceBought != 0, !PlayerDataManager::Instance().IsNonPayer(), sExpanded,
                              gift.has_value());
  if (mContent) mContent->SetSizeDelta({kContentWidth, layout.contentHeight});
  if (mTimeLimitPackElement) {
    Node& giftRow = mTimeLimitPackElement->GetNode();
    Tweens().KillOwner(&giftRow);
    giftRow.SetActive(gift.has_value() && shop_ui::IsOffered(gift->mCommodityId));
    if (giftRow.ActiveSelf()) {
      mTimeLimitPackElement->SetPack(*gift);
      // Negating kGiftRowY gives 110 down the canvas. The slide has no delay, so the gift row
      // moves before the rows below it.
      giftRow.Rect()->SetAnchoredPosition({kRowX + kSlideFrom, -kGiftRowY});
      AnchoredMoveTo(*giftRow.Rect(), {kRowX, -kGiftRowY}, kTweenDuration, Ease::OutBack).Run();
    }
  }
  const auto& packs = PackTable::Instance().GetPackList();
  for (int i = 0; i < kRowCount && i < static_cast<int>(mElementList.size()); ++i) {
    ShopElement* row = mElementList[static_cast<std::size_t>(i)];
    ShopElementFadeInInfo info = layout.rows[static_cast<std::size_t>(i)];
    if (i < static_cast<int>(packs.size())) {
      row->Bind(packs[static_cast<std::size_t>(i)]);
      // A product the store does not sell is not offered.
      if (!shop_ui::IsOffered(packs[static_cast<std::size_t>(i)].mCommodityId)) info.show = false;
    }
    SlideIn(row->GetNode(), info);
  }
  if (mButtonShowAll) SlideIn(*mButtonShowAll->GetNode().Parent(), layout.button);
}

}  // namespace pf

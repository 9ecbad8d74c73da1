/*
 * Builds the shop window and places its product rows each time it is shown. Fill creates the node
 * tree and adds the component, Awake finds the nodes by name and computes the anchors, and Start
 * fits the title and list to the safe area and sets the texts. Each OnEnable then runs Refresh,
 * which binds packs to rows by index and asks Layout where each row goes. Layout depends on its
 * arguments alone, so the ordering can be checked without a window.
 */
#include "shop/coins_and_remove_ads_window.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/safe_area_manager.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/native/shop_ads_manager.hpp"
#include "platform/platform_bridge.hpp"
#include "player/commodities/pack_table.hpp"
#include "player/player_data_manager.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "shop/ads_button_effect.hpp"
#include "shop/remove_ads_widget.hpp"
#include "shop/shop_element.hpp"
#include "shop/shop_item_widget.hpp"
#include "shop/shop_ui.hpp"

namespace pf {
namespace {

constexpr float kNoviceGap = 330;
constexpr float kHiddenCoinGap = 135;
constexpr float kTitleHeight = 200;
constexpr float kPayerBanner = 126;
constexpr int kNoviceRow = 0;

}  // namespace

// Walks the rows in display order, gathering in offset the height of the rows left out so that
// later ones move up. N drops the novice row and P reverses the six pack rows. With the anchors
// from Awake and both false, rows 0 to 5 stay on their anchors, rows 6 and 7 are hidden, and row 8
// goes to 2330 - 270 = 2060, the place row 6 would have had. With N true, row 1 moves from 360 to
// 30 and row 8 to 1730.
std::vector<CoinsAndRemoveAdsWindow::Placement> CoinsAndRemoveAdsWindow::Layout(bool N, bool P,
                                                                                const std::vector<float>& anchors) {
  std::vector<Placement> out(kRowCount);
  std::vector<int> order;
  // Only the first six rows change places; the novice row then comes last among them, at position
  // 5.
  if (P) order = {5, 4, 3, 2, 1, 0};
  else order = {0, 1, 2, 3, 4, 5};
  for (int i = 6; i < kRowCount; ++i) order.push_back(i);
  float offset = 0;
  for (std::size_t pos = 0; pos < order.size(); ++pos) {
    const int row = order[pos];
    if (pos >= anchors.size()) continue;  // no anchor: the row stays hidden
    if (row == kNoviceRow) {
      if (N) offset += kNoviceGap;
      else out[row] = {true, anchors[pos]};
      continue;
    }
    // Tested by position, but the coin rows are never reordered, so these are rows 6 and 7 for
    // payers and non-payers alike. Their entries keep the default, not shown.
    if (pos == 6 || pos == 7) {
      offset += kHiddenCoinGap;
      continue;
    }
    out[row] = {true, anchors[pos] - offset};
  }
  return out;
}

void CoinsAndRemoveAdsWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  Image* bg = ui::MakeImage(&window, "BG", "art/app/shop/shop_background.svg", {0.5f, 0.5f}, {720, 1280});
  bg->GetNode().Rect()->Stretch();
  bg->SetRaycastTarget(true);
  Node* view = ui::MakeStretched(&window, "ScrollRect");
  view->AddComponent<Image>()->SetColor({1, 1, 1, 0});
  view->AddComponent<Mask>();
  auto* sv = view->AddComponent<ScrollView>();
  sv->SetVertical(true);
  sv->SetHorizontal(false);
  Node* content = ui::MakeNode(view, "Content", {0.5f, 0}, {720, 2865});
  sv->SetContent(content->Rect());
  for (int i = 0; i < kRowCount; ++i) {
    // Rows are created in index order, which Awake and Refresh rely on to match row i with pack i.
    ShopElement& row = ShopElement::Build(content, "ShopElement" + std::to_string(i), i < ShopItemWidget::kPackRows);
    // The name keys are indexed by pack row, so the coin rows must not reach this lookup.
    if (i < ShopItemWidget::kPackRows) row.SetNameKey(ShopItemWidget::kNameKeys[i]);
  }
  Node* title = ui::MakeNode(&window, "Title", {0.5f, 0}, {720, kTitleHeight});
  ui::MakeImage(title, "Strip", "art/app/shop/top_strip.svg", {0.5f, 0.5f}, {720, kTitleHeight})->SetRaycastTarget(true);
  shop_ui::Label(title, "Text_1", {0.5f, 0.3f}, {400, 64}, 46, {1, 1, 1, 1})->SetOutline(true, shop_ui::kDark, 3);
  Text* line = shop_ui::Label(title, "Text_2", {0.42f, 0.66f}, {320, 50}, 28, {1, 1, 1, 1});  // left of the video button
  line->SetOutline(true, shop_ui::kDark, 2);
  line->SetBestFit(true, 16);
  ui::MakeImage(title, "Image1", "art/app/shop/gift_box.svg", {0.08f, 0.66f}, {70, 70})->SetRaycastTarget(false);
  ui::MakeButton(title, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.94f, 0.35f});
  // Free coins for a video, animated as every advert button is.
  Button* video = shop_ui::TextButton(title, "ButtonFreeCoins", {0.87f, 0.76f}, {150, 60}, "art/ui/button_blue.svg");
  video->GetNode().FindChild("Text")->GetComponent<Text>()->SetText("+" + std::to_string(kFreeCoinVideoReward));
  Image* film = ui::MakeImage(&video->GetNode(), "Video", "art/level_ui/start_video_icon.svg", {0.12f, 0.5f}, {48, 48});
  film->SetRaycastTarget(false);
  dialog_kit::LabelBeside(video->GetNode().FindChild("Text"), &film->GetNode());
  AdsButtonEffectWidget::Decorate(video->GetNode());
  video->OnClick([] {
    AudioManager::Instance().PlaySound(shop_ui::kClickSound);
    auto& receiver = Platform().Receiver();
    // Set before the video is requested, so the receiver already holds the placement when playback
    // is asked for.
    receiver.SetCurrentPlacement(RewardedVideoPlacement::freeCoin_ShopUI);
    receiver.PlayVideoAds("shop");
  });
  RemoveAdsWidget::Build(&window);
  // Added after the whole tree exists, because Awake looks up its children by name.
  window.AddComponent<CoinsAndRemoveAdsWindow>();
}

void CoinsAndRemoveAdsWindow::Awake() {
  Node& w = GetNode();
  mTitle = w.FindChild("Title");
  mText_1 = shop_ui::FindText(w, "Text_1");
  mText_2 = shop_ui::FindText(w, "Text_2");
  if (Node* v = w.FindChild("ScrollRect")) {
    mScrollRect = v->GetComponent<ScrollView>();
    if (Node* c = v->FindChild("Content")) {
      mContent = c->Rect();
      // Refresh uses an element's position in this list as its row number, so the children of
      // Content must stay in row order.
      for (const auto& child : c->Children())
        if (auto* e = child->GetComponent<ShopElement>()) mElementList.push_back(e);
    }
  }
  // The anchors: six pack rows, then the coin rows.
  for (int i = 0; i < kRowCount; ++i) mEntireList.push_back(i < 6 ? 20.f + 340.f * i : 2060.f + 135.f * (i - 6));
  // Shared by the close button and mAc_ESC, so both play the click and hide the window in the same
  // way.
  auto close = [] {
    AudioManager::Instance().PlaySound(shop_ui::kClickSound);
    PanelHelper::Instance().HideWindow(kType);
  };
  if (Button* b = shop_ui::FindButton(w, "ButtonClose")) b->OnClick(close);
  mAc_ESC = [close](Node*) { close(); };
}

void CoinsAndRemoveAdsWindow::Start() {
  const float top = SafeAreaManager::Instance().GetTopInset(), bottom = SafeAreaManager::Instance().GetBottomInset();
  if (mTitle && mTitle->Rect()) mTitle->Rect()->SetAnchoredPosition({0, top});
  // The list begins below the shifted title: with a top inset of 40, the title sits at y 40 and
  // the list's top edge at 240.
  if (mScrollRect) mScrollRect->GetNode().Rect()->Stretch(0, kTitleHeight + top, 0, bottom);
  SetTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { SetTexts(); });
}

void CoinsAndRemoveAdsWindow::SetTexts() {
  shop_ui::ApplyKey(mText_1, "Shop");
  shop_ui::ApplyKey(mText_2, "BuyCoins&RemoveAds");
}

void CoinsAndRemoveAdsWindow::OnEnable() {
  WindowBase::OnEnable();
  // Done before Refresh, so the rows are bound after the daily reset.
  Platform().ShopAds().ResetDaily();
  Refresh();
}

void CoinsAndRemoveAdsWindow::Refresh() {
  const auto& inv = PlayerDataManager::Instance().Inventory();
  const bool payer = !PlayerDataManager::Instance().IsNonPayer();
  if (mScrollRect) mScrollRect->SetVerticalPosition(1);
  // The two heights differ by 330, the same as kNoviceGap, so the content shrinks by as much as
  // Layout moves the rows up. Change them together.
  if (mContent) mContent->SetSizeDelta({720, inv.noviceBought ? 2535.f : 2865.f});
  const auto& packs = PackTable::Instance().GetPackList();
  auto placements = Layout(inv.noviceBought != 0, payer, mEntireList);
  for (std::size_t i = 0; i < mElementList.size(); ++i) {
    ShopElement* row = mElementList[i];
    const bool hasPack = i < packs.size();
    if (hasPack) row->Bind(packs[i]);
    // hasPack comes first to keep packs[i] in range when there are fewer packs than rows. Layout
    // knows nothing of IsOffered, so a row hidden by that test alone leaves its space empty.
    const bool shown = hasPack && placements[i].shown && shop_ui::IsOffered(packs[i].mCommodityId);
    row->GetNode().SetActive(shown);
    if (shown) row->GetNode().Rect()->SetAnchoredPosition({10, placements[i].y});
  }
  // The banner's own active flag makes this run once: after it is hidden for a payer, later
  // refreshes skip the block. The list's top edge is set to 200 - 126 = 74 plus the top inset.
  if (Node* banner = mTitle ? mTitle->FindChild("Image1") : nullptr; banner && banner->ActiveSelf() && payer) {
    banner->SetActive(false);
    if (mScrollRect) {
      RectTransform* r = mScrollRect->GetNode().Rect();
      r->Stretch(0, kTitleHeight - kPayerBanner + SafeAreaManager::Instance().GetTopInset(), 0,
                 SafeAreaManager::Instance().GetBottomInset());
    }
  }
}

}  // namespace pf

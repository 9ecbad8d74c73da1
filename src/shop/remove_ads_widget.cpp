/*
 * Shows a panel at the bottom of its window that sells the ad removal, and takes it away once ads
 * are removed. Build creates the nodes with the group hidden. Each enable then starts two tasks
 * owned by the widget: one waits, checks Wanted and slides the panel in, the other polls the
 * inventory until the purchase has arrived. Disabling stops both and hides the group, so the next
 * enable starts afresh.
 */
#include "shop/remove_ads_widget.hpp"

#include "engine/motion/task.hpp"
#include "engine/motion/tween.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/safe_area_manager.hpp"
#include "player/commodities/pack_table.hpp"
#include "player/player_data_manager.hpp"
#include "player/progress_manager.hpp"
#include "shop/shop_ui.hpp"

namespace pf {
namespace {

constexpr double kShowAfter = 0.5;
constexpr float kSlideFrom = 200;
constexpr float kSlideSeconds = 0.2f;

bool AdsRemoved() { return PlayerDataManager::Instance().Inventory().GetRemoveAds() == 1; }

// Wanted is asked after the wait, so the answer reflects the state at the moment of showing.
Task ResetRemoveAdsWidget(RemoveAdsWidget* w) {
  co_await Seconds(kShowAfter);
  if (!RemoveAdsWidget::Wanted()) {
    w->mGroup->SetActive(false);
    co_return;
  }
  w->mGroup->SetActive(true);
  // The canvas counts y downwards, so the panel starts 200 units below its place and rises to 0.
  w->mBG->Rect()->SetAnchoredPosition({0, kSlideFrom});
  AnchoredMoveTo(*w->mBG->Rect(), {0, 0}, kSlideSeconds, Ease::OutSine).Run();
}

// Looks once a second and ends after hiding the group. If ads are already removed, the loop is
// skipped and the group is hidden at once.
Task UpdateAdsStatus(RemoveAdsWidget* w) {
  while (!AdsRemoved()) co_await Seconds(1);
  w->mGroup->SetActive(false);
}

}  // namespace

// All three conditions must hold: at level number 20 the panel stays away, at 21 it may appear if
// the store offers the product.
bool RemoveAdsWidget::Wanted() {
  return !AdsRemoved() && ProgressManager::Instance().CurrentLevelNumber() >= kFromLevel &&
         shop_ui::IsOffered(kCommodity);
}

RemoveAdsWidget& RemoveAdsWidget::Build(Node* parent) {
  Node* holder = ui::MakeNode(parent, "RemoveAdsWidget", {0.5f, 1}, {720, 160});
  auto* w = holder->AddComponent<RemoveAdsWidget>();
  Node* group = ui::MakeStretched(holder, "Group");
  Image* bg = ui::MakeImage(group, "BG", "art/app/shop/remove_ads_panel.svg", {0.5f, 0.5f}, {720, 160});
  bg->SetRaycastTarget(true);
  ui::MakeImage(&bg->GetNode(), "Icon", "art/items/remove_ads.svg", {0.1f, 0.5f}, {100, 100})->SetRaycastTarget(false);
  w->mText_1 = shop_ui::Label(&bg->GetNode(), "Text_1", {0.37f, 0.5f}, {260, 80}, 36);  // between the icon and Buy
  Button* buy = shop_ui::TextButton(&bg->GetNode(), "ButtonBuy", {0.84f, 0.5f}, {200, 92});
  buy->GetNode().FindChild("Text")->SetName("TextPrice");
  w->mGroup = group;
  w->mBG = &bg->GetNode();
  w->mButtonBuy = buy;
  w->mTextPrice = buy->GetNode().FindChild("TextPrice")->GetComponent<Text>();
  buy->OnClick([] {
    AudioManager::Instance().PlaySound(shop_ui::kClickSound);
    shop_ui::Buy(kCommodity);
  });
  // Hidden until the delayed task decides, so the panel does not flash up before its slide.
  group->SetActive(false);
  return *w;
}

void RemoveAdsWidget::Start() {
  if (auto pack = PackTable::Instance().GetPack(kCommodity); pack && mTextPrice) {
    mTextPrice->SetText(shop_ui::PriceText(*pack));
    shop_ui::ApplyLanguageStyle(mTextPrice);
  }
  // A negative y lifts the widget by the bottom inset, clear of the unsafe screen edge.
  if (GetNode().Rect()) GetNode().Rect()->SetAnchoredPosition({0, -SafeAreaManager::Instance().GetBottomInset()});
  shop_ui::ApplyKey(mText_1, "RemoveADS");
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { shop_ui::ApplyKey(mText_1, "RemoveADS"); });
}

void RemoveAdsWidget::OnEnable() {
  if (!mGroup || !mBG) return;  // still being built: it starts when its window shows
  Tasks().Start(this, ResetRemoveAdsWidget(this));
  Tasks().Start(this, UpdateAdsStatus(this));
}

void RemoveAdsWidget::OnDisable() {
  Tasks().StopOwner(this);
  if (mGroup) mGroup->SetActive(false);
}

}  // namespace pf

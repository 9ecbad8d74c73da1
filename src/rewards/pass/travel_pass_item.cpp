/*
 * Builds and runs the panel that sells the pass inside another window. Build assembles the nodes,
 * fills the component's fields and publishes it as Instance; Start then hooks up the button and
 * sets the texts. A click only starts the purchase and leaves the panel up: it is OnBought that
 * hides it and runs the close callback.
 */
#include "rewards/pass/travel_pass_item.hpp"

#include <string>

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "player/commodities/commodity_catalog.hpp"
#include "rewards/pass/pass_manager.hpp"
#include "rewards/pass/pass_purchase.hpp"

namespace pf {

TravelPassItem* TravelPassItem::Instance = nullptr;

TravelPassItem& TravelPassItem::Build(Node* parent) {
  Image* panel = ui::MakeImage(parent, "TravelPassItem", "art/app/pass/travel_pass_panel.svg", {0.5f, 1}, {600, 124});
  panel->SetSlice({40, 40, 40, 40});
  panel->SetRaycastTarget(true);
  Node* n = &panel->GetNode();
  ui::MakeImage(n, "Icon", "art/app/home/icon_pass.svg", {0.04f, 0.5f}, {96, 96})->SetRaycastTarget(false);
  Text* name = dialog_kit::Label(n, "TextName", {0.42f, 0.5f}, {250, 70}, 38, {1, 1, 1, 1});
  name->SetOutline(true, dialog_kit::kDark, 4);
  name->SetBestFit(true, 20);
  Button* buy = dialog_kit::TextButton(n, "ButtonBuy", {0.96f, 0.5f}, {200, 90});
  // Has to come before the FindText call below, which looks the price label up by this new name.
  buy->GetNode().FindChild("Text")->SetName("TextPrice");
  n->SetActive(false);
  auto* item = n->AddComponent<TravelPassItem>();
  item->mTextName = name;
  item->mButtonBuy = buy;
  item->mTextPrice = FindText(buy->GetNode(), "TextPrice");
  Instance = item;
  return *item;
}

void TravelPassItem::Start() {
  if (mButtonBuy) mButtonBuy->OnClick([this] { OnBuyClick(); });
  RefreshTexts();
}

// Cleared only while it still points here: a later Build may have published a newer item, which
// must stay reachable when the older one goes.
void TravelPassItem::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

TravelPassItem::~TravelPassItem() {
  if (Instance == this) Instance = nullptr;
}

void TravelPassItem::RefreshTexts() {
  if (mTextName) cover_layout::ApplyText(*mTextName, "TravelPass");
  if (mTextPrice) {
    auto c = CommodityCatalog::Instance().GetCommodity(PassManager::kProduct);
    // A product the catalogue does not know shows an empty price.
    mTextPrice->SetText(c ? c->GetPriceInfo() : std::string());
    dialog_kit::ApplyLanguageStyle(mTextPrice);
  }
}

void TravelPassItem::OnBuyClick() {
  AudioManager::Instance().PlaySound("qox_sound_button_clicked");
  PassPurchase::Buy();
}

void TravelPassItem::OnBought() {
  GetNode().SetActive(false);
  // The callback is not moved out, so another OnBought would run it again.
  if (closed_) closed_();
}

}  // namespace pf

/*
 * Builds the contents view of one gift and writes a pack's amounts into it. Build makes the nodes
 * under a panel and stores pointers to their labels in the component; SetPack later overwrites the
 * texts through those pointers. The labels start out showing their own node names, so a freshly
 * built element needs SetPack before it shows real amounts.
 */
#include "shop/gift_package_item_element.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "shop/shop_ui.hpp"

namespace pf {

GiftPackageItemElement& GiftPackageItemElement::Build(Node* panel) {
  Node* n = ui::MakeNode(panel, "GiftPackageItemElement", {0.5f, 0.6f}, {540, 320});
  auto* e = n->AddComponent<GiftPackageItemElement>();
  struct Slot {
    const char* name;
    const char* icon;
    // Address of the component's member, so the loop below can store each new label straight into
    // its field.
    Text** label;
  };
  const Slot slots[] = {
      {"TextPetPower", "art/items/pet_power.svg", &e->mTextPetPower},
      {"Text_Rocket", "art/items/prop_random_pos_rocket.svg", &e->mText_Rocket},
      {"Text_Bomb", "art/items/prop_random_pos_bomb.svg", &e->mText_Bomb},
      {"Text_ColorBall", "art/items/prop_random_pos_ball.svg", &e->mText_ColorBall},
      {"Text_Hammer", "art/items/prop_hammer.svg", &e->mText_Hammer},
      {"Text_CrossRocket", "art/items/prop_rocket_cross.svg", &e->mText_CrossRocket},
      {"Text_FerrisWheel", "art/items/prop_ferris_wheel.svg", &e->mText_FerrisWheel},
      {"TextLive", "art/items/live_infinite.svg", &e->mTextLive},
  };
  int i = 0;
  for (const auto& s : slots) {
    Node* cell = ui::MakeNode(n, std::string("Cell_") + s.name, {0, 0}, {130, 120});
    // Four cells to a row: slot 5 lands in column 1, row 1, at x = 135 and y = 80 + 125 = 205.
    cell->Rect()->SetAnchoredPosition({(i % 4) * 135.f, 80 + (i / 4) * 125.f});
    ui::MakeImage(cell, "Icon", s.icon, {0.5f, 0.35f}, {76, 76})->SetRaycastTarget(false);
    *s.label = shop_ui::Label(cell, s.name, {0.5f, 0.9f}, {130, 34}, 30, {1, 1, 1, 1});
    (*s.label)->SetOutline(true, shop_ui::kDark, 3);
    ++i;
  }
  Image* coin = ui::MakeImage(n, "Coin", "art/ui/coin.svg", {0.3f, 0.05f}, {64, 64});
  coin->SetRaycastTarget(false);
  e->mTextGold = shop_ui::Label(n, "TextGold", {0.58f, 0.05f}, {260, 64}, 46, shop_ui::kGold);
  e->mTextGold->SetOutline(true, shop_ui::kDark, 3);
  return *e;
}

void GiftPackageItemElement::SetPack(const PackInfo& p) {
  // A label that was never built is skipped. The language style is applied again after each text
  // change.
  auto set = [](Text* t, const std::string& s) {
    if (!t) return;
    t->SetText(s);
    shop_ui::ApplyLanguageStyle(t);
  };
  auto x = [](int n) { return "×" + std::to_string(n); };
  set(mTextGold, shop_ui::Thousands(p.mGold));
  set(mTextPetPower, x(p.mPetPower));
  set(mText_Rocket, x(p.mRandomPosRocket));
  set(mText_Bomb, x(p.mRandomPosBomb));
  set(mText_ColorBall, x(p.mRandomPosBall));
  set(mText_Hammer, x(p.mHammer));
  set(mText_CrossRocket, x(p.mCrossRocket));
  set(mText_FerrisWheel, x(p.mFerrisWheel));
  set(mTextLive, shop_ui::HoursOrDays(p.mInfiniteLifeHours));
}

}  // namespace pf

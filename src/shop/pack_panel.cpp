/*
 * Lays out and fills the contents block of a pack pop-up. Build creates a row for each entry of
 * kRows, and Fill later finds those rows by name, sets their counts, hides the empty ones and
 * moves the rest together. The two share no state but the node names, so Build must have run on
 * the same tree before Fill has anything to show.
 */
#include "shop/pack_panel.hpp"

#include <algorithm>
#include <vector>

#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "shop/shop_ui.hpp"

namespace pf::pack_panel {
namespace {

struct RowSpec {
  const char* name;
  const char* icon;
};
// The table order is the order on screen. Each name becomes part of the node names "Row_" and
// "Text_", which Fill spells out again.
constexpr RowSpec kRows[] = {
    {"Rocket", "art/items/prop_random_pos_rocket.svg"}, {"Bomb", "art/items/prop_random_pos_bomb.svg"},
    {"ColorBall", "art/items/prop_random_pos_ball.svg"}, {"Hammer", "art/items/prop_hammer.svg"},
    {"CrossRocket", "art/items/prop_rocket_cross.svg"},  {"FerrisWheel", "art/items/prop_ferris_wheel.svg"},
    {"Live", "art/items/live_infinite.svg"},             {"PetPower", "art/items/pet_power.svg"},
};

// Build places its first grid with the same numbers written out, so a change here needs one there.
// Four cells of 130 fill the list's width of 520.
constexpr std::size_t kPerLine = 4;
constexpr float kCellWidth = 130;
constexpr float kCellHeight = 125;

void ShowRow(Node& root, const char* name, bool shown, const std::string& text) {
  Node* row = root.FindDeep(std::string("Row_") + name);
  // A panel built without pet power has no such row, and Fill still asks for it.
  if (!row) return;
  row->SetActive(shown);
  if (Text* t = shop_ui::FindText(*row, (std::string("Text_") + name).c_str())) t->SetText(text);
}

}  // namespace

void Build(Node* panel, float top, bool withPetPower) {
  Node* list = ui::MakeNode(panel, "Contents", {0.5f, top}, {520, 250});
  list->Rect()->SetPivot({0.5f, 0});
  int i = 0;
  for (const auto& r : kRows) {
    if (!withPetPower && std::string(r.name) == "PetPower") continue;
    Node* row = ui::MakeNode(list, std::string("Row_") + r.name, {0, 0}, {125, 120});
    row->Rect()->SetAnchoredPosition({(i % 4) * 130.f, (i / 4) * 125.f});
    ui::MakeImage(row, "Icon", r.icon, {0.5f, 0.3f}, {76, 76})->SetRaycastTarget(false);
    shop_ui::Label(row, (std::string("Text_") + r.name).c_str(), {0.5f, 0.9f}, {125, 34}, 30, {1, 1, 1, 1})
        ->SetOutline(true, shop_ui::kDark, 3);
    ++i;
  }
  Image* coin = ui::MakeImage(panel, "Coin", "art/ui/coin.svg", {0.3f, top - 0.07f}, {64, 64});
  coin->SetRaycastTarget(false);
  Text* gold = shop_ui::Label(panel, "TextGold", {0.55f, top - 0.07f}, {260, 64}, 46, shop_ui::kGold);
  gold->SetOutline(true, shop_ui::kDark, 3);
}

// The unit changes at exactly 1 and 24 hours: 0.5 gives "×30m", 1 gives "×1h", 24 gives "×1d" and
// 240 gives "×10d".
std::string LifeText(float hours) {
  if (hours < 1) return "×" + shop_ui::PlainNumber(hours * 60) + "m";
  if (hours < 24) return "×" + shop_ui::PlainNumber(hours) + "h";
  return "×" + shop_ui::PlainNumber(hours / 24) + "d";
}

void Fill(Node& root, const PackInfo& p, float minLifeHours) {
  auto x = [](int n) { return "×" + std::to_string(n); };
  ShowRow(root, "Rocket", p.mRandomPosRocket >= 1, x(p.mRandomPosRocket));
  ShowRow(root, "Bomb", p.mRandomPosBomb >= 1, x(p.mRandomPosBomb));
  ShowRow(root, "ColorBall", p.mRandomPosBall >= 1, x(p.mRandomPosBall));
  ShowRow(root, "Hammer", p.mHammer >= 1, x(p.mHammer));
  ShowRow(root, "CrossRocket", p.mCrossRocket >= 1, x(p.mCrossRocket));
  ShowRow(root, "FerrisWheel", p.mFerrisWheel >= 1, x(p.mFerrisWheel));
  ShowRow(root, "PetPower", p.mPetPower >= 1, x(p.mPetPower));
  ShowRow(root, "Live", p.mInfiniteLifeHours >= minLifeHours, LifeText(p.mInfiniteLifeHours));
  if (Text* gold = shop_ui::FindText(root, "TextGold")) gold->SetText(shop_ui::Thousands(p.mGold));
  // The rows shown close up, four to a line, each line centred.
  Node* list = root.FindDeep("Contents");
  if (!list || !list->Rect()) return;
  std::vector<Node*> shown;
  // Goes by the flags ShowRow has just set, so this must follow the calls above.
  for (const auto& c : list->Children())
    if (c->ActiveSelf()) shown.push_back(c.get());
  const float width = list->Rect()->SizeDelta().x;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const std::size_t line = i / kPerLine, inLine = std::min(kPerLine, shown.size() - line * kPerLine);
    const float left = (width - inLine * kCellWidth) / 2;
    shown[i]->Rect()->SetAnchoredPosition({left + (i % kPerLine) * kCellWidth, line * kCellHeight});
  }
}

}  // namespace pf::pack_panel

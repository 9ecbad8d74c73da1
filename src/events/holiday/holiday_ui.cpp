/*
 * Holds the routines the holiday windows share: building and filling content cells, formatting
 * amounts, and starting purchases. BuildCells names each amount text from kLooks, Cells::Bind
 * later finds the texts by those names, and Set and ShowCell work through the pointers found. A
 * content that was not built has no text, and calls for it do nothing, so callers can fill every
 * content without asking which ones exist.
 */
#include "events/holiday/holiday_ui.hpp"

#include <charconv>

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/services/home_entry_links.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/platform_bridge.hpp"
#include "player/commodities/commodity_catalog.hpp"

namespace pf::holiday_ui {
namespace {

// The multiplication sign as UTF-8 bytes, independent of the source file's encoding.
constexpr const char* kTimes = "\xC3\x97";  // ×

struct ContentLook {
  const char* textName;
  const char* icon;  // an icon of the container, else an art file
  bool fromContainer;
};
// Rows are indexed by Content, so their order must follow that enum; a swapped pair would put
// amounts beside the wrong icons.
constexpr ContentLook kLooks[kContentCount] = {
    {"TextGold", "qox_shopItem_Coin", true},
    {"Text_Live", "qox_heart_Infinite", true},
    {"Text_Rocket", "qox_shopItem_Rocket", true},
    {"Text_Bomb", "qox_shopItem_Bomb", true},
    {"Text_ColorBall", "qox_shopItem_ColorBall", true},
    {"Text_Hammer", "qox_shopItem_Hammer", true},
    {"Text_CrossRocket", "qox_shopItem_CrossRocket", true},
    {"Text_FerrisWheel", "qox_shopItem_FerrisWheel", true},
    {"TextSakura", "sakura.svg", false},
    {"Text_Rocket_Minute", "rocket_minutes.svg", false},
};

// to_chars writes the shortest form that reads back as the same float: 1.5 gives "1.5" and 2 gives
// "2", where to_string would give "1.500000".
std::string Shortest(float v) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : std::to_string(v);
}

}  // namespace

std::string Art(const char* name) { return std::string(kArt) + name; }

void Click() { AudioManager::Instance().PlaySound("qox_sound_button_clicked"); }

void Key(Text* label, const char* key) {
  if (label) cover_layout::ApplyText(*label, key);
}

void ButtonKey(Button* button, const char* key) {
  if (button)
    if (Text* t = FindText(button->GetNode(), "Text")) Key(t, key);
}

void Show(Node* node, bool on) {
  if (node) node->SetActive(on);
}

void Show(Text* label, bool on) {
  if (label) label->GetNode().SetActive(on);
}

// The step runs before the first wait, so a view is current at once. It is taken by value because
// the coroutine keeps using it after the caller has returned.
Task EverySecond(std::function<void()> step) {
  for (;;) {
    step();
    co_await Seconds(1);
  }
}

std::string Times(int n) { return kTimes + std::to_string(n); }

// With minutes on, 0.25 gives "×15m". From 24 hours on the value is in days and may keep a
// fraction: 36 gives "×1.5d".
std::string LifeText(float h, bool minutes) {
  if (minutes && h < 1) return kTimes + Shortest(h * 60) + "m";
  if (h < 24) return kTimes + Shortest(h) + "h";
  return kTimes + Shortest(h / 24) + "d";
}

// 59 gives "×59m", 60 gives "×1h" and 90 also "×1h".
std::string FreeMinutesText(int m) {
  if (m <= 59) return kTimes + std::to_string(m) + "m";
  return kTimes + std::to_string(m / 60) + "h";
}

const char* TextName(Content c) { return kLooks[c].textName; }

void BuildCells(Node* parent, const std::array<CellSpot, kContentCount>& spots, float width) {
  for (int i = 0; i < kContentCount; ++i) {
    if (!spots[std::size_t(i)].built) continue;
    const ContentLook& look = kLooks[i];
    Node* cell = ui::MakeNode(parent, std::string("Cell") + look.textName, spots[std::size_t(i)].anchor, {width, 60});
    const std::string icon = look.fromContainer ? IconContainer::Instance().GetIcon(look.icon) : Art(look.icon);
    ui::MakeImage(cell, "Icon", icon, {0.13f, 0.5f}, {46, 46})->SetRaycastTarget(false);
    // The amount sits in a holder of its own: its cell is the object two levels above it.
    Node* holder = ui::MakeNode(cell, "Amount", {0.68f, 0.5f}, {width * 0.6f, 50});
    dialog_kit::Label(holder, look.textName, {0.5f, 0.5f}, {width * 0.6f, 50}, 24);
  }
}

void Cells::Bind(const Node& root) {
  for (int i = 0; i < kContentCount; ++i) text[std::size_t(i)] = FindText(root, kLooks[i].textName);
}

// Climbs from text to holder to cell, the nesting BuildCells creates; another level there would
// make ShowCell hide the wrong node.
Node* Cells::Cell(Content c) const {
  Text* t = text[std::size_t(c)];
  Node* holder = t ? t->GetNode().Parent() : nullptr;
  return holder ? holder->Parent() : nullptr;
}

void Cells::Set(Content c, const std::string& value) const {
  if (Text* t = text[std::size_t(c)]) {
    t->SetText(value);
    dialog_kit::ApplyLanguageStyle(t);
  }
}

void Cells::ShowCell(Content c, bool on) const { Show(Cell(c), on); }

bool CollectRunning(Collect which) {
  HomeEntryLinks& l = EntryLinks();
  const bool bells = entry_links::Flag(l.collectActivityValid), newYear = entry_links::Flag(l.collectNewYear2023Valid);
  // Whatever is neither bells nor newYear counts as either, so one running activity is enough.
  return which == Collect::bells ? bells : which == Collect::newYear ? newYear : bells || newYear;
}

std::string PriceText(int commodityId) {
  const auto info = CommodityCatalog::Instance().GetCommodity(commodityId);
  return info ? info->GetPriceInfo() : std::string();
}

void Buy(int commodityId, const char* owner) {
  GameInterfaceManager& receiver = Platform().Receiver();
  // The store's answer is still to come: a second tap starts nothing.
  if (receiver.IsPurchasePending(commodityId)) return;
  receiver.BuyProductByIndex(commodityId, owner);
}

// Callers run this right after Buy and then once a second, which locks the button while a purchase
// is pending and frees it afterwards.
void RefreshBuyButton(Button* button, int commodityId) {
  if (button) button->SetInteractable(!Platform().Receiver().IsPurchasePending(commodityId));
}

}  // namespace pf::holiday_ui

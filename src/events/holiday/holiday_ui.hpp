#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/motion/task.hpp"
#include "engine/render/renderer.hpp"
#include "player/pack_info.hpp"

namespace pf {

class Button;
class Node;
class Text;

// What the holiday pack windows and the pick-one rows share: the content cells, their amount
// texts and the small routines around them.
namespace holiday_ui {

inline constexpr const char* kArt = "art/app/events/holiday/";
std::string Art(const char* name);

void Click();
// The key's text with the language's font; unchanged when the key has no text.
void Key(Text* label, const char* key);
void ButtonKey(Button* button, const char* key);
void Show(Node* node, bool on);
void Show(Text* label, bool on);
Task EverySecond(std::function<void()> step);

// "×" and the count.
std::string Times(int n);
// "×30m", "×1.5h", "×2d"; with `minutes` false hours stay hours below a day ("×0.5h").
std::string LifeText(float hours, bool minutes = true);
// "×4h" from an hour on (the fraction dropped), else "×45m".
std::string FreeMinutesText(int minutes);

enum Content { gold, live, rocket, bomb, colorBall, hammer, crossRocket, ferrisWheel, sakura, rocketMinute, kContentCount };
// The amount text's node name of each content ("TextGold", "Text_Live", ...).
const char* TextName(Content c);

// The cells of a pack's contents under `parent`, each a frame with its icon and, two levels
// up from its amount text, the object shown or hidden as a whole; `spots` places them.
struct CellSpot {
  Vec2 anchor;
  bool built = true;
};
void BuildCells(Node* parent, const std::array<CellSpot, kContentCount>& spots, float width);

struct Cells {
  std::array<Text*, kContentCount> text{};
  void Bind(const Node& root);
  Node* Cell(Content c) const;
  void Set(Content c, const std::string& value) const;
  void ShowCell(Content c, bool on) const;
};

// Which collect activity a pack's collect items count for while it runs.
enum class Collect { bells, newYear, either };
bool CollectRunning(Collect which);
// The catalogue's price text of the product ("" when the store has none).
std::string PriceText(int commodityId);
// Starts the store purchase for `owner` unless that product's is still in flight.
void Buy(int commodityId, const char* owner);
// The buy button takes taps again once no purchase of its product is in flight.
void RefreshBuyButton(Button* button, int commodityId);

}  // namespace holiday_ui
}  // namespace pf

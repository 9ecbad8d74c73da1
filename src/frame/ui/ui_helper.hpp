#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "board/item_types.hpp"
#include "engine/render/renderer.hpp"
#include "player/reward_item.hpp"

namespace pf {

class Button;
class Image;
class Node;
class Text;

// A window's widgets by name (anywhere below the root), looked up once when it binds its fields.
Text* FindText(const Node& root, std::string_view name);
Button* FindButton(const Node& root, std::string_view name);
Image* FindImage(const Node& root, std::string_view name);

// Shared UI routines every window uses.
class UIHelper {
 public:
  // The dim colour of every guide.
  static constexpr Color DimColor{0.4f, 0.4f, 0.4f, 1.f};

  // "00:00" for a negative value; from an hour on H:MM:SS (hours at least two digits);
  // below an hour MM:SS, or 00:MM:SS when hours are forced.
  static std::string FormatTime(int seconds, bool forceHours = false);
  // "12,345": a count with group separators.
  static std::string FormatGrouped(int n);
  // Stars of a result fraction: 0 below 0.32, 1 below 0.71, 2 below 0.99, else 3
  // (an infinite or undefined fraction too).
  static int GetStarCount(float fraction);
  // Marks 1..18 → "tpIn_1", "tpOut_1", … "tpIn_9", "tpOut_9"; other marks → "".
  static std::string GetTeleportSprite(int mark);

  // The standard pop-in: the panel shows at scale 0.2, grows to 1.05 (0.2 s), settles to
  // (0.95, 0.975) (0.1 s) and 1 (0.1 s), out-sine; the background image (if any) starts
  // clear and fades to alpha 0.8 in 0.3 s.
  static void UI_Open(Node* panel, Node* background = nullptr);
  // The standard close: the panel hides at once, the background image fades to 0 in 0.2 s,
  // `done` runs 0.2 s later.
  static void UI_Close(Node* panel, Node* background, std::function<void()> done);
  // Every renderer under the object (inactive ones too) takes the order.
  static void SetSortingOrder(Node* object, int order);
  // Tints every image and text under the object (inactive ones too), keeping each alpha.
  static void SetUIColor(Node* object, Color color);
  // Tints every sprite renderer under the object (inactive ones too), keeping each alpha.
  static void SetSpriteColor(Node* object, Color color);

  // The display colour of a cube colour (white for none and autoMax).
  static Color GetCubeColor(EColorType colour);
  // Goal icon sprite name of a cube colour, "qox_cube_yellow" … "qox_cube_orange"; empty for a
  // cube of no real colour. Other kinds' goal icons come with their element views.
  static std::string GetTargetSpriteName(EItemType kind, EColorType colour);
  // Shop sprite name of a booster kind; empty for kinds the shop does not sell.
  static std::string GetShopItemSprite(ItemKind kind);
  // Exact value names; "duck" → bear, "mianBao" → pencil, "smallChicken" → cakeBox; unknown
  // → autoMax. The name table belongs to the board's kinds.
  static EItemType ParseItemType(std::string_view text) { return pf::ParseItemType(text); }
  static EColorType ParseColorType(std::string_view text) { return pf::ParseColorType(text); }
};

}  // namespace pf

/*
 * Offers windows a set of stateless helpers. One half turns numbers and kinds into texts, colours
 * and sprite names; the other works on nodes, animating a panel or changing a whole subtree. The
 * animations are handed to the tween system and the calls return at once, so code that must wait
 * for a close belongs in its callback. A null node is skipped, not treated as an error.
 */
#include "frame/ui/ui_helper.hpp"

#include <cstdio>

namespace pf {
namespace {
constexpr int kSecondsPerHour = 3600;
constexpr int kTeleportMarks = 18;
}  // namespace

std::string UIHelper::FormatGrouped(int n) {
  // Widened before the sign is turned, because the lowest int has no positive counterpart in int.
  // The minus is added at the end, so the grouping counts digits only.
  std::string digits = std::to_string(n < 0 ? -static_cast<long long>(n) : n), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits still to come make full groups: in 12345 that is at i = 2
    // with three left, giving "12,345". The test on i keeps 123456 from starting with a comma.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return n < 0 ? "-" + out : out;
}

std::string UIHelper::FormatTime(int seconds, bool forceHours) {
  if (seconds < 0) return "00:00";
  int hours = seconds / kSecondsPerHour;
  // The minutes are those left over from full hours: 3725 seconds make 62 minutes, of which 2
  // remain, so the result is "01:02:05".
  int minutes = seconds / 60 % 60;
  int secs = seconds % 60;
  char buffer[32];
  if (hours > 0) std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", hours, minutes, secs);
  else if (forceHours) std::snprintf(buffer, sizeof buffer, "00:%02d:%02d", minutes, secs);
  else std::snprintf(buffer, sizeof buffer, "%02d:%02d", minutes, secs);
  return buffer;
}

int UIHelper::GetStarCount(float fraction) {
  // Written so that NaN falls through every test to 3.
  if (fraction < 0.32f) return 0;
  // A fraction equal to a bound gets the higher count, so 0.71f earns two stars.
  if (fraction < 0.71f) return 1;
  if (fraction < 0.99f) return 2;
  return 3;
}

std::string UIHelper::GetTeleportSprite(int mark) {
  if (mark < 1 || mark > kTeleportMarks) return {};
  // An odd mark and the even one after it share a number: 5 and 6 both give 3, hence "tpIn_3" and
  // "tpOut_3".
  int pair = (mark + 1) / 2;
  return (mark % 2 == 1 ? "tpIn_" : "tpOut_") + std::to_string(pair);
}

}  // namespace pf

// ---- node routines ----

#include <vector>

#include "engine/fx/sprite_renderer.hpp"
#include "engine/motion/sequence.hpp"
#include "engine/motion/tween.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/sortable.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/text.hpp"

namespace pf {
namespace {
constexpr float kOpenStartScale = 0.2f;
constexpr Vec2 kOpenOvershoot{1.05f, 1.05f};
constexpr Vec2 kOpenSettle{0.95f, 0.975f};
constexpr float kOpenGrowSeconds = 0.2f;
constexpr float kOpenSettleSeconds = 0.1f;
constexpr float kBackgroundAlpha = 0.8f;
constexpr float kBackgroundFadeInSeconds = 0.3f;
constexpr float kCloseSeconds = 0.2f;

// Takes only the tint's red, green and blue; the caller passes the alpha to keep, so a faded
// element stays faded.
Color Tinted(Color tint, float alpha) { return {tint.r, tint.g, tint.b, alpha}; }
}  // namespace

void UIHelper::UI_Open(Node* panel, Node* background) {
  if (!panel) return;
  panel->SetActive(true);
  // An opening still running on this panel would go on changing the scale against the new one.
  // This also ends a close still waiting on the panel, which is the case when it was closed
  // without a background.
  Tweens().KillOwner(panel);
  panel->SetLocalScale(kOpenStartScale);
  Sequence{}
      .Append(ScaleTo(*panel, kOpenOvershoot, kOpenGrowSeconds, Ease::OutSine))
      .Append(ScaleTo(*panel, kOpenSettle, kOpenSettleSeconds, Ease::OutSine))
      .Append(ScaleTo(*panel, Vec2{1, 1}, kOpenSettleSeconds, Ease::OutSine))
      .Run(panel);
  if (auto* image = background ? background->GetComponent<Image>() : nullptr) {
    image->SetAlpha(0);
    FadeTo(*image, kBackgroundAlpha, kBackgroundFadeInSeconds).Run();
  }
}

void UIHelper::UI_Close(Node* panel, Node* background, std::function<void()> done) {
  if (panel) panel->SetActive(false);
  if (auto* image = background ? background->GetComponent<Image>() : nullptr)
    FadeTo(*image, 0, kCloseSeconds).Run();
  // Owned by the background when there is one, so the callback dies with the window.
  const void* owner = background ? static_cast<const void*>(background) : static_cast<const void*>(panel);
  // The wait is as long as the fade, so `done` comes when the background has cleared. It is moved
  // into the sequence because it runs after this function has returned.
  Sequence{}.AppendInterval(kCloseSeconds).Call([done = std::move(done)] {
    if (done) done();
  }).Run(owner);
}

void UIHelper::SetSortingOrder(Node* object, int order) {
  if (!object) return;
  std::vector<Sortable*> all;
  object->GetComponentsInChildren(all, true);
  // All get the same number, so different orders set earlier within the subtree are lost.
  for (Sortable* s : all) s->SetSortingOrder(order);
}

void UIHelper::SetUIColor(Node* object, Color color) {
  if (!object) return;
  std::vector<Graphic*> graphics;
  object->GetComponentsInChildren(graphics, true);
  for (Graphic* g : graphics) g->SetColor(Tinted(color, g->GetColor().a));
}

void UIHelper::SetSpriteColor(Node* object, Color color) {
  if (!object) return;
  std::vector<SpriteRenderer*> sprites;
  object->GetComponentsInChildren(sprites, true);
  for (SpriteRenderer* s : sprites) s->SetColor(Tinted(color, s->GetColor().a));
}

Color UIHelper::GetCubeColor(EColorType colour) {
  switch (colour) {
    case EColorType::yellow: return Color::FromHex(0xffd23fff);
    case EColorType::red: return Color::FromHex(0xff5a5aff);
    case EColorType::blue: return Color::FromHex(0x3fa9ffff);
    case EColorType::green: return Color::FromHex(0x4cd964ff);
    case EColorType::purple: return Color::FromHex(0xb36bffff);
    case EColorType::orange: return Color::FromHex(0xff9f1aff);
    default: return Color{};
  }
}

std::string UIHelper::GetTargetSpriteName(EItemType kind, EColorType colour) {
  // The names must stand in the order of EColorType from yellow on, since a colour's distance from
  // yellow is its index here: yellow takes entry 0.
  static constexpr const char* kCubeSprites[] = {"qox_cube_yellow", "qox_cube_red",    "qox_cube_blue",
                                                  "qox_cube_green",  "qox_cube_purple", "qox_cube_orange"};
  // This test also guards the index below, which would otherwise leave the table for a value
  // outside the cube colours.
  if (kind != EItemType::cube || !IsCubeColour(colour)) return {};
  return kCubeSprites[static_cast<int>(colour) - static_cast<int>(EColorType::yellow)];
}

std::string UIHelper::GetShopItemSprite(ItemKind kind) {
  switch (kind) {
    case ItemKind::gold: return "qox_shopItem_Coin";
    case ItemKind::prop_RandomPosRocket: return "qox_shopItem_Rocket";
    case ItemKind::prop_RandomPosBomb: return "qox_shopItem_Bomb";
    case ItemKind::prop_RandomPosBall: return "qox_shopItem_ColorBall";
    case ItemKind::prop_hammer: return "qox_shopItem_Hammer";
    case ItemKind::prop_rocket_cross: return "qox_shopItem_CrossRocket";
    case ItemKind::prop_ferrisWheel: return "qox_shopItem_FerrisWheel";
    case ItemKind::live_Infinite: return "qox_heart_Infinite";
    // A kind added to the shop needs its own case above, or it gets an empty name.
    default: return {};
  }
}

Text* FindText(const Node& root, std::string_view name) {
  Node* n = root.FindDeep(name);
  // Null means either that no node has the name or that the node lacks the component, so callers
  // have to test the result; the two lookups below work alike.
  return n ? n->GetComponent<Text>() : nullptr;
}

Button* FindButton(const Node& root, std::string_view name) {
  Node* n = root.FindDeep(name);
  return n ? n->GetComponent<Button>() : nullptr;
}

Image* FindImage(const Node& root, std::string_view name) {
  Node* n = root.FindDeep(name);
  return n ? n->GetComponent<Image>() : nullptr;
}

}  // namespace pf

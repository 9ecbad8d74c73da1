/*
 * Gives the shop's windows one place for labels, buttons, prices, pack contents and the start of a
 * purchase. The widget and dialog helpers forward to dialog_kit and cover_layout, the text helpers
 * turn pack data into strings, and the remaining calls ask the platform or the level manager. No
 * state is kept here, so the functions have no required order among themselves.
 */
#include "shop/shop_ui.hpp"

#include <cstdio>

#include "engine/log.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/panel_helper.hpp"
#include "frame/scenes/level_manager.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "player/commodities/commodity_catalog.hpp"
#include "player/number_text.hpp"

namespace pf::shop_ui {

Text* Label(Node* parent, const char* name, Vec2 anchor, Vec2 size, float fontSize, Color colour) {
  return dialog_kit::Label(parent, name, anchor, size, fontSize, colour);
}

Button* TextButton(Node* parent, const char* name, Vec2 anchor, Vec2 size, const char* sprite) {
  return dialog_kit::TextButton(parent, name, anchor, size, sprite);
}

Node* DialogFrame(Node& window, int sortingOrder, Vec2 panelSize) {
  return dialog_kit::DialogFrame(window, sortingOrder, panelSize);
}

void CloseAnimated(Node* panel, Node* background, const char* windowType, std::function<void()> then) {
  dialog_kit::CloseAnimated(panel, background, windowType, std::move(then));
}

void ApplyKey(Text* label, const char* key) {
  if (label) cover_layout::ApplyText(*label, key);
}

void ApplyLanguageStyle(Text* label) { dialog_kit::ApplyLanguageStyle(label); }

// Looks the price up by commodity id at each call and stores nothing, so a label has to be set
// again to follow a changed price.
std::string PriceText(const PackInfo& pack) {
  auto c = CommodityCatalog::Instance().GetCommodity(pack.mCommodityId);
  return c ? c->GetPriceInfo() : std::string();
}

// %.7g drops trailing zeros and limits the output to seven significant digits, about what a float
// holds: 1.50 prints "1.5" and 3.0 prints "3".
std::string PlainNumber(float value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
  return buf;
}

// Exactly 24 hours already counts as a day: 12 gives "12h", 24 gives "1d" and 36 gives "1.5d".
std::string HoursOrDays(float hours) {
  return hours < 24 ? PlainNumber(hours) + "h" : PlainNumber(hours / 24) + "d";
}

std::string Thousands(int value) { return GroupThousands(value); }

// The order of the add calls is the order on screen, since callers fill their slots by index. With
// 2 hammers, 1 coupon and 12 hours of lives the result is "2", "1", "12h"; zero and negative
// counts leave no gap.
std::vector<ContentEntry> PackContents(const PackInfo& p) {
  std::vector<ContentEntry> out;
  auto add = [&](int count, const char* icon) {
    if (count > 0) out.push_back({icon, std::to_string(count)});
  };
  add(p.mRandomPosRocket, "qox_shopItem_Rocket");
  add(p.mRandomPosBomb, "qox_shopItem_Bomb");
  add(p.mRandomPosBall, "qox_shopItem_ColorBall");
  add(p.mHammer, "qox_shopItem_Hammer");
  add(p.mCrossRocket, "qox_shopItem_CrossRocket");
  add(p.mFerrisWheel, "qox_shopItem_FerrisWheel");
  add(p.mPetPower, "qox_shopItem_Power");
  add(p.mFreeCoupon, "shopItem_FreeCoupon");
  if (p.mInfiniteLifeHours > 0) out.push_back({"qox_heart_Infinite", HoursOrDays(p.mInfiniteLifeHours)});
  return out;
}

// True means only that the request was handed to the receiver, not that the purchase succeeded;
// the result arrives separately. The pending check is per commodity, so a purchase of another
// product does not block this one.
bool Buy(int commodityId) {
  auto& receiver = Platform().Receiver();
  // The store's answer to this very product is still to come: a second tap buys nothing more.
  if (receiver.IsPurchasePending(commodityId)) {
    Log::Info("store: commodity " + std::to_string(commodityId) + " is already being bought");
    return false;
  }
  receiver.BuyProductByIndex(commodityId);
  return true;
}

bool IsOffered(int commodityId) { return Platform().Native().StoreSells(commodityId); }

bool InLevel() { return LevelManager::Instance().CurrentScene() == static_cast<int>(SceneId::GamePlay); }

}  // namespace pf::shop_ui

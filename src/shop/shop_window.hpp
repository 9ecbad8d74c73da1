#pragma once
#include <functional>
#include <string>

#include "engine/render/renderer.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class CanvasGroup;
class Node;
class ShopItemWidget;
class Text;

// The full-screen shop: its own top bar of coins and lives, a close button and the product
// list. Opened from wherever coins run short, with the place the purchase report carries.
class ShopWindow : public WindowBase {
 public:
  static constexpr const char* kType = "ShopWindow";
  static constexpr int kSortingOrder = 400;
  static constexpr float kFadeIn = 0.3f;
  static constexpr float kFadeOut = 0.1f;

  static void Fill(Node& window);
  // Opens the shop; a non-empty place becomes the purchase report's place.
  static void Open(const std::string& place, std::function<void()> closed = {});
  static ShopWindow* Instance();

  void SetCloseCallback(std::function<void()> callback) { closeCallback_ = std::move(callback); }
  Vec2 GetCoinTarget() const;
  void RefreshTopBar();
  void RefreshItems();
  void Close();

  CanvasGroup* mCanvasGroup = nullptr;
  Node* mTop = nullptr;
  Text* mTextTitle = nullptr;
  Node* mTopBarWidget = nullptr;
  Text* mTextGold = nullptr;
  Text* mTextLives = nullptr;
  Button* mButtonClose = nullptr;
  ShopItemWidget* mShopItemWidget = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  std::function<void()> closeCallback_;
  bool closing_ = false;
};

}  // namespace pf

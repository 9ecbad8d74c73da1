#pragma once
#include <array>
#include <functional>
#include <vector>

#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"
#include "frame/windows/window_base.hpp"
#include "player/pack_info.hpp"

namespace pf {

class Button;
class ChristmasPackWindow;
class Node;
class Text;

// One Christmas pack: what it holds, its price and Buy.
class ChristmasPackElement : public Component {
 public:
  ChristmasPackWindow* mRoot = nullptr;
  Button* mButtonBuy = nullptr;
  std::vector<Text*> mTextList;
  Node* mRemoveAds = nullptr;
  void SetPack(const PackInfo& pack);
  bool HasPack() const { return hasPack_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  PackInfo pack_;
  bool hasPack_ = false;
};

// The Christmas packs, three rows at a time: a player who never paid sees the first three, a
// paying one the last three.
class ChristmasPackWindow : public WindowBase {
 public:
  static constexpr const char* kType = "ChristmasPackWindow";
  static constexpr int kSortingOrder = 400;
  static constexpr int kRows = 4, kSlots = 3;
  static ChristmasPackWindow* Current;
  static void Fill(Node& window);

  ChristmasPackWindow();
  ~ChristmasPackWindow() override;

  void SetCloseCallback(std::function<void()> fn) { close_ = std::move(fn); }
  void RefreshPacks();
  // Starts the store purchase; nothing while that product's purchase is still open.
  void BuyPack(const PackInfo& pack);
  void Close_Click();

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Button* mButtonClose = nullptr;
  Text* mTextTitle = nullptr;
  std::array<ChristmasPackElement*, kRows> mElementList{};

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  std::array<Vec2, kSlots> slots_{};
  std::function<void()> close_;
  bool leaving_ = false;
};

}  // namespace pf

#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "frame/windows/window_base.hpp"
#include "player/pack_info.hpp"
#include "player/reward_item.hpp"

namespace pf {

class Button;
class Node;
class Text;

// The Halloween pack: a count-down to the offer's end, the pack of a player who never paid or
// the one of a paying player, its regular price struck through beside its own, and Buy.
class HallowPackWindow : public WindowBase {
 public:
  static constexpr const char* kType = "HallowPackWindow";
  static constexpr int kSortingOrder = 400;
  static constexpr int kContentSlots = 8;
  static HallowPackWindow* Instance;
  static void Fill(Node& window);

  HallowPackWindow();
  ~HallowPackWindow() override;

  void SetCloseCallback(std::function<void()> fn) { close_ = std::move(fn); }
  void RefreshPack();
  // Starts the purchase of the shown pack; nothing without one or while its purchase is open.
  void OnBuyClick();
  void OnCloseClick();
  // The granted pack's items: the window makes way for the reward pop-up, whose close goes on.
  void ShowItemGet(const std::vector<RewardItem>& items);
  const std::optional<PackInfo>& ShownPack() const { return pack_; }

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Button* mButtonClose = nullptr;
  Text* mTextCountDown = nullptr;
  Node* mPackFor_Free_User = nullptr;
  Node* mPackFor_Cash_User = nullptr;
  Button* mButtonBuy = nullptr;
  Text* mTextPrice_Now = nullptr;
  Text* mTextPrice_Original = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  void RefreshTexts();
  void FillGroup(Node* group, const PackInfo& pack);
  std::optional<PackInfo> pack_;
  std::function<void()> close_;
  bool leaving_ = false;
};

}  // namespace pf

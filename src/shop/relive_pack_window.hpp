#pragma once
#include <functional>
#include <optional>

#include "frame/windows/window_base.hpp"
#include "player/pack_info.hpp"

namespace pf {

class Button;
class Node;
class Text;

// Sells the revive pack on offer when the player gives up at the continue offer. Closing runs
// the fail flow; a purchase of the pack shown re-shows the continue offer and moves the
// rotation on.
class RelivePackWindow : public WindowBase {
 public:
  static constexpr const char* kType = "RelivePackWindow";
  static constexpr int kSortingOrder = 420;
  using Callback = std::function<void()>;

  static void Fill(Node& window);
  static RelivePackWindow* Instance();
  // The continue offer's give-up path: true when the window opened (the callbacks then run
  // later), false when no offer is due and the caller goes on to the fail flow.
  static bool Offer(Callback closed, Callback afterPurchase);

  void SetCallbacks(Callback closed, Callback afterPurchase);
  void RefreshPack();
  // A granted purchase while the window is shown: only the pack shown counts.
  void OnPackBought(int commodityId);
  void Buy_Click();
  void Close();
  const std::optional<PackInfo>& Shown() const { return pack_; }

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextPrice = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonBuy = nullptr;
  Node* mAd = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  std::optional<PackInfo> pack_;
  Callback closed_, afterPurchase_;
  bool closing_ = false;
};

}  // namespace pf

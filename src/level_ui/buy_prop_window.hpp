#pragma once
#include <functional>
#include <string>

#include "frame/windows/window_base.hpp"
#include "player/reward_item.hpp"

namespace pf {

class Button;
class Node;
class Text;
struct BoosterRow;

// Boosters bought for coins, one catalogue pack at a time: the direct purchase every booster
// row calls (BuyProp), and a dialog (name, description, icon, price, Buy and close) that does
// the same. Without enough coins both send the player to the shop, tagged with where he was.
class BuyPropWindow : public WindowBase {
 public:
  static constexpr const char* kType = "BuyPropWindow";
  static constexpr const char* kNotEnoughKey = "NotEnoughCoins";
  static constexpr int kSortingOrder = 300;
  using DoneFn = std::function<void(ItemKind)>;

  static void Fill(Node& window);
  // Registers this dialog and the store blocker with the window manager.
  static void RegisterWindows();

  // Buys one pack of the kind (onDone with the kind) or, short of coins, opens the shop with the
  // visit's place (onDone with none). A kind without a row does nothing.
  static void BuyProp(ItemKind kind, DoneFn onDone);
  // Takes the price, reports the coin cost, adds the pack and saves.
  static void Pay(const BoosterRow& row);
  // Where a shop visit for this kind comes from; null leaves the last tag as it was.
  static const char* SourceTag(ItemKind kind, bool onMap);

  // Fills the dialog for a kind; called from the open callback.
  void Setup(ItemKind kind, DoneFn onDone);
  void Buy_Click();
  void Close_Click();
  // The shop could not be shown: the dialog says the coins do not suffice.
  bool NotEnoughShown() const;
  void ShowNotEnough(bool shown);

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  const BoosterRow* Row = nullptr;
  Text* mTextName = nullptr;
  Text* mTextDesc = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonBuy = nullptr;
  Text* mTextPrice = nullptr;
  Text* mText_3 = nullptr;
  DoneFn OnDone;
  Node* mRandomPosRocket = nullptr;
  Node* mRandomPosBomb = nullptr;
  Node* mRandomPosBall = nullptr;
  Node* mHammer = nullptr;
  Node* mCrossRocket = nullptr;
  Node* mFerrisWheel = nullptr;
  Node* mPetPower = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update(const FrameClock& clock) override;

 private:
  // Opens the shop for the kind (through the feature links); false when there is none.
  static bool OpenShop(ItemKind kind);
  void ApplyTexts();
  Node* IconFor(ItemKind kind) const;
  void HideIcons();

  int hideInFrames_ = -1;   // the bought dialog hides this many frames on
  int closeInFrames_ = -1;  // the close animation starts this many frames on
  bool paid_ = false;       // one purchase per opening
  bool closing_ = false;
};

}  // namespace pf

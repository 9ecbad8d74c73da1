#pragma once
#include <optional>

#include "engine/scene/component.hpp"
#include "rewards/pass/pass_prize_view.hpp"

namespace pf {

class Button;
class Image;
class Node;
class PassWindow;
class Text;

// One row of the pass window's list (the first entry is the header): the row number, its free
// and paid prizes with their claim buttons, the lock of the paid side and, on the row being
// filled, the button that buys its missing stars.
class PassElement : public Component {
 public:
  // Builds a row object under the list's content.
  static Node* Build(Node& content);

  void SetData(std::optional<PassPrizeView> entry);
  void Refresh();
  void OnFreeClick();
  void OnPaidClick();
  void OnBuyStarClick();
  // Pays the missing stars of the row being filled in coins, or opens the shop when they are short.
  static void ToBuyStar();

  PassWindow* mRoot = nullptr;
  Node* mNullObj = nullptr;
  Text* mTextToken = nullptr;
  Text* mTextFree = nullptr;
  Node* mNormalObj = nullptr;
  Node* mBlackBG = nullptr;
  Text* mTextIndex = nullptr;
  Node* mIndexBG_Dark = nullptr;
  Node* mIndexBG_Light = nullptr;
  Image* mIcon_Free = nullptr;
  Image* mIcon_Free_2 = nullptr;
  Text* mText_Free = nullptr;
  Text* mText_Free_2 = nullptr;
  Node* mFreeItemNormal = nullptr;
  Node* mFreeItemActive = nullptr;
  Button* mButtonGet_Free = nullptr;
  Node* mHasGet_Free = nullptr;
  Image* mIcon_Cash = nullptr;
  Image* mIcon_Cash_2 = nullptr;
  Text* mText_Cash = nullptr;
  Text* mText_Cash_2 = nullptr;
  Node* mCashItemNormal = nullptr;
  Node* mCashItemActive = nullptr;
  Button* mButtonGet_Cash = nullptr;
  Node* mHasGet_Cash = nullptr;
  Node* mCashLock = nullptr;
  Node* mBuyStarGroup = nullptr;
  Button* mButtonBuyStar = nullptr;

 protected:
  void Awake() override;

 private:
  std::optional<PassPrizeView> entry_;
};

}  // namespace pf

#pragma once
#include <string>

#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Image;
class Node;
class Text;

// The lives pop-up: the lives (or the unlimited-life sign) with the time to the next life or the
// unlimited time left, and, while lives are short, a free life for a video (within the offer's
// limits) and five lives for 1000 coins. Full or unlimited lives show a Continue button instead.
class BuyLiveWindow : public WindowBase {
 public:
  static constexpr const char* kType = "BuyLiveWindow";
  static constexpr const char* AdsName = "addlife";
  // Over the preview, beneath the shop it may open.
  static constexpr int kSortingOrder = 250;
  static constexpr int kRefillPrice = 1000;
  static constexpr int kRefillLives = 5;
  static constexpr const char* kShopPlace = "L0";
  static constexpr float kPanelWidth = 658;
  // Panel heights by the number of offers shown: the panel without offers holds the Continue button.
  static constexpr float kHeightNoOffer = 550, kHeightOneOffer = 540, kHeightTwoOffers = 672;

  static BuyLiveWindow* Instance() { return sInstance; }
  static void Fill(Node& window);
  // "~1d2h" style: days and hours from a day up, the clock below, nothing from ten years on.
  static std::string FormatInfiniteLeft(long long seconds);

  BuyLiveWindow();
  ~BuyLiveWindow() override;

  void Refresh() { RefreshUI(); }
  // The free-life video paid: one life, once, while the offer is shown.
  void OnWatchAdsSuccess();
  void Close_Click();
  void Ads_Click();
  void ReFill_Click();
  // Height the panel has now.
  float PanelHeight() const;

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextLive = nullptr;
  Node* mNextLive = nullptr;
  Text* mTextNextLive = nullptr;
  Text* mTextTime = nullptr;
  Text* mTextTime_2 = nullptr;
  Node* mLiveIsFull = nullptr;
  Text* mTextLiveIsFull = nullptr;
  Node* mItem_0 = nullptr;
  Button* mButtonAds = nullptr;
  Text* mTextAds = nullptr;
  Text* mText_Num_0 = nullptr;
  Node* mItem_1 = nullptr;
  Button* mButtonReFill = nullptr;
  Text* mText_100 = nullptr;
  Text* mText_Num_1 = nullptr;
  Node* mItem_2 = nullptr;
  Button* mButtonContinue = nullptr;
  Text* mTextContinue = nullptr;
  Button* mButtonClose = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshTexts();
  void RefreshItems();
  void ShowBuyItems();
  void HideBuyItems();
  void ResizePanel();
  void RefreshUI();
  bool closing_ = false;
  static BuyLiveWindow* sInstance;
};

}  // namespace pf

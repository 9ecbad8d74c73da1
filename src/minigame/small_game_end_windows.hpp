#pragma once
#include "frame/windows/window_base.hpp"
#include "minigame/small_game_info.hpp"

namespace pf {

class Button;
class Image;
class Node;
class Text;

// A won stage: its coins paid at once (only while the stage still waited), a video that pays
// them again when one is ready and the daily pacing allows, and Get, which leaves the way the
// stage was entered.
class SmallGameWinWindow : public WindowBase {
 public:
  static constexpr const char* kType = "SmallGameWinWindow";
  static constexpr const char* kVideoUnit = "tryagain";
  static constexpr int kSortingOrder = 200;

  static void Fill(Node& window);
  static SmallGameWinWindow* Instance();
  void Get_Click();
  void Double_Click();
  // The doubling video paid: taken once after Double was pressed on this showing.
  void CollectReward();
  bool OfferShown() const { return offered_; }

  Image* mBlack = nullptr;
  Node* mTitleGroup = nullptr;
  Text* mTextTitle = nullptr;
  Node* mYouWinGroup = nullptr;
  Text* mTextYouWin = nullptr;
  Node* mGoldGroup = nullptr;
  Text* mTextPrizeNum = nullptr;
  Node* mGetGroup = nullptr;
  Button* mButtonGet = nullptr;
  Text* mTextGet = nullptr;
  Button* mButtonAds = nullptr;
  Text* mTextAds = nullptr;
  Node* mLeft = nullptr;
  Node* mMid = nullptr;
  Node* mRight = nullptr;
  int PrizeAmount = 0;
  float ShownAmount = 0;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ApplyTexts();
  void RefreshButtons();
  void PlaceGet(const Node* place);
  void ShowAmount();

  SmallGameInfo stage_;
  bool hasStage_ = false, granted_ = false, offered_ = false, armed_ = false, leaving_ = false;
};

// A lost stage: Retry plays it again in place (a timed stage's board and clock start over),
// Quit goes back to the map.
class SmallGameFailWindow : public WindowBase {
 public:
  static constexpr const char* kType = "SmallGameFailWindow";
  static constexpr int kSortingOrder = 200;

  static void Fill(Node& window);
  void Retry_Click();
  void Quit_Click();

  Image* mBlack = nullptr;
  Node* mTitleGroup = nullptr;
  Text* mTextTitle = nullptr;
  Node* mRetryGroup = nullptr;
  Button* mButtonRetry = nullptr;
  Node* mQuitGroup = nullptr;
  Button* mButtonQuit = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ApplyTexts();
  void HideNextFrame();
  bool acted_ = false;
};

}  // namespace pf

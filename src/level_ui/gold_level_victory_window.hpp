#pragma once
#include <vector>

#include "board/core/target_data.hpp"
#include "frame/windows/window_base.hpp"
#include "player/level_info.hpp"

namespace pf {

class Button;
class Node;
class Text;

// The end of a bonus level: three stars, the coins won counted up from 0, the level marked won
// and its coins kept for the map to credit, and (within its limits) a video that doubles them.
// Both buttons go back to the map; Next opens the next level's preview there.
class GoldLevelVictoryWindow : public WindowBase {
 public:
  static constexpr const char* kType = "GoldLevelVictoryWindow";
  static constexpr const char* kVideoUnit = "tryagain";
  static constexpr const char* kFirstPassKeyPrefix = "key_first_pass_gold_lv_";
  static constexpr int kSortingOrder = 200;
  static constexpr float kCountSeconds = 1.0f;

  static void Fill(Node& window);
  static void RegisterWindow();
  static GoldLevelVictoryWindow* Instance();
  // Coins a finished bonus level won: each gold piece lowered its goal's count.
  static int GetGoldWon(const std::vector<TargetData>& targets);
  // Opens the screen for the level that ended with these coins.
  static void Open(const LevelInfo& level, int goldWon);

  void Next_Click();
  void Double_Click();
  void Close_Click();
  // The doubling video paid: accepted once, while the offer shows.
  void OnDoubleAdRewarded();
  int GoldWon() const { return goldWon; }
  int ShownGold() const { return int(shownGold); }
  bool OfferShown() const { return offered_ && !paid_; }

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Button* mButtonNext = nullptr;
  Text* mTextNext = nullptr;
  Button* mButtonAds = nullptr;
  Text* mTextAds = nullptr;
  Node* mLeft = nullptr;
  Node* mMid = nullptr;
  Node* mRight = nullptr;
  Button* mButtonClose = nullptr;
  std::vector<Node*> mStarList;
  std::vector<Node*> mPosList;
  Text* mTextGained = nullptr;
  Text* mTextGoldNum = nullptr;
  int goldWon = 0;
  float shownGold = 0;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Show();
  void RefreshTexts();
  void SetupDoubleOffer();
  void PlaceNext(const Node* place);
  void ShowStar(int k);
  void CountTo(float target);
  void ShowGoldText();
  void TrackFirstPass();
  void Leave(bool playNext);

  LevelInfo level_;
  bool offered_ = false, paid_ = false, leaving_ = false;
};

}  // namespace pf

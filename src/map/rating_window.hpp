#pragma once
#include <vector>

#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Node;
class Text;

// Asks for a rating of one to five stars: four or five lead to the store rating, fewer to the
// customer-support conversation. Rating records that the player rated; closing records nothing.
class RatingWindow : public WindowBase {
 public:
  static constexpr const char* kType = "RatingWindow";
  static constexpr int kSortingOrder = 500;
  static constexpr int kStarCount = 5;
  // More stars than this go to the store.
  static constexpr int kStoreFromStars = 3;
  static constexpr const char* kRateTokenKey = "rating";

  static void Fill(Node& window);

  void RefreshTexts();
  void RefreshStars();
  void StarClick(Node* area);
  void Rate_Click();
  void Close_Click();

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mText_1 = nullptr;
  Text* mText_2 = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonRate = nullptr;
  std::vector<Button*> mStarBgList;
  std::vector<Node*> mStarList;
  int mSelectedStars = 0;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  bool rated_ = false;  // one rating per showing
  bool closing_ = false;
};

}  // namespace pf

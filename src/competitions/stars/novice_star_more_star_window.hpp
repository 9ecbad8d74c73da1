#pragma once
#include <functional>
#include <string>
#include <vector>

#include "competitions/leaderboards/ranking_entry.hpp"
#include "engine/motion/task.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Image;
class RectTransform;
class ScrollView;
class Text;

// One portrait of the star board strip: medal or place, picture, name and stars, and on the
// player's own portrait the multiplier badge while the offer was bought.
class NoviceStarListElement : public Component {
 public:
  static constexpr float kWidth = 180, kHeight = 220;
  static Node* Build(Node* parent, const std::string& name);
  void SetData(const RankingEntry& entry, const RankingEntry* own, bool animate);

  Image* mRanking_1 = nullptr;
  Image* mRanking_2 = nullptr;
  Image* mRanking_3 = nullptr;
  Text* mTextRanking_1 = nullptr;
  Image* mIcon = nullptr;
  Text* mTextName_1 = nullptr;
  Text* mTextStarNum_1 = nullptr;
  Image* mImageBG = nullptr;
  Node* mStar_3 = nullptr;
  Text* mTextRate = nullptr;

 private:
  void FindParts();
  bool found_ = false;
  float shown_ = 0;
};

// The star board as a horizontal strip of portraits, the player's third from the left where the
// board allows.
class NoviceStarListWidget : public Component {
 public:
  static constexpr int kRows = 51;
  static NoviceStarListWidget* Instance;
  ~NoviceStarListWidget() override;
  // The strip object under `parent`, `width` wide; `fillOnShow`: it fills itself each time it
  // shows (the victory screen's strip), else its window fills it.
  static Node* Build(Node* parent, float width, bool fillOnShow = false);
  void Fill(bool animate);
  // Climbs the player's portrait to its new place once the new stars are counted.
  void Animate();
  void AllowScrolling(bool on);
  int ShownPlace() const { return place_; }

  Node* mDeckGroup = nullptr;
  ScrollView* mScrollRect = nullptr;
  RectTransform* mContent = nullptr;
  std::vector<NoviceStarListElement*> rows;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Bind();
  float ScrollFor(int place) const;
  Task Climb();
  int place_ = 50;
  float view_width_ = 0;
  bool fill_on_show_ = false;
};

// Offered after some wins while the novice competition runs: this win's new stars count five
// times for 800 coins. Too few coins opens the shop and leaves the offer open.
class NoviceStarMoreStarWindow : public WindowBase {
 public:
  static constexpr const char* kType = "NoviceStarMoreStarWindow";
  static constexpr int kSortingOrder = 330;
  static constexpr int FixedRate = 5;
  static constexpr int kPrice = 800;
  // The multiplier of the stars of the current win: 5 once bought, back to 1 when this offer
  // opens or is declined and once the win's stars are counted.
  static int CurrentRate;
  static void Fill(Node& window);

  // The win's new stars, and what runs once the offer goes.
  void SetUp(int newStars, std::function<void()> closed);

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  NoviceStarListWidget* mNoviceStarListWidget = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextRate = nullptr;
  Text* mTextStarNum = nullptr;
  Button* mButtonBuy = nullptr;
  Text* mTextPrice = nullptr;
  Button* mButtonNo = nullptr;
  Text* mTextNo = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  void Buy();
  void Decline();
  void Leave();
  std::function<void()> closed_;
  bool leaving_ = false;
};

}  // namespace pf

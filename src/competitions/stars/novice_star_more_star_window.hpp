#pragma once
#include <functional>
#include <string>
#include <vector>

#include "competitions/stars/board_strip.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Image;
class Text;

// One portrait of the star board strip; the player's own carries the multiplier badge while
// the offer was bought.
class NoviceStarListElement : public BoardStripElement {
 public:
  static Node* Build(Node* parent, const std::string& name);

  Node* mStar_3 = nullptr;
  Text* mTextRate = nullptr;

 protected:
  void FindParts() override;
  void Decorate(bool mine) override;
};

// The star board of the novice run as a strip of portraits.
class NoviceStarListWidget : public BoardStripWidget {
 public:
  static NoviceStarListWidget* Instance;
  ~NoviceStarListWidget() override;
  static Node* Build(Node* parent, float width, bool fillOnShow = false);

 protected:
  void Awake() override;
  void OnDestroy() override;
  ActivityBoard& Board() const override;
  bool Running() const override;
  BoardStripElement* MakeRow(Node* content, const std::string& name) override;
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

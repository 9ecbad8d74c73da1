#pragma once
#include <functional>
#include <vector>

#include "engine/scene/component.hpp"
#include "player/reward_item.hpp"

namespace pf {

class Image;
class Node;
class Text;

// One prize of the double offer: it pops in after its delay with a click and a sparkle.
class SignDoubleElement : public Component {
 public:
  void Show(const RewardItem& reward, float delay);

  RewardItem reward;
  Image* mIcon = nullptr;
  Text* mTextNum = nullptr;
  Node* mEffect = nullptr;  // "effect_dj_star", when the cell has one

 protected:
  void Awake() override;
  void OnDisable() override;
};

// The offer to double today's sign-in prize by a video: the prize cells pop in one by one,
// then the double button, then (later for experienced players) the no-thanks button. Both only
// call back; the window decides.
class SignDoubleWidget : public Component {
 public:
  using Done = std::function<void()>;
  static constexpr float kCellStep = 0.1f;
  static constexpr float kNoThanksDelay = 1.5f;

  // Cell pops at n × 0.1 s, the double button after the last cell.
  void Show(const std::vector<RewardItem>& rewards, Done onDouble, Done onNoThanks);
  // How long after the double button the no-thanks button comes: at once for a new player.
  static float NoThanksDelay();
  void RefreshTexts();

  std::vector<SignDoubleElement*> mElementList;
  Node* mButtonDouble = nullptr;
  Text* mTextDouble = nullptr;
  Node* mButtonNoThanks = nullptr;
  Text* mTextNoThanks = nullptr;

  // Builds the widget's layout under `parent` with `cells` prize cells.
  static SignDoubleWidget* Make(Node* parent, int cells);

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;

 private:
  void OnDoubleClick();
  void OnNoThanksClick();
  Done double_, noThanks_;
};

}  // namespace pf

#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.hpp"

namespace pf {

class Image;
class Node;
class Text;

// A one-line ticker of the draw's news lines: two texts take turns sliding up every 5 s.
class LuckDrawTipWidget : public Component {
 public:
  static constexpr float kMoveSeconds = 1;
  static constexpr float kHoldSeconds = 5;
  // Builds the ticker under `parent`.
  static LuckDrawTipWidget* Make(Node* parent, const char* name, float width);

  Text* mText_0 = nullptr;
  Text* mText_1 = nullptr;
  Node* mTop = nullptr;
  Node* mMid = nullptr;
  Node* mBottom = nullptr;
  Image* mImageBG = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Slide();
  std::vector<std::string> lines_;
  int slot_ = 0, next_ = 0;
};

// The bar of won levels towards the next ticket.
class LuckDrawProgressWidget : public Component {
 public:
  static LuckDrawProgressWidget* Make(Node* parent, const char* name);
  void Refresh();

  Image* mProgress = nullptr;
  Text* mTextProgress = nullptr;
  Text* mTextPrizeNum = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override { Refresh(); }
};

}  // namespace pf

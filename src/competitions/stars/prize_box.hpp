#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.hpp"

namespace pf {

class Button;
class Text;

// One personal prize on a competition's progress bar: its box, the claimed mark, the count it
// needs below it and a bubble with its content that a tap on the box pops up.
class PrizeBoxElement : public Component {
 public:
  // The bubble's content: icon name and count text of each item.
  using Content = std::vector<std::pair<std::string, std::string>>;
  // The box "name" on `bar`, `size` square; the caller adds the component.
  static Node* Build(Node* bar, const std::string& name, float size, const Content& items);

  // `beforeDetail` runs as the box is about to pop its bubble (the window closes the others).
  void SetData(int threshold, int claimedCount, std::function<void()> beforeDetail);
  void OnBoxClick();
  void HideDetail();

  int mIndex = 0;
  Button* mButtonBox = nullptr;
  Node* mHasGet = nullptr;
  Node* mDetailObj = nullptr;
  Text* mTextRequireNum = nullptr;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void FindParts();
  std::function<void()> before_detail_;
};

}  // namespace pf

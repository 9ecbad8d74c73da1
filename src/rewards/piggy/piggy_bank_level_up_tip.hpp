#pragma once
#include <vector>

#include "engine/motion/tween_handle.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class Node;
class Text;
class PiggyBankLevelElement;

// The bank levels in pages of six, the current one lit; the strip shows the page holding it.
class PiggyBankLevelUpTip : public Component {
 public:
  static constexpr int kRows = 18;
  static constexpr float kElementStep = 115.5f;
  static PiggyBankLevelUpTip* Build(Node* parent);
  // The strip's x for the page of a level: 0, -693 or -1392.
  static float PageX(int current);

  void Refresh(bool animate);

  Text* mTextDesc = nullptr;
  Node* mContent = nullptr;
  std::vector<PiggyBankLevelElement*> mElementList;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  TweenHandle move_;
};

}  // namespace pf

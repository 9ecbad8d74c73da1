#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.hpp"

namespace pf {

class GoalCountEntry;
class Node;
class Text;

// The goals of the level in progress with its score so far. It fills itself each time it is
// shown, so it needs no caller.
class GoalScorePanel : public Component {
 public:
  // Builds the panel (score line above `entries` goal entries) under `parent` and returns it.
  static GoalScorePanel* Build(Node& parent, const std::string& name, int entries, float entrySize);

  Text* mTextScore = nullptr;
  Text* mTextScoreNum = nullptr;
  std::vector<GoalCountEntry*> mTargetElementList;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Fill();
};

}  // namespace pf

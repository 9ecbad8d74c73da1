#pragma once
#include "engine/scene/component.hpp"

namespace pf {

class Node;
class Text;
struct PiggyBankLevel;

// One bank level in the level list: its name ("Free" on a free level, "LvUp" where the saving
// grows), lit while it is the current level.
class PiggyBankLevelElement : public Component {
 public:
  static PiggyBankLevelElement* Build(Node* parent, int i);
  void SetData(const PiggyBankLevel& level, int current);

  Node* mBG_Normal = nullptr;
  Node* mBG_Current = nullptr;
  Text* mTextName = nullptr;

 protected:
  void Awake() override;
};

}  // namespace pf

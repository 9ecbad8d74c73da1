#pragma once
#include <string>

#include "engine/scene/component.hpp"

namespace pf {

class Button;
class EditorInputField;
class Node;
class Text;

// The panel of the developer window over the adaptive difficulty and offer model: the player's
// counters, the features, labels and strategies in force, the two tables, and the app-open count.
class FeatureAndStrategyWidget : public Component {
 public:
  static Node* Build(Node* parent);
  // The first text: the counters, the ids in force and the feature table.
  static std::string BuildStateText();
  // The second text: the strategy table.
  static std::string BuildStrategiesText();

  void Refresh();
  void OnTotalOpenNumEdited(const std::string& text);
  void Close();

  Text* mText = nullptr;
  Text* mText_2 = nullptr;
  Node* mContent = nullptr;
  EditorInputField* mInputField_TotalOpenNum = nullptr;
  Button* mButtonClose = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override { Refresh(); }
};

}  // namespace pf

#pragma once
#include <vector>

#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class EditorPetElement;
class Node;

// Which pets a level allows (at most three) and which of them is recommended; stored on the
// level record and in the pet text tables when the panel closes.
class EditorPetWindow : public WindowBase {
 public:
  static constexpr const char* kType = "EditorPetWindow";
  static constexpr int kSortingOrder = 450;  // over the editor's main panel
  static constexpr int kMaxPets = 3;
  static constexpr int kPetTypes = 8;  // dog 1 … little_panda 8

  static void Fill(Node& window);

  void SetLevel(int levelIndex);
  void TogglePet(int petType);
  void ToggleRecommend(int petType);
  void RefreshRows();
  void Close_Click();

  int LevelIndex() const { return levelIndex_; }
  const std::vector<int>& Selection() const { return selection_; }
  int Recommended() const { return recommended_; }

  Button* mButtonClose = nullptr;
  std::vector<EditorPetElement*> mElementList;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  int levelIndex_ = -1;
  std::vector<int> selection_;
  int recommended_ = 0;
};

}  // namespace pf

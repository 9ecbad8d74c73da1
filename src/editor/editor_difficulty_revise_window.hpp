#pragma once
#include <array>
#include <string>

#include "board/files/difficulty_revise_table.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class EditorDifficultyReviseAddOne;
class EditorLevelElement;
class Node;

// The base file and difficulty variants of the edited level: open one, delete or renumber a
// variant, make a new one from the base file, and write the correction table play reads.
class EditorDifficultyReviseWindow : public WindowBase {
 public:
  static constexpr const char* kType = "EditorDifficultyReviseWindow";
  static constexpr int kSortingOrder = 450;  // over the editor's main panel
  static constexpr int kRows = 10;

  static void Fill(Node& window);
  static EditorDifficultyReviseWindow* Instance() { return sInstance; }

  // Paths of the edited level's files in the level-file folder.
  static std::string LevelPath(int levelId, int variant);

  void Refresh();
  void EditLevel(const DifficultyReviseEntry& entry);
  void DeleteLevel(const DifficultyReviseEntry& entry);
  void RenameLevel(const DifficultyReviseEntry& entry, int variant);
  // Writes "difficulty_revise_txt.txt" from the folder as it is now and tips the outcome.
  static void SaveDifficultyRevise_Txt();

  EditorDifficultyReviseAddOne* mCreateObj = nullptr;
  Node* mContent = nullptr;
  std::array<EditorLevelElement*, kRows> mRows{};
  Button* mButtonCreate = nullptr;
  Button* mButtonSave = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Close();

  static inline EditorDifficultyReviseWindow* sInstance = nullptr;
};

}  // namespace pf

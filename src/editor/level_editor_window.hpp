#pragma once
#include <string>
#include <vector>

#include "board/files/level_file.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class EditorInputField;
class LevelEditorDropElement;
class LevelEditorTargetElement;
class Node;
class Slider;
class Text;

// The editor's main panel: the header of the edited level (id and variant, score, moves,
// time-bomb counter, drop and scroll groups, time limit, direction, the four target slots and
// the active drops), loading, saving and stepping through level files, test play, leaving, and
// the buttons to the editor's other panels. Every edit goes straight into the edited level.
class LevelEditorWindow : public WindowBase {
 public:
  static constexpr const char* kType = "LevelEditorWindow";
  static constexpr int kSortingOrder = 420;
  static constexpr int kDropRows = 12;
  static constexpr int kMaxTimeBomb = 255;
  static constexpr int kMaxMoves = 99;
  static constexpr int kMaxTimeLimit = 900;
  // The panels behind the buttons, opened by type name (one not registered does nothing).
  static constexpr const char* kGuideWindow = "EditorGuideWindow";
  static constexpr const char* kDifficultyWindow = "EditorDifficultyReviseWindow";
  static constexpr const char* kPetWindow = "EditorPetWindow";
  static constexpr const char* kConvertWindow = "EditorConvertWindow";

  static void Fill(Node& window);
  static LevelEditorWindow* Instance() { return instance_; }
  // Difficulty mark label: 0 Normal, 1 Hard, 2 VeryHard, else "".
  static std::string HardLabel(int mark);
  // The direction a layout choice 0..3 stands for (up, down, left, right).
  static int DirectionFor(int choice);

  void Refresh();
  void RefreshTargets();
  void RefreshDrops();

  void MaxScore_EndEdit(const std::string& text);
  void TimeBomb_EndEdit(const std::string& text);
  void DropGroup_EndEdit(const std::string& text);
  void ScrollGroup_EndEdit(const std::string& text);
  void Moves_EndEdit(const std::string& text);
  void TimeLimit_EndEdit(const std::string& text);
  void ID_EndEdit(const std::string& text);
  void Load_Click();
  void Save_Click();
  void Upload_Click();
  void Download_Click();
  void Play_Click();
  void Exit_Click();
  void Last_Click();
  void Next_Click();
  void Guide_Click();
  void DifficultyRevise_Click();
  void Hard_Click();
  void Pet_Click();
  void DropWeight_Click();
  void CheckTarget_Click();
  void ShowXY_Click();
  void Lv_Convert_Click();
  void ScreenShot_Click();
  void CameraPos_Changed(float value);
  void CameraSize_Changed(float value);
  void SetDirection(int choice);
  void SelectOneTarget(int index);
  void SetTarget(int index, const LevelItemCount& entry);
  void EntryTargetNum(int index, int value);

  Node* mTopGroup = nullptr;
  EditorInputField* mInputField_MaxScore = nullptr;
  EditorInputField* mInputField_TimeBomb = nullptr;
  EditorInputField* mInputField_DropGroup = nullptr;
  EditorInputField* mInputField_ScrollGroup = nullptr;
  EditorInputField* mInputField_Moves = nullptr;
  EditorInputField* mInputField_TimeLimit = nullptr;
  std::vector<LevelEditorTargetElement*> mTargetElementList;
  std::vector<LevelEditorDropElement*> mDropElementList;
  EditorInputField* mInputField_ID = nullptr;
  Button* mButtonLoad = nullptr;
  Button* mButtonSave = nullptr;
  Button* mButtonUpload = nullptr;
  Button* mButtonDownload = nullptr;
  Button* mButtonPlay = nullptr;
  Button* mButtonExit = nullptr;
  Button* mButtonLast = nullptr;
  Button* mButtonNext = nullptr;
  Button* mButtonGuide = nullptr;
  Button* mButtonDifficultyRevise = nullptr;
  Button* mButtonHard = nullptr;
  Button* mButtonPet = nullptr;
  Button* mButtonDropWeight = nullptr;
  Button* mButtonCheckTarget = nullptr;
  Button* mButtonShowXY = nullptr;
  Button* mButton_Lv_Convert = nullptr;
  Button* mButtonScreenShot = nullptr;
  std::vector<Button*> mDirectionButtons;
  Slider* mSliderCameraPos = nullptr;
  Slider* mSliderCameraSize = nullptr;

  ~LevelEditorWindow() override;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  void RefreshGuideSign();
  void RefreshReviseSign();
  void RefreshHardLabel();
  void RefreshPetLabel();
  void RefreshDirection();
  void ReadCurrent();
  static LevelEditorWindow* instance_;
};

}  // namespace pf

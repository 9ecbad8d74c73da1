#pragma once
#include <string>
#include <vector>

#include "board/core/grid_pos.hpp"
#include "board/files/guide_data.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class EditorGuideText;
class EditorGuideTextPos;
class EditorGuideWhiteItem;
class Node;

// The guide of the level being edited: its text in 12 languages, where the text box sits and
// which cells light up. Loaded from the guide file each time it is shown; nothing reaches the
// file before Save.
class EditorGuideWindow : public WindowBase {
 public:
  static constexpr const char* kType = "EditorGuideWindow";
  static constexpr int kSortingOrder = 450;  // over the editor's main panel
  // What the editor's write buffer holds; a bigger guide is refused, never cut short.
  static constexpr size_t kMaxGuideBytes = 102400;

  static void Fill(Node& window);
  static EditorGuideWindow* Instance() { return sInstance; }

  // "guide_0012" for level 12, whatever variant is being edited.
  static std::string GuideFileName(int levelId);
  // Writes the whole file or nothing: false (with `why`) when the guide is too big or the file
  // could not be written.
  static bool WriteGuideFile(const std::string& path, const GuideData& guide, std::string* why);

  void ResetEditorGuideWindow();
  void SaveGuideFile();
  void ToggleWhiteCell(GridPos pos);
  bool IsWhite(GridPos pos) const;
  // A sub-panel closed: the window's own buttons come back.
  void SubPanelClosed();

  GuideData mData;
  EditorGuideText* mTextEntryObj = nullptr;
  EditorGuideTextPos* mTextPosObj = nullptr;
  EditorGuideWhiteItem* mWhiteItemObj = nullptr;
  Button* mButtonSetText = nullptr;
  Button* mButtonSetPos = nullptr;
  Button* mButtonSetWhite = nullptr;
  Button* mButtonSave = nullptr;
  Button* mButtonCancel = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Cancel_Click();
  void ShowOnly(Node* panel);

  static inline EditorGuideWindow* sInstance = nullptr;
};

}  // namespace pf

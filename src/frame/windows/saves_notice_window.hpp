#pragma once
#include "frame/windows/window_base.hpp"

namespace pf {

class Node;
class Text;

// A strip along the top edge telling the player that progress is not being saved (the
// preferences file cannot be written), opened by `UpdateSavesNotice`; a tap on it or the back
// key closes it for the rest of the run.
class SavesNoticeWindow : public WindowBase {
 public:
  static constexpr const char* kType = "SavesNoticeWindow";
  static constexpr const char* kTextKey = "SavesNotSaved";
  static constexpr int kSortingOrder = 950;  // above the game's windows, under the loading cover
  static constexpr float kStripHeight = 150;

  static void Fill(Node& window);

  Node* mStrip = nullptr;
  Text* mTextNotice = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  void RefreshTexts();
};

// Run once per frame: keeps the notice up while changes are unsaved, until the player closes
// it (then not again this run); hides it once everything is written.
void UpdateSavesNotice();

}  // namespace pf

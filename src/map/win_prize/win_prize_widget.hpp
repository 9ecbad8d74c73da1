#pragma once
#include <memory>
#include <vector>

#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class Image;
class Node;
class Text;

// The win prize's track: a girl walks from the left end to the prize box at the right end as
// wins come in, over a fill bar with one mark per win. When the bar has filled, the prize is
// claimed, shown, and the track starts again.
class WinPrizeWidget : public Component {
 public:
  static constexpr const char* kName = "WinPrizeWidget";
  static constexpr float kTrackWidth = 590;
  static constexpr float kLineY = 13.1f;
  static constexpr float kStartX = -300;
  static constexpr float kLineOffset = 295;
  static constexpr int kMarkCount = 21;

  // Builds the track under `parent` (centred at `anchor`).
  static WinPrizeWidget* Build(Node* parent, Vec2 anchor);

  void LayoutLines();
  // Moves the girl and the bar to the win count over `seconds`, then tries to claim.
  void RefreshProgress(float seconds);
  void OnPrizeClaimed();
  // Where the girl heads for with w wins out of n.
  float TargetX(int w, int n) const;

  Node* mGirl = nullptr;
  Node* mBox = nullptr;
  Node* mLeftPoint = nullptr;
  Node* mRightPoint = nullptr;
  std::vector<Node*> mLineList;
  Image* mProgress = nullptr;
  Text* mTextCount = nullptr;
  float trackWidth = kTrackWidth;
  float lineY = kLineY;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void RefreshTexts();
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pf

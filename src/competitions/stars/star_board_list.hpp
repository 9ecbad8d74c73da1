#pragma once
#include <functional>

#include "competitions/leaderboards/ranking_entry.hpp"
#include "competitions/stars/star_board_element.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class ScrollView;
class UIWarpContent;

// The board list of the star competition windows: a recycling list of rows and a copy of the
// player's own row pinned below the list while the own row lies below the view; the list then
// keeps its bottom free for it.
class StarBoardList : public Component {
 public:
  struct Source {
    std::function<int()> count;
    std::function<const RankingEntry*()> own;
    std::function<float()> ownOffset;  // the own row's index × row height
    std::function<void(StarBoardElement& row, int index)> fill;
    std::function<void(StarBoardElement& row, const RankingEntry& own)> fillPinned;
  };

  // The list object "name" `top` down from the panel's top, its rows of `columns`, each row
  // getting its component from `add`.
  static Node* Build(Node* panel, const char* name, float top, float height, StarBoardElement::Columns columns,
                     const std::function<StarBoardElement*(Node&)>& add);

  void RefreshList(bool toTop);
  // `top`: how far the list is scrolled down.
  void UpdateSelfElement(float top);
  float BottomInset() const { return bottom_inset_; }
  // Keeps the list's bottom `units` free for a panel standing there (none pinned meanwhile).
  void ReserveBottom(float units);

  UIWarpContent* mWarpContent = nullptr;
  ScrollView* mScrollRect = nullptr;
  StarBoardElement* mSelfElement_HasLogIn = nullptr;

 protected:
  StarBoardList(Source source, float pinnedInset) : source_(std::move(source)), pinned_inset_(pinnedInset) {}
  void Awake() override;
  void Start() override;

 private:
  void Bind();
  Source source_;
  bool bound_ = false;
  float pinned_inset_;
  float list_height_ = 0, bottom_inset_ = 0, reserved_ = 0;
  void Resize();
};

}  // namespace pf

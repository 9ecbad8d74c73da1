/*
 * Joins a scrolling list of reused rows with one extra row that stands in for the player's own.
 * Bind finds the parts and hooks row filling to the Source, RefreshList hands over the row count,
 * and each scroll runs UpdateSelfElement. That decides whether the extra row shows and shortens
 * the view to make room for it. In Source, count, own and ownOffset are called unchecked and must
 * be set; the two fill functions may be empty.
 */
#include "competitions/stars/star_board_list.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "frame/ui/ui_warp_content.hpp"
#include "platform/social/rankings/rankings_frame.hpp"

namespace pf {

Node* StarBoardList::Build(Node* panel, const char* name, float top, float height, StarBoardElement::Columns columns,
                           const std::function<StarBoardElement*(Node&)>& add) {
  using rankings_frame::TopNode;
  Node* list = TopNode(panel, name, top, {StarBoardElement::kWidth, height});
  list->Rect()->SetPivot({0.5f, 0});
  Node* view = TopNode(list, "ScrollView", 0, {StarBoardElement::kWidth, height});
  // With the pivot at the top edge, a change of height in Resize moves the bottom edge only.
  view->Rect()->SetPivot({0.5f, 0});
  // Captures columns and add by value, so the row maker can still run after Build has returned.
  rankings_frame::MakeRowList(view, StarBoardElement::kHeight, [columns, add](Node& parent) {
    Node* row = StarBoardElement::BuildRow(&parent, "Row", columns);
    add(*row);
    return row;
  });
  Node* pinned = StarBoardElement::BuildRow(list, "SelfElement_HasLogIn", columns);
  add(*pinned);
  pinned->Rect()->SetPivot({0.5f, 1});
  pinned->Rect()->SetAnchoredPosition({0, height});
  pinned->SetActive(false);
  return list;
}

void StarBoardList::Awake() { Bind(); }

// The window fills its list as it opens, which may come before the list's own Awake.
void StarBoardList::Bind() {
  if (bound_) return;
  bound_ = true;
  Node& w = GetNode();
  if (Node* view = w.FindChild("ScrollView")) {
    mScrollRect = view->GetComponent<ScrollView>();
    mWarpContent = view->GetComponent<UIWarpContent>();
    // The full height is read before any Resize; later sizes are worked out from it, not from the
    // current size.
    list_height_ = view->Rect()->Size().y;
  }
  if (Node* n = w.FindChild("SelfElement_HasLogIn")) mSelfElement_HasLogIn = n->GetComponent<StarBoardElement>();
  if (mWarpContent) {
    mWarpContent->onInitializeItem = [this](Node* row, int index) {
      auto* e = row ? row->GetComponent<StarBoardElement>() : nullptr;
      if (e && index >= 0 && index < source_.count() && source_.fill) source_.fill(*e, index);
    };
    mWarpContent->Init(0);
  }
}

void StarBoardList::Start() {
  if (mScrollRect)
    Keep(mScrollRect->ValueChanged().Connect([this](Vec2) {
      // The content's y goes negative as the list scrolls down, hence the sign.
      if (mScrollRect->Content()) UpdateSelfElement(-mScrollRect->Content()->AnchoredPosition().y);
    }));
}

void StarBoardList::RefreshList(bool toTop) {
  Bind();
  if (mWarpContent) mWarpContent->Refresh(source_.count(), toTop);
}

void StarBoardList::UpdateSelfElement(float top) {
  Bind();
  const RankingEntry* own = source_.own();
  const float h = list_height_ - reserved_ - bottom_inset_;
  // With a height of 800, nothing reserved or pinned and top 0, the limit is 675: own index 5
  // (offset 625) is in view, index 6 (750) gets pinned. Once pinned, the inset lowers the limit,
  // so the row must clear the pinned copy before that hides. A row above the view counts as in
  // view. A null own does too, which keeps *own below from being reached with null.
  const bool inView = reserved_ > 0 || !own || source_.ownOffset() < top + h - StarBoardElement::kHeight;
  if (mSelfElement_HasLogIn) {
    mSelfElement_HasLogIn->GetNode().SetActive(!inView);
    if (!inView && source_.fillPinned) source_.fillPinned(*mSelfElement_HasLogIn, *own);
  }
  const float inset = inView ? 0 : pinned_inset_;
  // Resizes only on a change, as this runs on every scroll step.
  if (inset == bottom_inset_) return;
  bottom_inset_ = inset;
  Resize();
}

// Changes the size only; the next UpdateSelfElement hides a pinned row and gives its inset back.
void StarBoardList::ReserveBottom(float units) {
  Bind();
  if (units == reserved_) return;
  reserved_ = units;
  Resize();
}

// The list gives up its bottom to the pinned row or the panel, which then cover no row.
void StarBoardList::Resize() {
  if (!mScrollRect) return;
  mScrollRect->GetNode().Rect()->SetSize({StarBoardElement::kWidth, list_height_ - reserved_ - bottom_inset_});
}

}  // namespace pf

/*
 * Draws the progress towards the next win prize and starts the claim once the bar has finished
 * moving. Build creates the nodes, Awake finds them again by name, and LayoutLines spaces the
 * marks for the current threshold. RefreshProgress reads the counters from WinPrizeManager, moves
 * the girl and the bar together and calls TryClaim at the end of the bar's tween. After a claim
 * the marks are laid out anew, since the threshold may have changed.
 */
#include "map/win_prize/win_prize_widget.hpp"

#include <string>

#include "engine/motion/tween.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/localization/localization_manager.hpp"
#include "map/home_ui.hpp"
#include "map/win_prize/win_prize_manager.hpp"

namespace pf {
namespace {

constexpr const char* kArt = "art/app/win_prize/";
constexpr Vec2 kSize{640, 150};

std::string Art(const char* name) { return std::string(kArt) + name; }

// Changes the horizontal position and keeps the height; a missing node or rect is ignored.
void SetX(Node* n, float x) {
  if (!n || !n->Rect()) return;
  n->Rect()->SetAnchoredPosition({x, n->Rect()->AnchoredPosition().y});
}

float X(const Node* n) { return n && n->Rect() ? n->Rect()->AnchoredPosition().x : 0; }

// The pivot goes to the middle first, so the position given is that of the node's centre.
Node* Place(Node* n, Vec2 at) {
  n->Rect()->SetPivot({0.5f, 0.5f});
  n->Rect()->SetAnchoredPosition(at);
  return n;
}

}  // namespace

WinPrizeWidget* WinPrizeWidget::Build(Node* parent, Vec2 anchor) {
  Node* root = ui::MakeNode(parent, kName, anchor, kSize);
  root->Rect()->SetPivot({0.5f, 0.5f});
  Place(&ui::MakeImage(root, "Track", Art("track.svg"), {0.5f, 0.5f}, {kTrackWidth + 30, 44})->GetNode(), {0, kLineY});
  Image* fill = ui::MakeImage(root, "Progress", Art("track_fill.svg"), {0.5f, 0.5f}, {kTrackWidth, 30});
  fill->SetFill(FillMethod::Horizontal);
  fill->SetRaycastTarget(false);
  Place(&fill->GetNode(), {0, kLineY});
  Node* lines = ui::MakeNode(root, "Lines", {0.5f, 0.5f}, {0, 0});
  // Twenty-one marks cover 0 to 20 wins, the largest threshold; LayoutLines hides those a smaller
  // one does not need.
  for (int i = 0; i < kMarkCount; ++i) {
    Image* mark = ui::MakeImage(lines, "Line" + std::to_string(i), Art("mark.svg"), {0.5f, 0.5f}, {8, 30});
    mark->SetRaycastTarget(false);
    Place(&mark->GetNode(), {0, kLineY});
  }
  Place(ui::MakeNode(root, "LeftPoint", {0.5f, 0.5f}, {10, 10}), {kStartX, 0});
  // 590 - 295 = 295, the same spot LayoutLines gives the mark of the last win.
  Place(ui::MakeNode(root, "RightPoint", {0.5f, 0.5f}, {10, 10}), {kTrackWidth - kLineOffset, 0});
  Place(&ui::MakeImage(root, "Box", Art("prize_box.svg"), {0.5f, 0.5f}, {96, 96})->GetNode(), {kTrackWidth - kLineOffset + 20, -20});
  Image* girl = ui::MakeImage(root, "Girl", Art("girl.svg"), {0.5f, 0.5f}, {72, 96});
  girl->SetRaycastTarget(false);
  Place(&girl->GetNode(), {kStartX, -40});
  Text* count = home_ui::MakeNumber(root, "TextWinCount", "0/15", 28);
  Place(&count->GetNode(), {0, 56});
  count->GetNode().Rect()->SetSize({300, 40});
  return root->AddComponent<WinPrizeWidget>();
}

void WinPrizeWidget::Awake() {
  Node& w = GetNode();
  mGirl = w.FindChild("Girl");
  mBox = w.FindChild("Box");
  mLeftPoint = w.FindChild("LeftPoint");
  mRightPoint = w.FindChild("RightPoint");
  if (Node* fill = w.FindChild("Progress")) mProgress = fill->GetComponent<Image>();
  if (Node* lines = w.FindChild("Lines"))
    for (const auto& child : lines->Children()) mLineList.push_back(child.get());
  mTextCount = home_ui::FindText(w, "TextWinCount");
  if (mProgress) mProgress->SetFillAmount(0);
  SetX(mLeftPoint, kStartX);
  SetX(mGirl, kStartX);
}

void WinPrizeWidget::OnEnable() { LayoutLines(); }

void WinPrizeWidget::OnDestroy() {
  *alive_ = false;
  // Running tweens would go on writing to nodes that are being destroyed; the owners are the ones
  // RefreshProgress uses.
  if (mGirl) Tweens().KillOwner(mGirl);
  if (mProgress) Tweens().KillOwner(&mProgress->GetNode());
}

// Spreads marks 0 to n evenly over the track. For 15 wins the step is 590 / 15, about 39.3, so
// mark 0 sits at -295, mark 15 at 295, and marks 16 to 20 are hidden.
void WinPrizeWidget::LayoutLines() {
  const int n = WinPrizeManager::Instance().GetRequiredWins();
  for (std::size_t i = 0; i < mLineList.size(); ++i) {
    Node* mark = mLineList[i];
    if (!mark) continue;
    const bool shown = static_cast<int>(i) <= n;
    mark->SetActive(shown);
    if (shown) mark->Rect()->SetAnchoredPosition({trackWidth / n * static_cast<float>(i) - kLineOffset, lineY});
  }
  RefreshTexts();
}

// Between the ends the girl stands on the mark of her win: 5 of 20 gives 29.5 * 5 - 295 = -147.5.
// The ends use the point nodes, so no wins means -300 rather than -295.
float WinPrizeWidget::TargetX(int w, int n) const {
  if (w <= 0) return X(mLeftPoint);
  if (w >= n) return X(mRightPoint);
  return trackWidth / n * static_cast<float>(w) - kLineOffset;
}

void WinPrizeWidget::RefreshProgress(float seconds) {
  const WinPrizeManager& prize = WinPrizeManager::Instance();
  const int w = prize.winCount, n = prize.GetRequiredWins();
  RefreshTexts();
  if (mGirl) {
    // An earlier move may still be running and would pull her towards the old target.
    Tweens().KillOwner(mGirl);
    AnchoredMoveTo(*mGirl->Rect(), {TargetX(w, n), mGirl->Rect()->AnchoredPosition().y}, seconds, Ease::Linear).Run();
  }
  if (!mProgress) return;
  Tweens().KillOwner(&mProgress->GetNode());
  // Wins may exceed the threshold, so the bar is capped at full; 5 of 20 fills a quarter.
  const float fill = w >= n ? 1.f : static_cast<float>(w) / static_cast<float>(n);
  FillTo(*mProgress, fill, seconds, Ease::Linear)
      .OnComplete([this] {
        // The prize's pop-up may outlive the track (a scene switch): then nothing redraws.
        WinPrizeManager::Instance().TryClaim([this, alive = alive_] {
          if (*alive) OnPrizeClaimed();
        });
      })
      .Run();
}

// The wins are back at 0 by now, so this refresh empties the bar and its own TryClaim is refused,
// which ends the cycle.
void WinPrizeWidget::OnPrizeClaimed() {
  LayoutLines();
  RefreshProgress(0);
}

void WinPrizeWidget::RefreshTexts() {
  if (!mTextCount) return;
  const WinPrizeManager& prize = WinPrizeManager::Instance();
  const int n = prize.GetRequiredWins();
  // Capped like the bar, so 17 wins of 15 read "15/15".
  const int w = prize.winCount < n ? prize.winCount : n;
  mTextCount->SetText(std::to_string(w) + "/" + std::to_string(n));
}

}  // namespace pf

/*
 * Runs a timed cover as a small state machine advanced by Update: wait a frame, fade in, show the
 * text, fade out, hide. Fill builds the nodes, and Awake finds them again by the same names.
 * Enabling restarts the sequence and disabling cancels it, so one cached window can serve many
 * openings. The covered callback runs as the fade-out begins, and time is unscaled.
 */
#include "frame/windows/curtain_cover_window.hpp"

#include <utility>

#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"

namespace pf {

void CurtainCoverWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  CoverGroup g = cover_layout::MakeGroup(window, "Loading", "art/app/curtain.svg",
                                         {"art/app/loading_picture_1.svg", "art/app/loading_picture_2.svg",
                                          "art/app/loading_picture_3.svg"});
  cover_layout::MakeLabel(*g.group, "TextLoading", "Loading...");
  window.AddComponent<CurtainCoverWindow>();
}

void CurtainCoverWindow::Awake() {
  mLoading = GetNode().FindChild("Loading");
  if (!mLoading) return;
  if (Node* label = mLoading->FindChild("TextLoading")) mTextLoading = label->GetComponent<Text>();
  // A starts-with test, which passes over the background and the label in the same group.
  for (const auto& child : mLoading->Children())
    if (child->Name().rfind("Picture", 0) == 0) mImageList.push_back(child.get());
}

void CurtainCoverWindow::Start() {
  if (mLoading) mLoading->SetLocalScale(cover_layout::CoverScale(GetNode()));
  // An empty handler still counts as one: the back key stops here instead of reaching a window
  // below.
  mAc_ESC = [](Node*) {};
}

void CurtainCoverWindow::OnEnable() {
  WindowBase::OnEnable();
  // One frame first: the opener sets onCovered in its open callback.
  step_ = Step::WaitFrame;
  wait_ = 0;
}

void CurtainCoverWindow::OnDisable() {
  // Hidden early: the remaining steps, the callback included, are skipped.
  step_ = Step::Idle;
  onCovered = nullptr;
  fade_.Stop();
  for (Node* p : mImageList) p->SetActive(false);
}

void CurtainCoverWindow::Update(const FrameClock& clock) {
  double dt = clock.UnscaledDelta();
  // Stepped before the switch, so a fade started in this frame gets its first step in the next
  // one.
  fade_.Step(dt);
  switch (step_) {
    case Step::Idle:
      return;
    case Step::WaitFrame:
      // With no group the fade does not run, but the timers go on and the callback still comes.
      fade_.Start(mLoading ? mLoading->GetComponent<CanvasGroup>() : nullptr, 0, 1, static_cast<float>(kFadeSeconds));
      cover_layout::ShowRandomPicture(mImageList);
      step_ = Step::FadeIn;
      wait_ = kTextDelaySeconds;
      return;
    // The text comes at 0.2 s while the 0.5 s fade is still running; the fade ends during the next
    // step, well before the callback at 1.2 s.
    case Step::FadeIn:
      if ((wait_ -= dt) > 0) return;
      if (mTextLoading) cover_layout::ApplyText(*mTextLoading, "Loading");
      step_ = Step::ShowText;
      wait_ = kCoveredSeconds;
      return;
    case Step::ShowText:
      if ((wait_ -= dt) > 0) return;
      if (mTextLoading) mTextLoading->SetText("");
      fade_.Start(mLoading ? mLoading->GetComponent<CanvasGroup>() : nullptr, 1, 0, static_cast<float>(kFadeSeconds));
      // State is set before the callback runs, so if the callback hides this window, the Idle set
      // by OnDisable is not overwritten.
      step_ = Step::FadeOut;
      wait_ = kFadeSeconds;
      // Taken before it runs: the next opener that sets none must not run this one again.
      if (auto cb = std::exchange(onCovered, nullptr)) cb();
      return;
    case Step::FadeOut:
      if ((wait_ -= dt) > 0) return;
      step_ = Step::Idle;
      PanelHelper::Instance().HideWindow(kType);
      return;
  }
}

}  // namespace pf

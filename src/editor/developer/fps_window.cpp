/*
 * Shows a frame rate averaged over a span of real time. Update measures the gap since its previous
 * call and hands it to CountFrame, which redraws the text when the span is full. OnEnable starts
 * the count afresh, so time spent hidden is not counted as a frame.
 */
#include "editor/developer/fps_window.hpp"

#include <cmath>
#include <string>

#include "editor/developer/developer_ui.hpp"
#include "editor/editor_guide_ui.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/windows/cover_layout.hpp"

namespace pf {

void FPSWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  Image* badge = ui::MakeImage(&window, "Badge", "art/app/developer/fps_badge.svg", {0.02f, 0.02f}, {170, 56});
  badge->GetNode().Rect()->SetPivot({0, 0});
  badge->SetRaycastTarget(false);
  Text* t = ui::MakeText(badge, "TextFps", "", 26);
  t->SetRaycastTarget(false);
  t->SetLanguage("en");
  window.AddComponent<FPSWindow>();
}

void FPSWindow::Awake() {
  if (Node* t = GetNode().FindDeep("TextFps")) mTextFps = t->GetComponent<Text>();
}

void FPSWindow::OnEnable() {
  WindowBase::OnEnable();
  started_ = false;
  frames_ = 0;
  seconds_ = 0;
  shown_rate_ = 0;
  Show();
}

void FPSWindow::Update(const FrameClock&) {
  // Real time between frames, not the game's fixed step, so a slow frame shows.
  auto now = std::chrono::steady_clock::now();
  // The first update after enabling has no earlier time to subtract, so it only records the
  // current one.
  if (started_) CountFrame(std::chrono::duration<double>(now - last_).count());
  started_ = true;
  last_ = now;
}

void FPSWindow::CountFrame(double seconds) {
  ++frames_;
  seconds_ += seconds;
  if (seconds_ < kSampleSeconds) return;
  // Divides by the time really gathered, which can run past the span: 45 frames in 1.3 seconds
  // give 34.6, shown as 35.
  shown_rate_ = static_cast<int>(std::lround(frames_ / seconds_));
  frames_ = 0;
  seconds_ = 0;
  Show();
}

// A rate that rounds to 0, such as one frame in three seconds, shows the dashes too.
void FPSWindow::Show() {
  // Until the first sample is in there is no rate to show.
  const std::string rate = shown_rate_ > 0 ? std::to_string(shown_rate_) : "--";
  if (mTextFps) mTextFps->SetText(developer_ui::Caption("Dev_Fps") + " " + rate);
}

}  // namespace pf

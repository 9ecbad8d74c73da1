/*
 * Shows one of two covers during a scene switch and hides itself when told to. Enabling picks the
 * cover, starts its fade-in and arms the text timer; FadeOutAndClose later arms the close timer.
 * Update runs the fade and both timers on unscaled time, where a negative timer is off. The static
 * loading flag follows enable and disable, so it stays true through the closing delay.
 */
#include "frame/windows/loading_window.hpp"

#include "frame/scenes/level_manager.hpp"
#include "frame/windows/cover_layout.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"

namespace pf {

LoadingWindow* LoadingWindow::instance_ = nullptr;
bool LoadingWindow::mIsLoading = false;

void LoadingWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  cover_layout::MakeGroup(window, "Loading_1", "art/app/loading_background.svg",
                          {"art/app/loading_picture_1.svg", "art/app/loading_picture_2.svg",
                           "art/app/loading_picture_3.svg"});
  cover_layout::MakeGroup(window, "Loading_2", "art/app/loading_map_return.svg", {});
  // The label hangs on the window rather than on a group, so it serves both covers and is not
  // scaled with them.
  cover_layout::MakeLabel(window, "TextLoading", "Loading...");
  window.AddComponent<LoadingWindow>();
}

LoadingWindow::~LoadingWindow() {
  // Another window may have taken over the pointer since, and it must not be cleared then.
  if (instance_ == this) instance_ = nullptr;
}

void LoadingWindow::Awake() {
  instance_ = this;
  Node& n = GetNode();
  mLoading_1 = n.FindChild("Loading_1");
  mLoading_2 = n.FindChild("Loading_2");
  if (Node* label = n.FindChild("TextLoading")) mTextLoading = label->GetComponent<Text>();
  if (mLoading_1)
    for (const auto& child : mLoading_1->Children())
      if (child->Name().rfind("Picture", 0) == 0) mImageList.push_back(child.get());
}

void LoadingWindow::Start() {
  float scale = cover_layout::CoverScale(GetNode());
  if (mLoading_1) mLoading_1->SetLocalScale(scale);
  if (mLoading_2) mLoading_2->SetLocalScale(scale);
  mAc_ESC = [](Node*) {};  // the back key is swallowed while loading
}

void LoadingWindow::OnEnable() {
  WindowBase::OnEnable();
  instance_ = this;  // the cover shown last is the one a switch closes
  mIsLoading = true;
  ResetWindow();
}

void LoadingWindow::OnDisable() {
  mIsLoading = false;
  for (Node* p : mImageList) p->SetActive(false);
  fade_.Stop();
  // Without this a timer left from an early hide would still be armed at the next showing, until
  // ResetWindow replaced it.
  text_in_ = close_in_ = -1;
}

void LoadingWindow::ResetWindow() {
  // Without a level manager the switch counts as one that does not lead to the map.
  bool to_map = LevelManager::Exists() && LevelManager::Instance().IsGameToMain();
  Node* shown = to_map ? mLoading_2 : mLoading_1;
  Node* hidden = to_map ? mLoading_1 : mLoading_2;
  if (hidden) hidden->SetActive(false);
  if (shown) {
    shown->SetActive(true);
    fade_.Start(shown->GetComponent<CanvasGroup>(), 0, 1, static_cast<float>(kFadeInSeconds));
  }
  // The map cover was built with no pictures, so there is nothing to choose for it.
  if (!to_map) ShowRandomImage();
  text_in_ = kTextDelaySeconds;
  close_in_ = -1;
}

void LoadingWindow::ShowRandomImage() { cover_layout::ShowRandomPicture(mImageList); }

void LoadingWindow::RefreshLoadingText() {
  if (mTextLoading) cover_layout::ApplyText(*mTextLoading, "Loading");
}

void LoadingWindow::FadeOutAndClose() {
  if (mTextLoading) mTextLoading->SetText("");
  // Cancels text that is still pending; a load shorter than 0.3 s would otherwise bring it back
  // during the close.
  text_in_ = -1;
  // Just the map cover gets a fade-out; the other one goes when the window hides 0.5 s later.
  if (mLoading_2 && mLoading_2->ActiveSelf())
    fade_.Start(mLoading_2->GetComponent<CanvasGroup>(), 1, 0, static_cast<float>(kCloseSeconds));
  close_in_ = kCloseSeconds;
}

void LoadingWindow::Update(const FrameClock& clock) {
  double dt = clock.UnscaledDelta();
  fade_.Step(dt);
  // The first test keeps an idle timer from counting. From 0.3 with frames of 0.2 it goes to 0.1,
  // then to -0.1, which fires it and sets it back to -1.
  if (text_in_ >= 0 && (text_in_ -= dt) <= 0) {
    text_in_ = -1;
    RefreshLoadingText();
  }
  if (close_in_ >= 0 && (close_in_ -= dt) <= 0) {
    close_in_ = -1;
    // Deactivating leads to OnDisable, which clears the loading flag that other code waits on.
    GetNode().SetActive(false);
  }
}

}  // namespace pf

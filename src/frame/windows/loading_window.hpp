#pragma once
#include <vector>

#include "frame/windows/cover_fade.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Node;
class Text;

// The cover of every scene switch. It comes with the transition overlay scene: shown while
// the old scene goes and the new one comes, then faded out and hidden by the switcher.
class LoadingWindow : public WindowBase {
 public:
  static constexpr int kSortingOrder = 1000;  // above every window
  static constexpr double kFadeInSeconds = 0.5;
  static constexpr double kTextDelaySeconds = 0.3;
  static constexpr double kCloseSeconds = 0.5;

  // Fills a fresh window object with the layout and this component.
  static void Fill(Node& window);
  // The live window (set while the overlay scene is loaded), or null.
  static LoadingWindow* Instance() { return instance_; }
  // True while the window is shown; other code polls it to wait for the end of a load.
  static bool mIsLoading;

  void FadeOutAndClose();

  std::vector<Node*> mImageList;
  Node* mLoading_1 = nullptr;  // entering a level (and every other switch): a random picture
  Node* mLoading_2 = nullptr;  // back from a level to the map
  Text* mTextLoading = nullptr;

  ~LoadingWindow() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update(const FrameClock& clock) override;
  void OnDisable() override;

 private:
  void ResetWindow();
  void ShowRandomImage();
  void RefreshLoadingText();

  static LoadingWindow* instance_;
  CoverFade fade_;
  double text_in_ = -1;   // seconds until the loading text appears
  double close_in_ = -1;  // seconds until the window hides
};

}  // namespace pf

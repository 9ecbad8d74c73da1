#pragma once
#include "frame/windows/window_base.hpp"
#include "platform/standin/stand_in_countdown.hpp"

namespace pf {

class Button;
class Image;
class Node;
class Text;

// The desktop stand-in of a rewarded video: a "video" panel counting down. Watched to the
// end, it reports the video paid to the desktop device and closes; closed early (the close
// button, the back key, or hidden any other way) it reports the video unpaid. Either way the
// answer reaches the game as the device's message, through the callback receiver.
class StandInVideoWindow : public WindowBase {
 public:
  static constexpr const char* kType = "StandInVideoWindow";
  static constexpr int kSortingOrder = 900;  // over every game window, under the loading cover

  static void Fill(Node& window);

  double Remaining() const { return countdown_.Remaining(); }

  Text* mTextTitle = nullptr;
  Text* mTextPlacement = nullptr;
  Text* mTextCountdown = nullptr;
  Image* mImageProgress = nullptr;
  Button* mButtonClose = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update(const FrameClock& clock) override;

 private:
  // Reports how the video ended, once per showing; Finish also closes the window.
  void Report(bool watched_to_end);
  void Finish(bool watched_to_end);
  void RefreshTexts();

  StandInCountdown countdown_;
  bool finished_ = true;
};

}  // namespace pf

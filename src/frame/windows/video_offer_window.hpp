#pragma once
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Node;
class Text;

// A window that offers a reward for one video. Each showing awaits one payout; the subclass
// asks for the video and takes the payout, as only it knows the placement.
class VideoOfferWindow : public WindowBase {
 public:
  // Localisation keys of the title, the body and the button text.
  struct TextKeys {
    const char* title;
    const char* body;
    const char* get;
  };

  virtual void Get_Click() = 0;
  virtual void Close_Click() = 0;
  // A video of this offer is awaited and not yet paid.
  bool AwaitingVideo() const { return shown_ && !paid_; }

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mText_1 = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonGet = nullptr;
  Text* mTextGet = nullptr;

 protected:
  explicit VideoOfferWindow(TextKeys keys) : keys_(keys) {}

  // The buttons and the back key, once they are found.
  void BindClicks();
  // The texts, in the current language and every later one.
  void Start() override;
  // A new showing: nothing paid, not closing.
  void OnEnable() override;
  void OnDisable() override { shown_ = false; }
  // The panel back in the middle, then its opening animation.
  void PlayOpening();
  // Plays the click; true when a video may be asked for.
  bool ClickGet();
  // Plays the click; true when the showing may close, which it then is.
  bool ClickClose();

  bool shown_ = false, paid_ = false, closing_ = false;

 private:
  void ApplyTexts();

  TextKeys keys_;
};

}  // namespace pf

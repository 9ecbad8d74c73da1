#pragma once

namespace pf {

class Image;
class Text;

// The count-down of a timed stand-in overlay: the time left, a progress bar that fills as it
// runs, and a text of the whole seconds left, rewritten only when that number changes.
class StandInCountdown {
 public:
  void Restart(double seconds);
  // Counts `dt` off; true once it has run out (the time left is then 0).
  bool Tick(double dt);
  double Remaining() const { return remaining_; }
  // Bar and text for the time left; the text only when its number changed.
  void Show(Image* progress, Text* countdown, const char* key);
  // The same, with the text rewritten anyway (a new showing, a new language).
  void ShowAnew(Image* progress, Text* countdown, const char* key);

 private:
  double total_ = 0;
  double remaining_ = 0;
  int seconds_shown_ = -1;
};

}  // namespace pf

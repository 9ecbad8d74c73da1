#pragma once
#include <array>
#include <functional>
#include <string>

#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Node;
class Text;

// Asks the player to confirm leaving the level in progress and shows what leaving costs: a
// life, the win-streak crowns when a streak is running, and what the events gathered in it. Quitting takes the life, ends the
// streaks and runs the quit callback (the replay screen); a thief copy level goes straight back
// to the map and costs no life.
class QuitConfirmWindow : public WindowBase {
 public:
  static constexpr const char* kType = "QuitConfirmWindow";
  static constexpr int kSortingOrder = 220;
  static constexpr const char* kNoPetReplayWindow = "NoPetReplayWindow";
  static constexpr float kMusicFadeSeconds = 1;

  static QuitConfirmWindow* Instance() { return sInstance; }
  static void Fill(Node& window);
  // Opens the confirmation for the level in progress, quitting into its replay screen.
  static void OpenForLevel();
  // The replay screen of the level in progress: the no-pet one on gold levels when it exists.
  static void OpenReplayScreen();
  // The warning's text key for what is at stake.
  static const char* WarningKey(bool streak, bool eventProgress);
  // Which crown shows for a win streak: none (-1) at 0 or below, else 0, 1 or 2 (three or more).
  static int CrownFor(int wins);
  // A win streak the quit would end.
  static int StreakAtStake();

  QuitConfirmWindow();
  ~QuitConfirmWindow() override;

  void SetQuitCallback(std::function<void()> quit) { quit_ = std::move(quit); }
  void Continue_Click();
  void Quit_Click();
  bool EventPageShown() const;

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mText_1 = nullptr;
  Text* mText_2 = nullptr;
  Button* mButtonContinue = nullptr;
  Button* mButtonQuit = nullptr;
  Node* mLifePage = nullptr;
  Node* mPushLvObj = nullptr;
  std::array<Node*, 3> mCrownList{};
  Node* mImageLiveLose = nullptr;
  Text* mText_WinStreak_1 = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update(const FrameClock& clock) override;

 private:
  void ApplyTexts();
  void FillPage();
  void Leave();

  std::function<void()> quit_;
  int streak_ = 0;
  bool quitting_ = false;
  bool closing_ = false;
  int hideInFrames_ = -1;
  static QuitConfirmWindow* sInstance;
};

}  // namespace pf

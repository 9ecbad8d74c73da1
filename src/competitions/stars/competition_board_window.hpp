#pragma once
#include <functional>
#include <string>
#include <vector>

#include "competitions/competition_claim.hpp"
#include "frame/windows/window_base.hpp"
#include "player/reward_item.hpp"

namespace pf {

class ActivityBoard;
class Button;
class Text;

// What the competitions' result and board windows share: the time left, the board that asks
// the server as the window opens (its loading mark until the answer, or five seconds), the rules
// page, Play or Continue, and Claim as the only way out while a prize is due.
class CompetitionBoardWindow : public WindowBase {
 public:
  void OpenWithCallbacks(std::function<void()> play, std::function<void()> close);
  void RefreshButtons();
  // Draws the board again and drops the loading mark (a login, bought bells); nothing while hidden.
  void RefreshBoard();

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextCountDown = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonClaim = nullptr;
  Button* mButtonPlay = nullptr;
  Button* mButtonContinue = nullptr;
  Node* mLoading = nullptr;
  Node* mRules = nullptr;

 protected:
  // The window's own parts.
  virtual const char* Type() const = 0;
  virtual ActivityBoard& Board() const = 0;
  virtual const char* TitleKey() const = 0;
  virtual int SecondsLeft() const = 0;
  virtual bool Claimable() const = 0;
  virtual void CountPop() = 0;
  // Closing or playing: an ended run with nothing due closes, and the next may open.
  virtual void Reopen() = 0;
  // Pays what is due and lists it for the reward pop-up.
  virtual std::vector<RewardItem> Claim() = 0;
  // The board (and whatever shows progress) drawn again.
  virtual void Redraw() = 0;
  virtual void ApplyOwnTexts() {}
  // The level preview's mask behind the window: faded out while it shows.
  virtual bool FadesPreview() const { return false; }
  // The window's way in and out (the shared pop-in and close); `done` runs once it is out.
  virtual void PlayOpen();
  virtual void PlayClose(std::function<void()> done);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update(const FrameClock& clock) override;

 private:
  void ApplyTexts();
  void Leave(bool play);
  void Claim_Click();
  std::function<void()> play_, close_;
  ClaimModeGate gate_;
  bool leaving_ = false;
};

}  // namespace pf

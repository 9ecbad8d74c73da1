#pragma once
#include <array>
#include <functional>

#include "engine/clock.hpp"
#include "engine/render/renderer.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Node;
class PetFashion;
class Text;

// The flamingo card that flies out of the box on a curve.
class FlamingoUnlockElement : public Component {
 public:
  static constexpr float kFlightSeconds = 0.25f;
  // Canvas y runs down: the curve rises high above the box and settles above the panel's middle.
  static constexpr Vec2 kControl{0, -700}, kEnd{0, -130};

  void Play();
  bool Flying() const { return flying_; }

  Text* mTextNum = nullptr;
  float mDuration = kFlightSeconds;
  float mElapsed = 0;
  std::array<Vec2, 3> mPoints{};

 protected:
  void Update(const FrameClock& clock) override;

 private:
  bool flying_ = false;
};

// The claim panel: a box drops, the card flies out, Claim pops in and flies the flamingo home.
class FlamingoUnlockWidget : public Component {
 public:
  static constexpr float kBoxScale = 0.7f;
  static constexpr const char* kBoxDropSound = "qox_sound_boxDropDown";

  void SetCallback(std::function<void()> done) { mAc = std::move(done); }
  void Claim_Click();
  void FlyToMain();

  std::function<void()> mAc;
  Node* mContent = nullptr;
  Node* mBox = nullptr;
  Button* mButtonClaim = nullptr;
  Text* mTextClaim = nullptr;
  Node* mPos_Start = nullptr;
  FlamingoUnlockElement* mElement = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshButton();
  bool claimed_ = false;
};

// The flamingo's free offer. On the first login day it counts down to the end of the first
// run's day and can be closed; from the second login day on it shows Get and cannot be.
class FlamingoUnlockWindow : public WindowBase {
 public:
  static constexpr const char* kType = "FlamingoUnlockWindow";
  static constexpr int kSortingOrder = 330;
  static constexpr int kFashionId = 300;  // the flamingo's own look
  static constexpr float kFigureScale = 1.3f;
  static constexpr int kFigureSortingOrder = 48;
  static FlamingoUnlockWindow* Instance;

  static void Fill(Node& window);
  FlamingoUnlockWindow();
  ~FlamingoUnlockWindow() override;

  void SetCallback(std::function<void()> closed) { mCloseCallback = std::move(closed); }
  void RefreshTexts();
  void RefreshButtons();
  void RefreshCountDown();
  void Get_Click();
  void Close_Click();

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextCountDown = nullptr;
  Node* mUnlockObj = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextName = nullptr;
  Text* mTextDesc = nullptr;
  Button* mButtonGet = nullptr;
  Text* mTextGet = nullptr;
  Button* mButtonClose = nullptr;
  Node* mPetContent = nullptr;
  PetFashion* mFigure = nullptr;
  std::function<void()> mCloseCallback;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RunCloseCallback();
  void ShowFigure();
  UnixSeconds endTime_ = 0;
  bool closing_ = false;
};

// Registers the window.
void RegisterFlamingoOffer();
// The offer at the end of the map's entry pop-ups: false when it is not due or cannot open;
// else `closed` runs once it has gone.
bool OfferFlamingo(std::function<void()> closed);

}  // namespace pf

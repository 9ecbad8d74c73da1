#pragma once
#include <functional>
#include <vector>

#include "engine/render/renderer.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Image;
class Node;
class PetWorkInfo;
class PetWorkWindow;
class RewardedVideoDispatch;
class Text;

// One pet's row of the work window: its happiness, pay and time, and the one button its
// state allows (send, cancel, skip by video, claim).
class PetWorkElement : public Component {
 public:
  static Node* Build(Node& parent, int index);
  void SetData(PetWorkInfo* work);
  void RefreshInfo();
  void RefreshStatus();
  void RefreshTexts();
  std::string GetRemainingText() const;
  void Start_Click();
  void Cancel_Click();
  void SpeedUp_Click();
  void Claim_Click();

  PetWorkWindow* mRoot = nullptr;
  Node* mBG_Normal = nullptr;
  Node* mBG_Lock = nullptr;
  Image* mPetIcon = nullptr;
  Node* mLockObj = nullptr;
  Text* mTextDesc = nullptr;
  Node* mProgressObj = nullptr;
  Image* mImageProgressFG = nullptr;
  Text* mTextProgress = nullptr;
  Button* mButtonStart = nullptr;
  Text* mTextStart = nullptr;
  Button* mButtonCancel = nullptr;
  Text* mTextCancel = nullptr;
  Button* mButtonSpeedUp = nullptr;
  Text* mTextSpeedUp = nullptr;
  Button* mButtonClaim = nullptr;
  Text* mTextClaim = nullptr;
  Node* mButtonGiftBox = nullptr;
  Text* mTextGoldNum = nullptr;
  Text* mTextLocking = nullptr;
  Image* mHappyProgress = nullptr;
  Text* mTextHappyNum = nullptr;
  PetWorkInfo* mWork = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind();
  bool bound_ = false;
};

// The pets' jobs: one row per pet, unlocked pets first, and a claim-all button once past level
// index 24. Opened from the pet list's Jobs button.
class PetWorkWindow : public WindowBase {
 public:
  static constexpr const char* kType = "PetWorkWindow";
  static constexpr int kSortingOrder = 345;  // over the pet list and its figure
  static constexpr int kRows = 7;
  static constexpr int kCoinsFlown = 10;
  static PetWorkWindow* Instance;

  static void Fill(Node& window);
  PetWorkWindow();
  ~PetWorkWindow() override;

  void SetCloseCallback(std::function<void()> closed) { mCloseCallback = std::move(closed); }
  void RefreshRows();
  void RefreshTexts();
  void RefreshClaimButton();
  void Close_Click();
  void Claim_Click();
  void CreateHappyReduceEffect(Node* at, int amount);

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonClaim = nullptr;
  Text* mTextClaim = nullptr;
  std::vector<PetWorkElement*> mElementList;
  std::function<void()> mCloseCallback;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool closing_ = false;
};

// Registers the window.
void RegisterPetWork();
// A completed speed-up video of a working pet (petWork_dog … petWork_littlePanda) skips its last
// ten minutes and redraws the window when it is shown.
void RegisterPetWorkVideos(RewardedVideoDispatch& dispatch);

}  // namespace pf

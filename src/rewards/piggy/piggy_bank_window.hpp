#pragma once
#include <functional>
#include <vector>

#include "engine/motion/task_handle.hpp"
#include "frame/windows/window_base.hpp"
#include "player/reward_item.hpp"

namespace pf {

class Button;
class Image;
class Node;
class Text;

// The piggy bank: the saving, a bar with the threshold mark, the period's count-down, and the
// break button (free on some bank levels or with 15 thief pieces, else the store product).
class PiggyBankWindow : public WindowBase {
 public:
  static constexpr const char* kType = "PiggyBankWindow";
  static constexpr int kSortingOrder = 300;
  static constexpr float kBarWidth = 418;
  static constexpr const char* kFirstOpenKey = "first_open_piggy_bank_ui";
  static PiggyBankWindow* Instance;
  static void Fill(Node& window);

  PiggyBankWindow();
  ~PiggyBankWindow() override;

  void SetCloseCallback(std::function<void()> closed) { closeCallback_ = std::move(closed); }
  void Refresh();
  void RefreshCountDown();
  // A break's reward pop-up over the window; the window redraws when it closes.
  void ShowItemGet(std::vector<RewardItem> items);

  void OnBuyClick();
  void OnDetailClick();
  void OnCloseClick();

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonDetail = nullptr;
  Button* mButtonBuy = nullptr;
  Button* mButtonContinue = nullptr;
  Text* mTextCurGold = nullptr;
  std::vector<Text*> mTextRequireList;
  Image* mImageSign = nullptr;
  Image* mImageProgress = nullptr;
  Text* mTextCountDown = nullptr;
  Text* mTextDesc = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshTexts();
  void RunClose();

  std::function<void()> closeCallback_;
  TaskHandle countDown_;
  bool closing_ = false;
};

}  // namespace pf

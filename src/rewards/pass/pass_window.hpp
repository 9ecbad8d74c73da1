#pragma once
#include <functional>
#include <vector>

#include "frame/windows/window_base.hpp"
#include "rewards/pass/pass_prize_view.hpp"

namespace pf {

class Button;
class CanvasGroup;
class Image;
class Node;
class ScrollView;
class Text;
class UIWarpContent;

// The season pass: days left, the stage and its stars, and the 28 prize rows (free on the
// left, paid on the right) to claim from; the missing stars of the row being filled are bought
// with coins, the pass itself through the store.
class PassWindow : public WindowBase {
 public:
  static constexpr const char* kType = "PassWindow";
  static constexpr int kSortingOrder = 300;
  static constexpr float kRowStep = 250;  // the scroll step of one completed row
  using Callback = std::function<void()>;

  // Also here: a scene torn down without its destroy step leaves no instance behind.
  ~PassWindow() override;
  static void Fill(Node& window);
  static PassWindow* Instance;

  void SetCallbacks(Callback closed, Callback play);
  void Refresh();
  void ClaimFree(int row);
  void ClaimPaid(int row);
  void ShowPrize(const PassPrize& prize);
  void ShowTipText();
  void OnBuyClick();
  void OnCloseClick();
  void OnContinueClick();
  void Rule_Click();
  const std::vector<PassPrizeView>& Entries() const { return entries_; }

  CanvasGroup* mCanvasGroup = nullptr;
  Node* mEffect = nullptr;
  Node* mTop = nullptr;
  Node* mBottom = nullptr;
  Text* mTextCountDown = nullptr;
  Button* mButtonBuy = nullptr;
  Text* mTextPrice = nullptr;
  Button* mButtonContinue = nullptr;
  Text* mTextContinue = nullptr;
  Node* mVLine = nullptr;
  Button* mButtonRule = nullptr;
  Button* mButtonClose = nullptr;
  Image* mProgressFG = nullptr;
  Text* mTextProgress = nullptr;
  Text* mTextStage = nullptr;
  ScrollView* mScrollRect = nullptr;
  UIWarpContent* mWarpContent = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void BuildRows();
  void RefreshHeader();
  void RefreshTexts();
  void ApplySafeArea();
  void ScrollToCurrentRow();
  void BindRow(Node* row, int position);
  void FadeOut(bool play);

  std::vector<PassPrizeView> entries_;
  Callback closed_, play_;
  bool closing_ = false;
};

}  // namespace pf

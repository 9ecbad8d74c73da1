#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class CanvasGroup;
class Image;
class Node;
class PetFashion;
class PetFashionWidget;
class PetListShowerWidget;
class PetListWindow;
class Text;
class UIWarpContent;
struct PetFashionInfo;
class PetInfo;
enum class PetType : int;

enum class PetCareTab : std::int32_t { food = 0, fashion = 1, shower = 2 };

// One pet of the list: its icon and name, or its lock level greyed out.
class PetListElement : public Component {
 public:
  static Node* Build(Node& content);
  void SetData(PetInfo* pet);
  void Refresh();
  void BG_Click();

  PetListWindow* mRoot = nullptr;
  Button* mBG = nullptr;
  Image* mIcon = nullptr;
  Node* mNameBG = nullptr;
  Text* mTextName = nullptr;
  Text* mTextLock = nullptr;
  Node* mSelect = nullptr;
  PetInfo* mPet = nullptr;

 protected:
  void Awake() override;

 private:
  void BindParts();
  bool bound_ = false;
};

// One care tab button.
class PetListTypeElement : public Component {
 public:
  void Refresh();
  void Tab_Click();

  PetListWindow* mRoot = nullptr;
  PetCareTab mType = PetCareTab::food;
  Button* mBG = nullptr;
  Node* mNormal = nullptr;
  Node* mSelect = nullptr;

 protected:
  void Awake() override;

 private:
  void BindParts();
};

// The pet screen of the home screen: the pets in a list, the chosen one as a figure with its
// happiness out of 50, and the food, outfit and bath tabs.
class PetListWindow : public WindowBase {
 public:
  static constexpr const char* kType = "PetListWindow";
  static constexpr int kSortingOrder = 300;
  static constexpr int kHappyScale = 50;
  static constexpr float kModelScale = 1.7f;
  // Above the window's canvas: the figure, then the foam, the hearts and the blocker.
  static constexpr int kModelSortingOrder = 24, kBubbleOrder = 30, kEffectOrder = 51, kBlockOrder = 60;
  static constexpr float kFadeSeconds = 0.3f;

  // The map's last pop-up step sets it just before it opens the window: the next showing
  // chooses the first pet below 5 and the food tab.
  static bool FoodGuide;
  static PetListWindow* Instance;

  static void Fill(Node& window);
  PetListWindow();
  ~PetListWindow() override;

  void SelectPet(PetType type);
  void PreviewFashion(PetFashionInfo* fashion);
  void PutOnFashion(int id);
  void BuyFashion(int id);
  void SetTab(PetCareTab tab);
  void RefreshAll();
  void RefreshHappy();
  void StepHappyDisplay();
  void PlayPetHappy();
  void RefreshPetModel();
  void RefreshList();
  void RefreshTabs();
  void ShowBubbles(bool shown);
  void ShowBlock(bool shown);
  void Close_Click();
  void PetModel_Click();
  // Runs once when the window next hides, then is forgotten.
  void SetCloseCallback(std::function<void()> closed) { mCloseCallback = std::move(closed); }

  PetCareTab CurTab() const { return mCurTab; }
  int ShownFashionId() const { return mShownFashionId; }
  PetInfo* CurPet() const { return mCurPet; }
  int ShownHappyNum() const { return mShownHappyNum; }

  PetCareTab mCurTab = PetCareTab::food;
  std::vector<Node*> mBgList;
  Node* mGroup = nullptr;
  Node* mBubbleGroup = nullptr;
  Node* mBlock = nullptr;
  std::vector<PetListTypeElement*> mTypeElementList;
  PetInfo* mCurPet = nullptr;
  PetFashionInfo* mCurFashion = nullptr;
  int mShownFashionId = -1;
  Image* mHappyProgress = nullptr;
  Text* mTextHappyNum = nullptr;
  Text* mTextTitle = nullptr;
  int mShownHappyNum = 0;
  Node* mPetContent = nullptr;
  PetFashion* mPetModel = nullptr;
  Button* mButtonPet = nullptr;
  PetFashionWidget* mFashionWidget = nullptr;
  PetListShowerWidget* mShowerWidget = nullptr;
  UIWarpContent* mWarpContent = nullptr;
  CanvasGroup* mCanvasGroup = nullptr;
  Node* mTop = nullptr;
  Node* mBottom = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonPetWork = nullptr;
  Text* mTextPetWork = nullptr;
  std::function<void()> mCloseCallback;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void BindRow(Node* row, int index);
  void ApplyFoodGuide();
  void DestroyModel();
  void FitScale();
  void AdjustSafeArea();
  void RefreshTexts();
  bool closing_ = false;
};

}  // namespace pf

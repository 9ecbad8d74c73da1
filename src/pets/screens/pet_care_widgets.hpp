#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/motion/task.hpp"
#include "engine/render/renderer.hpp"
#include "frame/windows/window_base.hpp"
#include "player/reward_item.hpp"

namespace pf {

class Button;
class Node;
class Text;
struct PetCareItem;
struct PointerEvent;

// A care row of the food or bath tab: the owned count, Buy for coins while none is owned, Use.
struct CareRowParts {
  Button* mButtonBuy = nullptr;
  Text* mTextPrice = nullptr;
  Button* mButtonUse = nullptr;
  Text* mTextUse = nullptr;
  Text* mTextNum = nullptr;
  const PetCareItem* mItem = nullptr;
  bool bound = false;
  // Finds the parts once (a row refreshed before its first frame binds itself then).
  void Bind(Node& row);
  void Refresh(ItemKind kind);
};

class PetListFoodElement : public Component {
 public:
  void Refresh();
  void Buy_Click();
  void Use_Click();
  ItemKind mType = ItemKind::petHappy_Popcorn;
  CareRowParts mParts;

 protected:
  void Awake() override;
  void OnEnable() override { Refresh(); }
};

class PetListFoodWidget : public Component {
 public:
  static PetListFoodWidget* Instance;
  ~PetListFoodWidget() override;
  void Refresh();
  std::vector<PetListFoodElement*> mElementList;

 protected:
  void Awake() override;
  void OnEnable() override { Refresh(); }
};

class PetListShowerWidget;

class PetListShowerElement : public Component {
 public:
  void Refresh();
  void Buy_Click();
  void Use_Click();
  PetListShowerWidget* mRoot = nullptr;
  CareRowParts mParts;

 protected:
  void Awake() override;
};

class PetListShowerWidget : public Component {
 public:
  static PetListShowerWidget* Instance;
  ~PetListShowerWidget() override;
  void RefreshTexts();
  void RefreshSoap();
  // The sponge button: the foam can now be wiped.
  void Use_Click();
  void ShowSponge(bool shown);
  bool SpongeShown() const;

  PetListShowerElement* mElement_Soap = nullptr;
  Button* mButtonUse = nullptr;
  Text* mTextUse = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

enum class BubbleStage : std::int32_t { none = 0, add_bubbles = 1, remove_bubbles = 2, sponge_tip = 3 };

// The bath: foam is laid by dragging the soap over the pet, then wiped with the sponge.
class BubbleDragWidget : public Component {
 public:
  static constexpr int kMaxBubbles = 100;
  static constexpr int kSpongeAfter = 30;      // the sponge comes with the 31st bubble
  static constexpr float kNearPet = 200;       // foam only on the pet
  static constexpr float kBubbleSpacing = 50;  // a new bubble only past this from the last
  static constexpr float kWipeRadius = 20;
  static constexpr float kGrowSeconds = 0.2f;

  static BubbleDragWidget* Instance;
  ~BubbleDragWidget() override;

  void SetStage(BubbleStage stage);
  BubbleStage Stage() const { return mStage; }
  void RefreshStage();
  void RefreshTexts();
  void OnBeginDrag(const PointerEvent&) {}
  void OnDrag(const PointerEvent& e);
  void OnEndDrag(const PointerEvent& e);
  // A drag step at a point of the layer (local units, the pet at mPetPos).
  void DragAt(Vec2 local);
  void EndDrag();
  void RelayerBubbles();
  // Every bubble goes and the stage returns to none (the layer was hidden).
  void Clear();
  int BubbleCount() const { return static_cast<int>(mBubbleList.size()); }

  BubbleStage mStage = BubbleStage::none;
  Node* mSoap = nullptr;
  Node* mSponge = nullptr;
  Text* mTextSoapDragTip = nullptr;
  Text* mTextSpongeDragTip = nullptr;
  Text* mTextSpongeTip = nullptr;
  Node* mBubbleArea = nullptr;
  Vec2 mPetPos{0, 0};
  Vec2 mLastBubblePos{0, 0};
  std::vector<Node*> mBubbleList;

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;

 private:
  void LayBubble(Vec2 at);
  void WipeAt(Vec2 at);
  void Finish();
  static void Shake(Node& tool);
};

// Bubbles rising behind the pet while the window is open.
class BubbleEffectElement : public Component {
 public:
  Node* mBubble = nullptr;

 protected:
  void Update(const FrameClock& clock) override;
};

class BubbleEffectWidget : public Component {
 public:
  static constexpr float kRiseSpeed = 200;
  Node* mTop = nullptr;
  Node* mBottom = nullptr;
  std::vector<BubbleEffectElement*> mElementList;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Task Loop();
};

// The hearts a feed or a wash sends from the pet to the happiness bar, one point each.
class PetListHappyWidget : public Component {
 public:
  static PetListHappyWidget* Instance;
  ~PetListHappyWidget() override;

  void PlayFoodFlight(ItemKind kind, int amount);
  void PlayHappyBurst(int amount);
  void OnFoodArrived();
  void PlayArrivalEffect();
  void OnHappyArrived();
  bool Busy() const { return mArrivedCount < mHappyCount; }

  std::vector<Node*> mFoodPosList;
  Node* mHappyPos = nullptr;
  Node* mPetPos = nullptr;
  int mHappyCount = 0;
  int mArrivedCount = 0;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  Task CreateHappyElement();
};

// A flying food icon and a flying heart: each moves to its target and runs its arrival once.
class PetListFoodTrail : public Component {
 public:
  void SetData(Vec2 target, std::function<void()> arrived);
};
class PetListHappyElement : public Component {
 public:
  void SetData(Vec2 target, std::function<void()> arrived);
};

// The one-time feeding guide over the pet list: one popcorn for the hungry pet.
class PetListFoodGuideWindow : public WindowBase {
 public:
  static constexpr const char* kType = "PetListFoodGuideWindow";
  static constexpr int kSortingOrder = 370;  // over the pet list and its hearts
  static constexpr int kFeed = 15;
  static void Fill(Node& window);
  void Use_Click();
  void RefreshTexts();
  void FitScale();

  Node* mGroup = nullptr;
  Button* mButtonUse = nullptr;
  Text* mTextUse = nullptr;
  Text* mTextNum = nullptr;
  Text* mTextGuideText = nullptr;
  const PetCareItem* mItem = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  bool used_ = false;
};

}  // namespace pf

/*
 * Runs the care side of the pet list: the food and soap rows, the bubble wash, the rising bubbles,
 * the flying hearts and the feeding guide. Clicks go to the pet_care functions, and the returned
 * Outcome decides whether the shop, a tip or an animation follows. Happiness is saved first; the
 * hearts then only step the displayed value. A wash passes through the stages of BubbleDragWidget,
 * from soap to sponge, and is settled when the last bubble is wiped. The widgets reach each other
 * through static Instance pointers that can be null, so they are tested before use.
 */
#include "pets/screens/pet_care_widgets.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/input/pointer_target.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/motion/sequence.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/ui/drag_forwarder.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/panel_helper.hpp"
#include "pets/pet_happy_manager.hpp"
#include "pets/pet_info.hpp"
#include "pets/pet_random.hpp"
#include "pets/screens/pet_care_rules.hpp"
#include "pets/screens/pet_list_window.hpp"
#include "pets/screens/pet_screen_kit.hpp"

namespace pf {

using pet_care::Outcome;
using pet_screen::Click;
using pet_screen::Key;
using pet_screen::Show;

namespace {
constexpr const char* kPlaceTag = "";
constexpr float kFlightSeconds = 0.5f, kHeartPopSeconds = 0.2f, kHeartGap = 0.1f;
constexpr float kHeartScatter = 60;  // canvas units around the pet
constexpr int kEffectOrder = PetListWindow::kSortingOrder + PetListWindow::kEffectOrder;

// Null both when the window is absent and when it has no chosen pet; the pet_care functions answer
// either case with noPet.
PetInfo* CurPet() { return PetListWindow::Instance ? PetListWindow::Instance->CurPet() : nullptr; }

// What a care button's outcome shows the player.
void ShowOutcome(Outcome o) {
  // Only shop and full have something to show; done, noItem and noPet pass silently.
  if (o == Outcome::shop) OpenShop(kPlaceTag);
  else if (o == Outcome::full) pet_screen::TipKey("HappyIsFull");
}

// A missing node or one without a rect gives (0, 0), so an absent marker shifts an effect to the
// origin instead of stopping it.
Vec2 LocalOf(const Node* n) { return n && n->Rect() ? n->Rect()->LocalPositionFromAnchors() : Vec2{0, 0}; }

float Dist(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The looks draw from the pets' own source, so the board's draws never shift.
float RandomIn(float lo, float hi) { return lo + (hi - lo) * float(PetRandomBelow(10001)) / 10000.f; }
}  // namespace

// ---- care rows ----

void CareRowParts::Bind(Node& row) {
  // Both Awake and Refresh call Bind, because a parent's refresh may reach a row before its Awake.
  // The flag limits the child search to the first call.
  if (bound) return;
  bound = true;
  mButtonBuy = FindButton(row, "ButtonBuy");
  mTextPrice = FindText(row, "TextPrice");
  mButtonUse = FindButton(row, "ButtonUse");
  mTextUse = FindText(row, "TextUse");
  mTextNum = FindText(row, "TextNum");
}

void CareRowParts::Refresh(ItemKind kind) {
  // The item is kept because Use_Click later reads its happiness amount. When it is not found, the
  // row keeps its last look.
  mItem = PetHappyManager::Instance().FindCareItem(kind);
  if (!mItem) return;
  const int count = pet_care::OwnedCount(kind);
  // The two buttons exclude each other: with a count of 0 the row offers Buy, from 1 on it offers
  // Use.
  Show(mButtonBuy ? &mButtonBuy->GetNode() : nullptr, count < 1);
  Show(mButtonUse ? &mButtonUse->GetNode() : nullptr, count >= 1);
  pet_screen::Number(mTextPrice, mItem->mPrice);
  Key(mTextUse, "Use");
  pet_screen::Number(mTextNum, count);
}

void PetListFoodElement::Awake() {
  mParts.Bind(GetNode());
  // Handlers are attached here and not in Bind or Refresh, so repeated refreshes do not attach
  // them again.
  if (mParts.mButtonBuy) mParts.mButtonBuy->OnClick([this] { Buy_Click(); });
  if (mParts.mButtonUse) mParts.mButtonUse->OnClick([this] { Use_Click(); });
}

void PetListFoodElement::Refresh() {
  mParts.Bind(GetNode());
  mParts.Refresh(mType);
}

void PetListFoodElement::Buy_Click() {
  Click();
  ShowOutcome(pet_care::BuyCareItem(mType));
  Refresh();
}

void PetListFoodElement::Use_Click() {
  Click();
  PetListHappyWidget* hearts = PetListHappyWidget::Instance;
  const Outcome o = pet_care::UseFood(CurPet(), mType);
  ShowOutcome(o);
  // UseFood has already saved the new happiness and count, so a missing hearts widget costs the
  // player only the animation.
  if (o == Outcome::done && hearts && mParts.mItem) hearts->PlayFoodFlight(mType, mParts.mItem->mHappyAdd);
  Refresh();
}

PetListFoodWidget* PetListFoodWidget::Instance = nullptr;
PetListFoodWidget::~PetListFoodWidget() {
  // The pointer is cleared only when it still names this widget; a newer one may have replaced it
  // in its Awake before this one is destroyed.
  if (Instance == this) Instance = nullptr;
}

void PetListFoodWidget::Awake() {
  Instance = this;
  GetNode().GetComponentsInChildren(mElementList, true);
}

void PetListFoodWidget::Refresh() {
  for (PetListFoodElement* e : mElementList) e->Refresh();
}

// ---- bath ----

void PetListShowerElement::Awake() {
  mParts.Bind(GetNode());
  if (mParts.mButtonBuy) mParts.mButtonBuy->OnClick([this] { Buy_Click(); });
  if (mParts.mButtonUse) mParts.mButtonUse->OnClick([this] { Use_Click(); });
}

void PetListShowerElement::Refresh() {
  mParts.Bind(GetNode());
  mParts.Refresh(ItemKind::petHappy_Soap);
}

void PetListShowerElement::Buy_Click() {
  Click();
  ShowOutcome(pet_care::BuyCareItem(ItemKind::petHappy_Soap));
  Refresh();
}

void PetListShowerElement::Use_Click() {
  Click();
  const Outcome o = pet_care::CanWash(CurPet());
  ShowOutcome(o);
  if (o != Outcome::done || !PetListWindow::Instance) return;
  // Nothing is spent yet: the soap goes when the last bubble is wiped.
  PetListWindow::Instance->ShowBubbles(true);
  // The stage is set after the layer is shown, because BubbleDragWidget sets Instance in its Awake
  // and returns to the none stage whenever it is disabled.
  if (BubbleDragWidget::Instance) BubbleDragWidget::Instance->SetStage(BubbleStage::add_bubbles);
}

PetListShowerWidget* PetListShowerWidget::Instance = nullptr;
PetListShowerWidget::~PetListShowerWidget() {
  if (Instance == this) Instance = nullptr;
}

void PetListShowerWidget::Awake() {
  Instance = this;
  Node& n = GetNode();
  if (Node* soap = n.FindDeep("SoapElement")) {
    mElement_Soap = soap->GetComponent<PetListShowerElement>();
    if (mElement_Soap) mElement_Soap->mRoot = this;
  }
  mButtonUse = FindButton(n, "ButtonSponge");
  mTextUse = FindText(n, "TextSponge");
  if (mButtonUse) mButtonUse->OnClick([this] { Use_Click(); });
}

void PetListShowerWidget::OnEnable() {
  // Each opening starts without the sponge button, since a visible one would make EndDrag believe
  // that enough foam has been laid.
  ShowSponge(false);
  RefreshTexts();
  RefreshSoap();
}

void PetListShowerWidget::OnDisable() { ShowSponge(false); }

void PetListShowerWidget::RefreshTexts() { Key(mTextUse, "Use"); }

void PetListShowerWidget::RefreshSoap() {
  if (mElement_Soap) mElement_Soap->Refresh();
}

void PetListShowerWidget::ShowSponge(bool shown) { Show(mButtonUse ? &mButtonUse->GetNode() : nullptr, shown); }

// The button's visibility doubles as wash state: LayBubble reads it to offer the sponge once, and
// EndDrag reads it to leave the soap stage.
bool PetListShowerWidget::SpongeShown() const { return mButtonUse && mButtonUse->GetNode().ActiveSelf(); }

void PetListShowerWidget::Use_Click() {
  Click();
  if (BubbleDragWidget::Instance) BubbleDragWidget::Instance->SetStage(BubbleStage::remove_bubbles);
  // Hiding the button makes SpongeShown false, so lifting the finger in the middle of wiping does
  // not send the stage back to sponge_tip.
  ShowSponge(false);
}

// ---- washing layer ----

BubbleDragWidget* BubbleDragWidget::Instance = nullptr;
BubbleDragWidget::~BubbleDragWidget() {
  if (Instance == this) Instance = nullptr;
}

void BubbleDragWidget::Awake() {
  Instance = this;
  Node& n = GetNode();
  mSoap = n.FindDeep("Soap");
  mSponge = n.FindDeep("Sponge");
  mTextSoapDragTip = FindText(n, "TextSoapDragTip");
  mTextSpongeDragTip = FindText(n, "TextSpongeDragTip");
  mTextSpongeTip = FindText(n, "TextSpongeTip");
  mBubbleArea = n.FindDeep("BubbleArea");
  // The pet's spot is read once. New tools appear there, and DragAt measures from it whether the
  // finger is close enough to lay foam.
  if (Node* pet = n.FindDeep("BubblePetPos")) mPetPos = LocalOf(pet);
  if (mBubbleArea)
    if (auto* d = DragForwarder::Get(mBubbleArea)) {
      d->beginDrag = [this](Node*, const PointerEvent& e) { OnBeginDrag(e); };
      d->onDrag = [this](Node*, const PointerEvent& e) { OnDrag(e); };
      d->endDrag = [this](Node*, const PointerEvent& e) { OnEndDrag(e); };
    }
  // Brings the tools and tips in line with the current stage before any drag arrives.
  RefreshStage();
}

void BubbleDragWidget::Start() {
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
}

void BubbleDragWidget::OnDisable() { Clear(); }

void BubbleDragWidget::RefreshTexts() {
  Key(mTextSoapDragTip, "DragSoapTipText");
  Key(mTextSpongeDragTip, "DragSpongeTipText");
  Key(mTextSpongeTip, "UseSpongeTipText");
}

void BubbleDragWidget::SetStage(BubbleStage stage) {
  mStage = stage;
  RefreshStage();
}

void BubbleDragWidget::Shake(Node& tool) {
  // A shake that is cut off can leave the tool at an odd scale, so the old tween is stopped and
  // the scale reset before a new one begins.
  Tweens().KillOwner(&tool);
  tool.SetLocalScale(1);
  ShakeScale(tool, 0.3f, ShakeParams{0.3f, 10, 90, true}).Run();
}

void BubbleDragWidget::RefreshStage() {
  // At most one tool is visible: the soap while adding, the sponge while removing, neither in the
  // other stages.
  const bool soap = mStage == BubbleStage::add_bubbles, sponge = mStage == BubbleStage::remove_bubbles;
  auto bring = [this](Node* tool, bool shown) {
    if (!tool) return;
    const bool was = tool->ActiveSelf();
    tool->SetActive(shown);
    // Only a tool that has just appeared is moved to the pet and shaken. Refreshing the same stage
    // again leaves it under the finger.
    if (shown && !was) {
      if (tool->Rect()) tool->Rect()->SetAnchoredPosition(mPetPos);
      Shake(*tool);
    }
  };
  bring(mSoap, soap);
  bring(mSponge, sponge);
  Show(mTextSoapDragTip ? &mTextSoapDragTip->GetNode() : nullptr, soap);
  Show(mTextSpongeDragTip ? &mTextSpongeDragTip->GetNode() : nullptr, sponge);
  Show(mTextSpongeTip ? &mTextSpongeTip->GetNode() : nullptr, mStage == BubbleStage::sponge_tip);
}

void BubbleDragWidget::OnDrag(const PointerEvent& e) {
  if (!mBubbleArea || !mBubbleArea->Rect()) return;
  // Outside the area the event is dropped: the tool stays at its last spot and no bubble is laid
  // or wiped.
  if (!mBubbleArea->Rect()->ContainsScreenPoint(e.position)) return;
  // The area is centred on the layer, so its local point is the layer's.
  DragAt(mBubbleArea->Rect()->ScreenToLocal(e.position) + LocalOf(mBubbleArea));
}

void BubbleDragWidget::OnEndDrag(const PointerEvent&) { EndDrag(); }

void BubbleDragWidget::EndDrag() {
  // Lifting the finger ends the soap stage only after the sponge button has appeared. Before that
  // the soap stays, and the next drag goes on laying foam.
  if (PetListShowerWidget::Instance && PetListShowerWidget::Instance->SpongeShown()) SetStage(BubbleStage::sponge_tip);
}

void BubbleDragWidget::DragAt(Vec2 at) {
  // Both tools follow the finger, hidden or not; the hidden one is put back on the pet when its
  // stage shows it.
  for (Node* tool : {mSoap, mSponge})
    if (tool && tool->Rect()) tool->Rect()->SetAnchoredPosition(at);
  if (mStage == BubbleStage::add_bubbles) {
    // A bubble needs the finger near the pet and more than kBubbleSpacing away from the last
    // bubble, so a slow drag or a resting finger does not pile them up.
    if (Dist(at, mPetPos) >= kNearPet || Dist(at, mLastBubblePos) <= kBubbleSpacing) return;
    LayBubble(at);
  } else if (mStage == BubbleStage::remove_bubbles) {
    WipeAt(at);
  }
}

void BubbleDragWidget::LayBubble(Vec2 at) {
  mLastBubblePos = at;
  Node* bubble = nullptr;
  if (static_cast<int>(mBubbleList.size()) < kMaxBubbles) {
    bubble = &ui::MakeImage(&GetNode(), "Bubble", "art/pets/screens/bubble.svg", {0.5f, 0.5f}, {90, 90})->GetNode();
    if (auto* img = bubble->GetComponent<Image>()) img->SetRaycastTarget(false);
    mBubbleList.push_back(bubble);
  } else {
    // The oldest bubble moves to the finger: the foam never grows past the cap.
    bubble = mBubbleList.front();
    mBubbleList.erase(mBubbleList.begin());
    mBubbleList.push_back(bubble);
    // The recycled bubble may still be growing from its last use, and that tween would fight the
    // new one over the scale.
    Tweens().KillOwner(bubble);
  }
  bubble->Rect()->SetAnchoredPosition(at);
  bubble->SetLocalScale(0);
  ScaleTo(*bubble, 1.f, kGrowSeconds, Ease::OutBack).Run();
  // The tools stay above the foam.
  for (Node* tool : {mSoap, mSponge})
    if (tool) tool->SetAsLastSibling();
  PetListShowerWidget* shower = PetListShowerWidget::Instance;
  // The test is strict, so the sponge appears with bubble kSpongeAfter + 1. Once it is shown this
  // block is skipped, and more foam can be laid without repeating the shake and sound.
  if (static_cast<int>(mBubbleList.size()) > kSpongeAfter && shower && !shower->SpongeShown()) {
    shower->ShowSponge(true);
    if (shower->mButtonUse) Shake(shower->mButtonUse->GetNode());
    AudioManager::Instance().PlaySound(pet_screen::kClickSound);
  }
  // Needed for the recycled case too: the bubble moved from the front of the list to its end, so
  // all indexes changed.
  RelayerBubbles();
}

void BubbleDragWidget::WipeAt(Vec2 at) {
  // Runs backwards because erasing shifts the later entries: removing index 4 of 6 moves entry 5
  // to 4, which was already visited.
  for (int i = static_cast<int>(mBubbleList.size()) - 1; i >= 0; --i) {
    Node* b = mBubbleList[std::size_t(i)];
    if (Dist(LocalOf(b), at) >= kWipeRadius) continue;
    Tweens().KillOwner(b);
    ScaleTo(*b, 0.f, kGrowSeconds, Ease::InBack).Run();
    b->Destroy(kGrowSeconds);
    // The bubble leaves the list at once while its node lives on for the shrink. It cannot be
    // wiped twice, and the wash ends without waiting for the animation.
    mBubbleList.erase(mBubbleList.begin() + i);
  }
  RelayerBubbles();
  if (mBubbleList.empty()) Finish();
}

void BubbleDragWidget::Finish() {
  PetInfo* pet = CurPet();
  const PetCareItem* soap = PetHappyManager::Instance().FindCareItem(ItemKind::petHappy_Soap);
  // Soap, dirt and happiness are settled here, before the layer closes. The layer closes on every
  // outcome, but hearts play only on done.
  const Outcome o = pet_care::FinishWash(pet);
  // Disabling this widget already clears the foam through OnDisable; without a window Clear has to
  // be called directly.
  if (PetListWindow::Instance) PetListWindow::Instance->ShowBubbles(false);
  else Clear();
  if (o == Outcome::done && soap && PetListHappyWidget::Instance) PetListHappyWidget::Instance->PlayHappyBurst(soap->mHappyAdd);
  if (PetListShowerWidget::Instance) PetListShowerWidget::Instance->RefreshSoap();
}

void BubbleDragWidget::RelayerBubbles() {
  // The list runs from oldest to newest, and its order sets depth, name and sibling index. Three
  // bubbles get z 0, -0.01 and -0.02 and indexes 0 to 2, which keeps them ahead of the tools in
  // the child list and so drawn behind them.
  for (std::size_t i = 0; i < mBubbleList.size(); ++i) {
    mBubbleList[i]->SetZ(-0.01f * float(i));
    mBubbleList[i]->SetName(std::to_string(i));
    // Newer bubbles draw in front.
    mBubbleList[i]->SetSiblingIndex(i);
  }
}

// Returns the layer to its resting state, whether the wash was finished or abandoned. No soap is
// spent here, so closing the screen halfway costs nothing.
void BubbleDragWidget::Clear() {
  for (Node* b : mBubbleList) b->Destroy();
  mBubbleList.clear();
  mLastBubblePos = {0, 0};
  mStage = BubbleStage::none;
  RefreshStage();
}

// ---- rising bubbles ----

void BubbleEffectElement::Update(const FrameClock& clock) {
  auto* widget = GetNode().Parent() ? GetNode().Parent()->GetComponent<BubbleEffectWidget>() : nullptr;
  RectTransform* r = GetNode().Rect();
  if (!widget || !widget->mTop || !r) return;
  // Canvas y grows downwards: rising lowers y; a bubble above the top marker is free again.
  Vec2 p = r->AnchoredPosition();
  // With the top marker at y = -600 a bubble rises until -900, but Loop may reuse it from -600 on.
  if (p.y > LocalOf(widget->mTop).y - 300) {
    // Scaled by the frame's time, so the speed does not depend on the frame rate.
    p.y -= BubbleEffectWidget::kRiseSpeed * float(clock.Delta());
    r->SetAnchoredPosition(p);
  }
}

void BubbleEffectWidget::Awake() {
  mTop = GetNode().FindChild("Top");
  mBottom = GetNode().FindChild("Bottom");
  GetNode().GetComponentsInChildren(mElementList, true);
  for (BubbleEffectElement* e : mElementList) e->mBubble = &e->GetNode();
}

void BubbleEffectWidget::OnEnable() {
  // Parking bubbles 400 above the marker puts them past the 300 limit of Update, so they stand
  // still and count as free for Loop.
  for (BubbleEffectElement* e : mElementList)
    if (e->GetNode().Rect() && mTop) e->GetNode().Rect()->SetAnchoredPosition(LocalOf(mTop) - Vec2{0, 400});
  Tasks().Start(this, Loop());
}

// Each OnEnable starts a new Loop, so the old one must end here or several would feed the same
// bubbles.
void BubbleEffectWidget::OnDisable() { Tasks().StopOwner(this); }

Task BubbleEffectWidget::Loop() {
  while (true) {
    // PetRandomBelow(8) gives 0 to 7, so a batch asks for 2 to 9 bubbles.
    const int n = 2 + PetRandomBelow(8);
    const Vec2 bottom = LocalOf(mBottom);
    // One x is drawn for the whole batch and each bubble strays at most 10 from it, so they rise
    // as a loose column.
    const float x0 = bottom.x + RandomIn(-360, 360);
    for (int i = 0; i < n; ++i) {
      // Takes the first free bubble. When all are still rising, this one of the batch is dropped,
      // since no new nodes are made.
      for (BubbleEffectElement* e : mElementList) {
        RectTransform* r = e->GetNode().Rect();
        if (!r || !mTop || r->AnchoredPosition().y > LocalOf(mTop).y) continue;  // still rising
        // Subtracting a negative value adds 20 to 200 to y, which starts the bubbles at different
        // depths below the bottom marker.
        r->SetAnchoredPosition({x0 + RandomIn(-10, 10), bottom.y - RandomIn(-200, -20)});
        // The factor of 3 makes the real scale 0.3 to 0.9.
        e->GetNode().SetLocalScale(RandomIn(0.1f, 0.3f) * 3);
        break;
      }
    }
    co_await Seconds(RandomIn(1, 3));
  }
}

// ---- hearts ----

PetListHappyWidget* PetListHappyWidget::Instance = nullptr;
PetListHappyWidget::~PetListHappyWidget() {
  if (Instance == this) Instance = nullptr;
}

void PetListHappyWidget::Awake() {
  Instance = this;
  Node& n = GetNode();
  // The index is the link to the food: PlayFoodFlight uses 0 for popcorn, 1 for milk and 2 for
  // cake. A missing marker stays as a null entry so that the others keep their places.
  for (int i = 0; i < 3; ++i) mFoodPosList.push_back(n.FindChild("FoodPos_" + std::to_string(i)));
  mHappyPos = n.FindChild("HappyPos");
  mPetPos = n.FindChild("PetPos");
}

void PetListHappyWidget::OnDisable() {
  Tasks().StopOwner(this);
  // Hearts still in flight count as arrived: the bar shows the saved value next time.
  mArrivedCount = mHappyCount;
  // The block is normally lifted by the last heart, which may not arrive once the heart task is
  // stopped, so it is lifted here.
  if (PetListWindow::Instance) PetListWindow::Instance->ShowBlock(false);
}

void PetListHappyWidget::PlayFoodFlight(ItemKind kind, int amount) {
  int index = -1;
  if (kind == ItemKind::petHappy_Popcorn) index = 0;
  else if (kind == ItemKind::petHappy_Milk) index = 1;
  else if (kind == ItemKind::petHappy_Cake) index = 2;
  // This return comes before ShowBlock(true); otherwise a kind without a flight would leave the
  // window blocked.
  if (index < 0 || !mFoodPosList[std::size_t(index)]) return;
  mHappyCount = amount;
  mArrivedCount = 0;
  if (PetListWindow::Instance) PetListWindow::Instance->ShowBlock(true);
  Image* food = ui::MakeImage(&GetNode(), "FoodTrail", pet_screen::CareSprite(kind), {0.5f, 0.5f}, {110, 110});
  food->SetRaycastTarget(false);
  food->GetNode().Rect()->SetAnchoredPosition(LocalOf(mFoodPosList[std::size_t(index)]));
  Image* sparkle = ui::MakeImage(&food->GetNode(), "Effect_FoodTrail", "art/pets/fx/power_orb.svg", {0.5f, 0.5f}, {80, 80});
  sparkle->SetRaycastTarget(false);
  UIHelper::SetSortingOrder(&food->GetNode(), kEffectOrder);
  // The flight's end starts the rest of the chain: OnFoodArrived launches the hearts, each landing
  // steps the shown happiness, and the last one lifts the block.
  food->GetNode().AddComponent<PetListFoodTrail>()->SetData(LocalOf(mPetPos), [this] { OnFoodArrived(); });
  AudioManager::Instance().PlaySound("qox_sound_MoveNumToMissile");
}

// Used after a wash, where no food flies: it sets the same counters and block, then enters the
// chain at the arrival step.
void PetListHappyWidget::PlayHappyBurst(int amount) {
  mHappyCount = amount;
  mArrivedCount = 0;
  if (PetListWindow::Instance) PetListWindow::Instance->ShowBlock(true);
  OnFoodArrived();
}

void PetListHappyWidget::OnFoodArrived() {
  // Runs as a task because the hearts leave one after another. It is owned by this widget so that
  // OnDisable can stop it.
  Tasks().Start(this, CreateHappyElement());
  PlayArrivalEffect();
  if (PetListWindow::Instance) PetListWindow::Instance->PlayPetHappy();
}

void PetListHappyWidget::PlayArrivalEffect() {
  Image* fx = ui::MakeImage(&GetNode(), "Effect_FoodArrival", "art/pets/fx/click_stars.svg", {0.5f, 0.5f}, {220, 220});
  fx->SetRaycastTarget(false);
  fx->GetNode().Rect()->SetAnchoredPosition(LocalOf(mPetPos));
  UIHelper::SetSortingOrder(&fx->GetNode(), kEffectOrder);
  fx->GetNode().Destroy(1);
  AudioManager::Instance().PlaySound("qox_sound_create");
}

Task PetListHappyWidget::CreateHappyElement() {
  for (int i = 0; i < mHappyCount; ++i) {
    Image* heart = ui::MakeImage(&GetNode(), "Heart", "art/pets/screens/heart.svg", {0.5f, 0.5f}, {64, 64});
    heart->SetRaycastTarget(false);
    const Vec2 pet = LocalOf(mPetPos);
    heart->GetNode().Rect()->SetAnchoredPosition(
        {pet.x + RandomIn(-kHeartScatter, kHeartScatter), pet.y + RandomIn(-kHeartScatter, kHeartScatter)});
    UIHelper::SetSortingOrder(&heart->GetNode(), kEffectOrder);
    heart->GetNode().AddComponent<PetListHappyElement>()->SetData(LocalOf(mHappyPos), [this] { OnHappyArrived(); });
    AudioManager::Instance().PlaySound(pet_screen::kClickSound);
    // For 5 hearts the last leaves about 0.4 s after the first. Each needs 0.2 s to pop and 0.5 s
    // to fly, so the block lasts about 1.1 s from the first heart.
    co_await Seconds(kHeartGap);
  }
}

void PetListHappyWidget::OnHappyArrived() {
  ++mArrivedCount;
  if (PetListWindow::Instance) PetListWindow::Instance->StepHappyDisplay();
  // The block is lifted by the count of landings, not by a timer, so it holds until the last heart
  // has stepped the display.
  if (mArrivedCount >= mHappyCount && PetListWindow::Instance) PetListWindow::Instance->ShowBlock(false);
}

void PetListFoodTrail::SetData(Vec2 target, std::function<void()> arrived) {
  Node& n = GetNode();
  // The callback is moved into the tween's completion handler, which keeps it alive for the
  // flight; an empty callback is accepted.
  AnchoredMoveTo(*n.Rect(), target, kFlightSeconds, Ease::OutSine)
      .OnComplete([&n, arrived = std::move(arrived)] {
        n.Destroy();
        if (arrived) arrived();
      })
      .Run();
}

void PetListHappyElement::SetData(Vec2 target, std::function<void()> arrived) {
  Node& n = GetNode();
  n.SetLocalScale(0);
  // The steps run in order: the heart grows from 0 at the pet, and only then flies to the target.
  Sequence{}
      .Append(ScaleTo(n, 1.f, kHeartPopSeconds, Ease::OutSine))
      .Append(AnchoredMoveTo(*n.Rect(), target, kFlightSeconds, Ease::OutSine))
      .OnComplete([&n, arrived = std::move(arrived)] {
        n.Destroy();
        if (arrived) arrived();
      })
      .Run(&n);
}

// ---- feeding guide ----

void PetListFoodGuideWindow::Awake() {
  Node& w = GetNode();
  mGroup = w.FindChild("Group");
  mButtonUse = FindButton(w, "ButtonUse");
  mTextUse = FindText(w, "TextUse");
  mTextNum = FindText(w, "TextNum");
  mTextGuideText = FindText(w, "TextGuideText");
  mItem = PetHappyManager::Instance().FindCareItem(ItemKind::petHappy_Popcorn);
  // The guide must be followed: the back key does nothing.
  mAc_ESC = [](Node*) {};
}

void PetListFoodGuideWindow::Start() {
  if (mButtonUse) mButtonUse->OnClick([this] { Use_Click(); });
  FitScale();
  RefreshTexts();
}

void PetListFoodGuideWindow::OnEnable() {
  WindowBase::OnEnable();
  // The window may be opened again, so the single-use flag is reset on every showing.
  used_ = false;
  RefreshTexts();
}

void PetListFoodGuideWindow::FitScale() {
  const RectTransform* rect = GetNode().Rect();
  if (!rect || !mGroup) return;
  const Vec2 size = rect->Size();
  // The larger ratio is taken so the group covers the window instead of fitting inside it: a size
  // of 1080 x 1920 gives 1.125 and 1.5, and the scale becomes 1.5.
  mGroup->SetLocalScale(std::max(size.x / 960.f, size.y / 1280.f));
}

void PetListFoodGuideWindow::RefreshTexts() {
  Key(mTextUse, "Use");
  pet_screen::Number(mTextNum, PetHappyManager::Instance().mPopcornNum);
  Key(mTextGuideText, "PetFoodGuideText");
}

void PetListFoodGuideWindow::Use_Click() {
  // A second click before the window is gone would feed the pet and spend popcorn again.
  if (used_) return;
  used_ = true;
  Click();
  PetHappyManager& care = PetHappyManager::Instance();
  // The guide feeds without the full check: the chain chose a hungry pet. With no pet chosen
  // the popcorn stays for later.
  if (PetInfo* pet = CurPet()) {
    // The same kFeed goes to the saved value and to the hearts, so the number of hearts matches
    // the amount added here.
    pet->SetHappyNum(pet->mHappyNum + kFeed);
    if (PetListHappyWidget::Instance) PetListHappyWidget::Instance->PlayFoodFlight(ItemKind::petHappy_Popcorn, kFeed);
    care.SetPopcornNum(care.mPopcornNum - 1);
  }
  // The guide closes even when no pet was chosen, as its back key offers no other way out.
  PanelHelper::Instance().HideWindow(kType);
  // The popcorn row has its own count text and buttons, which are out of date after the feeding.
  if (PetListFoodWidget::Instance) PetListFoodWidget::Instance->Refresh();
}

}  // namespace pf

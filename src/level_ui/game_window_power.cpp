// The HUD's power bar and the in-level gift box.
#include <algorithm>
#include <cmath>

#include "board/core/game_play.hpp"
#include "board/damage/board_damage.hpp"
#include "engine/motion/sequence.hpp"
#include "engine/motion/tween_manager.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/services/thief_links.hpp"
#include "frame/app_random.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/services/pet_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "level_ui/game_window.hpp"
#include "platform/analytics/ad_funnel_analytics.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/native/rewarded_video_dispatch.hpp"
#include "platform/platform_bridge.hpp"
#include "player/player_data_manager.hpp"

namespace pf {
namespace {
constexpr const char* kClickSound = "qox_sound_button_clicked";
constexpr const char* kCreateSound = "qox_sound_create";
constexpr const char* kStarArrivalSound = "qox_sound_StarArrival";
constexpr float kBoosterFlight = 0.6f;
constexpr float kGiftOpenDelay = 0.3f;
// Longer than the opening delay plus the flight: 0.3 s + 0.6 s = 0.9 s, so the block is still up
// when the booster lands.
constexpr float kGiftBlock = 1.f;
// OnGiftBoxRewarded indexes this with AppRandomBelow(3) in two places; a kind added or removed
// here needs both of those bounds changed too.
constexpr EItemType kGiftKinds[] = {EItemType::rocket, EItemType::bomb, EItemType::colorBall};

// A name whose token comes back empty is skipped without any report.
void SendMilestone(const char* name) {
  const std::string& token = Platform().Analytics().TokenFor(name);
  if (!token.empty()) Platform().Native().TrackMilestone(token);
}

const char* BoosterSprite(EItemType kind) {
  switch (kind) {
    case EItemType::bomb: return "art/boosters/bomb.svg";
    case EItemType::colorBall: return "art/boosters/color_ball.svg";
    default: return "art/boosters/rocket_h.svg";
  }
}
}  // namespace

bool GameWindow::HasPet() const { return pet_links::HasPet(); }

bool GameWindow::ThiefLevel() const { return board_ && board_->Level().kind == LevelKind::thief_copy_level; }

// The cap is tested first, so there is no division by zero. 3 of 5 gives 0.6, 7 of 5 is clamped to
// 1, and a negative charge gives 0.
float GameWindow::PowerRatio(int charge, int cap) {
  if (cap <= 0) return 0;
  return std::clamp(float(charge) / float(cap), 0.f, 1.f);
}

// Looks at the parent of the fill image, the same frame SetupPowerBar switches. The test is for
// the whole hierarchy, so a frame that is active inside a hidden mPetGroup counts as not shown.
bool GameWindow::PowerBarShown() const {
  Node* bar = mPowerFG ? mPowerFG->GetNode().Parent() : nullptr;
  return bar && bar->ActiveInHierarchy();
}

// A pet takes precedence over the thief level. With a pet, the grass shows even when the remote
// setting turns the bar off; the group then sits at x = -20 instead of 0. With neither, the group
// is hidden.
void GameWindow::SetupPowerBar() {
  bool grass = false, bar = false;
  if (HasPet()) {
    grass = true;
    bar = Platform().Native().GetRemoteInt("ENERGY_ENABLE") == 1;
  } else if (ThiefLevel()) {
    grass = bar = true;
  }
  if (mPetGroup) {
    mPetGroup->SetActive(grass || bar);
    RectTransform* r = mPetGroup->Rect();
    r->SetAnchoredPosition({bar ? 0.f : -20.f, r->AnchoredPosition().y});
  }
  if (mImageGrass) mImageGrass->SetActive(grass);
  if (mPowerFG)
    if (Node* frame = mPowerFG->GetNode().Parent()) frame->SetActive(bar);
  ArrangeBoosterSlots();
  UIHelper::SetUIColor(&GetNode(), {1, 1, 1, 1});
  if (HasPet()) pet_links::RefreshPowerBar();
  // The slot makes this level's figure (none without a pet).
  if (mPetGroup && mPetGroup->ActiveSelf()) pet_links::RefreshPetSlot(*mPetGroup);
  // The hook runs on other levels as well, with false, so it is told when the level is not a thief
  // one.
  if (mPetGroup && ThiefEntry().refreshHudSlot) ThiefEntry().refreshHudSlot(*mPetGroup, ThiefLevel());
}

void GameWindow::ArrangeBoosterSlots() {
  if (!boosterBar_) return;
  const bool beside = HasPet() || ThiefLevel();
  const auto& slots = boosterBar_->Children();
  for (std::size_t i = 0; i < slots.size() && i < slotBase_.size(); ++i) {
    RectTransform* r = slots[i]->Rect();
    if (!r) continue;
    // The resting place is recorded once, on the first pass, and later passes compute from it.
    // Reading the current position again would add the shift anew on each call.
    if (!slotBase_[i]) slotBase_[i] = r->AnchoredPosition();
    // Beside the power bar the slots close up and move right, clear of the bar.
    const Vec2 base = *slotBase_[i];
    // A slot resting at x = 100 goes to 100 * 0.8 + 110 = 190, and one at x = 200 to 270, so a gap
    // of 100 becomes 80.
    r->SetAnchoredPosition(beside ? Vec2{base.x * kSlotsBesideBarSpacing + kSlotsBesideBarShift, base.y} : base);
  }
}

// The charge and cap are kept even when there is no fill image, because RefreshPowerText builds
// its text from them. Tweens already owned by the bar are dropped first, so an older fill does not
// pull against the new one.
void GameWindow::RefreshPower(int charge, int cap) {
  powerCharge_ = charge;
  powerCap_ = cap;
  if (!mPowerFG) return;
  Tweens().KillOwner(mPowerFG);
  FillTo(*mPowerFG, PowerRatio(charge, cap), 0.5f, Ease::OutSine).Run();
}

// Ignored off thief levels, since the power goes into the same charge and cap fields that the
// pet's bar uses.
void GameWindow::RefreshThiefPower(int power, int max) {
  if (ThiefLevel()) RefreshPower(power, max);
}

void GameWindow::RefreshPowerVideo() {
  if (!mButtonPowerAds) return;
  Node& button = mButtonPowerAds->GetNode();
  const bool waiting = Platform().Receiver().PendingVideo() == RewardedVideoPlacement::adsToPower_InGame;
  // Offered only where it pays: a pet's shown bar that is not full, once a level.
  const bool shown = HasPet() && PowerBarShown() && board_ && !board_->Status().powerVideoUsed &&
                     !pet_links::PowerFull() && !waiting && Platform().Native().IsRewardedVideoReady(kPowerVideoPlacement);
  // The node is touched only when the answer changes, so repeated refreshes cost no needless
  // activation.
  if (button.ActiveSelf() != shown) button.SetActive(shown);
}

void GameWindow::OnPowerAdsClick() {
  AudioManager::Instance().PlaySound(kClickSound);
  // The click sound has already played by now, so a refused tap is still heard. A button that is
  // hidden starts no video.
  if (!CanUseControls() || !mButtonPowerAds || !mButtonPowerAds->GetNode().ActiveSelf()) return;
  SendMilestone("2_gaming_power_ad_click");
  GameInterfaceManager& videos = Platform().Receiver();
  videos.SetCurrentPlacement(RewardedVideoPlacement::adsToPower_InGame);
  videos.PlayVideoAds(kPowerVideoPlacement);
}

void GameWindow::OnPowerAdRewarded() {
  SendMilestone("2_gaming_power_ad_imp");
  if (mButtonPowerAds) mButtonPowerAds->GetNode().SetActive(false);
  // RefreshPowerVideo reads this flag. Hiding the button alone would not last, as the next refresh
  // could show it again.
  if (board_) board_->Status().powerVideoUsed = true;
  pet_links::AddPower(1);
  pet_links::ShowPowerArrival();
  AudioManager::Instance().PlaySound(kStarArrivalSound);
}

// With a pet, 3 of 5 reads "3/5" and 5 of 5 reads ReadyText; a cap of 0 with no charge also reads
// ReadyText. A thief level without a pet keeps the numbers even when full. In other cases the text
// is left as it was.
void GameWindow::RefreshPowerText() {
  if (!mTextPower) return;
  std::string text;
  if (HasPet())
    text = powerCharge_ < powerCap_ ? std::to_string(powerCharge_) + "/" + std::to_string(powerCap_) : ReadyText;
  else if (ThiefLevel())
    text = std::to_string(powerCharge_) + "/" + std::to_string(powerCap_);
  else
    return;
  if (mTextPower->GetText() != text) mTextPower->SetText(text);
}

// Places the box over the cell, then flies it home to the button. Without a screen point for the
// cell the offset stays (0, 0), so the box waits at the button and lands after a flight of zero
// length.
void GameWindow::ShowGiftBox(GridPos cell) {
  if (!mButtonGift || !mGiftObj) return;
  Node& button = mButtonGift->GetNode();
  // Where the tapped cell is, relative to the button's centre, in canvas units.
  Vec2 p{0, 0};
  if (cellToScreen_)
    if (auto screen = cellToScreen_(cell)) {
      const RectF b = button.Rect()->ScreenBounds();
      const float k = CanvasScale();
      // Both points are in screen pixels, so their difference is divided by the canvas scale: 150
      // pixels at a scale of 1.5 are 100 canvas units.
      p = {(screen->x - (b.x + b.w / 2)) / k, (screen->y - (b.y + b.h / 2)) / k};
    }
  RectTransform* r = mGiftObj->Rect();
  Tweens().KillOwner(mGiftObj);
  r->SetAnchoredPosition({0, 0});
  // The jump works on local positions while the offset is an anchored one. The box is therefore
  // put at anchored (0, 0) for a moment to read the matching local position; reading it after the
  // move to p would make the flight end where it starts.
  const Vec2 home = mGiftObj->LocalPosition();
  r->SetAnchoredPosition(p);
  mGiftObj->SetLocalScale(1);
  mGiftObj->SetActive(true);
  SetGiftButton(true, false);
  gift_ = Gift::flying;
  // An offset of (300, -400) is 500 units long, so t = 500 / 1200 * 0.8, about 0.33 s, and the
  // jump height below is 400 * 0.5 = 200.
  const float t = std::hypot(p.x, p.y) / 1200.f * kGiftSecondsPer1200;
  // The shrink to half size is joined to the jump, so both take t. The box becomes tappable in the
  // final call, when the state turns to landed, which OnGiftClick requires. The sequence is owned
  // by mGiftObj so that HideGiftBox can stop it.
  Sequence{}
      .AppendInterval(kGiftWait)
      .Append(JumpTo(*mGiftObj, home, std::abs(p.y) * 0.5f, 1, t))
      .Join(ScaleTo(*mGiftObj, 0.5f, t, Ease::OutSine))
      .Call([this] {
        gift_ = Gift::landed;
        SetGiftButton(true, true);
        Platform().AdFunnel().TrackAdShowButton(RewardedVideoPlacement::giftBoxInGame_Prop);
      })
      .Run(mGiftObj);
}

// Hiding changes the image's alpha and leaves the node active; GiftObjOpen still reads the
// button's bounds after hiding it.
void GameWindow::SetGiftButton(bool shown, bool tappable) {
  if (!mButtonGift) return;
  if (auto* image = mButtonGift->GetNode().GetComponent<Image>()) {
    // The button's ring shows only under a box.
    image->SetColor({1, 1, 1, shown ? 1.f : 0.f});
    image->SetRaycastTarget(tappable);
  }
  mButtonGift->SetInteractable(tappable);
}

void GameWindow::HideGiftBox() {
  SetGiftButton(false, false);
  // A booster still flying belongs to the level that is ending: it lands nowhere.
  Tweens().KillOwner(this);
  if (giftFlyer_) {
    giftFlyer_->Destroy();
    giftFlyer_ = nullptr;
  }
  if (mGiftObj) {
    Tweens().KillOwner(mGiftObj);
    mGiftObj->SetActive(false);
  }
  // Comes after the delayed opening is stopped and the flyer destroyed, so the same booster is not
  // delivered a second time by either.
  PayOwedGift();
  gift_ = Gift::hidden;
}

// The debt is set in OnGiftBoxRewarded and cleared in OnGiftBoosterArrived, so calling this again
// pays nothing more.
void GameWindow::PayOwedGift() {
  // A paid box whose booster never reached the board: it waits among the start boosters.
  if (giftOwed_) OnGiftBoosterArrived({-1, -1}, giftKind_, EColorType::none);
}

void GameWindow::OnGiftClick() {
  // Opening the box is paid by a rewarded video; its payout comes back through the dispatch.
  if (gift_ != Gift::landed) return;
  AudioManager::Instance().PlaySound(kClickSound);
  GameInterfaceManager& videos = Platform().Receiver();
  videos.SetCurrentPlacement(RewardedVideoPlacement::giftBoxInGame_Prop);
  videos.PlayVideoAds(kGiftVideoPlacement);
}

void GameWindow::OnGiftBoxRewarded() {
  if (gift_ != Gift::landed) {
    // The box went with its level: the player still gets the booster, for a later level.
    OnGiftBoosterArrived({-1, -1}, kGiftKinds[AppRandomBelow(3)], EColorType::none);
    return;
  }
  // Leaving the landed state at once sends a repeated payout into the branch above. The debt and
  // the kind are recorded before the delay, so a level that ends meanwhile still pays the kind
  // that was drawn.
  gift_ = Gift::opened;
  giftOwed_ = true;
  giftKind_ = kGiftKinds[AppRandomBelow(3)];
  SetGiftButton(true, false);
  ShowBlockFor(kGiftBlock);
  Sequence{}.AppendInterval(kGiftOpenDelay).Call([this] { GiftObjOpen(); }).Run(this);
}

void GameWindow::GiftObjOpen() {
  if (mGiftObj) mGiftObj->SetActive(false);
  SetGiftButton(false, false);
  AudioManager::Instance().PlaySound(kClickSound);
  if (board_) board_->Status().giftOpened = true;
  const EItemType kind = giftKind_;
  std::vector<ElementData*> cubes;
  if (board_) cubes = board_->FindElementsOfKind(EItemType::cube, false, false, false);
  if (cubes.empty()) {
    OnGiftBoosterArrived({-1, -1}, kind, EColorType::none);
    return;
  }
  // The list is known to hold at least one cube here, so the random bound is 1 or more.
  const GridPos cell = cubes[size_t(AppRandomBelow(int(cubes.size())))]->Pos();
  const EColorType colour = board_->RollDrop().colour;
  const std::optional<Vec2> target = cellToScreen_ ? cellToScreen_(cell) : std::nullopt;
  const RectF from = mButtonGift->GetNode().Rect()->ScreenBounds();
  // The cube exists but has no screen point to fly to, so the booster is delivered to it at once
  // without a flyer.
  if (!target) {
    OnGiftBoosterArrived(cell, kind, colour);
    return;
  }
  const float k = CanvasScale();
  // Unlike the offset in ShowGiftBox, these are whole screen points scaled to canvas units, not
  // distances from the button.
  const Vec2 start{(from.x + from.w / 2) / k, (from.y + from.h / 2) / k};
  const Vec2 end{target->x / k, target->y / k};
  Image* flyer = ui::MakeImage(&GetNode(), "GiftBooster", BoosterSprite(kind), {0, 0}, {96, 96});
  flyer->SetRaycastTarget(false);
  Node* n = &flyer->GetNode();
  // Remembered so that HideGiftBox can destroy the flyer in mid-flight; the landing call clears it
  // again, since the node is gone by then.
  giftFlyer_ = n;
  n->SetLocalPosition(start);
  // Out along the bottom, then down onto the cube: the curve bends towards the target's row.
  const Vec2 control{start.x + 0.75f * (end.x - start.x), end.y - 50};
  Sequence{}
      .Append(PathTo(*n, {control, end}, kBoosterFlight, Ease::OutSine))
      .Call([this, n, cell, kind, colour] {
        n->Destroy();
        giftFlyer_ = nullptr;
        OnGiftBoosterArrived(cell, kind, colour);
      })
      .Run(n);
}

// The single end of every gift path: the booster goes onto the cube or into the inventory, and the
// debt is cleared either way. Callers without a cube pass (-1, -1).
void GameWindow::OnGiftBoosterArrived(GridPos cell, EItemType kind, EColorType colour) {
  giftOwed_ = false;
  ElementData* e = nullptr;
  if (board_ && !board_->Status().levelOver)
    if (CellData* c = board_->GetCell(cell)) e = board_->ElementAt(c->elementIndex);
  // Checked on arrival, not at the draw, because the cube may have been destroyed, replaced or
  // made busy during the 0.6 s flight.
  if (e && e->alive && e->kind == EItemType::cube && !e->busy) {
    board_->Damage().HitCell(cell, kind, colour, true, true);
    board_->MarkUnsettled();
  } else {
    // No cube to land on: the booster waits among the start boosters.
    auto& data = PlayerDataManager::Instance();
    // This is a local copy; the new count takes effect through SetInventory below.
    PlayerInventory inv = data.Inventory();
    if (kind == EItemType::bomb) inv.SetRandomPosBomb(inv.randomPosBomb + 1);
    else if (kind == EItemType::colorBall) inv.SetRandomPosBall(inv.randomPosBall + 1);
    else inv.SetRandomPosRocket(inv.randomPosRocket + 1);
    data.SetInventory(inv);
  }
  AudioManager::Instance().PlaySound(kCreateSound);
}

}  // namespace pf

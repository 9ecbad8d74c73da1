/*
 * Builds the flamingo offer window and its claim panel, and runs both. OfferFlamingo asks the
 * manager whether the offer is due, counts the pop, opens the window and hands it the caller's
 * callback. The window then shows either a countdown with a close button or the Get button. Get
 * records the unlock, hides the main frame and activates the claim panel, whose timed show ends in
 * a Claim button. The callback has one holder at a time: it moves from the window to the claim
 * panel and on to the flight home, or runs when the window is closed.
 */
#include "pets/flamingo/flamingo_unlock_window.hpp"

#include <algorithm>
#include <string>

#include "engine/fx/skeleton_animation.hpp"
#include "engine/motion/task.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"
#include "pets/flamingo/flamingo_manager.hpp"
#include "pets/hud/pet_widget.hpp"
#include "pets/pet_fashion.hpp"
#include "pets/pet_manager.hpp"
#include "pets/screens/pet_screen_kit.hpp"
#include "platform/analytics/app_open_count_manager.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"

namespace pf {

using pet_screen::Click;
using pet_screen::Key;
using pet_screen::Show;

namespace {
constexpr Vec2 kPanel{640, 980};
constexpr Color kWhite{1, 1, 1, 1};
// Added to a day's midnight this gives that day's last second: 86399 seconds after 00:00:00 is
// 23:59:59.
constexpr UnixSeconds kLastSecondOfDay = 24 * 3600 - 1;

Node* NodeOf(Button* b) { return b ? &b->GetNode() : nullptr; }

Text* White(Node* parent, const char* name, Vec2 anchor, Vec2 size, float fontSize) {
  Text* t = dialog_kit::Label(parent, name, anchor, size, fontSize, kWhite);
  t->SetOutline(true, dialog_kit::kDark, 3);
  t->SetBestFit(true, 14);
  return t;
}

void Sound(const char* name) { AudioManager::Instance().PlaySound(name); }

// The node names here are the ones FlamingoUnlockWidget::Awake looks up, so a rename has to be
// made in both places.
void BuildClaimPanel(Node& window) {
  Node* panel = ui::MakeStretched(&window, "UnlockObj");
  ui::MakeNode(panel, "Content", {0.5f, 0.62f}, {300, 260});
  Node* start = ui::MakeNode(panel, "Pos_Start", {0.5f, 0.58f}, {10, 10});
  // Only a position marker: its anchored position is copied to the card before the flight, so it
  // never needs to be drawn.
  start->SetActive(false);
  Node* card = pet_screen::Centred(ui::MakeNode(panel, "Element", {0.5f, 0.5f}, {260, 320}));
  ui::MakeImage(card, "CardBG", "art/pets/flamingo/card.svg", {0.5f, 0.5f}, {260, 320})->SetRaycastTarget(false);
  ui::MakeImage(card, "Icon", "art/app/pet_icons/flamingo.svg", {0.5f, 0.42f}, {180, 180})->SetRaycastTarget(false);
  White(card, "TextNum", {0.5f, 0.86f}, {230, 50}, 34);
  card->AddComponent<FlamingoUnlockElement>();
  card->SetActive(false);
  // The button's own picture sits on a child, so it can pop in without moving the tap area.
  Button* claim = ui::MakeButton(panel, "ButtonClaim", "", {300, 110}, {0.5f, 0.82f});
  if (auto* area = claim->GetNode().GetComponent<Image>()) area->SetColor({1, 1, 1, 0});
  Image* look = ui::MakeImage(&claim->GetNode(), "Image", "art/ui/button_green.svg", {0.5f, 0.5f}, {300, 110});
  look->SetRaycastTarget(false);
  White(&look->GetNode(), "Text", {0.5f, 0.5f}, {260, 80}, 44);
  claim->GetNode().SetActive(false);
  panel->AddComponent<FlamingoUnlockWidget>();
  panel->SetActive(false);
}
}  // namespace

// ---- card ----

void FlamingoUnlockElement::Play() {
  if (const PetInfo* pet = PetManager::Instance().FindPetByType(PetType::flamingo)) Key(mTextNum, pet->mNameKey.c_str());
  RectTransform* r = GetNode().Rect();
  // The curve starts wherever the card stands now, so the caller has to place the card before
  // calling Play.
  mPoints = {r ? r->AnchoredPosition() : Vec2{}, kControl, kEnd};
  mDuration = kFlightSeconds;
  mElapsed = 0;
  GetNode().SetLocalScale(0.5f);
  ScaleTo(GetNode(), 1.f, kFlightSeconds, Ease::OutBack).Run();
  flying_ = true;
}

// Moves the card along a quadratic Bezier curve whose three weights add up to 1. Halfway (t = 0.5)
// they are 0.25, 0.5 and 0.25, so from a start of y = 0 the card is at 0.5 * -700 + 0.25 * -130 =
// -382.5, well above its end at -130.
void FlamingoUnlockElement::Update(const FrameClock& clock) {
  if (!flying_) return;
  // Capped at the duration, so a long frame cannot push t past 1 and carry the card beyond the end
  // point.
  mElapsed = std::min(mDuration, mElapsed + float(clock.Delta()));
  const float t = mElapsed / mDuration;
  const Vec2 p{(1 - t) * (1 - t) * mPoints[0].x + 2 * t * (1 - t) * mPoints[1].x + t * t * mPoints[2].x,
               (1 - t) * (1 - t) * mPoints[0].y + 2 * t * (1 - t) * mPoints[1].y + t * t * mPoints[2].y};
  RectTransform* r = GetNode().Rect();
  if (r) r->SetAnchoredPosition(p);
  if (mElapsed < mDuration) return;
  flying_ = false;
  if (r) r->SetAnchoredPosition(mPoints[2]);
}

// ---- claim panel ----

void FlamingoUnlockWidget::Awake() {
  Node& n = GetNode();
  mContent = n.FindChild("Content");
  mPos_Start = n.FindChild("Pos_Start");
  if (Node* card = n.FindChild("Element")) mElement = card->GetComponent<FlamingoUnlockElement>();
  mButtonClaim = FindButton(n, "ButtonClaim");
  if (mButtonClaim)
    if (Node* look = mButtonClaim->GetNode().FindChild("Image")) mTextClaim = FindText(*look, "Text");
  // The card has no lookup of its own; Play writes the pet's name into the label found here.
  if (mElement) mElement->mTextNum = FindText(mElement->GetNode(), "TextNum");
}

void FlamingoUnlockWidget::Start() {
  if (mButtonClaim) mButtonClaim->OnClick([this] { Claim_Click(); });
  Key(mTextClaim, "Claim");
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { Key(mTextClaim, "Claim"); });
}

// Plays the whole show afresh at each activation. Counted from the start: the box begins to fall
// at 0.1 s and lands at about 0.55 s, the card flies at about 1.3 s, and the button pops in at
// about 1.55 s, when the 0.25 s flight ends.
void FlamingoUnlockWidget::OnEnable() {
  claimed_ = false;
  // The widget goes in as a parameter, not a capture: a coroutine keeps its parameters, but
  // captures would die with this temporary lambda at the first wait.
  Tasks().Start(this, [](FlamingoUnlockWidget* w) -> Task {
    co_await Seconds(0.1);
    if (w->mContent) {
      Image* box = ui::MakeImage(w->mContent, "TreasureBox", "art/app/victory/chest.svg", {0.5f, 0.5f}, {300, 260});
      box->SetRaycastTarget(false);
      w->mBox = &box->GetNode();
      w->mBox->SetLocalScale(kBoxScale);
      // The box falls in from above and lands with its sound.
      const Vec2 rest = w->mBox->LocalPosition();
      w->mBox->SetLocalPosition(rest + Vec2{0, -500});
      LocalMoveTo(*w->mBox, rest, 0.45f, Ease::InQuad).Run();
    }
    // A task of its own, so the landing sound waits out the 0.45 s fall while the main timeline
    // runs on. It has the same owner, so OnDisable stops both.
    Tasks().Start(w, []() -> Task {
      co_await Seconds(0.45);
      Sound(kBoxDropSound);
    }());
    co_await Seconds(1);
    co_await Seconds(0.2);
    if (w->mElement) {
      Node& card = w->mElement->GetNode();
      card.SetActive(true);
      // Has to come before Play, which takes the current position as its start; after an earlier
      // show the card would still stand at the curve's end.
      if (w->mPos_Start && card.Rect() && w->mPos_Start->Rect()) {
        card.Rect()->SetAnchoredPosition(w->mPos_Start->Rect()->AnchoredPosition());
      }
      w->mElement->Play();
    }
    Sound(pet_screen::kClickSound);
    co_await Seconds(0.25);
    w->RefreshButton();
  }(this));
}

// Returns the panel to its state before the show. The box is destroyed because OnEnable makes a
// new one each time.
void FlamingoUnlockWidget::OnDisable() {
  Tasks().StopOwner(this);
  Show(NodeOf(mButtonClaim), false);
  if (mElement) mElement->GetNode().SetActive(false);
  if (mBox) mBox->Destroy();
  mBox = nullptr;
}

// Until this runs the button is inactive and Claim cannot be tapped. The picture then grows from
// 0.2 to 1.04, dips to 0.96 and settles at 1, in 0.47 s altogether.
void FlamingoUnlockWidget::RefreshButton() {
  if (!mButtonClaim) return;
  mButtonClaim->GetNode().SetActive(true);
  if (Node* look = mButtonClaim->GetNode().FindChild("Image")) {
    look->SetLocalScale(0.2f);
    Sequence{}
        .Append(ScaleTo(*look, 1.04f, 0.15f, Ease::OutSine))
        .Append(ScaleTo(*look, 0.96f, 0.16f, Ease::InOutSine))
        .Append(ScaleTo(*look, 1.f, 0.16f, Ease::OutQuad))
        .Run(look);
  }
  Sound(pet_screen::kClickSound);
}

// The flight comes first because it reads the card's position, and deactivating the panel hides
// the card and stops its tasks. The claimed flag lets one tap through per activation.
void FlamingoUnlockWidget::Claim_Click() {
  if (claimed_) return;
  claimed_ = true;
  Click();
  FlyToMain();
  GetNode().SetActive(false);
  PanelHelper::Instance().HideWindow(FlamingoUnlockWindow::kType);
}

void FlamingoUnlockWidget::FlyToMain() {
  const Vec2 from = mElement ? mElement->GetNode().WorldPosition() : GetNode().WorldPosition();
  auto done = std::move(mAc);
  // A moved-from std::function is valid but unspecified, so it is cleared explicitly; the callback
  // cannot be handed on twice.
  mAc = nullptr;
  // Without the home screen on view the flamingo simply arrives (the link says so at once).
  if (Links().flyPetToHome) Links().flyPetToHome(int(PetType::flamingo), from, std::move(done));
  else if (done) done();
}

// ---- window ----

FlamingoUnlockWindow* FlamingoUnlockWindow::Instance = nullptr;
FlamingoUnlockWindow::FlamingoUnlockWindow() { Instance = this; }
FlamingoUnlockWindow::~FlamingoUnlockWindow() {
  // Clears the pointer only if it is still this window, so a late destruction cannot wipe out a
  // newer window's entry.
  if (Instance == this) Instance = nullptr;
}

// The countdown row and the Get button share nearly the same spot, and RefreshButtons shows one of
// them. The claim panel hangs on the window itself, not on the dialog frame, so it can stay
// visible when the frame is hidden. The component is added last because its Awake finds these
// nodes by name.
void FlamingoUnlockWindow::Fill(Node& window) {
  Node* ui = dialog_kit::DialogFrame(window, kSortingOrder, kPanel);
  dialog_kit::Heading(ui, "TextTitle", {0.5f, 0.08f}, {380, 80}, 50);
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.04f});
  Node* stage = pet_screen::Centred(ui::MakeNode(ui, "Stage", {0.5f, 0.36f}, {420, 380}));
  ui::MakeImage(stage, "StageBG", "art/pets/screens/pet_stage.svg", {0.5f, 0.5f}, {420, 380})->SetRaycastTarget(false);
  pet_screen::Centred(ui::MakeNode(stage, "PetContent", {0.5f, 0.6f}, {300, 300}));
  Image* plate = ui::MakeImage(ui, "NamePlate", "art/pets/screens/name_plate.svg", {0.5f, 0.6f}, {360, 80});
  plate->SetRaycastTarget(false);
  White(&plate->GetNode(), "TextName", {0.5f, 0.5f}, {320, 64}, 38);
  dialog_kit::Paragraph(ui, "TextDesc", {0.5f, 0.72f}, {540, 110}, 30);
  Node* row = ui::MakeNode(ui, "CountDown", {0.5f, 0.87f}, {320, 70});
  ui::MakeImage(row, "Clock", "art/pets/flamingo/clock.svg", {0.1f, 0.5f}, {56, 56})->SetRaycastTarget(false);
  dialog_kit::Label(row, "TextCountDown", {0.6f, 0.5f}, {240, 60}, 40);
  pet_screen::RenameLabel(dialog_kit::TextButton(ui, "ButtonGet", {0.5f, 0.88f}, {300, 110}), "TextGet");
  BuildClaimPanel(window);
  window.AddComponent<FlamingoUnlockWindow>();
}

void FlamingoUnlockWindow::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  mUnlockObj = w.FindChild("UnlockObj");
  mTextTitle = FindText(w, "TextTitle");
  mTextName = FindText(w, "TextName");
  mTextDesc = FindText(w, "TextDesc");
  mTextCountDown = FindText(w, "TextCountDown");
  mButtonGet = FindButton(w, "ButtonGet");
  mTextGet = FindText(w, "TextGet");
  mButtonClose = FindButton(w, "ButtonClose");
  mPetContent = w.FindDeep("PetContent");
  if (mButtonGet) mButtonGet->OnClick([this] { Get_Click(); });
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
  // The back key closes only what the close button would.
  mAc_ESC = [this](Node*) {
    // While Get is on offer RefreshButtons has hidden the close button, so the back key does
    // nothing then.
    if (mButtonClose && mButtonClose->GetNode().ActiveSelf()) Close_Click();
  };
}

void FlamingoUnlockWindow::Start() {
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
}

void FlamingoUnlockWindow::RefreshTexts() {
  Key(mTextTitle, "FlamingoUnlockWindow_Title");
  Key(mTextGet, "Get");
  Key(mTextName, "FirstChargeGift_Name");
  Key(mTextDesc, "FlamingoUnlockWindow_Desc");
}

void FlamingoUnlockWindow::OnEnable() {
  WindowBase::OnEnable();
  closing_ = false;
  Show(mUI, true);
  Show(mUnlockObj, false);
  UIHelper::UI_Open(mUI, mBG);
  RefreshButtons();
  ShowFigure();
  // The countdown ends with the local day of the first run: a first run at 15:20 gives 23:59:59
  // that evening, and at 22:00:00 there are 7199 seconds left.
  endTime_ = SavedDate::LocalMidnight(Platform().AppOpen().GetFirstRunTime()) + kLastSecondOfDay;
  // Refreshes before it waits, so the label is right from the start. The loop has no end of its
  // own; StopOwner in OnDisable stops it.
  Tasks().Start(this, [](FlamingoUnlockWindow* w) -> Task {
    while (true) {
      w->RefreshCountDown();
      co_await Seconds(1);
    }
  }(this));
}

void FlamingoUnlockWindow::OnDisable() {
  Tasks().StopOwner(this);
  Show(mUI, true);
  Show(mUnlockObj, false);
  if (mFigure) mFigure->GetNode().Destroy();
  mFigure = nullptr;
}

void FlamingoUnlockWindow::RefreshButtons() {
  const bool get = FlamingoManager::Instance().CanOfferUnlock();
  Show(NodeOf(mButtonClose), !get);
  // Hides the label's parent row, so the clock picture goes with the text.
  Show(mTextCountDown ? mTextCountDown->GetNode().Parent() : nullptr, !get);
  Show(NodeOf(mButtonGet), get);
}

void FlamingoUnlockWindow::RefreshCountDown() {
  if (!mTextCountDown) return;
  const long long left = endTime_ - Wall().NowUtc();
  // Once the end has passed the difference is negative and the label stays at 00:00.
  mTextCountDown->SetText(left < 0 ? "00:00" : UIHelper::FormatTime(int(left)));
}

void FlamingoUnlockWindow::ShowFigure() {
  const PetFashionInfo* look = PetManager::Instance().FindFashionById(kFashionId);
  // An existing figure is kept, so a repeated call cannot stack a second one; OnDisable destroys
  // it and clears the pointer.
  if (!look || !mPetContent || mFigure) return;
  mFigure = PetFashion::Make(*mPetContent);
  if (mFigure->mAnim) {
    mFigure->mAnim->SetScale(PetWidget::GetPetScale(PetType::flamingo) * kFigureScale);
    // 330 + 48 = 378, which puts the figure above the window's own order of 330.
    mFigure->mAnim->SetSortingOrder(kSortingOrder + kFigureSortingOrder);
  }
  mFigure->SetFashion(look);
}

void FlamingoUnlockWindow::Get_Click() {
  // Hidden at once: a second tap cannot reach it, and the flag is set before the show.
  if (!mButtonGet || !mButtonGet->GetNode().ActiveInHierarchy() || !FlamingoManager::Instance().CanOfferUnlock())
    return;
  Click();
  // Saved before the claim show starts, so the flamingo stays unlocked even if the app is closed
  // before Claim is tapped. From here on CanOfferUnlock is false.
  FlamingoManager::Instance().SetUnlocked();
  Show(mUI, false);
  if (mUnlockObj) {
    mUnlockObj->SetActive(true);
    if (auto* claim = mUnlockObj->GetComponent<FlamingoUnlockWidget>()) {
      // The callback now waits for Claim and the flight instead of the window's close.
      claim->SetCallback(std::move(mCloseCallback));
      mCloseCallback = nullptr;
    }
  }
}

// The callback is moved to a local and the member cleared before the call, so it runs at most
// once, and a new callback set from inside it is not overwritten. An empty one is skipped.
void FlamingoUnlockWindow::RunCloseCallback() {
  if (auto closed = std::move(mCloseCallback)) {
    mCloseCallback = nullptr;
    closed();
  }
}

// The flag ignores further taps and back keys while the closing runs; OnEnable resets it. The
// window is hidden before the callback, so whatever the callback opens comes after it.
void FlamingoUnlockWindow::Close_Click() {
  if (closing_) return;
  closing_ = true;
  Click();
  UIHelper::UI_Close(mUI, mBG, [this] {
    PanelHelper::Instance().HideWindow(kType);
    RunCloseCallback();
  });
}

void RegisterFlamingoOffer() { PanelHelper::RegisterWindow(FlamingoUnlockWindow::kType, FlamingoUnlockWindow::Fill); }

// On login day 1 at level 19 with a pop count of 0 the window opens and the count becomes 1, so
// the next call returns false until ResetDailyPops clears it. From login day 2 CanOfferUnlock
// holds whatever the count, until the flamingo is taken. When this returns false, `closed` is
// never run and the caller has to carry on itself.
bool OfferFlamingo(std::function<void()> closed) {
  FlamingoManager& offer = FlamingoManager::Instance();
  if (!offer.ShouldAutoPop() && !offer.CanOfferUnlock()) return false;
  if (!PanelHelper::HasTemplate(FlamingoUnlockWindow::kType)) return false;
  offer.AddPopCount();
  if (!PanelHelper::Instance().OpenWindow(FlamingoUnlockWindow::kType)) return false;
  if (FlamingoUnlockWindow::Instance) FlamingoUnlockWindow::Instance->SetCallback(std::move(closed));
  return true;
}

}  // namespace pf

/*
 * Builds and runs the window of pet jobs: a frame with seven fixed rows, each bound to one job of
 * PetWorkManager. The builders create named nodes, and Awake and Bind find them again by those
 * names, so a name changed in one place must change in the other. Taps go to the job object first,
 * and the row then redraws itself from the job's new state. Both the rows and the window also poll
 * once a second, because a job finishes by the clock without any event. A speed-up takes a longer
 * way: the tap only plays a video, and the reward callback registered at the end of the file
 * applies it.
 */
#include "pets/work/pet_work_window.hpp"

#include <string>

#include "engine/motion/task.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"
#include "pets/pet_manager.hpp"
#include "pets/screens/pet_screen_kit.hpp"
#include "pets/work/pet_work_manager.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/native/rewarded_video_availability.hpp"
#include "platform/native/rewarded_video_dispatch.hpp"
#include "platform/platform_bridge.hpp"
#include "player/number_text.hpp"
#include "player/reward_item.hpp"

namespace pf {

using pet_screen::Click;
using pet_screen::Key;
using pet_screen::Show;

namespace {
constexpr Color kLockColor{0.35f, 0.35f, 0.35f, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Vec2 kPanel{680, 1160};
// Seven rows between the title and the claim-all button, which must not cover the last one.
constexpr float kRowHeight = 124, kRowGap = 4, kFirstRowY = 118;
// Happiness at which the bar is full: 10 shows as "10/50" and fills a fifth of it.
constexpr int kHappyScale = 50;

// Lets a button that was not found pass on as a null node, so callers need no check of their own.
Node* NodeOf(Button* b) { return b ? &b->GetNode() : nullptr; }

Text* White(Node* parent, const char* name, Vec2 anchor, Vec2 size, float fontSize) {
  Text* t = dialog_kit::Label(parent, name, anchor, size, fontSize, kWhite);
  t->SetOutline(true, dialog_kit::kDark, 3);
  t->SetBestFit(true, 14);
  return t;
}

// The search resumes behind the inserted text, so replacing "55" with "155" does not match its own
// result and loop. `from` must not be empty.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Without a translation the text falls back to plain English, such as "30 min".
std::string MinutesText(long long minutes) {
  auto t = LocalizationManager::Instance().GetTextWith("Minutes", std::to_string(minutes));
  return t ? t->text : std::to_string(minutes) + " min";
}
}  // namespace

// ---- row ----

Node* PetWorkElement::Build(Node& parent, int index) {
  Node* row = ui::MakeNode(&parent, "PetWorkElement_" + std::to_string(index), {0.5f, 0}, {620, kRowHeight});
  row->Rect()->SetPivot({0.5f, 0});
  // Each row is 128 below the one before: row 0 sits at 118 and row 6 at 886, which with its
  // height of 124 reaches 1010 of the panel's 1160.
  row->Rect()->SetAnchoredPosition({0, kFirstRowY + (kRowHeight + kRowGap) * float(index)});
  auto bg = [&](const char* name, const char* art) {
    Image* i = ui::MakeImage(row, name, art, {0.5f, 0.5f}, {620, kRowHeight});
    i->SetRaycastTarget(false);
  };
  // Both backgrounds lie on the same spot; RefreshStatus shows one and hides the other.
  bg("BG_Normal", "art/pets/screens/row.svg");
  bg("BG_Lock", "art/pets/screens/work_row_lock.svg");
  // Built without a picture; RefreshInfo sets it once the row knows its pet.
  Image* icon = ui::MakeImage(row, "PetIcon", "", {0.1f, 0.5f}, {100, 100});
  icon->SetRaycastTarget(false);
  ui::MakeImage(row, "LockObj", "art/level_ui/booster_lock.svg", {0.1f, 0.5f}, {56, 56})->SetRaycastTarget(false);
  dialog_kit::Label(row, "TextDesc", {0.34f, 0.2f}, {200, 40}, 28);
  Node* happy = ui::MakeNode(row, "Happy", {0.34f, 0.5f}, {200, 30});
  ui::MakeImage(happy, "Heart", "art/pets/screens/heart.svg", {0, 0.5f}, {30, 30})->SetRaycastTarget(false);
  Image* hf = ui::MakeImage(happy, "HappyBG", "art/ui/progress_frame.svg", {0.6f, 0.5f}, {160, 26});
  hf->SetRaycastTarget(false);
  Image* hfill = ui::MakeImage(&hf->GetNode(), "HappyProgress", "art/pets/screens/happy_fill.svg", {0.5f, 0.5f}, {160, 26});
  hfill->SetFill(FillMethod::Horizontal);
  hfill->SetRaycastTarget(false);
  White(&hf->GetNode(), "TextHappyNum", {0.5f, 0.5f}, {150, 24}, 18);
  Node* progress = ui::MakeNode(row, "ProgressObj", {0.34f, 0.8f}, {200, 30});
  Image* pf = ui::MakeImage(progress, "ProgressBG", "art/ui/progress_frame.svg", {0.5f, 0.5f}, {200, 30});
  pf->SetRaycastTarget(false);
  Image* pfill = ui::MakeImage(&pf->GetNode(), "ImageProgressFG", "art/ui/progress_fill.svg", {0.5f, 0.5f}, {200, 30});
  pfill->SetFill(FillMethod::Horizontal);
  pfill->SetRaycastTarget(false);
  White(&pf->GetNode(), "TextProgress", {0.5f, 0.5f}, {190, 28}, 20);
  Image* box = ui::MakeImage(row, "ButtonGiftBox", "art/ui/coin.svg", {0.6f, 0.42f}, {64, 64});
  box->SetRaycastTarget(false);
  White(&box->GetNode(), "TextGoldNum", {0.5f, 1.25f}, {110, 34}, 26);
  dialog_kit::Label(row, "TextLocking", {0.62f, 0.5f}, {360, 60}, 26)->SetWrap(true);  // right of the pet
  // The four buttons share one place, since a state shows at most one of them and a locked pet
  // shows none.
  const Vec2 at{0.86f, 0.5f}, size{170, 80};
  pet_screen::RenameLabel(dialog_kit::TextButton(row, "ButtonStart", at, size), "TextStart");
  pet_screen::RenameLabel(dialog_kit::TextButton(row, "ButtonCancel", at, size, "art/ui/button_red.svg"), "TextCancel");
  Button* speed = dialog_kit::TextButton(row, "ButtonSpeedUp", at, size, "art/ui/button_blue.svg");
  pet_screen::RenameLabel(speed, "TextSpeedUp");
  ui::MakeImage(&speed->GetNode(), "IconVideo", "art/level_ui/start_video_icon.svg", {0.1f, 0.2f}, {40, 32})->SetRaycastTarget(false);
  pet_screen::RenameLabel(dialog_kit::TextButton(row, "ButtonClaim", at, size), "TextClaim");
  White(row, "TextWorking", {0.86f, 0.85f}, {170, 30}, 20)->GetNode().SetActive(false);
  // Added after the children, so that Bind finds them all when Awake runs.
  row->AddComponent<PetWorkElement>();
  return row;
}

void PetWorkElement::Awake() { Bind(); }

// Runs once, from Awake or from the first SetData, whichever comes first. Without the guard a
// second run would connect the language handler twice.
void PetWorkElement::Bind() {
  if (bound_) return;
  bound_ = true;
  Node& n = GetNode();
  mBG_Normal = n.FindChild("BG_Normal");
  mBG_Lock = n.FindChild("BG_Lock");
  if (Node* i = n.FindChild("PetIcon")) mPetIcon = i->GetComponent<Image>();
  mLockObj = n.FindChild("LockObj");
  mTextDesc = FindText(n, "TextDesc");
  mProgressObj = n.FindChild("ProgressObj");
  if (Node* f = n.FindDeep("ImageProgressFG")) mImageProgressFG = f->GetComponent<Image>();
  mTextProgress = FindText(n, "TextProgress");
  mButtonStart = FindButton(n, "ButtonStart");
  mTextStart = FindText(n, "TextStart");
  mButtonCancel = FindButton(n, "ButtonCancel");
  mTextCancel = FindText(n, "TextCancel");
  mButtonSpeedUp = FindButton(n, "ButtonSpeedUp");
  mTextSpeedUp = FindText(n, "TextSpeedUp");
  mButtonClaim = FindButton(n, "ButtonClaim");
  mTextClaim = FindText(n, "TextClaim");
  mButtonGiftBox = n.FindChild("ButtonGiftBox");
  mTextGoldNum = FindText(n, "TextGoldNum");
  mTextLocking = FindText(n, "TextLocking");
  if (Node* h = n.FindDeep("HappyProgress")) mHappyProgress = h->GetComponent<Image>();
  mTextHappyNum = FindText(n, "TextHappyNum");
  if (mButtonStart) mButtonStart->OnClick([this] { Start_Click(); });
  if (mButtonCancel) mButtonCancel->OnClick([this] { Cancel_Click(); });
  if (mButtonSpeedUp) mButtonSpeedUp->OnClick([this] { SpeedUp_Click(); });
  if (mButtonClaim) mButtonClaim->OnClick([this] { Claim_Click(); });
  RefreshTexts();
  // Name, unlock tip and time text are translated too, so a language change redraws them along
  // with the button captions. Before a job is set the last two calls do nothing.
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] {
    RefreshTexts();
    RefreshInfo();
    RefreshStatus();
  });
}

void PetWorkElement::OnEnable() {
  // The row is passed as a parameter and not captured: a coroutine keeps its parameters, but the
  // lambda object itself is gone after this statement.
  Tasks().Start(this, [](PetWorkElement* e) -> Task {
    co_await NextFrame();
    while (true) {
      e->RefreshStatus();
      co_await Seconds(1);
    }
  }(this));
}

// The loop has no end of its own, so it is stopped here; otherwise each showing would add another
// one.
void PetWorkElement::OnDisable() { Tasks().StopOwner(this); }

void PetWorkElement::RefreshTexts() {
  Key(mTextStart, "StartWork");
  Key(mTextCancel, "Cancel");
  Key(mTextSpeedUp, "SpeedUp");
  Key(mTextClaim, "Claim");
}

// Binds first because the job may arrive before Awake has run. The row does not own the job: the
// pointer leads into the manager's list and must be set again after RefreshWork.
void PetWorkElement::SetData(PetWorkInfo* work) {
  Bind();
  mWork = work;
  RefreshInfo();
  RefreshStatus();
}

// Draws what changes only through an action or a language switch: name, happiness, picture, unlock
// tip and pay. What depends on the clock is left to RefreshStatus.
void PetWorkElement::RefreshInfo() {
  if (!mWork) return;
  const PetInfo* pet = PetManager::Instance().FindPetByType(mWork->mPetType);
  Key(mTextDesc, mWork->mNameKey.c_str());
  if (pet) {
    // The cast keeps the fraction: 25 of 50 gives 0.5, where whole numbers would give 0.
    if (mHappyProgress) mHappyProgress->SetFillAmount(float(pet->mHappyNum) / kHappyScale);
    if (mTextHappyNum) mTextHappyNum->SetText(std::to_string(pet->mHappyNum) + "/" + std::to_string(kHappyScale));
    if (mPetIcon) {
      // The work picture when there is one, else the pet's face.
      std::string icon = IconContainer::Instance().GetIcon(mWork->mPicKey);
      if (icon.empty()) icon = IconContainer::Instance().GetIcon(pet->mIconKey);
      mPetIcon->SetSprite(icon);
    }
    if (mTextLocking) {
      if (pet->mNotAvailable) Key(mTextLocking, "NotAvailable");
      else if (auto tip = LocalizationManager::Instance().GetText("UnlockAtLv55"))
        mTextLocking->SetText(ReplaceAll(tip->text, "55", std::to_string(pet->mUnlockLevel)));
    }
  }
  pet_screen::Number(mTextGoldNum, mWork->GetRewardGold());
}

// Rounded down to whole minutes: 599 seconds read as 9, and the last minute reads as 0.
std::string PetWorkElement::GetRemainingText() const {
  return mWork ? MinutesText(mWork->GetRemainingSeconds() / 60) : std::string();
}

// The state is read once and decides the whole row, so buttons, texts and colours agree even if
// the job finishes during the redraw.
void PetWorkElement::RefreshStatus() {
  if (!mWork) return;
  const PetWorkState s = mWork->GetState();
  const bool locked = s == PetWorkState::isLock;
  // Must be read before the Show calls below change the button; the milestone at the end depends
  // on it.
  const bool wasSpeedUp = mButtonSpeedUp && mButtonSpeedUp->GetNode().ActiveSelf();
  Show(mBG_Lock, locked);
  Show(mLockObj, locked);
  Show(mBG_Normal, !locked);
  // Two parents up from the fill is the "Happy" node, so the heart, frame and number disappear
  // together with the bar.
  Show(mHappyProgress ? mHappyProgress->GetNode().Parent()->Parent() : nullptr, !locked);
  Show(mButtonGiftBox, !locked);
  Show(NodeOf(mButtonStart), s == PetWorkState::isFree);
  Show(NodeOf(mButtonCancel), s == PetWorkState::canCancel);
  Show(NodeOf(mButtonSpeedUp), s == PetWorkState::canSpeedUp);
  Show(NodeOf(mButtonClaim), s == PetWorkState::canGetPrize);
  Show(mTextLocking ? &mTextLocking->GetNode() : nullptr, locked);
  Show(mProgressObj, !locked);
  Show(mTextDesc ? &mTextDesc->GetNode() : nullptr, !locked);
  const bool enough = mWork->HasEnoughHappiness(mWork->mHappyCost);
  // A free pet too tired to work is dimmed like a locked one. A working pet is not, as its
  // happiness was already paid at the start.
  if (mPetIcon) mPetIcon->SetColor(locked || (s == PetWorkState::isFree && !enough) ? kLockColor : kWhite);
  // The Start button is only dimmed, not disabled, so that a tap can still explain why the pet
  // will not go.
  if (mButtonStart)
    if (auto* img = mButtonStart->GetNode().GetComponent<Image>()) img->SetColor(enough ? kWhite : kLockColor);
  if (mImageProgressFG) mImageProgressFG->SetFillAmount(mWork->GetProgress());
  if (mTextProgress) {
    switch (s) {
      case PetWorkState::isLock: mTextProgress->SetText(""); break;
      case PetWorkState::isFree: mTextProgress->SetText(MinutesText(mWork->mWorkMinutes)); break;
      case PetWorkState::canGetPrize: Key(mTextProgress, "Ready"); break;
      default: mTextProgress->SetText(GetRemainingText()); break;
    }
  }
  pet_screen::Number(mTextGoldNum, mWork->GetRewardGold());
  // Reported only by the refresh that turns the button on; without the comparison the one-second
  // loop would report it on every pass.
  if (s == PetWorkState::canSpeedUp && !wasSpeedUp) {
    const std::string token = PetManager::Instance().WorkToken("speedUpShow");
    if (!token.empty()) Platform().Native().TrackMilestone(token);
  }
}

void PetWorkElement::Start_Click() {
  Click();
  if (!mWork) return;
  // Checked ahead of Start, which returns the same false for every refusal and could not tell the
  // player the reason.
  if (!mWork->HasEnoughHappiness(mWork->mHappyCost)) {
    pet_screen::TipKey("PetTiredForWork");
    return;
  }
  if (!mWork->Start()) return;  // a second tap finds the pet already working
  RefreshInfo();
  RefreshStatus();
  if (mRoot && mTextHappyNum) mRoot->CreateHappyReduceEffect(&mTextHappyNum->GetNode(), mWork->mHappyCost);
}

// Cancel gives the happiness back, so the bar has to be redrawn as well as the buttons.
void PetWorkElement::Cancel_Click() {
  Click();
  if (!mWork || !mWork->Cancel()) return;
  RefreshInfo();
  RefreshStatus();
}

// Changes nothing in the job: the ten minutes are skipped only when the video's reward comes back
// through the dispatch.
void PetWorkElement::SpeedUp_Click() {
  Click();
  if (!mWork || !IsPlayablePetType(int(mWork->mPetType))) return;
  GameInterfaceManager& videos = Platform().Receiver();
  // The placement carries the pet through the video. Type 3 becomes 23 + 3 - 1 = 25, and
  // OnSpeedUpVideoRewarded turns it back with 25 - 22 = 3.
  videos.SetCurrentPlacement(RewardedVideoPlacement(int(RewardedVideoPlacement::petWork_dog) + int(mWork->mPetType) - 1));
  videos.PlayVideoAds(PetWorkInfo::kVideoKey);
  const std::string token = PetManager::Instance().WorkToken("speedUpClick");
  if (!token.empty()) Platform().Native().TrackMilestone(token);
}

void PetWorkElement::Claim_Click() {
  Click();
  if (!mWork) return;
  const int coins = mWork->ClaimReward();
  RefreshStatus();
  // Nothing flies for a claim that paid nothing (a second tap).
  if (coins <= 0 || !mButtonGiftBox) return;
  const auto* canvas = mButtonGiftBox->GetComponentInParent<Canvas>();
  // The coins start from the position times the canvas scale: (300, 500) at scale 2 becomes (600,
  // 1000). A missing canvas or a scale of zero counts as 1.
  const float k = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.f;
  const Vec2 p = mButtonGiftBox->WorldPosition();
  // The number of flying coins is fixed and does not follow the pay.
  FlyCoins(p.x * k, p.y * k, PetWorkWindow::kCoinsFlown, {});
}

// ---- window ----

PetWorkWindow* PetWorkWindow::Instance = nullptr;
// The latest window built is the one the video callbacks reach.
PetWorkWindow::PetWorkWindow() { Instance = this; }
PetWorkWindow::~PetWorkWindow() {
  // An older window going away must not clear the pointer of a newer one.
  if (Instance == this) Instance = nullptr;
}

void PetWorkWindow::Fill(Node& window) {
  Node* ui = dialog_kit::DialogFrame(window, kSortingOrder, kPanel);
  dialog_kit::Heading(ui, "TextTitle", {0.5f, 0.05f}, {500, 70}, 48);
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.96f, 0.03f});
  // Always builds all the rows; RefreshRows hides those without a job.
  for (int i = 0; i < kRows; ++i) PetWorkElement::Build(*ui, i);
  pet_screen::RenameLabel(dialog_kit::TextButton(ui, "ButtonClaim", {0.5f, 0.96f}, {280, 90}), "TextClaim");
  window.AddComponent<PetWorkWindow>();
}

void PetWorkWindow::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  mTextTitle = FindText(w, "TextTitle");
  mButtonClose = FindButton(w, "ButtonClose");
  if (mUI)
    if (Node* claim = mUI->FindChild("ButtonClaim")) {
      mButtonClaim = claim->GetComponent<Button>();
      mTextClaim = FindText(*claim, "TextClaim");
    }
  // Collected in build order, so the list runs from the top row down and RefreshRows can match it
  // with the sorted jobs by index.
  for (int i = 0; i < kRows; ++i)
    if (Node* row = w.FindDeep("PetWorkElement_" + std::to_string(i)))
      if (auto* e = row->GetComponent<PetWorkElement>()) {
        e->mRoot = this;
        mElementList.push_back(e);
      }
  mAc_ESC = [this](Node*) { Close_Click(); };
}

void PetWorkWindow::Start() {
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
  if (mButtonClaim) mButtonClaim->OnClick([this] { Claim_Click(); });
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
}

void PetWorkWindow::RefreshTexts() {
  Key(mTextTitle, "PetWorkTitle");
  Key(mTextClaim, "Claim");
}

void PetWorkWindow::OnEnable() {
  WindowBase::OnEnable();
  // The window can be shown again after closing, and a flag left set would make its close button
  // dead.
  closing_ = false;
  // Speed-up offers follow the video the cache saw ready at this showing.
  Platform().Availability().Refresh(PetWorkInfo::kVideoKey);
  UIHelper::UI_Open(mUI, mBG);
  RefreshRows();
  // Polls because a job can finish while the window is open; the check comes before the wait, so a
  // job already finished does not have to wait a second for its button.
  Tasks().Start(this, [](PetWorkWindow* w) -> Task {
    while (true) {
      w->RefreshClaimButton();
      co_await Seconds(1);
    }
  }(this));
}

void PetWorkWindow::OnDisable() {
  Tasks().StopOwner(this);
  // Leaves claim-all hidden, so the next showing starts without it until the check finds a
  // finished job.
  Show(NodeOf(mButtonClaim), false);
}

void PetWorkWindow::RefreshClaimButton() { Show(NodeOf(mButtonClaim), PetWorkManager::Instance().HasFinishedWork()); }

// Sorts anew each time, so a row may change its pet, for instance when one was unlocked. Rows
// beyond the last job are hidden, and jobs beyond the last row would not be shown.
void PetWorkWindow::RefreshRows() {
  const std::vector<PetWorkInfo*> works = PetWorkManager::Instance().GetSortedWorkList();
  for (std::size_t i = 0; i < mElementList.size(); ++i) {
    const bool used = i < works.size();
    mElementList[i]->GetNode().SetActive(used);
    if (used) mElementList[i]->SetData(works[i]);
  }
}

void PetWorkWindow::Close_Click() {
  // The closing animation takes time, and a second tap or the escape action during it must not
  // close twice.
  if (closing_) return;
  closing_ = true;
  Click();
  UIHelper::UI_Close(mUI, mBG, [this] {
    PanelHelper::Instance().HideWindow(kType);
    // The callback is moved out and the member emptied before the call, so it runs once and may
    // itself set a new one.
    if (auto closed = std::move(mCloseCallback)) {
      mCloseCallback = nullptr;
      closed();
    }
  });
}

void PetWorkWindow::Claim_Click() {
  Click();
  // The gold is already in the wallet when this returns; the reward shown below is one item for
  // the sum, such as 300 for jobs of 200 and 100.
  const int total = PetWorkManager::Instance().ClaimAllRewards();
  if (total > 0) {
    RewardItem coins;
    coins.Kind = ItemKind::gold;
    coins.Count = total;
    coins.IconName = "qox_shopItem_Coin";
    coins.Text = GroupThousands(total);
    ShowRewards({coins});
  }
  RefreshRows();
  RefreshClaimButton();
}

// Lets the happiness just spent drift away from the number it was taken from. The label belongs to
// the panel and not to the row, so it keeps going when the row is redrawn.
void PetWorkWindow::CreateHappyReduceEffect(Node* at, int amount) {
  if (!at || !mUI) return;
  Text* t = dialog_kit::Label(mUI, "HappyReduce", {0.5f, 0.5f}, {120, 50}, 36, {1, 0.3f, 0.5f, 1});
  t->SetOutline(true, dialog_kit::kDark, 3);
  t->SetText(std::to_string(-amount));  // the cost as a loss: "-10"
  Node& n = t->GetNode();
  n.SetWorldPosition(at->WorldPosition());
  FadeTo(*t, 0, 1).Run();
  // Fade and move both last one second, and the end of the move destroys the node, so the fade
  // must not be made longer than the move. Capturing `n` by reference holds the node itself, not a
  // local.
  MoveTo(n, n.WorldPosition() + Vec2{0, -75}, 1, Ease::OutSine).OnComplete([&n] { n.Destroy(); }).Run();
}

void RegisterPetWork() { PanelHelper::RegisterWindow(PetWorkWindow::kType, PetWorkWindow::Fill); }

void RegisterPetWorkVideos(RewardedVideoDispatch& dispatch) {
  for (int p = int(RewardedVideoPlacement::petWork_dog); p <= int(RewardedVideoPlacement::petWork_littlePanda); ++p)
    dispatch.Register(RewardedVideoPlacement(p), [p] {
      PetWorkManager::Instance().OnSpeedUpVideoRewarded(p);
      // The job is sped up even with the window closed; only the redraw needs it on screen, and
      // OnEnable redraws the rows at the next showing.
      if (PetWorkWindow::Instance && PetWorkWindow::Instance->GetNode().ActiveInHierarchy())
        PetWorkWindow::Instance->RefreshRows();
    });
}

}  // namespace pf

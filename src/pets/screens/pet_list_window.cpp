/*
 * Runs the pet screen: a list of pets, the chosen pet's figure and happiness bar, and three care
 * tabs. Rows and tabs keep no selection of their own; a tap goes to the window, which changes
 * mCurPet, mCurFashion or mCurTab and then refreshes the parts that read them back. Awake finds
 * the parts, Start connects buttons and signals, and OnEnable picks a pet and builds its figure
 * for each showing. OnDisable takes the figure and foam down again and runs the close callback.
 */
#include "pets/screens/pet_list_window.hpp"

#include <algorithm>
#include <string>

#include "engine/fx/skeleton_animation.hpp"
#include "engine/motion/task.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/services/safe_area_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/ui/ui_warp_content.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"
#include "pets/hud/pet_widget.hpp"
#include "pets/pet_fashion.hpp"
#include "pets/pet_happy_manager.hpp"
#include "pets/pet_manager.hpp"
#include "pets/screens/pet_care_widgets.hpp"
#include "pets/screens/pet_fashion_widget.hpp"
#include "pets/screens/pet_screen_kit.hpp"
#include "pets/work/pet_work_window.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "player/player_data_manager.hpp"

namespace pf {

using pet_screen::Click;
using pet_screen::Key;
using pet_screen::Show;

namespace {
constexpr Color kLockedIcon{0.35f, 0.35f, 0.35f, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr float kDesignWidth = 960, kDesignHeight = 1280;

// The search resumes after the inserted text, so a replacement holding the searched text is not
// replaced again: "55" to "155" ends after one pass. `from` must not be empty, because an empty
// string matches at every position and the loop would not end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}
}  // namespace

// ---- row ----

void PetListElement::Awake() { BindParts(); }

// Both Awake and Refresh call this, whichever comes first; bound_ keeps the click handler from
// being attached twice.
void PetListElement::BindParts() {
  if (bound_) return;
  bound_ = true;
  Node& n = GetNode();
  mBG = FindButton(n, "BG");
  if (Node* icon = n.FindDeep("Icon")) mIcon = icon->GetComponent<Image>();
  mNameBG = n.FindDeep("NameBG");
  mTextName = FindText(n, "TextName");
  mTextLock = FindText(n, "TextLock");
  mSelect = n.FindDeep("Select");
  if (mBG) mBG->OnClick([this] { BG_Click(); });
}

// Refresh reads mRoot for the selection mark, so mRoot has to be set before this call, as BindRow
// does.
void PetListElement::SetData(PetInfo* pet) {
  mPet = pet;
  Refresh();
}

void PetListElement::Refresh() {
  if (!mPet) return;
  BindParts();  // a row made this frame is bound before its first frame
  if (mIcon) mIcon->SetSprite(IconContainer::Instance().GetIcon(mPet->mIconKey));
  Key(mTextName, mPet->mNameKey.c_str());
  // The lock text is written for unlocked pets too and merely hidden below. "NotAvailable" wins
  // over the level, and when the "Level" text is missing the label keeps what it had.
  if (mTextLock) {
    if (mPet->mNotAvailable) {
      Key(mTextLock, "NotAvailable");
    } else if (auto level = LocalizationManager::Instance().GetTextWith("Level", std::to_string(mPet->mUnlockLevel))) {
      mTextLock->SetText(level->text);
      dialog_kit::ApplyLanguageStyle(mTextLock);
    }
  }
  // Pets are compared by type, not by pointer. Without a window or a chosen pet no row is marked.
  const PetInfo* cur = mRoot ? mRoot->CurPet() : nullptr;
  Show(mSelect, cur && cur->mType == mPet->mType);
  const bool unlocked = mPet->IsUnlocked();
  if (mIcon) mIcon->SetColor(unlocked ? kWhite : kLockedIcon);
  Show(mNameBG, unlocked);
  Show(mTextLock ? &mTextLock->GetNode() : nullptr, !unlocked);
}

// An unlocked pet is selected even if mNotAvailable is set, which matches Refresh, where being
// unlocked hides the lock text.
void PetListElement::BG_Click() {
  Click();
  if (!mPet) return;
  if (mPet->IsUnlocked()) {
    if (mRoot) mRoot->SelectPet(mPet->mType);
  } else if (mPet->mNotAvailable) {
    pet_screen::TipKey("NotAvailable");
  } else if (auto tip = LocalizationManager::Instance().GetText("UnlockAtLv55")) {
    // The localized sentence carries the number 55 as its placeholder: for a pet with mUnlockLevel
    // 30, each "55" in it becomes "30". A translation without "55" is shown unchanged.
    ShowInfoTip(ReplaceAll(tip->text, "55", std::to_string(mPet->mUnlockLevel)));
  }
}

// ---- tab ----

void PetListTypeElement::Awake() { BindParts(); }

// Here mBG itself is the guard against a second click handler. On a node with no Button it stays
// null, so the search repeats on the next call without attaching anything.
void PetListTypeElement::BindParts() {
  if (mBG) return;
  Node& n = GetNode();
  mBG = n.GetComponent<Button>();
  mNormal = n.FindChild("Normal");
  mSelect = n.FindChild("Select");
  if (mBG) mBG->OnClick([this] { Tab_Click(); });
}

void PetListTypeElement::Refresh() {
  BindParts();
  const bool selected = mRoot && mRoot->CurTab() == mType;
  Show(mSelect, selected);
  Show(mNormal, !selected);
  // The selected tab's image stops being a raycast target, so it no longer catches taps on the tab
  // that is already open.
  if (mBG)
    if (auto* img = GetNode().GetComponent<Image>()) img->SetRaycastTarget(!selected);
}

// SetTab refreshes every tab, this one included, so nothing is redrawn here.
void PetListTypeElement::Tab_Click() {
  Click();
  if (mRoot) mRoot->SetTab(mType);
}

// ---- window ----

bool PetListWindow::FoodGuide = false;
PetListWindow* PetListWindow::Instance = nullptr;

PetListWindow::PetListWindow() { Instance = this; }
// Instance is cleared only while it still points here; if a newer window has taken it over,
// destroying the older one must not wipe that pointer.
PetListWindow::~PetListWindow() {
  if (Instance == this) Instance = nullptr;
}

void PetListWindow::Awake() {
  Node& w = GetNode();
  mCanvasGroup = w.GetComponent<CanvasGroup>();
  mGroup = w.FindChild("Group");
  mTop = w.FindDeep("Top");
  mBottom = w.FindDeep("Bottom");
  mBlock = w.FindChild("Block");
  mBubbleGroup = w.FindDeep("BubbleGroup");
  mPetContent = w.FindDeep("PetContent");
  mButtonPet = FindButton(w, "ButtonPet");
  mButtonClose = FindButton(w, "ButtonClose");
  mButtonPetWork = FindButton(w, "ButtonPetWork");
  mTextPetWork = FindText(w, "TextPetWork");
  mTextTitle = FindText(w, "TextTitle");
  mTextHappyNum = FindText(w, "TextHappyNum");
  if (Node* fill = w.FindDeep("HappyProgress")) mHappyProgress = fill->GetComponent<Image>();
  // The order has to follow PetCareTab, because RefreshTabs compares the index with mCurTab: food
  // 0, fashion 1, shower 2. A page that is not found still goes in as null, which keeps the later
  // indices right.
  for (const char* page : {"PageFood", "PageFashion", "PageShower"}) mBgList.push_back(w.FindDeep(page));
  for (const char* tab : {"TabFood", "TabFashion", "TabShower"})
    if (Node* t = w.FindDeep(tab))
      if (auto* e = t->GetComponent<PetListTypeElement>()) {
        e->mRoot = this;
        mTypeElementList.push_back(e);
      }
  if (Node* page = w.FindDeep("PageFashion")) {
    mFashionWidget = page->GetComponent<PetFashionWidget>();
    if (mFashionWidget) mFashionWidget->mRoot = this;
  }
  if (Node* page = w.FindDeep("PageShower")) mShowerWidget = page->GetComponent<PetListShowerWidget>();
  if (Node* list = w.FindDeep("ScrollRect")) mWarpContent = list->GetComponent<UIWarpContent>();
  if (mWarpContent) {
    // Set before Init, so the callback is in place for rows from the first layout on.
    mWarpContent->onInitializeItem = [this](Node* row, int index) { BindRow(row, index); };
    mWarpContent->Init(0);
  }
  Show(mBubbleGroup, false);
  Show(mBlock, false);
}

void PetListWindow::Start() {
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
  if (mButtonPet) mButtonPet->OnClick([this] { PetModel_Click(); });
  if (mButtonPetWork)
    mButtonPetWork->OnClick([] {
      Click();
      PanelHelper::Instance().OpenWindow(PetWorkWindow::kType);
    });
  AdjustSafeArea();
  // RefreshTexts covers the title, the work button and the tab labels; RefreshAll is needed as
  // well for the rows and the happiness number, whose text or font also depends on the language.
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] {
    RefreshTexts();
    RefreshAll();
  });
  PlayerDataManager::Instance().mAc_Refresh.Connect(*this, [this] { RefreshAll(); });
  FitScale();
  RefreshTexts();
  // Shares Close_Click with the close button, so the closing_ guard and the fade apply here too.
  mAc_ESC = [this](Node*) { Close_Click(); };
}

void PetListWindow::RefreshTexts() {
  Key(mTextTitle, "PetListTitle");
  Key(mTextPetWork, "PetWorkEntry");
  // Indexed by the value of PetCareTab, so a new tab needs its key at the matching place or the
  // lookup runs past the end. A tab's two looks carry separate labels, and both are filled because
  // only one is visible at a time.
  static const char* const kTabKeys[] = {"PetTabFood", "PetTabFashion", "PetTabShower"};
  for (PetListTypeElement* e : mTypeElementList)
    for (Node* look : {e->mNormal, e->mSelect})
      if (Node* label = look ? look->FindChild("Text") : nullptr) Key(label->GetComponent<Text>(), kTabKeys[int(e->mType)]);
}

// The insets are added to the present positions, so a second call would shift the bars again;
// Start makes the only call. With a top inset of 40, a bar at y 10 moves to 50.
void PetListWindow::AdjustSafeArea() {
  SafeAreaManager& safe = SafeAreaManager::Instance();
  // Canvas y grows downwards: lowering adds, raising subtracts.
  if (mTop && mTop->Rect()) mTop->Rect()->SetAnchoredPosition(mTop->Rect()->AnchoredPosition() + Vec2{0, safe.GetTopInset()});
  if (mBottom && mBottom->Rect())
    mBottom->Rect()->SetAnchoredPosition(mBottom->Rect()->AnchoredPosition() - Vec2{0, safe.GetBottomInset()});
}

// Taking the larger ratio covers the whole screen and lets the other direction overflow. At 1080 ×
// 2400 the ratios are 1.125 and 1.875, so the scale is 1.875 and the layout becomes 1800 wide.
void PetListWindow::FitScale() {
  const RectTransform* rect = GetNode().Rect();
  if (!rect || !mGroup) return;
  const Vec2 size = rect->Size();
  // The pages are laid out for a 960 × 1280 screen and fill a wider or taller one.
  const float s = std::max(size.x / kDesignWidth, size.y / kDesignHeight);
  mGroup->SetLocalScale(s);
}

void PetListWindow::OnEnable() {
  WindowBase::OnEnable();
  closing_ = false;
  NativeBridge& native = Platform().Native();
  // Paired with AddBannerGate(1) in OnDisable; the two must stay balanced over each showing and
  // hiding.
  native.AddBannerGate(-1);
  native.HideBanner();
  // Runs before the default choice below, which is then skipped if the guide has set a pet.
  if (FoodGuide) ApplyFoodGuide();
  if (mCanvasGroup) {
    // A fade left running would keep writing the alpha against the new one.
    Tweens().KillOwner(mCanvasGroup);
    mCanvasGroup->SetAlpha(0);
    FadeTo(*mCanvasGroup, 1, kFadeSeconds, Ease::Linear).Run();
  }
  PetManager& pets = PetManager::Instance();
  // A pet chosen on an earlier showing is kept. Otherwise the first in the list is taken if it is
  // unlocked; if not, mCurPet stays null and the figure and happiness refreshes return early.
  if (!mCurPet && !pets.Pets().empty()) {
    PetInfo* first = pets.FindPetByType(pets.Pets().front().mType);
    if (first && first->IsUnlocked()) {
      mCurPet = first;
      mCurFashion = pets.GetWornFashionOfPet(first->mType);
    }
  }
  RefreshPetModel();
  RefreshAll();
}

// Stops this window's tasks and its fade first, so neither goes on working on the parts taken down
// below.
void PetListWindow::OnDisable() {
  Tasks().StopOwner(this);
  if (mCanvasGroup) Tweens().KillOwner(mCanvasGroup);
  ShowBubbles(false);
  ShowBlock(false);
  DestroyModel();
  NativeBridge& native = Platform().Native();
  native.AddBannerGate(1);
  if (native.BannerAllowed()) native.ShowBanner();
  // The callback is moved out and the member cleared before the call, so a callback that sets a
  // new one does not have it wiped afterwards. The explicit reset matters because a moved-from
  // std::function has an unspecified state.
  if (auto closed = std::move(mCloseCallback)) {
    mCloseCallback = nullptr;
    closed();
  }
}

// The flag is dropped at once, so it steers a single showing. The first pet in list order below
// kHungryBelow is taken, not the hungriest; if none is, the earlier choice stays.
void PetListWindow::ApplyFoodGuide() {
  FoodGuide = false;
  PetManager& pets = PetManager::Instance();
  for (const PetInfo& p : pets.Pets())
    if (p.mHappyNum < PetHappyManager::kHungryBelow) {
      mCurPet = pets.FindPetByType(p.mType);
      break;
    }
  if (mCurPet) mCurFashion = pets.GetWornFashionOfPet(mCurPet->mType);
  mCurTab = PetCareTab::food;
}

// Resetting the id to -1 makes the next RefreshPetModel build a figure even for the same outfit. A
// second call finds no figure and changes nothing, so both Close_Click and OnDisable can call it.
void PetListWindow::DestroyModel() {
  if (mPetModel) mPetModel->GetNode().Destroy();
  mPetModel = nullptr;
  mShownFashionId = -1;
}

// Rebuilds only when the outfit id differs from the one shown, which makes repeated calls cheap.
// Only the id is compared, so a change of pet brings a new figure only if its outfit has another
// id. With no pet or outfit the present figure stays.
void PetListWindow::RefreshPetModel() {
  if (!mCurPet || !mCurFashion || mCurFashion->mId == mShownFashionId) return;
  if (mPetModel) mPetModel->GetNode().Destroy();
  mPetModel = nullptr;
  mShownFashionId = mCurFashion->mId;
  if (!mPetContent) return;
  mPetModel = PetFashion::Make(*mPetContent);
  if (mPetModel->mAnim) {
    mPetModel->mAnim->SetScale(PetWidget::GetPetScale(mCurPet->mType) * kModelScale);
    // 300 + 24 = 324, which puts the figure above the window's own order.
    mPetModel->mAnim->SetSortingOrder(kSortingOrder + kModelSortingOrder);
  }
  mPetModel->SetFashion(mCurFashion);
  // The tap area stays over the figure.
  if (mButtonPet) mButtonPet->GetNode().SetAsLastSibling();
}

// Leaves the figure alone, so a player data signal updates numbers, rows and tabs without
// rebuilding it.
void PetListWindow::RefreshAll() {
  RefreshHappy();
  RefreshList();
  RefreshTabs();
  if (mFashionWidget) mFashionWidget->Refresh();
}

// Jumps straight to the real value: 20 points fill 20 / 50 = 0.4 of the bar. It also sets
// mShownHappyNum, the number StepHappyDisplay counts on from.
void PetListWindow::RefreshHappy() {
  if (!mCurPet) return;
  const int happy = mCurPet->mHappyNum;
  if (mHappyProgress) mHappyProgress->SetFillAmount(float(happy) / kHappyScale);
  if (mTextHappyNum) {
    mTextHappyNum->SetText(std::to_string(happy) + "/" + std::to_string(kHappyScale));
    dialog_kit::ApplyLanguageStyle(mTextHappyNum);
  }
  mShownHappyNum = happy;
}

// Moves the shown number one point per call and stops at the real one: shown 12 with a real 15
// gives 13, 14, 15, then stays at 15. A shown number above the real one drops to it at once.
void PetListWindow::StepHappyDisplay() {
  if (!mCurPet) return;
  mShownHappyNum = std::min(mShownHappyNum + 1, mCurPet->mHappyNum);
  if (mHappyProgress) {
    // Ends the previous step's fill, so calls closer together than 0.1 seconds do not leave two
    // tweens on the bar.
    Tweens().KillOwner(&mHappyProgress->GetNode());
    FillTo(*mHappyProgress, std::min(1.f, float(mShownHappyNum) / kHappyScale), 0.1f).Run();
  }
  if (mTextHappyNum) mTextHappyNum->SetText(std::to_string(mShownHappyNum) + "/" + std::to_string(kHappyScale));
}

void PetListWindow::PlayPetHappy() {
  if (mPetModel) mPetModel->RefreshSkin();
}

void PetListWindow::RefreshList() {
  if (mWarpContent) mWarpContent->Refresh(static_cast<int>(PetManager::Instance().Pets().size()), false);
}

// An index outside the list leaves the row as it was. The list is read through a const reference,
// so the writable pointer the row keeps comes from FindPetByType.
void PetListWindow::BindRow(Node* row, int index) {
  const auto& pets = PetManager::Instance().Pets();
  if (!row || index < 0 || index >= static_cast<int>(pets.size())) return;
  auto* e = row->GetComponent<PetListElement>();
  if (!e) return;
  e->mRoot = this;
  e->SetData(PetManager::Instance().FindPetByType(pets[std::size_t(index)].mType));
}

// Does not check the lock; BG_Click does that before calling. Changing to another pet removes the
// foam and sponge, while choosing the same pet again keeps them. The outfit returns to the worn
// one, which ends any preview.
void PetListWindow::SelectPet(PetType type) {
  PetManager& pets = PetManager::Instance();
  if (mCurPet && mCurPet->mType != type) {
    ShowBubbles(false);
    if (mShowerWidget) mShowerWidget->ShowSponge(false);
  }
  mCurPet = pets.FindPetByType(type);
  mCurFashion = mCurPet ? pets.GetWornFashionOfPet(type) : nullptr;
  RefreshPetModel();
  RefreshHappy();
  RefreshList();
  if (mFashionWidget) mFashionWidget->Refresh();
  if (mShowerWidget) mShowerWidget->RefreshTexts();
}

// Changes only what the window shows; the worn outfit in PetManager stays as it is.
void PetListWindow::PreviewFashion(PetFashionInfo* fashion) {
  mCurFashion = fashion;
  RefreshPetModel();
  if (mFashionWidget) mFashionWidget->Refresh();
}

void PetListWindow::PutOnFashion(int id) {
  PetManager::Instance().WearFashion(id);
  RefreshPetModel();
  if (mFashionWidget) mFashionWidget->Refresh();
}

void PetListWindow::BuyFashion(int id) {
  // The coins and the report go through the care rules; here the panel shows the new owner.
  (void)id;
  if (mFashionWidget) mFashionWidget->Refresh();
}

void PetListWindow::SetTab(PetCareTab tab) {
  mCurTab = tab;
  RefreshTabs();
}

void PetListWindow::RefreshTabs() {
  for (PetListTypeElement* e : mTypeElementList) e->Refresh();
  for (std::size_t i = 0; i < mBgList.size(); ++i) Show(mBgList[i], int(i) == int(mCurTab));
  // Foam belongs to the shower tab, so the other two clear it. On the shower tab its state is left
  // alone, because RefreshAll also comes through here in the middle of a wash.
  if (mCurTab == PetCareTab::food || mCurTab == PetCareTab::fashion) ShowBubbles(false);
}

void PetListWindow::ShowBubbles(bool shown) {
  if (!mBubbleGroup) return;
  // The foam is cleared while hiding, so the next showing of the group starts empty.
  if (!shown)
    if (auto* drag = mBubbleGroup->GetComponent<BubbleDragWidget>()) drag->Clear();
  mBubbleGroup->SetActive(shown);
}

void PetListWindow::ShowBlock(bool shown) { Show(mBlock, shown); }

void PetListWindow::PetModel_Click() {
  Click();
  if (mPetModel) mPetModel->OnTap();
}

// closing_ swallows further taps and ESC during the fade until OnEnable resets it. The figure and
// foam go before the fade starts; without a CanvasGroup the window hides at once.
void PetListWindow::Close_Click() {
  if (closing_) return;
  closing_ = true;
  Click();
  DestroyModel();
  ShowBubbles(false);
  if (!mCanvasGroup) {
    PanelHelper::Instance().HideWindow(kType);
    return;
  }
  // Stops a fade-in that is still running, so two tweens do not pull the alpha in opposite
  // directions. HideWindow waits for the fade to end, and its callback captures nothing from the
  // window.
  Tweens().KillOwner(mCanvasGroup);
  FadeTo(*mCanvasGroup, 0, kFadeSeconds, Ease::Linear).OnComplete([] { PanelHelper::Instance().HideWindow(kType); }).Run();
}

}  // namespace pf

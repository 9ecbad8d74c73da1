/*
 * Shows the Halloween collect event as a dialog with a progress bar, four stage boxes, a countdown
 * and one main button. Fill builds the node tree and Awake finds the nodes again by name, so the
 * names in both must match. Refresh draws everything from HallowCollectManager and can be repeated
 * at will. Leaving goes through Leave, or through Claim_Click when a prize is due; both set
 * leaving_ and use up the stored callbacks, so a double tap acts once. Tapping a stage box opens
 * its prize bubble and raises an almost invisible full-screen button that closes it again.
 */
#include "events/halloween/hallow_collect_window.hpp"

#include <string>
#include <utility>

#include "engine/motion/task.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "events/halloween/hallow_collect_manager.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"

namespace pf {

HallowCollectWindow* HallowCollectWindow::Instance = nullptr;

namespace {

constexpr float kDetailPopSeconds = 0.2f;

void Click() { AudioManager::Instance().PlaySound("qox_sound_button_clicked"); }

// Accepts null because nodes are looked up by name and may not be found.
void Show(Node* n, bool on) {
  if (n) n->SetActive(on);
}

void ShowButton(Button* b, bool on) {
  if (b) b->GetNode().SetActive(on);
}

void Key(Text* t, const char* key) {
  if (t) cover_layout::ApplyText(*t, key);
}

// Used for both the bubbles and the reward pop-up; it has to cover the kinds GetStagePrizes
// returns, as others get an empty icon name.
const char* PrizeIcon(ItemKind kind) {
  switch (kind) {
    case ItemKind::gold: return "qox_shopItem_Coin";
    case ItemKind::prop_RandomPosRocket: return "qox_shopItem_Rocket";
    case ItemKind::prop_RandomPosBomb: return "qox_shopItem_Bomb";
    case ItemKind::prop_hammer: return "qox_shopItem_Hammer";
    default: return "";
  }
}

// A stage box on the bar, its target under it, its claimed mark, and the prize bubble above.
void BuildMarker(Node* bar, int stage) {
  // Centred on its target's point of the bar, its number under it and its bubble above.
  Node* marker = ui::MakeNode(bar, "Stage" + std::to_string(stage), {0, 0.5f}, {84, 84});
  // The marker is anchored to the bar's left edge, so with a centred pivot the x that Refresh sets
  // is the box's middle.
  marker->Rect()->SetPivot({0.5f, 0.5f});
  Button* box = ui::MakeButton(marker, "ButtonBox", "art/app/halloween/stage_box.svg", {84, 84});
  Text* target = dialog_kit::Label(&box->GetNode(), "Text", {0.5f, 1}, {90, 40}, 28);
  // Vertical anchors and pivots run from 0 at the top to 1 at the bottom: the number hangs from
  // the box's lower edge, and the bubble further down stands on the marker's upper edge.
  target->GetNode().Rect()->SetPivot({0.5f, 0});
  ui::MakeImage(marker, "HasGet", "art/app/halloween/claimed.svg", {0.8f, 0.8f}, {44, 44})->SetRaycastTarget(false);
  Image* bubble = ui::MakeImage(marker, "Detail", "art/ui/panel_frame.svg", {0.5f, 0}, {250, 150});
  bubble->GetNode().Rect()->SetPivot({0.5f, 1});
  dialog_kit::Label(&bubble->GetNode(), "TextDetailTitle", {0.5f, 0.2f}, {220, 36}, 24);
  const std::vector<EveryDayPrize> prizes = HallowCollectManager::GetStagePrizes(stage);
  for (std::size_t k = 0; k < prizes.size(); ++k) {
    // Three prizes land at 0.2, 0.5 and 0.8 of the bubble's width; a fourth would fall at 1.1,
    // outside it.
    const float x = 0.2f + 0.3f * float(k);
    ui::MakeImage(&bubble->GetNode(), "Icon" + std::to_string(k), IconContainer::Instance().GetIcon(PrizeIcon(prizes[k].Kind)),
                  {x, 0.55f}, {56, 56})
        ->SetRaycastTarget(false);
    Text* count = dialog_kit::Label(&bubble->GetNode(), ("TextNum" + std::to_string(k)).c_str(), {x, 0.85f}, {80, 32}, 22);
    // Gold shows as a bare amount such as "100", boosters as a count such as "x1".
    count->SetText(prizes[k].Kind == ItemKind::gold ? std::to_string(prizes[k].Count) : "x" + std::to_string(prizes[k].Count));
  }
  bubble->GetNode().SetActive(false);
  // Added after the children, so the box and bubble exist when its Awake looks for them.
  marker->AddComponent<HallowCollectStageDetailElement>();
}

}  // namespace

// ---- stage box ----

void HallowCollectStageDetailElement::Awake() {
  Node& n = GetNode();
  mButtonBox = FindButton(n, "ButtonBox");
  mDetailObj = n.FindChild("Detail");
  // Collects the direct text children of the bubble, which are the title and the prize counts, for
  // restyling on each opening.
  if (mDetailObj)
    for (const auto& c : mDetailObj->Children())
      if (Text* t = c->GetComponent<Text>()) mTextNum_List.push_back(t);
}

void HallowCollectStageDetailElement::Start() {
  if (mButtonBox) mButtonBox->OnClick([this] {
      Click();
      // A bubble that is already open ignores the tap rather than replaying its animation.
      if (!mDetailObj || mDetailObj->ActiveSelf()) return;
      // Must come before ShowDetail, since it hides all bubbles, this one included; it also raises
      // the block that catches the closing tap.
      if (mRoot) mRoot->CloseAllDetails();
      ShowDetail();
    });
}

void HallowCollectStageDetailElement::ShowDetail() {
  if (!mDetailObj) return;
  for (Text* t : mTextNum_List) dialog_kit::ApplyLanguageStyle(t);
  mDetailObj->SetActive(true);
  // Starts from zero so the bubble is not seen at full size before the tween begins.
  mDetailObj->SetLocalScale(0.f);
  pop_ = ScaleTo(*mDetailObj, 1.f, kDetailPopSeconds, Ease::OutBack).Run();
}

void HallowCollectStageDetailElement::HideDetail() {
  // Stops a pop still in flight from scaling a hidden bubble. This also runs for bubbles that were
  // never opened, so it must work on a handle without a tween.
  pop_.Kill();
  Show(mDetailObj, false);
}

// ---- window ----

HallowCollectWindow::HallowCollectWindow() { Instance = this; }

HallowCollectWindow::~HallowCollectWindow() {
  // Another window may have taken over Instance since, and its pointer must survive this
  // destructor.
  if (Instance == this) Instance = nullptr;
}

void HallowCollectWindow::Fill(Node& window) {
  Node* ui = dialog_kit::DialogFrame(window, kSortingOrder, {660, 900});
  ui::MakeImage(ui, "Bats", "art/app/halloween/bats.svg", {0.5f, 0.05f}, {300, 90})->SetRaycastTarget(false);
  dialog_kit::Heading(ui, "TextTitle", {0.5f, 0.11f}, {520, 70}, 46);
  ui::MakeImage(ui, "Pumpkin", "art/app/halloween/pumpkin.svg", {0.5f, 0.26f}, {170, 170})->SetRaycastTarget(false);
  dialog_kit::Paragraph(ui, "TextDesc", {0.5f, 0.43f}, {560, 110}, 28);
  ui::MakeImage(ui, "Clock", "art/app/shop/clock.svg", {0.36f, 0.52f}, {44, 44})->SetRaycastTarget(false);
  dialog_kit::Label(ui, "TextCountDown", {0.55f, 0.52f}, {240, 44}, 30);
  // Claim, Play and Continue share one spot; Refresh shows exactly one of them.
  dialog_kit::TextButton(ui, "ButtonClaim", {0.5f, 0.9f}, {300, 104}, "art/ui/button_blue.svg");
  dialog_kit::TextButton(ui, "ButtonPlay", {0.5f, 0.9f}, {300, 104});
  dialog_kit::TextButton(ui, "ButtonContinue", {0.5f, 0.9f}, {300, 104});
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.03f});
  // A tap anywhere closes an open prize bubble; the bar with its boxes stays above it.
  Button* block = ui::MakeButton(ui, "Block", "art/ui/background_black.svg", {4000, 4000}, {0.5f, 0.5f});
  // Practically invisible but still an image to tap. Being created after the buttons above, it
  // covers them while a bubble is open, so a tap there closes the bubble first.
  if (Image* img = block->GetNode().GetComponent<Image>()) img->SetColor({0, 0, 0, 0.01f});
  Image* frame = ui::MakeImage(ui, "Progress", "art/ui/progress_frame.svg", {0.5f, 0.72f}, {kBarLength, 44});
  frame->SetRaycastTarget(false);
  Image* fill = ui::MakeImage(&frame->GetNode(), "ProgressFG", "art/ui/progress_fill.svg", {0.5f, 0.5f}, {kBarLength, 44});
  // Lets Refresh show progress as a fraction from the left without resizing the image.
  fill->SetFill(FillMethod::Horizontal);
  fill->SetRaycastTarget(false);
  // Above the bar: the stage boxes sit on it.
  Text* progress = dialog_kit::Label(&frame->GetNode(), "TextProgress", {0.5f, 0}, {200, 40}, 30, {1, 1, 1, 1});
  progress->SetOutline(true, dialog_kit::kDark, 3);
  // A pivot of 1.6 on a 40-high label puts its lower edge 24 above the bar's top (0.6 × 40).
  progress->GetNode().Rect()->SetPivot({0.5f, 1.6f});
  for (int i = 0; i < HallowCollectManager::kStages; ++i) BuildMarker(&frame->GetNode(), i);
  window.AddComponent<HallowCollectWindow>();
}

void HallowCollectWindow::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  mBlock = FindButton(w, "Block");
  mTextTitle = FindText(w, "TextTitle");
  mTextCountDown = FindText(w, "TextCountDown");
  mTextProgress = FindText(w, "TextProgress");
  mProgressFG = FindImage(w, "ProgressFG");
  mTextDesc = FindText(w, "TextDesc");
  mButtonClose = FindButton(w, "ButtonClose");
  mButtonClaim = FindButton(w, "ButtonClaim");
  mButtonPlay = FindButton(w, "ButtonPlay");
  mButtonContinue = FindButton(w, "ButtonContinue");
  // A missing marker leaves null in both arrays at its index, which later loops skip; the index
  // stays the stage number either way.
  for (int i = 0; i < HallowCollectManager::kStages; ++i) {
    Node* marker = w.FindDeep("Stage" + std::to_string(i));
    if (!marker) continue;
    if (auto* e = marker->GetComponent<HallowCollectStageDetailElement>()) {
      // The box needs its window to close the other bubbles before it opens its own.
      e->mRoot = this;
      mTargetNumList[std::size_t(i)] = e;
    }
    mHasGetList[std::size_t(i)] = marker->FindChild("HasGet");
  }
}

void HallowCollectWindow::Start() {
  if (mButtonClose) mButtonClose->OnClick([this] { OnCloseClick(); });
  if (mButtonContinue) mButtonContinue->OnClick([this] { OnCloseClick(); });
  if (mButtonClaim) mButtonClaim->OnClick([this] { Claim_Click(); });
  if (mButtonPlay) mButtonPlay->OnClick([this] { OnPlayClick(); });
  if (mBlock) {
    mBlock->OnClick([this] { OnBlockClick(); });
    // Fill leaves the block active, and it would swallow the first tap if it were not hidden here.
    mBlock->GetNode().SetActive(false);
  }
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
  mAc_ESC = [this](Node*) {
    // Refresh hides the close button while a prize is due, so the back key cannot skip the claim
    // either.
    if (mButtonClose && mButtonClose->GetNode().ActiveSelf()) OnCloseClick();
  };
}

void HallowCollectWindow::RefreshTexts() {
  Key(mTextTitle, "HalloweenCollectTitle");
  Key(mTextDesc, "HalloweenCollectDesc");
  if (mButtonClaim) Key(FindText(mButtonClaim->GetNode(), "Text"), "Claim");
  if (mButtonPlay) Key(FindText(mButtonPlay->GetNode(), "Text"), "Play");
  if (mButtonContinue) Key(FindText(mButtonContinue->GetNode(), "Text"), "Continue");
  dialog_kit::ApplyLanguageStyle(mTextCountDown);
  dialog_kit::ApplyLanguageStyle(mTextProgress);
  for (HallowCollectStageDetailElement* e : mTargetNumList) {
    if (!e) continue;
    dialog_kit::ApplyLanguageStyle(FindText(e->GetNode(), "Text"));
    Key(FindText(e->GetNode(), "TextDetailTitle"), "HalloweenStagePrize");
  }
}

void HallowCollectWindow::SetCallbacks(std::function<void()> play, std::function<void()> close) {
  play_ = std::move(play);
  close_ = std::move(close);
  // Play or Continue depends on play_, and OnEnable may already have drawn the buttons without it.
  Refresh();
}

void HallowCollectWindow::OnEnable() {
  WindowBase::OnEnable();
  // The same window object can be shown again, so the lock from the last departure has to be
  // lifted.
  leaving_ = false;
  UIHelper::UI_Open(mUI, mBG);
  Refresh();
  // The window is passed as a parameter, not captured: a coroutine keeps its parameters across
  // co_await, whereas captures live in the temporary lambda, which is gone by then. The loop
  // writes the time at once, then each second, and ends when the window is hidden.
  Tasks().Start(this, [](HallowCollectWindow* w) -> Task {
    while (w->GetNode().ActiveInHierarchy()) {
      if (w->mTextCountDown)
        w->mTextCountDown->SetText(UIHelper::FormatTime(int(HallowCollectManager::Instance().GetRemainingSeconds())));
      co_await Seconds(1);
    }
  }(this));
}

void HallowCollectWindow::OnDisable() {
  for (Button* b : {mButtonClaim, mButtonPlay, mButtonContinue})
    if (b) b->GetNode().SetLocalScale(1.f);
  // Hides bubbles and block, so the next opening does not start with a bubble up.
  OnBlockClick();
}

void HallowCollectWindow::Refresh() {
  HallowCollectManager& m = HallowCollectManager::Instance();
  const bool due = m.HasPrizeToClaim();
  ShowButton(mButtonClaim, due);
  ShowButton(mButtonPlay, !due && play_ != nullptr);
  ShowButton(mButtonContinue, !due && play_ == nullptr);
  ShowButton(mButtonClose, !due);
  const std::vector<int> targets = m.GetTargets();
  const int last = targets.back();
  if (mTextProgress) mTextProgress->SetText(std::to_string(m.Progress) + "/" + std::to_string(last));
  // With type 0 and progress 30 the label reads "30/100", the fill is 0.3, and the second marker
  // sits at 0.3 × 470 = 141, right where the fill ends.
  if (mProgressFG) mProgressFG->SetFillAmount(float(m.Progress) / float(last));
  for (std::size_t i = 0; i < mTargetNumList.size(); ++i) {
    if (HallowCollectStageDetailElement* e = mTargetNumList[i]) {
      // By the marker's node: the window may refresh before the marker has bound its fields.
      if (Text* t = FindText(e->GetNode(), "Text")) t->SetText(std::to_string(targets[i]));
      e->GetNode().Rect()->SetAnchoredPosition({float(targets[i]) / float(last) * kBarLength, 0});
    }
    // Stages are claimed in order, so a count of 2 marks boxes 0 and 1.
    Show(mHasGetList[i], int(i) < m.HasGetPrizeCount);
  }
}

// The argument is a reference to play_ or close_ itself, so it is moved out before both are
// cleared; the other order would empty the callback about to run. It runs after the close
// animation and the hide, and the lambda holds no pointer to the window.
void HallowCollectWindow::Leave(std::function<void()>& callback) {
  Click();
  if (leaving_) return;
  leaving_ = true;
  std::function<void()> run = std::exchange(callback, nullptr);
  play_ = close_ = nullptr;
  UIHelper::UI_Close(mUI, mBG, [run = std::move(run)] {
    PanelHelper::Instance().HideWindow(kType);
    if (run) run();
  });
}

void HallowCollectWindow::OnCloseClick() { Leave(close_); }

void HallowCollectWindow::OnPlayClick() { Leave(play_); }

void HallowCollectWindow::Claim_Click() {
  Click();
  if (leaving_) return;
  leaving_ = true;
  PanelHelper::Instance().HideWindow(kType);
  // Claimed only after leaving_ is set, so a second tap cannot claim the next stage if that is due
  // too. Members are still used after HideWindow, which therefore must not destroy the window on
  // the spot.
  const HallowStageGrant g = HallowCollectManager::Instance().ClaimPrize();
  std::vector<RewardItem> items;
  const std::pair<ItemKind, int> granted[] = {{ItemKind::gold, g.Gold},
                                              {ItemKind::prop_RandomPosRocket, g.Rocket},
                                              {ItemKind::prop_RandomPosBomb, g.Bomb},
                                              {ItemKind::prop_hammer, g.Hammer}};
  // Zero amounts are dropped: the fourth stage gives gold, a bomb and a hammer, so three items are
  // shown and no rocket.
  for (const auto& [kind, n] : granted)
    if (n > 0) items.push_back({0, kind, n, PrizeIcon(kind), std::to_string(n), {}});
  std::function<void()> close = std::exchange(close_, nullptr);
  play_ = nullptr;
  // The claim granted nothing, so no reward pop-up will run the close callback and it has to be
  // called here.
  if (items.empty()) {
    if (close) close();
    return;
  }
  ShowRewards(std::move(items), std::move(close));
}

void HallowCollectWindow::OnBlockClick() {
  if (mBlock) mBlock->GetNode().SetActive(false);
  for (HallowCollectStageDetailElement* e : mTargetNumList)
    if (e) e->HideDetail();
}

// Unlike OnBlockClick this raises the block, because the caller opens a bubble right afterwards.
void HallowCollectWindow::CloseAllDetails() {
  if (mBlock) mBlock->GetNode().SetActive(true);
  for (HallowCollectStageDetailElement* e : mTargetNumList)
    if (e) e->HideDetail();
}

}  // namespace pf

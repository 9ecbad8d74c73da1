/*
 * Shows the pass as a scrolled list of rows between a header with the stage and progress and a
 * bottom bar with buy and continue. Refresh is the centre: it renews the fashions in PassManager,
 * rebuilds entries_ from its tables and redraws the header and list, and it runs on enabling and
 * after each claim. The recycled list nodes read entries_ through BindRow, where position 0 is the
 * header and position n is entry n - 1. Closing and continuing both end in FadeOut, which hides
 * the window and then runs the stored callbacks.
 */
#include "rewards/pass/pass_window.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/motion/task.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/safe_area_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/ui/ui_warp_content.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "player/commodities/commodity_catalog.hpp"
#include "rewards/pass/pass_side_windows.hpp"
#include "rewards/pass/pass_element.hpp"
#include "rewards/pass/pass_manager.hpp"
#include "rewards/pass/pass_purchase.hpp"

namespace pf {

PassWindow* PassWindow::Instance = nullptr;

namespace {

constexpr const char* kClickSound = "qox_sound_button_clicked";
constexpr float kFadeSeconds = 0.3f;
constexpr float kTopHeight = 300, kBottomHeight = 170, kListWidth = 700;
constexpr float kRowHeight = 240;
constexpr float kBuyX = 168;
constexpr int kSecondsPerDay = 86400;

Text* Title(Node* parent, const char* name, Vec2 anchor, Vec2 size, float fontSize) {
  Text* t = dialog_kit::Label(parent, name, anchor, size, fontSize, {1, 1, 1, 1});
  t->SetOutline(true, dialog_kit::kDark, 4);
  return t;
}

// Loops without an end of its own: OnDisable stops it through the owner it was started with. It
// rereads the remaining time each second, so a changed end time shows by itself.
Task CountDown(PassWindow* w) {
  while (true) {
    const int remaining = PassManager::Instance().GetRemainingSeconds();
    if (w->mTextCountDown)
      if (auto t = LocalizationManager::Instance().GetText("EndIn")) {
        // Rounded up, so a part of a day counts as one: 90000 seconds show 2d, 86400 show 1d and 0
        // shows 0d. The cast keeps the division from dropping the fraction before ceil sees it.
        const int days = static_cast<int>(std::ceil(static_cast<double>(remaining) / kSecondsPerDay));
        w->mTextCountDown->SetText(t->text + " " + std::to_string(days) + "d");
        w->mTextCountDown->SetLanguage(t->font);
        w->mTextCountDown->SetBold(LocalizationManager::Instance().IsNotEnglish() == 1);
      }
    co_await Seconds(1);
  }
}

}  // namespace

void PassWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  window.AddComponent<CanvasGroup>();
  Image* bg = ui::MakeImage(&window, "BG", "art/app/pass/background.svg", {0.5f, 0.5f}, {720, 1280});
  // Stretched to the window's corners with no extra size, so the 720 by 1280 given above does not
  // limit it.
  bg->GetNode().Rect()->SetAnchors({0, 0}, {1, 1});
  bg->GetNode().Rect()->SetSizeDelta({0, 0});
  bg->SetRaycastTarget(true);
  Image* effect = ui::MakeImage(&window, "Effect", "art/app/rewards/sparkle.svg", {0.5f, 0}, {420, 150});
  effect->SetRaycastTarget(false);
  effect->SetColor({1, 1, 1, 0.55f});
  effect->GetNode().Rect()->SetAnchoredPosition({0, 80});

  Node* top = ui::MakeNode(&window, "Top", {0.5f, 0}, {720, kTopHeight});
  // The pivot lies on the top edge, so the block hangs down from the top of the screen; the bottom
  // bar does the reverse.
  top->Rect()->SetPivot({0.5f, 0});
  Title(top, "TextTitle", {0.5f, 0.16f}, {460, 70}, 54)->SetBestFit(true, 24);
  Title(top, "TextCountDown", {0.5f, 0.36f}, {420, 50}, 34);
  ui::MakeButton(top, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.93f, 0.16f});
  ui::MakeButton(top, "ButtonRule", "art/app/pass/rule.svg", {80, 80}, {0.07f, 0.16f});
  Node* stage = ui::MakeNode(top, "Stage", {0.5f, 0.7f}, {620, 110});
  Image* star = ui::MakeImage(stage, "StageStar", "art/ui/star.svg", {0, 0.5f}, {100, 100});
  star->SetRaycastTarget(false);
  Title(&star->GetNode(), "TextStage", {0.5f, 0.55f}, {80, 56}, 40);
  Image* frame = ui::MakeImage(stage, "ProgressBG", "art/ui/progress_frame.svg", {1, 0.5f}, {480, 56});
  frame->SetSlice({20, 20, 20, 20});
  frame->SetRaycastTarget(false);
  Image* fill = ui::MakeImage(&frame->GetNode(), "ProgressFG", "art/ui/progress_fill.svg", {0.5f, 0.5f}, {480, 56});
  fill->SetFill(FillMethod::Horizontal);
  fill->SetRaycastTarget(false);
  Title(&frame->GetNode(), "TextProgress", {0.5f, 0.5f}, {300, 48}, 32);

  // The list leaves out the top and bottom blocks by their heights, so those constants shape all
  // three areas.
  UIWarpContent::MakeVerticalList(window, kListWidth, kTopHeight, kBottomHeight, kRowHeight, PassWindow::kRowStep,
                                  [](Node& parent) { return PassElement::Build(parent); });

  Node* bottom = ui::MakeNode(&window, "Bottom", {0.5f, 1}, {720, kBottomHeight});
  bottom->Rect()->SetPivot({0.5f, 1});
  Image* bar = ui::MakeImage(bottom, "BottomBar", "art/app/pass/bottom_bar.svg", {0.5f, 0.5f}, {720, kBottomHeight});
  bar->SetRaycastTarget(true);
  Button* buy = dialog_kit::TextButton(bottom, "ButtonBuy", {0.5f, 0.5f}, {300, 110}, "art/ui/button_green.svg");
  // Both buttons come with a label called Text; distinct names let Awake tell them apart.
  buy->GetNode().FindChild("Text")->SetName("TextPrice");
  Button* cont = dialog_kit::TextButton(bottom, "ButtonContinue", {0.5f, 0.5f}, {300, 110}, "art/ui/button_blue.svg");
  cont->GetNode().FindChild("Text")->SetName("TextContinue");
  Image* line = ui::MakeImage(bottom, "VLine", "", {0.5f, 0.5f}, {6, 100});
  line->SetColor({1, 1, 1, 0.5f});
  line->SetRaycastTarget(false);
  window.AddComponent<PassWindow>();
}

void PassWindow::Awake() {
  // Lets a completed purchase reach the open window; OnDestroy and the destructor clear it again.
  Instance = this;
  Node& w = GetNode();
  mCanvasGroup = w.GetComponent<CanvasGroup>();
  mEffect = w.FindChild("Effect");
  mTop = w.FindChild("Top");
  mBottom = w.FindChild("Bottom");
  mTextCountDown = FindText(w, "TextCountDown");
  mButtonBuy = FindButton(w, "ButtonBuy");
  mTextPrice = FindText(w, "TextPrice");
  mButtonContinue = FindButton(w, "ButtonContinue");
  mTextContinue = FindText(w, "TextContinue");
  mVLine = w.FindDeep("VLine");
  mButtonRule = FindButton(w, "ButtonRule");
  mButtonClose = FindButton(w, "ButtonClose");
  if (Node* fg = w.FindDeep("ProgressFG")) mProgressFG = fg->GetComponent<Image>();
  mTextProgress = FindText(w, "TextProgress");
  mTextStage = FindText(w, "TextStage");
  if (Node* view = w.FindChild("ScrollRect")) {
    mScrollRect = view->GetComponent<ScrollView>();
    mWarpContent = view->GetComponent<UIWarpContent>();
  }
  if (mWarpContent) {
    // Set before Init, so rows bound during Init already reach BindRow. entries_ is still empty
    // then unless Refresh has run, which BindRow's range check allows for.
    mWarpContent->onInitializeItem = [this](Node* row, int position) { BindRow(row, position); };
    mWarpContent->Init(0);
  }
}

void PassWindow::Start() {
  if (mButtonBuy) mButtonBuy->OnClick([this] { OnBuyClick(); });
  if (mButtonClose) mButtonClose->OnClick([this] { OnCloseClick(); });
  if (mButtonContinue) mButtonContinue->OnClick([this] { OnContinueClick(); });
  if (mButtonRule) mButtonRule->OnClick([this] { Rule_Click(); });
  ApplySafeArea();
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
  // Depends on entries_ for the list length, and comes after ApplySafeArea because that changes
  // the view height used for the scroll limit.
  ScrollToCurrentRow();
  mAc_ESC = [this](Node*) { OnCloseClick(); };
}

void PassWindow::OnEnable() {
  WindowBase::OnEnable();
  // A window shown again after a fade would otherwise ignore its close and continue buttons.
  closing_ = false;
  NativeBridge& native = Platform().Native();
  // Takes one from the banner gate; OnDisable gives it back, and the two must stay paired.
  native.AddBannerGate(-1);
  native.HideBanner();
  if (mEffect) mEffect->SetActive(true);
  if (mCanvasGroup) {
    // A fade left from before would fight the new one over the same alpha.
    Tweens().KillOwner(mCanvasGroup);
    mCanvasGroup->SetAlpha(0);
    FadeTo(*mCanvasGroup, 1, kFadeSeconds, Ease::Linear).Run();
  }
  Refresh();
  Tasks().Start(this, CountDown(this));
}

void PassWindow::OnDisable() {
  Tasks().StopOwner(this);
  if (mCanvasGroup) Tweens().KillOwner(mCanvasGroup);
  NativeBridge& native = Platform().Native();
  // The gate is given back before BannerAllowed is asked, so the answer no longer counts this
  // window.
  native.AddBannerGate(1);
  if (native.BannerAllowed()) native.ShowBanner();
}

void PassWindow::OnDestroy() {
  // Compared first, so a window going away late does not clear the pointer to a newer one.
  if (Instance == this) Instance = nullptr;
}

PassWindow::~PassWindow() {
  if (Instance == this) Instance = nullptr;
}

void PassWindow::SetCallbacks(Callback closed, Callback play) {
  closed_ = std::move(closed);
  play_ = std::move(play);
}

void PassWindow::Refresh() {
  // Comes before BuildRows, so that the rows display the fashion state just looked up.
  PassManager::Instance().RefreshFashionRows();
  BuildRows();
  RefreshHeader();
}

void PassWindow::BuildRows() {
  entries_.clear();
  const PassManager& pass = PassManager::Instance();
  const auto progress = pass.GetProgress();
  const auto& freeRows = pass.FreeRows();
  const auto& paidRows = pass.PaidRows();
  for (std::size_t i = 0; i < freeRows.size() && i < paidRows.size(); ++i) {
    PassPrizeView v;
    v.index = static_cast<int>(i);
    // Points into PassManager's own vectors instead of copying, so an entry is valid only while
    // those vectors keep their storage.
    v.free = &freeRows[i];
    v.paid = &paidRows[i];
    v.bought = pass.HasBought() == 1;
    v.unlocked = v.index < progress.completedRows;
    // The size check makes a flag list shorter than the tables read as not claimed.
    v.isFreeClaimed = i < pass.FreeClaimed().size() && pass.FreeClaimed()[i] != 0;
    v.isPaidClaimed = i < pass.PaidClaimed().size() && pass.PaidClaimed()[i] != 0;
    // With 3 rows complete, entries 0 to 2 are unlocked and entry 3 is current. If it holds 5 of
    // 12 stars, 7 are missing. Once completedRows reaches the number of entries, no entry is
    // current.
    v.isCurrent = v.index == progress.completedRows;
    if (v.isCurrent) v.missingStars = progress.rowCost - progress.starsInRow;
    entries_.push_back(v);
  }
}

// The list's first entry is the header; rows follow from position 1.
void PassWindow::RefreshHeader() {
  // While the pass can be bought the two buttons stand at -168 and 168; being 300 wide, they leave
  // a gap of 36 for the line between them. After the purchase the continue button moves to the
  // middle alone.
  const bool buyShown = PassManager::Instance().HasBought() == 0;
  if (mButtonBuy) {
    mButtonBuy->GetNode().SetActive(buyShown);
    mButtonBuy->GetNode().Rect()->SetAnchoredPosition({buyShown ? -kBuyX : 0, 0});
  }
  if (mButtonContinue) mButtonContinue->GetNode().Rect()->SetAnchoredPosition({buyShown ? kBuyX : 0, 0});
  if (mVLine) mVLine->SetActive(buyShown);
  // One more than the entries, for the header: 28 rows make 29 positions.
  if (mWarpContent) mWarpContent->Refresh(static_cast<int>(entries_.size()) + 1, false);
  const auto p = PassManager::Instance().GetProgress();
  if (mTextStage) mTextStage->SetText(std::to_string(p.completedRows + 1));
  if (mTextProgress) mTextProgress->SetText(std::to_string(p.starsInRow) + "/" + std::to_string(p.rowCost));
  // The floor of 1 keeps a row cost of 0 from dividing by zero.
  if (mProgressFG) mProgressFG->SetFillAmount(static_cast<float>(p.starsInRow) / static_cast<float>(std::max(1, p.rowCost)));
}

void PassWindow::RefreshTexts() {
  if (mTextPrice) {
    auto c = CommodityCatalog::Instance().GetCommodity(PassManager::kProduct);
    // Without a catalogue entry the price is left blank instead of keeping an old text.
    mTextPrice->SetText(c ? c->GetPriceInfo() : std::string());
    dialog_kit::ApplyLanguageStyle(mTextPrice);
  }
  if (mTextContinue) cover_layout::ApplyText(*mTextContinue, "Continue");
  if (Text* title = FindText(GetNode(), "TextTitle")) cover_layout::ApplyText(*title, "TravelPass");
}

// Shifts from the current positions, so it must run once per window; a second call would add the
// insets again.
void PassWindow::ApplySafeArea() {
  SafeAreaManager& safe = SafeAreaManager::Instance();
  const float top = safe.GetTopInset(), bottom = safe.GetBottomInset();
  // Canvas y grows downwards: lowering adds, raising subtracts.
  if (mTop) mTop->Rect()->SetAnchoredPosition(mTop->Rect()->AnchoredPosition() + Vec2{0, top});
  if (mBottom) mBottom->Rect()->SetAnchoredPosition(mBottom->Rect()->AnchoredPosition() - Vec2{0, bottom});
  if (mScrollRect) {
    RectTransform* r = mScrollRect->GetNode().Rect();
    r->SetAnchoredPosition(r->AnchoredPosition() + Vec2{0, top});
    // The list gives up both insets: with 40 at the top and 20 at the bottom it starts 40 lower
    // and is 60 shorter.
    r->SetSizeDelta(r->SizeDelta() - Vec2{0, top + bottom});
  }
}

void PassWindow::ScrollToCurrentRow() {
  if (!mScrollRect || !mWarpContent || !mWarpContent->content) return;
  const int c = PassManager::Instance().GetCompletedRows();
  RectTransform* content = mWarpContent->content;
  const float viewH = mScrollRect->Viewport() ? mScrollRect->Viewport()->Size().y : 0;
  // Stays at 0 when the content is shorter than the view, which also keeps the clamp's bounds in
  // order.
  const float most = std::max(0.f, content->Size().y - viewH);
  // With 0 or 1 completed rows the value is negative and the list stays at the top; with 4 it
  // scrolls 2.5 row steps, unless the end of the list comes first.
  const float y = std::clamp((static_cast<float>(c) - 1.5f) * kRowStep, 0.f, most);
  // Scrolling down moves the content up the screen.
  content->SetAnchoredPosition({0, -y});
  // Follows the move, so that the list is refreshed at its new offset.
  mWarpContent->Refresh(static_cast<int>(entries_.size()) + 1, false);
}

void PassWindow::BindRow(Node* row, int position) {
  auto* element = row ? row->GetComponent<PassElement>() : nullptr;
  // A position equal to the entry count is valid, because the header shifts the rows by one:
  // position 28 shows entry 27.
  if (!element || position < 0 || position > static_cast<int>(entries_.size())) return;
  element->mRoot = this;
  // Named by its row, so the driver can tap "PassElement_3/ButtonGet_Free".
  row->SetName(position == 0 ? "PassElement_Header" : "PassElement_" + std::to_string(position));
  if (position == 0) element->SetData(std::nullopt);
  else element->SetData(entries_[static_cast<std::size_t>(position - 1)]);
}

void PassWindow::ClaimFree(int row) {
  // The claim returns the prize by value, so the pop-up shows what was given even if the Refresh
  // after it finds the fashion owned and clears the row's pending state.
  ShowPrize(PassManager::Instance().ClaimFree(row));
  Refresh();
}

void PassWindow::ClaimPaid(int row) {
  ShowPrize(PassManager::Instance().ClaimPaid(row));
  Refresh();
}

void PassWindow::ShowPrize(const PassPrize& prize) {
  std::vector<RewardItem> items = PassRewardItems(prize);
  // A prize with no count above 0 and no pending fashion opens no pop-up.
  if (!items.empty()) ShowRewards(std::move(items));
}

void PassWindow::ShowTipText() {
  if (auto t = LocalizationManager::Instance().GetText("MonthSignTipText")) ShowInfoTip(t->text);
}

void PassWindow::OnBuyClick() {
  AudioManager::Instance().PlaySound(kClickSound);
  PassPurchase::Buy();
}

void PassWindow::Rule_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  PanelHelper::Instance().OpenWindow(PassDetailWindow::kType);
}

void PassWindow::OnCloseClick() {
  AudioManager::Instance().PlaySound(kClickSound);
  FadeOut(false);
}

void PassWindow::OnContinueClick() {
  AudioManager::Instance().PlaySound(kClickSound);
  FadeOut(true);
}

void PassWindow::FadeOut(bool play) {
  // A second tap during the fade does nothing: each callback runs once.
  if (closing_) return;
  // Stays set until the next OnEnable, so the buttons remain without effect after the fade as
  // well.
  closing_ = true;
  if (mEffect) mEffect->SetActive(false);
  auto done = [this, play] {
    // The callbacks move into locals and the members are emptied before anything runs. After
    // HideWindow nothing of the window is touched, and a callback that opens the pass again can
    // set new ones without losing them. When the player only closes, play_ is dropped unused.
    Callback closed = std::move(closed_);
    Callback next = play ? std::move(play_) : Callback();
    closed_ = play_ = nullptr;
    PanelHelper::Instance().HideWindow(kType);
    // closed runs before next, so the opener has dealt with the closing before play begins.
    if (closed) closed();
    if (next) next();
  };
  // Without a canvas group there is nothing to fade, so the window ends at once by the same steps.
  if (!mCanvasGroup) return done();
  // Closing during the opening fade stops that fade, and the alpha falls from where it stands.
  Tweens().KillOwner(mCanvasGroup);
  FadeTo(*mCanvasGroup, 0, kFadeSeconds, Ease::Linear).OnComplete(done).Run();
}

}  // namespace pf

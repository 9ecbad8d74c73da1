/*
 * Builds the chain window's nodes, keeps its step cells in line with the manager's progress and
 * plays out each claim. Fill names the nodes, and the components later find their parts by those
 * same names, so a node renamed on one side only is quietly left null. A tap on a free step leads
 * to ClaimFree; a tap on a paid one leads to BuyStep and, once the store answers,
 * OnPurchaseComplete. Both paths meet in ShowClaim, which shows the prizes, animates the cells and
 * reports the claim. The manager owns the progress; a cell only compares its step's index with it.
 */
#include "rewards/endless_treasure/endless_treasure_pro_window.hpp"

#include <cmath>
#include <string>

#include "engine/motion/sequence.hpp"
#include "engine/motion/task.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/services/safe_area_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/analytics/tracking_events.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "player/commodities/commodity_catalog.hpp"
#include "rewards/common/reward_view_kit.hpp"
#include "rewards/endless_treasure/endless_treasure_effects.hpp"

namespace pf {
namespace {

using reward_view::Click;
using reward_view::Show;
using reward_view::Key;
using reward_view::Picture;
constexpr const char* kArt = "art/app/endless_treasure/";
constexpr int kPrizeCells = 4;
constexpr float kFadeSeconds = 0.3f;
// Serves as both the burst's fade time and its node's lifetime, so the node goes just as it has
// become invisible.
constexpr float kCollectEffectSeconds = 1;
constexpr Vec2 kCellSize{640, 136};
constexpr float kColumnTop = 330;
// The got-prize pops up this far above its cell (UI y points down).
constexpr float kPrizeLift = 120;

std::string Art(const char* name) { return std::string(kArt) + name; }
EndlessTreasureProManager& M() { return EndlessTreasureProManager::Instance(); }

// One step cell: plate, prizes, button with its lock, tick.
void BuildCell(Node* column, int k) {
  Node* cell = ui::MakeNode(column, "Element" + std::to_string(k), {0.5f, 0}, kCellSize);
  // Cell k starts k pitches down the column: 0, 150, 300 and so on. Awake records these positions
  // as the slots the cells later scroll through, so they must be right before the window wakes.
  cell->Rect()->SetAnchoredPosition({0, static_cast<float>(k) * EndlessTreasureProWindow::kCellPitch});
  Node* group = ui::MakeNode(cell, "Group", {0.5f, 0.5f}, kCellSize);
  Button* select = ui::MakeButton(group, "ButtonSelect", Art("cell_plate.svg"), kCellSize, {0.5f, 0.5f});
  select->GetNode().GetComponent<Image>()->SetSlice({40, 40, 40, 40});
  Image* badge = Picture(group, "SignDetails", Art("step_badge.svg"), {0.06f, 0.5f}, {60, 60});
  Text* number = dialog_kit::Label(&badge->GetNode(), "TextIndex", {0.5f, 0.5f}, {56, 40}, 26, {1, 1, 1, 1});
  number->SetOutline(true, dialog_kit::kDark, 3);
  number->SetText(std::to_string(k + 1));
  // The anchors step by 0.1277 of 640, about 82 units, for cells 76 wide. The last one ends near
  // 388, and the button's left edge is near 453.
  for (int j = 0; j < kPrizeCells; ++j) {
    // Four prizes fit between the step's number and its button.
    Node* p = ui::MakeNode(group, "Prize" + std::to_string(j), {0.163f + 0.1277f * static_cast<float>(j), 0.45f}, {76, 110});
    Picture(p, "Icon", "art/items/gold.svg", {0.5f, 0.4f}, {62, 62});
    Text* t = dialog_kit::Label(p, "Text", {0.5f, 0.9f}, {76, 34}, 24);
    t->SetText("");
    // Added after Icon and Text exist, because its Bind looks for them only once.
    p->AddComponent<EndlessTreasurePrizeElement>();
  }
  Button* free = dialog_kit::TextButton(group, "ButtonFree", {0.84f, 0.5f}, {170, 84});
  // The prize labels are called "Text" too, so the button's label gets its own name for the cell's
  // deep search to find.
  free->GetNode().FindChild("Text")->SetName("TextFree");
  Button* cash = dialog_kit::TextButton(group, "ButtonCash", {0.84f, 0.5f}, {170, 84}, "art/ui/button_blue.svg");
  cash->GetNode().FindChild("Text")->SetName("TextCash");
  Picture(&free->GetNode(), "LockFree", Art("lock.svg"), {0.5f, 0.5f}, {70, 70});
  Picture(&cash->GetNode(), "LockCash", Art("lock.svg"), {0.5f, 0.5f}, {70, 70});
  Picture(group, "Tick", Art("tick.svg"), {0.84f, 0.5f}, {90, 90})->GetNode().SetActive(false);
  // EffectContent and LockPos draw nothing; they only mark where the claim burst and the falling
  // lock appear.
  ui::MakeNode(group, "EffectContent", {0.84f, 0.5f}, {10, 10});
  ui::MakeNode(group, "LockPos", {0.84f, 0.5f}, {10, 10});
  cell->AddComponent<EndlessTreasureProElement>();
}

}  // namespace

// The reward id comes from the claimed step, but the day and the paid amount are read from the
// manager at the time of sending, so call this after the claim has been made.
void SendEndlessTreasureClaimEvent(const EndlessTreasureStep& claimed) {
  const EndlessTreasureProManager& m = M();
  Platform().Tracking().TrackEvent(
      "endless_treasure_claim",
      TrackingProperties{{"endless_treasure_reward_id", claimed.index},
                         {"endless_treasure_days", m.GetDayNumber()},
                         {"endless_treasure_pay_amount", EndlessTreasureProWindow::PayAmount(m.PaidCash())}});
}

// ---- prize cell ----

void EndlessTreasurePrizeElement::Bind() {
  if (bound_) return;
  bound_ = true;
  if (Node* icon = GetNode().FindChild("Icon")) mIcon = icon->GetComponent<Image>();
  mText = FindText(GetNode(), "Text");
}

void EndlessTreasurePrizeElement::SetPrize(const PrizeCountText& prize) {
  Bind();
  if (mIcon) mIcon->SetOverrideSprite(IconContainer::Instance().GetIcon(prize.icon));
  if (mText) mText->SetText(prize.count);
}

// ---- step cell ----

void EndlessTreasureProElement::Bind() {
  // Bind is reached from both Awake and Refresh; without this guard a second run would append the
  // prize cells to the list again.
  if (bound_) return;
  bound_ = true;
  Node& n = GetNode();
  mGroup = n.FindChild("Group");
  mButtonSelect = FindButton(n, "ButtonSelect");
  mSignDetails = n.FindDeep("SignDetails");
  mButtonFree = FindButton(n, "ButtonFree");
  mTextFree = FindText(n, "TextFree");
  mButtonCash = FindButton(n, "ButtonCash");
  mTextCash = FindText(n, "TextCash");
  mLock_Free = n.FindDeep("LockFree");
  mLock_Cash = n.FindDeep("LockCash");
  mTick = n.FindDeep("Tick");
  mEffectContent = n.FindDeep("EffectContent");
  mLockPos = n.FindDeep("LockPos");
  // Cells are added in index order, so entry j of the list shows prize j of the step.
  for (int j = 0; j < kPrizeCells; ++j)
    if (Node* p = n.FindDeep("Prize" + std::to_string(j)))
      if (auto* e = p->GetComponent<EndlessTreasurePrizeElement>()) mPrizeList_5.push_back(e);
}

void EndlessTreasureProElement::Start() {
  if (mButtonSelect) mButtonSelect->OnClick([] {});
  if (mButtonFree)
    mButtonFree->OnClick([this] {
      // The start points are taken at the moment of the tap, since the cell scrolls and its prizes
      // have no fixed place on screen.
      Click();
      if (mRoot) mRoot->ClaimFree(PrizeStartPoints());
    });
  if (mButtonCash)
    mButtonCash->OnClick([this] {
      Click();
      if (mRoot) mRoot->BuyStep(step_, PrizeStartPoints());
    });
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
}

void EndlessTreasureProElement::RefreshTexts() {
  Key(mTextFree, "Free");
  if (mTextCash) {
    // This runs for free steps too, whose product is -1 by default; a lookup that finds nothing
    // leaves the price blank.
    auto c = CommodityCatalog::Instance().GetCommodity(step_.product);
    mTextCash->SetText(c ? c->GetPriceInfo() : std::string());
    dialog_kit::ApplyLanguageStyle(mTextCash);
  }
}

// Gives one point per visible prize cell, in prize order. Refresh activates the first cells of the
// list, so point j belongs to prize j: a step with two prizes yields the points of cells 0 and 1.
std::vector<Vec2> EndlessTreasureProElement::PrizeStartPoints() const {
  std::vector<Vec2> points;
  for (EndlessTreasurePrizeElement* p : mPrizeList_5)
    if (p->GetNode().ActiveSelf()) points.push_back(p->GetNode().WorldPosition());
  return points;
}

void EndlessTreasureProElement::SetButtonsTappable(bool on) {
  if (mButtonFree) mButtonFree->SetInteractable(on);
  if (mButtonCash) mButtonCash->SetInteractable(on);
}

// Puts the cell into its resting state from its step's index i and the progress p: claimed when i
// < p, current when i == p, locked when i > p. SetStep must have been called before. It also
// undoes whatever an interrupted animation left behind.
void EndlessTreasureProElement::Refresh() {
  Bind();
  const int p = M().Progress(), i = step_.index;
  // The first step in view. At progress 3 the cells 3 to 8 show; at progress 18 it is held at 15,
  // so the cells 15 to 20 show.
  const int o = std::min(p, EndlessTreasureProWindow::kLastScrollStep);
  const auto& texts = step_.GetPrizeTexts();
  // Cells without a prize are hidden, and prizes beyond the cells there are don't appear here.
  for (std::size_t j = 0; j < mPrizeList_5.size(); ++j) {
    const bool has = j < texts.size();
    mPrizeList_5[j]->GetNode().SetActive(has);
    if (has) mPrizeList_5[j]->SetPrize(texts[j]);
  }
  SetButtonsTappable(i == p);
  Show(mLock_Free, i != p);
  Show(mLock_Cash, i != p);
  // A locked step's button shows its padlock in place of its word.
  Show(mTextFree ? &mTextFree->GetNode() : nullptr, i == p);
  Show(mTextCash ? &mTextCash->GetNode() : nullptr, i == p);
  Show(mButtonFree ? &mButtonFree->GetNode() : nullptr, step_.free);
  Show(mButtonCash ? &mButtonCash->GetNode() : nullptr, !step_.free);
  RefreshTexts();
  if (mGroup) {
    // PlayComplete shrinks the group to 0, so the scale has to be restored before the cell is used
    // again.
    mGroup->SetLocalScale(1.f);
    Show(mGroup, o <= i && i <= o + EndlessTreasureProWindow::kVisibleCells - 1);
  }
  Show(mTick, i < p);
  if (mTick) mTick->SetLocalScale(1.f);
  // Must come after the free or paid choice above, which would otherwise leave one button showing
  // beside the tick.
  if (i < p) {
    Show(mButtonFree ? &mButtonFree->GetNode() : nullptr, false);
    Show(mButtonCash ? &mButtonCash->GetNode() : nullptr, false);
  }
}

// Hides the buttons at once, pops the tick after 0.2 s, waits 1 s and shrinks the group for 0.2 s,
// so done runs about 1.4 s after the start. Where the group isn't shrunk, done runs after 1.2 s.
void EndlessTreasureProElement::PlayComplete(std::function<void()> done) {
  // The coroutine takes its state as parameters, which are copied into its frame. Captures would
  // belong to the temporary lambda and be gone by the first resume.
  Tasks().Start(this, [](EndlessTreasureProElement* e, std::function<void()> then) -> Task {
    Show(e->mButtonFree ? &e->mButtonFree->GetNode() : nullptr, false);
    Show(e->mButtonCash ? &e->mButtonCash->GetNode() : nullptr, false);
    co_await Seconds(0.2);
    if (e->mTick) {
      e->mTick->SetActive(true);
      e->mTick->SetLocalScale(0.f);
      ScaleTo(*e->mTick, 1.f, 0.4f, Ease::OutBack).Run();
    }
    if (e->mRoot) e->mRoot->PlayCollectEffect(e->mEffectContent);
    AudioManager::Instance().PlaySound("qox_sound_StarArrival");
    co_await Seconds(1);
    // From step 15 on the last six stay in view: no shrink.
    if (e->step_.index >= EndlessTreasureProWindow::kLastScrollStep || !e->mGroup) {
      // The caller's follow-up is still needed. After step 15 is claimed the progress is 16 but
      // the scroll stays at 15, so the cells are simply sent to the slots they already hold.
      if (then) then();
      co_return;
    }
    // The column moves up only once the shrink has finished, so no cell slides over one still in
    // sight.
    Sequence{}.Append(ScaleTo(*e->mGroup, 0.f, 0.2f)).Call([then] {
      if (then) then();
    }).Run(e->mGroup);
  }(this, std::move(done)));
}

void EndlessTreasureProElement::ShowGroup() {
  // A cell already in view is left alone; it would otherwise vanish and grow again.
  if (!mGroup || mGroup->ActiveSelf()) return;
  mGroup->SetActive(true);
  mGroup->SetLocalScale(0.f);
  // The delay matches the column's stagger: the sixth slot starts its move after 5 * 0.06 = 0.3 s,
  // so the new cell grows while it slides into place.
  ScaleTo(*mGroup, 1.f, 0.2f, Ease::OutSine).SetDelay(0.3f).Run();
}

// Breaks the lock after 1 s and lets taps through after 2 s. The buttons are switched off first,
// because the progress already points at this step while the previous claim is still playing.
void EndlessTreasureProElement::ToUnlock() {
  SetButtonsTappable(false);
  Tasks().Start(this, [](EndlessTreasureProElement* e) -> Task {
    co_await Seconds(1);
    Show(e->mLock_Free, false);
    Show(e->mLock_Cash, false);
    if (e->mRoot) {
      e->mRoot->PlayCollectEffect(e->mLockPos);
      if (e->mLockPos) e->mRoot->SpawnLockDrop(e->mLockPos->WorldPosition());
    }
    AudioManager::Instance().PlaySound("qox_sound_lockObj_destroy");
    co_await Seconds(1);
    // The progress is read again after the waits: if another claim has moved it on, this step is
    // no longer current and its buttons stay off.
    if (e->step_.index == M().Progress()) e->SetButtonsTappable(true);
  }(this));
}

// ---- window ----

EndlessTreasureProWindow* EndlessTreasureProWindow::Instance = nullptr;

EndlessTreasureProWindow::EndlessTreasureProWindow() { Instance = this; }
EndlessTreasureProWindow::~EndlessTreasureProWindow() {
  // Cleared only if it still points here, so destroying an old window after a new one was made
  // keeps the new one reachable.
  if (Instance == this) Instance = nullptr;
}

void EndlessTreasureProWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  window.AddComponent<CanvasGroup>();
  Node* bg = ui::MakeStretched(&window, "BG");
  bg->AddComponent<Image>()->SetSprite(Art("background.svg"));
  Node* top = ui::MakeNode(&window, "Top", {0.5f, 0}, {720, 300});
  // With the pivot on the top edge, the position is the distance from the top of the window, which
  // lets Awake push the header down by the safe-area inset.
  top->Rect()->SetPivot({0.5f, 0});
  Node* topGroup = ui::MakeNode(top, "TopGroup", {0.5f, 0.5f}, {720, 300});
  Picture(topGroup, "Banner", Art("banner.svg"), {0.5f, 0.3f}, {600, 110});
  dialog_kit::Heading(topGroup, "TextTitle", {0.5f, 0.27f}, {480, 70}, 50);
  // Below the banner, clear of it.
  dialog_kit::Paragraph(topGroup, "TextDesc", {0.5f, 0.65f}, {620, 70}, 28)->SetColor({1, 1, 1, 1});
  Image* clockPlate = Picture(topGroup, "CountDownPlate", "art/ui/progress_frame.svg", {0.5f, 0.86f}, {220, 54});
  Text* cd = dialog_kit::Label(&clockPlate->GetNode(), "TextCountDown", {0.5f, 0.5f}, {210, 50}, 30, {1, 1, 1, 1});
  cd->SetOutline(true, dialog_kit::kDark, 3);
  ui::MakeButton(topGroup, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.93f, 0.12f});
  Node* center = ui::MakeNode(&window, "CenterGroup", {0.5f, 0}, {720, 900});
  center->Rect()->SetPivot({0.5f, 0});
  center->Rect()->SetAnchoredPosition({0, kColumnTop});
  for (int k = 0; k < EndlessTreasureProManager::kStepCount; ++k) BuildCell(center, k);
  Node* prizes = ui::MakeStretched(&window, "GetPrizeWidget");
  prizes->AddComponent<EndlessTreasureGetPrizeWidget>();
  Button* block = ui::MakeButton(&window, "Block", "art/ui/background_black.svg", {720, 1280}, {0.5f, 0.5f});
  if (Image* img = block->GetNode().GetComponent<Image>()) img->SetColor({0, 0, 0, 0.01f});
  // Added last, when the nodes that its Awake searches for are in place.
  window.AddComponent<EndlessTreasureProWindow>();
}

void EndlessTreasureProWindow::Awake() {
  Node& w = GetNode();
  if (Node* widget = w.FindChild("GetPrizeWidget")) mGetPrizeWidget = widget->GetComponent<EndlessTreasureGetPrizeWidget>();
  mTextTitle = FindText(w, "TextTitle");
  mTextDesc = FindText(w, "TextDesc");
  mTextCountDown = FindText(w, "TextCountDown");
  mButtonClose = FindButton(w, "ButtonClose");
  mBlock = FindButton(w, "Block");
  mCanvasGroup = w.GetComponent<CanvasGroup>();
  mTop = w.FindChild("Top");
  // Walks the cells by index so that mElementList[k] is step k, an order that RefreshElements,
  // PlaceElements and RefreshStatus rely on.
  for (int k = 0; k < EndlessTreasureProManager::kStepCount; ++k)
    if (Node* e = w.FindDeep("Element" + std::to_string(k)))
      if (auto* el = e->GetComponent<EndlessTreasureProElement>()) {
        el->mRoot = this;
        mElementList.push_back(el);
        // Recorded before any scrolling; slot k is the untouched place of cell k, for example 450
        // down the column for slot 3.
        slots_.push_back(e->Rect()->AnchoredPosition());
      }
  // The inset is added to the current position, so this must run just once per window.
  if (mTop && mTop->Rect())
    mTop->Rect()->SetAnchoredPosition(mTop->Rect()->AnchoredPosition() + Vec2{0, SafeAreaManager::Instance().GetTopInset()});
}

void EndlessTreasureProWindow::Start() {
  if (mButtonClose) mButtonClose->OnClick([this] { Close(); });
  mAc_ESC = [this](Node*) { Close(); };
  if (mBlock) {
    mBlock->OnClick([this] {
      Click();
      mBlock->GetNode().SetActive(false);
    });
    mBlock->GetNode().SetActive(false);
  }
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
}

void EndlessTreasureProWindow::RefreshTexts() {
  Key(mTextTitle, "EndlessTreasureTitle");
  Key(mTextDesc, "EndlessTreasureDesc");
  dialog_kit::ApplyLanguageStyle(mTextCountDown);
}

void EndlessTreasureProWindow::OnEnable() {
  WindowBase::OnEnable();
  // Close leaves the flag set; without this reset a window shown again would ignore its close
  // button.
  closing_ = false;
  Platform().Native().HideBanner();
  M().AddPopCount();
  if (mCanvasGroup) {
    mCanvasGroup->SetAlpha(0);
    FadeTo(*mCanvasGroup, 1.f, kFadeSeconds, Ease::Linear).Run();
  }
  // Progress may have moved while the window was hidden, so the cells are rebuilt from the manager
  // each time it is shown.
  RefreshElements();
  reward_view::EverySecond(this, GetNode(), [this] { UpdateCountDown(); });
}

void EndlessTreasureProWindow::OnDisable() {
  if (Platform().Native().BannerAllowed()) Platform().Native().ShowBanner();
  Tasks().StopOwner(this);
  // The cells' tasks run under the cells as owners, so stopping the window's own tasks doesn't
  // reach them. Cells caught halfway are put right by the refresh in the next OnEnable.
  for (EndlessTreasureProElement* e : mElementList) Tasks().StopOwner(e);
  if (mBlock) mBlock->GetNode().SetActive(false);
}

std::string EndlessTreasureProWindow::CountDownText(int seconds) {
  constexpr int kDay = 86400;
  // Minutes are dropped: 180000 s gives "2d 2h", and so does 183599 s. Exactly 86400 s isn't above
  // a day and takes the clock form.
  if (seconds > kDay) return std::to_string(seconds / kDay) + "d " + std::to_string((seconds % kDay) / 3600) + "h";
  return UIHelper::FormatTime(seconds);
}

// For example 4.99 becomes 5, 2.5 becomes 2 and 3.5 becomes 4.
int EndlessTreasureProWindow::PayAmount(float cash) {
  return static_cast<int>(std::nearbyint(static_cast<double>(cash)));  // the default mode rounds half to even
}

void EndlessTreasureProWindow::UpdateCountDown() {
  if (mTextCountDown) mTextCountDown->SetText(CountDownText(M().GetSecondsLeft()));
}

void EndlessTreasureProWindow::RefreshElements() {
  auto& steps = M().Steps();
  for (std::size_t k = 0; k < mElementList.size(); ++k) {
    EndlessTreasureProElement* e = mElementList[k];
    const bool has = k < steps.size();
    // Cells without a step are hidden, so with an empty step list the column is blank.
    e->GetNode().SetActive(has);
    if (!has) continue;
    e->SetStep(steps[k]);
    e->Refresh();
  }
  PlaceElements(false);
}

// Moves cell k to slot k - o, where o is the first step in view. At progress 3 cell 3 takes slot 0
// and cell 8 takes slot 5. When animated, each slot starts 0.06 s after the one above it, so the
// cells follow one another upwards.
void EndlessTreasureProWindow::PlaceElements(bool animated) {
  const int o = std::min(M().Progress(), kLastScrollStep);
  for (std::size_t k = 0; k < mElementList.size(); ++k) {
    const int slot = static_cast<int>(k) - o;
    // Steps above the view have a negative slot and stay where they are; Refresh or the claim
    // animation has hidden them.
    if (slot < 0 || slot >= static_cast<int>(slots_.size())) continue;
    RectTransform* rect = mElementList[k]->GetNode().Rect();
    if (!rect) continue;
    const Vec2 target = slots_[static_cast<std::size_t>(slot)];
    if (animated)
      AnchoredMoveTo(*rect, target, 0.2f, Ease::OutSine).SetDelay(static_cast<float>(slot) * 0.06f).Run();
    else
      rect->SetAnchoredPosition(target);
  }
}

void EndlessTreasureProWindow::ClaimFree(std::vector<Vec2> prizeStartPoints) {
  const EndlessTreasureProManager& m = M();
  // One claim per tap: only a free current step, while no claim is playing.
  const int p = m.Progress();
  // The check is on the step at the progress, not on the cell that was tapped. Once the whole
  // chain is claimed the progress is past the last cell and nothing happens.
  if (p < 0 || p >= static_cast<int>(mElementList.size()) || !mElementList[static_cast<std::size_t>(p)]->GetStep().free) return;
  prizeStartPoints_ = std::move(prizeStartPoints);
  ShowClaim(M().ClaimCurrentStep());
}

void EndlessTreasureProWindow::BuyStep(const EndlessTreasureStep& step, std::vector<Vec2> prizeStartPoints) {
  // Kept in the window because the completion brings back only a product number, not the places
  // the prizes should start from.
  prizeStartPoints_ = std::move(prizeStartPoints);
  GameInterfaceManager& store = Platform().Receiver();
  if (store.IsPurchasePendingFor(step.product, kType)) return;  // one purchase in flight per step
  // Recorded before the store is called, so the completion finds its step however soon it arrives.
  M().BeginPaidStep(step.index);
  store.BuyProductByIndex(step.product, kType);
}

// A repeated completion yields an empty step, which ShowClaim ignores.
void EndlessTreasureProWindow::OnPurchaseComplete(int product) { ShowClaim(M().ClaimPurchasedStep(product)); }

void EndlessTreasureProWindow::ShowClaim(const EndlessTreasureStep& claimed) {
  // Nothing was granted (not active, or no step to pay): no prizes fly and no claim is reported.
  if (claimed.IsEmpty()) return;
  std::vector<EndlessTreasurePrizeLayout> list;
  // A copy is needed because GetPrizeTexts builds and stores its list, which a const step doesn't
  // allow.
  EndlessTreasureStep shown = claimed;
  const auto& texts = shown.GetPrizeTexts();
  for (std::size_t j = 0; j < texts.size(); ++j) {
    EndlessTreasurePrizeLayout entry;
    entry.prize = texts[j];
    // A prize whose cell is at y 500 starts at 380. A prize without a recorded point keeps the
    // layout's default start.
    if (j < prizeStartPoints_.size()) entry.start = prizeStartPoints_[j] - Vec2{0, kPrizeLift};
    entry.delay = 0.1f;
    list.push_back(entry);
  }
  // With the window hidden nothing is animated, but the claim is still reported below.
  if (mGetPrizeWidget && GetNode().ActiveInHierarchy()) mGetPrizeWidget->ShowPrize(std::move(list));
  if (GetNode().ActiveInHierarchy()) RefreshStatus();
  SendEndlessTreasureClaimEvent(claimed);
}

// Runs after the claim, so the step before the progress is taken as the one just claimed. After
// step 3 the progress is 4: cell 3 plays its completion, cell 4 unlocks, and cell 9 appears as the
// sixth in view once the column scrolls. After the last step only the completion plays.
void EndlessTreasureProWindow::RefreshStatus() {
  const int p = M().Progress();
  const int n = static_cast<int>(mElementList.size());
  if (p - 1 >= 0 && p - 1 < n)
    mElementList[static_cast<std::size_t>(p - 1)]->PlayComplete([this, p, n] {
      PlaceElements(true);
      if (p + 5 < n) mElementList[static_cast<std::size_t>(p + 5)]->ShowGroup();
    });
  // Starts together with the completion, not after it. The current cell reaches the top slot at
  // about 1.6 s, before its buttons accept taps at 2 s.
  if (p >= 0 && p < n) mElementList[static_cast<std::size_t>(p)]->ToUnlock();
}

void EndlessTreasureProWindow::SpawnLockDrop(Vec2 worldPoint) { EndlessTreasureLockDrop::Make(&GetNode(), worldPoint); }

void EndlessTreasureProWindow::PlayCollectEffect(Node* parent) {
  if (!parent) return;
  Image* burst = Picture(parent, "CollectEffect", Art("collect_burst.svg"), {0.5f, 0.5f}, {150, 150});
  Node& n = burst->GetNode();
  n.SetLocalScale(0.3f);
  // The growth ends after 0.4 s while the fade, joined to it, lasts the full second.
  Sequence{}.Append(ScaleTo(n, 1.2f, 0.4f, Ease::OutSine)).Join(FadeTo(*burst, 0.f, kCollectEffectSeconds, Ease::InQuad)).Run(&n);
  n.Destroy(kCollectEffectSeconds);
}

void EndlessTreasureProWindow::Close() {
  // The fade-out takes 0.3 s, and a second tap during it would report the close twice.
  if (closing_) return;
  closing_ = true;
  Click();
  const EndlessTreasureProManager& m = M();
  // Sent before finish runs, because the open reason depends on close_, which finish clears: a
  // callback that is set counts as "auto".
  Platform().Tracking().TrackEvent(
      "endless_treasure_close",
      TrackingProperties{{"endless_treasure_stages", m.Progress()},
                         {"endless_treasure_days", m.GetDayNumber()},
                         {"endless_treasure_open_reason", close_ ? "auto" : "volunteer"},
                         {"endless_treasure_has_rewards", m.CountFreeStepsAhead()},
                         {"endless_treasure_pay_amount", PayAmount(m.PaidCash())}});
  auto finish = [this] {
    PanelHelper::Instance().HideWindow(kType);
    // Taken out and cleared before it runs, so a callback that shows this window again and sets a
    // new one doesn't have that one wiped.
    std::function<void()> run = std::move(close_);
    close_ = nullptr;
    if (run) run();
  };
  if (mCanvasGroup) Sequence{}.Append(FadeTo(*mCanvasGroup, 0.f, kFadeSeconds, Ease::Linear)).Call(finish).Run(this);
  else finish();
}

}  // namespace pf

/*
 * Builds and runs the series event window, drawn either as a tree of bulbs or as a fireworks sky.
 * Fill creates the named nodes for a SeriesTheme, Awake collects them by name, and Refresh paints
 * them from the run that theme_.manager() returns, so the window holds no progress of its own.
 * SetCallbacks supplies what happens after Play and after closing; the click handlers share
 * acting_, so one showing leads to one exit. Tasks and tweens begun while the window is up are
 * stopped in OnDisable.
 */
#include "events/push_level/series_push_lv_windows.hpp"

#include <string>
#include <utility>

#include "engine/motion/task.hpp"
#include "engine/motion/task_scheduler.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "events/common/event_prize.hpp"
#include "events/push_level/push_level_ui.hpp"
#include "events/push_level/series_push_lv_manager.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/analytics/tracking_events.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"

namespace pf {
namespace {

using push_level_ui::Art;
using push_level_ui::ButtonKey;
using push_level_ui::Key;
using push_level_ui::Show;

constexpr int kStages = 5;
// Shared by both themes and set by RegisterSeriesPushLvWindows; while it is empty, FadePreview
// does nothing.
std::function<void(float)> gFadePreview;

void FadePreview(float alpha) {
  if (gFadePreview) gFadePreview(alpha);
}

Node* ButtonNode(Button* b) { return b ? &b->GetNode() : nullptr; }

// Where the 25 bulbs hang: five rows of five, narrower towards the top of the tree.
Vec2 BulbSpot(int i) {
  static constexpr float kRowY[] = {0.86f, 0.72f, 0.58f, 0.45f, 0.33f};
  static constexpr float kHalf[] = {0.3f, 0.24f, 0.19f, 0.14f, 0.09f};
  // Bulb 7 is row 1, column 2: x = 0.5 - 0.24 + 0.48 * 2 / 4 = 0.5, y = 0.72, the middle of the
  // second row from the bottom. The tables hold five rows, so i must stay within 0 to 24.
  const int row = i / 5, col = i % 5;
  return {0.5f - kHalf[row] + 2 * kHalf[row] * float(col) / 4.f, kRowY[row]};
}

// Stages climb the tree from bottom to top, each ornament a little above the bulb row whose five
// wins light it. The stage must be below kStages.
Vec2 OrnamentSpot(int stage) {
  static constexpr Vec2 kSpots[kStages] = {{0.34f, 0.79f}, {0.66f, 0.65f}, {0.4f, 0.515f}, {0.6f, 0.39f}, {0.5f, 0.235f}};
  return kSpots[stage];
}

void BuildTree(Node* ui) {
  Node* tree = &ui::MakeImage(ui, "Tree", Art("series_tree.svg"), {0.5f, 0.3f}, {390, 520})->GetNode();
  tree->GetComponent<Image>()->SetRaycastTarget(false);
  for (int s = 0; s < kStages; ++s) {
    // Awake looks up the Progress_ and Bulb_ names with the same numbering, so the two loops here
    // and the two there have to change together.
    Node* e = ui::MakeNode(tree, "Progress_" + std::to_string(s), OrnamentSpot(s), {60, 60});
    auto* el = e->AddComponent<SeriesPushLvProgressElement>();
    el->mIndex = s;
    Image* on = ui::MakeImage(e, "Normal", Art("tree_ornament.svg"), {0.5f, 0.5f}, {60, 60});
    Image* off = ui::MakeImage(e, "Lock", Art("tree_ornament_locked.svg"), {0.5f, 0.5f}, {60, 60});
    on->SetRaycastTarget(false);
    off->SetRaycastTarget(false);
    el->mNormal_List.push_back(&on->GetNode());
    el->mLock_List.push_back(&off->GetNode());
  }
  for (int i = 0; i < SeriesPushLvRun::kTarget; ++i) {
    Node* b = ui::MakeNode(tree, "Bulb_" + std::to_string(i), BulbSpot(i), {34, 34});
    auto* helper = b->AddComponent<SeriesPushLvHelper>();
    helper->mIndex = i;
    // For the helper, Normal is the unlit bulb and Lighting the lit one; SetProgress shows one of
    // the two.
    helper->mNormal = &ui::MakeImage(b, "Normal", Art("tree_light_off.svg"), {0.5f, 0.5f}, {34, 34})->GetNode();
    helper->mLighting = &ui::MakeImage(b, "Lighting", Art("tree_light_on.svg"), {0.5f, 0.5f}, {34, 34})->GetNode();
    // The flicker has its own pair with other meanings: Normal is the lit bulb and Lighting the
    // flash. Twinkling therefore swaps lit and flash, and a counted bulb never looks unlit.
    Node* f = ui::MakeNode(b, "Flicker", {0.5f, 0.5f}, {34, 34});
    auto* flicker = f->AddComponent<FlickerWidget>();
    flicker->mIndex = i;
    flicker->mNormal = &ui::MakeImage(f, "Normal", Art("tree_light_on.svg"), {0.5f, 0.5f}, {34, 34})->GetNode();
    flicker->mLighting = &ui::MakeImage(f, "Lighting", Art("tree_light_flash.svg"), {0.5f, 0.5f}, {38, 38})->GetNode();
    for (Node* n : {helper->mNormal, helper->mLighting, flicker->mNormal, flicker->mLighting})
      n->GetComponent<Image>()->SetRaycastTarget(false);
  }
}

void BuildFireworks(Node* ui) {
  Node* sky = &ui::MakeImage(ui, "Sky", Art("fireworks_sky.svg"), {0.5f, 0.29f}, {580, 470})->GetNode();
  sky->GetComponent<Image>()->SetRaycastTarget(false);
  // Six pictures for stages 0 to 5, all in the same place; Refresh leaves just one of them
  // visible.
  for (int n = 0; n <= kStages; ++n)
    ui::MakeImage(sky, "Bear_" + std::to_string(n), Art("bear_" + std::to_string(n) + ".svg"), {0.5f, 0.55f}, {300, 320})
        ->SetRaycastTarget(false);
}

// Returns the fill, not the frame. The fill carries the plain name, so a lookup by that name
// reaches the image whose fill amount is to be set.
Image* Bar(Node* ui, const char* name, Vec2 at, Vec2 size) {
  Image* frame = ui::MakeImage(ui, std::string(name) + "Frame", "art/ui/progress_frame.svg", at, size);
  frame->SetSlice({20, 20, 20, 20});
  frame->SetRaycastTarget(false);
  Image* fill = ui::MakeImage(&frame->GetNode(), name, "art/ui/progress_fill.svg", {0.5f, 0.5f}, size);
  fill->SetFill(FillMethod::Horizontal);
  fill->SetRaycastTarget(false);
  return fill;
}

void BuildDetail(Node* ui) {
  Image* panel = ui::MakeImage(ui, "DetailObj", "art/ui/panel_frame.svg", {0.5f, 0.5f}, {560, 300});
  panel->SetSlice({56, 56, 56, 56});
  panel->SetRaycastTarget(false);
  Node* p = &panel->GetNode();
  // The same counts that SeriesPushLvRun::LoadState puts into Prize. The panel is built from this
  // copy, so a change of the prize must be made in both places or the panel would promise
  // something else than the claim grants.
  SeriesPushLvPrize prize{1000, 1, 1, 1, 1, 0, 0, 30};
  const std::vector<RewardItem> items = SeriesPushLvWindow::RewardsOf(prize);
  for (std::size_t k = 0; k < items.size(); ++k) {
    // Four items to a row: item 5 is column 1 of the second row, x = 0.38 and y = 0.72. The grid
    // has room for eight, as item 8 would land on item 4.
    const float x = 0.14f + 0.24f * float(k % 4), y = k < 4 ? 0.32f : 0.72f;
    ui::MakeImage(p, "Icon" + std::to_string(k), IconContainer::Instance().GetIcon(items[k].IconName), {x, y}, {70, 70})
        ->SetRaycastTarget(false);
    Text* t = dialog_kit::Label(p, ("TextNum" + std::to_string(k)).c_str(), {x + 0.06f, y + 0.12f}, {110, 40}, 26);
    t->SetText(k == 0 ? items[k].Text : "x" + items[k].Text);
  }
  p->SetActive(false);
}

}  // namespace

const SeriesTheme& ChristmasSeriesTheme() {
  // A static local, so the reference stays valid for the whole program; the registered window
  // builders rely on that. The manager is stored as a function and is fetched when used, not when
  // the theme is made.
  static const SeriesTheme t{[]() -> SeriesPushLvRun& { return SeriesPushLvManager::Instance(); }, "SeriesPushLvWindow",
                             "LightUpChrismasTree", "LightUpChrismasTreeDesc", true};
  return t;
}

const SeriesTheme& NewYearSeriesTheme() {
  static const SeriesTheme t{[]() -> SeriesPushLvRun& { return SeriesPushLvManager_NewYear_2023::Instance(); },
                             "SeriesPushLv_NewYear_2023_Window", "LightingFireworks", "LightFireWorksDesc", false};
  return t;
}

// ---- elements ----

void SeriesPushLvProgressElement::SetStage(int stage) {
  // The stage is the number of full fives: 12 wins give stage 2, which lights ornaments 0 and 1.
  const bool reached = mIndex < stage;
  for (Node* n : mNormal_List) Show(n, reached);
  for (Node* n : mLock_List) Show(n, !reached);
}

void SeriesPushLvHelper::SetProgress(int progress) {
  // Indexes start at 0, so 7 wins light bulbs 0 to 6.
  const bool lit = mIndex < progress;
  Show(mLighting, lit);
  Show(mNormal, !lit);
}

void FlickerWidget::SetProgress(int progress) {
  // Puts the cycle back to its lit half, so that a running flicker shows the lit bulb at its next
  // step.
  flicker_ = false;
  if (mIndex < progress) {
    Show(mNormal, true);
  } else {
    Show(mNormal, false);
    Show(mLighting, false);
  }
}

void FlickerWidget::StartFlicker() {
  // running_ keeps it to one task per bulb; a second one would toggle the same flag and upset the
  // rhythm. A bulb that is not active in the scene starts nothing.
  if (running_ || !GetNode().ActiveInHierarchy()) return;
  running_ = true;
  // The lambda captures nothing and takes the widget as a parameter: a coroutine keeps its
  // parameters in its own frame, while captures would be lost with the temporary lambda at the
  // first wait.
  Tasks().Start(this, [](FlickerWidget* w) -> Task {
    while (w->GetNode().ActiveInHierarchy()) {
      Show(w->mLighting, w->flicker_);
      Show(w->mNormal, !w->flicker_);
      w->flicker_ = !w->flicker_;
      co_await Seconds(1);
    }
  }(this));
}

void FlickerWidget::OnDisable() {
  Tasks().StopOwner(this);
  // Without this, StartFlicker would return early at the next showing and the bulb would stay
  // still.
  running_ = false;
}

// ---- event window ----

float SeriesPushLvWindow::ProgressFill(int progress) {
  // By stage of five wins, so the bar fills along the whole run rather than by its fifth win.
  static constexpr float kFill[] = {0.f, 0.16f, 0.35f, 0.544f, 0.735f, 1.f};
  // A negative count would index before the table. Otherwise the fill moves by whole stages: 12
  // wins are stage 2 and fill 0.35, 24 still give 0.735, and 25 fill the bar.
  if (progress < 0) return 0.f;
  const int stage = progress / 5;
  return stage > 5 ? 1.f : kFill[stage];
}

std::vector<RewardItem> SeriesPushLvWindow::RewardsOf(const SeriesPushLvPrize& p) {
  // The arguments go by position, in the same order as in ClaimPrize. Both the detail panel and
  // the claim get their list here, so they name the rewards alike.
  return event_prize::Rewards({p.Gold, p.RandomPosRocket, p.RandomPosBomb, p.RandomPosBall, p.Hammer, p.CrossRocket,
                               p.FerrisWheel, p.InfiniteLifeMinutes, 0},
                              event_prize::LifeText::minutes);
}

void SeriesPushLvWindow::Fill(Node& window, const SeriesTheme& theme) {
  Node* ui = dialog_kit::DialogFrame(window, kSortingOrder, {660, 1140});
  ui->AddComponent<CanvasGroup>();
  dialog_kit::Heading(ui, "TextTitle", {0.47f, 0.045f}, {470, 70}, 46);
  if (theme.tree) BuildTree(ui);
  else BuildFireworks(ui);
  // The thin bar moves in stages through ProgressFill, while the thick one below it shows the
  // exact share of wins along with the number.
  Bar(ui, "ImageProgress", {0.4f, 0.6f}, {400, 28});
  Image* main = Bar(ui, "ImageProgress_2", {0.4f, 0.645f}, {400, 48});
  dialog_kit::Label(&main->GetNode(), "TextProgress_2", {0.5f, 0.5f}, {200, 44}, 30, {1, 1, 1, 1})
      ->SetOutline(true, dialog_kit::kDark, 3);
  Button* box = ui::MakeButton(ui, "Box", "art/app/events/copy/copy_prize_box.svg", {110, 110}, {0.87f, 0.62f});
  ui::MakeImage(&box->GetNode(), "HasGet", Art("claimed_mark.svg"), {0.75f, 0.25f}, {60, 60})->SetRaycastTarget(false);
  dialog_kit::Paragraph(ui, "Text_1", {0.5f, 0.73f}, {580, 110}, 28);
  dialog_kit::Paragraph(ui, "TextYouDoIt", {0.5f, 0.73f}, {580, 110}, 32);
  dialog_kit::Label(ui, "TextCountDown", {0.5f, 0.81f}, {300, 44}, 30);
  // Claim, Play and Continue share one spot; Refresh shows exactly one of them.
  dialog_kit::TextButton(ui, "ButtonClaim", {0.5f, 0.91f}, {280, 100});
  dialog_kit::TextButton(ui, "ButtonPlay", {0.5f, 0.91f}, {280, 100});
  dialog_kit::TextButton(ui, "ButtonContinue", {0.5f, 0.91f}, {280, 100});
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.03f});
  Button* block = ui::MakeButton(ui, "Block", "art/ui/background_black.svg", {720, 1280}, {0.5f, 0.5f});
  if (Image* img = block->GetNode().GetComponent<Image>()) img->SetColor({0, 0, 0, 0.5f});
  BuildDetail(ui);
  // The component comes last because its Awake searches for the nodes built above.
  if (theme.tree) window.AddComponent<SeriesPushLvWindow>(theme);
  else window.AddComponent<SeriesPushLv_NewYear_2023_Window>();
}

void SeriesPushLvWindow::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  if (mUI) mCanvasGroup = mUI->GetComponent<CanvasGroup>();
  mBlock = FindButton(w, "Block");
  mTextTitle = FindText(w, "TextTitle");
  mText_1 = FindText(w, "Text_1");
  mTextYouDoIt = FindText(w, "TextYouDoIt");
  mTextProgress_2 = FindText(w, "TextProgress_2");
  mTextCountDown = FindText(w, "TextCountDown");
  if (Node* n = w.FindDeep("ImageProgress")) mImageProgress = n->GetComponent<Image>();
  if (Node* n = w.FindDeep("ImageProgress_2")) mImageProgress_2 = n->GetComponent<Image>();
  mButtonClose = FindButton(w, "ButtonClose");
  mButtonClaim = FindButton(w, "ButtonClaim");
  mButtonPlay = FindButton(w, "ButtonPlay");
  mButtonContinue = FindButton(w, "ButtonContinue");
  mBox = FindButton(w, "Box");
  mHasGet = w.FindDeep("HasGet");
  mDetailObj = w.FindDeep("DetailObj");
  // Nodes that do not exist are skipped. The fireworks theme thus leaves the ornament and bulb
  // lists empty, the tree theme leaves mBearList empty, and Refresh can run the same loops for
  // both.
  for (int s = 0; s < kStages; ++s)
    if (Node* n = w.FindDeep("Progress_" + std::to_string(s)))
      mProgressElementList.push_back(n->GetComponent<SeriesPushLvProgressElement>());
  for (int i = 0; i < SeriesPushLvRun::kTarget; ++i)
    if (Node* n = w.FindDeep("Bulb_" + std::to_string(i))) {
      mHallowElementList.push_back(n->GetComponent<SeriesPushLvHelper>());
      // The name Flicker occurs once under each bulb, so it is looked up from the bulb and not
      // from the window.
      if (Node* f = n->FindChild("Flicker")) mLightingElementList.push_back(f->GetComponent<FlickerWidget>());
    }
  for (int b = 0; b <= kStages; ++b)
    if (Node* n = w.FindDeep("Bear_" + std::to_string(b))) mBearList.push_back(n);
}

void SeriesPushLvWindow::Start() {
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
  if (mButtonContinue) mButtonContinue->OnClick([this] { Close_Click(); });
  if (mButtonClaim) mButtonClaim->OnClick([this] { Claim_Click(); });
  if (mButtonPlay) mButtonPlay->OnClick([this] { Play_Click(); });
  if (mBox) mBox->OnClick([this] { Box_Click(); });
  if (mBlock) mBlock->OnClick([this] { Block_Click(); });
  Show(ButtonNode(mBlock), false);
  // Refresh hides the close button while a prize waits, and the back key follows it: the player
  // has to claim before leaving.
  mAc_ESC = [this](Node*) {
    if (mButtonClose && mButtonClose->GetNode().ActiveSelf()) Close_Click();
  };
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
}

void SeriesPushLvWindow::RefreshTexts() {
  Key(mTextTitle, theme_.titleKey);
  if (mText_1) {
    // The rule text was written for a longer run: it names the run's real target.
    if (auto entry = LocalizationManager::Instance().GetText(theme_.ruleKey)) {
      // Works on a copy, so the text in the localization table keeps its own number.
      std::string text = entry->text;
      // The search goes on behind the two characters just written, so each "55" is replaced once
      // and the loop ends at the end of the text.
      for (std::size_t at = text.find("55"); at != std::string::npos; at = text.find("55", at + 2)) text.replace(at, 2, "25");
      mText_1->SetText(text);
    }
    dialog_kit::ApplyLanguageStyle(mText_1);
  }
  Key(mTextYouDoIt, "SeriesPushLvHasGetPrize");
  ButtonKey(mButtonClaim, "Claim");
  ButtonKey(mButtonPlay, "Play");
  ButtonKey(mButtonContinue, "Continue");
  dialog_kit::ApplyLanguageStyle(mTextCountDown);
}

void SeriesPushLvWindow::SetCallbacks(std::function<void()> play, std::function<void()> close) {
  play_ = std::move(play);
  close_ = std::move(close);
  // Whether Play or Continue appears depends on play_, so the buttons are chosen again once the
  // callbacks are known.
  Refresh();
}

void SeriesPushLvWindow::Refresh() {
  SeriesPushLvRun& m = theme_.manager();
  // A waiting prize comes before everything else: only Claim is offered, without a close button.
  // Otherwise Play shows if there is something to play, and Continue if not.
  const bool claim = m.HasPrizeToClaim();
  Show(ButtonNode(mButtonClaim), claim);
  Show(ButtonNode(mButtonPlay), !claim && bool(play_));
  Show(ButtonNode(mButtonContinue), !claim && !play_);
  Show(ButtonNode(mButtonClose), !claim);
  Show(mHasGet, m.HasGetPrizeCount != 0);
  const int p = m.Progress;
  // The two texts lie in the same place, so their conditions are exact opposites: up to 24 wins
  // the rule shows, from 25 the finished message.
  Show(mTextYouDoIt ? &mTextYouDoIt->GetNode() : nullptr, p > SeriesPushLvRun::kTarget - 1);
  Show(mText_1 ? &mText_1->GetNode() : nullptr, p <= SeriesPushLvRun::kTarget - 1);
  for (SeriesPushLvProgressElement* e : mProgressElementList)
    if (e) e->SetStage(p / 5);
  for (FlickerWidget* f : mLightingElementList)
    if (f) f->SetProgress(p);
  for (SeriesPushLvHelper* h : mHallowElementList)
    if (h) h->SetProgress(p);
  if (mImageProgress) mImageProgress->SetFillAmount(ProgressFill(p));
  // With 12 wins this bar stands at 0.48 while the staged one above is at 0.35.
  if (mImageProgress_2) mImageProgress_2->SetFillAmount(float(p) / float(SeriesPushLvRun::kTarget));
  if (mTextProgress_2) mTextProgress_2->SetText(std::to_string(p) + "/" + std::to_string(SeriesPushLvRun::kTarget));
  // From 25 wins on this is the last picture, 5. The cap matters from 30, where p / 5 would give 6
  // and no picture would match.
  const int bear = p < 30 ? p / 5 : kStages;
  for (std::size_t i = 0; i < mBearList.size(); ++i) Show(mBearList[i], int(i) == bear);
}

void SeriesPushLvWindow::OnEnable() {
  WindowBase::OnEnable();
  // A window shown again must react to clicks again.
  acting_ = false;
  Platform().Native().HideBanner();
  UIHelper::UI_Open(mUI, mBG);
  Refresh();
  // Updates the time left once a second; OnDisable stops the task through its owner, this window.
  Tasks().Start(this, [](SeriesPushLvWindow* w) -> Task {
    while (w->GetNode().ActiveInHierarchy()) {
      if (w->mTextCountDown) w->mTextCountDown->SetText(UIHelper::FormatTime(w->theme_.manager().GetLeftSeconds()));
      co_await Seconds(1);
    }
  }(this));
  // The counted wins twinkle while the window is up.
  for (FlickerWidget* f : mLightingElementList)
    if (f && f->mIndex < theme_.manager().Progress) f->StartFlicker();
  FadePreview(0);
  // The pop count is the map chain's: a window opened by hand shows without counting one.
  Platform().Tracking().TrackEvent("without_fail_act_show", {{"ui_show_time_today", theme_.manager().popCount}});
}

void SeriesPushLvWindow::OnDisable() {
  NativeBridge& native = Platform().Native();
  // OnEnable hid the banner; it comes back only where banners are allowed at this moment.
  if (native.BannerAllowed()) native.ShowBanner();
  Tasks().StopOwner(this);
  // The tween is stopped before the panel is hidden below, so it does not go on scaling a panel
  // that is no longer shown.
  detail_.Kill();
  for (Button* b : {mButtonClaim, mButtonPlay, mButtonContinue})
    if (b) b->GetNode().SetLocalScale(1.f);
  Show(ButtonNode(mBlock), false);
  Show(mDetailObj, false);
}

void SeriesPushLvWindow::RunOnce(std::function<void()>& fn) {
  // The member is emptied before the call, so a callback that leads back into this window cannot
  // run a second time. After that it stays empty until the next SetCallbacks.
  std::function<void()> run = std::exchange(fn, nullptr);
  if (run) run();
}

void SeriesPushLvWindow::Close_Click() {
  if (acting_) return;
  acting_ = true;
  FadePreview(0.8f);
  dialog_kit::CloseAnimated(mUI, mBG, theme_.type, [this] { RunOnce(close_); });
}

void SeriesPushLvWindow::Play_Click() {
  if (acting_) return;
  acting_ = true;
  push_level_ui::Click();
  // Unlike Close_Click this hides the window without the closing animation, then hands over to
  // play_.
  PanelHelper::Instance().HideWindow(theme_.type);
  RunOnce(play_);
}

void SeriesPushLvWindow::Claim_Click() {
  // One claim per showing: a second tap in the same frame finds the window already acting.
  if (acting_) return;
  acting_ = true;
  push_level_ui::Click();
  PanelHelper::Instance().HideWindow(theme_.type);
  // ClaimPrize writes the claim and grants the prize before the rewards are shown. It returns an
  // empty prize when there is nothing to claim, and then the window just goes on to close_.
  std::vector<RewardItem> rewards = RewardsOf(theme_.manager().ClaimPrize());
  if (rewards.empty()) {
    RunOnce(close_);
    return;
  }
  // close_ waits until the reward display calls back. The lambda holds this pointer, so the window
  // object has to outlive that display although it is already hidden.
  ShowRewards(std::move(rewards), [this] { RunOnce(close_); });
}

void SeriesPushLvWindow::Box_Click() {
  push_level_ui::Click();
  // A tap while the panel is open changes nothing, so the pop-in does not start over.
  if (!mDetailObj || mDetailObj->ActiveSelf()) return;
  Show(ButtonNode(mBlock), true);
  mDetailObj->SetActive(true);
  // Starts from zero before the tween is run, as the panel still has full scale from its last
  // showing.
  mDetailObj->SetLocalScale(0.f);
  detail_ = ScaleTo(*mDetailObj, 1.f, 0.2f, Ease::OutBack).Run();
}

void SeriesPushLvWindow::Block_Click() {
  push_level_ui::Click();
  // Stops a pop-in that is still under way; the next Box_Click starts a fresh one from zero.
  detail_.Kill();
  Show(ButtonNode(mBlock), false);
  Show(mDetailObj, false);
}

// ---- notice ----

void RegisterSeriesPushLvWindows(std::function<void(float alpha)> fadePreview) {
  gFadePreview = std::move(fadePreview);
  for (const SeriesTheme* t : {&ChristmasSeriesTheme(), &NewYearSeriesTheme()}) {
    // Refers to the static theme itself, not to the loop variable, so the builder that captures it
    // can still use it long after this loop has ended.
    const SeriesTheme& theme = *t;
    PanelHelper::RegisterWindow(theme.type, [&theme](Node& w) { SeriesPushLvWindow::Fill(w, theme); });
  }
  PanelHelper::RegisterWindow(SeriesPushLvNoticeWindow::kType, [](Node& w) {
    push_level_ui::BuildNoticeFrame(w, PushLvNoticeWindow::kSortingOrder, Art("series_tree.svg"));
    w.AddComponent<SeriesPushLvNoticeWindow>();
  });
}

}  // namespace pf

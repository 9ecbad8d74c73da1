/*
 * Holds four streak windows and a small text filler. Each window's static Fill builds the nodes
 * and adds the component last; Awake finds those nodes by name, Start wires buttons and texts, and
 * OnEnable runs the opening for each showing. The introduction fades through its canvas group and
 * gives up its callback when it closes, while the three tips share the helpers at the top and keep
 * theirs. Count-down texts are refreshed by a task that lasts as long as the window is active.
 */
#include "rewards/streak/push_lv_side_windows.hpp"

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
#include "frame/services/safe_area_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"
#include "player/push_level_manager.hpp"

namespace pf {
namespace {

constexpr const char* kClickSound = "qox_sound_button_clicked";

void Click() { AudioManager::Instance().PlaySound(kClickSound); }

// Accepts a null text, so callers can pass the result of a lookup straight in.
void Key(Text* t, const char* key) {
  if (t) cover_layout::ApplyText(*t, key);
}

Text* Title(Node* ui) { return dialog_kit::Heading(ui, "TextTitle", {0.5f, 0.1f}, {380, 70}, 48); }

// Returns the text and not the plate; code that needs the plate goes through the text's parent, as
// PushLvTipWindow_2 does.
Text* CountDown(Node* ui, Vec2 anchor) {
  Image* plate = ui::MakeImage(ui, "CountDown", "art/app/pass/prize_plate.svg", anchor, {220, 64});
  plate->SetRaycastTarget(false);
  Node* holder = &plate->GetNode();
  Text* t = dialog_kit::Label(holder, "TextCountDown", {0.5f, 0.5f}, {200, 56}, 34, {1, 1, 1, 1});
  t->SetOutline(true, dialog_kit::kDark, 3);
  return t;
}

// The panel at x = 0, then the standard open.
void OpenCentred(Node* ui, Node* bg) {
  // Only x is reset; the height given by the layout is kept.
  if (ui) ui->SetLocalPosition({0, ui->LocalPosition().y});
  UIHelper::UI_Open(ui, bg);
}

// Hides the window by its type, then runs the opener's callback (kept for a later open).
void HideThen(const char* type, const std::function<void()>& then) {
  // The click sounds even when no callback was set.
  Click();
  PanelHelper::Instance().HideWindow(type);
  if (then) then();
}

// Once a second while the window is up; the task ends with the window.
Task EverySecond(const Node* window, std::function<void()> tick) {
  // Ticks before the first wait, so the text is filled when the loop begins and not a second
  // later. The tick is taken by value to live in the coroutine's frame, as the caller's lambda is
  // a temporary.
  while (window->ActiveInHierarchy()) {
    tick();
    co_await Seconds(1);
  }
}

}  // namespace

// Reads the manager anew at each call, so every tick shows the current value.
std::string PushLvCountDownText() {
  const PushLevelManager& streak = PushLevelManager::Instance();
  return streak.IsOpen() ? UIHelper::FormatTime(streak.GetStreakCap()) : std::string();
}

// ---- introduction ----

void TollaPushLvWindow::Fill(Node& window) {
  Node* ui = dialog_kit::DialogFrame(window, kSortingOrder, {680, 1100});
  // Must be there before the window component, whose Awake fetches it for the fades.
  window.AddComponent<CanvasGroup>();
  Node* top = ui::MakeNode(ui, "Top", {0.5f, 0.12f}, {680, 220});
  Button* treasure = ui::MakeButton(top, "ButtonPushLv", "art/level_ui/start_box_gift03.svg", {160, 160}, {0.5f, 0.5f});
  // An empty marker node: Start reads its position to place the treasure label.
  ui::MakeNode(&treasure->GetNode(), "pos", {0.5f, 1.05f}, {10, 10});
  Text* label = dialog_kit::Label(&treasure->GetNode(), "Text", {0.5f, 1.05f}, {240, 50}, 32, {1, 1, 1, 1});
  label->SetOutline(true, dialog_kit::kDark, 3);
  Text* tolla = dialog_kit::Label(top, "TextTolla", {0.5f, 0.2f}, {560, 70}, 46, {1, 1, 1, 1});
  tolla->SetOutline(true, dialog_kit::kDark, 4);
  ui::MakeImage(ui, "ImageBox", "art/level_ui/start_box_gift03.svg", {0.5f, 0.32f}, {220, 200})->SetRaycastTarget(false);
  dialog_kit::Paragraph(ui, "TextDesc", {0.5f, 0.56f}, {580, 300});
  Node* bottom = ui::MakeNode(ui, "Bottom", {0.5f, 0.88f}, {680, 200});
  dialog_kit::TextButton(bottom, "ButtonContinue", {0.5f, 0.5f}, {320, 110});
  window.AddComponent<TollaPushLvWindow>();
}

void TollaPushLvWindow::Awake() {
  Node& w = GetNode();
  mCanvasGroup = w.GetComponent<CanvasGroup>();
  mTop = w.FindDeep("Top");
  mBottom = w.FindDeep("Bottom");
  mButtonPushLv = FindButton(w, "ButtonPushLv");
  mTextTolla = FindText(w, "TextTolla");
  mTextDesc = FindText(w, "TextDesc");
  mButtonContinue = FindButton(w, "ButtonContinue");
}

void TollaPushLvWindow::Start() {
  if (mButtonPushLv) {
    Node& b = mButtonPushLv->GetNode();
    // The treasure button starts hidden, though its label is still translated and placed below.
    b.SetActive(false);
    if (Text* label = FindText(b, "Text")) {
      Key(label, "Treasure");
      if (Node* pos = b.FindChild("pos"))
        label->GetNode().SetLocalPosition(pos->LocalPosition() + LocalizationManager::Instance().GetTextOffset());
    }
  }
  Key(mTextDesc, "TollaPushLvText");
  Key(mTextTolla, "MysteriousTreasure");
  if (mButtonContinue) {
    mButtonContinue->OnClick([this] { OnContinueClick(); });
    Key(FindText(mButtonContinue->GetNode(), "Text"), "Continue");
  }
  // The back action takes the same path as the button, so it also fades out and runs the callback.
  mAc_ESC = [this](Node*) { OnContinueClick(); };
  // The insets are added to the current positions, which suits Start because it runs once; in
  // OnEnable they would add up with each showing.
  const SafeAreaManager& safe = SafeAreaManager::Instance();
  if (mTop) mTop->SetLocalPosition(mTop->LocalPosition() + Vec2{0, safe.GetTopInset()});
  if (mBottom) mBottom->SetLocalPosition(mBottom->LocalPosition() - Vec2{0, safe.GetBottomInset()});
}

void TollaPushLvWindow::OnEnable() {
  WindowBase::OnEnable();
  // Reopens the guard that the previous showing's OnContinueClick left closed.
  leaving_ = false;
  Image* image = mButtonContinue ? mButtonContinue->GetNode().GetComponent<Image>() : nullptr;
  if (!mCanvasGroup) return;
  mCanvasGroup->SetAlpha(0);
  // Turns the button's touch back on after OnContinueClick switched it off. On a reopened window
  // it therefore takes taps again once the 0.3 s fade-in has ended.
  FadeTo(*mCanvasGroup, 1, kFadeSeconds)
      .OnComplete([image] {
        if (image) image->SetRaycastTarget(true);
      })
      .Run();
}

void TollaPushLvWindow::OnContinueClick() {
  // Switching off the button's touch does not stop the back action, so this flag is what keeps a
  // second call during the fade-out from closing twice.
  if (leaving_) return;
  leaving_ = true;
  Click();
  if (mButtonContinue)
    if (Image* image = mButtonContinue->GetNode().GetComponent<Image>()) image->SetRaycastTarget(false);
  auto done = [this] {
    PanelHelper::Instance().HideWindow(kType);
    // Moved out and cleared before it runs, so each callback serves one close and may itself set
    // the next one without being overwritten here.
    std::function<void()> run = std::move(close_);
    close_ = nullptr;
    if (run) run();
  };
  // The window is hidden and the callback run at the end of the fade; without a canvas group both
  // happen at once.
  if (mCanvasGroup) FadeTo(*mCanvasGroup, 0, kFadeSeconds).OnComplete(done).Run();
  else done();
}

// ---- play or close ----

void PushLvTipWindow_1::Fill(Node& window) {
  Node* ui = dialog_kit::DialogFrame(window, kSortingOrder, {600, 620});
  Title(ui);
  ui::MakeImage(ui, "ImageBox", "art/level_ui/start_box_gift02.svg", {0.5f, 0.36f}, {160, 160})->SetRaycastTarget(false);
  CountDown(ui, {0.5f, 0.6f});
  dialog_kit::TextButton(ui, "ButtonPlay", {0.5f, 0.84f}, {320, 110});
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.04f});
  // Added last, since Awake searches for the nodes built above.
  window.AddComponent<PushLvTipWindow_1>();
}

void PushLvTipWindow_1::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  mButtonPlay = FindButton(w, "ButtonPlay");
  mButtonClose = FindButton(w, "ButtonClose");
  mTextCountDown = FindText(w, "TextCountDown");
}

void PushLvTipWindow_1::Start() {
  if (mButtonPlay) {
    mButtonPlay->OnClick([this] { OnPlayClick(); });
    Key(FindText(mButtonPlay->GetNode(), "Text"), "Play");
  }
  Key(FindText(GetNode(), "TextTitle"), "MysteriousTreasure");
  if (mButtonClose) mButtonClose->OnClick([this] { OnCloseClick(); });
  // Back means close here, not play, so play_ is not run.
  mAc_ESC = [this](Node*) { OnCloseClick(); };
}

void PushLvTipWindow_1::OnEnable() {
  WindowBase::OnEnable();
  OpenCentred(mUI, mBG);
  // The task is started at each showing, because EverySecond ends once the window is no longer
  // active.
  Tasks().Start(this, EverySecond(&GetNode(), [this] {
    if (mTextCountDown) mTextCountDown->SetText(PushLvCountDownText());
  }));
}

void PushLvTipWindow_1::OnPlayClick() {
  // play_ is passed by reference and not cleared, so a later showing runs it again unless the
  // opener replaces it.
  HideThen(kType, play_);
}

// Reports nothing to the opener: play_ is left untouched for a later showing.
void PushLvTipWindow_1::OnCloseClick() { dialog_kit::CloseAnimated(mUI, mBG, kType); }

// ---- continue ----

void PushLvTipWindow_2::Fill(Node& window) {
  Node* ui = dialog_kit::DialogFrame(window, kSortingOrder, {600, 680});
  Title(ui);
  CountDown(ui, {0.5f, 0.24f});
  dialog_kit::Paragraph(ui, "Text_1", {0.5f, 0.5f}, {520, 220});
  // There is no close button in this window; Continue and the back action both end in
  // OnContinueClick.
  dialog_kit::TextButton(ui, "ButtonContinue", {0.5f, 0.85f}, {320, 110});
  window.AddComponent<PushLvTipWindow_2>();
}

void PushLvTipWindow_2::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  mTextCountDown = FindText(w, "TextCountDown");
  mTextTitle = FindText(w, "TextTitle");
  mText_1 = FindText(w, "Text_1");
  mButtonContinue = FindButton(w, "ButtonContinue");
}

void PushLvTipWindow_2::Start() {
  if (mButtonContinue) mButtonContinue->OnClick([this] { OnContinueClick(); });
  mAc_ESC = [this](Node*) { OnContinueClick(); };
  RefreshTexts();
  // The texts are set again on a language change, so an open window follows it.
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
}

void PushLvTipWindow_2::RefreshTexts() {
  Key(mTextTitle, "MysteriousTreasure");
  Key(mText_1, "pushlvText2");
  if (mButtonContinue) Key(FindText(mButtonContinue->GetNode(), "Text"), "Continue");
}

void PushLvTipWindow_2::OnEnable() {
  WindowBase::OnEnable();
  OpenCentred(mUI, mBG);
  Tasks().Start(this, EverySecond(&GetNode(), [this] {
    if (!mTextCountDown) return;
    mTextCountDown->SetText(PushLvCountDownText());
    // The parent is the plate made by CountDown, so plate and text vanish together. The window
    // itself stays active, so the task goes on and hides the plate again at each tick.
    if (Node* holder = mTextCountDown->GetNode().Parent()) holder->SetActive(false);
  }));
}

void PushLvTipWindow_2::OnContinueClick() {
  HideThen(kType, continue_);
}

// ---- yes or no ----

void PushLvTipWindow_3::Fill(Node& window) {
  Node* ui = dialog_kit::DialogFrame(window, kSortingOrder, {600, 520});
  Title(ui);
  dialog_kit::Paragraph(ui, "Text_1", {0.5f, 0.4f}, {520, 180});
  dialog_kit::TextButton(ui, "ButtonYes", {0.28f, 0.82f}, {240, 100});
  // Cancel is set apart from OK by the red art; the two sit at equal distances from the centre,
  // 0.28 and 0.72.
  dialog_kit::TextButton(ui, "ButtonNo", {0.72f, 0.82f}, {240, 100}, "art/ui/button_red.svg");
  window.AddComponent<PushLvTipWindow_3>();
}

void PushLvTipWindow_3::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  mButtonYes = FindButton(w, "ButtonYes");
  mButtonNo = FindButton(w, "ButtonNo");
}

void PushLvTipWindow_3::Start() {
  if (mButtonYes) {
    mButtonYes->OnClick([this] { OnYesClick(); });
    Key(FindText(mButtonYes->GetNode(), "Text"), "OK");
  }
  if (mButtonNo) {
    mButtonNo->OnClick([this] { OnNoClick(); });
    Key(FindText(mButtonNo->GetNode(), "Text"), "Cancel");
  }
  Key(FindText(GetNode(), "TextTitle"), "MysteriousTreasure");
  Key(FindText(GetNode(), "Text_1"), "loseCrown");
}

void PushLvTipWindow_3::OnEnable() {
  WindowBase::OnEnable();
  // No ticking task is needed, as Fill builds no count-down here.
  OpenCentred(mUI, mBG);
}

// Only a yes reaches the opener; OnNoClick closes without a callback.
void PushLvTipWindow_3::OnYesClick() {
  HideThen(kType, yes_);
}

void PushLvTipWindow_3::OnNoClick() { dialog_kit::CloseAnimated(mUI, mBG, kType); }

// ---- description text ----

void TollaPushLvText::Start() {
  // A text assigned beforehand wins; otherwise the one on the same node is used, and with neither
  // Key does nothing.
  if (!mTextDesc) mTextDesc = GetNode().GetComponent<Text>();
  Key(mTextDesc, "TollaPushLvText");
}

}  // namespace pf

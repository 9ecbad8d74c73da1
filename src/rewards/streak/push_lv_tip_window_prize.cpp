/*
 * Shows how far the win streak has come as three stage plates, a filling bar and a marker that
 * slides along it. Open passes the callbacks to Setup, which picks the Play or the Continue
 * button, while each enable runs ResetWindow to animate towards the look that LookFor gives for
 * the current win count. The lit plate changes only when the bar has arrived. Every way out goes
 * through Leave, which lets one close through per showing and runs the chosen callback after the
 * window is hidden.
 */
#include "rewards/streak/push_lv_tip_window_prize.hpp"

#include <string>

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"
#include "player/push_level_manager.hpp"

namespace pf {
namespace {

constexpr const char* kClickSound = "qox_sound_button_clicked";
constexpr const char* kArt = "art/app/win_streak/";
// The marker positions are the marks times this width: the second stage ends at 0.537 × 480, about
// 258 from the left end.
constexpr float kBarWidth = 480, kBarY = 0.42f;
// Where the stage marks sit along the bar: the start and the end of each stage's share.
constexpr float kMarks[] = {0.f, 0.222f, 0.537f, 1.f};

std::string Art(const char* name) { return std::string(kArt) + name; }

void Key(Text* t, const char* key) {
  if (t) cover_layout::ApplyText(*t, key);
}

}  // namespace

// Gives the zero-based plate to light, the index of the bar position for the marker, and the bar's
// fill. Stage 2 lights plate 1, sends the marker to Pos2 and fills 0.537. The fills repeat the
// values in kMarks, so a change to one needs the same change in the other. Outside the three
// stages no plate is lit (-1) and the bar goes to its start.
PushLvTipWindow_Prize::StageLook PushLvTipWindow_Prize::LookFor(int winCount) {
  switch (PushLevelManager::Stage(winCount)) {
    case 1: return {0, 1, 0.222f};
    case 2: return {1, 2, 0.537f};
    case 3: return {2, 3, 1.f};
    default: return {-1, 0, 0.f};
  }
}

void PushLvTipWindow_Prize::Fill(Node& window) {
  Node* ui = dialog_kit::DialogFrame(window, kSortingOrder, {640, 820});
  dialog_kit::Heading(ui, "TextTitle", {0.5f, 0.08f}, {380, 70}, 50);
  ui::MakeImage(ui, "ImageBox", "art/level_ui/start_box_gift03.svg", {0.5f, 0.175f}, {120, 110})->SetRaycastTarget(false);

  // The three stages: a plain and a lit plate each, with the stage's crown.
  Node* stages = ui::MakeNode(ui, "Stages", {0.5f, 0.33f}, {kBarWidth, 120});
  for (int i = 0; i < kStages; ++i) {
    // Each plate sits in the middle of its stage's share: the first at (0 + 0.222) / 2 = 0.111,
    // the second at about 0.38, the third at about 0.77. Reading i + 1 means kMarks needs one
    // entry more than there are stages.
    const float x = (kMarks[i] + kMarks[i + 1]) / 2;
    // Node names count from 1, while the lists filled in Awake count from 0.
    const std::string n = std::to_string(i + 1);
    ui::MakeImage(stages, "NormalBg" + n, Art("stage_plate.svg"), {x, 0.5f}, {130, 110})->SetRaycastTarget(false);
    ui::MakeImage(stages, "Bg" + n, Art("stage_plate_lit.svg"), {x, 0.5f}, {130, 110})->SetRaycastTarget(false);
    ui::MakeImage(stages, "Crown" + n, "art/app/preview/crown_" + n + ".svg", {x, 0.5f}, {90, 72})->SetRaycastTarget(false);
  }
  Node* bar = ui::MakeNode(ui, "Bar", {0.5f, kBarY}, {kBarWidth, 36});
  ui::MakeImage(bar, "Frame", "art/ui/progress_frame.svg", {0.5f, 0.5f}, {kBarWidth, 36})->SetRaycastTarget(false);
  Image* fg = ui::MakeImage(bar, "FG", "art/ui/progress_fill.svg", {0.5f, 0.5f}, {kBarWidth - 8, 28});
  fg->SetRaycastTarget(false);
  fg->SetFill(FillMethod::Horizontal);
  // The bar starts empty here; ResetWindow does not empty it again before a later showing.
  fg->SetFillAmount(0);
  // The marks share the marker's anchor, so their local positions are where it moves to.
  for (int i = 0; i < 4; ++i)
    ui::MakeNode(bar, "Pos" + std::to_string(i), {0.f, 0.5f}, {10, 10})->Rect()->SetAnchoredPosition({kMarks[i] * kBarWidth, 0});
  ui::MakeImage(bar, "Sign", Art("marker.svg"), {0.f, 0.5f}, {56, 72})->SetRaycastTarget(false);

  dialog_kit::Paragraph(ui, "Text_1", {0.5f, 0.6f}, {540, 180});
  dialog_kit::TextButton(ui, "ButtonPlay", {0.5f, 0.84f}, {320, 110});
  // Takes the same place as ButtonPlay, as Setup leaves only one of the two active.
  dialog_kit::TextButton(ui, "ButtonContinue", {0.5f, 0.84f}, {320, 110});
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.04f});
  window.AddComponent<PushLvTipWindow_Prize>();
}

bool PushLvTipWindow_Prize::Open(std::function<void()> onPlay, std::function<void()> onContinue) {
  // The lambda refers to Open's own parameters and moves from them, so it relies on being run
  // before Open returns.
  return PanelHelper::Instance().OpenWindow(kType, [&](Node* w) {
    if (auto* tip = w ? w->GetComponent<PushLvTipWindow_Prize>() : nullptr) tip->Setup(std::move(onPlay), std::move(onContinue));
  });
}

void PushLvTipWindow_Prize::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  mTextTitle = FindText(w, "TextTitle");
  mText_1 = FindText(w, "Text_1");
  mButtonPlay = FindButton(w, "ButtonPlay");
  mButtonContinue = FindButton(w, "ButtonContinue");
  mButtonClose = FindButton(w, "ButtonClose");
  // Nodes that are not found are stored as null, which keeps index i - 1 matched to stage i; the
  // users of the lists test each entry.
  for (int i = 1; i <= kStages; ++i) {
    mNormalBgList.push_back(w.FindDeep("NormalBg" + std::to_string(i)));
    mBgList.push_back(w.FindDeep("Bg" + std::to_string(i)));
  }
  if (Node* fg = w.FindDeep("FG")) mFG = fg->GetComponent<Image>();
  for (int i = 0; i < 4; ++i) mPosList.push_back(w.FindDeep("Pos" + std::to_string(i)));
  mSign = w.FindDeep("Sign");
}

void PushLvTipWindow_Prize::Start() {
  if (mButtonPlay) mButtonPlay->OnClick([this] { OnPlayClick(); });
  // The close button and the back action count as Continue, even in a showing that offers Play.
  if (mButtonClose) mButtonClose->OnClick([this] { OnContinueClick(); });
  if (mButtonContinue) mButtonContinue->OnClick([this] { OnContinueClick(); });
  mAc_ESC = [this](Node*) { OnContinueClick(); };
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
}

void PushLvTipWindow_Prize::OnEnable() {
  WindowBase::OnEnable();
  // Runs at every showing, so the animation aims at the win count of that moment.
  ResetWindow();
}

void PushLvTipWindow_Prize::RefreshTexts() {
  Key(mTextTitle, "MysteriousTreasure");
  Key(mText_1, "pushLvText");
  if (mButtonPlay) Key(FindText(mButtonPlay->GetNode(), "Text"), "Play");
  if (mButtonContinue) Key(FindText(mButtonContinue->GetNode(), "Text"), "Continue");
}

void PushLvTipWindow_Prize::Setup(std::function<void()> onPlay, std::function<void()> onContinue) {
  // Read before the move, because a moved-from std::function is left in an unspecified state. An
  // empty onPlay selects the Continue button.
  const bool play = static_cast<bool>(onPlay);
  play_ = std::move(onPlay);
  continue_ = std::move(onContinue);
  if (mButtonPlay) mButtonPlay->GetNode().SetActive(play);
  if (mButtonContinue) mButtonContinue->GetNode().SetActive(!play);
}

void PushLvTipWindow_Prize::ResetWindow() {
  // Lets Leave work again after the previous close.
  leaving_ = false;
  PushLevelManager::Instance().MarkIntroSeen();
  UIHelper::UI_Open(mUI, mBG);
  const StageLook look = LookFor(PushLevelManager::Instance().WinCount());
  // The plates keep last showing's stage until the bar has arrived.
  if (mSign && look.marker < int(mPosList.size()) && mPosList[size_t(look.marker)])
    LocalMoveTo(*mSign, mPosList[size_t(look.marker)]->LocalPosition(), kMoveSeconds, Ease::OutBack).SetDelay(kMoveDelay).Run();
  // The highlight is captured by value, since look is gone by the time the fill ends. Without a
  // fill image there is nothing to wait for and the plates switch at once.
  if (mFG)
    FillTo(*mFG, look.fill, kMoveSeconds, Ease::OutSine)
        .SetDelay(kMoveDelay)
        .OnComplete([this, h = look.highlighted] { ShowStage(h); })
        .Run();
  else
    ShowStage(look.highlighted);
}

// Exactly one plate of each pair is on. With -1 no index matches, so all the plain plates show.
void PushLvTipWindow_Prize::ShowStage(int highlighted) {
  for (int i = 0; i < int(mNormalBgList.size()); ++i)
    if (mNormalBgList[size_t(i)]) mNormalBgList[size_t(i)]->SetActive(i != highlighted);
  for (int i = 0; i < int(mBgList.size()); ++i)
    if (mBgList[size_t(i)]) mBgList[size_t(i)]->SetActive(i == highlighted);
}

void PushLvTipWindow_Prize::Leave(std::function<void()>& callback) {
  if (leaving_) return;  // one close per showing, however many taps
  leaving_ = true;
  AudioManager::Instance().PlaySound(kClickSound);
  // Emptying the member here means a later showing cannot run this callback again. The local copy
  // travels inside the closing lambda, which does not capture the window object.
  std::function<void()> run = std::move(callback);
  callback = nullptr;
  // The callback runs after HideWindow, so whatever it opens comes after this window has been told
  // to hide.
  UIHelper::UI_Close(mUI, mBG, [run = std::move(run)] {
    PanelHelper::Instance().HideWindow(kType);
    if (run) run();
  });
}

void PushLvTipWindow_Prize::OnPlayClick() {
  // Drops the callback that was not chosen, so it does not linger into the next showing. A late
  // tap during the close does no harm, as Leave has already moved the chosen one out.
  continue_ = nullptr;
  Leave(play_);
}

void PushLvTipWindow_Prize::OnContinueClick() {
  play_ = nullptr;
  Leave(continue_);
}

}  // namespace pf

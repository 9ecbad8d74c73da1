/*
 * Runs a corner menu whose buttons slide out of the continue button and fold back into it. Awake
 * stores the resting places, OnEnable starts from the folded state and tweens towards them, and
 * Close tweens the other way before a delayed call hides the window. closing_ is the shared lock:
 * once a close or a leave has begun, further taps only click. Tweens belong to the nodes they move
 * and the delayed hide to the window, so StopMotion can end them by owner; OnDisable uses that and
 * restores scales and backdrop.
 */
#include "level_ui/game_pause_window.hpp"

#include "engine/motion/sequence.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/services/safe_area_manager.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "level_ui/game_window.hpp"
#include "level_ui/quit_confirm_window.hpp"
#include "player/player_data_manager.hpp"

namespace pf {
namespace {

constexpr const char* kClickSound = "qox_sound_button_clicked";
constexpr float kButtonSize = 96;
constexpr float kCornerMargin = 24;
// Button centres above the strip's bottom edge: continue, then music, sound and leave upwards.
constexpr float kRowHeights[] = {60, 170, 280, 390};

// The root holds a transparent image as the tap area and the pictures sit in a child called group,
// so folding can shrink the art without shrinking the area. With a switch, group gets both an open
// and a close picture and RefreshSwitches shows one of them; offArt is read only in that case.
Node* MakeMenuButton(Node* parent, const char* name, const char* art, float height, bool withSwitch,
                     const char* offArt = nullptr) {
  Node* b = ui::MakeNode(parent, name, {0.5f, 1}, {kButtonSize, kButtonSize});
  b->Rect()->SetAnchoredPosition({0, -height});
  auto* hit = b->AddComponent<Image>();
  hit->SetColor({1, 1, 1, 0});
  hit->SetRaycastTarget(true);
  b->AddComponent<Button>();
  Node* group = ui::MakeStretched(b, "group");
  if (!withSwitch) {
    ui::MakeImage(group, "Icon", art, {0.5f, 0.5f}, {kButtonSize, kButtonSize})->SetRaycastTarget(false);
    return b;
  }
  ui::MakeImage(group, "open", art, {0.5f, 0.5f}, {kButtonSize, kButtonSize})->SetRaycastTarget(false);
  ui::MakeImage(group, "close", offArt, {0.5f, 0.5f}, {kButtonSize, kButtonSize})->SetRaycastTarget(false);
  return b;
}

Tween SizeTo(Node& node, Vec2 size, float seconds) {
  RectTransform* r = node.Rect();
  return To(&node, [r] { return r->SizeDelta(); }, [r](Vec2 v) { r->SetSizeDelta(v); }, size, seconds)
      .SetEase(Ease::OutSine);
}

}  // namespace

void GamePauseWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  Node* bg = ui::MakeStretched(&window, "BG");
  auto* hit = bg->AddComponent<Image>();
  hit->SetColor({0, 0, 0, 0});
  hit->SetRaycastTarget(true);
  bg->AddComponent<Button>();
  Node* black = ui::MakeStretched(&window, "BlackBG");
  auto* dim = black->AddComponent<Image>();
  dim->SetColor({0, 0, 0, 0});
  dim->SetRaycastTarget(false);

  // Canvas y runs down: anchor (1, 1) is the bottom-right corner.
  Node* corner = ui::MakeNode(&window, "RightBottom", {1, 1}, kStripOpen);
  corner->Rect()->SetPivot({1, 1});
  corner->Rect()->SetAnchoredPosition({-kCornerMargin, -kCornerMargin});
  Image* strip = ui::MakeImage(corner, "ImageBG", "art/app/fail/pause_strip.svg", {0.5f, 1}, kStripOpen);
  strip->GetNode().Rect()->SetPivot({0.5f, 1});
  strip->SetSlice({48, 48, 48, 48});
  strip->SetRaycastTarget(true);  // a tap between the buttons is not a tap on the backdrop
  MakeMenuButton(corner, "ButtonRePlay", "art/app/fail/pause_leave.svg", kRowHeights[3], false);
  MakeMenuButton(corner, "ButtonSound", "art/app/fail/pause_sound_on.svg", kRowHeights[2], true,
                 "art/app/fail/pause_sound_off.svg");
  MakeMenuButton(corner, "ButtonMusic", "art/app/fail/pause_music_on.svg", kRowHeights[1], true,
                 "art/app/fail/pause_music_off.svg");
  MakeMenuButton(corner, "ButtonContinue", "art/app/fail/pause_continue.svg", kRowHeights[0], false);
  window.AddComponent<GamePauseWindow>();
}

void GamePauseWindow::Awake() {
  Node& w = GetNode();
  mBG = w.FindChild("BG");
  if (Node* b = w.FindChild("BlackBG")) mBlackBG = b->GetComponent<Image>();
  mRightBottom = w.FindChild("RightBottom");
  mImageBG = w.FindDeep("ImageBG");
  mButtonRePlay = w.FindDeep("ButtonRePlay");
  mButtonSound = w.FindDeep("ButtonSound");
  mButtonMusic = w.FindDeep("ButtonMusic");
  mButtonContinue = w.FindDeep("ButtonContinue");
  // Same order as homes_: index 3 is the continue button, the place the others fold into. The
  // places must be read here, before OnEnable moves the buttons onto it.
  Node* buttons[] = {mButtonRePlay, mButtonSound, mButtonMusic, mButtonContinue};
  for (std::size_t i = 0; i < homes_.size(); ++i)
    if (buttons[i]) homes_[i] = buttons[i]->Rect()->AnchoredPosition();
  if (mRightBottom) cornerHome_ = mRightBottom->Rect()->AnchoredPosition();
}

void GamePauseWindow::Start() {
  auto wire = [](Node* n, std::function<void()> fn) {
    if (n)
      if (auto* b = n->GetComponent<Button>()) b->OnClick(std::move(fn));
  };
  wire(mButtonRePlay, [this] { RePlay_Click(); });
  wire(mButtonSound, [this] { ToggleSound(); });
  wire(mButtonMusic, [this] { ToggleMusic(); });
  wire(mButtonContinue, [this] { Close(); });
  wire(mBG, [this] { Close(); });
  mAc_ESC = [this](Node*) { Close(); };
  PlaceCorner(GameWindow::BannerPossible());
  // A purchase that removes the adverts takes the banner away: the corner comes down.
  PlayerDataManager::Instance().mAc_Banner.Connect(*this, [this] { PlaceCorner(false); });
}

// Works from the stored cornerHome_, not the current position, so a second call replaces the lift
// instead of adding to it. With the home at y -24 and a bottom inset of 20, no banner gives -24 -
// 20 = -44, which is higher on the screen.
void GamePauseWindow::PlaceCorner(bool withBanner) {
  if (!mRightBottom) return;
  const float lift = GameWindow::BottomLift(SafeAreaManager::Instance().GetBottomInset(), withBanner);
  mRightBottom->Rect()->SetAnchoredPosition({cornerHome_.x, cornerHome_.y - lift});
}

void GamePauseWindow::OnEnable() {
  WindowBase::OnEnable();
  closing_ = false;
  if (mBlackBG) {
    mBlackBG->SetColor({0, 0, 0, 0});
    FadeTo(*mBlackBG, kBackdropAlpha, kFanSeconds).Run();
  }
  RefreshSwitches();
  // The three buttons start at the continue button, y -60, and reach their homes in the same 0.2
  // seconds: leave travels 330 units up, music 110.
  const Vec2 from = homes_[3];
  Node* fan[] = {mButtonRePlay, mButtonSound, mButtonMusic};
  for (std::size_t i = 0; i < 3; ++i) {
    Node* b = fan[i];
    if (!b) continue;
    b->Rect()->SetAnchoredPosition(from);
    AnchoredMoveTo(*b->Rect(), homes_[i], kFanSeconds, Ease::OutSine).Run();
    if (Node* g = b->FindChild("group")) {
      g->SetLocalScale(kGroupFolded);
      ScaleTo(*g, 1.f, kFanSeconds, Ease::OutSine).Run();
    }
  }
  if (mImageBG) {
    mImageBG->Rect()->SetSizeDelta(kStripFolded);
    SizeTo(*mImageBG, kStripOpen, kFanSeconds).Run();
  }
}

// Also drops a pending delayed hide, through StopMotion. Button positions and the strip's size are
// left as they are because OnEnable sets them before the next fan-out.
void GamePauseWindow::OnDisable() {
  StopMotion();
  for (Node* b : {mButtonRePlay, mButtonSound, mButtonMusic, mButtonContinue})
    if (b) {
      b->SetLocalScale(1.f);
      if (Node* g = b->FindChild("group")) g->SetLocalScale(1.f);
    }
  if (mBlackBG) mBlackBG->SetColor({0, 0, 0, 0});
  closing_ = false;
}

// The group children are owners of their own scale tweens, so they are ended separately. The last
// call ends what the window itself owns, the delayed hide; Close therefore has to call this before
// it schedules a new one.
void GamePauseWindow::StopMotion() {
  for (Node* n : {mButtonRePlay, mButtonSound, mButtonMusic, mImageBG, static_cast<Node*>(mBlackBG ? &mBlackBG->GetNode() : nullptr)})
    if (n) {
      Tweens().KillOwner(n);
      if (Node* g = n->FindChild("group")) Tweens().KillOwner(g);
    }
  Tweens().KillOwner(this);
}

void GamePauseWindow::RefreshSwitches() {
  const VolumeSettings& s = AudioManager::Instance().Settings();
  auto show = [](Node* button, bool muted) {
    if (!button) return;
    if (Node* open = button->Find("group/open")) open->SetActive(!muted);
    if (Node* close = button->Find("group/close")) close->SetActive(muted);
  };
  show(mButtonSound, s.soundMuted);
  show(mButtonMusic, s.musicMuted);
}

void GamePauseWindow::Close() {
  AudioManager::Instance().PlaySound(kClickSound);
  if (closing_) return;
  closing_ = true;
  // A close during the fan-out turns it round from where it is.
  StopMotion();
  if (mBlackBG) FadeTo(*mBlackBG, 0.f, kFanSeconds).Run();
  for (Node* b : {mButtonRePlay, mButtonSound, mButtonMusic}) {
    if (!b) continue;
    AnchoredMoveTo(*b->Rect(), homes_[3], kFanSeconds, Ease::OutSine).Run();
    if (Node* g = b->FindChild("group")) ScaleTo(*g, kGroupFolded, kFanSeconds, Ease::OutSine).Run();
  }
  if (mImageBG) SizeTo(*mImageBG, kStripFolded, kFanSeconds).Run();
  // 0.3 seconds leaves 0.1 after the 0.2-second fold, so the motion is finished when the window
  // goes.
  Sequence{}.AppendInterval(kCloseSeconds).Call([] { PanelHelper::Instance().HideWindow(kType); }).Run(this);
}

void GamePauseWindow::ToggleSound() { Toggle(&VolumeSettings::soundMuted); }

void GamePauseWindow::ToggleMusic() { Toggle(&VolumeSettings::musicMuted); }

// Takes which flag to flip as a member pointer, so both switches share one path. The settings are
// copied, one flag is changed and the whole set goes back, which keeps the other values. The click
// is asked for before the flip, so under the old setting.
void GamePauseWindow::Toggle(bool VolumeSettings::*muted) {
  AudioManager& audio = AudioManager::Instance();
  audio.PlaySound(kClickSound);
  if (closing_) return;
  VolumeSettings s = audio.Settings();
  s.*muted = !(s.*muted);
  audio.SetVolumeSettings(s);  // saves the flags
  RefreshSwitches();
}

void GamePauseWindow::RePlay_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  if (closing_) return;
  closing_ = true;
  // No StopMotion and no fold: the menu stays as it stands and is hidden 0.1 seconds after the
  // tap, while the quit confirmation is opened right away.
  Sequence{}.AppendInterval(kLeaveHideSeconds).Call([] { PanelHelper::Instance().HideWindow(kType); }).Run(this);
  QuitConfirmWindow::OpenForLevel();
}

}  // namespace pf

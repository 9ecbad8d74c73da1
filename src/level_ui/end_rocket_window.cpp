/*
 * Runs the bonus after a won level: logo and coins, a missile for each picked cell, then the
 * boosters on the board, and last the close callback. Fill builds the nodes, Awake finds them
 * again by name, and OnEnable starts ShowAnimation, which awaits CreateElement and FireBoosters in
 * turn. The board is reached through the shared sHost, and the missiles list ties together
 * launches, hits and the payment on a skip. Both the natural end and OnSkip leave through
 * CloseAndContinue, where closing_ lets only the first one act.
 */
#include "level_ui/end_rocket_window.hpp"

#include <algorithm>

#include "board/core/game_play.hpp"
#include "board/effects/end_level_bonus.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/safe_area_manager.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "level_ui/game_window.hpp"
#include "level_ui/gold_get_widget.hpp"
#include "level_ui/victory_label.hpp"

namespace pf {

EndRocketWindow* EndRocketWindow::sInstance = nullptr;
// ShowAnimation checks the host and its board once after the logo; CreateElement, WaitSettled and
// FireBoosters then use them unchecked, so both must stay set until the sequence ends or is
// stopped.
EndRocketHost* EndRocketWindow::sHost = nullptr;

namespace {

constexpr Vec2 kLogoSize{560, 300};
constexpr Vec2 kMissileSize{64, 64};
constexpr float kSkipY = -120;  // above the bottom edge, before the HUD's bar is known
constexpr float kSkipAboveBar = 50;
constexpr float kLogoScale = 0.8f;


}  // namespace

void EndRocketWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  Node* bg = ui::MakeStretched(&window, "ImageBG");
  bg->AddComponent<Image>()->SetColor({0, 0, 0, 0});
  // The whole screen is the skip button: a player taps anywhere to skip.
  Node* skip = ui::MakeStretched(&window, "ButtonSkip");
  // The image is invisible and gives the button its full-screen area to tap.
  auto* skipImage = skip->AddComponent<Image>();
  skipImage->SetColor({0, 0, 0, 0});
  skip->AddComponent<Button>();
  MakeVictoryLabel(skip, "TextSkip", "Tap to skip", 44, {0.5f, 1}, {600, 70})->GetNode().Rect()->SetAnchoredPosition(
      {0, kSkipY});

  Image* logo = ui::MakeImage(bg, "Logo", "art/app/victory/win_logo.svg", {0.5f, 0.4f}, kLogoSize);
  logo->SetRaycastTarget(false);
  MakeVictoryLabel(&logo->GetNode(), "TextLogo", "Well done!", 58, {0.5f, 0.62f}, {440, 90});
  logo->GetNode().SetActive(false);
  GoldGetWidget::Build(*bg, {0, 230});
  // Added last, so the children that Awake looks up by name already exist.
  window.AddComponent<EndRocketWindow>();
}

EndRocketWindow::EndRocketWindow() { sInstance = this; }

EndRocketWindow::~EndRocketWindow() {
  // If a newer window has taken over the pointer, destroying the older one must not clear it.
  if (sInstance == this) sInstance = nullptr;
}

void EndRocketWindow::Awake() {
  Node& w = GetNode();
  if (Node* bg = w.FindChild("ImageBG")) {
    mImageBG = bg->GetComponent<Image>();
    mLogo = bg->FindChild("Logo");
    if (Node* gold = bg->FindChild(GoldGetWidget::kName)) mGoldGetWidget = gold->GetComponent<GoldGetWidget>();
  }
  if (Node* skip = w.FindChild("ButtonSkip")) {
    mButtonSkip = skip->GetComponent<Button>();
    if (Node* t = skip->FindChild("TextSkip")) mTextSkip = t->GetComponent<Text>();
  }
}

void EndRocketWindow::Start() {
  if (mButtonSkip) mButtonSkip->OnClick([this] { OnSkip(); });
  if (mTextSkip) {
    // Clear of the home indicator.
    mTextSkip->GetNode().Rect()->SetAnchoredPosition({0, kSkipY - SafeAreaManager::Instance().GetBottomInset()});
  }
  ApplyTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { ApplyTexts(); });
  mAc_ESC = [](Node*) {};  // the back key does nothing during the bonus
}

void EndRocketWindow::ApplyTexts() {
  if (mTextSkip) cover_layout::ApplyText(*mTextSkip, "TapToSkip");
  if (mLogo)
    if (Node* t = mLogo->FindChild("TextLogo"))
      if (auto* text = t->GetComponent<Text>()) cover_layout::ApplyText(*text, "WELLDONE");
}

bool EndRocketWindow::Shown() const { return GetNode().ActiveInHierarchy(); }

// Counts missiles launched but not yet landed; OnSkip passes it on so that their moves are still
// paid.
int EndRocketWindow::MissilesInFlight() const { return int(missiles.size()); }

void EndRocketWindow::OnEnable() {
  WindowBase::OnEnable();
  // The window object can be shown again, and a flag left set from the last closing would make
  // CloseAndContinue return without closing.
  closing_ = false;
  targets.clear();
  if (sHost && sHost->board) {
    GameStatus& s = sHost->board->Status();
    // With 30 moves allowed and 22 used, the counter starts the bonus at 8.
    s.movesLeft = s.movesAllowed - s.movesUsed;
  }
  // Hides the hint too, as it is a child of the button. ShowAnimation turns both on again once the
  // logo appears, so there is no skipping before that.
  if (mButtonSkip) mButtonSkip->GetNode().SetActive(false);
  // The hint sits above the HUD's booster bar, which a banner and the safe area lift.
  if (mTextSkip) {
    auto* canvas = GetNode().GetComponent<Canvas>();
    const float inset = canvas ? canvas->SafeInsets().bottom : 0;
    // The hint's offset is negative because y runs down from the bottom anchor: a lift and bar of
    // 200 together put it at -(200 + 50) = -250.
    const float bar = GameWindow::BottomLift(inset, GameWindow::BannerPossible()) + GameWindow::kBottomHeight;
    mTextSkip->GetNode().Rect()->SetAnchoredPosition({0, -(bar + kSkipAboveBar)});
  }
  sequence_ = Tasks().Start(this, ShowAnimation());
}

void EndRocketWindow::OnDisable() {
  // The sequence stops before the lists are cleared, so no later step launches a missile into a
  // hidden window.
  sequence_.Stop();
  sequence_ = {};
  // The pulse loops without end and has to be killed by hand.
  skipPulse_.Kill();
  for (Node* m : missiles) m->Destroy();
  missiles.clear();
  targets.clear();
  if (mLogo) mLogo->SetActive(false);
  if (mGoldGetWidget) mGoldGetWidget->Hide();
  if (mButtonSkip) mButtonSkip->GetNode().SetActive(false);
}

// The steps run strictly one after another, so stopping sequence_ ends the bonus at whichever wait
// it has reached.
Task EndRocketWindow::ShowAnimation() {
  if (mGoldGetWidget) mGoldGetWidget->Show(sHost && sHost->board ? sHost->board->Status().winCoins : 0);
  co_await NextFrame();
  if (mLogo) {
    mLogo->SetActive(true);
    mLogo->SetLocalScale(0.2f);
    ScaleTo(*mLogo, kLogoScale, 0.3f, Ease::OutBack).Run();
  }
  if (mImageBG) mImageBG->SetColor({0, 0, 0, kBackdropAlpha});
  AudioManager::Instance().StopMusic();
  AudioManager::Instance().PlaySound("qox_game_win");
  if (mButtonSkip) {
    mButtonSkip->GetNode().SetActive(true);
    if (mTextSkip) {
      Node& label = mTextSkip->GetNode();
      // An earlier pulse may have been killed halfway; starting from 1 keeps the swing between 1
      // and 1.2.
      label.SetLocalScale(1.f);
      skipPulse_ = ScaleTo(label, 1.2f, 0.5f).Run();
      skipPulse_.SetLoops(kEndlessLoops, LoopType::Yoyo);
    }
  }
  co_await Seconds(kLogoSeconds);
  HideLogo();
  // Without a board there is no bonus to play, but the callback still runs so that the flow after
  // the level goes on.
  if (!sHost || !sHost->board) {
    CloseAndContinue();
    co_return;
  }
  GamePlay& board = *sHost->board;
  const GameStatus& s = board.Status();
  if (s.movesAllowed - s.movesUsed < 1) {
    // Nothing to launch: the boosters already on the board fire once it has settled.
    co_await WaitSettled();
    co_await FireBoosters(false);
    co_return;
  }
  // The targets are all picked before the first launch, so a cell may have changed by the time its
  // missile lands.
  targets = damage::EndLevelBonus(board).PickMissileTargets();
  co_await CreateElement();
  co_await Seconds(kBeforeBoosters);
  co_await FireBoosters(true);
}

void EndRocketWindow::HideLogo() {
  if (mLogo) mLogo->SetActive(false);
  if (mGoldGetWidget) mGoldGetWidget->Hide();
  if (mImageBG) mImageBG->SetColor({0, 0, 0, 0});
}

// Divides screen pixels by the canvas scale: x = 540 at a factor of 1.5 becomes 360. A missing
// canvas or a factor of 0 counts as 1, which avoids dividing by zero.
Vec2 EndRocketWindow::ScreenToCanvas(Vec2 screen) const {
  const auto* canvas = GetNode().GetComponent<Canvas>();
  const float k = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.f;
  return {screen.x / k, screen.y / k};
}

Task EndRocketWindow::CreateElement() {
  // Missiles start from this corner point when the host cannot tell where the moves counter is.
  Vec2 start{0, 0};
  if (sHost->movesCanvasPoint)
    if (auto p = sHost->movesCanvasPoint()) start = *p;
  damage::EndLevelBonus bonus(*sHost->board);
  while (!targets.empty()) {
    const GridPos cell = targets.front();
    targets.erase(targets.begin());
    LaunchMissile(cell, start);
    AudioManager::Instance().PlaySound("qox_sound_MoveNumToMissile");
    // Spending at launch shifts the move from the moves left to the missiles in flight, so a skip
    // counts it once: of 5 moves with 2 missiles in the air, 3 + 2 are paid.
    bonus.SpendMove();  // the moves counter shows one move less
    co_await Seconds(kMissileInterval);
  }
}

void EndRocketWindow::LaunchMissile(GridPos cell, Vec2 from) {
  Image* image = ui::MakeImage(&GetNode(), "Missile", "art/app/victory/missile.svg", {0, 0}, kMissileSize);
  image->SetRaycastTarget(false);
  Node* missile = &image->GetNode();
  missile->SetWorldPosition(from);
  missiles.push_back(missile);
  // Without a known screen point for the cell the missile stays where it started, yet still lands
  // and hits the cell.
  Vec2 end = from;
  if (sHost->cellScreenPoint)
    if (auto p = sHost->cellScreenPoint(cell)) end = ScreenToCanvas(*p);
  ScaleTo(*missile, 0.1f, kMissileFlight, Ease::OutCubic).Run();
  MoveTo(*missile, end, kMissileFlight, Ease::OutSine).Run().OnComplete([this, missile, cell] {
    auto it = std::find(missiles.begin(), missiles.end(), missile);
    // A skip or a hidden window empties the list, and a missile no longer in it must not hit the
    // board.
    if (it == missiles.end()) return;
    // Taken off the list before the hit, so the missile is not counted as in flight once it has
    // landed.
    missiles.erase(it);
    OnMissileHit(cell);
    missile->Destroy(0.05);
  });
}

void EndRocketWindow::OnMissileHit(GridPos cell) {
  if (!sHost || !sHost->board) return;
  // The cube may have gone meanwhile; the missile still spent its move.
  damage::EndLevelBonus(*sHost->board).Land(cell);
  AudioManager::Instance().PlaySound("qox_sound_jichuxiaochu");
}

Task EndRocketWindow::WaitSettled() {
  // Polls until no input lock or effect is left, the board is stable and the host, if it has a
  // say, reports idle. There is no time limit.
  co_await Until([] {
    const GameStatus& s = sHost->board->Status();
    return s.inputLock <= 0 && s.effectCount <= 0 && sHost->board->IsBoardStable() &&
           (!sHost->boardIdle || sHost->boardIdle());
  });
}

Task EndRocketWindow::FireBoosters(bool sorted) {
  GamePlay& board = *sHost->board;
  std::vector<int> ids = damage::EndLevelBonus(board).BoosterIds();
  if (!sorted) {
    // The boosters a level ended with fire in the order they are listed, not by gravity.
    std::vector<int> listed;
    // Groups by kind first and keeps the element order within a kind: bomb 4, rocket 7, rocket 2
    // become 7, 2, 4.
    for (EItemType kind : {EItemType::rocket, EItemType::bomb, EItemType::colorBall})
      for (const ElementData& e : board.Elements())
        if (e.alive && e.kind == kind) listed.push_back(e.index);
    ids = std::move(listed);
  }
  while (board.TriggerFirstProp(ids)) co_await Seconds(kBoosterInterval);
  // Triggering a booster only starts its effects; the window stays until they have played out and
  // the board is at rest.
  co_await WaitSettled();
  CloseAndContinue();
}

void EndRocketWindow::CloseAndContinue() {
  if (closing_) return;
  closing_ = true;
  // The callback is moved out before the window hides, so it runs at most once and may set a new
  // closeCallback without having it overwritten here.
  auto done = std::move(closeCallback);
  closeCallback = nullptr;
  PanelHelper::Instance().HideWindow(kType);
  if (done) done();
}

void EndRocketWindow::OnSkip() {
  if (closing_ || !Shown()) return;
  AudioManager::Instance().PlaySound("qox_sound_button_clicked");
  // Stopped before paying, otherwise the sequence could spend another move or fire a booster that
  // the skip has already paid for.
  sequence_.Stop();
  if (sHost && sHost->board) {
    // Pays what the bonus would have: the boosters on the board, a rocket per move left and
    // per missile still in the air.
    damage::EndLevelBonus(*sHost->board).Skip(MissilesInFlight());
    // Removed only after the payment has counted them; clearing the list also keeps a late arrival
    // from hitting the board.
    for (Node* m : missiles) m->Destroy();
    missiles.clear();
  }
  CloseAndContinue();
}

}  // namespace pf

/*
 * Shows a full-screen card for a fixed time and then takes it away. OnEnable restarts the
 * count-down, and Update ticks it and redraws the bar and the number until it runs out, when it
 * hides the window. OnDisable then reports the end to the desktop device, so every way of closing
 * goes through the same report. The flag closed_ stops the ticking between the hide request and
 * the next showing.
 */
#include "platform/standin/stand_in_interstitial_window.hpp"

#include "frame/localization/localization_manager.hpp"
#include "frame/windows/panel_helper.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "platform/native/desktop_device.hpp"
#include "platform/standin/stand_in_layout.hpp"

namespace pf {
namespace {
constexpr Vec2 kCardSize{560, 560};
constexpr Vec2 kCardPosition{0, -100};
constexpr Vec2 kTitlePosition{0, -460};
constexpr Vec2 kProgressSize{480, 48};
constexpr Vec2 kProgressPosition{0, 280};
constexpr Vec2 kCountdownPosition{0, 360};
constexpr const char* kCountdownKey = "StandInInterstitialCountdown";
}  // namespace

void StandInInterstitialWindow::Fill(Node& window) {
  using namespace stand_in_layout;
  MakeCanvas(window, kSortingOrder);
  MakeBackdrop(window, "art/platform/interstitial_backdrop.svg");
  ui::MakeImage(&window, "ImageCard", "art/platform/interstitial_card.svg", {0.5f, 0.5f}, kCardSize)
      ->GetNode()
      .Rect()
      ->SetAnchoredPosition(kCardPosition);
  MakeLabel(&window, "TextTitle", "Advert", 56, kTitlePosition, {600, 80}, true);
  MakeProgressBar(window, kProgressPosition, kProgressSize);
  // The English text is a placeholder; the first RefreshTexts replaces it with the real number of
  // seconds.
  MakeLabel(&window, "TextCountdown", "Closes in 3 s", 40, kCountdownPosition, {600, 60}, true);
  window.AddComponent<StandInInterstitialWindow>();
}

void StandInInterstitialWindow::Awake() {
  Node& n = GetNode();
  if (Node* c = n.FindChild("TextTitle")) mTextTitle = c->GetComponent<Text>();
  if (Node* c = n.FindChild("TextCountdown")) mTextCountdown = c->GetComponent<Text>();
  if (Node* c = n.FindDeep("ImageProgress")) mImageProgress = c->GetComponent<Image>();
}

void StandInInterstitialWindow::Start() {
  // An empty handler, so the back key is taken here and does nothing.
  mAc_ESC = [](Node*) {};
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
}

void StandInInterstitialWindow::OnEnable() {
  WindowBase::OnEnable();
  // The restart must come before RefreshTexts, which draws from the time left; otherwise the card
  // would open with the finished bar of the last showing.
  countdown_.Restart(kStandInInterstitialSeconds);
  closed_ = false;
  RefreshTexts();
}

void StandInInterstitialWindow::OnDisable() {
  // However it went (its own close, a driver close, a scene switch), the advert is over.
  closed_ = true;
  // Without a desktop device there is nobody to tell, and the window just closes.
  if (DesktopDevice* device = stand_in_layout::Desktop()) device->CloseInterstitial();
}

void StandInInterstitialWindow::Update(const FrameClock& clock) {
  if (closed_) return;
  // Unscaled time keeps the advert running out even when the game's time scale is zero.
  if (countdown_.Tick(clock.UnscaledDelta())) {
    // Set before the hide, so a further Update cannot ask for it a second time.
    closed_ = true;
    PanelHelper::Instance().HideWindow(kType);
    return;
  }
  countdown_.Show(mImageProgress, mTextCountdown, kCountdownKey);
}

void StandInInterstitialWindow::RefreshTexts() {
  stand_in_layout::ApplyText(mTextTitle, "StandInAdvert");
  // A new language changes the sentence but not the number, so the text has to be forced here.
  countdown_.ShowAnew(mImageProgress, mTextCountdown, kCountdownKey);
}

}  // namespace pf

/*
 * Builds and drives two dialogs over the same account login: one logs in or out, the other offers
 * a new try after a failure. Fill creates the nodes, and Awake finds them again by name through
 * BindCommon, so a renamed node has to change in both places. Clicks go to the NativeBridge; the
 * first window reads its login state again about once a second, while the second closes itself
 * before it starts a login. Of the two route buttons, one is shown at a time.
 */
#include "platform/social/login_windows.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/social/social_ui.hpp"
#include "platform/standin/stand_in_layout.hpp"

namespace pf {
namespace {

constexpr Vec2 kPanelSize{620, 780};
constexpr Vec2 kRouteButtonSize{440, 112};
constexpr float kDescWidth = 540;

// Title, picture and description, the same in both windows.
void FillHead(Node* ui, const char* picture) {
  using stand_in_layout::MakeLabel;
  // The title's y is -780 / 2 + 80 = -310, which is 80 units inside the panel's edge at -390.
  MakeLabel(ui, "TextTitle", "", 50, {0, -kPanelSize.y / 2 + 80}, {380, 72}, false);
  social_ui::MakePicture(ui, "ImagePicture", picture, {0, -170}, {220, 180});
  Text* desc = MakeLabel(ui, "TextDesc", "", 32, {0, 20}, {kDescWidth, 150}, false);
  desc->SetWrap(true);
}

void FillRoutes(Node* ui) {
  social_ui::MakeSignButton(ui, "ButtonFacebookLogIn", "art/ui/button_blue.svg", "fb_sign.svg", {0, 190},
                            kRouteButtonSize);
  Button* other = social_ui::MakeSignButton(ui, "ButtonIOSLogIn", "art/ui/button_grey.svg", "ios_sign.svg", {0, 190},
                                            kRouteButtonSize);
  // Both route buttons sit at {0, 190}, so this one starts hidden, and code that shows it has to
  // hide the other.
  other->GetNode().SetActive(false);
  social_ui::MakeCloseButton(ui, kPanelSize);
}

// A template because the two windows declare members of the same names separately, with no shared
// base that holds them. A member renamed in one window has to be renamed in the other as well.
template <class W>
void BindCommon(W& w) {
  Node& n = w.GetNode();
  w.mUI = n.FindChild("UI");
  w.mBG = n.FindChild("BG");
  w.mTextTitle = FindText(n, "TextTitle");
  w.mTextDesc = FindText(n, "TextDesc");
  w.mButtonClose = FindButton(n, "ButtonClose");
  w.mButtonFacebookLogIn = FindButton(n, "ButtonFacebookLogIn");
  w.mTextFacebookLogIn = social_ui::Label(w.mButtonFacebookLogIn);
  w.mButtonIOSLogIn = FindButton(n, "ButtonIOSLogIn");
  w.mTextIOSLogIn = social_ui::Label(w.mButtonIOSLogIn);
  // The handlers hold a reference to the window, so they must not run after it is gone. A button
  // that was not found stays null and gets no handler.
  if (w.mButtonFacebookLogIn) w.mButtonFacebookLogIn->OnClick([&w] { w.FacebookLogIn_Click(); });
  if (w.mButtonIOSLogIn) w.mButtonIOSLogIn->OnClick([&w] { w.IOSLogIn_Click(); });
  if (w.mButtonClose) w.mButtonClose->OnClick([&w] { w.Close_Click(); });
  w.mAc_ESC = [&w](Node*) { w.Close_Click(); };
}

}  // namespace

// ---- LogInWindow ----

void LogInWindow::Fill(Node& window) {
  Node* ui = social_ui::MakeDialog(window, kSortingOrder, kPanelSize);
  FillHead(ui, "save_data.svg");
  FillRoutes(ui);
  window.AddComponent<LogInWindow>();
}

void LogInWindow::Awake() {
  sInstance = this;
  BindCommon(*this);
}

void LogInWindow::OnDestroy() {
  // Another window may have put itself here in its own Awake; only the one still registered clears
  // the pointer.
  if (sInstance == this) sInstance = nullptr;
}

void LogInWindow::Start() {
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
}

void LogInWindow::OnEnable() {
  WindowBase::OnEnable();
  // The same object can be shown again after a close, and with the flag left set its close button
  // would do nothing.
  closing_ = false;
  UIHelper::UI_Open(mUI, mBG);
  RefreshUI();
  // RefreshUI has just run, so the next one is due a full interval from now.
  refresh_wait_ = kRefreshSeconds;
}

// Once a second while open, so the buttons follow a login or logout made elsewhere.
void LogInWindow::Update(const FrameClock& clock) {
  refresh_wait_ -= clock.UnscaledDelta();
  if (refresh_wait_ > 0) return;
  // Starts again from the full interval and drops any overshoot: with 0.01 left and a frame of
  // 0.05 the wait reaches -0.04, and the next one is 1, not 0.96. A long frame therefore causes
  // one refresh, not several.
  refresh_wait_ = kRefreshSeconds;
  RefreshUI();
}

void LogInWindow::RefreshTexts() {
  social_ui::Apply(mTextTitle, "SaveData");
  social_ui::Apply(mTextDesc, "SaveDataDesc");
  // The button labels depend on the login state as well as the language, so they are rewritten
  // there.
  RefreshUI();
}

void LogInWindow::RefreshUI() {
  NativeBridge& native = Platform().Native();
  // Only the account route exists on this platform; the second route's row stays hidden.
  if (mButtonFacebookLogIn) mButtonFacebookLogIn->GetNode().SetActive(true);
  if (mButtonIOSLogIn) mButtonIOSLogIn->GetNode().SetActive(false);
  social_ui::Apply(mTextFacebookLogIn, native.HasLoginFacebook() ? "LogOut" : "LogIn");
  social_ui::Apply(mTextIOSLogIn, native.HasLoginOtherAccount() ? "LogOut_IOS" : "LogIn_IOS");
}

void LogInWindow::FacebookLogIn_Click() {
  social_ui::PlayClick();
  NativeBridge& native = Platform().Native();
  if (native.HasLoginFacebook()) native.FacebookLogOut();
  else native.FacebookLogin();
  // Shows a state that changed within the call; one that changes later is picked up by Update.
  RefreshUI();
}

void LogInWindow::IOSLogIn_Click() {
  social_ui::PlayClick();
  NativeBridge& native = Platform().Native();
  if (native.HasLoginOtherAccount()) native.LogoutOtherAccount();
  else native.LoginOtherAccount();
}

void LogInWindow::Close_Click() {
  social_ui::PlayClick();
  if (closing_) return;
  closing_ = true;
  UIHelper::UI_Close(mUI, mBG, [] { PanelHelper::Instance().HideWindow(kType); });
}

// ---- LogInFailWindow ----

void LogInFailWindow::Fill(Node& window) {
  Node* ui = social_ui::MakeDialog(window, kSortingOrder, kPanelSize);
  FillHead(ui, "login_failed.svg");
  social_ui::MakePicture(ui, "Fb_Sign", "fb_sign.svg", {-150, -170}, {72, 72});
  // Shares its place with Fb_Sign, so it starts hidden; SetLogInType switches the two together.
  social_ui::MakePicture(ui, "IOS_Sign", "ios_sign.svg", {-150, -170}, {72, 72})->SetActive(false);
  FillRoutes(ui);
  window.AddComponent<LogInFailWindow>();
}

void LogInFailWindow::Awake() {
  sInstance = this;
  BindCommon(*this);
  mFb_Sign = GetNode().FindDeep("Fb_Sign");
  mIOS_Sign = GetNode().FindDeep("IOS_Sign");
}

void LogInFailWindow::OnDestroy() {
  if (sInstance == this) sInstance = nullptr;
}

void LogInFailWindow::Start() {
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
}

void LogInFailWindow::OnEnable() {
  WindowBase::OnEnable();
  closing_ = false;
  // The receiver opens it for a failed account login, the one route here.
  SetLogInType(static_cast<int>(LogInType::facebook));
  UIHelper::UI_Open(mUI, mBG);
}

void LogInFailWindow::SetLogInType(int type) {
  // Checked before the cast, so mLogInType holds one of the two known routes and exactly one of
  // them is shown below.
  if (type != static_cast<int>(LogInType::facebook) && type != static_cast<int>(LogInType::ios)) return;
  mLogInType = static_cast<LogInType>(type);
  const bool facebook = mLogInType == LogInType::facebook;
  if (mButtonFacebookLogIn) mButtonFacebookLogIn->GetNode().SetActive(facebook);
  if (mFb_Sign) mFb_Sign->SetActive(facebook);
  if (mButtonIOSLogIn) mButtonIOSLogIn->GetNode().SetActive(!facebook);
  if (mIOS_Sign) mIOS_Sign->SetActive(!facebook);
}

// The labels are always the log-in ones, whatever the login state, since neither button here logs
// out.
void LogInFailWindow::RefreshTexts() {
  social_ui::Apply(mTextTitle, "TryAgain2");
  social_ui::Apply(mTextDesc, "LogInFailDesc");
  social_ui::Apply(mTextFacebookLogIn, "LogIn");
  social_ui::Apply(mTextIOSLogIn, "LogIn_IOS");
}

// Closes the window and then runs `then`, which may be empty. Once a close has begun, further
// calls return at once and their `then` is dropped, so a quick double press starts one login.
void LogInFailWindow::CloseThen(std::function<void()> then) {
  if (closing_) return;
  closing_ = true;
  UIHelper::UI_Close(mUI, mBG, [then = std::move(then)] {
    // Hidden before `then` runs: if a login failed at once and opened this window again, hiding
    // afterwards would take the new one away.
    PanelHelper::Instance().HideWindow(kType);
    if (then) then();
  });
}

void LogInFailWindow::FacebookLogIn_Click() {
  social_ui::PlayClick();
  CloseThen([] {
    NativeBridge& native = Platform().Native();
    // Asked when the close has finished, not at the click, so a login completed in the meantime is
    // not started twice.
    if (!native.HasLoginFacebook()) native.FacebookLogin();
  });
}

void LogInFailWindow::IOSLogIn_Click() {
  social_ui::PlayClick();
  CloseThen([] {
    NativeBridge& native = Platform().Native();
    if (!native.HasLoginOtherAccount()) native.LoginOtherAccount();
  });
}

void LogInFailWindow::Close_Click() {
  social_ui::PlayClick();
  CloseThen({});
}

}  // namespace pf

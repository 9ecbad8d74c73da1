#include "platform/standin/stand_in_account_window.hpp"

#include <cctype>
#include <utility>

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/native/stand_in_device.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/standin/stand_in_layout.hpp"
#include "platform/standin/stand_in_text_field.hpp"

namespace pf {
namespace {
constexpr Vec2 kPanelSize{640, 1080};
constexpr Vec2 kRowSize{420, 72};
constexpr Vec2 kFieldSize{480, 84};
constexpr Vec2 kButtonSize{250, 100};
constexpr float kFirstRowY = -230;
constexpr float kRowStep = 76;
}  // namespace

bool StandInAccountWindow::NameCharacter(char c) {
  // std::isalnum is undefined for negative values other than EOF, so a char above 127 must be made
  // unsigned first.
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
}

// Accepts codes 33 to 126, which is printable ASCII without the space; bytes of multi-byte
// characters fail whether char is signed or not.
bool StandInAccountWindow::PasswordCharacter(char c) { return c > ' ' && c < 127; }

void StandInAccountWindow::Fill(Node& window) {
  using namespace stand_in_layout;
  Image* panel = MakeSheet(window, kSortingOrder, kPanelSize);
  panel->SetRaycastTarget(true);
  Node* p = &panel->GetNode();
  ui::MakeImage(p, "ImageAccount", "art/app/login/account.svg", {0.5f, 0.5f}, {110, 110})
      ->GetNode()
      .Rect()
      ->SetAnchoredPosition({0, -kPanelSize.y / 2 + 90});
  MakeLabel(p, "TextTitle", "Log in", 46, {0, -kPanelSize.y / 2 + 180}, {560, 64}, false);
  MakeLabel(p, "TextKnown", "", 30, {0, kFirstRowY - 64}, {560, 44}, false);
  // The rows are built hidden and without text; OnEnable shows as many as there are accounts.
  for (int i = 0; i < kAccountRows; ++i) {
    Button* row = MakeTextButton(p, "ButtonAccount_" + std::to_string(i), "art/ui/button_grey.svg", "",
                                 {0, kFirstRowY + i * kRowStep}, kRowSize);
    row->GetNode().SetActive(false);
  }
  // The form starts under the last row: -230 + 5 * 76 - 10 = 140. That puts the fields at 200 and
  // 330, the status at 390 and the buttons at 460, inside a panel whose lower edge is at 540.
  // Another row would push the form down by 76, but not the buttons, which hang from the panel's
  // bottom.
  const float formY = kFirstRowY + kAccountRows * kRowStep - 10;
  MakeLabel(p, "TextName", "Name", 30, {0, formY}, {480, 44}, false);
  StandInTextField::Make(p, "InputName", {0, formY + 60}, kFieldSize, false, kMaxNameLength, NameCharacter);
  MakeLabel(p, "TextPassword", "Password", 30, {0, formY + 130}, {480, 44}, false);
  StandInTextField::Make(p, "InputPassword", {0, formY + 190}, kFieldSize, true, kMaxPasswordLength,
                         PasswordCharacter);
  MakeLabel(p, "TextStatus", "", 28, {0, formY + 250}, {560, 40}, false)->SetColor({0.8f, 0.16f, 0.16f, 1});
  const float buttonsY = kPanelSize.y / 2 - 80;
  MakeTextButton(p, "ButtonConfirm", "art/ui/button_green.svg", "OK", {-140, buttonsY}, kButtonSize);
  MakeTextButton(p, "ButtonCancel", "art/ui/button_grey.svg", "Cancel", {140, buttonsY}, kButtonSize);
  // The component is added after the nodes it looks up by name in Awake.
  window.AddComponent<StandInAccountWindow>();
}

void StandInAccountWindow::Awake() {
  Node& n = GetNode();
  mPanel = n.FindChild("Panel");
  mBackground = n.FindChild("Background");
  mTextTitle = FindText(n, "TextTitle");
  mTextKnown = FindText(n, "TextKnown");
  mTextName = FindText(n, "TextName");
  mTextPassword = FindText(n, "TextPassword");
  mTextStatus = FindText(n, "TextStatus");
  if (Node* f = n.FindDeep("InputName")) mInputName = f->GetComponent<StandInTextField>();
  if (Node* f = n.FindDeep("InputPassword")) mInputPassword = f->GetComponent<StandInTextField>();
  // Enter in the name goes on to the password; enter in the password confirms. Both wait for
  // the next frame, so the field focused next does not take the same typed text.
  if (mInputName) mInputName->OnEnter([this] { pending_enter_ = mInputName; });
  if (mInputPassword) mInputPassword->OnEnter([this] { pending_enter_ = mInputPassword; });
  for (int i = 0; i < kAccountRows; ++i) {
    Button* b = FindButton(n, "ButtonAccount_" + std::to_string(i));
    if (b) b->OnClick([this, i] { PickAccount(i); });
    // A button that was not found is stored as null too, so that the index in the list stays equal
    // to the row number OnEnable uses.
    mButtonAccounts.push_back(b);
  }
  mButtonConfirm = FindButton(n, "ButtonConfirm");
  mButtonCancel = FindButton(n, "ButtonCancel");
  if (mButtonConfirm) mButtonConfirm->OnClick([this] { Confirm_Click(); });
  if (mButtonCancel) mButtonCancel->OnClick([this] { Cancel_Click(); });
  // The back key takes the same path as the cancel button, sound included.
  mAc_ESC = [this](Node*) { Cancel_Click(); };
}

void StandInAccountWindow::Start() {
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
}

void StandInAccountWindow::OnEnable() {
  WindowBase::OnEnable();
  StandInDevice* device = Platform().StandIn();
  // A login may still be running from an earlier showing that was cancelled; the window then opens
  // in the waiting state and Update closes it when the answer comes.
  waiting_ = device && device->LoginInFlight();
  pending_enter_ = nullptr;
  accounts_ = device ? device->KnownAccounts() : std::vector<std::string>{};
  // Only the first five accounts get a row. With two accounts, rows 0 and 1 are shown and rows 2
  // to 4 are hidden and emptied, which also clears names left from the previous showing.
  for (int i = 0; i < kAccountRows; ++i) {
    Button* b = mButtonAccounts[static_cast<std::size_t>(i)];
    if (!b) continue;
    const bool shown = i < static_cast<int>(accounts_.size());
    b->GetNode().SetActive(shown);
    if (Text* t = stand_in_layout::ButtonLabel(b)) {
      t->SetText(shown ? accounts_[static_cast<std::size_t>(i)] : std::string());
      // Account names are not translated, so the row keeps "en" in every language.
      t->SetLanguage("en");
    }
  }
  // The name tried last wins over the first known account, so a player coming back after a failed
  // login need not type it again.
  std::string name = device ? device->LastTriedName() : std::string();
  if (name.empty() && !accounts_.empty()) name = accounts_.front();
  if (mInputName) mInputName->SetText(name);
  // The password field starts empty on each showing, even when the name is filled in.
  if (mInputPassword) mInputPassword->SetText({});
  // Typing starts at the first thing missing: the name if there is none, otherwise the password.
  if (mInputName && name.empty()) mInputName->Focus();
  else if (mInputPassword) mInputPassword->Focus();
  // A running login takes precedence over a pending renewal; null means the status line stays
  // empty.
  status_key_ = waiting_ ? "StandInAccountBusy" : device && device->RenewPending() ? "StandInAccountRenew" : nullptr;
  RefreshTexts();
  UIHelper::UI_Open(mPanel, mBackground);
}

// However the window goes (cancel, back key, a scene switch), a renewal nobody answers ends
// unrenewed, so the posts waiting for it are not held for the rest of the run.
void StandInAccountWindow::OnDisable() {
  // While a login is in flight the renewal is left open, since that login's answer can still
  // settle it.
  if (StandInDevice* device = Platform().StandIn(); device && !device->LoginInFlight()) device->EndRenewal(false);
}

void StandInAccountWindow::Update(const FrameClock&) {
  // The pending field is cleared as it is read, so one press of enter acts once.
  if (StandInTextField* entered = std::exchange(pending_enter_, nullptr)) {
    if (entered == mInputName && mInputPassword) mInputPassword->Focus();
    if (entered == mInputPassword) Confirm_Click();
  }
  // The answer has come (and been posted to the game): the window's work is done.
  if (!waiting_) return;
  StandInDevice* device = Platform().StandIn();
  // Without a device there is no answer to wait for, so that case falls through and closes the
  // window as well.
  if (device && device->LoginInFlight()) return;
  waiting_ = false;
  PanelHelper::Instance().HideWindow(kType);
}

void StandInAccountWindow::RefreshTexts() {
  using stand_in_layout::ApplyText;
  ApplyText(mTextTitle, "StandInAccountTitle");
  ApplyText(mTextKnown, accounts_.empty() ? "StandInAccountNone" : "StandInAccountKnown");
  ApplyText(mTextName, "StandInAccountName");
  ApplyText(mTextPassword, "StandInAccountPassword");
  ApplyText(stand_in_layout::ButtonLabel(mButtonConfirm), "StandInAccountConfirm");
  ApplyText(stand_in_layout::ButtonLabel(mButtonCancel), "StandInCancel");
  // The old status is wiped first because ApplyText leaves a label alone when its key has no text,
  // and because a null status key writes nothing.
  if (mTextStatus) mTextStatus->SetText("");
  if (status_key_) ApplyText(mTextStatus, status_key_);
}

// Only the pointer is stored, so the key must outlive the window's use of it; the callers pass
// string literals.
void StandInAccountWindow::ShowStatus(const char* key) {
  status_key_ = key;
  RefreshTexts();
}

void StandInAccountWindow::PickAccount(int row) {
  stand_in_layout::PlayButtonSound();
  // The sound plays even when the tap is ignored. During a login the fields must stay as they are,
  // and a row past the end of accounts_ has no name to copy.
  if (waiting_ || row < 0 || row >= static_cast<int>(accounts_.size())) return;
  if (mInputName) mInputName->SetText(accounts_[static_cast<std::size_t>(row)]);
  if (mInputPassword) {
    // A password typed for another name does not carry over to the picked account.
    mInputPassword->SetText({});
    mInputPassword->Focus();
  }
}

void StandInAccountWindow::Confirm_Click() {
  stand_in_layout::PlayButtonSound();
  // One login at a time: a second tap or enter before the answer sends nothing.
  if (waiting_) return;
  // Both texts are copied before the password field is cleared below, since the login call still
  // needs them.
  const std::string name = mInputName ? mInputName->GetText() : std::string();
  const std::string password = mInputPassword ? mInputPassword->GetText() : std::string();
  if (name.empty() || password.empty()) {
    ShowStatus("StandInAccountInvalid");
    return;
  }
  StandInDevice* device = Platform().StandIn();
  if (!device) {
    PanelHelper::Instance().HideWindow(kType);
    return;
  }
  // The password goes to the server and is forgotten here.
  if (mInputPassword) mInputPassword->SetText({});
  // The waiting state and its message are set before the request goes out, so they already hold if
  // the device answers within the call.
  waiting_ = true;
  ShowStatus("StandInAccountBusy");
  device->LogInAccount(name, password);
}

void StandInAccountWindow::Cancel_Click() {
  stand_in_layout::PlayButtonSound();
  // A login already sent still ends with its answer; the window just goes.
  waiting_ = false;
  PanelHelper::Instance().HideWindow(kType);
}

}  // namespace pf

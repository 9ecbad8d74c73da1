/*
 * Builds the settings window and routes its taps to audio, native services and other windows. Fill
 * creates the nodes, Awake finds them by name, Start binds the clicks and OnEnable brings the
 * state up to date at each showing. Texts follow the LanguageChanged signal, and the Facebook row
 * is polled about once a second. The language and order entries go through CloseThen, which hides
 * the settings before the next window opens; ShowSettings brings them back.
 */
#include "map/settings/setting_window.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/app_version.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/developer_build.hpp"
#include "frame/services/editor_mode.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "map/home_ui.hpp"
#include "map/privacy_window.hpp"
#include "map/settings/avatar_icon.hpp"
#include "map/settings/language_switch_window.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "player/player_data_manager.hpp"

namespace pf {
namespace {

constexpr const char* kArt = "art/app/settings/";
constexpr Vec2 kPanelSize{640, 1120};
constexpr Vec2 kRowSize{520, 88};
constexpr float kRowSpacing = 14;
constexpr Vec2 kToggleSize{140, 140};
constexpr Vec2 kAvatarSize{112, 112};

std::string Art(const char* name) { return std::string(kArt) + name; }

// A switch with its on look "group/open" and its off look "group/close".
Button* MakeToggle(Node* parent, const char* name, const char* on, const char* off, float x) {
  Button* b = ui::MakeButton(parent, name, Art("toggle_plate.svg"), kToggleSize, {x, 0.35f});
  home_ui::Centre(&b->GetNode());
  // The two images lie on the same spot. RefreshAudioIcons finds them by the paths "group/open"
  // and "group/close" and shows one of them, so these names must stay in step.
  Node* group = ui::MakeStretched(&b->GetNode(), "group");
  ui::MakeImage(group, "open", Art(on), {0.5f, 0.5f}, {96, 96})->SetRaycastTarget(false);
  ui::MakeImage(group, "close", Art(off), {0.5f, 0.5f}, {96, 96})->SetRaycastTarget(false);
  return b;
}

// An entry: its row object holding one wide button with its label in "Text".
void MakeRow(Node* rows, const char* row, const char* button, const char* templateText) {
  // The button sits in a row node of its own, so that ShowRow can hide the parent and the layout
  // closes the gap.
  Node* r = ui::MakeNode(rows, row, {0.5f, 0}, kRowSize);
  Button* b = home_ui::MakeTextButton(r, button, "art/ui/button_blue.svg", kRowSize, {0.5f, 0.5f}, templateText);
  // Long names shrink to one line.
  if (Text* t = home_ui::FindText(b->GetNode(), "Text")) {
    t->SetWrap(false);
    t->SetBestFit(true, 22);
  }
}

// Back from a window the settings opened over their place.
void ShowSettings() { PanelHelper::Instance().OpenWindow(SettingWindow::kType); }

Text* ButtonLabel(Button* b) { return b ? home_ui::FindText(b->GetNode(), "Text") : nullptr; }

void ShowRow(Button* b, bool shown) {
  // Hides the parent, not the button: an empty row left active would still take its place in the
  // layout.
  if (b && b->GetNode().Parent()) b->GetNode().Parent()->SetActive(shown);
}

void SetLabel(Text* label, const char* key) {
  if (label) cover_layout::ApplyText(*label, key);
}

}  // namespace

void SettingWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  home_ui::MakeBackdrop(window);
  Node* ui = home_ui::MakePanel(window, kPanelSize);
  home_ui::MakeLabel(ui, "TextTitle", {0.5f, 0.05f}, {460, 70}, 48, home_ui::kDark);
  home_ui::Centre(&ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.04f})->GetNode());
  // Sound and music.
  Node* music = ui::MakeNode(ui, "MusicGroup", {0.5f, 0.17f}, {520, 200});
  home_ui::Centre(music);
  MakeToggle(music, "ButtonSound", "sound_on.svg", "sound_off.svg", 0.25f);
  MakeToggle(music, "ButtonMusic", "music_on.svg", "music_off.svg", 0.75f);
  home_ui::MakeLabel(music, "TextSound", {0.25f, 0.88f}, {220, 50}, 32, home_ui::kDark);
  home_ui::MakeLabel(music, "TextBGM", {0.75f, 0.88f}, {220, 50}, 32, home_ui::kDark);
  // The player: picture, name and the Facebook entry.
  Node* fb = ui::MakeNode(ui, "FaceBookRow", {0.5f, 0.33f}, {560, 130});
  home_ui::Centre(fb);
  Image* avatarFrame = ui::MakeImage(fb, "AvatarFrame", Art("avatar_frame.svg"), {0.12f, 0.5f}, {128, 128});
  avatarFrame->SetRaycastTarget(false);
  Image* avatar = ui::MakeImage(&avatarFrame->GetNode(), "AinIcon", Art("avatar_default.svg"), {0.5f, 0.5f}, kAvatarSize);
  avatar->SetRaycastTarget(false);
  avatar->GetNode().AddComponent<SettingAinIcon>();
  Text* name = home_ui::MakeLabel(fb, "TextName", {0.42f, 0.5f}, {200, 60}, 28, home_ui::kDark);
  name->SetBestFit(true, 16);
  Button* connect = home_ui::MakeTextButton(fb, "ButtonFaceBook", Art("button_facebook.svg"), {250, 96}, {0.77f, 0.5f},
                                            "Connect");
  ButtonLabel(connect)->SetFontSize(32);
  ButtonLabel(connect)->SetBestFit(true, 18);
  // The entries, top to bottom; hidden rows take no room.
  Node* rows = ui::MakeNode(ui, "Rows", {0.5f, 0.42f}, {kRowSize.x, 520});
  // With the pivot on its top edge, the list hangs down from 0.42 of the panel height instead of
  // being centred there.
  rows->Rect()->SetPivot({0.5f, 0});
  auto* layout = rows->AddComponent<LayoutGroup>(LayoutGroup::Kind::Vertical);
  layout->SetAlignment(TextAlign::Top);
  layout->SetSpacing(kRowSpacing);
  MakeRow(rows, "SaveDataRow", "ButtonSaveData", "Save Data");
  MakeRow(rows, "ContactUsRow", "ButtonContactUs", "Contact Us");
  MakeRow(rows, "LanguageRow", "ButtonLanguage", "Language");
  MakeRow(rows, "RestoreRow", "ButtonRestore", "Restore Purchase");
  MakeRow(rows, "RateRow", "ButtonRate", "Rate");
  MakeRow(rows, "OrderRow", "ButtonOrder", "Order Inquiry");
  MakeRow(rows, "PrivacyRow", "ButtonPrivacy", "Privacy Policy");
  // The version line; in developer builds its hidden spot counts taps.
  home_ui::MakeLabel(ui, "TextVersion", {0.5f, 0.955f}, {400, 44}, 26, home_ui::kDark);
  if constexpr (kDeveloperBuild)
    home_ui::Centre(&ui::MakeButton(ui, "ButtonDebug", "art/app/home/clear.svg", {400, 60}, {0.5f, 0.955f})->GetNode());
  window.AddComponent<SettingWindow>();
}

void SettingWindow::Awake() {
  Node& w = GetNode();
  mBG = w.FindChild("BG");
  mUI = w.FindChild("UI");
  mTextTitle = home_ui::FindText(w, "TextTitleLabel");
  mButtonClose = home_ui::FindButton(w, "ButtonClose");
  mButtonFaceBook = home_ui::FindButton(w, "ButtonFaceBook");
  // ButtonLabel turns a missing button into a null label, and SetLabel skips nulls, so an absent
  // entry needs no special case.
  mTextFaceBook = ButtonLabel(mButtonFaceBook);
  mTextName = home_ui::FindText(w, "TextNameLabel");
  mButtonSaveData = home_ui::FindButton(w, "ButtonSaveData");
  mTextSaveData = ButtonLabel(mButtonSaveData);
  mButtonContactUs = home_ui::FindButton(w, "ButtonContactUs");
  mTextContactUs = ButtonLabel(mButtonContactUs);
  mButtonLanguage = home_ui::FindButton(w, "ButtonLanguage");
  mTextLanguage = ButtonLabel(mButtonLanguage);
  mButtonRestore = home_ui::FindButton(w, "ButtonRestore");
  mTextRestore = ButtonLabel(mButtonRestore);
  mButtonRate = home_ui::FindButton(w, "ButtonRate");
  mTextRate = ButtonLabel(mButtonRate);
  mButtonOrder = home_ui::FindButton(w, "ButtonOrder");
  mTextOrder = ButtonLabel(mButtonOrder);
  mButtonPrivacy = home_ui::FindButton(w, "ButtonPrivacy");
  mTextPrivacy = ButtonLabel(mButtonPrivacy);
  // Stays null where Fill made no such button, as in a player's build.
  mButtonDebug = home_ui::FindButton(w, "ButtonDebug");
  mMusicGroup = w.FindDeep("MusicGroup");
  mButtonSound = home_ui::FindButton(w, "ButtonSound");
  mButtonMusic = home_ui::FindButton(w, "ButtonMusic");
  mTextSound = home_ui::FindText(w, "TextSoundLabel");
  mTextBGM = home_ui::FindText(w, "TextBGMLabel");
  mTextVersion = home_ui::FindText(w, "TextVersionLabel");
  if (Node* icon = w.FindDeep("AinIcon")) mAinIcon = icon->GetComponent<SettingAinIcon>();
}

void SettingWindow::Start() {
  auto bind = [](Button* b, std::function<void()> fn) {
    if (b) b->OnClick(std::move(fn));
  };
  bind(mButtonClose, [this] { Close_Click(); });
  bind(mButtonSound, [this] { Sound_Click(); });
  bind(mButtonMusic, [this] { Music_Click(); });
  bind(mButtonLanguage, [this] { Language_Click(); });
  bind(mButtonFaceBook, [this] { FaceBook_Click(); });
  bind(mButtonContactUs, [this] { ContactUs_Click(); });
  bind(mButtonOrder, [this] { Order_Click(); });
  bind(mButtonPrivacy, [this] { Privacy_Click(); });
  bind(mButtonRate, [this] { Rate_Click(); });
  bind(mButtonSaveData, [this] { SaveData_Click(); });
  bind(mButtonRestore, [this] { Restore_Click(); });
  // A player's build has no developer entry at all.
  if constexpr (kDeveloperBuild) bind(mButtonDebug, [this] { Debug_Click(); });
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
  ShowRow(mButtonRestore, false);
  ShowRow(mButtonRate, true);
  mAc_ESC = [this](Node*) { Close_Click(); };
}

void SettingWindow::OnEnable() {
  WindowBase::OnEnable();
  // CloseThen leaves the flag set; without this reset a window shown again could not be closed.
  closing_ = false;
  // The mute flags may have changed while the window was hidden.
  RefreshAudioIcons();
  UIHelper::UI_Open(mUI, mBG);
  ShowRow(mButtonFaceBook, true);
  ShowRow(mButtonSaveData, false);
  Tasks().Start(this, UpdateFaceBookStatus());
}

void SettingWindow::OnDisable() {
  // A press may leave a button scaled down.
  for (Button* b : {mButtonFaceBook, mButtonContactUs, mButtonLanguage, mButtonRestore, mButtonSaveData, mButtonRate,
                    mButtonPrivacy, mButtonOrder})
    if (b) b->GetNode().SetLocalScale(1.f);
  // Taps count within one showing; leaving the window starts the count again.
  mDebugTapCount = 0;
}

void SettingWindow::RefreshTexts() {
  SetLabel(mTextTitle, "Setting");
  SetLabel(mTextSound, "Sound");
  SetLabel(mTextBGM, "Music");
  SetLabel(mTextLanguage, "Language");
  SetLabel(mTextContactUs, "ContactUs");
  SetLabel(mTextOrder, "OrderInquire");
  SetLabel(mTextPrivacy, "PrivacyPolicy");
  SetLabel(mTextRate, "Rate");
  SetLabel(mTextSaveData, "SaveData");
  SetLabel(mTextRestore, "RestorePurchase");
  // The text comes with its own font, so both are set together; when no text is found, the label
  // stays as it is.
  if (mTextVersion)
    if (auto t = LocalizationManager::Instance().GetTextWith("VersionNumber", std::to_string(kAppVersionCode))) {
      mTextVersion->SetText(t->text);
      mTextVersion->SetLanguage(t->font);
    }
  // The Facebook label depends on both language and login, so a language change must redo it too.
  RefreshFaceBook();
}

void SettingWindow::RefreshAudioIcons() {
  const VolumeSettings& v = AudioManager::Instance().Settings();
  // One of the two looks is active at a time: muted = true hides "open" and shows "close".
  auto looks = [](Button* b, bool muted) {
    if (!b) return;
    if (Node* on = b->GetNode().Find("group/open")) on->SetActive(!muted);
    if (Node* off = b->GetNode().Find("group/close")) off->SetActive(muted);
  };
  looks(mButtonSound, v.soundMuted);
  looks(mButtonMusic, v.musicMuted);
}

void SettingWindow::RefreshFaceBook() {
  NativeBridge& native = Platform().Native();
  const bool in = native.HasLoginFacebook();
  SetLabel(mTextFaceBook, in ? "LogOut" : "Connect");
  if (!mTextName) return;
  // When logged out, name stays empty and so clears the name of the player shown before.
  std::string id, name;
  if (in) native.GetFacebookIdAndName(id, name);
  mTextName->SetText(name);
}

// Polling is needed because FaceBook_Click gets no result from the login call; a changed login
// shows up within about a second.
Task SettingWindow::UpdateFaceBookStatus() {
  for (;;) {
    RefreshFaceBook();
    co_await Seconds(1);
  }
}

void SettingWindow::CloseThen(std::function<void()> then) {
  // A second tap during the animation is dropped together with its follow-up, so two windows
  // cannot both open.
  if (closing_) return;
  closing_ = true;
  UIHelper::UI_Close(mUI, mBG, [this, then = std::move(then)] {
    // The settings are switched off before the follow-up runs, since that may call ShowSettings
    // and open them again; the other order would hide them right after they came back.
    GetNode().SetActive(false);
    if (then) then();
  });
}

void SettingWindow::Close_Click() {
  AudioManager::Instance().PlaySound(home_ui::kClickSound);
  CloseThen(nullptr);
}

// The pointer to member picks the flag, so both toggles share this path. The settings are copied,
// one flag is turned and the whole set is given back, which leaves the other values alone. With
// sound on, soundMuted goes from false to true and the "close" look appears.
void SettingWindow::FlipMute(bool VolumeSettings::*flag) {
  AudioManager& audio = AudioManager::Instance();
  // Played before the flip, so the click falls under the old setting.
  audio.PlaySound(home_ui::kClickSound);
  VolumeSettings v = audio.Settings();
  v.*flag = !(v.*flag);
  audio.SetVolumeSettings(v);  // applies and saves
  RefreshAudioIcons();
}

void SettingWindow::Sound_Click() { FlipMute(&VolumeSettings::soundMuted); }
void SettingWindow::Music_Click() { FlipMute(&VolumeSettings::musicMuted); }

void SettingWindow::Language_Click() {
  AudioManager::Instance().PlaySound(home_ui::kClickSound);
  CloseThen([] {
    // The settings are hidden by now and must return one way or the other: through the language
    // window's close callback, or at once if that window did not open.
    const bool opened = PanelHelper::Instance().OpenWindow(kLanguageWindow, [](Node* w) {
      if (auto* list = w ? w->GetComponent<LanguageSwitchWindow>() : nullptr) list->SetCloseCallback(ShowSettings);
    });
    if (!opened) ShowSettings();
  });
}

void SettingWindow::FaceBook_Click() {
  AudioManager::Instance().PlaySound(home_ui::kClickSound);
  NativeBridge& native = Platform().Native();
  if (native.HasLoginFacebook()) native.FacebookLogOut();
  else native.FacebookLogin();
  // Shows the state right after the call; a login that ends later is picked up by the loop.
  RefreshFaceBook();
}

void SettingWindow::ContactUs_Click() {
  AudioManager::Instance().PlaySound(home_ui::kClickSound);
  // Passes false, where the rating window passes true for a low rating. The settings stay open.
  Platform().Native().OpenCustomerSupport(false);
}

void SettingWindow::Order_Click() {
  AudioManager::Instance().PlaySound(home_ui::kClickSound);
  CloseThen([] {
    // ShowSettings is handed over as the way back, and also runs here when the call reports that
    // no order window opened.
    if (!OpenOrderWindow(ShowSettings)) ShowSettings();
  });
}

void SettingWindow::Privacy_Click() {
  AudioManager::Instance().PlaySound(home_ui::kClickSound);
  // Goes straight to the web page without opening PrivacyWindow, which just lends its address.
  OpenWebPage(PrivacyWindow::kPrivacyUrl);
}

void SettingWindow::Rate_Click() {
  AudioManager::Instance().PlaySound(home_ui::kClickSound);
  // Reports 0, where the rating window reports 1 for a high rating. No stars are asked for here,
  // and the player counts as having rated from this tap on.
  Platform().Native().ReportRate(0);
  PlayerDataManager& data = PlayerDataManager::Instance();
  PlayerInventory inv = data.Inventory();
  inv.SetHasRate(1);
  data.SetInventory(inv);
}

void SettingWindow::SaveData_Click() {
  AudioManager::Instance().PlaySound(home_ui::kClickSound);
  PanelHelper::Instance().OpenWindow(kLogInWindow);
}

void SettingWindow::Restore_Click() { AudioManager::Instance().PlaySound(home_ui::kClickSound); }

void SettingWindow::Debug_Click() {
  if constexpr (!kDeveloperBuild) return;
  // The tap that brings the count to kDebugTaps opens the window and sets the count back to 0, so
  // outside editor mode the next opening needs a full round again.
  ++mDebugTapCount;
  // Editor mode opens it at every tap.
  if (mDebugTapCount < kDebugTaps && !EditorMode::On()) return;
  mDebugTapCount = 0;
  OpenDeveloperWindow();
}

}  // namespace pf

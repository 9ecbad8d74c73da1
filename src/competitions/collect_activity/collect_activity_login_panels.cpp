/*
 * Builds the login panel as a named node tree, then a component on that node finds its parts by
 * the same names and fills in texts and count. The two subclasses differ in description key, count
 * label name and the manager their count comes from. ShowUnder switches the node on or off by
 * login state, and becoming active is what brings the texts and the number up to date.
 */
#include "competitions/collect_activity/collect_activity_login_panels.hpp"

#include <string>

#include "competitions/collect_activity/collect_activity_manager.hpp"
#include "competitions/stars/star_board_element.hpp"
#include "competitions/stars/star_board_list.hpp"
#include "competitions/stars/star_collect_activity_manager.hpp"
#include "competitions/stars/star_window_parts.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/social/rankings/rankings_art.hpp"
#include "platform/social/rankings/rankings_frame.hpp"

namespace pf {

bool CompetitionLoginPanel::LoggedIn() { return Platform().Native().HasLoginFacebook(); }

// The names given to the children here are the ones Awake looks up, so a rename must be made in
// both places. countName must equal the name passed to the component's constructor, otherwise
// mTextNum stays null and no count is written.
Node* CompetitionLoginPanel::Build(Node* list, const char* name, float listHeight, const char* countIcon,
                                   const char* countName) {
  constexpr float kWidth = StarBoardElement::kWidth;
  // The offset puts the panel at the foot of the list: for a list 1000 tall it is 1000 - 180 =
  // 820.
  Node* panel = rankings_frame::TopNode(list, name, listHeight - kHeight, {kWidth, kHeight});
  Image* bg = ui::MakeImage(panel, "BG", rankings_art::Path(rankings_art::kRowSelf), {0.5f, 0.5f}, {kWidth, kHeight});
  bg->SetSlice({40, 40, 40, 40});
  // Top: what the run is about; below, the player and the count, what connecting brings and the button.
  dialog_kit::Paragraph(panel, "Text_1", {0.5f, 0.2f}, {kWidth - 40, 56}, 20)->SetBestFit(true, 12);
  ui::MakeImage(panel, "Icon", rankings_art::Path(rankings_art::kAvatarFriend), {0.09f, 0.6f}, {64, 64})
      ->SetRaycastTarget(false);
  dialog_kit::Label(panel, "TextMe", {0.09f, 0.88f}, {100, 30}, 22);
  ui::MakeImage(panel, "CountIcon", countIcon, {0.22f, 0.56f}, {44, 44})->SetRaycastTarget(false);
  dialog_kit::Label(panel, countName, {0.22f, 0.84f}, {90, 36}, 28);
  dialog_kit::Paragraph(panel, "Text_2", {0.44f, 0.72f}, {160, 70}, 20)->SetBestFit(true, 12);
  Button* login = dialog_kit::TextButton(panel, "ButtonLogIn", {0.82f, 0.7f}, {170, 76}, "art/ui/button_blue.svg");
  if (Text* caption = FindText(login->GetNode(), "Text")) {
    caption->SetFontSize(28);
    caption->SetBestFit(true, 16);
  }
  panel->SetActive(false);
  return panel;
}

// The board gives up 180 units at its bottom while the panel shows and gets them back with 0 once
// the player is logged in, so call this again after the login state changes.
void CompetitionLoginPanel::ShowUnder(StarBoardList* board) {
  const bool out = !LoggedIn();
  GetNode().SetActive(out);
  if (board) board->ReserveBottom(out ? kHeight : 0);
}

void CompetitionLoginPanel::Awake() {
  Node& n = GetNode();
  mText_1 = FindText(n, "Text_1");
  mText_2 = FindText(n, "Text_2");
  mTextMe = FindText(n, "TextMe");
  mTextNum = FindText(n, count_name_);
  mButtonLogIn = FindButton(n, "ButtonLogIn");
}

void CompetitionLoginPanel::Start() {
  if (mButtonLogIn) mButtonLogIn->OnClick([this] { LogIn_Click(); });
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
}

// The count is read here and not followed afterwards; progress gained while the panel is visible
// appears the next time it is enabled.
void CompetitionLoginPanel::OnEnable() {
  RefreshTexts();
  if (mTextNum) {
    mTextNum->SetText(std::to_string(Count()));
    dialog_kit::ApplyLanguageStyle(mTextNum);
  }
}

void CompetitionLoginPanel::RefreshTexts() {
  const std::pair<Text*, const char*> texts[] = {{mText_1, desc_key_}, {mText_2, "CollectActivityUnLogIn_Text_2"},
                                                 {mTextMe, "Me"}};
  for (auto [label, key] : texts)
    if (label) cover_layout::ApplyText(*label, key);
  star_windows::Caption(mButtonLogIn, "Connect");
}

// Login state is checked again at the click, because the panel can still be visible after a login
// that has not yet led to another ShowUnder call.
void CompetitionLoginPanel::LogIn_Click() {
  AudioManager::Instance().PlaySound(star_windows::kClickSound);
  if (!Platform().Native().HasLoginFacebook()) Platform().Native().FacebookLogin();
}

int CollectActivityUnLogInWidget::Count() const { return CollectActivityManager::Instance().Progress; }
int CollectActivityLoginPanel::Count() const { return StarCollectActivityManager::Instance().Progress; }

}  // namespace pf

/*
 * Builds the star-rating window and handles its taps. Fill lays out the nodes, Awake finds them
 * again by name and Start binds the clicks, so a name changed in one place must change in the
 * other. OnEnable resets the state for each showing. A star tap stores the count that Rate_Click
 * later reads to choose between the store and customer support, while rated_ and closing_ keep the
 * two ways of leaving from both taking effect.
 */
#include "map/rating_window.hpp"

#include <string>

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
#include "map/home_ui.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "player/player_data_manager.hpp"

namespace pf {

void RatingWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  home_ui::MakeBackdrop(window);
  Node* ui = home_ui::MakePanel(window, {620, 640});
  home_ui::MakeLabel(ui, "TextTitle", {0.5f, 0.11f}, {520, 70}, 48, home_ui::kDark);
  Text* t1 = home_ui::MakeLabel(ui, "Text_1", {0.5f, 0.3f}, {520, 120}, 32, home_ui::kDark);
  t1->SetWrap(true);
  Node* stars = ui::MakeNode(ui, "Stars", {0.5f, 0.55f}, {540, 100});
  for (int i = 0; i < kStarCount; ++i) {
    // The centres are a fifth of the row apart: 0.1, 0.3, 0.5, 0.7 and 0.9 of 540 units, so the
    // 96-unit stars stand 108 apart with 12 between them.
    const float x = 0.1f + 0.2f * float(i);
    // The name is the star's value, "1" to "5"; StarClick reads the number back from it.
    Button* area = ui::MakeButton(stars, std::to_string(i + 1), "art/app/home/star_empty.svg", {96, 96}, {x, 0.5f});
    home_ui::Centre(&area->GetNode());
    Image* full = ui::MakeImage(&area->GetNode(), "Star", "art/ui/star.svg", {0.5f, 0.5f}, {96, 96});
    full->SetRaycastTarget(false);
    full->GetNode().SetActive(false);
  }
  home_ui::MakeLabel(ui, "Text_2", {0.5f, 0.84f}, {520, 60}, 30, home_ui::kDark);
  home_ui::MakeTextButton(ui, "ButtonRate", "art/ui/button_green.svg", {260, 104}, {0.5f, 0.84f}, "Rate");
  home_ui::Centre(&ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.06f})->GetNode());
  window.AddComponent<RatingWindow>();
}

void RatingWindow::Awake() {
  Node& w = GetNode();
  mBG = w.FindChild("BG");
  mUI = w.FindChild("UI");
  mTextTitle = home_ui::FindText(w, "TextTitleLabel");
  mText_1 = home_ui::FindText(w, "Text_1Label");
  mText_2 = home_ui::FindText(w, "Text_2Label");
  mButtonClose = home_ui::FindButton(w, "ButtonClose");
  mButtonRate = home_ui::FindButton(w, "ButtonRate");
  if (Node* stars = w.FindDeep("Stars"))
    for (const auto& child : stars->Children()) {
      // Both lists grow together, so an index means the same star in each; a missing component
      // leaves a null that the loops over the lists check for.
      mStarBgList.push_back(child->GetComponent<Button>());
      mStarList.push_back(child->FindChild("Star"));
    }
}

void RatingWindow::Start() {
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
  if (mButtonRate) mButtonRate->OnClick([this] { Rate_Click(); });
  for (Button* area : mStarBgList)
    if (area) area->OnClick([this, area] { StarClick(&area->GetNode()); });
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
  mAc_ESC = [this](Node*) { Close_Click(); };
}

void RatingWindow::OnEnable() {
  WindowBase::OnEnable();
  if (mUI) mUI->Rect()->SetAnchoredPosition({0, mUI->Rect()->AnchoredPosition().y});
  UIHelper::UI_Open(mUI, mBG);
  // A window shown again keeps its members, so the last choice and both flags are cleared here;
  // with rated_ left set, neither Rate nor Close would work.
  mSelectedStars = 0;
  rated_ = closing_ = false;
  RefreshStars();
  if (mText_2) mText_2->GetNode().Parent()->SetActive(true);
  if (mButtonRate) mButtonRate->GetNode().SetActive(false);
}

void RatingWindow::RefreshTexts() {
  if (mTextTitle) cover_layout::ApplyText(*mTextTitle, "Rate");
  if (mText_1) cover_layout::ApplyText(*mText_1, "rateText");
  if (mText_2) cover_layout::ApplyText(*mText_2, "ClickTheStar");
  if (mButtonRate)
    if (Text* t = home_ui::FindText(mButtonRate->GetNode(), "Text")) cover_layout::ApplyText(*t, "Rate");
}

void RatingWindow::RefreshStars() {
  // With 3 stars chosen, indices 0, 1 and 2 light up and 3 and 4 go dark; a count of 0 darkens the
  // whole row.
  for (int i = 0; i < static_cast<int>(mStarList.size()); ++i)
    if (mStarList[i]) mStarList[i]->SetActive(i < mSelectedStars);
}

void RatingWindow::StarClick(Node* area) {
  AudioManager::Instance().PlaySound(home_ui::kClickSound);
  // The hint and the button share the line: the button takes over once a star is chosen.
  if (mText_2) mText_2->GetNode().Parent()->SetActive(false);
  if (mButtonRate) mButtonRate->GetNode().SetActive(true);
  if (area && !area->Name().empty()) {
    try {
      // A name that is no number throws, and the earlier count stays.
      mSelectedStars = std::stoi(area->Name());
    } catch (const std::exception&) {
    }
  }
  RefreshStars();
}

void RatingWindow::Rate_Click() {
  AudioManager::Instance().PlaySound(home_ui::kClickSound);
  if (rated_ || closing_) return;
  rated_ = true;  // the window hides at once; a second tap in the same frame rates nothing
  NativeBridge& native = Platform().Native();
  // Four and five stars pass, as kStoreFromStars is 3 and the comparison is strict; three stars go
  // to support.
  if (mSelectedStars > kStoreFromStars) {
    native.ReportRate(1);
    const std::string& token = Platform().Analytics().UnlistedToken(kRateTokenKey);
    if (!token.empty()) native.TrackMilestone(token);
  } else {
    native.OpenCustomerSupport(true);
  }
  GetNode().SetActive(false);
  PlayerDataManager& data = PlayerDataManager::Instance();
  // The inventory is copied, changed and set back whole, so its other values stay as they were.
  // Both the store and the support path come through here.
  PlayerInventory inv = data.Inventory();
  inv.SetHasRate(1);
  data.SetInventory(inv);
}

void RatingWindow::Close_Click() {
  AudioManager::Instance().PlaySound(home_ui::kClickSound);
  // After a rating the window is already hidden, and during the closing animation a second run
  // would start another one.
  if (closing_ || rated_) return;
  closing_ = true;
  UIHelper::UI_Close(mUI, mBG, [this] { GetNode().SetActive(false); });
}

}  // namespace pf

/*
 * Builds and runs the map's foldable left-edge buttons. Build lays out the nodes by name, Awake
 * finds them again and derives the shown and folded positions from the layout, and Start connects
 * clicks and signals. Refresh decides what is visible, while the folded flag, changed only by
 * SetFolded, decides where both groups rest. A click handler first checks the unlock level and
 * shows a tip if the feature is still locked.
 */
#include "map/side_buttons_widget.hpp"

#include <cmath>
#include <numbers>

#include "engine/motion/tween.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/safe_area_manager.hpp"
#include "frame/services/thief_links.hpp"
#include "frame/services/streak_links.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "map/entry_status_routines.hpp"
#include "map/home_ui.hpp"
#include "map/level_preview_window.hpp"
#include "map/simple_info_tip_window.hpp"
#include "player/feature_unlock_config.hpp"
#include "player/player_data_manager.hpp"
#include "player/progress_manager.hpp"
#include "player/push_level_manager.hpp"

namespace pf {

SideButtonsWidget* SideButtonsWidget::Instance = nullptr;

namespace {

constexpr const char* kArt = "art/app/side_buttons/";
// Canvas units. The column stands low on the left edge, clear of the home screen's left
// entries above it and of its bottom bar below; folded, only the tab and a sliver stay.
constexpr Vec2 kGroupSize{124, 260}, kGroupAt{0, 110};
// Folded, the group moves 80 to the left: the plate is that wide (and the tab's overlap), so
// only the tab stays on screen.
constexpr float kPanelWidth = 84, kPanelPad = 24;
constexpr NineSlice kPanelSlice{0, 40, 40, 40};
constexpr Vec2 kButtonsAt{4, 0};
constexpr Vec2 kButtonSize{76, 76};
constexpr float kButtonGap = 26;
// The tab spans 80 to 124, which is the group's full width. The plate ends at 84, so after the
// fold of -80 the tab starts at the screen edge and 4 units of plate remain.
constexpr Vec2 kTabSize{44, 112}, kTabAt{80, 0};
constexpr Vec2 kArrowSize{28, 40};
// The height equals what FitGroup gives a column of one button: 76 plus twice the padding of 24.
constexpr Vec2 kBottomSize{84, 124}, kBottomAt{0, -262};
constexpr Vec2 kLabelSize{80, 30};  // the plate's width: longer names shrink to fit
constexpr float kLabelFont = 18, kLabelMinFont = 11;

// Pairs a button's node name with the localisation key of its label, for RefreshTexts.
struct Label {
  const char* button;
  const char* key;
};
// The home screen's words for the same features.
constexpr Label kLabels[] = {{SideButtonsWidget::kPushLvName, "Treasure"},
                             {SideButtonsWidget::kRankingName, "PlayerRankings"},
                             {SideButtonsWidget::kPuzzleName, "Jigsaw"}};

std::string Art(const char* name) { return std::string(kArt) + name; }
int CurrentIndex() { return ProgressManager::Instance().CurrentLevel(); }

// The label hangs at the button's bottom edge and starts empty. RefreshTexts fills it later by
// looking up the node name "Text", so that name must stay the same in both places.
Button* MakeSideButton(Node* parent, const char* name, const char* art) {
  Button* b = ui::MakeButton(parent, name, Art(art), kButtonSize);
  Node* holder = ui::MakeNode(&b->GetNode(), "TextHolder", {0.5f, 1}, kLabelSize);
  Text* t = home_ui::MakeNumber(holder, "Text", "", kLabelFont);
  t->SetLanguage(LocalizationManager::Instance().GetFont());
  t->SetBestFit(true, kLabelMinFont);
  return b;
}

// Gives null both for a missing node and for a node without a Button, which is why the code using
// the result checks it first.
Button* FindButtonNamed(Node& root, const char* name) {
  Node* n = root.FindDeep(name);
  return n ? n->GetComponent<Button>() : nullptr;
}

void Show(Button* b, bool shown) {
  if (b) b->GetNode().SetActive(shown);
}

// Below the feature's unlock level a tip names the level, else the feature opens.
bool TipIfLocked(int unlockLevel) {
  // The unlock level itself counts as unlocked: with 20, index 19 gets the tip and index 20 opens
  // the feature.
  if (CurrentIndex() >= unlockLevel) return false;
  const std::string tip = SideButtonsWidget::UnlockTipText(unlockLevel);
  if (!tip.empty()) SimpleInfoTipWindow::Show(tip);
  // True even when the tip had no text, so a locked feature stays closed without a message.
  return true;
}

}  // namespace

// The component is added last, so the children that Awake looks up by name already exist whenever
// it runs. Renaming a node here breaks that lookup, and the matching member then stays null.
SideButtonsWidget* SideButtonsWidget::Build(Node& overlay) {
  Node* root = ui::MakeStretched(&overlay, "SideButtons");
  Node* group = ui::MakeNode(root, "Group", {0, 0.5f}, kGroupSize);
  // Pivoted at the left middle, so a change of height in FitGroup grows the column evenly up and
  // down and leaves its left edge in place.
  group->Rect()->SetPivot({0, 0.5f});
  group->Rect()->SetAnchoredPosition(kGroupAt);
  Image* panel = ui::MakeImage(group, "Panel", Art("panel.svg"), {0, 0.5f}, {kPanelWidth, kGroupSize.y});
  panel->GetNode().Rect()->SetPivot({0, 0.5f});
  panel->SetSlice(kPanelSlice);
  // The plate is only a backdrop and takes no taps itself.
  panel->SetRaycastTarget(false);
  Node* buttons = ui::MakeNode(group, "Buttons", {0, 0.5f}, {kButtonSize.x + 8, kGroupSize.y});
  buttons->Rect()->SetPivot({0, 0.5f});
  buttons->Rect()->SetAnchoredPosition(kButtonsAt);
  auto* layout = buttons->AddComponent<LayoutGroup>(LayoutGroup::Kind::Vertical);
  layout->SetAlignment(TextAlign::Center);
  layout->SetSpacing(kButtonGap);
  MakeSideButton(buttons, kPushLvName, "push_level.svg");
  MakeSideButton(buttons, kRankingName, "ranking.svg");
  Button* tab = ui::MakeButton(group, kTelescopicName, Art("tab.svg"), kTabSize, {0, 0.5f});
  tab->GetNode().Rect()->SetPivot({0, 0.5f});
  tab->GetNode().Rect()->SetAnchoredPosition(kTabAt);
  ui::MakeImage(&tab->GetNode(), "SignArrow", Art("arrow.svg"), {0.5f, 0.5f}, kArrowSize)->SetRaycastTarget(false);
  Node* bottom = ui::MakeNode(root, "BottomGroup", {0, 1}, kBottomSize);
  bottom->Rect()->SetPivot({0, 1});
  bottom->Rect()->SetAnchoredPosition(kBottomAt);
  Image* plate = ui::MakeImage(bottom, "Panel", Art("panel.svg"), {0, 0.5f}, kBottomSize);
  plate->GetNode().Rect()->SetPivot({0, 0.5f});
  plate->SetSlice(kPanelSlice);
  plate->SetRaycastTarget(false);
  Button* puzzle = MakeSideButton(bottom, kPuzzleName, "puzzle.svg");
  puzzle->GetNode().Rect()->SetAnchoredPosition({-4, 0});
  return root->AddComponent<SideButtonsWidget>();
}

std::string SideButtonsWidget::UnlockTipText(int unlockLevel) {
  auto tip = LocalizationManager::Instance().GetText(kUnlockTipKey);
  if (!tip) return "";
  std::string text = tip->text;
  const std::string level = std::to_string(unlockLevel);
  // The search resumes after the inserted number, not inside it. With level 155 the new text
  // contains "55" again, and searching from the same spot would replace it forever.
  for (std::size_t at = text.find("55"); at != std::string::npos; at = text.find("55", at + level.size()))
    text.replace(at, 2, level);
  return text;
}

SideButtonsWidget::SideButtonsWidget() { Instance = this; }

// Clears the pointer only if it still names this widget, so destroying an old one after a new one
// was built leaves the new one registered.
SideButtonsWidget::~SideButtonsWidget() {
  if (Instance == this) Instance = nullptr;
}

void SideButtonsWidget::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void SideButtonsWidget::Awake() {
  Node& n = GetNode();
  mGroup = n.FindChild("Group");
  mBottomGroup = n.FindChild("BottomGroup");
  mButtonTelescopic = FindButtonNamed(n, kTelescopicName);
  mButtonPushLv = FindButtonNamed(n, kPushLvName);
  mButtonRanking = FindButtonNamed(n, kRankingName);
  mButtonPuzzle = FindButtonNamed(n, kPuzzleName);
  if (mButtonTelescopic) mSignArrow = mButtonTelescopic->GetNode().FindChild("SignArrow");
  // The arrow's laid-out horizontal scale, not a width in canvas units. SetArrowTurn multiplies it
  // by the cosine, so it must be read before the first turn.
  if (mSignArrow) arrowWidth = mSignArrow->LocalScale().x;
  if (mGroup) {
    // The layout position is taken as the unfolded one. With the group at (0, 110) and a fold of
    // (-80, 0), the folded position is (-80, 110).
    groupShownPos = mGroup->Rect()->AnchoredPosition();
    groupFoldedPos = groupShownPos + kGroupFold;
  }
  if (mBottomGroup) {
    bottomShownPos = mBottomGroup->Rect()->AnchoredPosition();
    // From (0, -262) a drop of 500 gives (0, 238), below the bottom edge the group is anchored to.
    bottomFoldedPos = bottomShownPos + kBottomFold;
  }
}

void SideButtonsWidget::Start() {
  if (mButtonTelescopic) mButtonTelescopic->OnClick([this] { Telescopic_Click(); });
  if (mButtonPushLv) mButtonPushLv->OnClick([this] { PushLv_Click(); });
  if (mButtonRanking) mButtonRanking->OnClick([this] { Ranking_Click(); });
  if (mButtonPuzzle) mButtonPuzzle->OnClick([this] { Puzzle_Click(); });
  ApplySafeArea();
  RefreshTexts();
  // Both signals are tied to this component. A language change only rewrites labels, while a
  // player data refresh re-evaluates which buttons show.
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
  PlayerDataManager::Instance().mAc_Refresh.Connect(*this, [this] { Refresh(); });
}

// Visibility may have become outdated while the widget was disabled, so it is worked out again
// before the groups are put at their resting places.
void SideButtonsWidget::OnEnable() {
  Refresh();
  PlaceAtRest();
}

// Clear of the notch and the home bar, as the rest of the map's overlay.
void SideButtonsWidget::ApplySafeArea() {
  SafeAreaManager& safe = SafeAreaManager::Instance();
  if (GetNode().Rect()) GetNode().Rect()->Stretch(0, safe.GetTopInset(), 0, safe.GetBottomInset());
}

void SideButtonsWidget::Refresh() {
  // A feature without its window in the game has no button here.
  const bool pushLv = PanelHelper::HasTemplate(kPushLvWindow);
  const bool ranking = PanelHelper::HasTemplate(kRankingWindow);
  // The jigsaw follows its own entry rule instead of the plain template check used for the other
  // two.
  const bool puzzle = entry_status::PuzzleEntryOpen();
  Show(mButtonPushLv, pushLv);
  Show(mButtonRanking, ranking);
  Show(mButtonPuzzle, puzzle);
  // The comparison is strict: index 14 still hides the buttons and 15 is the first to show them.
  const bool shown = CurrentIndex() > kShownAfterIndex;
  // Runs after the buttons were switched on or off, since the layout pass inside has to place the
  // current set.
  FitGroup((pushLv ? 1 : 0) + (ranking ? 1 : 0));
  if (mGroup) mGroup->SetActive(shown && (pushLv || ranking));
  if (mBottomGroup) mBottomGroup->SetActive(shown && puzzle);
}

// The plate holds the buttons that show; its middle stays where it was laid out.
void SideButtonsWidget::FitGroup(int buttons) {
  // With no button left the old height stays, which doesn't show because Refresh then hides the
  // group.
  if (!mGroup || buttons < 1) return;
  // Two buttons give 2 * 76 + 26 + 48 = 226, one gives 76 + 48 = 124.
  const float h = buttons * kButtonSize.y + (buttons - 1) * kButtonGap + 2 * kPanelPad;
  for (Node* n : {mGroup, mGroup->FindChild("Panel"), mGroup->FindChild("Buttons")})
    if (n && n->Rect()) n->Rect()->SetHeight(h);
  // The new height moves the column's content area, so the buttons are laid out again at once.
  if (Node* buttonsNode = mGroup->FindChild("Buttons"))
    if (auto* layout = buttonsNode->GetComponent<LayoutGroup>()) layout->Layout();
}

void SideButtonsWidget::RefreshTexts() {
  for (const Label& l : kLabels)
    if (Button* b = FindButtonNamed(GetNode(), l.button))
      if (Text* t = home_ui::FindText(b->GetNode(), "Text")) cover_layout::ApplyText(*t, l.key);
}

// A hide part-way through a fold ends its tweens where they were.
void SideButtonsWidget::PlaceAtRest() {
  // A running fold is left alone, as setting positions here would fight with its tweens.
  if (Moving()) return;
  if (mGroup) mGroup->Rect()->SetAnchoredPosition(folded ? groupFoldedPos : groupShownPos);
  if (mBottomGroup) mBottomGroup->Rect()->SetAnchoredPosition(folded ? bottomFoldedPos : bottomShownPos);
  SetArrowTurn(folded ? kArrowFoldedTurn : 0);
}

void SideButtonsWidget::SetArrowTurn(float degrees) {
  // Keeps the angle, because it can't be recovered from the scale alone and the arrow tween reads
  // it as its start value.
  arrowTurn = degrees;
  // Seen face on, a turn about the vertical axis narrows the arrow and mirrors it past 90.
  if (mSignArrow) {
    // The factor is 1 at 0 degrees, 0.5 at 60, 0 at 90 and -1 at 180, where the arrow points the
    // other way at full width.
    const float s = std::cos(degrees * std::numbers::pi_v<float> / 180);
    mSignArrow->SetLocalScale({arrowWidth * s, mSignArrow->LocalScale().y});
  }
}

bool SideButtonsWidget::Moving() const { return groupTween.IsAlive() || arrowTween.IsAlive() || bottomTween.IsAlive(); }

// Does nothing while the column is hidden or already in the wanted state. The flag changes before
// the tweens start, so a second tap during the movement reverses it: the old tweens are killed and
// new ones head for the opposite ends.
void SideButtonsWidget::SetFolded(bool f) {
  if (!mGroup || !mGroup->ActiveInHierarchy() || f == folded) return;
  folded = f;
  groupTween.Kill();
  arrowTween.Kill();
  bottomTween.Kill();
  // The three tweens share one duration, so column, arrow and bottom group finish together.
  // Clearing a handle on completion lets Moving report rest again.
  groupTween = AnchoredMoveTo(*mGroup->Rect(), f ? groupFoldedPos : groupShownPos, kFoldSeconds, Ease::OutSine)
                   .OnComplete([this] { groupTween = {}; })
                   .Run();
  if (mSignArrow)
    arrowTween = To(
                     mSignArrow, [this] { return arrowTurn; }, [this](float d) { SetArrowTurn(d); },
                     f ? kArrowFoldedTurn : 0.f, kFoldSeconds)
                     .AlsoOwnedBy(this)
                     .OnComplete([this] { arrowTween = {}; })
                     .Run();
  if (mBottomGroup)
    bottomTween = AnchoredMoveTo(*mBottomGroup->Rect(), f ? bottomFoldedPos : bottomShownPos, kFoldSeconds,
                                 Ease::OutSine)
                      .OnComplete([this] { bottomTween = {}; })
                      .Run();
}

void SideButtonsWidget::Telescopic_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  SetFolded(!folded);
}

void SideButtonsWidget::PushLv_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  if (TipIfLocked(FeatureUnlockConfig::Instance().FeatureUnlockLevels.WinStreak)) return;
  // Reached only once the feature is unlocked, so tapping a locked button doesn't mark the tip as
  // shown.
  PushLevelManager::Instance().MarkTipShown();
  // The entry is a hook that may be unset, in which case the tap just plays its sound. The play
  // callback captures nothing and so doesn't depend on this widget still existing.
  if (StreakEntry().openPrizeTip) StreakEntry().openPrizeTip([] { PlayCurrentLv(); }, nullptr);
}

void SideButtonsWidget::Ranking_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  if (TipIfLocked(FeatureUnlockConfig::Instance().FeatureUnlockLevels.Rankings)) return;
  PanelHelper::Instance().OpenWindow(kRankingWindow);
}

void SideButtonsWidget::Puzzle_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  if (TipIfLocked(entry_status::kPuzzleFromIndex)) return;
  PanelHelper::Instance().OpenWindow(entry_status::kPuzzleWindow);
}

void SideButtonsWidget::PlayCurrentLv() {
  // One preview at a time.
  if (LevelPreviewWindow::Showing()) return;
  const int c = CurrentIndex();
  // Without level data at the current index no preview opens.
  if (!ProgressManager::Instance().GetLevel(c)) return;
  LevelPreviewWindow::Open(thief_links::PlayLevelInfo(c));
}

}  // namespace pf

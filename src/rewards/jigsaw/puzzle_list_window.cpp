/*
 * Builds a paged list of puzzle tiles and opens the board for the one that is tapped. Fill creates
 * the node tree and the window component, Awake finds the nodes by name and makes the tiles, and
 * Start connects the buttons. OnEnable refreshes the tiles and the star count from
 * PuzzleActivityManager, which owns the puzzles; the tiles hold plain pointers to them. A tap goes
 * from the tile through mRoot to OpenPuzzle, which closes this window and gives the board a
 * callback that brings it back.
 */
#include "rewards/jigsaw/puzzle_list_window.hpp"

#include <algorithm>
#include <string>

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"
#include "rewards/jigsaw/pintu_manager.hpp"
#include "rewards/jigsaw/pintu_window.hpp"
#include "rewards/jigsaw/puzzle_activity_manager.hpp"

namespace pf {
namespace {

void Click() { AudioManager::Instance().PlaySound("qox_sound_button_clicked"); }

// The node names are the link to FindParts, which looks the parts up by them, so a rename has to
// be made in both places. The component is added last, when all its parts exist.
void BuildTile(Node* parent, const std::string& name) {
  Node* tile = ui::MakeNode(parent, name, {0, 0}, {220, 300});
  tile->Rect()->SetPivot({0, 0});
  Button* bg = ui::MakeButton(tile, "BG", "art/ui/panel_frame.svg", {220, 300}, {0.5f, 0.5f});
  bg->GetNode().GetComponent<Image>()->SetSlice({56, 56, 56, 56});
  Node* b = &bg->GetNode();
  Text* title = dialog_kit::Label(b, "TextName", {0.5f, 0.1f}, {196, 44}, 28);
  title->SetBestFit(true, 16);
  ui::MakeImage(b, "Frame", "art/app/jigsaw/board_frame.svg", {0.5f, 0.52f}, {170, 170})->SetRaycastTarget(false);
  ui::MakeImage(b, "Icon", "", {0.5f, 0.52f}, {158, 158})->SetRaycastTarget(false);
  Image* unknown = ui::MakeImage(b, "Unknow", "art/app/jigsaw/box_closed.svg", {0.5f, 0.5f}, {80, 80});
  unknown->SetRaycastTarget(false);
  unknown->GetNode().SetActive(false);
  Image* bar = ui::MakeImage(b, "ProgressBar", "art/ui/progress_frame.svg", {0.5f, 0.88f}, {170, 40});
  bar->SetSlice({20, 20, 20, 20});
  bar->SetRaycastTarget(false);
  Text* progress = dialog_kit::Label(&bar->GetNode(), "TextProgress", {0.5f, 0.5f}, {160, 36}, 28, {1, 1, 1, 1});
  progress->SetOutline(true, dialog_kit::kDark, 3);
  Node* present = ui::MakeNode(b, "Present", {0.85f, 0.2f}, {60, 40});
  dialog_kit::Label(present, "TextPresent", {0.5f, 0.5f}, {60, 40}, 24);
  present->SetActive(false);
  tile->AddComponent<PuzzleListElement>();
}

}  // namespace

// ---- tile ----

void PuzzleListElement::Awake() { FindParts(); }

void PuzzleListElement::FindParts() {
  // A bound mBG marks the search as done, so Awake, Refresh and later refreshes can all call this
  // freely.
  if (mBG) return;
  Node& n = GetNode();
  mBG = FindButton(n, "BG");
  if (Node* i = n.FindDeep("Icon")) mIcon = i->GetComponent<Image>();
  mTextName = FindText(n, "TextName");
  mUnknow = n.FindDeep("Unknow");
  mTextProgress = FindText(n, "TextProgress");
  mTextPresent = FindText(n, "TextPresent");
}

void PuzzleListElement::Start() {
  if (mBG) mBG->OnClick([this] { BG_Click(); });
}

void PuzzleListElement::SetPuzzle(PuzzleState* puzzle) {
  puzzle_ = puzzle;
  Refresh();
}

// Beyond the click sound this needs both mRoot, set in BuildElements, and a puzzle, set by
// SetPuzzle.
void PuzzleListElement::BG_Click() {
  Click();
  if (puzzle_ && mRoot) mRoot->OpenPuzzle(puzzle_);
}

void PuzzleListElement::Refresh() {
  // The list binds its tiles before their own start-up ran.
  FindParts();
  if (!puzzle_) return;
  if (mTextName) cover_layout::ApplyText(*mTextName, puzzle_->NameKey().c_str());
  if (mIcon) {
    // The board snapshot of an unfinished puzzle; else the picture, greyed until it is finished.
    std::string icon = IconContainer::Instance().GetIcon(puzzle_->PictureName());
    // A finished puzzle shows its picture even if a snapshot icon is still registered under its
    // name.
    if (icon.empty() || puzzle_->IsComplete()) {
      icon = PinTuManager::Instance().GetPicture(puzzle_->Id());
      // The last four characters are taken to be the extension, so p.svg becomes p_grey.svg. Each
      // picture therefore needs a grey twin beside it.
      if (!puzzle_->IsComplete()) icon = icon.substr(0, icon.size() - 4) + "_grey.svg";
    }
    mIcon->SetSprite(icon);
  }
  if (mTextProgress) {
    mTextProgress->SetText(std::to_string(puzzle_->GetPlaceProgress()) + "/64");
    dialog_kit::ApplyLanguageStyle(mTextProgress);
  }
  if (mUnknow) mUnknow->SetActive(false);
  if (mTextPresent && mTextPresent->GetNode().Parent()) mTextPresent->GetNode().Parent()->SetActive(false);
}

// ---- window ----

PuzzleListWindow* PuzzleListWindow::Instance = nullptr;

PuzzleListWindow::PuzzleListWindow() { Instance = this; }
// Another window may have taken over Instance by now, so it is cleared only when it still points
// here.
PuzzleListWindow::~PuzzleListWindow() {
  if (Instance == this) Instance = nullptr;
}

void PuzzleListWindow::Fill(Node& window) {
  Node* ui = dialog_kit::DialogFrame(window, kSortingOrder, {640, 900});
  dialog_kit::Heading(ui, "TextTitle", {0.5f, 0.06f}, {460, 70}, 46);
  Image* starFrame = ui::MakeImage(ui, "StarNum", "art/ui/progress_frame.svg", {0.5f, 0.14f}, {180, 54});
  starFrame->SetSlice({20, 20, 20, 20});
  starFrame->SetRaycastTarget(false);
  ui::MakeImage(&starFrame->GetNode(), "Star", "art/ui/star.svg", {0.16f, 0.5f}, {52, 52})->SetRaycastTarget(false);
  Text* stars = dialog_kit::Label(&starFrame->GetNode(), "TextStarNum", {0.6f, 0.5f}, {120, 46}, 32, {1, 1, 1, 1});
  stars->SetOutline(true, dialog_kit::kDark, 3);
  Node* view = ui::MakeNode(ui, "View", {0.5f, 0.56f}, {kPage, 2 * kRow});
  // The mask cuts the content down to one page of two rows. The other pages lie side by side to
  // the right and come into view as Content moves left.
  view->AddComponent<Mask>();
  Node* content = ui::MakeNode(view, "Content", {0, 0}, {kPage, 2 * kRow});
  content->Rect()->SetPivot({0, 0});
  BuildTile(content, "Prefab");
  ui::MakeButton(ui, "ButtonLast", "art/ui/button_back.svg", {72, 72}, {0.05f, 0.56f});
  Button* next = ui::MakeButton(ui, "ButtonNext", "art/ui/button_back.svg", {72, 72}, {0.95f, 0.56f});
  // Both arrows use the same image; the negative x scale mirrors it for the forward one.
  next->GetNode().SetLocalScale(Vec2{-1, 1});
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.03f});
  window.AddComponent<PuzzleListWindow>();
}

void PuzzleListWindow::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  mTextTitle = FindText(w, "TextTitle");
  mButtonClose = FindButton(w, "ButtonClose");
  mContent = w.FindDeep("Content");
  mPrefab = mContent ? mContent->FindChild("Prefab") : nullptr;
  mButtonLast = FindButton(w, "ButtonLast");
  mButtonNext = FindButton(w, "ButtonNext");
  mTextStarNum = FindText(w, "TextStarNum");
  BuildElements();
}

void PuzzleListWindow::Start() {
  if (mButtonClose) mButtonClose->OnClick([this] { OnCloseClick(); });
  if (mButtonLast) mButtonLast->OnClick([this] { OnLastClick(); });
  if (mButtonNext) mButtonNext->OnClick([this] { OnNextClick(); });
  mAc_ESC = [this](Node*) { OnCloseClick(); };
  RefreshTexts();
  // Tile titles are localized too, so the tiles are refreshed along with the heading. The star
  // count is a bare number and stays as it is.
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] {
    RefreshTexts();
    RefreshElements();
  });
}

// Runs its body once, as filled tiles_ stop a second pass. The prefab node itself becomes tile 0
// and is kept even for an empty collection; further tiles are built beside it. Puzzles must be in
// the manager before this runs, since the number of tiles is not raised later.
void PuzzleListWindow::BuildElements() {
  if (!mContent || !mPrefab || !tiles_.empty()) return;
  const int count = int(PuzzleActivityManager::Instance().GetPuzzles().size());
  for (int k = 0; k < std::max(count, 1); ++k) {
    Node* tile = mPrefab;
    if (k > 0) {
      BuildTile(mContent, "Tile" + std::to_string(k));
      // BuildTile returns nothing, so the new tile is picked up as the last child of Content.
      tile = mContent->Children().back().get();
    } else {
      tile->SetName("Tile0");
    }
    const float page = float(k / 4) * kPage;
    const int at = k % 4;
    // Tile 6 is on page 1 at place 2, so it lies at x = 460 + 0 + 5 = 465 and y = 310 + 5 = 315.
    // The 5 is half of the 10 units by which a column or row exceeds the tile.
    tile->Rect()->SetAnchoredPosition({page + (at % 2) * kColumn + 5, (at / 2) * kRow + 5});
    auto* e = tile->GetComponent<PuzzleListElement>();
    e->mRoot = this;
    tiles_.push_back(e);
  }
  // With eleven puzzles the last page starts at (10 / 4) * 460 = 920, so the content is 1380 wide
  // and may move left as far as -920. The integer division is what rounds down to a whole page.
  const float lastPage = float((std::max(count, 1) - 1) / 4) * kPage;
  mContent->Rect()->SetSizeDelta({lastPage + kPage, 2 * kRow});
  lowest_ = -lastPage;
}

void PuzzleListWindow::RefreshTexts() {
  if (mTextTitle) cover_layout::ApplyText(*mTextTitle, "JigsawGames");
}

// Clears closing_ so that a window shown again can be closed again, and refreshes because stars
// and progress may have changed since it was last shown.
void PuzzleListWindow::OnEnable() {
  WindowBase::OnEnable();
  closing_ = false;
  UIHelper::UI_Open(mUI, mBG);
  Refresh();
}

void PuzzleListWindow::Refresh() {
  RefreshElements();
  if (mTextStarNum) mTextStarNum->SetText(std::to_string(PuzzleActivityManager::Instance().GetAvailableStars()));
}

// Tile k shows puzzle k. Tiles without a puzzle are hidden, which covers the single tile kept for
// an empty collection.
void PuzzleListWindow::RefreshElements() {
  const auto& puzzles = PuzzleActivityManager::Instance().GetPuzzles();
  for (std::size_t k = 0; k < tiles_.size(); ++k) {
    tiles_[k]->GetNode().SetActive(k < puzzles.size());
    if (k < puzzles.size()) tiles_[k]->SetPuzzle(puzzles[k].get());
  }
}

// closing_ lets the closing animation start once, however often the button is pressed.
void PuzzleListWindow::OnCloseClick() {
  if (closing_) return;
  closing_ = true;
  dialog_kit::CloseAnimated(mUI, mBG, kType);
}

// lowest must not be above 0, or the clamp has no valid range; BuildElements keeps to that. From
// -460 a step of -460 with lowest -920 gives -920, and a further step stays there.
float PuzzleListWindow::PageTarget(float x, float step, float lowest) { return std::clamp(x + step, lowest, 0.f); }

void PuzzleListWindow::MoveBy(float step) {
  Click();
  if (!mContent) return;
  const Vec2 at = mContent->Rect()->AnchoredPosition();
  AnchoredMoveTo(*mContent->Rect(), {PageTarget(at.x, step, lowest_), at.y}, 0.2f, Ease::OutSine).Run();
}

void PuzzleListWindow::OnLastClick() { MoveBy(kPage); }
void PuzzleListWindow::OnNextClick() { MoveBy(-kPage); }

// Ignored once the window is closing. The current puzzle is set and its pieces prepared before the
// board window is requested, so the board can find them when it opens.
void PuzzleListWindow::OpenPuzzle(PuzzleState* puzzle) {
  if (!puzzle || closing_) return;
  PinTuManager::mCurData = puzzle;
  puzzle->PreparePieces();
  UIHelper::UI_Close(mUI, mBG, [] { PanelHelper::Instance().HideWindow(kType); });
  PanelHelper::Instance().OpenWindow(PinTuWindow::kType, [this](Node* w) {
    // The board's node or component may be absent; then no callback is set and the list isn't
    // reopened from here.
    if (auto* board = w ? w->GetComponent<PinTuWindow>() : nullptr) board->SetCloseCallback([this] { Reactivate(); });
  });
}

void PuzzleListWindow::Reactivate() { PanelHelper::Instance().OpenWindow(kType); }

}  // namespace pf

/*
 * Carries the step machine and spotlight that the guide windows share. A show arms a reset, Update
 * runs step 0 on a later frame, and from then on GuideNext, called by a button, a timer or outside
 * code, raises mStep and calls the window's ShowStep. The spotlight functions are static and act
 * on the current board and the HUD, and the HUD's own colours are kept in one map shared by all
 * guides. Hiding clears the timers and gives everything back.
 */
#include "tutorial/guide_window.hpp"

#include <algorithm>
#include <unordered_map>

#include "board/core/game_play.hpp"
#include "board_views/board_element_views.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/tutorial_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"

namespace pf {
namespace {

// The colours the HUD's graphics had before a guide tinted them.
std::unordered_map<Graphic*, Color>& UiOriginals() {
  // Keys are raw pointers that own nothing, so an entry must not outlive its graphic; UndimAll
  // empties the map for this reason.
  static std::unordered_map<Graphic*, Color> originals;
  return originals;
}

BoardElementViews* Views() { return BoardElementViews::Current(); }

// An unset link gives null, which TintUi skips.
template <class F>
Node* Call(const F& f) {
  return f ? f() : nullptr;
}

}  // namespace

GuideWindow::GuideWindow(std::string type, std::vector<std::string> tipKeys)
    : type_(std::move(type)), tipKeys_(std::move(tipKeys)) {}

void GuideWindow::Awake() {
  Node& w = GetNode();
  mNext = w.FindDeep("Next");
  mTip_1 = w.FindDeep("Tip_1");
  mTip_2 = w.FindDeep("Tip_2");
  mHand = w.FindDeep("Hand");
  if (mNext)
    if (auto* b = mNext->GetComponent<Button>()) b->OnClick([this] { OnNextClick(); });
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
  mAc_ESC = [](Node*) {};  // the back key is swallowed while a guide is on top
}

void GuideWindow::OnEnable() {
  WindowBase::OnEnable();
  timers_.clear();
  // With resetOnShow_ off, neither step 0 nor AfterReset runs by itself, and mStep keeps its value
  // from the last show.
  resetPending_ = resetOnShow_;
  shownFrame_ = -1;
}

void GuideWindow::OnDisable() {
  // The next show starts blank, with nothing of this one still due.
  for (Node* n : {mTip_1, mTip_2, mHand, mNext}) Show(n, false);
  timers_.clear();
  resetPending_ = false;
  // However the guide goes (its last step, the level's end, a close by name), it leaves no
  // board blocked or dimmed, no booster restricted and no settings button locked.
  Restore();
  if (Tutorial().restrictBoosters) Tutorial().restrictBoosters(ItemKind::autoMax);
}

void GuideWindow::Update(const FrameClock& clock) {
  if (resetPending_) {
    if (shownFrame_ < 0) shownFrame_ = clock.Frame();
    // The first Update only notes its frame. If that is frame 100, step 0 runs in the first Update
    // after it, normally in frame 101.
    if (clock.Frame() > shownFrame_) {
      resetPending_ = false;
      mStep = 0;
      ShowStep();
      AfterReset();
    }
  }
  const float dt = float(clock.Delta());
  for (size_t i = 0; i < timers_.size();) {
    timers_[i].left -= dt;
    if (timers_[i].left > 0) {
      ++i;
      continue;
    }
    // The callback is moved out and its entry erased before it runs, because it may add to or
    // clear timers_, which would invalidate the entry. The index stays put, since the next timer
    // has moved into this place. A timer added by the callback goes to the end and is already
    // counted down in this pass.
    auto run = std::move(timers_[i].run);
    timers_.erase(timers_.begin() + std::ptrdiff_t(i));
    run();  // may add timers or hide the window (which clears them)
    if (!GetNode().ActiveInHierarchy()) break;
  }
}

void GuideWindow::GuideNext() {
  ++mStep;
  ShowStep();
}

void GuideWindow::OnNextClick() {
  AudioManager::Instance().PlaySound(kClickSound);
  GuideNext();
}

void GuideWindow::DelayGuideNext(float seconds) {
  timers_.push_back({seconds, [this] { GuideNext(); }});
}

void GuideWindow::DelayToClose(float seconds) {
  // The lambda holds this, which works because the timer belongs to the window itself.
  timers_.push_back({seconds, [this] { PanelHelper::Instance().HideWindow(type_); }});
}

void GuideWindow::HideNow() { PanelHelper::Instance().HideWindow(type_); }

void GuideWindow::GiveBackAndClose() {
  // Hiding calls OnDisable, which restores once more; that is harmless, since whitening an
  // untinted graphic leaves its colour as it is.
  Restore();
  if (Tutorial().restrictBoosters) Tutorial().restrictBoosters(ItemKind::autoMax);
  HideNow();
}

GamePlay* GuideWindow::Board() {
  BoardElementViews* v = Views();
  return v ? v->Board() : nullptr;
}

std::vector<GridPos> GuideWindow::CellsOfKind(EItemType kind, bool includeBusy) {
  // Without a board the list stays empty, which the steps treat as nothing to point at.
  std::vector<GridPos> cells;
  if (GamePlay* board = Board())
    for (ElementData* e : board->FindElementsOfKind(kind, includeBusy, false, false)) cells.push_back(e->Pos());
  return cells;
}

void GuideWindow::RefreshTexts() {
  const std::vector<Node*> tips{mTip_1, mTip_2};
  // Keys pair with tips by position, so a tip without text needs an empty key to hold its place.
  // Keys beyond the second are ignored.
  for (size_t i = 0; i < tipKeys_.size() && i < tips.size(); ++i)
    if (!tipKeys_[i].empty()) SetTipText(tips[i], tipKeys_[i]);
  if (mNext && !nextKey_.empty()) SetTipText(mNext, nextKey_);
}

void GuideWindow::SetTipText(Node* tip, const std::string& key) {
  Node* label = tip ? tip->FindDeep("Text") : nullptr;
  if (Text* t = label ? label->GetComponent<Text>() : nullptr) cover_layout::ApplyText(*t, key.c_str());
}

void GuideWindow::Show(Node* n, bool shown) {
  if (n) n->SetActive(shown);
}

void GuideWindow::PlaceHand(GridPos cell) {
  if (!mHand || !Tutorial().cellScreenPoint) return;
  // The cell's screen point has to be turned into the window's own space before it can place the
  // hand.
  const auto screen = Tutorial().cellScreenPoint(cell);
  RectTransform* own = GetNode().Rect();
  RectTransform* hand = mHand->Rect();
  if (!screen || !own || !hand) return;
  Vec2 q{0, 0};
  own->ScreenToLocal(*screen, q);
  hand->SetAnchoredPosition(q);
}

void GuideWindow::BlockBoard() {
  // This covers all cells, so call it before RaiseCell, which turns single cells back on.
  if (auto* v = Views()) v->SetCellCollidersActive(false);
}

void GuideWindow::FreeBoard() {
  if (auto* v = Views()) v->SetCellCollidersActive(true);
}

void GuideWindow::DimBoard() {
  if (auto* v = Views()) {
    v->TintAllCells(UIHelper::DimColor);
    v->TintAllElements(UIHelper::DimColor);
  }
}

void GuideWindow::DimHud() {
  TintUi(Call(Tutorial().hud), UIHelper::DimColor);
  TintUi(Call(Tutorial().boardBackground), UIHelper::DimColor);
}

void GuideWindow::RaiseCell(GridPos p) {
  if (auto* v = Views()) {
    v->SetCellColliderActive(p, true);
    v->TintElementAt(p, kWhite);
  }
}

void GuideWindow::LightCell(GridPos p) {
  // Colour only: unlike RaiseCell, this leaves the cell's collider as it was.
  if (auto* v = Views()) v->TintElementAt(p, kWhite);
}

void GuideWindow::LightGoals() { TintUi(Call(Tutorial().goalPanel), kWhite); }

void GuideWindow::UndimAll() {
  if (auto* v = Views()) {
    v->TintAllCells(kWhite);
    v->TintAllElements(kWhite);
  }
  // Only these two trees are whitened before the map is emptied. A tree outside them that was
  // dimmed through TintUi must be whitened first, or its own colours are lost.
  TintUi(Call(Tutorial().hud), kWhite);
  TintUi(Call(Tutorial().boardBackground), kWhite);
  // Everything is back: no colour kept for a graphic that has gone since.
  UiOriginals().clear();
}

void GuideWindow::Restore() {
  FreeBoard();
  UndimAll();
  UnlockSettingsButton();
}

void GuideWindow::LockSettingsButton() {
  if (Tutorial().lockSettingsButton) Tutorial().lockSettingsButton(true);
}

void GuideWindow::UnlockSettingsButton() {
  if (Tutorial().lockSettingsButton) Tutorial().lockSettingsButton(false);
}

void GuideWindow::TintUi(Node* root, Color c) {
  if (!root) return;
  std::vector<Graphic*> graphics;
  root->GetComponentsInChildren(graphics, true);
  auto& originals = UiOriginals();
  const bool white = c == kWhite;
  for (Graphic* g : graphics) {
    auto it = originals.find(g);
    // Tinting starts from the stored colour, so repeated dimming does not add up: a red of 0.8
    // under a tint of 0.5 becomes 0.4, stays 0.4 the second time, and returns to 0.8 with white.
    const Color own = it != originals.end() ? it->second : g->GetColor();
    // Alpha is taken from the graphic as it is now, so a fade that runs during the guide is not
    // undone.
    g->SetColor({own.r * c.r, own.g * c.g, own.b * c.b, g->GetColor().a});
    if (white) {
      // Back at its own colour, the graphic is forgotten, and the next dimming records its colour
      // afresh.
      if (it != originals.end()) originals.erase(it);
    } else if (it == originals.end()) {
      originals.emplace(g, own);
    }
  }
}

}  // namespace pf

/*
 * Builds and drives a horizontal strip of board portraits. BuildStrip lays a wide content node
 * inside a masked view; Fill makes the rows once, then gives the visible ones their entry and
 * slot. Animate starts Climb, which draws the old standing, lets the score count up, then slides
 * the portraits into the new order. The rows vector stays in place order, so its index is a
 * zero-based place. OnEnable turns dragging off and Climb turns it on at its end.
 */
#include "competitions/stars/board_strip.hpp"

#include <algorithm>
#include <cmath>

#include "competitions/leaderboards/activity_board.hpp"
#include "competitions/stars/star_window_parts.hpp"
#include "engine/motion/sequence.hpp"
#include "engine/motion/task_scheduler.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "platform/social/rankings/avatar_pictures.hpp"
#include "platform/social/rankings/rankings_art.hpp"

namespace pf {
namespace {

using namespace star_windows;
// A row's pivot is its centre, so 110 sits it in the middle of the content; y grows downwards, so
// a lift subtracts.
constexpr float kRowY = BoardStripElement::kHeight / 2;
constexpr float kLift = 55;
constexpr float kSlideSpeed = 1000;  // units a second

Text* Caption(Node* parent, const char* name, Vec2 anchor, Vec2 size, float font, Color colour) {
  return rankings_art::MakeLabel(ui::MakeNode(parent, std::string(name) + "Box", anchor, size), name, font, colour);
}

}  // namespace

// ---- portraits ----

Node* BoardStripElement::BuildRow(Node* parent, const std::string& name, const char* scoreIcon) {
  Node* row = ui::MakeNode(parent, name, {0, 0}, {kWidth, kHeight});
  row->Rect()->SetPivot({0.5f, 0.5f});
  Image* bg = ui::MakeImage(row, "ImageBG", rankings_art::Path(rankings_art::kRow), {0.5f, 0.5f}, {kWidth - 10, kHeight - 10});
  bg->SetSlice({40, 40, 40, 40});
  // Top to bottom without overlaps: medal or place, picture, name, score.
  for (int i = 0; i < rankings_art::kMedals; ++i)
    ui::MakeImage(row, "Ranking_" + std::to_string(i + 1), rankings_art::Medal(i), {0.5f, 0.03f}, {44, 44});
  Text* place = Caption(row, "TextRanking_1", {0.5f, 0.03f}, {80, 44}, 32, {1, 1, 1, 1});
  place->SetOutline(true, rankings_art::kDark, 3);
  ui::MakeImage(row, "IconBG", rankings_art::Path(rankings_art::kRow), {0.5f, 0.35f}, {90, 90})->SetRaycastTarget(false);
  ui::MakeImage(row, "Icon", rankings_art::Path(rankings_art::kAvatarFriend), {0.5f, 0.35f}, {80, 80});
  Text* who = Caption(row, "TextName_1", {0.5f, 0.7f}, {160, 34}, 24, rankings_art::kDark);
  who->SetWrap(false);
  who->SetBestFit(true, 14);
  ui::MakeImage(row, "ScoreIcon", scoreIcon, {0.3f, 0.86f}, {34, 34});
  Caption(row, "TextStarNum_1", {0.6f, 0.86f}, {100, 34}, 26, rankings_art::kDark);
  return row;
}

void BoardStripElement::FindParts() {
  if (found_) return;
  found_ = true;
  Node& n = GetNode();
  mRanking_1 = FindImage(n, "Ranking_1");
  mRanking_2 = FindImage(n, "Ranking_2");
  mRanking_3 = FindImage(n, "Ranking_3");
  mTextRanking_1 = FindText(n, "TextRanking_1");
  mIcon = FindImage(n, "Icon");
  mTextName_1 = FindText(n, "TextName_1");
  mTextStarNum_1 = FindText(n, "TextStarNum_1");
  mImageBG = FindImage(n, "ImageBG");
}

void BoardStripElement::SetData(const RankingEntry& entry, const RankingEntry* own, bool animate) {
  FindParts();
  // The empty-id test keeps a player without an id from matching an entry that has none either.
  const bool mine = own && !own->Id.empty() && own->Id == entry.Id;
  if (mImageBG) mImageBG->SetSprite(rankings_art::Path(mine ? rankings_art::kRowSelf : rankings_art::kRow));
  Decorate(mine);
  Image* medals[] = {mRanking_1, mRanking_2, mRanking_3};
  for (int i = 0; i < 3; ++i)
    if (medals[i]) medals[i]->GetNode().SetActive(entry.Rank == i);
  if (mTextRanking_1) mTextRanking_1->SetText(rankings_art::HasMedal(entry.Rank) ? "" : rankings_art::PlaceText(entry.Rank));
  if (mIcon)
    mIcon->SetOverrideSprite(!entry.Avatar.empty() ? rankings_art::Path(entry.Avatar.c_str()) + ".svg"
                                                   : AvatarPictures::Instance().PathOrRequest(entry.Id, ""));
  if (mTextName_1) {
    mTextName_1->SetText(entry.Shown());
    dialog_kit::ApplyLanguageStyle(mTextName_1);
  }
  const float target = static_cast<float>(entry.ShownScore);
  // A count still running would write over the new number, so it ends first. shown_ keeps the
  // value it had reached, and the next count starts there.
  Tasks().StopOwner(this);
  if (!animate || !mTextStarNum_1) {
    shown_ = target;
    if (mTextStarNum_1) mTextStarNum_1->SetText(std::to_string(entry.ShownScore));
    return;
  }
  // The number counts up to the new score over half a second.
  Tasks().Start(this, [](BoardStripElement* e, float from, float to) -> Task {
    // The values come in as parameters because a coroutine keeps those in its own frame, while
    // captures would die with the lambda. From 100 to 160 each of the 30 frames adds 2, and the
    // last lands on the target.
    constexpr int kFrames = 30;
    for (int i = 1; i <= kFrames; ++i) {
      e->shown_ = from + (to - from) * static_cast<float>(i) / kFrames;
      e->mTextStarNum_1->SetText(std::to_string(static_cast<int>(e->shown_)));
      co_await NextFrame();
    }
  }(this, shown_, target));
}

// ---- the strip ----

Node* BoardStripWidget::BuildStrip(Node* parent, const char* name, float width, Node* (*firstRow)(Node* content)) {
  Node* strip = ui::MakeNode(parent, name, {0.5f, 0.5f}, {width, BoardStripElement::kHeight + 20});
  Image* deck = ui::MakeImage(strip, "DeckGroup", "art/ui/progress_frame.svg", {0.5f, 0.5f},
                              {width, BoardStripElement::kHeight + 20});
  deck->SetSlice({20, 20, 20, 20});
  Node* view = ui::MakeNode(strip, "ScrollRect", {0.5f, 0.5f}, {width - 20, BoardStripElement::kHeight});
  Image* hit = view->AddComponent<Image>();
  hit->SetColor({1, 1, 1, 0});
  view->AddComponent<Mask>();
  Node* content = ui::MakeNode(view, "Content", {0, 0}, {BoardStripElement::kWidth, BoardStripElement::kHeight});
  // With the pivot at the left edge, the content's x is 0 at the start of the board and goes
  // negative as later places come into view.
  content->Rect()->SetPivot({0, 0});
  auto* scroll = view->AddComponent<ScrollView>();
  scroll->SetContent(content->Rect());
  scroll->SetVertical(false);
  scroll->SetHorizontal(false);
  // This portrait has to be named "0", the name under which Fill looks for it before making the
  // others.
  firstRow(content);
  return strip;
}

void BoardStripWidget::Awake() { Bind(); }

void BoardStripWidget::Bind() {
  // Fill and AllowScrolling bind too, so it does not matter which runs first. A scroll view
  // already found marks the work as done.
  if (mScrollRect) return;
  Node& w = GetNode();
  mDeckGroup = w.FindChild("DeckGroup");
  if (Node* v = w.FindChild("ScrollRect")) {
    mScrollRect = v->GetComponent<ScrollView>();
    view_width_ = v->Rect()->Size().x;
    if (Node* c = v->FindChild("Content")) mContent = c->Rect();
  }
}

void BoardStripWidget::OnEnable() {
  AllowScrolling(false);
  if (fill_on_show_) Fill(false);
}

void BoardStripWidget::AllowScrolling(bool on) {
  Bind();
  if (mScrollRect) mScrollRect->SetHorizontal(on);
}

// Gives the content's x that puts a place third from the left without pulling either end of the
// board into the view. In a view 700 wide with 51 rows, place 10 gives -1440, place 0 gives 360
// and is held at 0, and place 50 gives -8640 and is held at 700 - 9180 = -8480. The inner min
// keeps the lower bound at 0 or less, so a board narrower than the view stays at 0.
float BoardStripWidget::ScrollFor(int place) const {
  const int n = static_cast<int>(Board().Entries().size());
  const float content = static_cast<float>(std::min(n, kRows)) * BoardStripElement::kWidth;
  const float x = -BoardStripElement::kWidth * static_cast<float>(place - 2);
  return std::clamp(x, std::min(0.f, view_width_ - content), 0.f);
}

void BoardStripWidget::Fill(bool animate) {
  Bind();
  if (!mContent) return;
  const bool running = Running();
  // The first row and 50 copies, made once while the competition runs.
  if (rows.empty() && running) {
    Node& content = mContent->GetNode();
    if (Node* first = content.FindChild("0")) rows.push_back(first->GetComponent<BoardStripElement>());
    for (int i = 1; i < kRows; ++i) rows.push_back(MakeRow(&content, std::to_string(i)));
  }
  const ActivityBoard& board = Board();
  const auto& entries = board.Entries();
  // The smaller count keeps the loop inside both vectors. Zero after the run switches the rows off
  // without destroying them, ready for another fill.
  const int shown = running ? static_cast<int>(std::min<std::size_t>(entries.size(), rows.size())) : 0;
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    Node& row = rows[static_cast<std::size_t>(i)]->GetNode();
    row.SetActive(i < shown);
    if (i >= shown) continue;
    rows[static_cast<std::size_t>(i)]->SetData(entries[static_cast<std::size_t>(i)], board.MyEntry(), animate);
    // Slot centres: 90 for row 0, 270 for row 1. This also squares up rows that Climb has moved.
    row.Rect()->SetAnchoredPosition({(static_cast<float>(i) + 0.5f) * BoardStripElement::kWidth, kRowY});
  }
  if (Node* first = mContent->GetNode().FindChild("0"); first && rows.empty()) first->SetActive(false);
  mContent->SetSize({static_cast<float>(entries.size()) * BoardStripElement::kWidth, BoardStripElement::kHeight});
  place_ = board.GetMyRank();
  mContent->SetAnchoredPosition({ScrollFor(place_), 0});
  Show(mDeckGroup, shown > 0);
  if (mScrollRect) mScrollRect->GetNode().SetActive(shown > 0);
}

void BoardStripWidget::Animate() { Tasks().Start(this, Climb()); }

Task BoardStripWidget::Climb() {
  ActivityBoard& board = Board();
  board.Refresh(false);
  // Draws the standing to climb from and leaves the old place in place_; the wait after it leaves
  // room for the score's count.
  Fill(true);
  co_await Seconds(0.6);
  board.Refresh(true);
  const int q = board.GetMyRank();
  const int rowCount = static_cast<int>(rows.size());
  if (q == place_ || q < 0 || q >= rowCount) {
    Fill(false);
    AllowScrolling(true);
    co_return;
  }
  // The player's portrait rises, moves to its new slot while the others make way, and lands.
  if (place_ >= 0 && place_ < rowCount) {
    // Only pointers move, not nodes. From place 7 to place 4, the rows at 4, 5 and 6 become 5, 6
    // and 7. A drop works too, since the erase closes the gap before the insert.
    BoardStripElement* mine = rows[static_cast<std::size_t>(place_)];
    rows.erase(rows.begin() + place_);
    rows.insert(rows.begin() + q, mine);
  }
  place_ = q;
  Node* mine = &rows[static_cast<std::size_t>(q)]->GetNode();
  AnchoredMoveTo(*mine->Rect(), {mine->Rect()->AnchoredPosition().x, kRowY - kLift}, 0.2f).Run();
  // As long as the tween, so the slide below reads a finished lift and keeps the raised height in
  // at.y.
  co_await Seconds(0.2);
  float longest = 0;
  for (int i = 0; i < rowCount; ++i) {
    Node& row = rows[static_cast<std::size_t>(i)]->GetNode();
    if (!row.ActiveSelf()) continue;
    const Vec2 at = row.Rect()->AnchoredPosition();
    const float x = (static_cast<float>(i) + 0.5f) * BoardStripElement::kWidth;
    // One speed for all: a neighbour moving one slot takes 0.18 seconds, a portrait moving three
    // takes 0.54. The longest time sets the wait, so the landing starts after the slides.
    const float t = std::abs(x - at.x) / kSlideSpeed;
    longest = std::max(longest, t);
    AnchoredMoveTo(*row.Rect(), {x, at.y}, t, Ease::Linear).Run();
  }
  const float to = ScrollFor(q);
  const float scrollTime = std::abs(to - mContent->AnchoredPosition().x) / kSlideSpeed;
  longest = std::max(longest, scrollTime);
  AnchoredMoveTo(*mContent, {to, 0}, scrollTime, Ease::Linear).Run();
  co_await Seconds(longest);
  AnchoredMoveTo(*mine->Rect(), {mine->Rect()->AnchoredPosition().x, kRowY}, 0.2f).Run();
  co_await Seconds(0.2);
  // Draws the refreshed entries into the new order. Dragging returns only now, when it can no
  // longer fight the scroll tween.
  Fill(false);
  AllowScrolling(true);
}

}  // namespace pf

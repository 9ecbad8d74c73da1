/*
 * Builds and runs the two zoo marathon windows, one for the bell activity and one for its New Year
 * copy, over one shared score board. A static Fill makes the node tree and then adds the window
 * component, whose Awake finds the parts again by node name, so the names given in the builders
 * and those looked up must stay equal. Start wires the buttons, RefreshList redraws the board,
 * buttons and header, and PlayOpen and PlayClose slide the parts to and from the positions noted
 * in Awake. The new_year_ flag picks the activity that gives prizes and validity, while the
 * ranking rows come from BellRankingDataManager for both.
 */
#include "competitions/collect_activity/zoo_marathon_windows.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "competitions/collect_activity/collect_activity_manager.hpp"
#include "competitions/leaderboards/cup_ranking_data_manager.hpp"
#include "competitions/leaderboards/star_ranking_data_manager.hpp"
#include "competitions/stars/star_window_parts.hpp"
#include "engine/motion/tween_manager.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/competition_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/social/rankings/rankings_art.hpp"
#include "platform/social/rankings/rankings_frame.hpp"
#include "player/player_services.hpp"

namespace pf {

// Set in Awake and cleared in OnDestroy or the destructor, so it is null while no such window is
// alive.
ChrismasZooWindow* ChrismasZooWindow::Instance = nullptr;
NewYear2023ZooWindow* NewYear2023ZooWindow::Instance = nullptr;

namespace {

using namespace star_windows;
using rankings_frame::TopNode;
constexpr const char* kArt = "art/app/competitions/";
// Shared by the slide and the fade, so that both take equally long; PlayClose relies on this when
// it treats the end of the fade as the end of the whole closing.
constexpr float kSlideTime = 0.3f;

// The one place where the flag becomes an activity. Both singletons are handed out as their common
// base, so the code below needs no further branch for prizes or claims.
CollectActivityBase& CopyOf(bool newYear) {
  if (newYear) return CollectActivity_NewYear2023::Instance();
  return CollectActivityManager::Instance();
}
BellRankingDataManager& Bells() { return BellRankingDataManager::Instance(); }

std::string ArtPath(const std::string& file) { return std::string(kArt) + file; }

// Fills a board row with the prize of its place. The place counts from 0: list rows pass their
// index and the pinned own row passes its Rank. The cast is unchecked and holds because the row
// factory in BuildFrame puts a ChrismasZooListElement on every row it makes.
void FillRow(StarBoardElement& row, const RankingEntry& entry, int place, bool newYear) {
  std::string icon;
  int count = 0;
  // The number of entries goes in along with the place, so prizes are asked for by the board's
  // current size. Icon and count start empty, which is what the row gets if the call leaves them
  // untouched.
  CopyOf(newYear).GetRankRewardItem(static_cast<int>(Bells().Entries().size()), place, icon, count);
  static_cast<ChrismasZooListElement&>(row).SetData(entry, Bells().MyEntry(), icon, count, 0);
}

}  // namespace

// ---- the board ----

ChrismasZooRankingWidget::ChrismasZooRankingWidget(bool newYear)
    : StarBoardList({[] { return static_cast<int>(Bells().Entries().size()); },
                     [] { return Bells().MyEntry(); },
                     [] { return Bells().MyRowOffset(); },
                     [newYear](StarBoardElement& row, int index) { FillRow(row, Bells().Entries()[index], index, newYear); },
                     [newYear](StarBoardElement& row, const RankingEntry& own) { FillRow(row, own, own.Rank, newYear); }},
                    kPinnedInset) {}

// ---- the race track ----

RunwayPlan PlanRunway(const std::vector<RankingEntry>& rows, int myRank, int page) {
  RunwayPlan plan;
  const int n = static_cast<int>(rows.size());
  // A rank outside the board, such as -1 or one past the end, counts as not ranked: no page
  // buttons, and the page falls back to 0.
  const bool own = myRank >= 0 && myRank < n;
  // Ranks count from 0, so the buttons appear from sixth place on. Without them the page is forced
  // to 0, whatever was asked for.
  plan.pageButtons = own && myRank >= 5;
  plan.page = plan.pageButtons ? std::clamp(page, 0, 1) : 0;
  plan.endLine = plan.page == 0;
  // Page 1 is the player and the rows either side; the range stays inside the board.
  const int from = plan.page == 0 ? 0 : std::max(0, myRank - 1);
  // Page 0 takes at most the first six rows. Page 1 with rank 7 on a board of 20 takes rows 6, 7
  // and 8; on a board of 8 the player is last and only rows 6 and 7 remain.
  const int to = plan.page == 0 ? std::min(n, 6) : std::min(n, myRank + 2);
  // An empty board ends here, before the row lookups below would read outside the vector.
  if (from >= to) return plan;
  const std::int64_t low = rows[static_cast<std::size_t>(to - 1)].ShownScore;
  // Widened to 64 bits before the subtraction so that it can't overflow. Scores 50, 40, 30 and 10
  // give low 10 and span 40, hence fractions 1, 0.75, 0.5 and 0.
  std::int64_t span = static_cast<std::int64_t>(rows[static_cast<std::size_t>(from)].ShownScore) - low;
  // Keeps the division below away from zero. When all rows in the range tie, each share is 0 / 1,
  // so every runner stands at the start.
  if (span < 2) span = 1;
  for (int i = from; i < to; ++i) {
    const double share = static_cast<double>(rows[static_cast<std::size_t>(i)].ShownScore - low) / static_cast<double>(span);
    // The row index is kept with the fraction because on page 1 lane 0 is not board row 0. The
    // clamp holds a row that is out of score order inside the track.
    plan.lanes.push_back({i, static_cast<float>(std::clamp(share, 0.0, 1.0))});
  }
  return plan;
}

// Makes the nodes of one lane but adds no component; Fill does that afterwards. The "Left" and
// "Right" nodes draw nothing: SetData reads their positions, so moving them changes the runner's
// range without touching code.
Node* ZooRunWayElement::BuildLane(Node* parent, const std::string& name) {
  Node* lane = ui::MakeNode(parent, name, {0.5f, 0}, {kWidth, kHeight});
  lane->Rect()->SetPivot({0.5f, 0});
  // Left to right from the lane's middle: the name, the track with its runner, the bells.
  const auto at = [](Node* n, float x) {
    n->Rect()->SetAnchoredPosition({x, 0});
    return n;
  };
  Text* who = rankings_art::MakeLabel(at(ui::MakeNode(lane, "TextNameBox", {0.5f, 0.5f}, {120, 40}), -235), "TextName", 22,
                                      rankings_art::kDark);
  // With wrapping off and best fit on, a long name shrinks to stay on one line in its 120 wide box
  // instead of breaking into the next lane.
  who->SetWrap(false);
  who->SetBestFit(true, 12);
  Image* track = ui::MakeImage(lane, "Track", ArtPath("zoo_lane.svg"), {0.5f, 0.5f}, {370, 48});
  track->SetSlice({24, 20, 24, 20});
  track->SetRaycastTarget(false);
  at(&track->GetNode(), 20);
  // The runner's way from the start to the finish line of the track.
  at(ui::MakeNode(lane, "Left", {0.5f, 0.5f}, {4, 4}), -140);
  at(ui::MakeNode(lane, "Right", {0.5f, 0.5f}, {4, 4}), 180);
  Node* runner = at(ui::MakeNode(lane, "Animal", {0.5f, 0.5f}, {56, 56}), -140);
  runner->Rect()->SetPivot({0.5f, 0.5f});
  // All animals are stacked in the same spot; SetData leaves one of them showing.
  for (int i = 0; i < kAnimals; ++i)
    ui::MakeImage(runner, "Animal_" + std::to_string(i), ArtPath("zoo_animal_" + std::to_string(i) + ".svg"),
                  {0.5f, 0.5f}, {56, 56})
        ->SetRaycastTarget(false);
  rankings_art::MakeLabel(at(ui::MakeNode(lane, "TextNumBox", {0.5f, 0.5f}, {70, 40}), 255), "TextNum", 24,
                          rankings_art::kDark);
  return lane;
}

void ZooRunWayElement::Awake() { FindParts(); }

// Runs from Awake and again from SetData, so a lane can be filled even if its Awake has not run
// yet. A found mAnimal marks the lookup as done, which makes later calls cheap and keeps
// mAnimal_List from being rebuilt.
void ZooRunWayElement::FindParts() {
  if (mAnimal) return;
  Node& n = GetNode();
  mTextName = FindText(n, "TextName");
  mTextNum = FindText(n, "TextNum");
  mLeft = n.FindChild("Left");
  mRight = n.FindChild("Right");
  mAnimal = n.FindChild("Animal");
  mAnimal_List.clear();
  for (int i = 0; i < kAnimals && mAnimal; ++i)
    if (Node* a = mAnimal->FindChild("Animal_" + std::to_string(i))) mAnimal_List.push_back(a);
}

// Puts a board entry on the lane: name, score, runner position and animal. Lanes are reused
// between pages and refreshes, so each of these is set anew on every call.
void ZooRunWayElement::SetData(const RankingEntry& entry, float fraction) {
  FindParts();
  entry_ = entry;
  fraction_ = std::clamp(fraction, 0.f, 1.f);
  if (mTextName) {
    std::string name = entry.Shown();
    // The player's own lane shows the localized word for "Me"; if that text is missing, the
    // entry's own name stays.
    if (entry.IsMe)
      if (auto me = LocalizationManager::Instance().GetText("Me")) name = me->text;
    mTextName->SetText(name);
    dialog_kit::ApplyLanguageStyle(mTextName);
  }
  if (mTextNum) mTextNum->SetText(std::to_string(entry.ShownScore));
  if (mAnimal && mLeft && mRight) {
    // Interpolates between the two markers and keeps the runner's y. With the built positions of
    // -140 and 180, a fraction of 0.75 gives -140 + 320 * 0.75 = 100.
    const float left = mLeft->Rect()->AnchoredPosition().x, right = mRight->Rect()->AnchoredPosition().x;
    const Vec2 at = mAnimal->Rect()->AnchoredPosition();
    mAnimal->Rect()->SetAnchoredPosition({left + (right - left) * fraction_, at.y});
  }
  // A player keeps the same animal on every board.
  const int hash = CupRankingDataManager::IdHash(entry.Id);
  // In C++ the remainder of a negative hash is negative, so kAnimals is added before the second
  // remainder. With 6 animals a hash of -7 would give -1, then 5, a valid index.
  const int shown = ((hash % kAnimals) + kAnimals) % kAnimals;
  for (int i = 0; i < static_cast<int>(mAnimal_List.size()); ++i) Show(mAnimal_List[static_cast<std::size_t>(i)], i == shown);
}

// ---- what the two windows share ----

Node* ZooMarathonWindow::BuildFrame(Node& window, int sortingOrder, bool newYear, float listTop, float listHeight,
                                    Node*& top2) {
  // Creation order is drawing order here: backing, board, loading sign, header, buttons, and the
  // close button last. The CanvasGroup on the panel is the one that Awake picks up for fading.
  Node* panel = rankings_frame::MakeFrame(window, sortingOrder, "TitleText", "TextTitle");
  panel->AddComponent<CanvasGroup>();
  // The backing reaches 10 beyond the list at top and bottom: a list at 330 with height 580 gets a
  // backing from 320 to 920.
  Image* back = ui::MakeImage(panel, "ItemBg", rankings_art::Path(rankings_art::kRow), {0.5f, 0}, {630, listHeight + 20});
  back->SetSlice({40, 40, 40, 40});
  back->SetColor({1, 1, 1, 0.6f});
  back->SetRaycastTarget(false);
  back->GetNode().Rect()->SetPivot({0.5f, 0});
  back->GetNode().Rect()->SetAnchoredPosition({0, listTop - 10});
  StarBoardList::Build(panel, "ChrismasZooRankingWidget", listTop, listHeight, StarBoardElement::Columns::PrizeAndCups,
                       [](Node& row) -> StarBoardElement* {
                         ShowBellsInRow(row);
                         return row.AddComponent<ChrismasZooListElement>();
                       })
      ->AddComponent<ChrismasZooRankingWidget>(newYear);
  // Centred on the list: 330 + 580 / 2 = 620 for the bell window, 560 + 360 / 2 = 740 for the New
  // Year one.
  Loading(panel, listTop + listHeight / 2);
  // After the board, so that what opens from the header (prize bubbles) stands over it.
  top2 = ui::MakeStretched(panel, "Top_2");
  Node* bottom = ui::MakeStretched(panel, "BottomGroup");
  BottomButton(bottom, "ButtonClaim", 60, "art/ui/button_green.svg");
  BottomButton(bottom, "ButtonPlay", 60, "art/ui/button_green.svg");
  BottomButton(bottom, "ButtonContinue", 60, "art/ui/button_blue.svg");
  Button* pack = ui::MakeButton(bottom, "ButtonPack", ArtPath("prize_box.svg"), {110, 110}, {0.5f, 1});
  pack->GetNode().Rect()->SetAnchoredPosition({-200, -90});
  rankings_frame::MakeCloseButton(panel);
  return panel;
}

CollectActivityBase& ZooMarathonWindow::Activity() const { return CopyOf(new_year_); }
ActivityBoard& ZooMarathonWindow::Board() const { return Bells(); }

// The base Awake goes first, because mUI is read right after it. Parts that are not found stay
// null, and the later code checks for that.
void ZooMarathonWindow::Awake() {
  CompetitionBoardWindow::Awake();
  Node& w = GetNode();
  if (mUI) mCanvasGroup = mUI->GetComponent<CanvasGroup>();
  mTop_1 = w.FindDeep("Title");
  mTop_2 = w.FindDeep("Top_2");
  mBottomGroup = w.FindDeep("BottomGroup");
  mItemBg = w.FindDeep("ItemBg");
  mScrollView = w.FindDeep("ChrismasZooRankingWidget");
  mButtonPack = FindButton(w, "ButtonPack");
  if (mScrollView) mRankingListObj = mScrollView->GetComponent<ChrismasZooRankingWidget>();
  // The continue button sits in the bottom group, not on the panel itself.
  if (mBottomGroup)
    if (Node* n = mBottomGroup->FindChild("ButtonContinue")) mButtonContinue = n->GetComponent<Button>();
  // The resting places have to be noted before anything slides. Slide computes from these and not
  // from current positions, so an interrupted or repeated slide can't make the layout drift.
  for (Node* n : {mTop_1, mTop_2, mBottomGroup, mItemBg, mScrollView})
    if (n) resting_.emplace_back(n, n->Rect()->AnchoredPosition());
}

void ZooMarathonWindow::Start() {
  CompetitionBoardWindow::Start();
  if (mButtonPack)
    mButtonPack->OnClick([this] {
      AudioManager::Instance().PlaySound(kClickSound);
      // The holiday pack windows open by name; without them nothing opens.
      PanelHelper::Instance().OpenWindow(PackWindow());
    });
}

void ZooMarathonWindow::CountPop() {
  CollectActivityBase& a = Activity();
  // Counted before the event is sent, so the number reported includes this showing. The New Year
  // copy sends the event without a count.
  a.IncPopCount();
  if (const auto& track = Services().trackEvent) {
    nlohmann::json props = nlohmann::json::object();
    if (!new_year_) props["ui_show_time_today"] = a.PopCount;
    track("marathon_act", props);
  }
}

void ZooMarathonWindow::Reopen() {
  // Expiry is settled first, so that TryOpen decides on the activity's up-to-date state.
  Activity().CheckExpire();
  Activity().TryOpen();
}

// Redraws the whole window from current data. The board's node is switched on before it is filled;
// buttons, header and pack button are refreshed even if there is no board widget.
void ZooMarathonWindow::RefreshList() {
  if (mRankingListObj) {
    mRankingListObj->GetNode().SetActive(true);
    mRankingListObj->RefreshList(true);
    mRankingListObj->UpdateSelfElement(0);
  }
  RefreshButtons();
  RefreshHeader();
  Show(mButtonPack ? &mButtonPack->GetNode() : nullptr, PackShown());
}

bool ZooMarathonWindow::PackShown() const { return Activity().IsValid == 1; }

// The headers drop in from above, the board and buttons rise from below.
void ZooMarathonWindow::Slide(float offset, float duration, bool in) {
  for (auto& [node, rest] : resting_) {
    // Y grows downwards, so subtracting the offset puts a header above its place and adding it
    // puts the board and buttons below theirs.
    const bool header = node == mTop_1 || node == mTop_2;
    const Vec2 away = {rest.x, header ? rest.y - offset : rest.y + offset};
    // Ends a slide still running on this node; otherwise opening during a close would leave two
    // tweens pulling it in opposite directions.
    Tweens().KillOwner(node);
    // Only an opening jumps to the far position first. A closing starts from wherever the node
    // stands.
    if (in) node->Rect()->SetAnchoredPosition(away);
    AnchoredMoveTo(*node->Rect(), in ? rest : away, duration, in ? Ease::OutBack : Ease::InBack).Run();
  }
}

void ZooMarathonWindow::PlayOpen() {
  if (mUI) mUI->SetActive(true);
  if (mCanvasGroup) {
    mCanvasGroup->SetAlpha(0);
    FadeTo(*mCanvasGroup, 1, kSlideTime, Ease::Linear).Run();
  }
  Slide(kSlide, kSlideTime, true);
}

void ZooMarathonWindow::PlayClose(std::function<void()> done) {
  Slide(kSlide, kSlideTime, false);
  // Without a canvas group there is no fade to wait for, so done is called at once, while the
  // slide has only just begun.
  if (!mCanvasGroup) {
    if (done) done();
    return;
  }
  // The callback is moved into the tween and runs once the fade ends. Positions are put back
  // before done is called, at which point the panel is already transparent and the jump can't be
  // seen.
  FadeTo(*mCanvasGroup, 0, kSlideTime, Ease::Linear)
      .OnComplete([this, done = std::move(done)] {
        // Back at rest for the next opening.
        for (auto& [node, rest] : resting_) node->Rect()->SetAnchoredPosition(rest);
        if (done) done();
      })
      .Run();
}

// ---- the bell activity's window ----

void ChrismasZooWindow::Fill(Node& window) {
  constexpr float kListTop = 330, kListHeight = 580;
  Node* top2 = nullptr;
  ZooMarathonWindow::BuildFrame(window, kSortingOrder, false, kListTop, kListHeight, top2);
  bell_bar::Build(top2, 200, kBarWidth);
  Button* detail = ui::MakeButton(top2, "ButtonDetail", ArtPath("bell_info.svg"), {64, 64}, {1, 0});
  detail->GetNode().Rect()->SetAnchoredPosition({-50, 120});
  bell_bar::MakeBlock(window);
  // Added last, once every part that its Awake looks up by name exists.
  window.AddComponent<ChrismasZooWindow>();
}

void ChrismasZooWindow::Awake() {
  Instance = this;
  ZooMarathonWindow::Awake();
  Node& w = GetNode();
  mTextProgress = FindText(w, "TextProgress");
  mProgressFG = FindImage(w, "ProgressFG");
  mPersonalPrizeElementList = bell_bar::Boxes(w);
  mBlock = FindButton(w, "Block");
  mButtonDetail = FindButton(w, "ButtonDetail");
}

void ChrismasZooWindow::Start() {
  ZooMarathonWindow::Start();
  if (mButtonDetail)
    mButtonDetail->OnClick([] {
      AudioManager::Instance().PlaySound(kClickSound);
      PanelHelper::Instance().OpenWindow(CollectActivityDetailWindow::kType);
    });
  // The catcher lies over the window while a prize bubble is open. A tap on it hides the catcher
  // itself and every bubble, so the buttons beneath respond again.
  if (mBlock)
    mBlock->OnClick([this] {
      AudioManager::Instance().PlaySound(kClickSound);
      Show(&mBlock->GetNode(), false);
      for (PersonalPrizeDetailElement* e : mPersonalPrizeElementList) e->HideDetail();
    });
}

void ChrismasZooWindow::OnDisable() {
  CompetitionBoardWindow::OnDisable();
  // A window disabled with a bubble open would otherwise come back with the catcher still
  // swallowing taps.
  Show(mBlock ? &mBlock->GetNode() : nullptr, false);
}

void ChrismasZooWindow::OnDestroy() {
  // The check matters when a newer window has already registered itself: the older one going away
  // must not clear that pointer.
  if (Instance == this) Instance = nullptr;
}

ChrismasZooWindow::~ChrismasZooWindow() {
  if (Instance == this) Instance = nullptr;
}

// Called just before a box opens its bubble. It closes all bubbles but switches the catcher on,
// ready for the one about to appear; the catcher's own click is what switches it off.
void ChrismasZooWindow::HideAllDetails() {
  Show(mBlock ? &mBlock->GetNode() : nullptr, true);
  for (PersonalPrizeDetailElement* e : mPersonalPrizeElementList) e->HideDetail();
}

void ChrismasZooWindow::RefreshHeader() {
  bell_bar::Refresh(Activity(), mTextProgress, mProgressFG, mPersonalPrizeElementList, kBarWidth,
                    [this] { HideAllDetails(); });
}

bool ChrismasZooWindow::Claimable() const {
  const CollectActivityBase& a = Activity();
  return a.CanClaimPersonalPrize() || a.CanClaimRankReward();
}

std::vector<RewardItem> ChrismasZooWindow::Claim() {
  CollectActivityBase& a = Activity();
  // Both rewards are added up and shown as one list. C++ leaves open which operand of the + runs
  // first, so neither claim may depend on the other having been made.
  return CollectActivityWindow::ItemsOf(a.ClaimAllPersonalPrizes() + a.ClaimRankReward());
}

// ---- the New Year copy's window ----

void NewYear2023ZooWindow::Fill(Node& window) {
  // The list starts lower and is shorter than in the bell window, 560 to 920 against 330 to 910,
  // to leave room for the track that begins at 130.
  constexpr float kListTop = 560, kListHeight = 360;
  Node* top2 = nullptr;
  ZooMarathonWindow::BuildFrame(window, kSortingOrder, true, kListTop, kListHeight, top2);
  // The track: six lanes from the top, the finish line across them, a page button either side.
  Node* track = TopNode(top2, "Runway", 130, {ZooRunWayElement::kWidth, ZooRunWayElement::kHeight * kLanes});
  for (int i = 0; i < kLanes; ++i) {
    Node* lane = ZooRunWayElement::BuildLane(track, "Lane_" + std::to_string(i));
    // Lanes are anchored at the track's top edge, so lane i starts i lane heights down, and the
    // track's height of kLanes lanes holds them exactly.
    lane->Rect()->SetAnchoredPosition({0, ZooRunWayElement::kHeight * static_cast<float>(i)});
    lane->AddComponent<ZooRunWayElement>();
  }
  Image* end = ui::MakeImage(track, "EndLine", ArtPath("zoo_finish.svg"), {0.5f, 0.5f},
                             {20, ZooRunWayElement::kHeight * kLanes});
  end->GetNode().Rect()->SetAnchoredPosition({212, 0});
  end->SetRaycastTarget(false);
  ui::MakeButton(top2, "ButtonLast", ArtPath("zoo_arrow_last.svg"), {64, 64}, {0, 0})
      ->GetNode()
      .Rect()
      ->SetAnchoredPosition({40, 500});
  ui::MakeButton(top2, "ButtonNext", ArtPath("zoo_arrow_next.svg"), {64, 64}, {1, 0})
      ->GetNode()
      .Rect()
      ->SetAnchoredPosition({-40, 500});
  if (Node* pack = window.FindDeep("ButtonPack")) {
    Image* mark = ui::MakeImage(pack, "Discount_0", ArtPath("bell_badge.svg"), {0.85f, 0.15f}, {44, 44});
    mark->SetRaycastTarget(false);
  }
  window.AddComponent<NewYear2023ZooWindow>();
}

void NewYear2023ZooWindow::Awake() {
  Instance = this;
  ZooMarathonWindow::Awake();
  Node& w = GetNode();
  mButtonLast = FindButton(w, "ButtonLast");
  mButtonNext = FindButton(w, "ButtonNext");
  mEndLine = w.FindDeep("EndLine");
  // Looked up by number so that the list's order is the lane order from top to bottom;
  // RefreshRunway pairs it with the plan by index.
  for (int i = 0; i < kLanes; ++i)
    if (Node* n = w.FindDeep("Lane_" + std::to_string(i)))
      if (auto* lane = n->GetComponent<ZooRunWayElement>()) mAnimalElementList.push_back(lane);
  if (Node* n = w.FindDeep("Discount_0")) mDiscountList.push_back(n);
}

void NewYear2023ZooWindow::Start() {
  ZooMarathonWindow::Start();
  const auto turn = [this](int step) {
    AudioManager::Instance().PlaySound(kClickSound);
    // Stays within the two pages, so pressing past either end just redraws the same page.
    page_ = std::clamp(page_ + step, 0, 1);
    RefreshRunway();
  };
  if (mButtonLast) mButtonLast->OnClick([turn] { turn(-1); });
  if (mButtonNext) mButtonNext->OnClick([turn] { turn(1); });
}

void NewYear2023ZooWindow::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

NewYear2023ZooWindow::~NewYear2023ZooWindow() {
  if (Instance == this) Instance = nullptr;
}

void NewYear2023ZooWindow::RefreshRunway() {
  const auto& rows = Bells().Entries();
  const RunwayPlan plan = PlanRunway(rows, Bells().GetMyRank(), page_);
  // Takes back the page the plan really used. If the player climbs from rank 6 to 3 while page 1
  // is open, the plan returns page 0 and hides the buttons, and the stored page has to follow.
  page_ = plan.page;
  Show(mButtonLast ? &mButtonLast->GetNode() : nullptr, plan.pageButtons);
  Show(mButtonNext ? &mButtonNext->GetNode() : nullptr, plan.pageButtons);
  Show(mEndLine, plan.endLine && !plan.lanes.empty());
  for (std::size_t i = 0; i < mAnimalElementList.size(); ++i) {
    ZooRunWayElement* lane = mAnimalElementList[i];
    // Lanes beyond the plan are switched off, for example three of six when page 1 shows three
    // rows. Only used lanes read a row, which keeps the index inside the plan.
    const bool used = i < plan.lanes.size();
    lane->GetNode().SetActive(used);
    if (used) lane->SetData(rows[static_cast<std::size_t>(plan.lanes[i].row)], plan.lanes[i].fraction);
  }
}

bool NewYear2023ZooWindow::PackShown() const {
  const auto& bought = CompetitionEntries().holidayPackBought;
  // The purchase hook may be unset; the pack then counts as not bought and depends on the
  // activity's validity alone.
  const bool shown = Activity().IsValid == 1 && !(bought && bought());
  for (Node* mark : mDiscountList) Show(mark, false);
  return shown;
}

// This window has no personal prize boxes, so only the reward for the final place can be due, and
// Claim collects just that.
bool NewYear2023ZooWindow::Claimable() const { return Activity().CanClaimRankReward(); }

std::vector<RewardItem> NewYear2023ZooWindow::Claim() { return RewardItemsOf(Activity().ClaimRankReward().AsStarReward()); }

}  // namespace pf

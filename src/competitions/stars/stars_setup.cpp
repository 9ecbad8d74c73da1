#include "competitions/stars/stars_setup.hpp"

#include <utility>

#include "competitions/competition_services.hpp"
#include "competitions/leaderboards/star_ranking_data_manager.hpp"
#include "competitions/stars/novice_star_competition_manager.hpp"
#include "competitions/stars/novice_star_competition_window.hpp"
#include "competitions/stars/novice_star_entry_widget.hpp"
#include "competitions/stars/novice_star_more_star_window.hpp"
#include "competitions/stars/star_collect_activity_manager.hpp"
#include "competitions/stars/star_collect_activity_window.hpp"
#include "competitions/stars/star_ranking_window.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/rect_transform.hpp"
#include "frame/app_random.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/competition_links.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/home_entry_links.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/cloud/cloud_data.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/native/local_notification_scheduler.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"

namespace pf {
namespace {

NoviceStarCompetitionManager& Novice() { return NoviceStarCompetitionManager::Instance(); }
StarCollectActivityManager& Tournament() { return StarCollectActivityManager::Instance(); }

// A rank as the entries show it: -1 while the player has no place on the star board.
int MyRank() {
  const int rank = StarRankingDataManager::Instance().GetMyRank();
  return rank == ActivityBoard::kNoRank ? -1 : rank;
}

bool OpenNotice(std::function<void()> closed) {
  return PanelHelper::Instance().OpenWindow(StarCollectNoticeWindow::kType, [&closed](Node* w) {
    if (auto* n = w ? w->GetComponent<StarCollectNoticeWindow>() : nullptr) n->closeCallback = std::move(closed);
  });
}

template <class Window>
bool OpenBoard(std::function<void()> closed) {
  return PanelHelper::Instance().OpenWindow(Window::kType, [&closed](Node* w) {
    if (auto* win = w ? w->GetComponent<Window>() : nullptr) win->OpenWithCallbacks(nullptr, std::move(closed));
  });
}

// The home screen's tournament button: the notice before the first star, the result once the
// run has ended, else both boards.
void OpenStarCollect() {
  StarCollectActivityManager& t = Tournament();
  if (t.IsValid != 1) return;
  if (t.Progress < 1) OpenNotice(nullptr);
  else if (t.IsEnded()) OpenBoard<StarCollectActivityWindow>(nullptr);
  else PanelHelper::Instance().OpenWindow(StarRankingWindow::kType);
}

// Three hours before the end of the run that is on, the phone reminds the player.
void ScheduleReminder() {
  constexpr UnixSeconds kBefore = 3 * 3600;
  const StarCollectActivityManager& t = Tournament();
  const NoviceStarCompetitionManager& n = Novice();
  const bool noviceOn = n.IsValid == 1 && n.Progress > 0 && !n.IsEnded();
  const bool tournamentOn = t.IsValid == 1 && t.Progress > 0 && !t.IsEnded();
  if (!noviceOn && !tournamentOn) return;
  const bool forNovice = (t.IsValid != 1 || t.IsEnded()) && noviceOn;
  LocalizationManager& loc = LocalizationManager::Instance();
  const auto title = loc.GetText("StarRankingTip");
  const auto text = loc.GetText("StarRankingTipDesc");
  if (!title || !text) return;
  // Every map entry asks again: the new reminder replaces the last, as one of its id does on a phone.
  LocalNotificationScheduler& phone = Platform().Notifications();
  phone.CancelNotification(NotificationId::star_tournament);
  phone.ScheduleRankingReminder(title->text, text->text, (forNovice ? n.EndTime : t.EndTime) - kBefore);
}

// Some wins while the novice run is on offer their new stars five times over.
constexpr int kMoreStarsChance = 30;  // in 100

bool OfferMoreStars(int newStars, std::function<void()> then) {
  // Only a win that adds stars is worth the coins: five times nothing is nothing.
  if (Novice().IsValid != 1 || newStars < 1 || AppRandomBelow(100) >= kMoreStarsChance) return false;
  NoviceStarMoreStarWindow* offer = nullptr;
  if (!PanelHelper::Instance().OpenWindow(NoviceStarMoreStarWindow::kType, [&offer](Node* w) {
        offer = w ? w->GetComponent<NoviceStarMoreStarWindow>() : nullptr;
      }))
    return false;
  if (offer) offer->SetUp(newStars, std::move(then));
  else if (then) then();
  return true;
}

void FillLinks() {
  Links().noviceStarCompetitionValid = [] { return Novice().IsValid == 1; };
  HomeEntryLinks& l = EntryLinks();
  l.noviceStarSecondsLeft = [] { return Novice().GetSecondsLeft(); };
  l.noviceStarProgress = [] { return Novice().Progress; };
  l.noviceStarMyRank = MyRank;
  l.starCollectValid = [] { return Tournament().IsValid; };
  l.starCollectSecondsLeft = [] { return Tournament().GetSecondsLeft(); };
  l.starCollectProgress = [] { return Tournament().Progress; };
  l.starCollectMyRank = MyRank;
  l.openStarCollect = OpenStarCollect;

  CompetitionServices& out = CompetitionOut();
  out.uploadActivity = [](int progress, int level, ERankingType type) {
    CloudData::Instance()->UploadActivityData(progress, level, type);
  };
  out.clearActivityRank = [](ERankingType type) { CloudData::Instance()->ClearActivityRank(type); };
  out.uploadCups = [](int cups) { CloudData::Instance()->UploadCupsData(cups); };
  out.milestone = [](const std::string& name) {
    Platform().Native().TrackMilestone(Platform().Analytics().TokenFor(name));
  };
  out.unlistedMilestone = [](const std::string& key, int index) {
    Platform().Native().TrackMilestone(Platform().Analytics().UnlistedToken(key, static_cast<std::size_t>(index)));
  };

  auto entered = CompetitionEntries().mapEntered;
  CompetitionEntries().offerMoreStars = OfferMoreStars;
  CompetitionEntries().buildPreviewEntry = NoviceStarEntryWidget::Build;
  // Above the victory screen's panel; it shows only while the novice run has rows to show.
  CompetitionEntries().buildVictoryStrip = [](Node& victory) {
    Node* strip = NoviceStarListWidget::Build(&victory, 620, true);
    strip->Rect()->SetAnchoredPosition({0, -515});
  };
  CompetitionEntries().animateVictoryStrip = [] {
    Node* victory = PanelHelper::Instance().GetWindow("VictoryWindow");
    Node* node = victory ? victory->FindDeep("NoviceStarListWidget") : nullptr;
    auto* strip = node ? node->GetComponent<NoviceStarListWidget>() : nullptr;
    if (strip && node->ActiveInHierarchy() && Novice().IsValid == 1) strip->Animate();
  };
  CompetitionEntries().liftPreviewEntry = [] {
    if (NoviceStarEntryWidget::Instance) NoviceStarEntryWidget::Instance->LiftAway();
  };
  CompetitionEntries().mapEntered = [entered] {
    if (entered) entered();
    ScheduleReminder();
  };
  // A login redraws the tournament window at once (its rows are asked for again later).
  Platform().Receiver().LoggedIn.ConnectForever([] {
    StarCollectActivityWindow* w = StarCollectActivityWindow::Instance;
    if (w && w->GetNode().ActiveInHierarchy()) w->RefreshList();
  });
}

}  // namespace

void RegisterStarCompetitions() {
  PanelHelper::RegisterWindow(NoviceStarCompetitionWindow::kType, NoviceStarCompetitionWindow::Fill);
  PanelHelper::RegisterWindow(StarCollectNoticeWindow::kType, StarCollectNoticeWindow::Fill);
  PanelHelper::RegisterWindow(StarCollectActivityWindow::kType, StarCollectActivityWindow::Fill);
  PanelHelper::RegisterWindow(StarRankingWindow::kType, StarRankingWindow::Fill);
  PanelHelper::RegisterWindow(NoviceStarMoreStarWindow::kType, NoviceStarMoreStarWindow::Fill);
  FillLinks();
}

void LoadStarCompetitions() {
  Novice().LoadSaved();
  Tournament().LoadSaved();
}

void RefreshNoviceStarCompetition() { Novice().TryOpen(); }

void RefreshStarCollectActivity() { Tournament().TryOpen(); }

bool CheckStarCollectActivity(std::function<void()> next) {
  StarCollectActivityManager& t = Tournament();
  if (t.ShouldPop() && t.Progress < 1) return OpenNotice(std::move(next));
  if ((t.IsValid == 1 && t.IsEnded()) || t.ShouldPop()) return OpenBoard<StarCollectActivityWindow>(std::move(next));
  return false;
}

bool CheckNoviceStarCompetition(std::function<void()> next) {
  NoviceStarCompetitionManager& n = Novice();
  if (n.ShouldPop() && n.Progress < 1) return OpenNotice(std::move(next));
  if ((n.IsValid == 1 && n.IsEnded()) || n.ShouldPop()) return OpenBoard<NoviceStarCompetitionWindow>(std::move(next));
  return false;
}

void AddCompetitionStars(int stars, int level) {
  // The more-stars offer bought for this win counts its stars five times, for this win only.
  Novice().AddProgress(stars * NoviceStarMoreStarWindow::CurrentRate, level);
  NoviceStarMoreStarWindow::CurrentRate = 1;
  Tournament().AddProgress(stars, level);
}

}  // namespace pf

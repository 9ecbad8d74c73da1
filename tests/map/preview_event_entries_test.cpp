// The preview's event entry columns: their gates, the staggered drop-in, the labels and the taps.
#include "map/activity_entry_widget.hpp"

#include <limits>
#include <map>

#include "board/files/map_level_info.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "frame/services/deep_sea_links.hpp"
#include "frame/services/home_entry_links.hpp"
#include "map/simple_info_tip_window.hpp"
#include "preview_fixture.hpp"

namespace pf {
namespace {

using W = ActivityEntryWidget;

// A feature's state as a test sets it: valid flag, seconds left, progress, 0-based place.
struct FeatureStatus {
  // The defaults describe a closed feature, so a test only fills in the ones it wants open.
  int valid = 0;
  int secondsLeft = -1;
  int progress = 0;
  // Far beyond the last place that gets a label, so a feature without a set place shows none.
  int myRank = std::numeric_limits<int>::max();
};

// Replaces the links the entries ask with lambdas that read `features` and `motherDay`. A test can
// change these while the preview is open, and the widgets see the new values the next time they
// ask.
class PreviewEventEntries : public PreviewFixture {
 protected:
  void SetUp() override {
    PreviewFixture::SetUp();
    // EntryLinks is shared by the whole program, so it is copied before being overwritten and put
    // back in TearDown.
    savedEntryLinks_ = EntryLinks();
    // The features behind the entries answer from `features`, by name.
    auto valid = [this](const char* f) { return [this, f] { return features[f].valid != 0; }; };
    auto seconds = [this](const char* f) { return [this, f] { return features[f].secondsLeft; }; };
    auto progress = [this](const char* f) { return [this, f] { return features[f].progress; }; };
    auto rank = [this](const char* f) { return [this, f] { return features[f].myRank; }; };
    HomeEntryLinks& l = EntryLinks();
    l.fatherDayPackValid = valid("FatherDayPack");
    l.luckDrawValid = valid("LuckDraw");
    l.collectActivityValid = valid("CollectActivity");
    l.collectActivitySecondsLeft = seconds("CollectActivity");
    l.collectActivityProgress = progress("CollectActivity");
    l.collectActivityMyRank = rank("CollectActivity");
    l.collectNewYear2023Valid = valid("CollectActivity_NewYear2023");
    l.collectNewYear2023SecondsLeft = seconds("CollectActivity_NewYear2023");
    l.collectNewYear2023Progress = progress("CollectActivity_NewYear2023");
    Links().noviceStarCompetitionValid = valid("NoviceStarCompetition");
    l.noviceStarSecondsLeft = seconds("NoviceStarCompetition");
    l.noviceStarProgress = progress("NoviceStarCompetition");
    l.noviceStarMyRank = rank("NoviceStarCompetition");
    l.seriesPushLvValid = valid("SeriesPushLv");
    l.seriesPushLvSecondsLeft = seconds("SeriesPushLv");
    l.seriesPushLvNewYearValid = valid("SeriesPushLv_NewYear_2023");
    l.seriesPushLvNewYearSecondsLeft = seconds("SeriesPushLv_NewYear_2023");
    Links().motherDayPackValid = [this] { return motherDay; };
    // Stand-ins for the features' windows, so a tap shows which one it asked for.
    for (const char* type : {"CollectActivityNoticeWindow", "ChrismasZooWindow", "SeriesPushLvNoticeWindow",
                             "SeriesPushLv_NewYear_2023_Window", "CollectActivityNotice_NewYear_2023",
                             "NewYear2023ZooWindow", "StarCollectNoticeWindow"})
      PanelHelper::RegisterWindow(type, [](Node&) {});
    PanelHelper::RegisterWindow(SimpleInfoTipWindow::kType, SimpleInfoTipWindow::Fill);
  }
  void TearDown() override {
    EntryLinks() = savedEntryLinks_;
    PreviewFixture::TearDown();
  }
  LevelPreviewWindow* Open() { return OpenPreview(MapLevelInfo(0)); }
  // The drop component sits on the entry's child "T", not on the entry itself. The New Year column
  // can be passed as well, as it is also a W.
  static ActivityEntryDrop* Drop(W& w, W::Entry e) {
    return w.mEntries[e]->FindChild("T")->GetComponent<ActivityEntryDrop>();
  }

  std::map<std::string, FeatureStatus> features;
  int motherDay = 0;
  HomeEntryLinks savedEntryLinks_;
};

// From 86400 seconds on, only whole days are shown, so two days and five seconds read "2 days".
// Below a day it is a clock, and 59 seconds appear without an hours part. The bar is not one
// straight scale: 300 fills 0.5, while 600 fills 0.92 and not 1.
TEST(ActivityEntryTexts, CountDownsAndTheCollectBar) {
  struct Case {
    int seconds;
    const char* text;
  };
  for (const Case& c : {Case{86400, "1 days"}, Case{2 * 86400 + 5, "2 days"}, Case{86399, "23:59:59"},
                        Case{59, "00:59"}})
    EXPECT_EQ(W::CountDownText(c.seconds), c.text) << c.seconds;
  EXPECT_FLOAT_EQ(W::CollectFill(600), 0.92f);
  EXPECT_FLOAT_EQ(W::CollectFill(0), 0.f);
  EXPECT_FLOAT_EQ(W::CollectFill(300), 0.5f);
}

TEST_F(PreviewEventEntries, ClosedGatesKeepBothColumnsAwayAndRunNothing) {
  Open();
  // Long enough for a count-down to have written its label if one had started. The widgets exist
  // even when their columns are hidden, so Instance can be read.
  Frames(90);
  ASSERT_NE(W::Instance, nullptr);
  EXPECT_FALSE(W::Instance->GetNode().ActiveSelf());
  EXPECT_EQ(W::Instance->mTextCollect->GetText(), "");  // no count-down ran
  ASSERT_NE(ActivityEntryWidget_NewYear_2023::Instance, nullptr);
  EXPECT_FALSE(ActivityEntryWidget_NewYear_2023::Instance->GetNode().ActiveSelf());
}

// The holiday pack is the gate for the whole column, and the other features only feed the labels.
// Places are 0-based: 4 is shown as "5" and 99 as "100". The entry left out takes no delay slot,
// so the ones after it stay 0.1 s apart.
TEST_F(PreviewEventEntries, AnOpenHolidayPackDropsTheEntriesInTurnAndFeedsTheirLabels) {
  features["FatherDayPack"].valid = 1;
  features["CollectActivity"] = {1, 86400, 600, 4};
  features["NoviceStarCompetition"] = {1, 59, 3, 99};
  Open();
  W& w = *W::Instance;
  ASSERT_TRUE(w.GetNode().ActiveInHierarchy());
  // The anniversary first, then the template's order, skipping the entries it leaves out.
  const std::pair<W::Entry, float> delays[] = {{W::Anniversary, 0.1f}, {W::Puzzle, 0.2f}, {W::LuckDraw, 0.3f},
                                               {W::Collect, 0.4f},     {W::SeriesPushLv, 0.5f},
                                               {W::NoviceStar, 0.6f},  {W::HolidayPack, 0.7f},
                                               {W::DeepSea, 0.8f}};
  for (auto [e, delay] : delays) EXPECT_FLOAT_EQ(Drop(w, e)->LastDelay(), delay) << e;
  EXPECT_FALSE(w.mEntries[W::SnowMan2021]->ActiveSelf());
  EXPECT_EQ(Drop(w, W::HolidayPack)->mCanvasGroup->Alpha(), 0.f);  // not dropped yet
  // Runs past the longest delay, 0.8 s, and the drop itself.
  Frames(120);
  EXPECT_FLOAT_EQ(Drop(w, W::HolidayPack)->mCanvasGroup->Alpha(), 1.f);
  EXPECT_EQ(w.mTextCollect->GetText(), "1 days");
  EXPECT_EQ(w.mTextCollect_Ranking->GetText(), "5");
  EXPECT_FLOAT_EQ(w.mImageCollect_Progress->FillAmount(), 0.92f);
  EXPECT_EQ(w.mTextNoviceStar->GetText(), "00:59");
  EXPECT_EQ(w.mTextStarCollect_Ranking->GetText(), "100");
  EXPECT_EQ(w.mTextSeriesPushLvCountDown->GetText(), "12.11~12.26");
  EXPECT_EQ(w.mTextHolidayPack->GetText(), "2.5~2.25");
  EXPECT_EQ(w.mTextDeepSea->GetText(), "11.1~11.14");
  // The deep-sea entry hands its tap to the run, which picks its own window.
  int deepSeaTaps = 0;
  DeepSeaEntry().openFromEntry = [&deepSeaTaps] { ++deepSeaTaps; };
  w.mButtons[W::DeepSea]->Click();
  // Cleared right after the tap because the callback refers to a local counter.
  DeepSeaEntry().openFromEntry = nullptr;
  EXPECT_EQ(deepSeaTaps, 1);
  // Place 100 and no bell progress: the rankings go blank, the bar empties.
  features["NoviceStarCompetition"].myRank = 100;
  features["CollectActivity"].progress = 0;
  w.RefreshStarRanking();
  // The star ranking was refreshed by the call above. The collect label and bar are not, and
  // change only as the entry updates itself over these frames.
  Frames(65);
  EXPECT_EQ(w.mTextStarCollect_Ranking->GetText(), "");
  EXPECT_EQ(w.mTextCollect_Ranking->GetText(), "");
  EXPECT_FLOAT_EQ(w.mImageCollect_Progress->FillAmount(), 0.f);
  // Closing the preview flies them out.
  LevelPreviewWindow::Instance()->Close_Click();
  Frames(12);
  // Sampled shortly after closing; anything under full alpha shows that the fly-out has begun.
  EXPECT_LT(Drop(w, W::Puzzle)->mCanvasGroup->Alpha(), 1.f);
}

// The collect activity is closed for the first two taps, so level alone decides: 49 gives the tip
// and 50 the notice window.
TEST_F(PreviewEventEntries, ACollectTapBeforeLevelFiftyTellsWhenItOpens) {
  features["FatherDayPack"].valid = 1;
  ReachLevel(49);
  Open();
  W::Instance->CollectActivity_Click();
  Frames(2);
  ASSERT_TRUE(PanelHelper::Instance().IsOpen(SimpleInfoTipWindow::kType));
  EXPECT_FALSE(PanelHelper::Instance().IsOpen("CollectActivityNoticeWindow"));
  // The widget stays open while the level rises, so the tap must check the level when it happens.
  ReachLevel(50);
  W::Instance->CollectActivity_Click();
  EXPECT_TRUE(PanelHelper::Instance().IsOpen("CollectActivityNoticeWindow"));
  // A running activity with progress opens its zoo instead.
  features["CollectActivity"] = {1, 100, 1, 0};
  W::Instance->CollectActivity_Click();
  EXPECT_TRUE(PanelHelper::Instance().IsOpen("ChrismasZooWindow"));
}

TEST_F(PreviewEventEntries, AZeroSecondTweenEndsAtOnceOnThePlainDigits) {
  features["FatherDayPack"].valid = 1;
  StagedCollectStatus status;
  status.progress = 1200;
  status.goal = 5000;
  // Captures `status` by reference, so later changes to its progress reach the widget without
  // setting the link again. The New Year column gets no status and the other one does.
  Links().stagedCollectStatus = [&](bool newYear) -> std::optional<StagedCollectStatus> {
    if (newYear) return std::nullopt;
    return status;
  };
  Open();
  EXPECT_EQ(W::Instance->mTextAnniversary2022->GetText(), "1200/5000");
  status.progress = 2400;
  // No frame is run before the check, so a zero duration must write the final text within the
  // call.
  W::Instance->RefreshAnniversaryStatus_Tween(0);
  EXPECT_EQ(W::Instance->mTextAnniversary2022->GetText(), "2400/5000");
  status.progress = 3600;
  W::Instance->RefreshAnniversaryStatus_Tween(1);
  Frames(30);
  EXPECT_NE(W::Instance->mTextAnniversary2022->GetText().find(','), std::string::npos);  // mid-count: "2,9xx/5000"
  // Seventy frames in all take the one-second count past its end, where the thousands comma used
  // during the count has to be gone.
  Frames(40);
  EXPECT_EQ(W::Instance->mTextAnniversary2022->GetText(), "3600/5000");
}

// Both packs are open at first, so both columns can show, and closing only the Mother Day pack
// tells their gates apart. The New Year column numbers its own drop delays from 0.1, whatever the
// other column uses.
TEST_F(PreviewEventEntries, TheNewYearColumnFollowsTheMotherDayPackAlone) {
  features["FatherDayPack"].valid = 1;
  motherDay = 1;
  Open();
  auto& ny = *ActivityEntryWidget_NewYear_2023::Instance;
  ASSERT_TRUE(ny.GetNode().ActiveInHierarchy());
  EXPECT_FLOAT_EQ(Drop(ny, W::Anniversary)->LastDelay(), 0.1f);
  EXPECT_FLOAT_EQ(Drop(ny, W::Collect)->LastDelay(), 0.2f);
  EXPECT_FLOAT_EQ(Drop(ny, W::SeriesPushLv)->LastDelay(), 0.3f);
  Frames(2);
  EXPECT_EQ(ny.mTextSeriesPushLvCountDown->GetText(), "12.27~1.2");
  EXPECT_EQ(ny.mTextCollect->GetText(), "12.27~1.2");
  // A closed series event: the tap only clicks.
  ny.SeriesPushLv_Click();
  EXPECT_FALSE(PanelHelper::Instance().IsOpen("SeriesPushLvNoticeWindow"));
  EXPECT_FALSE(PanelHelper::Instance().IsOpen("SeriesPushLv_NewYear_2023_Window"));
  // Valid but with no progress, so the tap leads to the notice window and not to a zoo.
  features["CollectActivity_NewYear2023"] = {1, 100, 0, 0};
  ny.CollectActivity_Click();
  EXPECT_TRUE(PanelHelper::Instance().IsOpen("CollectActivityNotice_NewYear_2023"));
  // The Mother Day pack going away hides it at the next showing, whatever the holiday pack does.
  motherDay = 0;
  // The gate is read when the preview is shown, so it has to be hidden and opened again. `ny` is
  // used across this, which relies on the hidden window keeping its widgets.
  PanelHelper::Instance().HideWindow(LevelPreviewWindow::kType);
  Open();
  EXPECT_FALSE(ny.GetNode().ActiveSelf());
  EXPECT_TRUE(W::Instance->GetNode().ActiveSelf());
}

}  // namespace
}  // namespace pf

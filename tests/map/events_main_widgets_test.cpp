/*
 * Checks the home screen's two event entries, the anniversary panel and the New Year pack, from
 * the outside. The tests put lambdas into Links() to play the event features, open the home screen
 * and then read visibility, texts and fill amounts from the live widgets. The links must be set
 * before OpenHome(), as the checks right after it expect their answers on screen. The lambdas
 * capture test locals by reference, so a test changes an event in mid-run by assigning to its own
 * variable.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "map/home_fixture.hpp"
#include "map/main_screen_event_widgets.hpp"

namespace pf::test {
namespace {

using Prize = std::array<int, MainAnniversary2022Widget::kPrizeFields>;

// When several fields are positive the one with the highest index wins: in {100, 0, 3} field 2
// beats field 0, giving the bomb and a count of 3. Fields 7 and 11 read as minutes ("60m", "15m"),
// the item fields as a multiplied count.
TEST(MainEventWidgets, StagePrizeShowsTheLastPositiveField) {
  struct Case {
    Prize prize;
    const char* icon;
    const char* text;
  };
  const Case cases[] = {
      {{0, 0, 0, 0, 2}, "qox_shopItem_Hammer", "\u00d72"},
      {{0, 0, 0, 0, 0, 0, 0, 60}, "qox_heart_Infinite", "60m"},
      {{100, 0, 3}, "qox_shopItem_Bomb", "\u00d73"},  // bombs come after coins
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 15}, "qmr_shopItem_Double", "15m"},
      {{0, -4}, "", ""},
  };
  for (const Case& c : cases) {
    // The filler text makes the last case meaningful: with no field above zero PrizeDisplay must
    // overwrite both strings with empty ones, not leave them as they were.
    std::string icon = "unchanged", text = "unchanged";
    MainAnniversary2022Widget::PrizeDisplay(c.prize, icon, text);
    EXPECT_EQ(icon, c.icon);
    EXPECT_EQ(text, c.text);
  }
}

class MainEventWidgetsTest : public HomeTest {};

TEST_F(MainEventWidgetsTest, WithoutTheirEventsThePanelsStayHidden) {
  OpenHome();
  Seconds(1.1);
  EXPECT_FALSE(Shown(MainWindow::kType, "MainAnniversary2022"));
  EXPECT_FALSE(Shown(MainWindow::kType, "MainAnniversary2022_NewYear_2023"));
  EXPECT_FALSE(Shown(MainWindow::kType, "MainNewYear2023"));
  ASSERT_NE(MainNewYear2023::Instance, nullptr);
  EXPECT_EQ(MainNewYear2023::Instance->mTextPack->GetText(), "12.27~1.2");
}

TEST_F(MainEventWidgetsTest, AnniversaryPanelFollowsItsEventAndHidesOnceAllStagesAreDone) {
  StagedCollectStatus status;
  status.collectKind = 2;
  status.progress = 35;
  status.goal = 80;
  status.prize[4] = 2;
  bool newYearAsked = false;
  Links().stagedCollectStatus = [&](bool newYear) -> std::optional<StagedCollectStatus> {
    if (newYear) {
      newYearAsked = true;
      return std::nullopt;
    }
    return status;
  };
  OpenHome();
  EXPECT_TRUE(newYearAsked);
  EXPECT_TRUE(Shown(MainWindow::kType, "MainAnniversary2022"));
  EXPECT_FALSE(Shown(MainWindow::kType, "MainAnniversary2022_NewYear_2023"));
  MainAnniversary2022Widget& panel = *MainAnniversary2022Widget::Instance;
  EXPECT_EQ(panel.mTextProgress->GetText(), "35/80");
  EXPECT_FLOAT_EQ(panel.mImageProgress->FillAmount(), 35.f / 80.f);
  EXPECT_EQ(panel.mTextPrize->GetText(), "\u00d72");
  for (int k = 0; k < MainAnniversary2022Widget::kTargetKinds; ++k)
    EXPECT_EQ(panel.mTargetList[k]->ActiveSelf(), k == 2) << k;
  // The event's window asks for a redraw after its progress changed.
  status.allStagesDone = true;
  // The link returns a copy of status on each call, so the flag set above reaches the panel
  // through a fresh query, which this call makes.
  panel.RefreshStatus();
  EXPECT_FALSE(Shown(MainWindow::kType, "MainAnniversary2022"));
  // Its play action starts the current level.
  FeatureLinks::Done play;
  // The stub stores the callback without running it, so the check below asks whether
  // Select_Click() handed one over at all.
  Links().openStagedCollect = [&](bool, FeatureLinks::Done p) { play = std::move(p); };
  panel.Select_Click();
  ASSERT_TRUE(play);
}

TEST_F(MainEventWidgetsTest, NewYearPackEntryFollowsTheMotherDayOfferWithinASecond) {
  int valid = 1;
  Links().motherDayPackValid = [&] { return valid; };
  // The click opens a window by this type name, so a blank one has to be registered before it.
  RegisterBlank(MainNewYear2023::kPackWindow);
  OpenHome();
  EXPECT_TRUE(Shown(MainWindow::kType, "MainNewYear2023"));
  MainNewYear2023::Instance->FatherDayPack_Click();
  Frames(1);
  Node* pack = PanelHelper::Instance().GetWindow(MainNewYear2023::kPackWindow);
  EXPECT_TRUE(pack && pack->ActiveSelf());
  valid = 0;
  Seconds(1.1);
  EXPECT_FALSE(Shown(MainWindow::kType, "MainNewYear2023"));
}

}  // namespace
}  // namespace pf::test

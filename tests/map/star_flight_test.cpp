// The flight of a won level's stars to the home screen: when it closes and hands the map on.
#include <gtest/gtest.h>

#include "home_fixture.hpp"
#include "map/star_collect_window.hpp"

namespace pf {
namespace {

using test::HomeTest;

class StarFlight : public HomeTest {
 protected:
  // Opens the flight with `stars`; the close callback counts into `closed`.
  void Fly(int stars) {
    PanelHelper::Instance().OpenWindow(StarCollectWindow::kType, [&](Node* w) {
      w->GetComponent<StarCollectWindow>()->SetUp(stars, [this] { ++closed; });
    });
  }
  int closed = 0;
};

TEST_F(StarFlight, ClosesHalfASecondAfterTheLastStarLandsOrAtOnceWithNothingToFly) {
  struct Case {
    int stars;
    bool home;
    double openUntil;  // still flying at this time after opening
    double closedBy;   // closed, its callback run once
  };
  // 0.1 s start, 0.2 s between launches, 1.6 s a flight, 0.5 s after the last landing.
  // The home screen opens with the first case that has it and stays.
  const Case cases[] = {
      {3, false, 0, 0.15},   // no home screen to land on
      {3, true, 2.5, 2.7},
      {1, true, 2.1, 2.3},
      {5, true, 2.5, 2.7},   // more than a level wins flies as three, and still ends
      {0, true, 0, 0.15},    // nothing won: the map goes on at once
      {-1, true, 0, 0.15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stars << " stars, home " << c.home);
    closed = 0;
    if (c.home && !MainWindow::Instance) OpenHome();
    ASSERT_EQ(MainWindow::Instance != nullptr, c.home);
    Fly(c.stars);
    if (c.openUntil > 0) {
      Seconds(c.openUntil);
      EXPECT_TRUE(IsOpen(StarCollectWindow::kType));
      EXPECT_EQ(closed, 0);
      Seconds(c.closedBy - c.openUntil);
    } else {
      Seconds(c.closedBy);
    }
    EXPECT_FALSE(IsOpen(StarCollectWindow::kType));
    EXPECT_EQ(closed, 1);
    Seconds(1);
    EXPECT_EQ(closed, 1);
  }
}

}  // namespace
}  // namespace pf

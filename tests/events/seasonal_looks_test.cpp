/*
 * Checks the date windows behind the seasonal looks and what the switches make of them. A hand-set
 * clock runs two hours ahead of UTC, and each test moves it with AtLocal before it asks a flag or
 * calls Apply. The flags are read straight from the clock, while a scene object changes only when
 * Apply runs, so a test has to apply again after each change of date.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/clock.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "events/looks/seasonal_looks.hpp"
#include "events/looks/seasonal_switches.hpp"
#include "frame/ui/seasonal_flags.hpp"

namespace pf::test {
namespace {

// Local time is two hours ahead of UTC: the bounds are local.
constexpr int kOffset = 2 * 3600;

// Replaces the process-wide wall clock for the length of a test; TearDown has to take it out
// again, or later tests would run on a stopped clock.
class Looks : public ::testing::Test {
 protected:
  void SetUp() override {
    clock = std::make_shared<ManualWallClock>(0, kOffset);
    SetWall(clock);
  }
  void TearDown() override { SetWall(nullptr); }
  void AtLocal(const std::string& iso) {
    UnixSeconds t = 0;
    ASSERT_TRUE(ParseIso8601(iso, t)) << iso;
    // The text is read as UTC and moved back by the offset, so its digits are the local time
    // despite the Z. "2023-12-08T00:00:00Z" sets the clock to 22:00 UTC on 7 December, which is
    // local midnight.
    clock->Set(double(t - kOffset));
  }
  std::shared_ptr<ManualWallClock> clock;
};

TEST_F(Looks, EachFlagIsOnOnlyStrictlyInsideItsWindow) {
  struct Case {
    const char* at;
    bool christmas, newYear, loverDay, festival;
  };
  // Both ends of a window are outside it. Christmas is off at 00:00:00 on 8 December and on one
  // second later, and it is off again at 23:59:59 on 26 December. New Year begins after 00:00:00
  // on the 27th, so at the two instants between them neither look is on.
  for (const Case& c : {Case{"2023-12-08T00:00:00Z", false, false, false, false},
                        Case{"2023-12-08T00:00:01Z", true, false, false, false},
                        Case{"2023-12-26T23:59:59Z", false, false, false, false},
                        Case{"2023-12-27T00:00:00Z", false, false, false, false},
                        Case{"2023-12-27T00:00:01Z", false, true, false, false},
                        Case{"2024-01-02T23:59:58Z", false, true, false, false},
                        Case{"2024-02-05T00:00:01Z", false, false, true, false},
                        Case{"2024-02-25T23:59:59Z", false, false, false, false},
                        Case{"2021-11-01T12:00:00Z", false, false, false, true},
                        Case{"2021-11-14T23:59:59Z", false, false, false, false}}) {
    AtLocal(c.at);
    EXPECT_EQ(Christmas2022SkinFlag::Instance().IsSkinOn(), c.christmas) << c.at;
    EXPECT_EQ(NewYear2023SkinFlag::Instance().IsSkinOn(), c.newYear) << c.at;
    EXPECT_EQ(LoverDay2024Theme::Instance().IsThemeOn(), c.loverDay) << c.at;
    EXPECT_EQ(FestivalFlag::Instance().IsFestivalOn(), c.festival) << c.at;
    // The festive music belongs to the Christmas and New Year looks together; the lover day and
    // the festival do not turn it on.
    EXPECT_EQ(seasonal_flags::FestiveMusicOn(), c.christmas || c.newYear) << c.at;
    // The older Christmas look and its snow stay off on every date in this table, also while the
    // 2022 skin is on.
    EXPECT_FALSE(ChristmasLookState::Instance().IsLookOn());
    EXPECT_FALSE(ChristmasLookState::Instance().IsSnowOn());
  }
}

TEST_F(Looks, SwitchesShowTheirVariantForTheDateTheyWereAppliedOn) {
  auto root = Node::CreateRoot("root");
  auto* skin = root->AddChild("Skin")->AddComponent<SeasonalSkinObject>();
  skin->mNormal = root->AddChild("Normal");
  skin->mChrismas_2022 = root->AddChild("Christmas");
  skin->mNewYear_2023 = root->AddChild("NewYear");
  struct Case {
    const char* at;
    Node* shown;
  };
  // The dates jump back and forth on purpose: each Apply must also hide what the one before has
  // shown, and the inner loop checks that exactly one of the three nodes is active.
  for (const Case& c : {Case{"2024-01-01T12:00:00Z", skin->mNewYear_2023}, Case{"2024-01-03T12:00:00Z", skin->mNormal},
                        Case{"2023-12-08T00:00:00Z", skin->mNormal}, Case{"2023-12-20T12:00:00Z", skin->mChrismas_2022}}) {
    AtLocal(c.at);
    skin->Apply();
    for (Node* n : {skin->mNormal, skin->mChrismas_2022, skin->mNewYear_2023})
      EXPECT_EQ(n->ActiveSelf(), n == c.shown) << c.at << " " << n->Name();
  }
  // This switch has two nodes instead of three, but follows the same strict start bound.
  auto* christmas = root->AddChild("Switch")->AddComponent<Chrismas2022Switch>();
  christmas->mNormal = root->AddChild("SwitchNormal");
  christmas->mFestival = root->AddChild("SwitchFestival");
  AtLocal("2023-12-08T00:00:00Z");
  christmas->Apply();
  EXPECT_TRUE(christmas->mNormal->ActiveSelf()) << "the start instant itself is outside";
  EXPECT_FALSE(christmas->mFestival->ActiveSelf());
}

TEST_F(Looks, TheRetryScreensLevelBadgeTakesTheFestivalsOrLoverDaysBadge) {
  struct Case {
    const char* at;
    bool festival, loverDay;
  };
  for (const Case c : {Case{"2021-11-01T12:00:00Z", true, false}, Case{"2024-02-10T12:00:00Z", false, true},
                       Case{"2024-03-01T12:00:00Z", false, false}}) {
    AtLocal(c.at);
    // A new tree for each date, so badges added by an earlier pass cannot be found by mistake.
    auto root = Node::CreateRoot("FailWindow");
    Node* badges = ui::MakeNode(root.get(), "HardList", {0.5f, 0.5f}, {320, 120});
    ui::MakeNode(badges, "Hard1", {0.5f, 0.5f}, {320, 84});
    seasonal_looks::DecorateRetryScreen(*root);
    // Both badges are added below Hard1 on every date here, even when neither look is on; the date
    // decides whether their inner Festival node is active.
    Node* badge = badges->FindChild("Hard1");
    EXPECT_EQ(badge->FindChild("FestivalBadge")->FindChild("Festival")->ActiveSelf(), c.festival) << c.at;
    EXPECT_EQ(badge->FindChild("LoverDayBadge")->FindChild("Festival")->ActiveSelf(), c.loverDay) << c.at;
  }
}

TEST_F(Looks, TheLoverDayOutlineTouchesOnlyTextsThatHaveOne) {
  auto root = Node::CreateRoot("root");
  Node* outlined = root->AddChild("Outlined");
  Text* a = outlined->AddComponent<Text>();
  // Gives one text an outline to recolour. The other has none, and the switch must not add one.
  a->SetOutline(true, {1, 1, 1, 1}, 3);
  Node* plain = root->AddChild("Plain");
  Text* b = plain->AddComponent<Text>();
  AtLocal("2024-02-10T12:00:00Z");
  outlined->AddComponent<LoverDay2024MainTextColorSwitch>()->Apply();
  plain->AddComponent<LoverDay2024MainTextColorSwitch>()->Apply();
  EXPECT_NEAR(a->OutlineColor().r, 0.45f, 1e-5);
  EXPECT_FALSE(b->Outline());
  root->AddChild("Bare")->AddComponent<LoverDay2024MainTextColorSwitch>()->Apply();  // no text at all
  // After the window the switch sets its own normal colour, with red at 0.09; it does not bring
  // back the white set at the start.
  AtLocal("2024-03-01T12:00:00Z");
  outlined->GetComponent<LoverDay2024MainTextColorSwitch>()->Apply();
  EXPECT_NEAR(a->OutlineColor().r, 0.09f, 1e-5);
}

}  // namespace
}  // namespace pf::test

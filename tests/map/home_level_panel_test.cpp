// The level panel as a player meets it from the home screen: the next level's title and the
// rows around it, the crowns of the win streak, the coming-soon end of the map and Play.
#include <gtest/gtest.h>

#include "engine/fx/frame_animator.hpp"
#include "engine/ui/rect_transform.hpp"
#include "frame/localization/localization_manager.hpp"
#include "home_fixture.hpp"
#include "map/home_level_panel/home_level_panel.hpp"
#include "map/level_preview_window.hpp"
#include "map/preview_windows.hpp"
#include "map/win_prize/win_prize_manager.hpp"

namespace pf {
namespace {

// Opens the level panel in its own window on top of the home screen's fixture. The prize manager
// and the win-back flag are static and outlive a test, so they are reset both before and after
// each one.
class HomeLevel : public test::HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    WinPrizeManager::ResetForTest();
    HomeLevelPanel::mIsWinBack = false;
    // Registered after HomeTest::SetUp(), because that call clears the template registry before
    // adding the home screen's own windows.
    PanelHelper::RegisterWindow(RootWindow::kType, RootWindow::Fill);
  }
  void TearDown() override {
    // A test that switches languages may stop early on a failed ASSERT, so English is put back
    // here and not at the end of that test.
    LocalizationManager::Instance().SetLanguage(LanguageType::English);
    WinPrizeManager::ResetForTest();
    HomeLevelPanel::mIsWinBack = false;
    HomeTest::TearDown();
  }
  HomeLevelPanel& OpenPanel() {
    PanelHelper::Instance().OpenWindow(RootWindow::kType);
    Frames(2);
    return *HomeLevelPanel::Instance;
  }
  // Searches inside one row, since part names such as "Lock" occur in every row. A missing row or
  // part counts as not shown.
  bool RowShows(int row, const char* part) {
    Node* r = Find(RootWindow::kType, ("LevelListRow" + std::to_string(row)).c_str());
    Node* n = r ? r->FindDeep(part) : nullptr;
    return n && n->ActiveInHierarchy();
  }
  std::string RowText(int row) {
    Node* r = Find(RootWindow::kType, ("LevelListRow" + std::to_string(row)).c_str());
    return r ? r->GetComponent<LevelListRow>()->mText->GetText() : "<none>";
  }
  // Counts the active star nodes. The row must exist, so call this with an open panel and a row
  // below kListRows.
  int RowStars(int row) {
    Node* r = Find(RootWindow::kType, ("LevelListRow" + std::to_string(row)).c_str());
    int n = 0;
    for (Node* s : r->GetComponent<LevelListRow>()->mStarList) n += s->ActiveSelf();
    return n;
  }
};

TEST_F(HomeLevel, TheHomeScreensEntryOpensThePanelOnTheNextLevelWithTheRowsAroundIt) {
  SetLevelIndex(5);
  OpenHome();
  Frames(1);
  ASSERT_TRUE(Shown(MainWindow::kType, "ButtonHomeLevel"));
  EXPECT_EQ(TextOf(MainWindow::kType, "TextHomeLevel"), "0/15");
  Tap(MainWindow::kType, "ButtonHomeLevel");
  Frames(2);
  ASSERT_TRUE(IsOpen(RootWindow::kType));
  EXPECT_EQ(TextOf(RootWindow::kType, "TextGuanKa"), "Level ");
  EXPECT_EQ(TextOf(RootWindow::kType, "TextLevelName"), "6");
  EXPECT_FALSE(Shown(RootWindow::kType, "TextComingSoon"));
  // Levels 4 to 8: two won, the current one, two locked.
  struct Row {
    const char* text;
    bool current, lock;
    int stars;
  };
  // Row i stands for level i + 4, which puts the current level in the middle row. SetLevelIndex(5)
  // saved three stars for each won level, hence the 3 in the first two rows; the current and
  // locked levels have none.
  const Row rows[] = {{"4", false, false, 3}, {"5", false, false, 3}, {"6", true, false, 0},
                      {"", false, true, 0},   {"", false, true, 0}};
  for (int i = 0; i < RootWindow::kListRows; ++i) {
    EXPECT_EQ(RowText(i), rows[i].text) << i;
    EXPECT_EQ(RowShows(i, "Current"), rows[i].current) << i;
    EXPECT_EQ(RowShows(i, "Lock"), rows[i].lock) << i;
    EXPECT_EQ(RowStars(i), rows[i].stars) << i;
  }
  // Back leaves it for the home screen again.
  Seconds(0.5);
  BackKey();
  Frames(1);
  EXPECT_FALSE(IsOpen(RootWindow::kType));
  EXPECT_TRUE(IsOpen(MainWindow::kType));
}

TEST_F(HomeLevel, TheTitleTakesItsLanguagesSizeAndAWideTitleShrinksToFit) {
  struct Case {
    LanguageType language;
    int size;
    float y;
  };
  for (const Case c : {Case{LanguageType::English, 75, 3}, Case{LanguageType::Korean, 62, 0},
                       Case{LanguageType::Japanese, 62, 0}, Case{LanguageType::French, 75, 3}}) {
    // GetTitleStyle() is static and goes by the current language, so the language must be switched
    // before the call.
    LocalizationManager::Instance().SetLanguage(c.language);
    const TitleTextStyle style = HomeLevelPanel::GetTitleStyle();
    EXPECT_EQ(style.fontSize, c.size) << static_cast<int>(c.language);
    EXPECT_EQ(style.position.y, c.y) << static_cast<int>(c.language);
  }
  LocalizationManager::Instance().SetLanguage(LanguageType::English);
  HomeLevelPanel& panel = OpenPanel();
  Node* group = panel.mTextGuanKa->GetNode().Parent();
  EXPECT_FLOAT_EQ(group->LocalScale().x, 1.f) << "a short title keeps its size";
  panel.mTextGuanKa->SetText("A title far too long to stand beside the level number ");
  // The text was changed behind the panel's back, so the layout has to be run again by hand. It
  // scales the group around the title and leaves its rect alone: a group twice as wide as the
  // limit ends at scale 0.5, so width times scale must meet the limit.
  panel.LayoutTitle();
  const float limit = HomeLevelPanel::kTitleLimit * group->Parent()->Rect()->Size().x;
  EXPECT_NEAR(group->Rect()->Size().x * group->LocalScale().x, limit, 0.5f);
}

TEST_F(HomeLevel, TheCrownsFollowTheStreakAndAWinBackPlaysTheButtonAndItsSounds) {
  struct Case {
    int wins;
    const char* idle;
    const char* winBack;
  };
  // The two tables part after three wins: at four the idle state stays that of three wins, while
  // the win-back has a state of its own.
  for (const Case c : {Case{0, "crown_00", "crown_00"}, Case{1, "button_01_2", "button_01_1"},
                       Case{2, "button_02_2", "button_02_1"}, Case{3, "button_03_2", "button_03_1"},
                       Case{4, "button_03_2", "crown_03_3"}}) {
    EXPECT_STREQ(HomeLevelPanel::CrownIdleState(c.wins), c.idle) << c.wins;
    EXPECT_STREQ(HomeLevelPanel::CrownWinBackState(c.wins), c.winBack) << c.wins;
  }
  int wins = 4;
  EntryLinks().pushLevelStreakCap = [] { return 100; };
  EntryLinks().pushLevelWinCount = [&] { return wins; };
  HomeLevelPanel& panel = OpenPanel();
  EXPECT_EQ(panel.animCrown->CurrentState(), "button_03_2");
  // The links capture wins by reference, so each pass changes the streak under the same open
  // panel. The flag must be raised again in each pass because RefreshLevelState() lowers it, which
  // keeps one win-back from playing twice.
  for (const int w : {4, 0}) {
    wins = w;
    HomeLevelPanel::mIsWinBack = true;
    const int before = audio->EffectCount();
    panel.RefreshLevelState();
    EXPECT_FALSE(HomeLevelPanel::mIsWinBack);
    EXPECT_EQ(panel.animPlayButton->CurrentState(), "button");
    EXPECT_EQ(panel.animCrown->CurrentState(), w ? "crown_03_3" : "crown_00");
    EXPECT_EQ(audio->EffectCount(), before) << "the sounds wait 0.3 s";
    Seconds(0.4);
    // The button's click, and the crown's star sound only with a crown won.
    EXPECT_EQ(audio->EffectCount() - before, w ? 2 : 1) << w;
    // With no crown won the click is the one sound played, so it must be the last. After a crown
    // there are two sounds, and their order is left open.
    if (!w) { EXPECT_EQ(audio->LastEffect(), "qox_sound_button_clicked"); }
  }
}

TEST_F(HomeLevel, PlayOpensTheNextLevelsPreviewUnlessTheStreakTipIsDueAndPastTheLastLevelComingSoon) {
  RegisterPreviewWindows();
  SetLevelIndex(7);
  OpenPanel();
  bool tipShown = false;
  // An open streak whose tip has not been shown makes the first tap open no preview. Once tipShown
  // turns true, the same tap goes through to index 7, the eighth level, since indexes count from
  // zero and levels 0 to 6 are won.
  EntryLinks().pushLevelStreakCap = [] { return 100; };
  EntryLinks().pushLevelHasShownTip = [&] { return tipShown; };
  Tap(RootWindow::kType, "ButtonPlayCurrentLv");
  EXPECT_FALSE(LevelPreviewWindow::Showing()) << "the open streak waits for its tip";
  tipShown = true;
  Tap(RootWindow::kType, "ButtonPlayCurrentLv");
  ASSERT_TRUE(LevelPreviewWindow::Showing());
  EXPECT_EQ(LevelPreviewWindow::Instance()->GetLevel().levelIndex, 7);
  // Both windows are destroyed, and frames run, so that OpenPanel() builds a new panel for the
  // changed progress.
  PanelHelper::Instance().DestroyWindow(LevelPreviewWindow::kType);
  PanelHelper::Instance().DestroyWindow(RootWindow::kType);
  Frames(2);

  // An index equal to the level count means that every level is won and there is no next one. The
  // count is read before SetLevelIndex() replaces the ProgressManager instance.
  SetLevelIndex(ProgressManager::Instance().LevelCount());
  HomeLevelPanel& panel = OpenPanel();
  EXPECT_TRUE(Shown(RootWindow::kType, "TextComingSoon"));
  EXPECT_EQ(TextOf(RootWindow::kType, "TextLevelName"), "");
  EXPECT_EQ(TextOf(RootWindow::kType, "TextGuanKa"), "");
  // Calls the handler directly, so the result does not depend on the button being there to tap.
  panel.PlayCurrentLv();
  EXPECT_FALSE(LevelPreviewWindow::Showing());
}

}  // namespace
}  // namespace pf

/*
 * Drives the level ranking window as a player would see it: a test logs in, opens the window,
 * feeds it a server answer and lets frames or seconds pass, then looks at which nodes are active
 * and what the rows show. Picture downloads are replaced by a callback, so no network is involved.
 * The last test leaves the window closed and exercises the picture cache alone.
 */
#include <gtest/gtest.h>

#include "competitions/level_ranking/rank_lv_element.hpp"
#include "competitions/level_ranking/ranking_window.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/ui/ui_warp_content.hpp"
#include "platform/social/rankings/rankings_fixture.hpp"

namespace pf::test {
namespace {

class RankingWindowTest : public RankingsTest {
 protected:
  void SetUp() override {
    RankingsTest::SetUp();
    RankingWindow::RegisterWindows();
    // Every request is answered at once with an empty picture and its id is noted, so rows fall
    // back to the silhouette and a test can check which ids were asked for.
    AvatarPictures::Instance().SetFetch([this](const std::string& fbid, std::function<void(std::string)> done) {
      fetched.push_back(fbid);
      done("");
    });
  }
  RankingWindow* OpenWindow() {
    PanelHelper::Instance().OpenWindow(RankingWindow::kType);
    Frames(2);
    return RankingWindow::Instance;
  }
  // A closed window or an unknown node name also reads as false, so a negative check alone does
  // not prove that the node exists.
  bool On(const char* name) {
    Node* w = PanelHelper::Instance().GetWindow(RankingWindow::kType);
    Node* n = w ? w->FindDeep(name) : nullptr;
    return n && n->ActiveInHierarchy();
  }
  // The server's answer: `friends` friends on levels 100, 99, ... and the player's own row.
  void Answer(int friends) {
    RankList reply;
    // With 12 friends the ids run from 500 to 511 and the scores from 100 down to 89; the own rank
    // counts from 1 and becomes 13.
    for (int i = 0; i < friends; ++i) reply.list.push_back({std::to_string(500 + i), "F" + std::to_string(i), 100 - i, 0});
    reply.rank = friends + 1;
    Platform().Receiver().UpdateFBRankScore(reply);
    Frames(1);
  }
  std::vector<std::string> fetched;
};

TEST_F(RankingWindowTest, LoggedOutItInvitesToConnectAndALogoutWhileOpenTurnsBackWithinASecond) {
  OpenWindow();
  EXPECT_TRUE(On("UnLogInWidget"));
  EXPECT_FALSE(On("RankingLevelWidget"));
  EXPECT_FALSE(On("Loading"));
  EXPECT_FALSE(On("ButtonIOSLogIn"));
  Seconds(0.5);
  RankingUnLogInWidget* invite = RankingWindow::Instance->mUnLogInWidget;
  invite->OnFacebookLogInClick();
  EXPECT_EQ(device->logins, 1);
  EXPECT_EQ(audio->LastEffect(), "qox_sound_button_clicked");

  LogIn();
  RankingWindow::Instance->Refresh();
  EXPECT_TRUE(On("RankingLevelWidget"));
  // Only the device's state changes here, with no Refresh call: the open window has to notice the
  // logout by itself while the 1.1 seconds pass.
  device->loggedIn = false;
  Seconds(1.1);
  EXPECT_TRUE(On("UnLogInWidget"));
  EXPECT_FALSE(On("RankingLevelWidget"));
}

TEST_F(RankingWindowTest, RowsShowMedalsForTheFirstThreeAndTheOwnRowPinnedWhileBelowTheView) {
  LogIn("100", "Robin");
  RankingWindow* w = OpenWindow();
  EXPECT_TRUE(On("Loading"));
  Answer(12);
  EXPECT_FALSE(On("Loading"));
  RankingLevelWidget* list = w->mRankingLevelWidget;
  std::map<int, Node*> rows = list->mWarpContent->VisibleRows();
  ASSERT_GE(rows.size(), 4u);
  // Indexes 0 to 2 show exactly one medal each and no number; index 3 is the first row with its
  // place written out, as "4".
  for (int i = 0; i < 4; ++i) {
    RankLvElement* row = rows[i]->GetComponent<RankLvElement>();
    EXPECT_EQ(row->mRanking_1->GetNode().ActiveSelf(), i == 0) << i;
    EXPECT_EQ(row->mRanking_2->GetNode().ActiveSelf(), i == 1) << i;
    EXPECT_EQ(row->mRanking_3->GetNode().ActiveSelf(), i == 2) << i;
    EXPECT_EQ(row->mTextRanking_1->GetText(), i == 3 ? "4" : "") << i;
    EXPECT_TRUE(row->mBG_Others->GetNode().ActiveSelf());
  }
  EXPECT_EQ(rows[0]->GetComponent<RankLvElement>()->mTextName_1->GetText(), "F0");
  EXPECT_EQ(rows[0]->GetComponent<RankLvElement>()->mTextLevelNum_1->GetText(), "101") << "100 levels passed: on level 101";
  const std::string caption = rows[0]->GetComponent<RankLvElement>()->mTextLevel_1->GetText();
  EXPECT_NE(caption.find("101"), std::string::npos) << caption;
  // Visible rows must rewrite their captions when the language changes, without the window being
  // reopened. English is set again because the manager is a shared instance.
  LocalizationManager::Instance().SetLanguage(LanguageType::French);
  EXPECT_NE(list->mWarpContent->VisibleRows().at(0)->GetComponent<RankLvElement>()->mTextLevel_1->GetText(), caption);
  LocalizationManager::Instance().SetLanguage(LanguageType::English);
  // The own row, 13th, lies below the view: pinned, with the list's bottom kept free.
  ASSERT_NE(list->mSelfElement, nullptr);
  EXPECT_TRUE(list->mSelfElement->GetNode().ActiveSelf());
  EXPECT_TRUE(list->mSelfElement->mBG_Ain->GetNode().ActiveSelf());
  EXPECT_EQ(list->mSelfElement->mTextRanking_2->GetText(), "13");
  EXPECT_EQ(list->mSelfElement->mTextName_2->GetText(), "Robin");
  EXPECT_FLOAT_EQ(list->BottomInset(), RankingLevelWidget::kPinnedInset);
  // Scrolled down to it, the pinned copy goes.
  list->OnScroll(12 * RankLvElement::kHeight);
  // Scrolling by twelve row heights brings index 12, the own row, into view, so the pinned copy
  // and the space reserved for it both go.
  EXPECT_FALSE(list->mSelfElement->GetNode().ActiveSelf());
  EXPECT_FLOAT_EQ(list->BottomInset(), 0);
  // Only ids of digits are asked for pictures; rows without one keep the silhouette.
  for (const auto& id : fetched) EXPECT_EQ(id.find_first_not_of("0123456789"), std::string::npos) << id;
  EXPECT_EQ(rows[0]->GetComponent<RankLvElement>()->IconSprite(), "art/app/rankings/avatar_friend.svg");
}

TEST_F(RankingWindowTest, ALoadingMarkWithoutAnAnswerGivesUpAfterFiveSeconds) {
  LogIn();
  OpenWindow();
  EXPECT_TRUE(On("Loading"));
  // The checks sit on both sides of the limit, at 4.5 and 5.5 seconds. Giving up shows the list
  // although no answer came.
  Seconds(4.5);
  EXPECT_TRUE(On("Loading"));
  Seconds(1);
  EXPECT_FALSE(On("Loading"));
  EXPECT_TRUE(On("RankingLevelWidget"));
}

TEST_F(RankingWindowTest, ThePictureCacheRemembersABoundedNumberOfPlayers) {
  AvatarPictures& pictures = AvatarPictures::Instance();
  // Replaces the fixture's empty answer with a non-empty one, so that requested players get a
  // path.
  pictures.SetFetch([](const std::string&, std::function<void(std::string)> done) { done("<svg/>"); });
  pictures.Request("1");
  for (int i = 2; i < 600; ++i) {
    pictures.Request(std::to_string(i));
    // Asking for the path counts as a use. Player 1 is asked for in every round and stays, whereas
    // player 2 is requested once, never looked at again, and is dropped when the limit is reached.
    EXPECT_FALSE(pictures.PathFor("1").empty()) << "the picture shown all along stays";
  }
  EXPECT_EQ(pictures.Remembered(), AvatarPictures::kMaxPlayers);
  EXPECT_TRUE(pictures.PathFor("2").empty());
  EXPECT_FALSE(pictures.PathFor("599").empty());
}

}  // namespace
}  // namespace pf::test

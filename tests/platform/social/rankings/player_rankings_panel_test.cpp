#include <map>
#include <string>
#include <vector>

#include "engine/resources/resources.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "frame/ui/ui_warp_content.hpp"
#include "platform/social/rankings/facebook_avatar_element.hpp"
#include "rankings_fixture.hpp"

namespace pf::test {
namespace {

constexpr const char* kPicture =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#f00"/></svg>)";

// A rank-list reply as the server client hands it to the receiver: rows named "P" + id, and
// the player's own place. The receiver adds the player's own entry (id and name of the login).
void Reply(const std::vector<std::pair<std::string, int>>& rows, int rank, const std::string& ownName = "") {
  RankList reply;
  for (const auto& [id, score] : rows) reply.list.push_back({id, id == "100" ? ownName : "P" + id, score, 0});
  reply.rank = rank;
  Platform().Receiver().ClearFriendRanks();
  Platform().Receiver().UpdateFBRankScore(reply);
}

std::vector<std::string> Ids(const PlayerRankingsPanel& panel) {
  std::vector<std::string> ids;
  for (const auto& r : panel.Rows()) ids.push_back(r->id);
  return ids;
}

std::vector<int> Ranks(const PlayerRankingsPanel& panel) {
  std::vector<int> ranks;
  for (const auto& r : panel.Rows()) ranks.push_back(r->rankIndex);
  return ranks;
}

std::string TextOf(Node* row, const char* name) {
  Node* n = row ? row->FindDeep(name) : nullptr;
  Text* t = n ? n->GetComponent<Text>() : nullptr;
  return t ? t->GetText() : "<none>";
}

class PlayerRankingsPanelTest : public RankingsTest {
 protected:
  // Pictures come from a recording stand-in for the server client.
  void SetUp() override {
    RankingsTest::SetUp();
    AvatarPictures::Instance().SetFetch([this](const std::string& fbid, std::function<void(std::string)> done) {
      fetched.push_back(fbid);
      done(fbid == "777" ? kPicture : "");
    });
  }
  UIWarpContent* List() { return Find("ScrollView")->GetComponent<UIWarpContent>(); }
  std::vector<std::string> fetched;
};

TEST_F(PlayerRankingsPanelTest, FriendsAreListedByLevelWithTheOwnRowAppendedAtItsServerPlace) {
  LogIn("100", "Robin");
  PlayerRankingsPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(Shown("ScrollView"));
  EXPECT_FALSE(Shown("UnLogInWidget"));
  EXPECT_TRUE(Shown("Loading")) << "the request shows the loading mark";

  Reply({{"201", 12}, {"202", 30}, {"203", 30}, {"204", 5}}, 9);
  Frames(1);
  EXPECT_FALSE(Shown("Loading"));
  // Equal levels keep their order; the own row (not among the friends) keeps place 9.
  EXPECT_EQ(Ids(*panel), (std::vector<std::string>{"202", "203", "201", "204", "100"}));
  EXPECT_EQ(Ranks(*panel), (std::vector<int>{0, 1, 2, 3, 8}));
  ASSERT_NE(panel->Self(), nullptr);
  EXPECT_EQ(panel->Self()->score, 0) << "the own row counts the levels passed, as the friends' rows do";
  EXPECT_FLOAT_EQ(panel->SelfRowOffset(), 4 * PlayerRankingsPanel::kRowHeight);

  // What the rows draw: place, name, level; the own row in view, so nothing is pinned.
  std::map<int, Node*> rows = List()->VisibleRows();
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(TextOf(rows[0], "RankText"), "1");
  EXPECT_EQ(TextOf(rows[0], "NameText"), "P202");
  EXPECT_EQ(TextOf(rows[0], "LevelText"), "31") << "30 levels passed: on level 31";
  EXPECT_EQ(TextOf(rows[4], "RankText"), "9");
  EXPECT_EQ(TextOf(rows[4], "NameText"), "Robin");
  EXPECT_FALSE(Shown("SelfElement_HasLogIn"));
  EXPECT_FLOAT_EQ(panel->ListBottomOffset(), 0);
}

TEST_F(PlayerRankingsPanelTest, TheOwnRowFoundAmongTheFriendsIsThatRowWithTheCurrentLevel) {
  LogIn("100", "Robin");
  PlayerRankingsPanel* panel = Open();
  Reply({{"201", 50}, {"100", 40}, {"202", 3}}, 2, "Robin");
  Frames(1);
  // The server's 40 gives way to the level the player is on now (1), so the row sorts last.
  EXPECT_EQ(Ids(*panel), (std::vector<std::string>{"201", "202", "100"}));
  EXPECT_EQ(Ranks(*panel), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(panel->Self(), panel->Rows()[2].get());
}

TEST_F(PlayerRankingsPanelTest, AnOwnRowWithoutAServerPlaceIsNumberedAfterTheFriends) {
  LogIn("100", "Robin");
  PlayerRankingsPanel* panel = Open();
  Reply({{"201", 12}, {"202", 30}}, 0);  // the server holds no record of the player yet
  Frames(1);
  EXPECT_EQ(Ids(*panel), (std::vector<std::string>{"202", "201", "100"}));
  EXPECT_EQ(Ranks(*panel), (std::vector<int>{0, 1, 2}));
}

TEST_F(PlayerRankingsPanelTest, TheOwnRowIsPinnedAtTheBottomWhileItIsScrolledOutOfView) {
  LogIn("100", "Robin");
  PlayerRankingsPanel* panel = Open();
  std::vector<std::pair<std::string, int>> rows;
  for (int i = 0; i < 20; ++i) rows.push_back({std::to_string(300 + i), 500 - i});
  Reply(rows, 21);
  Frames(1);
  ASSERT_EQ(panel->Rows().size(), 21u);
  EXPECT_FLOAT_EQ(panel->SelfRowOffset(), 20 * PlayerRankingsPanel::kRowHeight);
  ASSERT_TRUE(Shown("SelfElement_HasLogIn"));
  EXPECT_EQ(TextOf(Find("SelfElement_HasLogIn"), "NameText"), "Robin");
  EXPECT_EQ(TextOf(Find("SelfElement_HasLogIn"), "RankText"), "21");
  EXPECT_FLOAT_EQ(panel->ListBottomOffset(), PlayerRankingsPanel::kPinnedReserve);

  // Scrolled to the end the own row is in the list itself.
  ScrollView* scroll = Find("ScrollView")->GetComponent<ScrollView>();
  scroll->Content()->SetAnchoredPosition({0, -21 * PlayerRankingsPanel::kRowHeight + 600});
  scroll->ValueChanged().Emit({0, 0});
  EXPECT_FALSE(Shown("SelfElement_HasLogIn"));
  EXPECT_FLOAT_EQ(panel->ListBottomOffset(), 0);
}

TEST_F(PlayerRankingsPanelTest, LoggedOutShowsTheConnectViewWithTheOwnRowAndConnectLogsIn) {
  PlayerRankingsPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(Shown("ScrollView"));
  EXPECT_TRUE(Shown("UnLogInWidget"));
  EXPECT_FALSE(Shown("Loading")) << "no login, no request";
  EXPECT_EQ(TextOf(Find("SelfElement"), "NameText"), "Me");
  EXPECT_EQ(TextOf(Find("SelfElement"), "LevelText"), "1");
  EXPECT_EQ(TextOf(Find("ButtonLogIn"), "Text"), "Connect");

  Seconds(0.5);  // the pop-in has settled
  RectF r = Find("ButtonLogIn")->Rect()->ScreenBounds();
  Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
  engine.Step(kStep, {{InputEvent::Kind::PointerDown, at}});
  engine.Step(kStep, {{InputEvent::Kind::PointerUp, at}});
  EXPECT_EQ(device->logins, 1);
  EXPECT_EQ(audio->LastEffect(), "qox_sound_button_clicked");
}

TEST_F(PlayerRankingsPanelTest, ALogoutWhileShownTurnsBackToTheConnectViewWithinASecondOrTwo) {
  LogIn();
  Open();
  ASSERT_TRUE(Shown("ScrollView"));
  device->loggedIn = false;
  Seconds(2.1);
  EXPECT_FALSE(Shown("ScrollView"));
  EXPECT_TRUE(Shown("UnLogInWidget"));
  // A login does not switch back by itself; the next showing does.
  LogIn();
  Seconds(2);
  EXPECT_TRUE(Shown("UnLogInWidget"));
  Close();
  Open();
  EXPECT_TRUE(Shown("ScrollView"));
}

TEST_F(PlayerRankingsPanelTest, ShowingAsksTheServerAtMostOnceEvery120Seconds) {
  LogIn();
  PlayerRankingsPanel* panel = Open();
  const UnixSeconds first = panel->LastRequestTime();
  EXPECT_EQ(first, clock->NowUtc());
  EXPECT_TRUE(Shown("Loading"));
  Close();
  EXPECT_FALSE(Shown("Loading")) << "hiding the panel hides the loading mark";

  clock->Advance(100);
  Open();
  EXPECT_EQ(panel->LastRequestTime(), first);
  EXPECT_FALSE(Shown("Loading"));
  Close();

  clock->Advance(21);
  Open();
  EXPECT_GT(panel->LastRequestTime(), first);
  EXPECT_TRUE(Shown("Loading"));

  // Thirty rows are enough: no new request, however long ago the last one was.
  std::vector<std::pair<std::string, int>> rows;
  for (int i = 0; i < 30; ++i) rows.push_back({std::to_string(500 + i), 30 - i});
  Reply(rows, 31);
  Close();
  const UnixSeconds second = panel->LastRequestTime();
  clock->Advance(500);
  Open();
  EXPECT_EQ(panel->LastRequestTime(), second);
  EXPECT_EQ(panel->Rows().size(), 31u);

  // A login forgets the last account's list: the next showing asks at once.
  Close();
  clock->Advance(10);
  Platform().Receiver().LoggedIn.Emit();
  Open();
  EXPECT_EQ(panel->LastRequestTime(), clock->NowUtc());
  EXPECT_TRUE(panel->Rows().empty());
  EXPECT_TRUE(Shown("Loading"));
}

TEST_F(PlayerRankingsPanelTest, AvatarsShowTheFetchedPictureElseTheDefaultAndOnlyDigitIdsAreFetched) {
  LogIn("100", "Robin");
  PlayerRankingsPanel* panel = Open();
  Reply({{"777", 9}, {"555", 8}, {"12/../x", 7}, {"", 6}, {"123456789012345678901", 5}}, 6);
  Frames(1);
  ASSERT_EQ(panel->Rows().size(), 6u);
  // Malformed ids never reach the server; a failed fetch leaves the default avatar.
  EXPECT_EQ(fetched, (std::vector<std::string>{"777", "555", "100"}));
  std::map<int, Node*> rows = List()->VisibleRows();
  auto avatar = [&](int i) { return rows[i]->GetComponent<FacebookAvatarElement>()->AvatarSprite(); };
  EXPECT_EQ(avatar(0), "memory/avatars/777.svg");
  EXPECT_NE(Resources::MemoryImage("memory/avatars/777.svg"), nullptr);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(avatar(i), "art/app/rankings/avatar_friend.svg") << i;

  // Redrawing within a minute asks again for nothing; after it the failed ones are tried again.
  fetched.clear();
  panel->RefreshTexts();
  EXPECT_TRUE(fetched.empty());
  clock->Advance(61);
  panel->RefreshTexts();
  EXPECT_EQ(fetched, (std::vector<std::string>{"555", "100"}));
}

TEST_F(PlayerRankingsPanelTest, APictureThatIsNotAnSvgOrTooLargeStaysTheDefault) {
  std::string big = std::string("<svg>") + std::string(AvatarPictures::kMaxBytes, ' ') + "</svg>";
  for (const std::string& reply : {std::string("<html>oops</html>"), big}) {
    AvatarPictures::ResetForTest();
    AvatarPictures::Instance().SetFetch([&](const std::string&, std::function<void(std::string)> done) { done(reply); });
    AvatarPictures::Instance().Request("42");
    EXPECT_EQ(AvatarPictures::Instance().PathFor("42"), "");
  }
}

}  // namespace
}  // namespace pf::test

// The bonus window and the victory screen on a headless engine: missiles per cube, skip pays,
// the close callback once, and the banner given back on every way out.
#include <utility>

#include <gtest/gtest.h>

#include "board_views/views_fixture.hpp"
#include "engine/loop/engine.hpp"
#include "engine/motion/task.hpp"
#include "engine/motion/tween.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scene_tree.hpp"
#include "frame/windows/panel_helper.hpp"
#include "level_ui/box_animation.hpp"
#include "level_ui/box_light_emitter.hpp"
#include "level_ui/end_rocket_window.hpp"
#include "level_ui/gold_get_widget.hpp"
#include "frame/services/pet_links.hpp"
#include "level_ui/victory_window.hpp"
#include "level_ui/victory_windows.hpp"
#include "platform/native/headless_device.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "player/player_fixture.hpp"

namespace pf {
namespace {

// Drives the bonus window and the victory screen frame by frame with a renderer that draws nothing
// and a headless device. The fixture hands EndRocketWindow a host that points at its own board, so
// the window's missiles change a real board and the tests read moves, score and rockets back from
// it. Window helper, scenes, tasks, tweens, platform and GamePlay status are shared by the whole
// process, so both ends of a test reset what they touched. Time passes only through Frames, which
// makes every delay a count of sixtieths of a second.
class VictoryScreens : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    SetPlatform(std::make_shared<PlatformBridge>(std::make_shared<HeadlessDevice>(StandInSettings{})));
    GamePlay::mGameStatus = GameStatus{};
    Scenes().Reset();
    PanelHelper::ResetForTest();
    RegisterVictoryWindows();
    // An empty scene is enough: the tests add the nodes they need themselves.
    Scenes().LoadBuilt("level", 5, [](Node&) {}, false);
    host.board = &board.board;
    // The host's functions read the fixture's board at call time, so they stay correct after a
    // test starts a new level on it.
    host.boardIdle = [this] { return !board.views.Animating(); };
    host.cellScreenPoint = [](GridPos c) { return std::optional<Vec2>(Vec2{float(c.x) * 60, float(c.y) * 60}); };
    host.movesCanvasPoint = [] { return std::optional<Vec2>(Vec2{100, 100}); };
    EndRocketWindow::SetHost(&host);
  }
  void TearDown() override {
    // The host lives inside this fixture and the window class holds only its address, so it is
    // detached first, before the scene goes and long before the member is destroyed.
    EndRocketWindow::SetHost(nullptr);
    Scenes().Reset();
    Tasks().StopAll();
    Tweens().KillAll();
    PanelHelper::ResetForTest();
    GamePlay::mGameStatus = GameStatus{};
    SetPlatform(nullptr);
    PlayerFixture::TearDown();
  }
  // Engine, views and board advance by the same step, in this order. The board is not part of the
  // engine's scene here, so it would stand still without the two extra updates.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine.Step(1.0 / 60);
      board.views.Update(1.f / 60);
      board.board.Update(1.f / 60);
    }
  }
  void OpenBonus() {
    // The close callback is attached while the window is being opened, so a close at any later
    // moment is counted in closed.
    PanelHelper::Instance().OpenWindow(EndRocketWindow::kType, [this](Node* w) {
      w->GetComponent<EndRocketWindow>()->SetCloseCallback([this] { ++closed; });
    });
  }
  // Counts rockets that stand on the board. A missile still in flight is not among them, which
  // lets the skip test tell launched from landed.
  int Rockets() const {
    int n = 0;
    for (const ElementData& e : board.board.Elements()) n += e.alive && e.kind == EItemType::rocket;
    return n;
  }

  // Declared before the engine, which keeps its address: members are built in this order and
  // destroyed in reverse.
  NullRenderer renderer{720, 1280};
  Engine engine{&renderer};
  test::ViewedBoard board;
  EndRocketHost host;
  int closed = 0;
};

// The coin panel takes the level's pet over for its victory pose, or shows its own figure when
// no pet came; hiding it takes either away.
TEST_F(VictoryScreens, TheCoinPanelShowsThePetOrItsOwnFigure) {
  Node& root = Scenes().DefaultParent();
  GoldGetWidget* panel = GoldGetWidget::Build(root, {0, 0});
  ASSERT_NE(panel->mOwnFigure, nullptr);
  panel->Show(40);
  EXPECT_TRUE(panel->mOwnFigure->ActiveSelf()) << "no pet";
  EXPECT_FLOAT_EQ(panel->mOwnFigure->LocalScale().x, GoldGetWidget::kOwnFigureScale);
  panel->Hide();
  EXPECT_FALSE(panel->mOwnFigure->ActiveSelf());

  Node* figure = root.AddChild("PetFigure");
  int poses = 0;
  // The exchange gives the pet away once and returns null afterwards, so the panel becomes the one
  // that has the figure.
  PetLinksOf().petObject = [&] { return std::exchange(figure, nullptr); };
  PetLinksOf().notifyVictory = [&] { ++poses; };
  panel->Show(40);
  EXPECT_FALSE(panel->mOwnFigure->ActiveSelf()) << "the pet stands there instead";
  EXPECT_EQ(panel->mPetContent->FindChild("PetFigure") != nullptr, true);
  EXPECT_EQ(poses, 1);
  // The links hold references to this test's locals and must not outlive them.
  PetLinksOf() = PetLinks{};
}

TEST_F(VictoryScreens, SevenMovesAndThreeCubesMakeThreeMissiles) {
  // A board of three cells.
  ASSERT_TRUE(board.Start(test::ViewLevel({"r b", "   ", " g "})));
  // Three cubes limit the launches although seven moves are left: 7 - 3 = 4 moves remain after the
  // third missile.
  GameStatus& s = board.board.Status();
  s.movesAllowed = 7;
  s.movesUsed = 0;
  OpenBonus();
  Frames(60 * 3);  // the logo, then the missiles 0.2 s apart
  EXPECT_EQ(s.movesAllowed, 4) << "one move per cube, not per move left";
  // Steps one frame at a time so the loop ends on the frame the window closes; twenty seconds is
  // only the limit for a window that never does.
  for (int i = 0; i < 60 * 20 && closed == 0; ++i) Frames(1);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(PanelHelper::Instance().IsOpen(EndRocketWindow::kType));
  Frames(60);
  EXPECT_EQ(closed, 1) << "the close callback runs once";
}

TEST_F(VictoryScreens, SkipDuringTheMissilesPaysEveryMoveAndEveryMissileInTheAir) {
  ASSERT_TRUE(board.Start(test::ViewLevel({"rrrr", "bbbb", "gggg", "yyyy"})));
  GameStatus& s = board.board.Status();
  s.movesAllowed = 6;
  s.movesUsed = 0;
  s.score = 1000;
  OpenBonus();
  // 138 + 1 + 20 = 159 frames, about 2.65 s: late enough for the second launch, too early for a
  // third or for a landing. The three assertions below confirm this moment before the skip.
  Frames(int(60 * 2.3) + 1 + 20);  // the logo, then two missiles launched and still flying
  ASSERT_EQ(s.movesAllowed, 4);
  ASSERT_EQ(EndRocketWindow::Instance()->MissilesInFlight(), 2);
  ASSERT_EQ(Rockets(), 0);
  EndRocketWindow::Instance()->OnSkip();
  // The four unspent moves and the two missiles in flight pay 100 each, so 1000 becomes 1600. A
  // missile's move was already taken off at launch and would be lost if only the remaining moves
  // were paid.
  EXPECT_EQ(s.score, 1000 + 6 * 100);
  EXPECT_EQ(s.movesAllowed, s.movesUsed);
  EXPECT_EQ(closed, 1);
  EndRocketWindow::Instance()->OnSkip();  // the window has gone: nothing more
  Frames(120);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Rockets(), 0) << "missiles destroyed in flight never land";
}

TEST_F(VictoryScreens, TheBannerComesBackOnEveryWayOutOfTheVictoryScreen) {
  NativeBridge& native = Platform().Native();
  // Compared with a starting value rather than a fixed number, since the count is shared state.
  // Opening takes one away and each way out must return exactly one; the second round would show
  // any drift.
  const int gate = native.BannerGateCount();
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(PanelHelper::Instance().OpenWindow(VictoryWindow::kType));
    Frames(2);
    EXPECT_EQ(native.BannerGateCount(), gate - 1);
    PanelHelper::Instance().HideWindow(VictoryWindow::kType);  // as the mini-game tip does
    Frames(2);
    EXPECT_EQ(native.BannerGateCount(), gate);
  }
  ASSERT_TRUE(PanelHelper::Instance().OpenWindow(VictoryWindow::kType));
  Frames(2);
  VictoryWindow::Instance()->Close_Click();  // straight to the map
  Frames(2);
  EXPECT_EQ(native.BannerGateCount(), gate);
}

TEST_F(VictoryScreens, TheRatingPromptAsksOnAThreeStarFirstWinPastItsLevelAndWaitsOtherwise) {
  struct Case {
    int before, after, score, rated, tipLevel;
    bool pending;
    int tipAfter;
  };
  // A first win is one where after is greater than before. In the second row 1000 of 1000 gives
  // three stars at progress 40, past tip level 34, so the prompt is due and the next tip level is
  // 40 + 10 = 50.
  const Case cases[] = {
      {32, 33, 500, 0, 33, false, 34},   // under three stars: asked again on the next level
      {39, 40, 1000, 0, 34, true, 50},   // three stars: asked, and again ten levels on
      {39, 40, 1000, 1, 34, false, 34},  // rated: never again
      {40, 40, 1000, 0, 34, false, 34},  // a replay is no first win
      {20, 21, 1000, 0, 33, false, 33},  // before the rate-tip level
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.after) + " score " + std::to_string(c.score));
    PlayerInventory inv = Data().Inventory();
    inv.hasRated = c.rated;
    inv.rateTipLevel = c.tipLevel;
    Data().SetInventory(inv);
    // The window settles the prompt as it opens, so the inventory and the status must both be in
    // place before OpenWindow; no frame is needed before the checks.
    GameStatus& s = GamePlay::mGameStatus;
    s = GameStatus{};
    s.progressBefore = c.before;
    s.progressAfter = c.after;
    s.score = c.score;
    s.scoreTarget = 1000;
    ASSERT_TRUE(PanelHelper::Instance().OpenWindow(VictoryWindow::kType));
    EXPECT_EQ(VictoryWindow::Instance()->RatingPending(), c.pending);
    EXPECT_EQ(Data().Inventory().rateTipLevel, c.tipAfter);
    PanelHelper::Instance().HideWindow(VictoryWindow::kType);
    Frames(1);
  }
}

TEST_F(VictoryScreens, AChestWigglesASecondAfterItShowsAndStopsUprightWhenHidden) {
  Node* root = Scenes().ActiveScene()->Root().AddChild("Chest");
  auto* box = root->AddComponent<BoxAnimation>();
  // 50 frames are 0.83 s and 65 are 1.08 s, one on each side of the one-second wait. Ten more land
  // in mid-swing, where the rotation is not 0.
  Frames(50);
  EXPECT_FALSE(box->Wiggling()) << "not before a second";
  Frames(15);
  EXPECT_TRUE(box->Wiggling());
  Frames(10);
  EXPECT_NE(root->Rotation(), 0.f);
  // Hiding must clear the rotation at once, without a frame, or the chest would show tilted the
  // next time.
  root->SetActive(false);
  EXPECT_EQ(root->Rotation(), 0.f);
  root->SetActive(true);
  Frames(50);
  EXPECT_FALSE(box->Wiggling()) << "a fresh wait of a second";
}

TEST_F(VictoryScreens, LightRaysSettleIntoASmallPoolAndGoWithTheEmitter) {
  Node* content = Scenes().ActiveScene()->Root().AddChild("Content");
  Node* box = content->AddChild("Box");
  // The box stays hidden until Setup has given the emitter its parent node and picture, so it does
  // not start without them.
  box->SetActive(false);
  auto* emitter = box->AddComponent<BoxLightEmitter>();
  emitter->Setup(content, "art/app/victory/light_ray.svg");
  box->SetActive(true);
  Frames(60 * 3);
  // With a life of 1 s and a gap of 0.2 s about five rays are alive together; the bounds leave
  // room for frame rounding.
  const size_t pool = emitter->Rays().size();
  EXPECT_GE(pool, 5u);
  EXPECT_LE(pool, 7u) << "a ray lives a second and one comes every 0.2 s";
  Frames(60 * 3);
  EXPECT_EQ(emitter->Rays().size(), pool) << "faded rays are used again";
  box->SetActive(false);
  // The emitter forgets its rays at once, while the nodes under content need a frame or two to go.
  // They are siblings of the box, so hiding the box alone would not remove them.
  EXPECT_TRUE(emitter->Rays().empty());
  Frames(2);
  EXPECT_EQ(content->ChildCount(), 1u) << "only the box is left";
}

}  // namespace
}  // namespace pf

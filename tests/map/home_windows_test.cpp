// The home screen and its small windows as a player meets them: the back key, Play, the
// entries, the slide-out, the tips, rating, privacy and exit; and the map's entry steps.
#include <gtest/gtest.h>

#include "board/core/game_play.hpp"
#include "engine/ui/rect_transform.hpp"
#include "frame/services/privacy_manager.hpp"
#include "frame/services/safe_area_manager.hpp"
#include "platform/native/native_bridge.hpp"
#include "home_fixture.hpp"
#include "map/exit_confirm_window.hpp"
#include "map/buy_live_window.hpp"
#include "map/info_tip_window.hpp"
#include "map/level_preview_window.hpp"
#include "map/privacy_window.hpp"
#include "map/rating_window.hpp"
#include "map/preview_windows.hpp"
#include "map/simple_info_tip_window.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "frame/services/home_entry_links.hpp"

namespace pf {
namespace {

using test::HomeTest;

class HomeScreen : public HomeTest {};

TEST_F(HomeScreen, BackKeyDoesNothingWhileBlockedThenOpensAndClosesTheExitConfirmation) {
  MainWindow& home = OpenHome();
  // While mBlock is active the home screen swallows the back key, so no exit question may appear;
  // once the block is lifted, the same key opens it.
  home.mBlock->SetActive(true);
  BackKey();
  EXPECT_FALSE(IsOpen(ExitConfirmWindow::kType));
  home.mBlock->SetActive(false);
  Seconds(0.5);
  BackKey();
  EXPECT_TRUE(IsOpen(ExitConfirmWindow::kType));
  Seconds(0.5);
  BackKey();  // the confirmation's own back key cancels it
  Seconds(0.5);
  EXPECT_FALSE(IsOpen(ExitConfirmWindow::kType));
  EXPECT_TRUE(IsOpen(MainWindow::kType));
}

TEST_F(HomeScreen, ExitAsksTheDeviceToEndTheAppAndStaysOpen) {
  OpenHome();
  PanelHelper::Instance().OpenWindow(ExitConfirmWindow::kType);
  Frames(2);
  Tap(ExitConfirmWindow::kType, "ButtonExit");
  EXPECT_EQ(NativeCalls("on_Exit"), 1);
  EXPECT_TRUE(IsOpen(ExitConfirmWindow::kType));
  EXPECT_EQ(TextOf(ExitConfirmWindow::kType, "TextTitleLabel"), "Exit?");
}

TEST_F(HomeScreen, PlayOpensThePreviewOfTheLevelToPlayNextOncePerTap) {
  RegisterPreviewWindows();
  SetLevelIndex(3);
  OpenHome();
  Tap(MainWindow::kType, "ButtonPlay");
  ASSERT_TRUE(LevelPreviewWindow::Showing());
  EXPECT_EQ(LevelPreviewWindow::Instance()->GetLevel().levelIndex, 3);
  // Level indexes count from zero while the file names count from one: index 3 is the level in
  // zvkland_level_0004.
  EXPECT_EQ(LevelPreviewWindow::Instance()->GetLevel().fileName, "zvkland_level_0004");
  LevelPreviewWindow* first = LevelPreviewWindow::Instance();
  // Calling PlayCurrentLv directly skips the button, so it is the method's own check that must
  // keep the first preview: the same instance stays, and it remains the topmost window.
  MainWindow::Instance->PlayCurrentLv();  // a second press while the preview shows
  EXPECT_EQ(LevelPreviewWindow::Instance(), first);
  EXPECT_EQ(WindowBase::OpenWindowsTopFirst().front()->GetNode().Name(), LevelPreviewWindow::kType);
}

TEST_F(HomeScreen, EntriesShowWithTheirFeatureAndTheirLevel) {
  struct Case {
    int index;
    bool pet, ranking;
  };
  RegisterBlank("PetListWindow");
  RegisterBlank("RankingWindow");
  MainWindow::SetEntryState("ButtonRanking", [] { return true; });
  MainWindow::SetEntryState("ButtonPet", [] { return true; });
  // The indexes stand on either side of each unlock: ranking is hidden at 9 and shown at 10, the
  // pet is hidden at 18 and shown at 19.
  for (const Case c : {Case{9, false, false}, Case{10, false, true}, Case{18, false, true}, Case{19, true, true}}) {
    SetLevelIndex(c.index);
    OpenHome().RefreshAll();
    EXPECT_EQ(Shown(MainWindow::kType, "ButtonPet"), c.pet) << c.index;
    EXPECT_EQ(Shown(MainWindow::kType, "ButtonRanking"), c.ranking) << c.index;
  }
  // A feature that is not in the game keeps its entry hidden, whatever its state says.
  MainWindow::SetEntryState("ButtonPiggyBank", [] { return true; });
  MainWindow::Instance->RefreshAll();
  EXPECT_FALSE(Shown(MainWindow::kType, "ButtonPiggyBank"));
}

TEST_F(HomeScreen, TheGiftEntryFollowsTheShopsOfferWithItsClockAndOpensIt) {
  RegisterBlank("GiftPackageWindow");
  int seconds = -1, opened = 0;
  // The link reports two things: the seconds left as its result and the number of the gift through
  // the pointer, with -1 in both when nothing is on offer. It captures seconds by reference, so a
  // later assignment changes the offer without installing the link again.
  Links().giftPackageSecondsLeft = [&](int* gift) {
    *gift = seconds >= 0 ? 2 : -1;
    return seconds;
  };
  Links().openGiftPackage = [&](FeatureLinks::Done, FeatureLinks::Done) { ++opened; };
  OpenHome();
  EXPECT_FALSE(Shown(MainWindow::kType, "ButtonGiftPackage")) << "no gift on offer";
  // 3725 seconds are 1 hour (3600), 2 minutes (120) and 5 seconds, which the clock writes as
  // 01:02:05.
  seconds = 3725;
  Seconds(1);  // the entry's routine looks again a second later
  ASSERT_TRUE(Shown(MainWindow::kType, "ButtonGiftPackage"));
  EXPECT_EQ(TextOf(MainWindow::kType, "TextGiftPackageCountDown"), "01:02:05");
  EXPECT_TRUE(Shown(MainWindow::kType, "GiftTag2")) << "the tag of the gift on offer";
  EXPECT_FALSE(Shown(MainWindow::kType, "GiftTag0"));
  Frames(1);  // the column lays out the entry that came
  Tap(MainWindow::kType, "ButtonGiftPackage");
  EXPECT_EQ(opened, 1);
}

// The no-ads entry needs two things at once: a level past the start of the interstitials and a
// free place in the left column. The test moves only the level to switch each of them.
TEST_F(HomeScreen, NoAdsGivesWayToAFullLeftColumnAndBuysOnceAtATime) {
  // Five running features of the left column leave room; a sixth fills it.
  EntryLinks().sevenDayShouldPop = [] { return true; };
  EntryLinks().everyDaySecondsLeft = [] { return 100; };
  EntryLinks().keySecondsLeft = [] { return 100; };
  EntryLinks().freeRewardSecondsToEnd = [] { return 100; };
  EntryLinks().piggyBankValid = [] { return true; };
  EntryLinks().piggyBankSecondsLeft = [] { return 100; };
  EntryLinks().turnTableCanSpinFree = [] { return false; };
  EntryLinks().interstitialStartLevel = [] { return 10; };
  SetLevelIndex(9);
  OpenHome();
  Frames(2);
  EXPECT_FALSE(Shown(MainWindow::kType, "ButtonNoAds")) << "before the interstitials start";
  SetLevelIndex(19);
  Seconds(1);
  EXPECT_TRUE(Shown(MainWindow::kType, "ButtonNoAds")) << "five entries leave room";
  SetLevelIndex(20);  // the prize wheel opens
  Seconds(1);
  EXPECT_FALSE(Shown(MainWindow::kType, "ButtonNoAds")) << "six fill the column";
  SetLevelIndex(19);
  Seconds(2);
  ASSERT_TRUE(Shown(MainWindow::kType, "ButtonNoAds"));
  device->TakeRecordedCalls();
  Tap(MainWindow::kType, "ButtonNoAds");
  // The first purchase is still pending when the second tap comes, so no second PurchaseProduct
  // may reach the device.
  Tap(MainWindow::kType, "ButtonNoAds");
  EXPECT_EQ(NativeCalls("PurchaseProduct"), 1);
  EXPECT_FALSE(Platform().Receiver().PendingPurchases().empty());
}

TEST_F(HomeScreen, SlideOutLeavesTheTopUnlessAskedAndShowAlwaysBringsItBack) {
  MainWindow& home = OpenHome();
  const Vec2 topRest = home.mTopGroup->Rect()->AnchoredPosition();
  const Vec2 leftRest = home.mLeftGroup->Rect()->AnchoredPosition();
  // The second argument says whether the top group slides out as well; with false the left group
  // moves by kSlideDistance and the top keeps its place.
  home.SwitchShowState(MainShowState::hide, false);
  Seconds(0.4);
  EXPECT_EQ(home.mTopGroup->Rect()->AnchoredPosition(), topRest);
  EXPECT_FLOAT_EQ(home.mLeftGroup->Rect()->AnchoredPosition().x, leftRest.x - MainWindow::kSlideDistance);
  // The request differs from the first only in asking for the top too; because the state is
  // already hide, the top must not move. Waiting 0.4 seconds gives a wrongly started slide time to
  // show.
  home.SwitchShowState(MainShowState::hide, true);  // a repeated hide is ignored
  Seconds(0.4);
  EXPECT_EQ(home.mTopGroup->Rect()->AnchoredPosition(), topRest);
  home.SwitchShowState(MainShowState::show, false);
  Seconds(0.4);
  EXPECT_FLOAT_EQ(home.mLeftGroup->Rect()->AnchoredPosition().x, leftRest.x);
  EXPECT_EQ(home.mTopGroup->Rect()->AnchoredPosition(), topRest);
}

TEST_F(HomeScreen, WithABannerTheBottomSitsTwoInsetsAndTheBannerHighUntilTheAdsAreRemoved) {
  SafeAreaManager::Instance().SetScreen(1280, 0.05f, 0.03f);
  const float inset = SafeAreaManager::Instance().GetBottomInset();
  // With a zero inset the positions below could not tell one inset from two.
  ASSERT_GT(inset, 0);
  SetLevelIndex(10);
  Platform().Native().LoadBanner();
  Frames(2);
  Platform().Native().UpdateBannerFlag();
  ASSERT_TRUE(Platform().Native().BannerAllowed());
  MainWindow& home = OpenHome();
  EXPECT_FLOAT_EQ(home.mBottom->Rect()->AnchoredPosition().y, home.bottomStartPos.y - 2 * inset - MainWindow::BannerHeight);
  EXPECT_FLOAT_EQ(home.mTop->Rect()->AnchoredPosition().y, SafeAreaManager::Instance().GetTopInset());
  // The event alone makes the screen lay out its bottom again, at once and without a frame in
  // between. One inset and the banner height drop out of the sum: bottomStartPos.y - 2 * inset -
  // BannerHeight becomes bottomStartPos.y - inset.
  PlayerDataManager::Instance().mAc_Banner.Emit();
  EXPECT_FLOAT_EQ(home.mBottom->Rect()->AnchoredPosition().y, home.bottomStartPos.y - inset);
  // SafeAreaManager is shared by the whole test program, so the insets go back to zero for the
  // tests that follow.
  SafeAreaManager::Instance().SetScreen(1280, 0, 0);
}

TEST(HomeBanner, BannerHeightFollowsTheScreenAndTheSdkUnits) {
  // The formula below gives 112 * 1 + 0.5 = 112.5 pixels here; 112 is expected, so the part of a
  // pixel is dropped before the pixels turn into units.
  EXPECT_FLOAT_EQ(MainWindow::ComputeBannerHeight(1280, 1280, 112, 1, 1), 112);
  // A 2560-pixel screen at density 2 and scale 2: (50 * 2 + 0.5) * 2 = 201 pixels, half of them units.
  EXPECT_FLOAT_EQ(MainWindow::ComputeBannerHeight(1280, 2560, 50, 2, 2), 100.5f);
}

class TipWindows : public HomeTest {};

TEST_F(TipWindows, ASecondTipRestartsTheAnimationAndHidesTwoPointTwoSecondsLater) {
  SimpleInfoTipWindow::Show("first");
  Seconds(0.5);
  SimpleInfoTipWindow::Show("second");
  auto* tip = Window(SimpleInfoTipWindow::kType)->GetComponent<SimpleInfoTipWindow>();
  // The plate is checked with no frame after the second Show, so the restart must put it back to
  // the start position and scale at once.
  Node& plate = *tip->mTextTip->GetNode().Parent();
  EXPECT_EQ(plate.Rect()->AnchoredPosition(), (Vec2{0, SimpleInfoTipWindow::kStartY}));
  EXPECT_FLOAT_EQ(plate.LocalScale().x, SimpleInfoTipWindow::kStartScale);
  EXPECT_EQ(tip->mTextTip->GetText(), "second");
  // 2.1 and then 0.2 more seconds enclose the limit of 2.2, counted from the second tip. Counted
  // from the first, the tip would be gone already, as 0.5 + 2.1 = 2.6.
  Seconds(2.1);
  EXPECT_TRUE(tip->TipShown());
  Seconds(0.2);
  EXPECT_FALSE(tip->TipShown());
  EXPECT_TRUE(IsOpen(SimpleInfoTipWindow::kType)) << "the window stays for the next tip";
  EXPECT_FALSE(Window(SimpleInfoTipWindow::kType)->GetComponent<WindowBase>()->mAc_ESC) << "no back key";
}

TEST_F(TipWindows, HidingTheTipWindowEndsTheTipAtOnce) {
  SimpleInfoTipWindow::Show("gone soon");
  Seconds(0.5);
  PanelHelper::Instance().HideWindow(SimpleInfoTipWindow::kType);
  auto* tip = Window(SimpleInfoTipWindow::kType)->GetComponent<SimpleInfoTipWindow>();
  EXPECT_FALSE(tip->TipShown());
  EXPECT_FALSE(tip->tipSequence.IsAlive());
}

TEST_F(TipWindows, MessageBoxBackKeyCancelsOnlyWithTwoButtons) {
  struct Case {
    InfoTipButtonMode mode;
    int cancelled;
    bool open;
  };
  // With one button the back key is ignored and the box stays; with two it counts as Cancel and
  // closes the box.
  for (const Case c : {Case{InfoTipButtonMode::one_button, 0, true}, Case{InfoTipButtonMode::two_button, 1, false}}) {
    int confirmed = 0, cancelled = 0;
    PanelHelper::Instance().OpenWindow(InfoTipWindow::kType, [&](Node* w) {
      w->GetComponent<InfoTipWindow>()->Setup(c.mode, [&] { ++confirmed; }, [&] { ++cancelled; }, "", "level 12: bad cell",
                                              "Confirm", "Cancel");
    });
    Frames(2);
    EXPECT_EQ(TextOf(InfoTipWindow::kType, "TextDescLabel"), "level 12: bad cell");
    EXPECT_EQ(Shown(InfoTipWindow::kType, "ButtonCancel"), c.mode == InfoTipButtonMode::two_button);
    Seconds(0.5);
    BackKey();
    EXPECT_EQ(cancelled, c.cancelled);
    EXPECT_EQ(IsOpen(InfoTipWindow::kType), c.open);
    if (c.open) {
      Tap(InfoTipWindow::kType, "ButtonConfirm");
      EXPECT_EQ(confirmed, 1);
      EXPECT_FALSE(IsOpen(InfoTipWindow::kType));
    }
  }
}

class AppWindows : public HomeTest {};

TEST_F(AppWindows, RatingGoesToTheStoreFromFourStarsAndRecordsOnlyARating) {
  struct Case {
    const char* star;
    int rate, support;
  };
  // Three and four stars lie on either side of the limit: three lead to customer support, four to
  // the store, and both set hasRated.
  for (const Case c : {Case{"3", 0, 1}, Case{"4", 1, 0}}) {
    PlayerInventory inv = PlayerDataManager::Instance().Inventory();
    inv.SetHasRate(0);
    PlayerDataManager::Instance().SetInventory(inv);
    PanelHelper::Instance().OpenWindow(RatingWindow::kType);
    Frames(2);
    EXPECT_FALSE(Shown(RatingWindow::kType, "ButtonRate")) << "a star first";
    Tap(RatingWindow::kType, c.star);
    auto* rating = Window(RatingWindow::kType)->GetComponent<RatingWindow>();
    EXPECT_EQ(rating->mSelectedStars, std::stoi(c.star));
    device->TakeRecordedCalls();
    Tap(RatingWindow::kType, "ButtonRate");
    auto calls = device->TakeRecordedCalls();
    int rate = 0, support = 0;
    for (const auto& call : calls) {
      rate += IsCall(call, "on_Rate");
      support += IsCall(call, "OpenCustomerSupport");
    }
    EXPECT_EQ(rate, c.rate) << c.star;
    EXPECT_EQ(support, c.support) << c.star;
    EXPECT_EQ(PlayerDataManager::Instance().Inventory().hasRated, 1);
    EXPECT_FALSE(IsOpen(RatingWindow::kType));
  }
  // Closing records nothing.
  PlayerInventory inv = PlayerDataManager::Instance().Inventory();
  // The last case left hasRated at 1; without this reset the final check could not show that
  // closing leaves it alone.
  inv.SetHasRate(0);
  PlayerDataManager::Instance().SetInventory(inv);
  PanelHelper::Instance().OpenWindow(RatingWindow::kType);
  Frames(2);
  EXPECT_EQ(Window(RatingWindow::kType)->GetComponent<RatingWindow>()->mSelectedStars, 0) << "fresh each showing";
  Tap(RatingWindow::kType, "5");
  Tap(RatingWindow::kType, "ButtonClose");
  Seconds(0.5);
  EXPECT_FALSE(IsOpen(RatingWindow::kType));
  EXPECT_EQ(PlayerDataManager::Instance().Inventory().hasRated, 0);
}

TEST_F(AppWindows, PrivacyAcceptIsSavedAndCloseStoresNothing) {
  std::vector<std::string> pages;
  Links().openWebPage = [&](const std::string& url) { pages.push_back(url); };
  PanelHelper::Instance().OpenWindow(PrivacyWindow::kType);
  Frames(2);
  Tap(PrivacyWindow::kType, "ButtonTerms");
  Tap(PrivacyWindow::kType, "ButtonPrivacy");
  EXPECT_EQ(pages, (std::vector<std::string>{PrivacyWindow::kTermsUrl, PrivacyWindow::kPrivacyUrl}));
  Tap(PrivacyWindow::kType, "ButtonClose");
  EXPECT_FALSE(IsOpen(PrivacyWindow::kType));
  // The key must be absent, not merely 0: closing is not stored as an answer.
  EXPECT_FALSE(Prefs().HasKey(PrivacyManager::kKeyAccepted));
  PanelHelper::Instance().OpenWindow(PrivacyWindow::kType);
  Frames(2);
  Tap(PrivacyWindow::kType, "ButtonAccept");
  EXPECT_FALSE(IsOpen(PrivacyWindow::kType));
  EXPECT_EQ(Prefs().GetInt(PrivacyManager::kKeyAccepted, 0), 1);
  // Two links of 200 and 250 units make a 550-unit row, scaled down to 450.
  EXPECT_FLOAT_EQ(PrivacyWindow::RowScale(550), 450.f / 550);
  // A row of 400 already fits into 450 and keeps its size; it is not stretched to 450 / 400 =
  // 1.125.
  EXPECT_FLOAT_EQ(PrivacyWindow::RowScale(400), 1.f);
}

class MapEntry : public HomeTest {
 protected:
  // Entry steps and links must be in place before this call, because the steps run while the map
  // starts, within these three frames.
  void StartMap() {
    Scenes().LoadBuilt("level_Main", TravelgramLoaded::kBuildIndex, TravelgramLoaded::Build, false);
    Frames(3);
  }
};

TEST_F(MapEntry, AStepWhoseWindowIsMissingNeverLeavesTheMapBlocked) {
  RegisterBlank("SeasonWindow");
  Node* season = nullptr;
  // A step returns true when it has taken over and will call next itself, and false when the map
  // should go on to the next step. OpenWindow returns false for an unknown window, so this step is
  // passed by.
  TravelgramLoaded::AddEntryStep([](TravelgramLoaded::Next) { return PanelHelper::Instance().OpenWindow("Missing"); });
  TravelgramLoaded::AddEntryStep([&season](TravelgramLoaded::Next next) {
    // next is captured by value because it is called long after this step has returned, when the
    // back key closes the window.
    return PanelHelper::Instance().OpenWindow("SeasonWindow", [&season, next](Node* w) {
      season = w;
      w->GetComponent<WindowBase>()->mAc_ESC = [next](Node*) {
        PanelHelper::Instance().HideWindow("SeasonWindow");
        next();
        next();  // a close reported twice runs the rest once
      };
    });
  });
  int later = 0;
  TravelgramLoaded::AddEntryStep([&later](TravelgramLoaded::Next) {
    ++later;
    return false;
  });
  StartMap();
  ASSERT_NE(MainWindow::Instance, nullptr);
  ASSERT_NE(season, nullptr) << "the missing window was passed by";
  EXPECT_TRUE(MainWindow::Instance->mBlock->ActiveSelf()) << "blocked while the season window shows";
  Seconds(0.5);
  // The back key goes to the season window, whose handler hides it and calls next; the third step
  // then runs once and returns false, which ends the steps and lifts the block.
  BackKey();
  EXPECT_EQ(later, 1);
  EXPECT_FALSE(MainWindow::Instance->mBlock->ActiveSelf());
  Seconds(0.5);
  BackKey();
  EXPECT_TRUE(IsOpen(ExitConfirmWindow::kType));
}

TEST_F(MapEntry, TheMapReadsPendingOrdersPlaysItsMusicAndClearsTheLevelHandedToTheBoard) {
  // An empty LevelInfo is enough: the optional must hold something first, or the check that the
  // map cleared it would pass by itself.
  GamePlay::mLevelInfo = LevelInfo{};
  int orderReads = 0;
  Links().loadPendingOrders = [&orderReads] { ++orderReads; };
  StartMap();
  EXPECT_EQ(orderReads, 1) << "once per map entry, as the map starts";
  EXPECT_EQ(AudioManager::Instance().CurrentMusic(), TravelgramLoaded::kMusic);
  EXPECT_FALSE(GamePlay::mLevelInfo.has_value());
  EXPECT_FALSE(LevelPreviewWindow::Showing()) << "nothing opens by itself after a plain return";
}

TEST_F(MapEntry, AfterAWinThePreviewOfTheNextLevelOpensWhenTheStepsEnd) {
  RegisterPreviewWindows();
  SetLevelIndex(5);
  // The flag is used up by one map entry: it is false again once the preview has opened, so a
  // later entry does not open it.
  GamePlay::mGameStatus.playNextOnMap = true;
  StartMap();
  ASSERT_TRUE(LevelPreviewWindow::Showing());
  EXPECT_EQ(LevelPreviewWindow::Instance()->GetLevel().levelIndex, 5);
  EXPECT_FALSE(GamePlay::mGameStatus.playNextOnMap);
  EXPECT_FALSE(MainWindow::Instance->mBlock->ActiveSelf());
}

}  // namespace
}  // namespace pf

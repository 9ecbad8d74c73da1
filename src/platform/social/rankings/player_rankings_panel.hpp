#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/clock.hpp"
#include "engine/motion/task.hpp"
#include "frame/windows/window_base.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/social/rankings/level_ranking_entry.hpp"

namespace pf {

class Button;
class FacebookAvatarElement;
class Node;
class ScrollView;
class Text;
class UIWarpContent;

// The friends leaderboard: the player's friends ranked by the level they reached, with the
// player's own row, pinned at the bottom while it is scrolled out of view. Logged out, a
// connect button and the own row stand instead. Showing it while logged in asks the server for
// the friends' list at most once every 120 seconds.
class PlayerRankingsPanel : public WindowBase {
 public:
  // Also here: a scene torn down without its destroy step leaves no instance behind.
  ~PlayerRankingsPanel() override;
  static constexpr const char* kType = "PlayerRankingsPanel";
  static constexpr int kSortingOrder = 300;
  static constexpr float kRowHeight = 140;
  static constexpr float kPinnedReserve = 30;  // list bottom kept free under the pinned row
  static constexpr int kRequestSeconds = 120;
  static constexpr int kMaxRowsForRequest = 29;
  static constexpr const char* kMeKey = "Me";

  static PlayerRankingsPanel* Instance;
  static void Fill(Node& window);
  static void RegisterWindows();

  void SetRankingList(const std::vector<FriendRankEntry>& entries);
  // `rank` is the 1-based place the server gave.
  void SetSelfEntry(const FriendRankEntry& entry, int rank);
  void RequestRanking();
  void RefreshTexts();

  // The visible state, for the driver and tests.
  const std::vector<std::shared_ptr<LevelRankingEntry>>& Rows() const { return mRows; }
  const LevelRankingEntry* Self() const { return mSelf.get(); }
  float SelfRowOffset() const { return mSelfRowOffset; }
  float ListBottomOffset() const { return list_bottom_; }
  UnixSeconds LastRequestTime() const { return mLastRequestTime; }

  // Scene references.
  Node* mRoot = nullptr;
  Node* mBG = nullptr;
  Node* mTitle = nullptr;
  Text* mText_1 = nullptr;
  Text* mText_2 = nullptr;
  UIWarpContent* mWarpContent = nullptr;
  ScrollView* mScrollRect = nullptr;
  Node* mUnLogInWidget = nullptr;
  Button* mButtonLogIn = nullptr;
  Button* mButtonClose = nullptr;
  FacebookAvatarElement* mSelfElement = nullptr;
  FacebookAvatarElement* mSelfElement_HasLogIn = nullptr;
  Node* mLoading = nullptr;
  std::vector<std::string> mSpList;  // [1]: the default avatar of list rows

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update(const FrameClock& clock) override;

 private:
  void RefreshList(bool toTop);
  void RefreshLoginState();
  void ShowLoggedOut();
  void ShowSelfEntry();
  void SortAndNumber();
  void PlaceSelf();
  void OnRowInit(Node* row, int index);
  void OnScroll();
  void OnScrollAt(float y);
  void ApplySafeArea();
  void LayoutList();
  void Close_Click();
  void LogIn_Click();
  Task UpdateLogInOutStatus();
  bool LoggedIn() const;

  std::vector<std::shared_ptr<LevelRankingEntry>> mRows;
  float mSelfRowOffset = 0;
  std::shared_ptr<LevelRankingEntry> mSelf;
  UnixSeconds mLastRequestTime = kMinRequestTime;
  LevelRankingEntry logged_out_self_;
  float top_inset_ = 0, bottom_inset_ = 0, list_bottom_ = 0;
  bool self_appended_ = false;  // mSelf sits after the friends because they left it out
  bool closing_ = false;

  static constexpr UnixSeconds kMinRequestTime = -62135596800;  // 0001-01-01
};

}  // namespace pf

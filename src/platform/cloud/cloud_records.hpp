#pragma once
#include <optional>
#include <string>
#include <vector>

namespace pf {

// What the ranking and user server answers, as the client reads it.

enum class CloudRequestType {
  None = 0,
  FirstAddUser = 1,
  UpdateUser = 2,
  ReadUser = 3,
  ReadRank = 4,
  UploadActivityData = 5,
  PullActivityData = 6,
  UploadCupsData = 7,
  PullCupsData = 8,
};

// Anything but `star` counts as the collect activity.
enum class ERankingType { none = 0, collect_activity = 1, star = 2 };

struct UserField {
  std::string fbid;
  std::string FbName;
  int StarCount = 0;
  int UserProgress = 0;
  int GoldCount = 0;
  int HasRate = 0;
  int HasRemoveAds = 0;
  int GameProp1 = 0, GameProp2 = 0, GameProp3 = 0;
  int RandomProp1 = 0, RandomProp2 = 0, RandomProp3 = 0;
  int StarNumber = 0;
  std::string LifeTime;
  std::vector<std::string> Level_StarCount;
  int PetPower = 0;
  std::string PetFashion_HasGet;
  std::string PetFashion_IsUsing;
  // Order ids redeemed on any device of the account; older records have none.
  std::vector<std::string> Redeemed_Orders;
};

struct RankField {
  std::string fbid;
  std::string fbname;
  int score = 0;
  int starcount = 0;
};

struct RankList {
  std::vector<RankField> list;
  int rank = 0;  // the player's own place
};

// The cup ranking: the player's place and the rows, under the member names "rank" and "list",
// each row {"fbid","devicesid","cups","name"}.
struct CupRankingRow {
  std::string fbid;
  std::string devicesid;
  int cups = 0;
  std::string name;
};

struct CupRankingList {
  int rank = 0;
  std::vector<CupRankingRow> list;
};

// A test account of the login stand-in, as the server's login answers it.
struct CloudAccount {
  std::string fbid;   // digits only
  std::string FbName;
  std::string token;  // the access token every user post carries
};

}  // namespace pf

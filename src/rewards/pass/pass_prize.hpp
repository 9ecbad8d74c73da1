#pragma once
#include <string>
#include <vector>

#include "rewards/common/reward_grant.hpp"

namespace pf {

// One prize of one pass row. The tables own their records; a claim hands back the table's own.
struct PassPrize {
  int index = 0;
  int coins = 0;
  int rocket = 0;
  int bomb = 0;
  int colorBall = 0;
  int hammer = 0;
  int crossRocket = 0;
  int ferrisWheel = 0;
  int freeCoupon = 0;
  int petPower = 0;
  int popcorn = 0, milk = 0, cake = 0;
  int lives = 0;
  int infiniteMinutes = 0;
  int fashionId = 0;
  // Fashions gathered when several prizes are added up; empty in table rows.
  std::vector<int> fashionIds;
  // The row's fashion exists and is not owned yet: the row gives it instead of its counts.
  bool fashionPending = false;
  std::string fashionIcon;
  std::string fashionName;

  // Looks the row's fashion up again (owned, name in the current language).
  void RefreshFashion();
  // Adds another prize's counts (its fashion instead when it is pending).
  void Add(const PassPrize& other);
  bool IsEmpty() const;
  // The counts in grant order, zeros included (every setter is called).
  std::vector<GrantLine> Lines() const;
};

}  // namespace pf

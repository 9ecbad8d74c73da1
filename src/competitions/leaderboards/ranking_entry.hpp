#pragma once
#include <cstdint>
#include <string>

namespace pf {

// One row of the star, bell or cup board.
struct RankingEntry {
  int32_t Rank = 0;  // 0-based place after the last sort
  std::string Id;
  bool IsMe = false;  // bell board: the row shows the "Me" text
  std::string Name;
  int32_t Score = 0;  // the real score (stars, bells or cups)
  std::string Avatar;  // "random-avatar-N" or empty (then the picture of Id)
  std::string DisplayName;  // shown instead of Name when not empty
  int32_t ShownScore = 0;  // star board: climbs towards Score
  // Cup board: the place the server reported for an own row it did not list (shown below the
  // list instead of the index); -1 otherwise. Not stored in the files.
  int32_t ServerPlace = -1;

  RankingEntry() = default;
  RankingEntry(int32_t rank, std::string id, std::string name, int32_t score)
      : Rank(rank), Id(std::move(id)), Name(std::move(name)), Score(score) {}

  // What the board screens show as the row's name.
  const std::string& Shown() const { return DisplayName.empty() ? Name : DisplayName; }
};

// The reward of one place of a star competition.
struct StarCompetitionReward {
  int32_t Coins = 0;
  int32_t Rocket = 0;
  int32_t Bomb = 0;
  int32_t ColorBall = 0;
  int32_t Hammer = 0;
  int32_t CrossRocket = 0;
  int32_t FerrisWheel = 0;
  int32_t InfiniteLifeMinutes = 0;
  int32_t Cups = 0;

  StarCompetitionReward() = default;
  explicit StarCompetitionReward(int32_t coins) : Coins(coins) {}

  // Cups alone do not make a reward worth showing.
  bool IsEmpty() const {
    return Coins <= 0 && Rocket <= 0 && Bomb <= 0 && ColorBall <= 0 && Hammer <= 0 && CrossRocket <= 0 &&
           FerrisWheel <= 0 && InfiniteLifeMinutes <= 0;
  }
};

}  // namespace pf

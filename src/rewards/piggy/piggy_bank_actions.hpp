#pragma once
#include <string>

namespace pf::piggy_bank {

// Breaks the bank (a free break or one paid with thief pieces) and, while the window is up,
// shows what it paid; returns the coins paid (0: nothing was broken).
int BreakAndShow();
// A completed store purchase of the break: pays the saving kept when it started.
int CompletePurchase();
// The whole days of a count-down of a day or more: "3 days".
std::string DaysText(int seconds);
// Sends the attribution milestone of a readable name.
void Milestone(const std::string& name);
// Milestones the bridge's table names not: sent by their own token.
inline constexpr const char* kSixthBreakToken = "pg6brk";
inline constexpr const char* kTwelfthBreakToken = "pg12bk";
inline constexpr const char* kFirstWindowToken = "pgwin1";
void MilestoneToken(const std::string& token);

}  // namespace pf::piggy_bank

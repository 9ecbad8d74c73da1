#pragma once
#include <functional>
#include <string>

#include "platform/cloud/cloud_records.hpp"

namespace pf {

// What the competitions send out: uploads to the ranking server and attribution milestones.
// The composition root fills these with the cloud client and the bridge; tests with fakes. An
// empty entry sends nothing.
struct CompetitionServices {
  std::function<void(int progress, int level, ERankingType type)> uploadActivity;
  std::function<void(ERankingType type)> clearActivityRank;
  std::function<void(int cups)> uploadCups;
  // A milestone by its name in the milestone table, or by a token of the unlisted table.
  std::function<void(const std::string& name)> milestone;
  std::function<void(const std::string& key, int index)> unlistedMilestone;
};

CompetitionServices& CompetitionOut();

}  // namespace pf

#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/cloud/cloud_records.hpp"

namespace pf {

// The server's "no record" / "no rows" answer, as the client looks for it in a reply.
inline constexpr std::string_view kCloudNoData = "\"code\":0,\"data\":[]";
// What is kept of a reply at most; a reply over these is not read. Names and record texts are
// short (the server takes 128 bytes of a name), a record holds one entry per level.
inline constexpr std::size_t kMaxCloudTextBytes = 4096;
inline constexpr std::size_t kMaxCloudTokenBytes = 256;
inline constexpr std::size_t kMaxCloudLevelRecords = 10000;
inline constexpr std::size_t kMaxCloudLevelEntryBytes = 64;
inline constexpr std::size_t kMaxCloudRankRows = 200;
// A successful first add.
inline constexpr std::string_view kCloudStatusTrue = "\"status\":true";

// A user-record reply {"code":0,"data":{...}} with every field of the record; nothing when a
// field is missing or of the wrong kind (such a reply must not be taken for a real record).
std::optional<UserField> ParseUserReply(const std::string& text);
// The 17 fields joined by "|" that the receiver restores from.
std::string RestoreRecord(const UserField& user);
// {"code":0,"data":{"list":[{fbid,fbname,score,starcount}...],"rank":n}}.
std::optional<RankList> ParseRankReply(const std::string& text);
// {"code":0,"data":{"rank":n,"list":[{fbid,devicesid,cups,name}...]}}.
std::optional<CupRankingList> ParseCupRankingReply(const std::string& text);
// The login stand-in's answer; nothing on a refusal or when the id is not 1-20 digits.
std::optional<CloudAccount> ParseLoginReply(const std::string& text);

}  // namespace pf

/*
 * Fetches avatar pictures by player id, registers each as an in-memory image and tells listeners
 * through Loaded. PathOrRequest is the usual way in: it gives the path or a fallback and has
 * Request start the fetch, whose reply ends in OnFetched. Every lookup or request stamps the entry
 * from the counter uses_, which decides what is dropped when the cache is full.
 */
#include "platform/social/rankings/avatar_pictures.hpp"

#include <algorithm>
#include <memory>

#include "engine/log.hpp"
#include "engine/resources/resources.hpp"
#include "platform/cloud/cloud_data.hpp"

namespace pf {
namespace {
// Only what an SVG picture looks like is kept; anything else stays the default avatar.
bool LooksLikeSvg(const std::string& bytes) {
  // An empty reply fails here too, so OnFetched treats it like any other failed fetch.
  return !bytes.empty() && bytes.size() <= AvatarPictures::kMaxBytes && bytes.find("<svg") != std::string::npos;
}
}  // namespace

bool AvatarPictures::ValidId(const std::string& fbid) {
  return !fbid.empty() && fbid.size() <= kMaxIdDigits &&
         std::all_of(fbid.begin(), fbid.end(), [](char c) { return c >= '0' && c <= '9'; });
}

AvatarPictures::~AvatarPictures() {
  for (const auto& [id, picture] : pictures_)
    if (!picture.path.empty()) Resources::RemoveImage(picture.path);
}

std::string AvatarPictures::PathFor(const std::string& fbid) const {
  auto it = pictures_.find(fbid);
  if (it == pictures_.end()) return std::string();
  it->second.lastUse = ++uses_;
  return it->second.path;
}

// Entries being fetched are passed over, as their reply is still to be stored. If all are being
// fetched, nothing is dropped and the map grows by the new entry.
void AvatarPictures::ForgetLeastUsed() {
  auto oldest = pictures_.end();
  for (auto it = pictures_.begin(); it != pictures_.end(); ++it)
    if (!it->second.fetching && (oldest == pictures_.end() || it->second.lastUse < oldest->second.lastUse)) oldest = it;
  if (oldest == pictures_.end()) return;
  if (!oldest->second.path.empty()) Resources::RemoveImage(oldest->second.path);
  pictures_.erase(oldest);
}

void AvatarPictures::Request(const std::string& fbid) {
  if (!ValidId(fbid)) return;
  if (!pictures_.count(fbid) && pictures_.size() >= kMaxPlayers) ForgetLeastUsed();
  Picture& p = pictures_[fbid];
  p.lastUse = ++uses_;
  if (!p.path.empty() || p.fetching) return;
  // After a failure at 1000, a request at 1060 is still refused and one at 1061 goes out.
  if (p.failed && Wall().NowUtc() - p.lastFailure <= kRetrySeconds) return;
  // Set before the fetch is called, because a reply given within that call clears it again.
  p.fetching = true;
  ++fetches_started_;
  // The reply may come after the cache went (tests, shutdown): it then lands nowhere.
  std::weak_ptr<bool> alive = alive_;
  auto done = [this, alive, fbid](std::string bytes) {
    if (alive.expired()) return;
    OnFetched(fbid, std::move(bytes));
  };
  if (fetch_)
    fetch_(fbid, std::move(done));
  else
    CloudData::Instance()->FetchPicture(fbid, std::move(done));
}

void AvatarPictures::OnFetched(const std::string& fbid, std::string bytes) {
  Picture& p = pictures_[fbid];
  p.fetching = false;
  if (!LooksLikeSvg(bytes)) {
    p.failed = true;
    p.lastFailure = Wall().NowUtc();
    return;
  }
  p.failed = false;
  p.path = "memory/avatars/" + fbid + ".svg";
  // Path and image are in place before Loaded runs, since its listeners ask for the path at once.
  Resources::PutImage(p.path, std::move(bytes));
  Loaded.Emit(fbid);
}

std::string AvatarPictures::PathOrRequest(const std::string& fbid, const std::string& fallback) {
  std::string picture = PathFor(fbid);
  if (!picture.empty()) return picture;
  Request(fbid);  // nothing for an empty or malformed id
  return fallback;
}

}  // namespace pf

/*
 * Keeps an image in step with the player's Facebook login. While the component is enabled, a loop
 * calls RefreshIcon about once a second, which decides between the default avatar and a load. A
 * load tries the icon container first and goes to the picture loader when nothing is stored there.
 * The answer comes through a callback and is matched to the current request by its serial.
 */
#include "map/settings/avatar_icon.hpp"

#include <algorithm>

#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "frame/services/icon_container.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"

namespace pf {
namespace {

AvatarIcon::PictureLoader& Loader() {
  static AvatarIcon::PictureLoader loader;
  return loader;
}

// Shared by all icons and raised before use, so the first serial is 1 and 0 stays free to mean no
// request.
unsigned gNextRequest = 0;

}  // namespace

void AvatarIcon::SetPictureLoader(PictureLoader loader) { Loader() = std::move(loader); }

std::string AvatarIcon::ProfileId(std::string_view selfInfo) {
  std::string_view id;
  while (!selfInfo.empty()) {
    // The first non-empty piece counts: "|123|name" gives "123", while "name|123" fails the digit
    // check and gives an empty id.
    const std::size_t bar = selfInfo.find('|');
    id = selfInfo.substr(0, bar);
    if (!id.empty()) break;
    if (bar == std::string_view::npos) break;
    selfInfo.remove_prefix(bar + 1);
  }
  if (id.empty() || id.size() > kMaxIdLength) return {};
  if (!std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; })) return {};
  return std::string(id);
}

std::string AvatarIcon::PictureAddress(const std::string& id) {
  return std::string(kPictureHost) + "/" + id + "/picture?type=normal";
}

void AvatarIcon::Awake() {
  if (!mIcon) mIcon = GetNode().GetComponent<Image>();
}

void AvatarIcon::OnEnable() { Tasks().Start(this, UpdateIcon_Loop()); }

Task AvatarIcon::UpdateIcon_Loop() {
  for (;;) {
    RefreshIcon();
    co_await Seconds(1);
  }
}

void AvatarIcon::RefreshIcon() {
  if (Platform().Native().HasLoginFacebook()) {
    const UnixSeconds now = Wall().NowUtc();
    if (mLastLoadTime != std::numeric_limits<UnixSeconds>::lowest() && now - mLastLoadTime <= kReloadSeconds) return;
    // Stamped before the load, so one that fails also waits out kReloadSeconds instead of running
    // again a second later.
    mLastLoadTime = now;
    LoadIcon();
    return;
  }
  // Logged out: the default avatar, and the next login loads at once.
  if (mIcon) mIcon->SetOverrideSprite("");
  mLastLoadTime = std::numeric_limits<UnixSeconds>::lowest();
}

void AvatarIcon::LoadIcon() {
  const std::string info = Platform().Native().GetSelfFacebookInfo();
  if (info.empty()) return;
  const std::string id = ProfileId(info);
  if (id.empty()) return;
  const std::string address = PictureAddress(id);
  mRequest = 0;  // a download still running is dropped
  const std::string cached = IconContainer::Instance().GetLocalIcon(address);
  if (!cached.empty()) {
    if (mIcon) mIcon->SetOverrideSprite(cached);
    return;
  }
  ShowIcon(id, address);
}

void AvatarIcon::ShowIcon(const std::string& fbid, const std::string& address) {
  if (!Loader()) return;
  const unsigned serial = mRequest = ++gNextRequest;
  Loader()(fbid, [this, alive = alive_, serial, address](std::string sprite) {
    // alive is tested first, because mRequest may not be read once the icon is gone. A serial that
    // no longer matches belongs to a dropped download, whose sprite is neither shown nor stored.
    if (!*alive || mRequest != serial) return;
    mRequest = 0;
    if (sprite.empty()) return;  // an error leaves the picture as it is
    if (mIcon) mIcon->SetOverrideSprite(sprite);
    IconContainer::Instance().SetLocalIcon(address, sprite);
  });
}

}  // namespace pf

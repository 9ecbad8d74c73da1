#pragma once
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "engine/clock.hpp"
#include "engine/motion/task.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class Image;
class Node;

// The logged-in player's profile picture on an image; the image's own sprite is the default
// avatar, shown while logged out. Reloads at most once a minute; pictures are kept in the icon
// container by address, so a reload after the first download asks nothing of the network.
class AvatarIcon : public Component {
 public:
  static constexpr double kReloadSeconds = 60;
  static constexpr const char* kPictureHost = "https://graph.popfall.example";
  // Profile ids are digits only; anything else never reaches an address.
  static constexpr std::size_t kMaxIdLength = 20;

  // Fetches the picture of a profile id: `done` runs once with a sprite, or empty on an error.
  using PictureLoader = std::function<void(const std::string& fbid, std::function<void(std::string sprite)> done)>;
  // The picture service; without one the default avatar stays.
  static void SetPictureLoader(PictureLoader loader);
  // The id of a self-info text "id|name" (empty pieces dropped); empty unless it is 1 to 20 digits.
  static std::string ProfileId(std::string_view selfInfo);
  // The picture address of a profile id: host + "/" + id + "/picture?type=normal".
  static std::string PictureAddress(const std::string& id);

  void RefreshIcon();
  void LoadIcon();

  Image* mIcon = nullptr;
  // The download in progress (its serial), 0 for none.
  unsigned mRequest = 0;
  UnixSeconds mLastLoadTime = std::numeric_limits<UnixSeconds>::lowest();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { mRequest = 0; }  // a download stops with its routine

 private:
  void ShowIcon(const std::string& fbid, const std::string& address);
  Task UpdateIcon_Loop();
  // Lets a late answer see that this icon is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

 public:
  ~AvatarIcon() override { *alive_ = false; }
};

// The twin components: the settings window's and the one other screens show (the map's avatar).
class SettingAinIcon : public AvatarIcon {};
class AinIconWidget : public AvatarIcon {};

}  // namespace pf

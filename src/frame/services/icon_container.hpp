#pragma once
#include <map>
#include <string>
#include <string_view>

#include "frame/singleton.hpp"

namespace pf {

// Shared sprites by name: item icons ("qox_shopItem_Coin" → an art path under data/) and,
// in a second dictionary, downloaded profile pictures keyed by their address.
class IconContainer : public Singleton<IconContainer> {
 public:
  // Reads {"icon name": "art/path.svg", ...}; entries whose art is missing are left out
  // with one log line each. A missing or bad table logs once and adds nothing.
  void LoadTable(const std::string& relative_path);
  // The sprite path, or empty when none is stored (the image then keeps no sprite).
  std::string GetIcon(std::string_view name) const;
  // Replaces any sprite under the name; nothing for an empty name.
  void SetIcon(const std::string& name, const std::string& sprite);
  // Holds an image made at run time (PNG or SVG bytes) as the sprite under the name, replacing
  // any sprite there; false, and nothing stored, when the bytes are no image of a size above 0.
  bool SetRuntimeIcon(const std::string& name, std::string bytes);
  std::string GetLocalIcon(std::string_view name) const;
  // Nothing for an empty name or an empty sprite.
  void SetLocalIcon(const std::string& name, const std::string& sprite);
  std::size_t IconCount() const { return icons_.size(); }

 private:
  friend class Singleton<IconContainer>;
  IconContainer() = default;
  void DropRuntime(const std::string& name);
  std::map<std::string, std::string, std::less<>> icons_, local_, runtime_;
  int runtimeCount_ = 0;
};

}  // namespace pf

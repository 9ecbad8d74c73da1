/*
 * Turns a pet skin into skeleton data and puts it on an animation component, falling back to a
 * plain paw picture when the skin cannot be had. Build loads three bundles, checks them and swaps
 * region names for pictures; Apply then installs the result. Bundle references pass to the
 * caller's list, which has to go through Release once the figure no longer needs them.
 */
#include "pets/actors/pet_skeleton.hpp"

#include <set>

#include "engine/fx/skeleton_animation.hpp"
#include "engine/json_text.hpp"
#include "engine/log.hpp"
#include "frame/services/asset_bundle_manager.hpp"
#include "pets/pet_manager.hpp"

namespace pf::pet_skeleton {
namespace {
constexpr const char* kTextureRegion = "@texture";
constexpr const char* kPawPicture = "art/pets/paw.svg";

void LogOnce(const std::string& what) {
  static std::set<std::string> logged;
  // insert reports whether the text is new, so a repeated message is dropped. The set is never
  // emptied and lasts as long as the program.
  if (logged.insert(what).second) Log::Warning("pets: " + what + "; the figure keeps its template look");
}

// An empty name stays empty, "@texture" becomes the texture's text, and a name listed in the atlas
// becomes its picture. A name found nowhere is returned unchanged, so a skeleton may also name a
// picture directly.
std::string Resolve(const std::string& region, const nlohmann::json& regions, const std::string& texture) {
  if (region.empty()) return region;
  if (region == kTextureRegion) return texture;
  auto it = regions.find(region);
  return it != regions.end() && it->is_string() ? it->get<std::string>() : region;
}
}  // namespace

std::shared_ptr<const SkeletonData> Build(const PetFashionInfo& fashion, std::vector<std::string>& held) {
  AssetBundleManager& bundles = AssetBundleManager::Instance();
  const std::string names[] = {fashion.mAtlasName, fashion.mSkeletonName, fashion.mTextureName};
  std::optional<std::string> content[3];
  std::vector<std::string> taken;
  for (int i = 0; i < 3; ++i) {
    content[i] = bundles.LoadAsset(names[i]);
    if (!content[i]) {
      // Gives back what was loaded so far: if the third asset fails, the first two are released
      // and `held` is left untouched.
      for (const std::string& n : taken) bundles.ReleaseBundle(n);
      LogOnce("skin " + std::to_string(fashion.mId) + " lacks its asset \"" + names[i] + "\"");
      return nullptr;
    }
    taken.push_back(names[i]);
  }
  const nlohmann::json atlas = ParseJson(*content[0]);
  const nlohmann::json skeleton = ParseJson(*content[1]);
  std::string texture = *content[2];
  while (!texture.empty() && (texture.back() == '\n' || texture.back() == '\r' || texture.back() == ' ')) texture.pop_back();
  if (!skeleton.is_object()) {
    for (const std::string& n : taken) bundles.ReleaseBundle(n);
    LogOnce("skin " + std::to_string(fashion.mId) + " has an unreadable skeleton");
    return nullptr;
  }
  // Unlike the skeleton, an unreadable atlas is not a failure; it gives an empty table and names
  // pass through Resolve unchanged.
  const nlohmann::json regions = atlas.is_object() ? atlas.value("regions", nlohmann::json::object()) : nlohmann::json::object();
  auto data = std::make_shared<SkeletonData>(SkeletonData::Parse(skeleton));
  // Region names occur in the parts, in the skins and in animation keys, and each place has to be
  // resolved or that picture would keep its region name.
  for (auto& part : data->parts) part.sprite = Resolve(part.sprite, regions, texture);
  for (auto& [skin, sprites] : data->skins)
    for (auto& [part, sprite] : sprites) sprite = Resolve(sprite, regions, texture);
  for (auto& [name, clip] : data->animations)
    for (auto& [part, keys] : clip.parts)
      for (auto& key : keys)
        if (key.sprite) key.sprite = Resolve(*key.sprite, regions, texture);
  // Reached on success alone, so `held` gains either three names or none.
  held.insert(held.end(), taken.begin(), taken.end());
  return data;
}

void Release(std::vector<std::string>& held) {
  for (const std::string& name : held) AssetBundleManager::Instance().ReleaseBundle(name);
  // Emptying the list makes a second Release do nothing instead of dropping the references twice.
  held.clear();
}

std::shared_ptr<const SkeletonData> TemplateLook() {
  static const std::shared_ptr<const SkeletonData> look = [] {
    auto d = std::make_shared<SkeletonData>();
    SkeletonData::Part paw;
    paw.name = "body";
    paw.sprite = kPawPicture;
    paw.size = {3.2f, 3.2f};
    paw.position = {0, 1.6f};
    d->parts.push_back(paw);
    return d;
  }();
  return look;
}

bool Apply(SkeletonAnimation& anim, const PetFashionInfo* fashion, std::vector<std::string>& held) {
  std::shared_ptr<const SkeletonData> data;
  if (fashion) data = Build(*fashion, held);
  else LogOnce("a pet without a worn skin");
  // Tracks belong to the old skeleton's clips, so they are cleared before the data is replaced.
  anim.ClearTracks();
  anim.SetData(data ? data : TemplateLook());
  anim.SetSkin("");
  // Data exists just when a fashion was given, so past this line the pointer is valid.
  if (!data) return false;
  const PetInfo* pet = PetManager::Instance().FindPetByType(fashion->mPetType);
  if (pet && pet->mDirtyStatus == 1) anim.SetSkin("2");
  return true;
}

}  // namespace pf::pet_skeleton

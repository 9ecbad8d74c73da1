#include "board_views/cement_wall.hpp"

#include <memory>
#include <random>
#include <string>

namespace pf {

int CementWall::DrawTexture(uint32_t seed, int count) {
  if (count <= 1) return 0;
  // Our own rejection draw rather than a library distribution, whose output may differ between
  // standard libraries: the same seed must give the same wall everywhere.
  std::minstd_rand rng(seed);
  const uint32_t span = uint32_t(std::minstd_rand::max() - std::minstd_rand::min()) + 1;
  const uint32_t limit = span - span % uint32_t(count);
  uint32_t r;
  do r = uint32_t(rng() - std::minstd_rand::min());
  while (r >= limit);
  return int(r % uint32_t(count));
}

uint32_t CementWall::CellSeed(GridPos p) {
  // Large odd factors so neighbouring cells start far apart in the generator.
  return uint32_t(p.x + 1) * 7919u + uint32_t(p.y + 1) * 104729u;
}

void CementWall::PickTexture(ElementView& v, uint32_t seed) const {
  const int pick = DrawTexture(seed, int(mTextureList.size()));
  for (size_t i = 0; i < mTextureList.size(); ++i) v.mLooks[mTextureList[i]].shown = int(i) == pick;
}

void CementWall::Install(ElementView& v, int looks) {
  auto self = std::make_shared<CementWall>();
  const std::string art = "art/board/elements/cementWall_";
  // Textures are the wall's body, under the strips; the crack looks sit inside it, over them.
  for (int i = 0; i < kTextures; ++i) {
    self->mTextureList.push_back(v.mLooks.size());
    v.AddLook(art + "texture_" + std::to_string(i + 1) + ".svg", false);
  }
  self->joins = ElementJoins::Add(v, EItemType::cementWall);
  for (int i = 0; i < looks; ++i) {
    self->mObjectList.push_back(v.mLooks.size());
    v.AddLook(art + "crack_" + std::to_string(i + 1) + ".svg", false);
  }
  self->joins.RefreshJoins(v);
  if (const ElementData* d = v.Data()) self->PickTexture(v, CellSeed(d->Pos()));
  v.mAc_Refresh = [&v, self] {
    const ElementData* e = v.Data();
    if (!e) return;
    for (size_t i = 0; i < self->mObjectList.size(); ++i) v.mLooks[self->mObjectList[i]].shown = e->layers == int(i) + 1;
  };
}

}  // namespace pf

/*
 * Builds a ranking row from named parts and fills it with one entry at a time. Awake finds the
 * parts by the names BuildRow gave them and listens for loaded pictures; SetEntries writes the
 * entry and remembers its id. ShowAvatar works from that id, both when the row is filled and when
 * the picture arrives later.
 */
#include "platform/social/rankings/facebook_avatar_element.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "platform/social/rankings/avatar_pictures.hpp"
#include "platform/social/rankings/rankings_art.hpp"

namespace pf {
namespace {

using rankings_art::kDark;
constexpr Color kRankColour{1, 1, 1, 1};

// Anchors a part to the middle of the parent's left edge with its pivot in its own centre, so x is
// the distance from that edge to the part's centre. The avatar at 172, 104 wide, spans 120 to 224;
// its frame, 116 wide, stands out 6 on either side.
Node* Place(Node* parent, const char* name, float x, Vec2 size) {
  Node* n = ui::MakeNode(parent, name, {0, 0.5f}, size);
  n->Rect()->SetPivot({0.5f, 0.5f});
  n->Rect()->SetAnchoredPosition({x, 0});
  return n;
}

}  // namespace

Node* FacebookAvatarElement::BuildRow(Node* parent, const std::string& name) {
  Node* row = ui::MakeNode(parent, name, {0.5f, 0}, {kWidth, kHeight});
  Image* bg = row->AddComponent<Image>();
  bg->SetSprite(rankings_art::Path(rankings_art::kRow));
  bg->SetSlice({40, 40, 40, 40});
  Node* medal = Place(row, "Medal", 62, {96, 96});
  // Holds a picture only until SetEntries puts in the entry's own medal or hides the part.
  medal->AddComponent<Image>()->SetSprite(rankings_art::Medal(0));
  Text* rank = rankings_art::MakeLabel(Place(row, "Rank", 62, {96, 70}), "RankText", 40, kRankColour, TextAlign::Center);
  rank->SetBold(true);
  rank->SetOutline(true, kDark, 3);
  Node* avatar = Place(row, "Avatar", 172, {104, 104});
  avatar->AddComponent<Image>()->SetSprite(rankings_art::Path(rankings_art::kAvatarSelf));
  Place(row, "AvatarFrame", 172, {116, 116})->AddComponent<Image>()->SetSprite(
      rankings_art::Path(rankings_art::kAvatarFrame));
  rankings_art::MakeLabel(Place(row, "Name", 340, {200, 70}), "NameText", 34, kDark, TextAlign::Left);
  Node* badge = Place(row, "LevelBadge", 520, {132, 84});
  badge->AddComponent<Image>()->SetSprite(rankings_art::Path(rankings_art::kLevelBadge));
  Text* level = rankings_art::MakeLabel(badge, "LevelText", 36, kRankColour, TextAlign::Center);
  level->SetBold(true);
  level->SetOutline(true, kDark, 3);
  row->AddComponent<FacebookAvatarElement>();
  return row;
}

void FacebookAvatarElement::Awake() {
  Node& row = GetNode();
  bg_ = row.GetComponent<Image>();
  if (Node* n = row.FindChild("Medal")) medal_ = n->GetComponent<Image>();
  if (Node* n = row.FindChild("Avatar")) avatar_ = n->GetComponent<Image>();
  if (Node* n = row.FindDeep("RankText")) rank_ = n->GetComponent<Text>();
  if (Node* n = row.FindDeep("NameText")) name_ = n->GetComponent<Text>();
  if (Node* n = row.FindDeep("LevelText")) level_ = n->GetComponent<Text>();
  // A picture that arrives while its row shows that player replaces the default at once.
  Keep(AvatarPictures::Instance().Loaded.Connect([this](const std::string& fbid) {
    // A row may have been given another player since the fetch began; a picture for any other id
    // is ignored.
    if (fbid == shown_id_) ShowAvatar();
  }));
}

void FacebookAvatarElement::SetEntries(const LevelRankingEntry& entry, const LevelRankingEntry* self) {
  // A row filled before its parts were looked up still has null pointers, and the checks below
  // would skip them.
  if (!avatar_) Awake();
  // Matches the same object or the same id. Empty ids are left out, or two entries without an id
  // would both count as the player's own.
  const bool own = self && (&entry == self || (!entry.id.empty() && entry.id == self->id));
  if (bg_) bg_->SetSprite(rankings_art::Path(own ? rankings_art::kRowSelf : rankings_art::kRow));
  const bool medal = rankings_art::HasMedal(entry.rankIndex);
  if (medal_) {
    medal_->GetNode().SetActive(medal);
    if (medal) medal_->SetSprite(rankings_art::Medal(entry.rankIndex));
  }
  if (rank_) rank_->SetText(rankings_art::PlaceText(entry.rankIndex));
  if (name_) name_->SetText(entry.name);
  if (level_) level_->SetText(std::to_string(ShownLevel(entry)));
  // Has to come before ShowAvatar, which reads the id to choose the picture.
  shown_id_ = entry.id;
  ShowAvatar();
}

// With no picture yet, this sets the default and has the cache ask for one; Loaded then leads back
// here, and the second call finds the path.
void FacebookAvatarElement::ShowAvatar() {
  if (!avatar_) return;
  // An empty default lets the row's own picture show.
  avatar_->SetOverrideSprite(AvatarPictures::Instance().PathOrRequest(shown_id_, mDefaultAvatar));
}

std::string FacebookAvatarElement::AvatarSprite() const { return avatar_ ? avatar_->ActiveSprite() : std::string(); }

}  // namespace pf

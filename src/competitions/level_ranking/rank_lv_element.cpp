/*
 * Builds one row of the level ranking and fills it again whenever the recycling list gives it
 * another player. BuildRow creates the parts under fixed names, FindParts looks the same names up
 * once, and SetEntries writes an entry into them, so a renamed part must change in both places.
 * Parts with an own-row variant exist twice and are switched by visibility. SetEntries also stores
 * the entry's id, which ShowIcon uses to ask for the picture, at once and again when it has
 * loaded.
 */
#include "competitions/level_ranking/rank_lv_element.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/localization/localization_manager.hpp"
#include "platform/social/rankings/avatar_pictures.hpp"
#include "platform/social/rankings/rankings_art.hpp"

namespace pf {
namespace {

using rankings_art::kDark;
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kOwnName{0.55f, 0.18f, 0.05f, 1};

// The node hangs from the parent's left edge at mid height and is placed by its centre: the icon
// at x 170 with width 100 spans 120 to 220.
Node* Place(Node* parent, const char* name, float x, float y, Vec2 size) {
  Node* n = ui::MakeNode(parent, name, {0, 0.5f}, size);
  n->Rect()->SetPivot({0.5f, 0.5f});
  n->Rect()->SetAnchoredPosition({x, y});
  return n;
}

Image* Background(Node* row, const char* name, const char* art) {
  Image* bg = ui::MakeStretched(row, name)->AddComponent<Image>();
  bg->SetSprite(rankings_art::Path(art));
  bg->SetSlice({40, 40, 40, 40});
  return bg;
}

// The placing node is called `name` plus "Box", so that a lookup of `name` finds the text and not
// the node around it.
Text* Label(Node* parent, const char* name, float x, float y, Vec2 size, float font, Color colour, TextAlign align,
            bool outline) {
  Text* t = rankings_art::MakeLabel(Place(parent, (std::string(name) + "Box").c_str(), x, y, size), name, font, colour,
                                    align);
  if (outline) {
    t->SetBold(true);
    t->SetOutline(true, kDark, 3);
  }
  return t;
}

void Show(Component* c, bool on) {
  if (c) c->GetNode().SetActive(on);
}
void SetText(Text* t, const std::string& s) {
  if (t) t->SetText(s);
}

}  // namespace

Node* RankLvElement::BuildRow(Node* parent, const std::string& name) {
  Node* row = ui::MakeNode(parent, name, {0.5f, 0}, {kWidth, kHeight});
  Background(row, "BG_Ain", rankings_art::kRowSelf);
  Background(row, "BG_Others", rankings_art::kRow);
  // Names count from 1 and rank indexes from 0: i = 0 builds Ranking_1, shown for rankIndex 0.
  // FindParts knows three medals, so a fourth would be built but never hidden.
  for (int i = 0; i < kMedals; ++i) {
    const std::string medal = "Ranking_" + std::to_string(i + 1);
    Place(row, medal.c_str(), 62, 0, {92, 92})->AddComponent<Image>()->SetSprite(rankings_art::Medal(i));
  }
  Label(row, "TextRanking_1", 62, 0, {96, 70}, 40, kWhite, TextAlign::Center, true);
  Label(row, "TextRanking_2", 62, 0, {96, 70}, 40, {1, 0.93f, 0.55f, 1}, TextAlign::Center, true);
  Node* icon = Place(row, "Icon", 170, 0, {100, 100});
  icon->AddComponent<Image>()->SetSprite(rankings_art::Path(rankings_art::kAvatarFriend));
  Place(row, "IconFrame", 170, 0, {112, 112})->AddComponent<Image>()->SetSprite(
      rankings_art::Path(rankings_art::kAvatarFrame));
  Label(row, "TextName_1", 330, -18, {210, 56}, 32, kDark, TextAlign::Left, false);
  Label(row, "TextName_2", 330, -18, {210, 56}, 32, kOwnName, TextAlign::Left, false);
  Label(row, "TextLevel_1", 330, 26, {210, 40}, 24, kDark, TextAlign::Left, false);
  Label(row, "TextLevel_2", 330, 26, {210, 40}, 24, kOwnName, TextAlign::Left, false);
  Node* badge = Place(row, "LevelBadge", 525, 0, {124, 80});
  badge->AddComponent<Image>()->SetSprite(rankings_art::Path(rankings_art::kLevelBadge));
  for (const char* num : {"TextLevelNum_1", "TextLevelNum_2"}) {
    Text* t = rankings_art::MakeLabel(badge, num, 34, kWhite, TextAlign::Center);
    t->SetBold(true);
    t->SetOutline(true, kDark, 3);
  }
  // Added last, when the parts exist: FindParts searches only once, so a part made after that
  // search would stay null.
  row->AddComponent<RankLvElement>();
  return row;
}

// Called from both Awake and SetEntries, so it does not matter which comes first. A part that is
// not found stays null, and Show and SetText skip it.
void RankLvElement::FindParts() {
  if (found_) return;
  found_ = true;
  Node& row = GetNode();
  auto image = [&](const char* name) -> Image* {
    Node* n = row.FindDeep(name);
    return n ? n->GetComponent<Image>() : nullptr;
  };
  auto text = [&](const char* name) -> Text* {
    Node* n = row.FindDeep(name);
    return n ? n->GetComponent<Text>() : nullptr;
  };
  mBG_Ain = image("BG_Ain");
  mBG_Others = image("BG_Others");
  mRanking_1 = image("Ranking_1");
  mRanking_2 = image("Ranking_2");
  mRanking_3 = image("Ranking_3");
  mIcon = image("Icon");
  mTextRanking_1 = text("TextRanking_1");
  mTextRanking_2 = text("TextRanking_2");
  mTextName_1 = text("TextName_1");
  mTextName_2 = text("TextName_2");
  mTextLevel_1 = text("TextLevel_1");
  mTextLevel_2 = text("TextLevel_2");
  mTextLevelNum_1 = text("TextLevelNum_1");
  mTextLevelNum_2 = text("TextLevelNum_2");
}

void RankLvElement::Awake() {
  FindParts();
  // A picture that arrives while its row shows that player replaces the silhouette at once.
  Keep(AvatarPictures::Instance().Loaded.Connect([this](const std::string& fbid) {
    if (fbid == shown_id_) ShowIcon();
  }));
}

void RankLvElement::SetEntries(const LevelRankingEntry& entry, const LevelRankingEntry* own) {
  FindParts();
  // An empty id never counts as the own row; without that check an entry with no id would match an
  // own entry with no id.
  const bool mine = own && !own->id.empty() && own->id == entry.id;
  Show(mBG_Ain, mine);
  Show(mBG_Others, !mine);
  Show(mRanking_1, entry.rankIndex == 0);
  Show(mRanking_2, entry.rankIndex == 1);
  Show(mRanking_3, entry.rankIndex == 2);
  // Medal rows get an empty place text, as the medal sits at the same spot.
  const std::string place =
      rankings_art::HasMedal(entry.rankIndex) ? std::string() : rankings_art::PlaceText(entry.rankIndex);
  SetText(mTextRanking_1, mine ? std::string() : place);
  SetText(mTextRanking_2, mine ? place : std::string());
  Show(mTextRanking_1, !mine);
  Show(mTextRanking_2, mine);

  LocalizationManager& loc = LocalizationManager::Instance();
  const std::string level = std::to_string(ShownLevel(entry));
  const auto caption = loc.GetTextWith("Level", level);
  // Both variants get the name and number and only one is shown, so a reused row can change
  // between own and other without an old player showing.
  for (auto [name, lv, num, on] : {std::tuple{mTextName_1, mTextLevel_1, mTextLevelNum_1, !mine},
                                   std::tuple{mTextName_2, mTextLevel_2, mTextLevelNum_2, mine}}) {
    SetText(name, entry.name);
    SetText(num, level);
    // Without a caption the level line keeps its old text; the badge number is set regardless.
    if (lv && caption) {
      lv->SetText(caption->text);
      lv->SetLanguage(loc.GetFont());
    }
    Show(name, on);
    Show(lv, on);
    Show(num, on);
  }
  // Stored before ShowIcon, which reads it. When a picture for the row's previous player loads
  // late, its id no longer matches and the handler in Awake ignores it.
  shown_id_ = entry.id;
  ShowIcon();
}

void RankLvElement::ShowIcon() {
  if (!mIcon) return;
  // Only ids of digits ever reach the picture host; any other row keeps the silhouette.
  mIcon->SetOverrideSprite(AvatarPictures::Instance().PathOrRequest(shown_id_, ""));
}

std::string RankLvElement::IconSprite() const { return mIcon ? mIcon->ActiveSprite() : std::string(); }

}  // namespace pf

/*
 * Lays out a board row as named nodes and fills it from a ranking entry. BuildRow makes the nodes,
 * FindParts caches them by name on first use, and Draw and DrawPrize write into them, so the names
 * in BuildRow and FindParts must match. Rows are drawn again for other entries, so each draw sets
 * both the visible and the hidden copies. The picture can arrive later: the row remembers the id
 * it shows and redraws the icon when that id is reported as loaded. The three subclasses choose
 * which number, place and prize go into the shared drawing.
 */
#include "competitions/stars/star_board_element.hpp"

#include "competitions/leaderboards/cup_ranking_data_manager.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/ui/ui_helper.hpp"
#include "platform/social/rankings/avatar_pictures.hpp"
#include "platform/social/rankings/rankings_art.hpp"

namespace pf {
namespace {

using rankings_art::kDark;
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kOwn{0.55f, 0.18f, 0.05f, 1};
constexpr const char* kNullPic = "qox_nullPic";

// Anchors a piece to the row's left edge at mid height; x is the distance from that edge to the
// piece's middle.
Node* Place(Node* parent, const std::string& name, float x, Vec2 size) {
  Node* n = ui::MakeNode(parent, name, {0, 0.5f}, size);
  n->Rect()->SetPivot({0.5f, 0.5f});
  n->Rect()->SetAnchoredPosition({x, 0});
  return n;
}

// The text sits in a box of its own named with "Box" added, so moving a label means moving its
// parent node.
Text* Label(Node* parent, const std::string& name, float x, Vec2 size, float font, Color colour, bool outline) {
  Text* t = rankings_art::MakeLabel(Place(parent, name + "Box", x, size), name.c_str(), font, colour);
  if (outline) {
    t->SetBold(true);
    t->SetOutline(true, kDark, 3);
  }
  return t;
}

// Null is accepted here and in Set because rows without a prize or cup column lack those parts.
void Show(Component* c, bool on) {
  if (c) c->GetNode().SetActive(on);
}
void Show(Node* n, bool on) {
  if (n) n->SetActive(on);
}
// The font is set along with the text, so a row drawn after a language change picks up the current
// one.
void Set(Text* t, const std::string& s) {
  if (!t) return;
  t->SetText(s);
  LocalizationManager& loc = LocalizationManager::Instance();
  t->SetLanguage(loc.GetFont());
}

}  // namespace

Node* StarBoardElement::BuildRow(Node* parent, const std::string& name, Columns columns) {
  Node* row = ui::MakeNode(parent, name, {0.5f, 0}, {kWidth, kHeight});
  // Made first so that the pieces added later lie over the backgrounds.
  for (auto [bg, art] : {std::pair{"BG_Ain", rankings_art::kRowSelf}, std::pair{"BG_Normal", rankings_art::kRow}}) {
    Image* i = ui::MakeStretched(row, bg)->AddComponent<Image>();
    i->SetSprite(rankings_art::Path(art));
    i->SetSlice({40, 40, 40, 40});
  }
  // The medals share one spot with the two place labels; Draw shows the medal that fits the place
  // and empties the labels for places with a medal.
  for (int i = 0; i < rankings_art::kMedals; ++i)
    Place(row, "Ranking_" + std::to_string(i + 1), 58, {88, 88})->AddComponent<Image>()->SetSprite(rankings_art::Medal(i));
  Label(row, "TextRanking_1", 58, {90, 64}, 38, kWhite, true);
  Label(row, "TextRanking_2", 58, {90, 64}, 38, {1, 0.93f, 0.55f, 1}, true);
  Place(row, "Icon", 158, {92, 92})->AddComponent<Image>()->SetSprite(rankings_art::Path(rankings_art::kAvatarFriend));
  Place(row, "IconFrame", 158, {104, 104})->AddComponent<Image>()->SetSprite(rankings_art::Path(rankings_art::kAvatarFrame));
  const bool prize = columns != Columns::None;
  // Between the picture and the number column; a long name shrinks rather than runs under the star.
  const float nameX = prize ? 276 : 320, nameW = prize ? 128 : 240;
  // With a prize column the name spans 212 to 340 (276 ± 64) and the number icon starts at 341
  // (405 - 44 - 20), so a wider name box would run into it. Wrapping is off and best fit goes down
  // to size 16.
  for (auto [label, colour] : {std::pair{"TextName_1", kDark}, std::pair{"TextName_2", kOwn}}) {
    Text* t = Label(row, label, nameX, {nameW, 50}, 28, colour, false);
    t->SetWrap(false);
    t->SetBestFit(true, 16);
  }
  // The number column: stars on the star boards, cups on the cup board.
  const float numX = prize ? 405 : 500;
  Place(row, "NumIcon", numX - 44, {40, 40})->AddComponent<Image>()->SetSprite(
      prize ? "art/ui/star.svg" : "art/app/competitions/cup.svg");
  Label(row, "TextNum_1", numX + 12, {80, 50}, 32, kDark, false);
  Label(row, "TextNum_2", numX + 12, {80, 50}, 32, kOwn, false);
  if (prize) {
    for (int i = 1; i <= 2; ++i) {
      Place(row, "PrizeIcon_" + std::to_string(i), 510, {64, 64})->AddComponent<Image>();
      Text* n = Label(row, "TextPrizeNum_" + std::to_string(i), 530, {90, 34}, 24, kWhite, true);
      // Place centres the box vertically; this shifts it so the count does not cover the middle of
      // the prize icon.
      n->GetNode().Parent()->Rect()->SetAnchoredPosition({530, -26});
    }
    // For the other column sets FindParts leaves the cup pointers null and DrawPrize passes over
    // them.
    if (columns == Columns::PrizeAndCups)
      for (int i = 1; i <= 2; ++i) {
        Node* cup = Place(row, "Cup_" + std::to_string(i), 568, {44, 44});
        cup->Rect()->SetAnchoredPosition({568, 24});
        cup->AddComponent<Image>()->SetSprite("art/app/competitions/cup.svg");
        Text* t = rankings_art::MakeLabel(ui::MakeNode(cup, "TextCupBox", {0.5f, 0}, {60, 28}),
                                          ("TextCup_" + std::to_string(i)).c_str(), 20, kWhite);
        t->SetOutline(true, kDark, 2);
      }
  }
  return row;
}

// Runs once, from Awake or from the first draw, whichever comes first. The flag is set even when
// parts are absent, so the row must be fully built by then.
void StarBoardElement::FindParts() {
  if (found_) return;
  found_ = true;
  Node& row = GetNode();
  mBG_Normal = FindImage(row, "BG_Normal");
  mBG_Ain = FindImage(row, "BG_Ain");
  mRanking_1 = FindImage(row, "Ranking_1");
  mRanking_2 = FindImage(row, "Ranking_2");
  mRanking_3 = FindImage(row, "Ranking_3");
  mTextRanking_1 = FindText(row, "TextRanking_1");
  mTextRanking_2 = FindText(row, "TextRanking_2");
  mIcon = FindImage(row, "Icon");
  mTextName_1 = FindText(row, "TextName_1");
  mTextName_2 = FindText(row, "TextName_2");
  mTextNum_1 = FindText(row, "TextNum_1");
  mTextNum_2 = FindText(row, "TextNum_2");
  mPrizeIcon_1 = FindImage(row, "PrizeIcon_1");
  mPrizeIcon_2 = FindImage(row, "PrizeIcon_2");
  mTextPrizeNum_1 = FindText(row, "TextPrizeNum_1");
  mTextPrizeNum_2 = FindText(row, "TextPrizeNum_2");
  mCup_1 = row.FindDeep("Cup_1");
  mCup_2 = row.FindDeep("Cup_2");
  mTextCup_1 = FindText(row, "TextCup_1");
  mTextCup_2 = FindText(row, "TextCup_2");
}

void StarBoardElement::Awake() {
  FindParts();
  // Compares with the id shown now, not the one shown when the picture was asked for, so a late
  // picture for an earlier entry does not touch a reused row.
  Keep(AvatarPictures::Instance().Loaded.Connect([this](const std::string& id) {
    if (id == shown_id_) ShowIcon();
  }));
}

void StarBoardElement::Draw(const RankingEntry& row, const RankingEntry* own, int number) {
  FindParts();
  // An empty id does not count as the player's own, or every entry without an id would be marked
  // as such.
  const bool mine = own && !own->Id.empty() && own->Id == row.Id;
  Show(mBG_Ain, mine);
  Show(mBG_Normal, !mine);
  // Places count from 0: 0 shows the first medal, 2 the third.
  const int place = row.Rank;
  Show(mRanking_1, place == 0);
  Show(mRanking_2, place == 1);
  Show(mRanking_3, place == 2);
  const std::string text = rankings_art::HasMedal(place) ? std::string() : rankings_art::PlaceText(place);
  // The two copies sit over the two backgrounds: the one over the hidden background hides.
  for (auto [label, on] : {std::pair{mTextRanking_1, !mine}, std::pair{mTextRanking_2, mine}}) {
    Set(label, text);
    Show(label, on);
  }
  for (auto [label, on] : {std::pair{mTextName_1, !mine}, std::pair{mTextName_2, mine}}) {
    Set(label, row.Shown());
    Show(label, on);
  }
  for (auto [label, on] : {std::pair{mTextNum_1, !mine}, std::pair{mTextNum_2, mine}}) {
    Set(label, std::to_string(number));
    Show(label, on);
  }
  // Both fields must be stored before ShowIcon, which reads them, and they stay for the redraw
  // when a picture loads.
  shown_id_ = row.Id;
  avatar_ = row.Avatar;
  ShowIcon();
}

void StarBoardElement::ShowIcon() {
  if (!mIcon) return;
  // Clears the previous entry's picture first, so a reused row does not show another player's face
  // while the new one is awaited.
  mIcon->SetOverrideSprite("");
  // An avatar named in the entry wins and no picture is requested for it.
  if (!avatar_.empty()) mIcon->SetOverrideSprite(rankings_art::Path(avatar_.c_str()) + ".svg");
  // Only ids of digits reach the picture host; any other row keeps the silhouette.
  else mIcon->SetOverrideSprite(AvatarPictures::Instance().PathOrRequest(shown_id_, ""));
}

// Both copies of the icon and count stay visible on the same spot, so they must get equal values.
// A count of 3 shows "×3"; 0 or less leaves the text empty.
void StarBoardElement::DrawPrize(const std::string& icon, int count, int cups) {
  FindParts();
  const std::string sprite = IconContainer::Instance().GetIcon(icon.empty() ? kNullPic : icon);
  for (Image* i : {mPrizeIcon_1, mPrizeIcon_2})
    if (i) i->SetSprite(sprite);
  const std::string n = count < 1 ? std::string() : "×" + std::to_string(count);
  Set(mTextPrizeNum_1, n);
  Set(mTextPrizeNum_2, n);
  Show(mCup_1, cups >= 1);
  Show(mCup_2, cups >= 1);
  const std::string c = "×" + std::to_string(cups);
  Set(mTextCup_1, c);
  Set(mTextCup_2, c);
}

void NoviceStarRankingElement::SetData(const RankingEntry& row, const RankingEntry* own, const std::string& icon,
                                       int count) {
  // This board takes ShownScore for the number column, while the cup board takes Score.
  Draw(row, own, row.ShownScore);
  DrawPrize(icon, count, 0);
}

void StarCollectRankingElement::SetData(const RankingEntry& row, const RankingEntry* own, const std::string& icon,
                                        int count, int cups) {
  Draw(row, own, row.ShownScore);
  DrawPrize(icon, count, cups);
}

void StarRankingCupElement::SetData(const RankingEntry& row, const RankingEntry* own) {
  // The cup board shows the server's place for an own row it appended below the list.
  RankingEntry shown = row;
  // Changes the place on a copy, leaving the caller's entry as it was; the own-row check still
  // works because it compares ids.
  shown.Rank = CupRankingDataManager::ShownPlace(row);
  Draw(shown, own, row.Score);
}

}  // namespace pf

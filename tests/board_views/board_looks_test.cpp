// What a player sees on the board, checked in pixels: every kind's look changes its cell
// against the plain board, against each cube and against every other kind, covers show over what they cover, and what
// falls in from above shows only once it is inside the board. The gallery of every kind is
// kept as artefacts/gallery.png (the picture in docs/ is made from it).
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "board_pictures.hpp"
#include "board_views/game_play_item_manager.hpp"
#include "views_fixture.hpp"

namespace pf {
namespace {

using test::BoardPicture;
using test::Picture;
using test::ViewedBoard;
using test::ViewLevel;

// A cell changes visibly when this share of its inner square is clearly different.
constexpr float kSeen = 0.12f;
constexpr std::array<EColorType, 6> kCubeColours{EColorType::yellow, EColorType::red,   EColorType::blue,
                                                 EColorType::green,  EColorType::purple, EColorType::orange};

void Frames(ViewedBoard& b, int n) {
  for (int i = 0; i < n; ++i) b.views.Update(1.f / 60);
}

// Every kind with a template, one per cell of a 9-wide board drawn across the canvas.
struct Gallery {
  static constexpr int kWidth = 9;
  ViewedBoard b;
  std::vector<EItemType> kinds;
  int height = 0;

  bool Start() {
    for (int k = 1; k < kItemTypeCount - 1; ++k) {
      ElementData e;
      e.kind = EItemType(k);
      e.colour = EColorType::blue;
      if (!GamePlayItemManager::TemplateName(e).empty()) kinds.push_back(e.kind);
    }
    height = int(kinds.size() + kWidth - 1) / kWidth;
    if (!b.Start(ViewLevel(std::vector<std::string>(size_t(height), std::string(kWidth, 'r'))))) return false;
    b.RunUntilSettled();
    b.views.frame.pixelsPerUnit = 720.f / (kWidth * 0.76f + 0.4f);
    b.views.frame.originX = 0.2f * b.views.frame.pixelsPerUnit;
    b.views.frame.originY = (1280 + height * 0.76f * b.views.frame.pixelsPerUnit) / 2;  // centred
    Clear();
    return true;
  }
  GridPos Cell(size_t i) const { return {int(i) % kWidth, height - 1 - int(i) / kWidth}; }
  // Takes every element off (the board is never stepped, so nothing refills) and lets the
  // destroy effects fade.
  void Clear() {
    for (const ElementData& e : b.board.Elements())
      if (e.alive) b.board.RemoveElement(e.index, false);
    Frames(b, 60);
  }
  void Fill(const std::function<std::pair<EItemType, EColorType>(size_t)>& what) {
    for (size_t i = 0; i < kinds.size(); ++i) {
      const auto [kind, colour] = what(i);
      const int index = b.board.CreateElement(kind, colour, Cell(i));
      ASSERT_GE(index, 0) << ItemTypeName(kind);
      b.views.OnElementCreated(*b.board.ElementAt(index));
    }
    Frames(b, 30);  // colour looks fade in over 0.2 s
  }
};

TEST(BoardLooks, GalleryCellsShowEachKindApartFromThePlainBoardEveryCubeAndEachOther) {
  Gallery g;
  ASSERT_TRUE(g.Start());
  const BoardPicture plain = Picture(g.b.views);
  std::vector<BoardPicture> cubes;
  for (EColorType c : kCubeColours) {
    g.Fill([&](size_t) { return std::pair{EItemType::cube, c}; });
    cubes.push_back(Picture(g.b.views));
    g.Clear();
  }
  // Each cube colour as a colour-keyed kind's colour, and the open colours a level file may
  // give (none, any colour), which must still have a look.
  std::vector<EColorType> colours(kCubeColours.begin(), kCubeColours.end());
  colours.push_back(EColorType::none);
  colours.push_back(EColorType::autoMax);
  for (EColorType colour : colours) {
    SCOPED_TRACE(ColorTypeName(colour));
    g.Fill([&](size_t i) {
      ElementData e;
      e.kind = g.kinds[i];
      e.colour = colour;
      // A cube always has a colour, and a colour ball without one has no view (the board
      // gives it one).
      if (e.kind == EItemType::cube) e.colour = EColorType::red;
      if (GamePlayItemManager::TemplateName(e).empty()) e.colour = EColorType::blue;
      return std::pair{e.kind, e.colour};
    });
    const BoardPicture drawn = Picture(g.b.views);
    if (colour == EColorType::blue) { EXPECT_TRUE(test::KeepScreenshot(g.b.views, "gallery")); }
    for (size_t i = 0; i < g.kinds.size(); ++i) {
      const GridPos cell = g.Cell(i);
      const std::string_view name = ItemTypeName(g.kinds[i]);
      EXPECT_GT(drawn.ChangedShare(plain, g.b.views.frame, cell), kSeen) << name << " is not seen on its cell";
      if (g.kinds[i] == EItemType::cube) continue;
      for (size_t c = 0; c < cubes.size(); ++c)
        EXPECT_GT(drawn.ChangedShare(cubes[c], g.b.views.frame, cell), kSeen)
            << name << " looks like the " << ColorTypeName(kCubeColours[c]) << " cube";
      for (size_t j = 0; j < i && colour == EColorType::blue; ++j)
        EXPECT_GT(drawn.ChangedShare(drawn, g.b.views.frame, cell, g.Cell(j)), kSeen)
            << name << " looks like " << ItemTypeName(g.kinds[j]);
    }
    g.Clear();
  }
}

TEST(BoardLooks, EveryCoverShowsOverTheCubeItCoversAndOnAnEmptyCell) {
  struct Cover {
    const char* name;
    std::function<void(CellData&)> set;
  };
  const std::vector<Cover> covers{
      {"bubble", [](CellData& c) { c.bubble = 1; }},    {"cage 1", [](CellData& c) { c.cageLevel = 1; }},
      {"cage 2", [](CellData& c) { c.cageLevel = 2; }}, {"grass", [](CellData& c) { c.grass = 1; }},
      {"chain net", [](CellData& c) { c.chainNet = 1; }}, {"rope 1", [](CellData& c) { c.ropeLevel = 1; }},
      {"rope 2", [](CellData& c) { c.ropeLevel = 2; }},
  };
  // One cube colour per row, an empty row at the bottom; one cover per column.
  std::vector<std::string> rows;
  for (char c : std::string("yrbgpo")) rows.push_back(std::string(covers.size(), c));
  rows.push_back(std::string(covers.size(), '.'));
  ViewedBoard b;
  ASSERT_TRUE(b.Start(ViewLevel(rows)));
  Frames(b, 5);
  const BoardPicture plain = Picture(b.views);
  for (size_t x = 0; x < covers.size(); ++x)
    for (int y = 0; y < int(rows.size()); ++y) {
      covers[x].set(*b.board.GetCell({int(x), y}));
      b.views.RefreshCellAt({int(x), y});
    }
  const BoardPicture covered = Picture(b.views);
  for (size_t x = 0; x < covers.size(); ++x)
    for (int y = 0; y < int(rows.size()); ++y)
      EXPECT_GT(covered.ChangedShare(plain, b.views.frame, {int(x), y}), kSeen)
          << covers[x].name << " is not seen at row " << y << (y == 0 ? " (empty cell)" : "");
}

TEST(BoardLooks, WhatFallsInShowsOnlyOnceInsideTheBoard) {
  // Column 0 ends a cell lower than column 1: a cube held above its column is not drawn there,
  // while the cell beside it, on the board, still shows its cube.
  ViewedBoard b;
  ASSERT_TRUE(b.Start(ViewLevel({" b", "bb", "bb"})));
  Frames(b, 5);
  const BoardPicture before = Picture(b.views);
  ElementView* v = b.views.ViewAt(b.board.ElementOnCell({0, 1})->index);
  ASSERT_NE(v, nullptr);
  v->mObject.y = 2 * BoardFrame::kCell;
  const BoardPicture held = Picture(b.views);
  EXPECT_LT(held.ChangedShare(before, b.views.frame, {0, 2}), 0.01f) << "drawn above the board's frame";
  EXPECT_LT(held.ChangedShare(before, b.views.frame, {1, 2}), 0.01f);
  // Halfway in, the part inside the board shows.
  v->mObject.y = 1.5f * BoardFrame::kCell;
  const BoardPicture halfway = Picture(b.views);
  EXPECT_LT(halfway.ChangedShare(before, b.views.frame, {0, 2}), 0.01f);
  EXPECT_GT(halfway.ChangedShare(held, b.views.frame, {0, 1}), kSeen);
}

}  // namespace
}  // namespace pf

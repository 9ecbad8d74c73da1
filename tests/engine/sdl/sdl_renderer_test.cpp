/*
 * Draws small frames on the software canvas and checks single pixels, covering fills, clips,
 * transforms, blur, nine-slice, text and the texture cache. Short helpers build the commands,
 * Frame wraps them in a list cleared to black, and Render from the shared fixture draws it and
 * keeps the pixels for Pixel. Tests that need known pictures use a second fixture, which writes
 * them to a data folder of its own. The last test drives an SdlRenderer directly, to see when it
 * skips drawing.
 */
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

#include "engine/data_dir.hpp"
#include "sdl_fixture.hpp"

namespace pf::testing {
namespace {

constexpr SDL_Color kBackground{0, 0, 0, 255};
constexpr SDL_Color kRed{255, 0, 0, 255};
// The same red twice: SDL_Color above counts from 0 to 255 for reading pixels, while Color here
// runs from 0 to 1 for draw commands.
const Color kRedColor{1, 0, 0, 1};

DrawList Frame(std::vector<DrawCommand> commands) {
  DrawList list;
  list.clear = {0, 0, 0, 1};
  list.commands = std::move(commands);
  return list;
}

// An empty path draws a plain rectangle in the given colour, with no image behind it.
DrawCommand Flat(RectF rect) { return HeadlessTest::Sprite(rect, "", kRedColor); }
// Clips nest, so the lists below close each one with an Unclip.
DrawCommand Clip(RectF rect) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::PushClip;
  c.clip = rect;
  return c;
}
DrawCommand Unclip() {
  DrawCommand c;
  c.kind = DrawCommand::Kind::PopClip;
  return c;
}
DrawCommand Filled(RectF rect, FillMethod method, float amount, bool from_end = false) {
  DrawCommand c = Flat(rect);
  c.sprite.fill = method;
  c.sprite.fill_amount = amount;
  c.sprite.fill_from_end = from_end;
  return c;
}

// A data folder of its own with a small SVG and PNG, restored afterwards.
class FixtureDataTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // Read before SetDataDir below replaces it, so that TearDown can put it back.
    old_data_ = DataDir();
    // One folder per test and process: tests run side by side, and a file being rewritten by
    // one of them must not be read half-written by another.
    dir_ = std::filesystem::path(::testing::TempDir()) /
           ("pf_sdl_fixture_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
            std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    // 30x30: a 10-pixel red frame around a blue middle, for nine-slice.
    std::ofstream(dir_ / "frame.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="30" viewBox="0 0 30 30">)"
        << R"(<rect x="0" y="0" width="30" height="30" fill="#ff0000"/><rect x="10" y="10" width="10" height="10" fill="#0000ff"/></svg>)";
    // Width and height differ on purpose for the size checks: 12 by 7 would show up if they were
    // swapped.
    SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, 12, 7, 32, SDL_PIXELFORMAT_ARGB8888);
    // The pixel format is ARGB, so this is opaque green.
    SDL_FillRect(png, nullptr, 0xff00ff00);
    IMG_SavePNG(png, (dir_ / "green.png").string().c_str());
    SDL_FreeSurface(png);
    SetDataDir(dir_.string());
  }
  void TearDown() override {
    // The data folder is shared by the process, so leaving it changed would send later tests to
    // these files.
    SetDataDir(old_data_);
    HeadlessTest::TearDown();
  }
  std::string old_data_;
  std::filesystem::path dir_;
};

TEST_F(HeadlessTest, ScreenshotIsCanvasSizedPngShowingSpriteAndText) {
  DrawList list = Frame({Sprite({100, 100, 200, 200}, "art/cubes/red.svg"),
                         Text({0, 600, 720, 120}, "Popfall", "en", 72)});
  Render(list);
  std::string path = ::testing::TempDir() + "pf_headless_shot.png";
  ASSERT_TRUE(Renderer().SaveScreenshot(path));

  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->w, 720);
  EXPECT_EQ(loaded->h, 1280);
  SDL_FreeSurface(loaded);

  // Compares channels instead of one exact red, as the cube is shaded artwork.
  SDL_Color cube = Pixel(200, 200);
  EXPECT_GT(cube.r, cube.g + 60) << "the red cube is drawn where it was placed";
  // Green above 200 counts the white letters in the text's own band, y 600 to 719; the black
  // background has none.
  int light = 0;
  for (int x = 0; x < 720; ++x)
    for (int y = 600; y < 720; ++y)
      if (Pixel(x, y).g > 200) ++light;
  EXPECT_GT(light, 500) << "the white text is drawn";
  EXPECT_TRUE(Near(Pixel(700, 1200), kBackground));
}

// One pixel to look at, and whether red should have reached it; otherwise it must still be the
// background.
struct Probe {
  int x, y;
  bool drawn;
};
struct DrawCase {
  const char* name;
  std::vector<DrawCommand> commands;
  std::vector<Probe> probes;
};

TEST_F(HeadlessTest, DrawsFillsTransformsAndClipsWhereExpected) {
  DrawCommand transparent = Flat({0, 0, 200, 200});
  transparent.alpha = 0;
  DrawCommand rotated = Flat({0, 0, 200, 20});
  // A point (x, y) goes to (300 - y, 100 + x), so the 200 by 20 bar ends up at x 280 to 300, y 100
  // to 300. The probe at (290, 200) is inside it, and (400, 110) is where the bar would lie if it
  // were only moved.
  rotated.transform = {0, 1, -1, 0, 300, 100};  // 90 degrees clockwise about (300, 100)
  // Probes sit well inside or outside each expected edge. A vertical fill of 0.25 on a height of
  // 200 covers y 150 to 200, so y 190 is red and y 10 is not. Radial fills start at the top and
  // turn clockwise unless from_end is set, so 0.75 leaves just the top-left quarter empty.
  const std::vector<DrawCase> cases = {
      {"flat rectangle", {Flat({0, 0, 200, 100})}, {{100, 50, true}, {250, 50, false}}},
      {"group alpha zero", {transparent}, {{100, 100, false}}},
      {"horizontal half", {Filled({0, 0, 200, 100}, FillMethod::Horizontal, 0.5f)}, {{50, 50, true}, {150, 50, false}}},
      {"horizontal from end", {Filled({0, 0, 200, 100}, FillMethod::Horizontal, 0.5f, true)},
       {{50, 50, false}, {150, 50, true}}},
      {"vertical quarter fills from the bottom", {Filled({0, 0, 100, 200}, FillMethod::Vertical, 0.25f)},
       {{50, 190, true}, {50, 10, false}}},
      {"radial quarter is the top-right", {Filled({0, 0, 200, 200}, FillMethod::Radial360, 0.25f)},
       {{150, 50, true}, {50, 50, false}, {150, 150, false}, {50, 150, false}}},
      {"radial three quarters", {Filled({0, 0, 200, 200}, FillMethod::Radial360, 0.75f)},
       {{150, 50, true}, {150, 150, true}, {50, 150, true}, {50, 50, false}}},
      {"radial from end turns the other way", {Filled({0, 0, 200, 200}, FillMethod::Radial360, 0.25f, true)},
       {{50, 50, true}, {150, 50, false}}},
      {"rotated quad", {rotated}, {{290, 200, true}, {400, 110, false}}},
      {"clip", {Clip({0, 0, 100, 100}), Flat({0, 0, 200, 200}), Unclip()}, {{50, 50, true}, {150, 150, false}}},
      {"nested clips intersect",
       {Clip({0, 0, 100, 100}), Clip({50, 50, 100, 100}), Flat({0, 0, 200, 200}), Unclip(), Unclip()},
       {{75, 75, true}, {25, 25, false}, {125, 125, false}}},
      {"empty clip hides everything", {Clip({10, 10, 0, 0}), Flat({0, 0, 200, 200}), Unclip()}, {{50, 50, false}}},
      {"pop restores the whole canvas", {Clip({0, 0, 10, 10}), Unclip(), Flat({0, 0, 200, 200})},
       {{150, 150, true}}},
  };
  for (const auto& c : cases) {
    // Each case is a frame of its own, cleared to black, so nothing carries over from the one
    // before.
    Render(Frame(c.commands));
    for (const Probe& p : c.probes)
      EXPECT_TRUE(Near(Pixel(p.x, p.y), p.drawn ? kRed : kBackground))
          << c.name << " at (" << p.x << ", " << p.y << ")";
  }
}

// A blur softens what was drawn before it: the sharp edge of a white half turns into a ramp, the
// far sides keep their colours, a half mix lands halfway, and anything drawn after stays sharp.
TEST_F(HeadlessTest, BlurSoftensTheFrameDrawnBeforeIt) {
  // White covers x 0 to 359 and black the rest, which puts the edge at x 360. The optional last
  // bar comes after the blur command and so must stay sharp.
  auto frame = [](BlurDraw blur, bool after) {
    DrawList list;
    list.clear = {0, 0, 0, 1};
    list.commands.push_back(Sprite({0, 0, 360, 1280}, "", {1, 1, 1, 1}));
    DrawCommand b;
    b.kind = DrawCommand::Kind::Blur;
    b.blur = blur;
    list.commands.push_back(b);
    if (after) list.commands.push_back(Sprite({600, 0, 120, 1280}, "", {1, 1, 1, 1}));
    return list;
  };
  // Five pixels either side of the edge stay pure white and pure black, which even a slight blur
  // would change.
  Render(frame({0, 1, 1}, false));
  EXPECT_EQ(Pixel(355, 600).r, 255) << "radius 0 changes nothing";
  EXPECT_EQ(Pixel(365, 600).r, 0);

  // The probes at 352 and 368 lie 8 pixels either side of the edge, within the radius of 16. The
  // bounds keep the white side the brighter of the two, so a blur that flattened or shifted the
  // edge would fail.
  Render(frame({16, 3, 1}, true));
  EXPECT_GT(Pixel(352, 600).r, 130);
  EXPECT_LT(Pixel(352, 600).r, 250) << "the white side darkens near the edge";
  EXPECT_GT(Pixel(368, 600).r, 5) << "the black side lightens near the edge";
  EXPECT_LT(Pixel(368, 600).r, 125);
  EXPECT_GT(Pixel(100, 600).r, 250) << "far from the edge";
  EXPECT_LT(Pixel(500, 600).r, 5);
  // Just one pixel inside the bar that starts at 600, where any softening would show first.
  EXPECT_EQ(Pixel(601, 600).r, 255) << "drawn after the blur: sharp";

  // At x 368 the sharp frame is black, so mixing it half and half with the blur gives half the
  // blurred value. The margin of 3 covers rounding.
  Render(frame({16, 3, 0.5f}, false));
  const int half = Pixel(368, 600).r;
  Render(frame({16, 3, 1}, false));
  EXPECT_NEAR(half, Pixel(368, 600).r / 2, 3) << "a half mix is half the blur over the sharp frame";
}

TEST_F(FixtureDataTest, NineSliceStretchesOnlyTheMiddle) {
  DrawCommand panel = Sprite({0, 0, 300, 90}, "frame.svg");
  // The 10-pixel borders keep their size while the middle stretches to 280 by 70. A plain stretch
  // would widen the left border tenfold to 100 pixels, which is why x 40 tells the two apart.
  panel.sprite.slice = {10, 10, 10, 10};
  Render(Frame({panel}));
  EXPECT_TRUE(Near(Pixel(150, 45), {0, 0, 255, 255}));
  EXPECT_TRUE(Near(Pixel(40, 45), {0, 0, 255, 255})) << "a plain stretch would put the red frame here";
  EXPECT_TRUE(Near(Pixel(4, 45), kRed));
  EXPECT_TRUE(Near(Pixel(150, 4), kRed));
  EXPECT_TRUE(Near(Pixel(296, 86), kRed));
}

TEST_F(FixtureDataTest, TextureCacheKeepsOneTexturePerPathAndSizeBucket) {
  TextureCache& cache = Renderer().Textures();
  // a is a reference into the cache and is read again after later Get calls, so the test counts on
  // entries staying in place as others are added.
  const auto& a = cache.Get("frame.svg", 65, 65);
  EXPECT_EQ(cache.Get("frame.svg", 65, 65).texture, a.texture);
  EXPECT_EQ(cache.Get("frame.svg", 70, 70).texture, a.texture) << "same bucket, no new raster";
  const auto& big = cache.Get("frame.svg", 300, 300);
  EXPECT_NE(big.texture, a.texture);
  EXPECT_GE(big.w, 300);
  EXPECT_GE(a.w, 65);
  // Together with the check above, this pins the raster to a width from 65 to 99: big enough for
  // the request without being wastefully large.
  EXPECT_LT(a.w, 100);
  const auto& png = cache.Get("green.png", 10, 10);
  EXPECT_EQ(cache.Get("green.png", 500, 500).texture, png.texture) << "a PNG has one size";
  EXPECT_EQ(png.w, 12);
  EXPECT_EQ(png.h, 7);
  EXPECT_FALSE(png.placeholder);
  // Two sizes of the SVG and a single PNG, however often each was asked for.
  EXPECT_EQ(cache.Count(), 3u);
}

TEST_F(FixtureDataTest, TextureCacheStaysWithinItsBudgetButKeepsWhatTheFrameDraws) {
  TextureCache& cache = Renderer().Textures();
  // One mebibyte, which at four bytes per pixel is room for a single 512 by 512 texture.
  const std::size_t budget = std::size_t(1) << 20;
  cache.SetBudget(budget);
  SDL_Texture* newest = nullptr;
  int last = 0;
  // Each size is a fifth larger than the last, rounded down: 70, 84, 100, 120 and so on up to 355,
  // ten in all.
  for (int size = 70; size < 420; size = size * 6 / 5) {
    // Starts a new frame, so textures used in the previous one may be dropped again while those
    // asked for from here on must stay.
    cache.BeginFrame();
    SDL_Texture* kept = cache.Get("frame.svg", 60, 60).texture;
    newest = cache.Get("frame.svg", size, size).texture;
    last = size;
    EXPECT_EQ(cache.Get("frame.svg", 60, 60).texture, kept) << "drawn this frame, never dropped in it";
    const std::size_t side = static_cast<std::size_t>(TextureCache::Bucket(size));
    // The limit is the budget, or the two textures this frame uses if they need more: those may
    // not be dropped, so the cache is allowed to go over for them.
    EXPECT_LE(cache.Bytes(), std::max(budget, (side * side + 64 * 64) * 4)) << size;
  }
  EXPECT_LT(cache.Count(), 8u) << "the older sizes were dropped";
  // Asking for the last size in a new frame must return the same texture, which shows that the
  // older ones were dropped first.
  cache.BeginFrame();
  EXPECT_EQ(cache.Get("frame.svg", last, last).texture, newest) << "the newest survive";
}

// The software canvas blends its quads itself: source-over with the colour and alpha applied,
// and a textured quad keeps its orientation through rotation and scale.
TEST_F(FixtureDataTest, SoftwareQuadsBlendTintAndRotateTheirPixels) {
  // Half of 255 red over black comes to about 128.
  DrawCommand half = Flat({0, 0, 100, 100});
  half.alpha = 0.5f;
  // The tint multiplies each channel: the red border falls to about 128 while the blue middle,
  // which has no red, stays as it is. The command is drawn twice below, and as its pixels are
  // opaque the second pass leaves the same colours.
  DrawCommand tinted = Sprite({200, 0, 90, 90}, "frame.svg", {0.5f, 1, 1, 1});
  DrawCommand turned = Sprite({0, 0, 30, 30}, "frame.svg");
  // A point (x, y) goes to (500 - 3y, 100 + 3x), so the 30-pixel square covers x 410 to 500 and y
  // 100 to 190. Its centre, (15, 15), lands on (455, 145).
  turned.transform = {0, 3, -3, 0, 500, 100};  // 90 degrees clockwise, three times the size
  Render(Frame({half, tinted, tinted, turned}));
  EXPECT_TRUE(Near(Pixel(50, 50), {128, 0, 0, 255}, 3)) << "half red over black";
  EXPECT_TRUE(Near(Pixel(210, 10), {128, 0, 0, 255}, 6)) << "the red frame at half red";
  EXPECT_TRUE(Near(Pixel(245, 45), {0, 0, 255, 255}, 6)) << "blue has no red to halve";
  EXPECT_TRUE(Near(Pixel(455, 145), {0, 0, 255, 255})) << "the rotated middle";
  EXPECT_TRUE(Near(Pixel(415, 105), kRed)) << "the rotated frame";
  EXPECT_TRUE(Near(Pixel(505, 145), kBackground)) << "nothing right of the turned quad";
}

TEST(TextureCacheBucket, CoversEverySizeWithinOneStep) {
  // Requests are held between 8 and 4096, so zero still gives a usable size and a huge one stops
  // at the top.
  EXPECT_EQ(TextureCache::Bucket(0), 8);
  EXPECT_EQ(TextureCache::Bucket(8), 8);
  EXPECT_EQ(TextureCache::Bucket(100000), 4096);
  for (int p = 8; p <= 4096; ++p) {
    int b = TextureCache::Bucket(p);
    ASSERT_GE(b, p);
    // A bucket may exceed the request by a fifth plus one pixel for rounding: for 100 it may be at
    // most 121.
    ASSERT_LE(b, p * 1.2 + 1) << p;
    ASSERT_LE(TextureCache::Bucket(p - 1), b) << "buckets grow with the size";
  }
}

TEST_F(HeadlessTest, MissingImageDrawsANamedMagentaPlaceholder) {
  TextureCache& cache = Renderer().Textures();
  const auto& e = cache.Get("art/nowhere/missing.svg", 100, 100);
  EXPECT_TRUE(e.placeholder);
  ASSERT_NE(e.texture, nullptr);
  // One placeholder serves every size asked here, unlike an SVG, which gets a texture per size
  // bucket.
  EXPECT_EQ(cache.Get("art/nowhere/missing.svg", 300, 300).texture, e.texture);
  Render(Frame({Sprite({0, 0, 256, 256}, "art/nowhere/missing.svg")}));
  EXPECT_TRUE(Near(Pixel(20, 20), {255, 0, 255, 255}));
  // Scans the middle row and collects the distinct colours, each packed into one number. A plain
  // box would give a single colour; lettering and its soft edges add more.
  std::set<Uint32> colours;
  for (int x = 12; x < 244; ++x) {
    SDL_Color p = Pixel(x, 128);
    colours.insert(p.r << 16 | p.g << 8 | p.b);
  }
  EXPECT_GT(colours.size(), 2u) << "the name is written on the box";
}

TEST_F(HeadlessTest, ColourTagsOutlineAndShadowPaintTheirColours) {
  // The first three letters are tagged red and the other three keep the default white, so each
  // colour belongs to one side of the text.
  DrawCommand t = Text({0, 0, 720, 200}, "<color=#ff0000>HHH</color>HHH", "en", 120);
  t.text.align = TextAlign::Left;
  t.text.outline = true;
  t.text.outline_color = {0, 1, 0, 1};
  t.text.outline_width = 4;
  t.text.shadow = true;
  t.text.shadow_color = {0, 0, 1, 1};
  Render(Frame({t}));
  int red_left = 0, red_right = 0, white_right = 0, green = 0, blue = 0;
  // Copies the whole style, outline included, and changes just the text, so the measured width
  // matches the tagged half. As the text is aligned left from x 0, that width is also the x where
  // the white letters begin.
  TextDraw three = t.text;
  three.text = "HHH";
  const int mid = static_cast<int>(Renderer().Measure(three, 0).x);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 720; ++x) {
      SDL_Color p = Pixel(x, y);
      // Red left of mid is the tagged text; red to the right of it would mean the tag ran on past
      // its end.
      if (Near(p, kRed, 40)) (x < mid ? red_left : red_right)++;
      if (Near(p, {255, 255, 255, 255}, 40) && x > mid) ++white_right;
      if (Near(p, {0, 255, 0, 255}, 40)) ++green;
      if (Near(p, {0, 0, 255, 255}, 40)) ++blue;
    }
  EXPECT_GT(red_left, 1000);
  EXPECT_EQ(red_right, 0) << "the tag ends at </color>";
  EXPECT_GT(white_right, 1000);
  // The outline and the shadow get pure green and pure blue, which neither the letters nor the
  // background use, so these counts can come from nothing else.
  EXPECT_GT(green, 200);
  EXPECT_GT(blue, 200);
}

}  // namespace
}  // namespace pf::testing

namespace pf::testing {
namespace {

// The window's way of drawing: into a canvas texture that keeps its pixels between frames.
TEST_F(HeadlessTest, AnUnchangedFrameIsNotDrawnAgainIntoTheCanvas) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ASSERT_TRUE(sdl);
  // A target texture can be drawn into and keeps its contents, which lets a repeated frame be
  // skipped and still be read back.
  SDL_Texture* canvas = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 720, 1280);
  ASSERT_TRUE(canvas);
  {
    // Lives in a block of its own so that it is gone before the canvas and the SDL renderer it was
    // given are destroyed.
    SdlRenderer renderer(sdl, canvas, 720, 1280);
    DrawList red = Frame({Sprite({0, 0, 100, 100}, "", kRedColor)});
    renderer.Draw(red);
    EXPECT_TRUE(renderer.LastFrameChanged());
    renderer.Draw(red);
    EXPECT_FALSE(renderer.LastFrameChanged()) << "an idle screen costs no drawing";
    auto pixels = renderer.ReadPixels();
    ASSERT_FALSE(pixels.empty());
    // Row 50, column 50, as ARGB: opaque red from the first Draw, still there after the second one
    // was skipped.
    EXPECT_EQ(pixels[50 * 720 + 50], 0xFFFF0000u) << "the canvas still holds the frame";

    DrawList moved = Frame({Sprite({200, 0, 100, 100}, "", kRedColor)});
    renderer.Draw(moved);
    EXPECT_TRUE(renderer.LastFrameChanged());
    pixels = renderer.ReadPixels();
    // The old place must be black again: a changed frame is drawn afresh, not on top of the last.
    EXPECT_EQ(pixels[50 * 720 + 50], 0xFF000000u);
    EXPECT_EQ(pixels[50 * 720 + 250], 0xFFFF0000u);
    // The list is the same as in the last Draw, so only Invalidate can make the renderer draw it
    // again.
    renderer.Invalidate();
    renderer.Draw(moved);
    EXPECT_TRUE(renderer.LastFrameChanged()) << "a reset canvas is drawn again";
  }
  // The order matters: destroying an SDL renderer also frees its textures, so the canvas goes
  // first, and the surface goes last because the software renderer draws into it.
  SDL_DestroyTexture(canvas);
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace pf::testing

/*
 * Registers an SVG held in a string under a path, then looks it up, rasterises it and draws it by
 * that path as if it were a file. Removing it at the end also keeps the shared image store clear
 * for other tests.
 */
#include "engine/resources/resources.hpp"
#include "sdl_fixture.hpp"

namespace pf::testing {
namespace {

// A picture fetched at run time draws like an image file.
TEST_F(HeadlessTest, ImagesHeldInMemoryDrawLikeFiles) {
  Resources::PutImage("memory/test/green.svg",
                      R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">)"
                      R"(<rect width="16" height="16" fill="#00ff00"/></svg>)");
  EXPECT_TRUE(Resources::SpriteExists("memory/test/green.svg"));
  TextureCache& cache = Renderer().Textures();
  const auto& green = cache.Get("memory/test/green.svg", 64, 64);
  EXPECT_FALSE(green.placeholder);
  // The picture is 16 pixels wide, so reaching 64 shows it was rasterised for the size asked.
  EXPECT_GE(green.w, 64);
  DrawList frame;
  frame.clear = {0, 0, 0, 1};
  frame.commands = {Sprite({0, 0, 64, 64}, "memory/test/green.svg")};
  Render(frame);
  SDL_Color p = Pixel(32, 32);
  EXPECT_EQ(p.g, 255);
  EXPECT_EQ(p.r, 0);
  Resources::RemoveImage("memory/test/green.svg");
  EXPECT_FALSE(Resources::MemoryImage("memory/test/green.svg"));
}

}  // namespace
}  // namespace pf::testing

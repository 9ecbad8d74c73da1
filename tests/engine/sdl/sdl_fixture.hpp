/*
 * Draws command lists without a window and lets tests look at the resulting pixels. SetUp builds a
 * new platform for each test, Render draws a list and stores a copy of the frame, and Pixel reads
 * from that copy, so Render has to run first. The static Sprite and Text helpers build commands
 * without needing a platform.
 */
#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdl/sdl_platform.hpp"

namespace pf::testing {

// A headless platform per test: the same drawing code the window uses, on a software surface.
class HeadlessTest : public ::testing::Test {
 public:
  static DrawCommand Sprite(RectF rect, std::string path, Color color = {});
  static DrawCommand Text(RectF rect, std::string text, std::string language, float size);

 protected:
  // A fixture that overrides this must call it before using Renderer(), which dereferences
  // platform_.
  void SetUp() override {
    SdlPlatformOptions o;
    o.headless = true;
    platform_ = std::make_unique<SdlPlatform>(o);
  }
  void TearDown() override { platform_.reset(); }

  SdlRenderer& Renderer() { return platform_->Renderer(); }

  // Draws the list and keeps the frame's pixels for Pixel().
  void Render(const DrawList& list) {
    Renderer().Draw(list);
    pixels_ = Renderer().ReadPixels();
    ASSERT_EQ(pixels_.size(), 720u * 1280u);
  }
  SDL_Color Pixel(int x, int y) const {
    // Rows follow one another, 720 pixels each: (32, 32) is entry 32 * 720 + 32 = 23072. Keep x
    // below 720, as a larger one reads from a later row.
    std::uint32_t argb = pixels_.at(static_cast<std::size_t>(y) * 720 + x);
    return {static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8), static_cast<Uint8>(argb),
            static_cast<Uint8>(argb >> 24)};
  }
  // Compares red, green and blue one by one and leaves alpha out.
  static bool Near(SDL_Color a, SDL_Color b, int tolerance = 24) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
  }

  std::unique_ptr<SdlPlatform> platform_;
  std::vector<std::uint32_t> pixels_;
};

inline DrawCommand HeadlessTest::Sprite(RectF rect, std::string path, Color color) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::Sprite;
  c.local = rect;
  c.sprite.sprite = std::move(path);
  c.sprite.color = color;
  return c;
}
inline DrawCommand HeadlessTest::Text(RectF rect, std::string text, std::string language, float size) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::Text;
  c.local = rect;
  c.text.text = std::move(text);
  c.text.language = std::move(language);
  c.text.size = size;
  return c;
}

}  // namespace pf::testing

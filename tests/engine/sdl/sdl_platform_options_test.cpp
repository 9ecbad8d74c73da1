/*
 * Runs ParseWindowSize over good and bad strings and checks both its verdict and the numbers it
 * hands back.
 */
#include <gtest/gtest.h>

#include "engine/sdl/sdl_platform.hpp"

namespace pf {
namespace {

TEST(SdlPlatformOptions, WindowSizeIsDigitsByDigitsAboveTheMinimum) {
  struct Case {
    const char* text;
    bool ok;
    int w, h;
  };
  const Case cases[] = {
      {"360x640", true, 360, 640},
      {"100x100", true, 100, 100},
      {"99x640", false, 0, 0},
      {"720x1280junk", false, 0, 0},
      {"big", false, 0, 0},
      {"x640", false, 0, 0},
      {" 360x640", false, 0, 0},
      {"+360x640", false, 0, 0},
      {"360x-640", false, 0, 0},
      {"360x640x2", false, 0, 0},
      {"99999999999x640", false, 0, 0},
  };
  for (const auto& c : cases) {
    // Set to zero anew for each case, so a rejected text such as 720x1280junk must not leave 720
    // or 1280 behind.
    int w = 0, h = 0;
    EXPECT_EQ(SdlPlatformOptions::ParseWindowSize(c.text, w, h), c.ok) << c.text;
    EXPECT_EQ(w, c.w) << c.text;
    EXPECT_EQ(h, c.h) << c.text;
  }
}

}  // namespace
}  // namespace pf

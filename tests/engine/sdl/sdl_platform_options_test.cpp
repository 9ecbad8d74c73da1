#include <gtest/gtest.h>

#include <vector>

#include "engine/sdl/sdl_platform.hpp"

namespace pf {
namespace {

TEST(SdlPlatformOptions, ReadsHeadlessAndWindowSizeAndIgnoresTheRest) {
  struct Case {
    std::vector<const char*> args;
    bool headless;
    int w, h;
  };
  const std::vector<Case> cases = {
      {{"popfall"}, false, 0, 0},
      {{"popfall", "--headless", "--script", "x.txt"}, true, 0, 0},
      {{"popfall", "--window", "360x640"}, false, 360, 640},
      {{"popfall", "--window=540x960", "--headless"}, true, 540, 960},
      {{"popfall", "--window", "big"}, false, 0, 0},
      {{"popfall", "--window", "10x10"}, false, 0, 0},
      {{"popfall", "--window", "360x640junk"}, false, 0, 0},
      {{"popfall", "--window"}, false, 0, 0},
  };
  for (const auto& c : cases) {
    auto o = SdlPlatformOptions::FromArgs(static_cast<int>(c.args.size()), c.args.data());
    EXPECT_EQ(o.headless, c.headless) << c.args.size();
    EXPECT_EQ(o.window_w, c.w) << c.args.back();
    EXPECT_EQ(o.window_h, c.h) << c.args.back();
    EXPECT_EQ(o.canvas_w, 720);
    EXPECT_EQ(o.canvas_h, 1280);
  }
}

}  // namespace
}  // namespace pf

// A hand-built frame with the base art kit and texts in every language. It doubles as the
// picture to look at: the PNG lands in the test temp folder, or at $POPFALL_DEMO_PNG.
#include <cstdlib>
#include <filesystem>

#include "sdl_fixture.hpp"
#include "popfall_paths.hpp"

namespace pf::testing {
namespace {

// Each pair is a language code and its text. The position in the list decides the row on the
// canvas, both when drawing and when the test counts pixels.
const std::vector<std::pair<std::string, std::string>> kGreetings = {
    {"en", "Level complete!"},     {"zh-Hans", "过关啦！继续挑战下一关"}, {"zh-Hant", "過關啦！繼續挑戰下一關"},
    {"fr", "Niveau réussi !"},     {"de", "Level geschafft! Größer"},    {"ru", "Уровень пройден!"},
    {"it", "Livello completato!"}, {"es", "¡Nivel superado!"},           {"ja", "ステージクリア！次へ"},
    {"ko", "레벨 클리어!"},        {"pt", "Fase concluída!"},            {"tr", "Bölüm tamamlandı! İğ"},
};
// Row i starts at 550 + i * 40, so the twelve rows end at 1030, just above the items that start at
// 1035.
constexpr float kRowTop = 550, kRowHeight = 40;

DrawList DemoScene() {
  DrawList list;
  // Both helpers return a pointer into the command list. Appending another command may move the
  // elements, so each pointer is used up before the next sprite or text is added.
  auto sprite = [&](RectF r, const std::string& path) {
    list.commands.push_back(HeadlessTest::Sprite(r, path));
    return &list.commands.back();
  };
  auto text = [&](RectF r, const std::string& s, const std::string& lang, float size) {
    list.commands.push_back(HeadlessTest::Text(r, s, lang, size));
    return &list.commands.back();
  };
  const char* cubes[] = {"yellow", "red", "blue", "green", "purple", "orange"};
  for (int i = 0; i < 6; ++i) sprite({30.f + i * 110, 30, 100, 100}, std::string("art/cubes/") + cubes[i] + ".svg");
  const char* boosters[] = {"rocket_h", "rocket_v", "bomb", "color_ball", "combo_rocket_rocket",
                            "combo_rocket_bomb", "combo_bomb_bomb", "combo_colorball_rocket",
                            "combo_colorball_bomb", "combo_colorball_colorball"};
  // Two rows of five: i = 7 is column 2 of row 1, which puts it at x 296, y 265.
  for (int i = 0; i < 10; ++i) sprite({20.f + (i % 5) * 138, 145.f + (i / 5) * 120, 110, 110},
                                      std::string("art/boosters/") + boosters[i] + ".svg");
  auto* panel = sprite({20, 390, 680, 160}, "art/ui/panel_frame.svg");
  panel->sprite.slice = {56, 56, 56, 56};
  auto* title = text({40, 400, 640, 70}, "Popfall <color=#e0407a>12</color> languages", "en", 44);
  title->text.color = {0.23f, 0.13f, 0.34f, 1};
  title->text.bold = true;
  const char* buttons[] = {"green", "blue", "red", "grey"};
  const char* labels[] = {"Play", "继续", "Закрыть", "キャンセル"};
  const char* langs[] = {"en", "zh-Hans", "ru", "ja"};
  for (int i = 0; i < 4; ++i) {
    auto* b = sprite({40.f + i * 162, 470, 150, 64}, std::string("art/ui/button_") + buttons[i] + ".svg");
    b->sprite.slice = {44, 40, 44, 48};
    // The label box is 8 pixels shorter than the button but shares its top, so its middle sits 4
    // pixels above the button's middle.
    auto* t = text({40.f + i * 162, 470, 150, 56}, labels[i], langs[i], 30);
    t->text.bold = true;
    t->text.outline = true;
    t->text.outline_color = {0.23f, 0.13f, 0.34f, 1};
    t->text.best_fit = true;
  }
  for (std::size_t i = 0; i < kGreetings.size(); ++i) {
    auto* t = text({40, kRowTop + i * kRowHeight, 640, kRowHeight}, kGreetings[i].second, kGreetings[i].first, 28);
    t->text.align = TextAlign::Left;
    t->text.shadow = true;
  }
  const char* items[] = {"gold", "live", "live_infinite", "prop_hammer", "prop_rocket_h", "prop_rocket_v",
                         "prop_bomb", "prop_random_pos_rocket", "prop_random_pos_bomb", "prop_random_pos_ball",
                         "prop_rocket_cross", "prop_ferris_wheel", "pet_power", "free_coupon", "remove_ads"};
  // Eight to a row: the last item, i = 14, lands at x 538, y 1121. That leaves the sixteenth cell,
  // at x 626, free for the coin below.
  for (int i = 0; i < 15; ++i)
    sprite({10.f + (i % 8) * 88, 1035.f + (i / 8) * 86, 84, 84}, std::string("art/items/") + items[i] + ".svg");
  // A cooldown look: the coin dimmed, then refilled clockwise from twelve o'clock.
  sprite({626, 1121, 84, 84}, "art/ui/coin.svg")->sprite.color = {0.35f, 0.35f, 0.45f, 1};
  // Drawn over the dimmed coin in the same place, so the bright part covers 0.7 of the turn, or
  // 252 degrees, and the dim one shows through the rest.
  auto* radial = sprite({626, 1121, 84, 84}, "art/ui/coin.svg");
  radial->sprite.fill = FillMethod::Radial360;
  radial->sprite.fill_amount = 0.7f;
  sprite({20, 1210, 64, 64}, "art/ui/heart.svg");
  sprite({90, 1210, 64, 64}, "art/ui/star.svg");
  sprite({160, 1210, 64, 64}, "art/ui/button_close.svg");
  sprite({230, 1210, 64, 64}, "art/ui/button_back.svg");
  auto* frame = sprite({310, 1222, 280, 40}, "art/ui/progress_frame.svg");
  frame->sprite.slice = {20, 20, 20, 20};
  // Comes after its frame and so paints on top of it; 0.65 of 280 fills 182 pixels from the left.
  auto* fill = sprite({310, 1222, 280, 40}, "art/ui/progress_fill.svg");
  fill->sprite.fill = FillMethod::Horizontal;
  fill->sprite.fill_amount = 0.65f;
  return list;
}

TEST_F(HeadlessTest, DemoSceneDrawsEveryLanguageAndTheArtKit) {
  Render(DemoScene());
  // The variable is optional; when it is unset the picture goes to the test temp folder.
  const char* out = std::getenv("POPFALL_DEMO_PNG");
  EXPECT_TRUE(Renderer().SaveScreenshot(out ? out : ::testing::TempDir() + "popfall_demo.png"));
  for (std::size_t i = 0; i < kGreetings.size(); ++i) {
    // Counts bright pixels in the strip this language was drawn in, such as y 550 to 589 for the
    // first. Asking for both red and blue above 200 picks out the light lettering, and 300 hits
    // out of 640 x 40 is a low bar that a blank row still misses.
    int lit = 0;
    for (int y = static_cast<int>(kRowTop + i * kRowHeight); y < kRowTop + (i + 1) * kRowHeight; ++y)
      for (int x = 40; x < 680; ++x)
        if (Pixel(x, y).r > 200 && Pixel(x, y).b > 200) ++lit;
    EXPECT_GT(lit, 300) << kGreetings[i].first << " drew no text";
  }
}

TEST_F(HeadlessTest, EveryArtFileRasterises) {
  const auto root = std::filesystem::path(POPFALL_SOURCE_DIR) / "data";
  int files = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(root / "art")) {
    if (e.path().extension() != ".svg") continue;
    ++files;
    // Textures are looked up by a path relative to the data folder with forward slashes, as in
    // art/cubes/red.svg, so the absolute path is cut down first.
    std::string path = std::filesystem::relative(e.path(), root).generic_string();
    const auto& tex = Renderer().Textures().Get(path, 64, 64);
    EXPECT_FALSE(tex.placeholder) << path;
    EXPECT_GT(tex.w, 0) << path;
  }
  // Without this an empty art folder would pass, as the loop would have checked nothing.
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace pf::testing

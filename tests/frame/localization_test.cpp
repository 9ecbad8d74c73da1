#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <map>
#include <set>

#include "frame/localization/localization_manager.hpp"
#include "app_test_env.hpp"
#include "engine/data_dir.hpp"
#include "engine/scene/node.hpp"

namespace pf {
namespace {

constexpr const char* kTable = R"({
  "Play": {"en": "Play", "fr": "Jouer", "ja": "プレイ", "zh-Hans": ""},
  "Broken": "not an object"
})";

class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LocalizationManager::ResetForTest();
    TextTable table;
    ASSERT_TRUE(table.AddJson(kTable, "test"));
    Loc().SetTable(std::move(table));
  }
  void TearDown() override { LocalizationManager::ResetForTest(); }
  static LocalizationManager& Loc() { return LocalizationManager::Instance(); }
  test::AppTestEnv env;
};

TEST_F(LocalizationTest, TextAndFontFollowTheLanguage) {
  auto en = Loc().GetText("Play");
  ASSERT_TRUE(en);
  EXPECT_EQ(en->text, "Play");
  EXPECT_EQ(en->font, "en");
  EXPECT_EQ(Loc().IsNotEnglish(), 0);
  EXPECT_EQ(Loc().GetTextOffset(), (Vec2{0, 0}));

  Loc().SetLanguage(LanguageType::Japanese);
  auto ja = Loc().GetText("Play");
  ASSERT_TRUE(ja);
  EXPECT_EQ(ja->text, "プレイ");
  EXPECT_EQ(ja->font, "ja");
  EXPECT_EQ(Loc().IsNotEnglish(), 1);
  EXPECT_EQ(Loc().GetTextOffset(), (Vec2{0, 2.64f}));
}

TEST_F(LocalizationTest, MissingTextLeavesTheLabelAlone) {
  EXPECT_FALSE(Loc().GetText(""));
  EXPECT_FALSE(Loc().GetText("NoSuchKey"));
  EXPECT_FALSE(Loc().GetText("Broken"));  // skipped entry
  Loc().SetLanguage(LanguageType::SimplifiedChinese);
  EXPECT_FALSE(Loc().GetText("Play"));  // empty text in that language
  Loc().SetLanguage(LanguageType::German);
  EXPECT_FALSE(Loc().GetText("Play"));  // no text in that language
}

TEST_F(LocalizationTest, SetLanguageRunsHandlersInOrderSavesAndReports) {
  std::vector<int> order;
  Loc().LanguageChanged.ConnectForever([&] { order.push_back(1); });
  Loc().OnLanguageChanged.ConnectForever([&] {
    order.push_back(2);
    // Handlers see the new language, and it is not saved yet.
    EXPECT_EQ(Loc().CurrentLanguage(), LanguageType::French);
  });
  Loc().SetLanguage(LanguageType::French);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_EQ(env.prefs->GetInt(LocalizationManager::kKeyLanguage, -1), 3);
  EXPECT_EQ(env.bridge->calls, (std::vector<std::string>{"UserSet language French"}));

  Loc().SetLanguage(LanguageType::French);  // same language: nothing
  EXPECT_EQ(order.size(), 2u);
  EXPECT_EQ(env.bridge->calls.size(), 1u);
}

TEST_F(LocalizationTest, DestroyedOwnersHandlerIsNotCalled) {
  auto root = Node::CreateRoot("root");
  Node* window = root->AddChild("Window");
  int calls = 0;
  Loc().LanguageChanged.Connect(*window, [&] { ++calls; });
  Loc().SetLanguage(LanguageType::French);
  EXPECT_EQ(calls, 1);
  root.reset();  // the window and its subscription are gone
  Loc().SetLanguage(LanguageType::German);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Loc().LanguageChanged.Count(), 0u);
}

TEST_F(LocalizationTest, SavedLanguageAndBadSavedValues) {
  struct Case {
    const char* what;
    std::function<void(PreferencesStore&)> save;
    LanguageType expected;
  };
  const Case cases[] = {
      {"saved index", [](PreferencesStore& p) { p.SetInt(LocalizationManager::kKeyLanguage, 9); }, LanguageType::Korean},
      {"index too high", [](PreferencesStore& p) { p.SetInt(LocalizationManager::kKeyLanguage, 99); }, LanguageType::English},
      {"negative index", [](PreferencesStore& p) { p.SetInt(LocalizationManager::kKeyLanguage, -1); }, LanguageType::English},
      {"wrong type", [](PreferencesStore& p) { p.SetString(LocalizationManager::kKeyLanguage, "ko"); }, LanguageType::English},
  };
  for (const auto& c : cases) {
    env.prefs->DeleteAll();
    c.save(*env.prefs);
    Loc().Load();
    EXPECT_EQ(Loc().CurrentLanguage(), c.expected) << c.what;
  }
}

TEST_F(LocalizationTest, FirstRunTakesTheSystemLocale) {
  const char* old = std::getenv("LC_ALL");
  std::string saved = old ? old : "";
  setenv("LC_ALL", "pt_BR.UTF-8", 1);
  Loc().Load();
  EXPECT_EQ(Loc().CurrentLanguage(), LanguageType::Portuguese);
  if (old) setenv("LC_ALL", saved.c_str(), 1);
  else unsetenv("LC_ALL");
}

TEST(LanguageType, LocalesAndCodes) {
  struct Case {
    const char* locale;
    LanguageType expected;
  };
  const Case cases[] = {
      {"zh_CN.UTF-8", LanguageType::SimplifiedChinese}, {"zh_TW", LanguageType::ChineseTraditional},
      {"zh_HK.UTF-8", LanguageType::ChineseTraditional}, {"zh-Hant", LanguageType::ChineseTraditional},
      {"zh", LanguageType::SimplifiedChinese},          {"tr_TR", LanguageType::Turkish},
      {"de_AT@euro", LanguageType::German},             {"nl_NL", LanguageType::English},
      {"", LanguageType::English},                       {"C", LanguageType::English},
  };
  for (const auto& c : cases) EXPECT_EQ(LanguageFromLocale(c.locale), c.expected) << c.locale;

  LanguageType t{};
  EXPECT_TRUE(ParseLanguage("zh-Hant", t));
  EXPECT_EQ(t, LanguageType::ChineseTraditional);
  EXPECT_TRUE(ParseLanguage("11", t));
  EXPECT_EQ(t, LanguageType::Turkish);
  EXPECT_FALSE(ParseLanguage("12", t));
  EXPECT_FALSE(ParseLanguage("xx", t));
  EXPECT_EQ(LanguageFromIndex(12), LanguageType::English);
}

TEST(TextTableFile, BadJsonIsRejectedWithoutThrowing) {
  TextTable table;
  EXPECT_FALSE(table.AddJson("{not json", "bad"));
  EXPECT_FALSE(table.AddJson("[1,2]", "array"));
  EXPECT_EQ(table.Size(), 0u);
}

// Odd shapes inside a table: only strings under a known language code count, a key given twice
// in one table keeps its last texts, one in an earlier table keeps the first, and a table that
// breaks off half-way adds nothing.
TEST(TextTableFile, OddEntriesKeepTheirNeighbours) {
  TextTable table;
  ASSERT_TRUE(table.AddJson(R"({"A": {"en": "first"}, "Odd": [1, {"en": "x"}], "N": 5,
      "B": {"en": "b", "fr": 3, "de": {"en": "nested"}, "xx": "unknown", "it": "bi"},
      "A": {"en": "second"}})", "one"));
  ASSERT_TRUE(table.AddJson(R"({"B": {"en": "other"}, "C": {}})", "two"));
  EXPECT_FALSE(table.AddJson(R"({"D": {"en": "d"}, "E": )", "cut"));
  EXPECT_EQ(table.Find("A", LanguageType::English), "second");
  EXPECT_EQ(table.Find("B", LanguageType::English), "b");
  EXPECT_EQ(table.Find("B", LanguageType::Italian), "bi");
  EXPECT_EQ(table.Find("B", LanguageType::French), "");
  EXPECT_EQ(table.Find("B", LanguageType::German), "");
  EXPECT_TRUE(table.Has("C"));
  for (const char* absent : {"Odd", "N", "D", "E", "en"}) EXPECT_FALSE(table.Has(absent)) << absent;
}

// The table holds what a parsed document holds, for the shipped tables and for the spellings
// JSON allows in them (escapes, surrogate pairs, spacing, repeated keys); text JSON refuses
// (bad UTF-8, a raw control byte, a lone surrogate, a trailing comma) leaves the table out,
// even where the refused text is in a language a one-language table does not keep. A table
// of one language has every key and that language's texts, and no other's.
TEST(TextTableFile, ReadsEveryTableAsTheJsonParserDoes) {
  std::vector<std::pair<std::string, std::string>> tables;  // source, text
  for (const std::string& file : ListDataFolder("texts"))
    if (auto text = ReadDataFile("texts/" + file)) tables.emplace_back(file, *text);
  ASSERT_GT(tables.size(), 10u);
  const char* crafted[] = {
      R"({"E": {"en": "a\"b\\c\/d\b\f\n\r\t", "fr": "\u00e9\u4E2D\uD83D\uDE00", "de": "caf\u00E9 ü 中 😀"}})",
      " \t\r\n{ \"S\" :{\"en\"\n:\n\"x\" , \"en\":\"last\",\"zz\":\"?\"} ,\"T\":{}, \"S\": {\"it\": \"again\"}}\n ",
      "{}",
      "{\"Bad\": {\"en\": \"\xC3\x28\"}}",
      "{\"Bad\": {\"en\": \"\xED\xA0\x80\"}}",
      "{\"Bad\": {\"en\": \"tab\there\"}}",
      R"({"Bad": {"en": "\uD83D alone"}})",
      R"({"Bad": {"en": "\x41"}})",
      R"({"Bad": {"en": "x"},})",
      "{\"Bad\": {\"en\": \"fine\", \"fr\": \"\xC3\x28\"}}",
      R"({"Bad": {"en": "fine", "de": "\q"}})",
      // Long plain runs, read eight bytes a step, with what ends them at odd places in a step.
      R"({"Run": {"en": "abcdefghijklmnopqrstuvwxyz0123456789", "fr": "abcdefghijklmnop\u00e9qrstuvwxyz\"0123"}})",
      "{\"Run\": {\"en\": \"abcdefghij\x7Fklmnopqrstuvwxyz\", \"de\": \"abcdefgh\xE4\xB8\xADijklmnopq\xC3\xA9rstuvwxyz\"}}",
      "{\"Bad\": {\"en\": \"fine\", \"fr\": \"abcdefghijklmnopq\x1Frstuvwxyz\"}}",
      "{\"Bad\": {\"en\": \"fine\", \"fr\": \"abcdefghijklmnopq\xC3\x28rstuvwxyz\"}}",
      "{\"Bad\": {\"en\": \"fine\", \"fr\": \"abcdefghijk\xE4\xB8\"}}",
      "{\"Bad\": {\"en\": \"fine\", \"fr\": \"abcdefghijklmnopqrs\xE4\xB8\x28\"}}",
  };
  for (const char* text : crafted) tables.emplace_back("crafted", text);
  for (const auto& [source, text] : tables) {
    SCOPED_TRACE(source + ": " + text.substr(0, 80));
    TextTable table;
    const auto json = nlohmann::json::parse(text, nullptr, false);
    ASSERT_EQ(table.AddJson(text, source), json.is_object());
    if (!json.is_object()) continue;
    EXPECT_EQ(table.Size(), json.size());
    for (const auto& [key, entry] : json.items())
      for (const auto& l : kLanguages) {
        auto t = entry.find(std::string(l.code));
        const std::string want = t != entry.end() ? t->get<std::string>() : "";
        EXPECT_EQ(table.Find(key, l.type), want) << key << " " << l.code;
      }
    for (const auto& only : kLanguages) {
      TextTable one(TextTable::Languages().set(static_cast<std::size_t>(only.type)));
      ASSERT_TRUE(one.AddJson(text, source)) << only.code;
      EXPECT_EQ(one.Size(), table.Size()) << only.code;
      for (const auto& [key, entry] : json.items())
        for (const auto& l : kLanguages) {
          EXPECT_EQ(one.Find(key, l.type), l.type == only.type ? table.Find(key, l.type) : "") << key << " " << l.code;
        }
    }
  }
}

// The checked table kept in the save folder: a start with the same tables and languages reads
// it and keeps it, and anything else (a changed byte, another language set, a cut or changed
// cache) checks the tables again and shows what they now say. A bad table logs its line on
// every start, so none is kept then.
TEST(TextTableFile, CachedTableShowsWhatTheCheckShows) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("pf_text_cache_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "texts");
  const std::string old_data = DataDir();
  SetDataDir(root.string());
  auto write = [&](const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; };
  write(root / "texts/a.json", R"({"Play": {"en": "Play", "fr": "Jouer"}, "Quit": {"en": "Quit", "de": "Ende"}})");
  write(root / "texts/b.json", R"({"Zed": {"en": "z", "fr": "\u00e9t\u00e9"}})");
  const std::string cache = (root / "texts.cache").string();
  auto inode = [&] {
    struct stat st {};
    return ::stat(cache.c_str(), &st) == 0 ? static_cast<long>(st.st_ino) : -1L;
  };
  const auto en_fr = TextTable::Languages().set(static_cast<std::size_t>(LanguageType::English))
                         .set(static_cast<std::size_t>(LanguageType::French));
  auto expect_checked = [&](TextTable::Languages kept, const char* what) {
    SCOPED_TRACE(what);
    const TextTable checked = TextTable::LoadFolder("texts", kept);
    const TextTable loaded = TextTable::LoadFolder("texts", kept, cache);
    ASSERT_EQ(loaded.Size(), checked.Size());
    for (const char* key : {"Play", "Quit", "Zed", "Missing"})
      for (const auto& l : kLanguages) EXPECT_EQ(loaded.Find(key, l.type), checked.Find(key, l.type)) << key << l.code;
  };

  expect_checked(en_fr, "first start");
  const long written = inode();
  ASSERT_NE(written, -1L);
  expect_checked(en_fr, "same tables");
  EXPECT_EQ(inode(), written) << "a matching cache is read, not written again";

  write(root / "texts/b.json", R"({"Zed": {"en": "y", "fr": "\u00e9t\u00e9"}})");  // same size, one byte
  expect_checked(en_fr, "changed text");
  EXPECT_EQ(TextTable::LoadFolder("texts", en_fr, cache).Find("Zed", LanguageType::English), "y");
  expect_checked(TextTable::Languages().set(static_cast<std::size_t>(LanguageType::German)), "other languages");

  std::string good;
  expect_checked(en_fr, "back to the first languages");
  {
    std::ifstream in(cache, std::ios::binary);
    good.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_GT(good.size(), 48u);
  std::string flipped = good;
  flipped[flipped.size() - 3] ^= 1;
  for (const std::string& bad : {good.substr(0, good.size() - 1), good.substr(0, 20), std::string(), flipped,
                                 good + "x"}) {
    write(cache, bad);
    expect_checked(en_fr, "a bad cache");
    std::ifstream in(cache, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), good) << "written again whole";
  }

  write(root / "texts/c.json", R"({"Bad": {"en": "x"},})");
  fs::remove(cache);
  for (int start = 0; start < 2; ++start) {
    testing::internal::CaptureStderr();
    const TextTable loaded = TextTable::LoadFolder("texts", en_fr, cache);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("texts/c.json is not a JSON object"), std::string::npos);
    EXPECT_FALSE(loaded.Has("Bad"));
    EXPECT_TRUE(loaded.Has("Play"));
    EXPECT_FALSE(fs::exists(cache));
  }
  SetDataDir(old_data);
  fs::remove_all(root);
}

// The manager shows the shipped texts: English before it loads the saved language, that one
// after, and each language switched to.
TEST(TextTableFile, ManagerShowsEachLanguagesShippedTexts) {
  test::AppTestEnv env;
  LocalizationManager::ResetForTest();
  auto& loc = LocalizationManager::Instance();
  env.prefs->SetInt(LocalizationManager::kKeyLanguage, static_cast<int>(LanguageType::German));
  const TextTable all = TextTable::LoadFolder("texts");
  auto expect_shown = [&](LanguageType l) {
    for (const char* key : {"StandInBuy", "StandInCancel", "StandInVideoTitle"}) {
      auto shown = loc.GetText(key);
      ASSERT_TRUE(shown && !all.Find(key, l).empty()) << key;
      EXPECT_EQ(shown->text, all.Find(key, l)) << key << " " << Language(l).code;
    }
  };
  expect_shown(LanguageType::English);
  loc.Load();
  expect_shown(LanguageType::German);
  for (LanguageType l : {LanguageType::Japanese, LanguageType::English, LanguageType::German}) {
    loc.SetLanguage(l);
    expect_shown(l);
  }
  LocalizationManager::ResetForTest();
}

}  // namespace
}  // namespace pf

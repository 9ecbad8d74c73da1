#include <gtest/gtest.h>

#include <cstdlib>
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
  EXPECT_EQ(*table.Find("A", LanguageType::English), "second");
  EXPECT_EQ(*table.Find("B", LanguageType::English), "b");
  EXPECT_EQ(*table.Find("B", LanguageType::Italian), "bi");
  EXPECT_EQ(table.Find("B", LanguageType::French), nullptr);
  EXPECT_EQ(table.Find("B", LanguageType::German), nullptr);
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
        const std::string* found = table.Find(key, l.type);
        auto t = entry.find(std::string(l.code));
        const std::string want = t != entry.end() ? t->get<std::string>() : "";
        EXPECT_EQ(found ? *found : "", want) << key << " " << l.code;
      }
    for (const auto& only : kLanguages) {
      TextTable one(TextTable::Languages().set(static_cast<std::size_t>(only.type)));
      ASSERT_TRUE(one.AddJson(text, source)) << only.code;
      EXPECT_EQ(one.Size(), table.Size()) << only.code;
      for (const auto& [key, entry] : json.items())
        for (const auto& l : kLanguages) {
          const std::string* found = one.Find(key, l.type);
          const std::string* full = table.Find(key, l.type);
          EXPECT_EQ(found ? *found : "-", l.type == only.type && full ? *full : "-") << key << " " << l.code;
        }
    }
  }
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
      ASSERT_TRUE(shown && all.Find(key, l)) << key;
      EXPECT_EQ(shown->text, *all.Find(key, l)) << key << " " << Language(l).code;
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

#include "engine/json_text.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/data_dir.hpp"

namespace pf {
namespace {

// Same type at every level (an unsigned 5 is not a signed 5, nor 5.0) and the same values.
bool Same(const nlohmann::json& a, const nlohmann::json& b) {
  if (a.type() != b.type()) return false;
  if (a.is_object()) {
    if (a.size() != b.size()) return false;
    for (auto it = a.begin(), jt = b.begin(); it != a.end(); ++it, ++jt)
      if (it.key() != jt.key() || !Same(*it, *jt)) return false;
    return true;
  }
  if (a.is_array()) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!Same(a[i], b[i])) return false;
    return true;
  }
  if (a.is_number_float()) {
    const double x = a.get<double>(), y = b.get<double>();
    return std::memcmp(&x, &y, sizeof x) == 0;
  }
  return a.is_discarded() || a == b;
}

// ParseJson gives the document the parser gives, for every JSON file the game ships and for the
// spellings JSON allows (escapes, surrogate pairs, numbers at the edges of the integer types,
// repeated members, spacing, any byte anywhere in a long string), and refuses what the parser
// refuses.
TEST(ParseJson, GivesTheParsersDocument) {
  std::vector<std::string> texts;
  const std::filesystem::path data = DataDir();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(data))
    if (entry.is_regular_file() && entry.path().extension() == ".json") {
      auto text = ReadDataFile(std::filesystem::relative(entry.path(), data).string());
      ASSERT_TRUE(text) << entry.path();
      texts.push_back(*text);
    }
  ASSERT_GT(texts.size(), 20u);
  for (const char* odd : {
           R"({"a": 1, "b": -1, "c": 0, "d": -0, "e": -0.0, "f": 1.5e3, "g": 1E-2, "h": 0.1, "a": [true, false, null]})",
           R"([18446744073709551615, 18446744073709551616, -9223372036854775808, -9223372036854775809, 9223372036854775808])",
           R"([9999999999999999999, -9999999999999999999, 10000000000000000000, -10000000000000000000, -9223372036854775807, 1234567890123456789, 00])",
           R"([-0e0, 5e-1, 7.0, -12.25E+2, 100000000000000000000000])",
           R"({"z": 1, "b": {"k": [1]}, "a": "x", "b": 2, "z": {"y": [null]}, "a": {}, "m": 1, "m": "last"})",
           R"({"s": "a\"b\\c\/d\b\f\n\r\t\u0000\u00e9\uD83D\uDE00", "t": "é 中 😀", "": {}, "x": [[], [{}]]})",
           " \r\n\t[ 1 , \"two\" ,{ \"three\" : 3 } ]\n ",
           "\"just text\"", "42", "true", "null",
           "", "[1,]", "{\"a\" 1}", "[01]", "[1.]", "[.5]", "[+1]", "[1e]", "[-]", "[1e999]", "{\"a\": 1} x",
           "[\"\xC3\x28\"]", "[\"tab\there\"]", R"(["\uD83D alone"])", R"(["\x41"])", "[tru]", "\xEF\xBB\xBF{\"bom\": 1}",
       }) {
    texts.push_back(odd);
  }
  // Each kind of byte that ends a run of plain ones, at every place in the words they are read in.
  for (const char* odd : {"\"", "\\n", "\\u00e9", "\\q", "\x01", "\x7F", "\xC3\xA9", "\xC3\x28", "\xED\xA0\x80", "\xF0\x9F\x98\x80",
                          "\xF4\x90\x80\x80", "\xE4\xB8"})
    for (int at = 0; at < 18; ++at) {
      const std::string plain(at, 'a');
      texts.push_back("[\"" + plain + odd + plain + "bcdefghijk\"]");
      texts.push_back("[\"" + plain + odd);  // cut off inside the string
    }
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.substr(0, 100));
    const auto want = nlohmann::json::parse(text, nullptr, false);
    const auto got = ParseJson(text);
    EXPECT_TRUE(Same(got, want)) << got.dump() << "\n" << want.dump();
  }
  // Nesting is bounded whichever way the text is read.
  auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_FALSE(ParseJson(nested(kMaxJsonDepth)).is_discarded());
  std::string why;
  EXPECT_TRUE(ParseJson(nested(kMaxJsonDepth + 1), &why).is_discarded());
  EXPECT_NE(why.find("nested deeper"), std::string::npos) << why;
  EXPECT_TRUE(ParseJson(nested(4), nullptr, 3).is_discarded());
}

}  // namespace
}  // namespace pf

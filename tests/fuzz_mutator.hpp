#pragma once
#include <cstdint>
#include <random>
#include <string>

namespace pf::test {

// Seeded mutations of outside input for the fuzz tests: the same seed gives the same inputs, so
// a failure names the seed that reproduces it. No dependency beyond the standard library.
class Mutator {
 public:
  explicit Mutator(std::uint32_t seed) : rng_(seed) {}

  std::uint32_t Next(std::uint32_t below) { return below ? rng_() % below : 0; }

  // One to four edits: flip bits, set bytes to edge values, insert, delete, repeat a span,
  // truncate, or splice in text that breaks JSON and UTF-8.
  std::string Mutate(std::string s) {
    for (int n = 1 + static_cast<int>(Next(4)); n > 0; --n) Edit(s);
    return s;
  }

 private:
  void Edit(std::string& s) {
    static const char* kSplices[] = {"\xff", "\xc3", "\xed\xa0\x80", "\"", "\\", "[[[[[[[[", "{\"a\":", "]}", "null",
                                     "1e999", "-9223372036854775809", "\x00", ",", "\"\xfe\""};
    static const unsigned char kEdges[] = {0x00, 0x01, 0x7f, 0x80, 0xfe, 0xff};
    std::size_t at = s.empty() ? 0 : Next(static_cast<std::uint32_t>(s.size()));
    switch (Next(8)) {
      case 0:
        if (!s.empty()) s[at] = static_cast<char>(s[at] ^ (1u << Next(8)));
        break;
      case 1:
        if (!s.empty()) s[at] = static_cast<char>(kEdges[Next(sizeof kEdges)]);
        break;
      case 2:
        s.insert(at, 1, static_cast<char>(Next(256)));
        break;
      case 3:
        if (!s.empty()) s.erase(at, 1 + Next(8));
        break;
      case 4:
        if (!s.empty() && s.size() < (1u << 16)) s.insert(at, s.substr(at, 1 + Next(64)));
        break;
      case 5:
        s.resize(at);
        break;
      case 6: {
        std::string splice = kSplices[Next(sizeof kSplices / sizeof *kSplices)];
        if (splice.empty()) splice.push_back('\0');
        s.insert(at, splice);
        break;
      }
      default:  // a little-endian int32 edge value, where level files keep their counts
        for (std::uint32_t v : {0x7fffffffu, 0x80000000u, 0xffffffffu}) {
          if (Next(3) != 0 || at + 4 > s.size()) continue;
          for (int b = 0; b < 4; ++b) s[at + b] = static_cast<char>((v >> (8 * b)) & 0xff);
        }
    }
  }

  std::mt19937 rng_;
};

}  // namespace pf::test

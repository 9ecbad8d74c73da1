/*
 * Runs fixed texts through Md5 and compares each 16-byte digest, written out as lowercase hex by
 * Hex, with its known answer.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "frame/hash/md5.hpp"

namespace pf {
namespace {

std::string Hex(const std::array<uint8_t, 16>& d) {
  std::string s;
  // Two hex digits and the terminating NUL that snprintf writes.
  char b[3];
  for (uint8_t v : d) {
    std::snprintf(b, sizeof b, "%02x", v);
    s += b;
  }
  return s;
}

TEST(Md5, MatchesTheRfcVectors) {
  // The 80-character text is longer than one 64-byte MD5 block, so the state has to carry over
  // between blocks.
  const std::pair<std::string, const char*> cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& [text, hex] : cases) EXPECT_EQ(Hex(Md5(text)), hex) << text;
}

}  // namespace
}  // namespace pf

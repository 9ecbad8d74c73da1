/*
 * Pins down the byte format of level and guide files, starting from the buffer both the failure
 * rules and the byte order rest on. One fixture level is written, read back, cut short at every
 * length and given false counts, and each refusal must name the field that failed. The literal
 * offsets follow from that fixture's header text and cell count, so changing either means working
 * them out again.
 */
#include <gtest/gtest.h>

#include "board/files/byte_buffer.hpp"
#include "board/files/guide_data.hpp"
#include "board/files/level_file.hpp"
#include "board_fixture.hpp"
#include "engine/log.hpp"

namespace pf {
namespace {

std::string Str(const std::vector<uint8_t>& v) { return {v.begin(), v.end()}; }

// Twelve cells, with a few fields set away from their usual values and one negative, so that a
// dropped field or lost sign shows up in the bytes.
LevelFile BigFixture() {
  LevelFile f = test::MakeLevel({"....", "r.B.", "yyC."}, "cube,red,3,\nnone,none,0,\n");
  f.cells[0].size = 2;  // any record will do: the writer stores what it is given
  f.cells[1].grass = 7;
  f.cells[2].chainNet = -3;
  f.cells[3].teleport = 29;
  f.curtains.push_back({1, 0, 2, 3, {{10, 2, 4}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {10, 3, 1}}});
  return f;
}

TEST(ByteBufferTest, FailedReadsYieldZeroAndFollowTheirRules) {
  Log::SetMinimumLevel(LogLevel::Error);
  ByteBuffer b;
  // The literal is split because a hex escape takes in every hex digit after it, and 'a' and 'b'
  // are hex digits. The length is given because the zero byte would otherwise end the string.
  b.InitRead(std::string("\x05\x00" "ab", 4));
  std::string s = "x";
  EXPECT_FALSE(b.ReadString(s));  // count 5, only 2 bytes: the count is consumed
  EXPECT_EQ(s, "");
  EXPECT_EQ(b.Position(), 2u);
  int32_t v = 9;
  EXPECT_FALSE(b.ReadInt(v));  // 2 left: position unchanged
  EXPECT_EQ(v, 0);
  EXPECT_EQ(b.Position(), 2u);
  b.InitRead(std::string("\x01", 1));
  EXPECT_FALSE(b.ReadString(s));  // count itself missing: position unchanged
  EXPECT_EQ(b.Position(), 0u);

  // Room for five bytes: the first integer takes four, and the second is refused whole, leaving no
  // partial byte in the output.
  b.InitWrite(5);
  EXPECT_TRUE(b.WriteInt(-2));
  EXPECT_FALSE(b.WriteInt(1));
  EXPECT_TRUE(b.Overflowed());
  EXPECT_EQ(b.ToArray(), (std::vector<uint8_t>{0xFE, 0xFF, 0xFF, 0xFF}));
}

TEST(LevelFileTest, WrittenFilesReadBackByteIdentical) {
  for (bool curtains : {true, false}) {
    LevelFile f = BigFixture();
    // The curtain list stays filled in both passes; the flag decides whether the section is
    // written.
    f.hasCurtainSection = curtains;
    auto bytes = f.Write();
    EXPECT_EQ(bytes.size(), f.ByteSize());
    auto read = LevelFile::Read(Str(bytes));
    ASSERT_TRUE(read.file) << read.error;
    EXPECT_EQ(read.file->hasCurtainSection, curtains);
    // Comparing bytes covers the stored fields without naming them, but a reader and writer that
    // swap the same two fields would still pass. The record test below catches that by fixing the
    // layout.
    EXPECT_EQ(read.file->Write(), bytes);
    if (curtains) {
      ASSERT_EQ(read.file->curtains.size(), 1u);
      EXPECT_EQ(read.file->curtains[0].entries.size(), 5u);  // a fifth entry is read, not left in the stream
    }
  }
}

TEST(LevelFileTest, CellRecordIsFortyFourBytesInFileOrder) {
  LevelFile f;
  f.header = "";
  LevelCellData c{.x = 0x01020304, .y = -1, .exists = 1, .bubble = 1, .cage = 2, .kind = 77, .colour = 7,
                  .layers = 3, .size = 2, .dir = 4, .openStatus = 2, .counter = 9, .rocketType = 1,
                  .teleport = 18, .chain = 2, .grass = 5, .chainNet = 6};
  f.cells.push_back(c);
  auto b = f.Write();
  const size_t at = 2 + 4;  // empty header text, cell count
  // Integers are little-endian: x 0x01020304 becomes 4, 3, 2, 1. The position, kind, grass and
  // chainNet take four bytes each and the other fields set here one, 32 in all; the last 12 bytes
  // stay zero.
  const std::vector<uint8_t> expect = {4, 3, 2, 1, 0xFF, 0xFF, 0xFF, 0xFF, 1, 1, 2, 77, 0, 0, 0, 7, 3, 2, 4, 2, 9, 1,
                                       18, 2, 5, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  ASSERT_EQ(expect.size(), size_t(LevelCellData::kRecordBytes));
  EXPECT_EQ(std::vector<uint8_t>(b.begin() + at, b.begin() + at + 44), expect);
}

TEST(LevelFileTest, TruncationIsRefusedAtTheFirstFailedField) {
  Log::SetMinimumLevel(LogLevel::Error);
  LevelFile f = BigFixture();
  std::string full = Str(f.Write());
  LevelFile noCurtains = f;
  noCurtains.hasCurtainSection = false;
  // The one shorter length that is a complete file. A cut inside the curtain section must still
  // fail, not pass as a file without curtains.
  const size_t sixIntsEnd = noCurtains.ByteSize();
  for (size_t n = 0; n < full.size(); ++n) {
    auto read = LevelFile::Read(std::string_view(full).substr(0, n));
    if (n == sixIntsEnd) {
      EXPECT_TRUE(read.file) << "a file ending after the six integers has no curtains";
      continue;
    }
    EXPECT_FALSE(read.file) << "length " << n;
    EXPECT_NE(read.error.find(" at offset "), std::string::npos) << read.error;
  }
  EXPECT_EQ(LevelFile::Read(full.substr(0, 10)).error, "cell count at offset 9");
  // A count the remaining bytes cannot hold is refused on the count itself.
  EXPECT_EQ(LevelFile::Read(full.substr(0, 20)).error, "cell count 12 at offset 9");
  // The cell count at 9 takes four bytes, so records start at 13 and the text at 13 + 528 = 541.
  // Three bytes further hold its two-byte count and one character, yet the error names the offset
  // where the field began.
  const size_t textAt = 13 + 12 * 44;
  EXPECT_EQ(LevelFile::Read(full.substr(0, textAt + 3)).error, "target text at offset " + std::to_string(textAt));
}

TEST(LevelFileTest, HostileCountsAreRefusedBeforeAllocating) {
  Log::SetMinimumLevel(LogLevel::Error);
  LevelFile f = BigFixture();
  std::string bytes = Str(f.Write());
  // The large values are -1, the largest and the smallest as signed integers. Times 44 they
  // overflow 32 bits, and 0x80000000 wraps to exactly 0, so a size check in 32 bits would let it
  // through. 1000 is an ordinary number that needs 44,000 bytes.
  for (uint32_t count : {0xFFFFFFFFu, 0x7FFFFFFFu, 0x80000000u, 1000u}) {
    std::string b = bytes;
    for (int i = 0; i < 4; ++i) b[size_t(9 + i)] = char(count >> (8 * i));
    auto read = LevelFile::Read(b);
    EXPECT_FALSE(read.file);
    EXPECT_EQ(read.error.rfind("cell count", 0), 0u) << read.error;
  }
  // A 65,535-byte text count is refused on its count.
  std::string b = bytes.substr(0, 13 + 4 * 44) + std::string("\xFF\xFF", 2) + std::string(70000, 'a');
  auto read = LevelFile::Read(b);
  EXPECT_FALSE(read.file);
  EXPECT_EQ(read.error.rfind("target text", 0), 0u) << read.error;
}

TEST(GuideDataTest, RoundTripAndBadCounts) {
  Log::SetMinimumLevel(LogLevel::Error);
  GuideData g;
  g.textX = -5;
  g.cells = {{50, 83}, {50, 84}};
  for (int i = 0; i < GuideData::kLanguages; ++i) g.texts[size_t(i)] = "t" + std::to_string(i);
  auto bytes = g.Write();
  auto read = GuideData::Read(Str(bytes));
  ASSERT_TRUE(read.guide);
  EXPECT_EQ(read.guide->cells, g.cells);
  // The last text comes back right only if the lengths of all those before it were read correctly.
  EXPECT_EQ(read.guide->texts[11], "t11");
  EXPECT_EQ(read.guide->Write(), bytes);

  std::string hostile = Str(bytes);
  hostile[8] = char(0xFF);  // cell count 255 with 16 bytes of cells
  EXPECT_FALSE(GuideData::Read(hostile).guide);
  EXPECT_FALSE(GuideData::Read(Str(bytes).substr(0, bytes.size() - 1)).guide);  // eleven texts and a half
}

}  // namespace
}  // namespace pf

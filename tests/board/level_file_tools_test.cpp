// The designers' level-file tools over small folders: the level and guide checkers' reports,
// and the converters' layouts, names and counts.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "board/files/byte_buffer.hpp"
#include "board/files/guide_data.hpp"
#include "board/tools/level_file_checker.hpp"
#include "board/tools/level_file_converter.hpp"
#include "board_fixture.hpp"
#include "engine/log.hpp"

namespace pf {
namespace {

namespace fs = std::filesystem;
using K = EItemType;

// A folder of its own per test, removed afterwards.
struct Folder {
  fs::path root;
  // The process id keeps apart test programs running at once, and the counter keeps apart the
  // folders of one process, such as levels and reports in the same test. remove_all clears what an
  // earlier process with the same id may have left.
  Folder() {
    static int n = 0;
    root = fs::temp_directory_path() / ("popfall_level_tools_" + std::to_string(getpid()) + "_" + std::to_string(n++));
    fs::remove_all(root);
    fs::create_directories(root);
    Log::SetMinimumLevel(LogLevel::Error);
  }
  ~Folder() { fs::remove_all(root); }
  // With no argument the result ends in a separator, because joining an empty path adds one.
  std::string Path(const std::string& rel = "") const { return (root / rel).string(); }
  // Makes the folders in between, so a name with sub/ in it works directly. The stream is a
  // temporary and closes at the end of its statement, so the file is complete before a tool lists
  // the folder.
  void Put(const std::string& rel, const std::vector<uint8_t>& bytes) const {
    fs::create_directories((root / rel).parent_path());
    std::ofstream(root / rel, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  // Binary mode keeps the \r\n line ends that the reports are compared with. A file that does not
  // open gives an empty string, which still differs from an empty report, since that holds kBom.
  std::string Read(const std::string& rel) const {
    std::ifstream in(root / rel, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

// The UTF-8 byte order mark. The tests expect it in front of a report's text, so a report with
// nothing to say is three bytes long.
const std::string kBom = "\xEF\xBB\xBF";

// One row of n red cubes with one goal line and one drop line. The tests change n and moves to
// land on either side of the checker's limits.
LevelFile Cubes(int n, std::string targets = "cube,red,5,\n", int moves = 20) {
  return test::MakeLevel({std::string(size_t(n), 'r')}, std::move(targets), "cube,yellow,1,100,\n", moves);
}

LevelCellData Cell(int x, int y, K kind, uint8_t exists = 1) {
  LevelCellData c;
  c.x = x;
  c.y = y;
  c.kind = int(kind);
  c.exists = exists;
  return c;
}

// Everything the checker lists: a wrong item, six cubes, 100 moves, five goals (one line the
// board cannot read), goals the board cannot give, a curtain goal, a teleport and a cell below
// the board.
LevelFile BadLevel() {
  // The goals of 0 ask for nothing and give no line in the target check. pencil 3 and balloon 2
  // have no such items on the board, so they do.
  LevelFile f = Cubes(6,
                      "cube,red,5,\npencil,none,3,\nbox,none,0,\nbubble,none,0,\ngold_element,none,0,\n"
                      "balloon,none,2,\nbad line\n",
                      100);
  // Lifts the cubes to row 5, which leaves the missing cell added at (0, 0) five rows below them.
  for (auto& c : f.cells) c.y = 5;
  f.cells[0].teleport = 1;
  f.cells.push_back(Cell(0, 4, K::bowling));
  // Written under its own number, but once the file is read back the reports call it cakeBox.
  f.cells.push_back(Cell(1, 4, K::smallChicken));
  LevelCellData pumpkin = Cell(2, 4, K::nanGua);
  // The layer count becomes part of the item's heading in the report: nanGua 2.
  pumpkin.layers = 2;
  f.cells.push_back(pumpkin);
  f.cells.push_back(Cell(0, 0, K::none, 0));
  // The box goal asks for 2 with no box on the board, so it gets a mismatch line of its own. The
  // second, all-zero goal gets none.
  f.curtains.push_back({0, 5, 2, 1, {{int(K::box), 0, 2}, {0, 0, 0}}});
  return f;
}

TEST(LevelFileCheckerTest, ReportsEveryLevelOfAFolderAndItsSubfoldersAndSkipsWhatDoesNotRead) {
  Folder levels, reports;
  levels.Put("zvkland_level_0001.bytes", Cubes(9).Write());
  levels.Put("zvkland_level_0002.bytes", BadLevel().Write());
  // Just inside two limits: 7 cubes and 99 moves are not reported, while BadLevel's 6 and 100 are.
  levels.Put("sub/zvkland_level_0003.bytes", Cubes(7, "cube,red,5,\n", 99).Write());
  auto cut = Cubes(9).Write();
  // Thirty bytes are too few to read, but the name still matches, so the file counts as listed and
  // ends up in skipped.
  cut.resize(30);
  levels.Put("zvkland_level_0004.bytes", cut);
  // Neither this name nor the guide's is a level name, so both are left out of the listed count
  // and of skipped.
  levels.Put("notes.bytes", {1, 2, 3});
  levels.Put("guide_0001.bytes", GuideData().Write());

  CheckLevelFile checker;
  EXPECT_EQ(CheckLevelFile::Instance(), &checker);
  const LevelToolRun run = checker.Run(levels.Path(), reports.Path());
  EXPECT_EQ(run.listed, 4);
  EXPECT_EQ(run.done, 3);
  ASSERT_EQ(run.skipped.size(), 1u);
  EXPECT_NE(run.skipped[0].find("zvkland_level_0004.bytes"), std::string::npos) << run.skipped[0];
  EXPECT_TRUE(run.problems.empty());
  ASSERT_EQ(run.written.size(), 8u);

  // Checks the mark and cuts it off. The min keeps substr in range when a report is missing or
  // shorter than three bytes, so the test fails on a comparison instead of an exception.
  auto report = [&](const char* title) {
    std::string s = reports.Read(std::string(title) + ".txt");
    EXPECT_EQ(s.substr(0, 3), kBom) << title;
    return s.substr(std::min<size_t>(3, s.size()));
  };
  EXPECT_EQ(report(CheckLevelFile::kTooManyTargets), "游戏目标数量：5 / zvkland_level_0002 \r\n");
  EXPECT_EQ(report(CheckLevelFile::kFewCubes), "zvkland_level_0002:6\r\n");
  EXPECT_EQ(report(CheckLevelFile::kTooManyMoves), "zvkland_level_0002:100,");
  EXPECT_EQ(report(CheckLevelFile::kTeleport), "传送：0002,");
  EXPECT_EQ(report(CheckLevelFile::kScroll), "滚动：0002,");
  // The subfolder's file comes first (paths sorted); the bad file's curtain goal before its own.
  const std::string stats = report(CheckLevelFile::kTargetStatistics);
  // Compares the text up to the second group's heading. All three files share the cube red goal;
  // the other goals here come from BadLevel alone.
  EXPECT_EQ(stats.substr(0, stats.find("第2组")),
            "第1组：\r\ncube red:\r\n0003,0001,0002,\r\n\r\npencil none:\r\n0002,\r\n\r\nbubble none:\r\n0002,\r\n\r\n"
            "gold_element none:\r\n0002,\r\n\r\nballoon none:\r\n0002,\r\n\r\n");
  EXPECT_NE(stats.find("第15组：\r\n"), std::string::npos);
  // The order of the lines is checked too: the curtain's box, then the line with too few fields,
  // then the goals without items as the goal text has them.
  EXPECT_EQ(report(CheckLevelFile::kTargetCheck),
            "游戏目标数量不等：zvkland_level_0002 box  实际数量：0  目标数量：2\r\n\r\n"
            "游戏目标格式错误：zvkland_level_0002 target line 'bad line' has fewer than 3 fields\r\n\r\n"
            "游戏目标数量不等：zvkland_level_0002 pencil  实际数量：0  目标数量：3\r\n\r\n"
            "游戏目标数量不等：zvkland_level_0002 balloon  实际数量：0  目标数量：2\r\n\r\n");
  const std::string items = report(CheckLevelFile::kItemDistribution);
  // Cuts at bowling, the next heading. Were it missing, find would return npos and the whole
  // report would be compared, which fails.
  EXPECT_EQ(items.substr(0, items.find("bowling")), "cube:\r\n0003,0001,0002,\r\n\r\n");
  EXPECT_NE(items.find("cakeBox:\r\n0002,\r\n\r\n"), std::string::npos) << items;
  EXPECT_NE(items.find("nanGua 2:\r\n0002,\r\n\r\n"), std::string::npos) << items;
  EXPECT_NE(items.find("none:\r\n0002,\r\n\r\n"), std::string::npos) << items;
  EXPECT_EQ(items.find("smallChicken"), std::string::npos);
  EXPECT_EQ(checker.GetWrongItemsText(), "错误的物品：bowling,请检查物品分布");
}

TEST(LevelFileCheckerTest, AnEmptyFolderStillWritesEveryReport) {
  Folder levels, reports;
  {
    // The braces end the checker's life before Instance is asked again below, where it has to be
    // null.
    CheckLevelFile checker;
    const LevelToolRun run = checker.Run(levels.Path(), reports.Path());
    EXPECT_TRUE(run.Ok());
    EXPECT_EQ(run.listed, 0);
    EXPECT_EQ(run.written.size(), 8u);
    EXPECT_EQ(checker.GetWrongItemsText(), "");
  }
  EXPECT_EQ(CheckLevelFile::Instance(), nullptr);
  // These five hold the mark alone, while the teleport report and the goal statistics below keep
  // their headings even without levels.
  for (const char* title : {CheckLevelFile::kTooManyTargets, CheckLevelFile::kFewCubes, CheckLevelFile::kItemDistribution,
                            CheckLevelFile::kTooManyMoves, CheckLevelFile::kTargetCheck})
    EXPECT_EQ(reports.Read(std::string(title) + ".txt"), kBom) << title;
  EXPECT_EQ(reports.Read("传送.txt"), kBom + "传送：");
  std::string groups;
  for (int g = 1; g <= 15; ++g) groups += "第" + std::to_string(g) + "组：\r\n";
  EXPECT_EQ(reports.Read("游戏目标统计.txt"), kBom + groups);

  CheckGuideFile guides;
  EXPECT_TRUE(guides.Run(levels.Path(), reports.Path()).Ok());
  EXPECT_EQ(reports.Read("引导文件信息.txt"), kBom + "数量：0\r\n\r\n");
}

TEST(LevelFileCheckerTest, ABoardWithoutCellsOnItScrollsAndThiefLevelsKeepTheirNames) {
  LevelFile off = Cubes(3);
  for (auto& c : off.cells) c.exists = 0;
  CheckLevelFile checker;
  // CheckFile takes a level already in memory. Results gather in the checker from call to call,
  // and Reports turns them into pairs of title and text.
  checker.CheckFile("thief_level_0001", off);
  checker.CheckFile("zvkland_level_0009", Cubes(9));
  const auto reports = checker.Reports();
  ASSERT_EQ(reports.size(), 8u);
  // A thief level has no zvkland_level_ prefix to cut, so its whole name is shown. The nine-cube
  // level does not scroll and adds nothing.
  EXPECT_EQ(reports[6], std::make_pair(std::string(CheckLevelFile::kScroll), std::string("滚动：thief_level_0001,")));
  EXPECT_EQ(CheckLevelFile::ShortName("zvkland_level_0012_2"), "0012_2");
}

TEST(LevelFileCheckerTest, GuideReportListsEveryGuideAndCountsTheOnesThatDoNotRead) {
  Folder levels, reports;
  GuideData g;
  g.textX = 12;
  g.texts[1] = "点击这里";
  levels.Put("guide_0001.bytes", g.Write());
  // g is used again, so textX stays 12. The first guide kept the default textY, which its report
  // line shows as 270.
  g.textY = -60;
  g.texts[1] = "第二";
  levels.Put("sub/guide_0002.bytes", g.Write());
  // Three bytes do not read as a guide. The file gets no line, yet the closing count of 3 includes
  // it: that number follows listed, not done.
  levels.Put("guide_0003.bytes", {1, 0, 0});
  levels.Put("zvkland_level_0001.bytes", Cubes(9).Write());

  CheckGuideFile checker;
  const LevelToolRun run = checker.Run(levels.Path(), reports.Path());
  EXPECT_EQ(run.listed, 3);
  EXPECT_EQ(run.done, 2);
  EXPECT_EQ(run.skipped.size(), 1u);
  EXPECT_EQ(reports.Read("引导文件信息.txt"),
            kBom + "guide_0001 12 270 点击这里\r\n\r\nguide_0002 12 -60 第二\r\n\r\n数量：3\r\n\r\n");
}

// A level with every field set, a small chicken and a curtain.
LevelFile Rich() {
  LevelFile f = Cubes(3, "cube,red,5,\nbox,none,2,\n");
  // The three covers go on three different cells, so a converter that shifts a cover list or swaps
  // two of them is caught.
  f.cells[0].chain = 2;
  f.cells[1].grass = 3;
  f.cells[2].chainNet = 1;
  LevelCellData chick = Cell(3, 0, K::smallChicken);
  chick.layers = 1;
  f.cells.push_back(chick);
  f.scores = {100, 200, 300};
  f.dropNumber = 4;
  f.direction = 2;
  f.curtains.push_back({0, 0, 2, 1, {{int(K::cube), 2, 3}}});
  return f;
}

TEST(LevelFileConverterTest, QoxAndBackKeepsEverythingButTheCurtainsWhichAreNamed) {
  const LevelFile source = Rich();
  const auto bytes = source.Write();
  auto qox = LevelFileConverter::Qox().ConvertFile(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  ASSERT_TRUE(qox);
  EXPECT_TRUE(qox->lostCurtains);
  // No header: the file starts with the cell count.
  ASSERT_GE(qox->bytes.size(), 4u);
  // Three cubes and the chicken make 4, and the low byte of the count comes first.
  EXPECT_EQ(qox->bytes[0], 4);
  EXPECT_EQ(qox->bytes.size(), source.BodyByteSize());

  auto back = LevelFileConverter::Zvkland().ConvertFile(
      std::string_view(reinterpret_cast<const char*>(qox->bytes.data()), qox->bytes.size()));
  ASSERT_TRUE(back);
  // The curtain was dropped in the first step, so the second has none to lose.
  EXPECT_FALSE(back->lostCurtains);
  auto read = LevelFile::Read(std::string_view(reinterpret_cast<const char*>(back->bytes.data()), back->bytes.size()));
  ASSERT_TRUE(read.file) << read.error;
  const LevelFile& f = *read.file;
  EXPECT_EQ(f.header, "zvkland");
  EXPECT_FALSE(f.hasCurtainSection);
  EXPECT_EQ(f.targetText, source.targetText);
  EXPECT_EQ(f.dropText, source.dropText);
  EXPECT_EQ(f.moves, source.moves);
  EXPECT_EQ(f.scores, source.scores);
  EXPECT_EQ(f.dropNumber, 4);
  EXPECT_EQ(f.direction, 2);
  ASSERT_EQ(f.cells.size(), source.cells.size());
  EXPECT_EQ(f.cells[0].chain, 2);
  EXPECT_EQ(f.cells[1].grass, 3);
  EXPECT_EQ(f.cells[2].chainNet, 1);
  // The one cell that does not come back as written: a smallChicken with 1 layer has become a
  // cakeBox with 4.
  EXPECT_EQ(f.cells[3].kind, int(K::cakeBox));
  EXPECT_EQ(f.cells[3].layers, 4);
}

// The vkt and wrn layouts, read back field by field.
TEST(LevelFileConverterTest, VktAndWrnPutTheGoalsWhereTheirLayoutsWantThemAndListTheCovers) {
  LevelFile qoxSource = Rich();
  qoxSource.curtains.clear();
  ByteBuffer body;
  body.InitWrite(qoxSource.BodyByteSize());
  // The body without its header already is the qox layout, so this test does not depend on the Qox
  // converter.
  qoxSource.WriteBody(body);
  const auto qox = body.ToArray();
  const std::string_view qoxBytes(reinterpret_cast<const char*>(qox.data()), qox.size());

  for (const LevelFileConverter* c : {&LevelFileConverter::Vkt(), &LevelFileConverter::Wrn()}) {
    SCOPED_TRACE(c->ClassName());
    auto out = c->ConvertFile(qoxBytes);
    ASSERT_TRUE(out);
    ByteBuffer in;
    in.InitRead(out->bytes);
    std::string text;
    int32_t n = 0;
    // Each converter is a single shared object, so its address tells which layout is being read.
    const bool vkt = c == &LevelFileConverter::Vkt();
    if (vkt) {
      ASSERT_TRUE(in.ReadString(text));
      EXPECT_EQ(text, qoxSource.targetText);
    }
    ASSERT_TRUE(in.ReadInt(n));
    ASSERT_EQ(n, 4);
    // The reads have to follow the record field by field: x, y, three bytes, kind, colour, layers,
    // six bytes. Leaving one out would shift all that comes after it.
    for (int i = 0; i < n; ++i) {
      int32_t x = 0, y = 0, kind = 0;
      uint8_t b = 0;
      in.ReadInt(x);
      in.ReadInt(y);
      for (int k = 0; k < 3; ++k) in.ReadByte(b);
      in.ReadInt(kind);
      uint8_t colour = 0, layers = 0;
      in.ReadByte(colour);
      in.ReadByte(layers);
      for (int k = 0; k < 6; ++k) in.ReadByte(b);
      EXPECT_EQ(x, qoxSource.cells[size_t(i)].x);
      if (i == 3) {
        EXPECT_EQ(kind, int(K::cakeBox));
        EXPECT_EQ(layers, 4);
      }
    }
    if (!vkt) {
      ASSERT_TRUE(in.ReadString(text));
      EXPECT_EQ(text, qoxSource.targetText);
    }
    ASSERT_TRUE(in.ReadString(text));
    EXPECT_EQ(text, qoxSource.dropText);
    int32_t six[6];
    // Moves come first and the direction, 2 in Rich, comes last. The four between are read only to
    // get past them.
    for (int32_t& v : six) in.ReadInt(v);
    EXPECT_EQ(six[0], qoxSource.moves);
    EXPECT_EQ(six[5], 2);
    // Three lists follow, each a count and one value per cell: chain as bytes, then grass and
    // chainNet as ints.
    ASSERT_TRUE(in.ReadInt(n));
    EXPECT_EQ(n, 4);
    uint8_t chain = 0;
    in.ReadByte(chain);
    EXPECT_EQ(chain, 2);
    for (int i = 1; i < 4; ++i) in.ReadByte(chain);
    in.ReadInt(n);
    int32_t grass[4];
    for (int32_t& v : grass) in.ReadInt(v);
    EXPECT_EQ(grass[1], 3);
    in.ReadInt(n);
    int32_t net[4];
    for (int32_t& v : net) in.ReadInt(v);
    EXPECT_EQ(net[2], 1);
    EXPECT_EQ(in.Remaining(), 0u);
  }
}

// Bears of size 2 come off the bear goal and go into an added bigDog goal: 5 wanted with 3 big
// ones gives bear 2 and bigDog 3. The bear goal stops at 0, as 2 less 3 shows. A goal at 0 stays
// when the list ends up with four goals, but goes when the added one would make five. A line with
// too few fields is dropped, and cube,red,5 gains its closing comma.
TEST(LevelFileConverterTest, TheGameLayoutCountsBigBearsApartAsBigDogs) {
  struct Case {
    const char* name;
    int bigBears;
    std::string targets;
    std::string expected;
  } cases[] = {
      {"bears lowered, big dogs added", 3, "bear,none,5,\ncube,red,4,\n", "bear,none,2,\ncube,red,4,\nbigDog,none,3,\n"},
      {"spent bear kept at four goals", 3, "bear,none,2,\ncube,red,4,\nbox,none,1,\n",
       "bear,none,0,\ncube,red,4,\nbox,none,1,\nbigDog,none,3,\n"},
      {"first spent goal goes at five", 3, "cube,red,4,\nbear,none,3,\nbox,none,1,\nballoon,none,1,\n",
       "cube,red,4,\nbox,none,1,\nballoon,none,1,\nbigDog,none,3,\n"},
      {"no big bears: only the line format", 0, "cube,red,5\nbad\n", "cube,red,5,\n"},
  };
  for (const auto& c : cases) {
    std::vector<LevelCellData> cells;
    for (int i = 0; i < c.bigBears; ++i) {
      LevelCellData bear = Cell(i * 2, 0, K::bear);
      bear.size = 2;
      cells.push_back(bear);
    }
    cells.push_back(Cell(9, 9, K::bear));  // a small bear is no big dog
    EXPECT_EQ(LevelFileConverter::RebuildTargetText(c.targets, cells), c.expected) << c.name;
  }
}

TEST(LevelFileConverterTest, NamesFoldersAndCounts) {
  struct Case {
    const LevelFileConverter& converter;
    const char* source;
    const char* name;
  } cases[] = {{LevelFileConverter::Qox(), "zvkland_level_0012", "qox_level_0012"},
               {LevelFileConverter::Zvkland(), "qox_level_0012_2", "zvkland_level_0012_2"},
               {LevelFileConverter::Vkt(), "qox_level_0012", "vkt_level_0012"},
               {LevelFileConverter::Wrn(), "qox_level_0012", "level_0012"}};
  // The number and any variant suffix stay as they are. wrn names start at level_ with no prefix
  // before it.
  for (const auto& c : cases) EXPECT_EQ(c.converter.NewName(c.source), c.name);
  EXPECT_EQ(LevelFileConverter::Find("wrn"), &LevelFileConverter::Wrn());
  EXPECT_EQ(LevelFileConverter::Find("zvk"), nullptr);

  Folder levels, beside;
  levels.Put("zvkland_level_0012.bytes", Rich().Write());
  levels.Put("deeper/sub/zvkland_level_0013.bytes", Cubes(9).Write());
  levels.Put("zvkland_level_0014.bytes", {7, 0, 'z'});
  // Already a qox name. The Qox converter looks for zvkland names, so this file is not among the 3
  // listed.
  levels.Put("qox_level_0001.bytes", Cubes(9).Write());
  const auto result = LevelFileConverter::Qox().FileConvert(levels.Path(), beside.Path());
  // beside.Path() already ends in a separator, so the expected text has two in a row: the folder
  // is joined as given.
  EXPECT_EQ(result.outputFolder, beside.Path() + "/to_qox/");
  EXPECT_EQ(result.run.listed, 3);
  EXPECT_EQ(result.run.done, 2);
  ASSERT_EQ(result.run.skipped.size(), 1u);
  EXPECT_NE(result.run.skipped[0].find("zvkland_level_0014"), std::string::npos);
  EXPECT_EQ(result.lostCurtains, std::vector<std::string>{"zvkland_level_0012"});
  EXPECT_TRUE(fs::is_regular_file(beside.root / "to_qox" / "qox_level_0012.bytes"));
  // 0013 came from deeper/sub but lands directly in to_qox, so the source's subfolders are not
  // rebuilt.
  EXPECT_TRUE(fs::is_regular_file(beside.root / "to_qox" / "qox_level_0013.bytes"));
  EXPECT_EQ(result.TipText(),
            "New level files have been generated, quantity:2\nNot converted: 1\n"
            "Curtains not carried (the layout has no place for them): zvkland_level_0012");

  // The qox files just written, on to the wrn layout.
  const auto wrn = LevelFileConverter::Wrn().FileConvert(beside.Path("to_qox"), beside.Path());
  EXPECT_TRUE(wrn.run.Ok());
  EXPECT_EQ(wrn.run.done, 2);
  EXPECT_TRUE(fs::is_regular_file(beside.root / "to_wrn" / "level_0013.bytes"));
  EXPECT_EQ(wrn.TipText(), "New level files have been generated, quantity:2");
}

}  // namespace
}  // namespace pf

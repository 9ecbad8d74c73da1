/*
 * Checks how Resources caches what it reads and how the data folder joins paths, using a few small
 * files in the system temp directory. The fixture points the shared data folder at that directory
 * and empties the cache, and its destructor undoes both before deleting the files. The tests read
 * through Resources or the data-file functions and compare the results with what the fixture
 * wrote.
 */
#include "engine/resources/resources.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/data_dir.hpp"
#include "engine/log.hpp"

namespace pf {
namespace {

class ResourcesTest : public ::testing::Test {
 protected:
  // old_ has to take the current folder before the body calls SetDataDir, or the destructor would
  // have nothing to restore.
  ResourcesTest() : old_(DataDir()) {
    Log::SetMinimumLevel(LogLevel::Error);
    // The process id keeps test processes that run at the same time in separate folders.
    dir_ = std::filesystem::temp_directory_path() / ("pf_resources_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "art");
    Write("texts/ok.json", R"({"Key": {"en": "Hi"}})");
    Write("texts/bad.json", "{not json");
    Write("art/x.svg", "<svg/>");
    SetDataDir(dir_.string());
    // The cache outlives a single test, so entries read from the previous folder are dropped once
    // the new one is set.
    Resources::Clear();
  }
  ~ResourcesTest() override {
    SetDataDir(old_);
    Resources::Clear();
    std::filesystem::remove_all(dir_);
  }
  void Write(const std::string& rel, const std::string& text) {
    std::filesystem::create_directories((dir_ / rel).parent_path());
    std::ofstream(dir_ / rel) << text;
  }
  std::string old_;
  std::filesystem::path dir_;
};

TEST_F(ResourcesTest, ReadsCachesAndTreatsMissingOrBrokenAsEmpty) {
  auto ok = Resources::Json("texts/ok.json");
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ((*ok)["Key"]["en"], "Hi");
  EXPECT_EQ(Resources::Json("texts/bad.json"), nullptr);
  EXPECT_EQ(Resources::Json("texts/missing.json"), nullptr);
  EXPECT_FALSE(Resources::Text("texts/missing.txt").has_value());
  // The text <svg/> is six characters long, written with no newline.
  EXPECT_EQ(Resources::Bytes("art/x.svg")->size(), 6u);
  EXPECT_TRUE(Resources::SpriteExists("art/x.svg"));
  EXPECT_FALSE(Resources::SpriteExists("art/y.svg"));
  Write("texts/ok.json", "{}");  // cached: the first read stands until Clear
  EXPECT_EQ(Resources::Json("texts/ok.json"), ok);
  Resources::Clear();
  EXPECT_TRUE(Resources::Json("texts/ok.json")->empty());
}

// The data folder joins a relative path as a filesystem path does: with or without its own
// trailing slash, an absolute path standing alone, and only regular files existing (a folder
// opens, and reads as empty text).
TEST_F(ResourcesTest, DataPathsJoinTheFolderAsAPathDoes) {
  const std::string dir = dir_.string();
  const std::string absolute = dir + "/art/x.svg";
  struct Case {
    std::string folder, path;
    bool exists, opens;
  };
  // With {"/nowhere", absolute} the join drops the folder, so the file is found although /nowhere
  // plays no part.
  const Case cases[] = {
      {dir, "art/x.svg", true, true},     {dir + "/", "art/x.svg", true, true}, {dir, absolute, true, true},
      {"/nowhere", absolute, true, true}, {"", absolute, true, true},           {dir, "art", false, true},
      {dir, "", false, true},             {dir, "art/y.svg", false, false},
  };
  for (const Case& c : cases) {
    SetDataDir(c.folder);
    EXPECT_EQ(DataFileExists(c.path), c.exists) << c.folder << " + " << c.path;
    EXPECT_EQ(ReadDataFile(c.path).has_value(), c.opens) << c.folder << " + " << c.path;
  }
}

}  // namespace
}  // namespace pf

/*
 * Gives each test its own temporary folder as the save directory, with helpers to write, read and
 * look for files in it, plus Int and Str for building ranking files byte by byte.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/data_dir.hpp"
#include "engine/log.hpp"

namespace pf::test {

// A fresh, empty save folder per test.
class SaveFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetMinimumLevel(LogLevel::Error);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("pf_competitions_" + std::string(info->test_suite_name()) + "_" + info->name());
    // A run that was cut short never reached TearDown, so its leftovers are removed before the
    // folder is made.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    SetSaveDir(dir_.string());
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  void WriteBytes(const std::string& name, const std::string& bytes) const {
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the next call reads it.
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }
  std::string ReadBytes(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(dir_ / name); }

 private:
  std::filesystem::path dir_;
};

// Little-endian pieces of a ranking file.
inline std::string Int(int32_t v) {
  // Int(5) gives 05 00 00 00; the unsigned cast makes Int(-1) four FF bytes.
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[i] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
  return s;
}
// The two length bytes count bytes, not characters, up to 65535: Str("Ann") gives 03 00 and then
// the text.
inline std::string Str(const std::string& t) {
  return std::string{static_cast<char>(t.size() & 0xFF), static_cast<char>(t.size() >> 8)} + t;
}

}  // namespace pf::test

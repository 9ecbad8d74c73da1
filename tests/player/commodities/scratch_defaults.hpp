#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/data_dir.hpp"
#include "player/commodities/commodity_catalog.hpp"
#include "popfall_paths.hpp"

namespace pf {

// A data folder of its own whose default price list holds the given text (no file for null).
// The catalogue is dropped so its next use reads it; the game's data folder comes back at the end.
class ScratchDefaults {
 public:
  ~ScratchDefaults() {
    SetDataDir(POPFALL_SOURCE_DIR "/data");
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }

  void Use(const char* text) {
    dir_ = std::filesystem::temp_directory_path() /
           ("pf_shop_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "shop");
    if (text) std::ofstream(dir_ / CommodityCatalog::kDefaultsFile) << text;
    SetDataDir(dir_.string());
    CommodityCatalog::ResetInstanceForTest();
  }

 private:
  std::filesystem::path dir_;
};

}  // namespace pf

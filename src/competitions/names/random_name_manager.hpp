#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "frame/singleton.hpp"

namespace pf {

// The opponent names given to rows that have none or are known only by a device id, from the
// resource "random_name_bin" (a count, then the names as length-prefixed UTF-8).
class RandomNameManager : public Singleton<RandomNameManager> {
 public:
  // Among the data, not with the level files: their checkers take every .bytes file there for
  // a level.
  static constexpr const char* kResource = "competitions/random_name_bin.bytes";
  static constexpr const char* kTextResource = "competitions/random_name_text.txt";

  void Init();
  // Reads the table from resource bytes; a damaged resource leaves what was read before the
  // damage. Returns the number of names.
  std::size_t LoadNames(std::string_view bytes);

  // "" while the table is empty (the screens then show the row's own name).
  std::string GetRandomName() const;
  std::string GetNameByIndex(int index) const;
  const std::vector<std::string>& Names() const { return names_; }

 private:
  friend class Singleton<RandomNameManager>;
  RandomNameManager() = default;
  std::vector<std::string> names_;
};

// Builds the resource from the text list (one name per line, "\r\n" between lines, empty lines
// dropped). Nothing when the names do not fit the format.
std::vector<uint8_t> BuildRandomNameBin(std::string_view text, std::size_t* count = nullptr);

}  // namespace pf

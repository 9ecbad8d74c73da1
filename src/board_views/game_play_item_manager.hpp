#pragma once
#include <string_view>

#include "board/core/element_data.hpp"

namespace pf {

// The element templates by kind. A template is a builder that gives a bound ElementView its
// looks and its redraw; the field names are the templates' names.
class GamePlayItemManager {
 public:
  GamePlayItemManager();
  ~GamePlayItemManager();
  GamePlayItemManager(const GamePlayItemManager&) = delete;
  GamePlayItemManager& operator=(const GamePlayItemManager&) = delete;
  static GamePlayItemManager* Instance() { return sInstance; }

  // The template of a record, empty for kinds without a view (covers, combinations, a rocket
  // of random direction, a colour ball without colour, a bear of another size).
  static std::string_view TemplateName(const ElementData& e);
  static constexpr int kTemplateCount = 77;

 private:
  static GamePlayItemManager* sInstance;
};

}  // namespace pf

#include "tutorial/test_b_guide_manager.hpp"

#include "engine/preferences.hpp"

namespace pf {

TestBGuideManager& TestBGuideManager::Instance() {
  static TestBGuideManager m;
  return m;
}

// Both flags live in the store and are read from it when asked, so nothing is held twice; a
// stored value other than 0 and 1 is taken as shown and written back as 1.
void TestBGuideManager::Load() {
  for (const char* key : {kFrontPropKey, kCombinationPropKey}) {
    const int v = Prefs().GetInt(key, 0);
    if (v != 0 && v != 1) Prefs().SetInt(key, 1);
  }
}

void TestBGuideManager::InitForVariant(bool newPlayer) {
  if (newPlayer) return;
  SetFrontProp(1);
  SetCombinationProp(1);
}

void TestBGuideManager::SetFrontProp(int shown) { Prefs().SetInt(kFrontPropKey, shown); }
void TestBGuideManager::SetCombinationProp(int shown) { Prefs().SetInt(kCombinationPropKey, shown); }
int TestBGuideManager::GetFrontProp() const { return Prefs().GetInt(kFrontPropKey, 0); }
int TestBGuideManager::GetCombinationProp() const { return Prefs().GetInt(kCombinationPropKey, 0); }

}  // namespace pf

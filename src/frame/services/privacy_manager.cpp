/*
 * Loads and saves the acceptance flag; a stored value other than 1 counts as not accepted.
 */
#include "frame/services/privacy_manager.hpp"

#include "engine/preferences.hpp"

namespace pf {

void PrivacyManager::Load() { accepted_ = Prefs().GetInt(kKeyAccepted, 0) == 1; }

void PrivacyManager::Accept() {
  accepted_ = true;
  Prefs().SetInt(kKeyAccepted, 1);
}

}  // namespace pf

/*
 * Keeps the privacy acceptance in memory, backed by a preference.
 */
#pragma once
#include "frame/singleton.hpp"

namespace pf {

class PrivacyManager : public Singleton<PrivacyManager> {
 public:
  static constexpr const char* kKeyAccepted = "keyHasAccept_PrivacyManager";
  // Until this or Accept() runs, HasAccepted() answers false whatever is stored.
  void Load();
  void Accept();
  bool HasAccepted() const { return accepted_; }

 private:
  friend class Singleton<PrivacyManager>;
  PrivacyManager() = default;
  bool accepted_ = false;
};

}  // namespace pf

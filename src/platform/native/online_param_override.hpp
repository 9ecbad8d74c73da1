#pragma once
#include <string>

namespace pf {

enum class OnlineParamKind { Int, Bool, String };

// One developer override of a remote value; it saves its own value at once.
class OnlineParamOverride {
 public:
  OnlineParamOverride(OnlineParamKind kind, std::string name) : kind_(kind), name_(std::move(name)) {}
  void Load();
  OnlineParamKind Kind() const { return kind_; }
  const std::string& Name() const { return name_; }
  int IntValue() const { return int_value_; }
  const std::string& StringValue() const { return string_value_; }
  void SetInt(int value);  // bool kinds: 1 is true
  void SetString(std::string value);

 private:
  std::string Key() const;
  OnlineParamKind kind_;
  std::string name_;
  int int_value_ = 0;
  std::string string_value_;
};

}  // namespace pf

#pragma once
#include <array>
#include <string>

#include "board/files/guide_data.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class Button;
class EditorInputField;
class Node;

// The guide's text in the 12 languages, one field each. The texts reach the guide when the
// panel closes, each as one line.
class EditorGuideText : public Component {
 public:
  static constexpr const char* kName = "TextEntry";
  using Texts = std::array<std::string, GuideData::kLanguages>;
  // Field names in the guide file's language order.
  static constexpr std::array<const char*, GuideData::kLanguages> kFields = {
      "InputField_English", "InputField_SimplifiedChinese", "InputField_ChineseTraditional",
      "InputField_French",  "InputField_German",            "InputField_Russian",
      "InputField_Italian", "InputField_Spanish",           "InputField_Japanese",
      "InputField_Korean",  "InputField_Portuguese",        "InputField_Turkish"};

  // The hidden panel under the guide window.
  static void Build(Node& window);

  static void StripLineBreaks(Texts& texts);
  static bool HasEmptyText(const Texts& texts);

  void Close_Click();

  std::array<EditorInputField*, GuideData::kLanguages> mInputFields{};
  Button* mButtonClose = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
};

}  // namespace pf

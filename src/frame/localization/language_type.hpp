#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pf {

// Saved as its integer under "zvk_KeyCurrentLanguageType": the values are a save format.
enum class LanguageType : std::int32_t {
  English = 0,
  SimplifiedChinese = 1,
  ChineseTraditional = 2,
  French = 3,
  German = 4,
  Russian = 5,
  Italian = 6,
  Spanish = 7,
  Japanese = 8,
  Korean = 9,
  Portuguese = 10,
  Turkish = 11,
};

inline constexpr int kLanguageCount = 12;

struct LanguageInfo {
  LanguageType type;
  std::string_view code;  // key in the text tables and the font choice of the renderer
  std::string_view name;  // the enum name, reported to analytics
};

inline constexpr std::array<LanguageInfo, kLanguageCount> kLanguages{{
    {LanguageType::English, "en", "English"},
    {LanguageType::SimplifiedChinese, "zh-Hans", "SimplifiedChinese"},
    {LanguageType::ChineseTraditional, "zh-Hant", "ChineseTraditional"},
    {LanguageType::French, "fr", "French"},
    {LanguageType::German, "de", "German"},
    {LanguageType::Russian, "ru", "Russian"},
    {LanguageType::Italian, "it", "Italian"},
    {LanguageType::Spanish, "es", "Spanish"},
    {LanguageType::Japanese, "ja", "Japanese"},
    {LanguageType::Korean, "ko", "Korean"},
    {LanguageType::Portuguese, "pt", "Portuguese"},
    {LanguageType::Turkish, "tr", "Turkish"},
}};

// Out-of-range indices mean English.
LanguageType LanguageFromIndex(int index);
const LanguageInfo& Language(LanguageType type);
// "zh-Hant" or "ko" (exact code) or "5" (index); false when neither.
bool ParseLanguage(std::string_view text, LanguageType& out);
// A POSIX locale such as "pt_BR.UTF-8", "zh_TW" or "zh-Hans"; English when none matches.
LanguageType LanguageFromLocale(std::string_view locale);

}  // namespace pf

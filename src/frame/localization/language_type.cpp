/*
 * Turns saved indices, codes and locale names into a LanguageType. Language() indexes kLanguages
 * by enum value, so its rows must stay in enum order. Index and locale lookups fall back to
 * English, while ParseLanguage returns false and leaves its output untouched.
 */
#include "frame/localization/language_type.hpp"

#include <cctype>

namespace pf {

LanguageType LanguageFromIndex(int index) {
  if (index < 0 || index >= kLanguageCount) return LanguageType::English;
  return static_cast<LanguageType>(index);
}

const LanguageInfo& Language(LanguageType type) {
  return kLanguages[static_cast<std::size_t>(LanguageFromIndex(static_cast<int>(type)))];
}

bool ParseLanguage(std::string_view text, LanguageType& out) {
  for (const auto& l : kLanguages)
    if (text == l.code) {
      out = l.type;
      return true;
    }
  // Two digits cover 0 to 11 and keep the sum below from overflowing: "05" gives 5, "12" fails the
  // range check.
  if (text.empty() || text.size() > 2) return false;
  int index = 0;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    index = index * 10 + (c - '0');
  }
  if (index >= kLanguageCount) return false;
  out = static_cast<LanguageType>(index);
  return true;
}

LanguageType LanguageFromLocale(std::string_view locale) {
  std::string lower;
  for (char c : locale) {
    if (c == '.' || c == '@') break;  // encoding and modifier do not matter
    lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c == '-' ? '_' : c)));
  }
  // "pt_BR.UTF-8" has become "pt_br" here and gives "pt"; without an underscore find returns npos
  // and the whole string is taken.
  std::string_view lang = std::string_view(lower).substr(0, lower.find('_'));
  if (lang == "zh") {
    // Traditional script by its name or by the regions that write it; else Simplified.
    for (std::string_view tag : {"_hant", "_tw", "_hk", "_mo"})
      if (lower.find(tag) != std::string::npos) return LanguageType::ChineseTraditional;
    return LanguageType::SimplifiedChinese;
  }
  for (const auto& l : kLanguages)
    if (l.code.size() == 2 && lang == l.code) return l.type;
  return LanguageType::English;
}

}  // namespace pf

#include "frame/localization/text_table.hpp"
#include "engine/json_text.hpp"

#include <nlohmann/json.hpp>

#include "engine/data_dir.hpp"
#include "engine/log.hpp"

namespace pf {

TextTable TextTable::LoadFolder(const std::string& relative_folder) {
  TextTable table;
  auto files = ListDataFolder(relative_folder);
  if (files.empty()) Log::Warning("no text tables in " + DataDir() + "/" + relative_folder);
  for (const auto& file : files) {
    if (file.size() < 5 || file.compare(file.size() - 5, 5, ".json") != 0) continue;
    std::string path = relative_folder + "/" + file;
    if (auto text = ReadDataFile(path)) table.AddJson(*text, path);
  }
  return table;
}

bool TextTable::AddJson(std::string_view json, const std::string& source) {
  nlohmann::json root = ParseJson(json);
  if (root.is_discarded() || !root.is_object()) {
    Log::Error("text table " + source + " is not a JSON object; its texts are left out");
    return false;
  }
  for (const auto& [key, entry] : root.items()) {
    if (!entry.is_object()) {
      Log::Warning("text table " + source + ": key " + key + " is not an object");
      continue;
    }
    if (texts_.count(key)) {
      Log::Warning("text table " + source + ": key " + key + " already defined, first one kept");
      continue;
    }
    std::array<std::string, kLanguageCount> texts;
    for (const auto& l : kLanguages) {
      auto it = entry.find(std::string(l.code));
      if (it != entry.end() && it->is_string()) texts[static_cast<int>(l.type)] = it->get<std::string>();
    }
    texts_.emplace(key, std::move(texts));
  }
  return true;
}

const std::string* TextTable::Find(std::string_view key, LanguageType language) const {
  auto it = texts_.find(key);
  if (it == texts_.end()) return nullptr;
  const std::string& text = it->second[static_cast<int>(LanguageFromIndex(static_cast<int>(language)))];
  return text.empty() ? nullptr : &text;
}

}  // namespace pf

// The start's text tables: checked from data/texts, and read back from the cache a start keeps
// of them (two languages, as a start with a saved language other than English keeps).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/log.hpp"
#include "frame/localization/text_table.hpp"

namespace {

pf::TextTable::Languages StartLanguages() {
  return pf::TextTable::Languages()
      .set(static_cast<std::size_t>(pf::LanguageType::English))
      .set(static_cast<std::size_t>(pf::LanguageType::German));
}

void BM_TextTableLoad(benchmark::State& state, bool cached) {
  pf::Log::SetMinimumLevel(pf::LogLevel::Error);
  const auto cache = std::filesystem::temp_directory_path() / ("pf_text_bench_" + std::to_string(cached));
  std::filesystem::remove(cache);
  const std::string file = cached ? cache.string() : std::string();
  pf::TextTable::LoadFolder("texts", StartLanguages(), file);  // writes the cache
  for (auto _ : state) benchmark::DoNotOptimize(pf::TextTable::LoadFolder("texts", StartLanguages(), file).Size());
  std::filesystem::remove(cache);
}
BENCHMARK_CAPTURE(BM_TextTableLoad, Checked, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TextTableLoad, Cached, true)->Unit(benchmark::kMillisecond);

}  // namespace

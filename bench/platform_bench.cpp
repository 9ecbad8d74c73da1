/*
 * Measures the analytics path from a milestone token to its recorded event, and the token-to-name
 * lookup alone. Both get a valid token from TokenFor before timing starts, so turning a name into
 * a token is not counted.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/log.hpp"
#include "engine/preferences.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/analytics/analytics_log.hpp"
#include "platform/analytics/tracking_events.hpp"
#include "platform/native/headless_device.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"

namespace {

// One milestone reported end to end: name lookup, JSON formatting, the device call, the kept
// event and the appended line of analytics.jsonl.
void BM_ReportAnalyticsEvent(benchmark::State& state) {
  pf::Log::SetMinimumLevel(pf::LogLevel::Error);
  pf::SetPrefs(pf::MakeMemoryPreferences());
  auto device = std::make_shared<pf::HeadlessDevice>(pf::StandInSettings{});
  pf::PlatformBridge bridge(device);
  // The process id keeps two benchmark processes running at once out of each other's folder.
  auto dir = std::filesystem::temp_directory_path() / ("pf_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  bridge.Log().SetFilePath((dir / "analytics.jsonl").string());
  const std::string token = bridge.Analytics().TokenFor("1_lv12_pass_lv");
  std::size_t n = 0;
  for (auto _ : state) {
    bridge.Native().TrackMilestone(token);
    // Recorded calls and kept events pile up with each report. They are emptied after events 4096,
    // 8192 and so on, with the timer paused, so memory stays bounded and the emptying is not
    // measured.
    if (++n % 4096 == 0) {
      state.PauseTiming();
      device->TakeRecordedCalls();
      bridge.Log().ClearMemory();
      state.ResumeTiming();
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ReportAnalyticsEvent)->Repetitions(5)->ReportAggregatesOnly(true);

// The lookup needs no device, so the bridge is built with a null one.
void BM_MilestoneLookup(benchmark::State& state) {
  pf::SetPrefs(pf::MakeMemoryPreferences());
  pf::PlatformBridge bridge(nullptr);
  const std::string token = bridge.Analytics().TokenFor("1_within7days_collect_500coins_act");
  for (auto _ : state) benchmark::DoNotOptimize(bridge.Analytics().MilestoneName(token));
}
BENCHMARK(BM_MilestoneLookup)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

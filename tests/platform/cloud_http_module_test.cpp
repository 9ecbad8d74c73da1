// The HTTP client module: a program finds its own, and a library that is missing or not ours
// is a reported failure, never a crash or a table to call into.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/cloud/cloud_http_module.hpp"

namespace pf {
namespace {

TEST(CloudHttpModule, LoadsOnlyTheGamesOwnModule) {
  ASSERT_NE(HttpModule(), nullptr) << "the module is not where a test program looks for it";
  Dl_info libc{};
  ASSERT_NE(::dladdr(reinterpret_cast<void*>(&std::puts), &libc), 0);
  for (const std::filesystem::path& path : {std::filesystem::path("/nonexistent/popfall_http.so"),
                                            std::filesystem::path(libc.dli_fname)}) {
    std::string why;
    EXPECT_EQ(LoadHttpModule(path, why), nullptr) << path;
    EXPECT_FALSE(why.empty()) << path;
  }
}

}  // namespace
}  // namespace pf

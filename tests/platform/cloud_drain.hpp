#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/cloud/cloud_data.hpp"

namespace pf {

// Runs the client's frames until every post has been answered and handled.
inline void DrainCloud(CloudData& cloud, int seconds = 20) {
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (cloud.PendingPosts() > 0 && std::chrono::steady_clock::now() < until) {
    cloud.Update();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_EQ(cloud.PendingPosts(), 0);
}

}  // namespace pf

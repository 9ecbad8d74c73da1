#include "platform/cloud/cloud_request_queue.hpp"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/log.hpp"
#include "platform/cloud/cloud_http_module.hpp"

namespace pf {
namespace {

using Clock = std::chrono::steady_clock;
// How often the watch looks for exchanges past their deadline.
constexpr auto kWatchTick = std::chrono::milliseconds(25);

}  // namespace

std::string CloudReply::Describe() const {
  switch (failure) {
    case Failure::None: return "answered";
    case Failure::Network: return "no connection";
    case Failure::Deadline: return "no answer in time";
    case Failure::Status: return "refused with status " + std::to_string(status);
    case Failure::TooLarge: return "answer too large";
    case Failure::Busy: return "too many requests waiting";
  }
  return "failed";
}

// Shared with the workers, so one still ending its exchange never outlives what it uses.
struct CloudRequestQueue::State {
  struct Job {
    CloudExchange exchange;
    std::function<void(CloudReply)> done;
  };
  // What a worker is running, for the watch to cut off.
  struct Running {
    const PfHttpApi* http = nullptr;
    void* client = nullptr;
    Clock::time_point deadline;
    bool cut = false;
  };

  std::mutex mutex;
  std::condition_variable wake;
  std::deque<Job> jobs;
  std::vector<Running*> running;
  std::size_t in_flight = 0;  // queued or running
  int workers = 0;
  bool watching = false;
  bool stopping = false;
  std::chrono::milliseconds deadline;

  static void Work(std::shared_ptr<State> self) {
    std::unique_lock<std::mutex> lock(self->mutex);
    while (true) {
      self->wake.wait(lock, [&] { return self->stopping || !self->jobs.empty(); });
      if (self->stopping) return;
      Job job = std::move(self->jobs.front());
      self->jobs.pop_front();
      const auto deadline = self->deadline;
      lock.unlock();
      CloudReply reply = self->Run(job.exchange, deadline);
      if (job.done) job.done(std::move(reply));
      lock.lock();
      --self->in_flight;
    }
  }

  static void Watch(std::shared_ptr<State> self) {
    std::unique_lock<std::mutex> lock(self->mutex);
    while (!self->stopping) {
      self->wake.wait_for(lock, kWatchTick);
      const auto now = Clock::now();
      for (Running* r : self->running)
        if (self->stopping || now >= r->deadline) {
          r->cut = true;
          // Shuts the socket down, so the blocked read returns; asked again each tick in case
          // the request had not reached its socket yet.
          r->http->stop(r->client);
        }
    }
  }

  CloudReply Run(const CloudExchange& ex, std::chrono::milliseconds limit) {
    CloudReply out;
    // The first request loads the client; without it every request fails as a lost network does.
    const PfHttpApi* http = HttpModule();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(limit);
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(limit - seconds);
    // A connect is not cut by the watch: it gets the whole deadline at most.
    void* client = http ? http->open(ex.origin.c_str(), seconds.count(), micros.count()) : nullptr;
    if (!client) {
      out.failure = CloudReply::Failure::Network;
      return out;
    }
    const PfHttpExchange request{ex.method.c_str(), ex.path.c_str(), ex.body.data(), ex.body.size(), ex.cap, &out.body,
                                 [](void* sink, const char* data, std::size_t n) {
                                   static_cast<std::string*>(sink)->append(data, n);
                                 }};
    Running mine{http, client, Clock::now() + limit};
    {
      std::lock_guard<std::mutex> lock(mutex);
      if (stopping) {
        http->close(client);
        out.failure = CloudReply::Failure::Network;
        return out;
      }
      running.push_back(&mine);
    }
    PfHttpResult result{};
    http->send(client, &request, &result);
    bool cut = false;
    {
      std::lock_guard<std::mutex> lock(mutex);
      std::erase(running, &mine);
      cut = mine.cut;
    }
    http->close(client);
    if (cut) {
      out.failure = CloudReply::Failure::Deadline;
    } else if (result.too_large) {
      out.failure = CloudReply::Failure::TooLarge;
    } else if (!result.sent) {
      out.failure = CloudReply::Failure::Network;
    } else if (result.status < 200 || result.status >= 300) {
      out.failure = CloudReply::Failure::Status;
      out.status = result.status;
    } else {
      out.status = result.status;
      return out;
    }
    out.body.clear();
    return out;
  }
};

CloudRequestQueue::CloudRequestQueue(std::chrono::milliseconds deadline) : state_(std::make_shared<State>()) {
  state_->deadline = deadline;
}

CloudRequestQueue::~CloudRequestQueue() {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->stopping = true;
  state_->jobs.clear();
  for (auto* r : state_->running) {
    r->cut = true;
    r->http->stop(r->client);
  }
  state_->wake.notify_all();
}

void CloudRequestQueue::SetDeadline(std::chrono::milliseconds deadline) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->deadline = deadline;
}

std::chrono::milliseconds CloudRequestQueue::Deadline() const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->deadline;
}

void CloudRequestQueue::Submit(CloudExchange exchange, std::function<void(CloudReply)> done) {
  // Loaded on the caller's thread, as when the game linked it: the client library sets up OpenSSL
  // as it loads, and OpenSSL's exit frees only the exiting thread's error state, never a worker's.
  HttpModule();
  bool busy = false;
  {
    std::lock_guard<std::mutex> lock(state_->mutex);
    // Workers start with the first requests; one that cannot start is a refusal, not a throw.
    try {
      if (!state_->watching) {
        std::thread(State::Watch, state_).detach();
        state_->watching = true;
      }
      while (state_->workers < kWorkers && state_->workers < static_cast<int>(state_->in_flight) + 1) {
        std::thread(State::Work, state_).detach();
        ++state_->workers;
      }
    } catch (const std::exception& e) {
      Log::WarnOnce("cloud-thread", std::string("cloud: cannot start a request worker: ") + e.what());
    }
    busy = state_->stopping || !state_->watching || state_->workers == 0 || state_->in_flight >= kMaxInFlight;
    if (!busy) {
      ++state_->in_flight;
      state_->jobs.push_back({std::move(exchange), std::move(done)});
      state_->wake.notify_all();
    }
  }
  if (busy && done) {
    CloudReply reply;
    reply.failure = CloudReply::Failure::Busy;
    done(std::move(reply));
  }
}

}  // namespace pf

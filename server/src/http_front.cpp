#include "http_front.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace pf::server {
namespace {

constexpr std::uint64_t kListenKey = 0, kWakeKey = 1;

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

const char* Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 411: return "Length Required";
    case 413: return "Payload Too Large";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
  }
}

std::string Response(const HttpReply& r, bool close) {
  std::string out = "HTTP/1.1 " + std::to_string(r.status) + " " + Reason(r.status) + "\r\nContent-Type: " + r.type +
                    "\r\nContent-Length: " + std::to_string(r.body.size()) +
                    (close ? "\r\nConnection: close\r\n\r\n" : "\r\nConnection: keep-alive\r\n\r\n");
  out += r.body;
  return out;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string Trim(const std::string& s) {
  std::size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// The head of a request, read; `status` is non-zero when it is refused.
struct Head {
  std::string method, target;
  std::size_t bodyBytes = 0;
  bool keepAlive = true, expectContinue = false;
  int status = 0;
};

Head ParseHead(const std::string& text, std::size_t maxBody) {
  Head h;
  std::size_t eol = text.find("\r\n");
  std::string line = text.substr(0, eol);
  std::size_t a = line.find(' '), b = a == std::string::npos ? a : line.find(' ', a + 1);
  if (b == std::string::npos) return h.status = 400, h;
  h.method = line.substr(0, a);
  h.target = line.substr(a + 1, b - a - 1);
  std::string version = line.substr(b + 1);
  if (version == "HTTP/1.0") h.keepAlive = false;
  else if (version != "HTTP/1.1") return h.status = 400, h;
  if (h.target.empty() || h.target[0] != '/') return h.status = 400, h;
  bool sawLength = false;
  for (std::size_t at = eol + 2; at < text.size();) {
    std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) end = text.size();
    std::string header = text.substr(at, end - at);
    at = end + 2;
    if (header.empty()) continue;
    std::size_t colon = header.find(':');
    if (colon == std::string::npos || colon == 0) return h.status = 400, h;
    std::string name = Lower(header.substr(0, colon)), value = Trim(header.substr(colon + 1));
    if (name == "content-length") {
      std::size_t n = 0;
      auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
      if (value.empty() || ec != std::errc() || p != value.data() + value.size() || (sawLength && n != h.bodyBytes))
        return h.status = 400, h;
      sawLength = true;
      h.bodyBytes = n;
    } else if (name == "transfer-encoding") {
      // Our clients always say how long a body is; a chunked one is not read.
      h.keepAlive = false;
      return h.status = 411, h;
    } else if (name == "connection") {
      std::string v = Lower(value);
      if (v.find("close") != std::string::npos) h.keepAlive = false;
      else if (v.find("keep-alive") != std::string::npos) h.keepAlive = true;
    } else if (name == "expect") {
      if (Lower(value) != "100-continue") return h.status = 400, h;
      h.expectContinue = true;
    }
  }
  if (h.method != "GET" && h.method != "POST") return h.status = 405, h;
  if (h.bodyBytes > maxBody) {
    h.keepAlive = false;
    return h.status = 413, h;
  }
  return h;
}

}  // namespace

struct HttpFront::Loop {
  enum class State { Reading, Working, Writing };
  struct Conn {
    int fd = -1;
    std::string peer;
    State state = State::Reading;
    std::string in;
    std::size_t scanned = 0;  // bytes of `in` searched for the end of the head
    bool headDone = false;
    Head head;
    double lastActive = 0, requestStart = -1, headTime = 0, writeStart = 0;
    std::string out;
    std::size_t outAt = 0;
    bool closeAfter = false;
  };
  struct Job {
    std::uint64_t id;
    HttpRequest request;
    bool close;
  };
  struct Done {
    std::uint64_t id;
    HttpReply reply;
    bool close;
  };

  HttpFront& front;
  int epoll_fd = -1;
  int spare_fd = -1;  // given up for a moment when the process runs out of descriptors
  std::uint64_t next_id = 2;
  std::unordered_map<std::uint64_t, Conn> conns;
  std::unordered_map<std::string, std::size_t> per_address;

  std::mutex jobs_mutex;
  std::condition_variable jobs_ready;
  std::deque<Job> jobs;
  bool jobs_closed = false;
  std::mutex done_mutex;
  std::vector<Done> done;
  std::vector<std::thread> workers;

  explicit Loop(HttpFront& f) : front(f) {}

  void Watch(int fd, std::uint64_t key, std::uint32_t events, int op) {
    epoll_event ev{};
    ev.events = events;
    ev.data.u64 = key;
    epoll_ctl(epoll_fd, op, fd, &ev);
  }

  void Work() {
    for (;;) {
      Job job;
      {
        std::unique_lock<std::mutex> lock(jobs_mutex);
        jobs_ready.wait(lock, [&] { return jobs_closed || !jobs.empty(); });
        if (jobs.empty()) return;
        job = std::move(jobs.front());
        jobs.pop_front();
      }
      HttpReply reply;
      try {
        reply = front.handler_(job.request);
      } catch (...) {
        reply = {500, "application/json", "{\"status\":false,\"code\":500}"};
      }
      {
        std::lock_guard<std::mutex> lock(done_mutex);
        done.push_back({job.id, std::move(reply), job.close});
      }
      std::uint64_t one = 1;
      (void)!write(front.wake_fd_, &one, sizeof one);
    }
  }

  void Close(std::uint64_t id) {
    auto it = conns.find(id);
    if (it == conns.end()) return;
    close(it->second.fd);  // also leaves the epoll set
    auto a = per_address.find(it->second.peer);
    if (a != per_address.end() && --a->second == 0) per_address.erase(a);
    conns.erase(it);
  }

  // A short refusal, sent as far as the socket takes it at once, then the connection ends.
  void Refuse(std::uint64_t id, int status) {
    auto it = conns.find(id);
    if (it == conns.end()) return;
    std::string text = Response({status, "application/json", "{\"status\":false,\"code\":" + std::to_string(status) + "}"}, true);
    (void)!send(it->second.fd, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    Close(id);
  }

  void Accept(double now) {
    for (;;) {
      sockaddr_storage addr{};
      socklen_t len = sizeof addr;
      int fd = accept4(front.listen_fd_, reinterpret_cast<sockaddr*>(&addr), &len, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (fd < 0) {
        if (errno == EINTR || errno == ECONNABORTED) continue;
        if ((errno == EMFILE || errno == ENFILE) && spare_fd >= 0) {
          // Take the waiting connection and end it, so the listening socket stops calling.
          close(spare_fd);
          int taken = accept(front.listen_fd_, nullptr, nullptr);
          if (taken >= 0) close(taken);
          spare_fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
          continue;
        }
        return;
      }
      char text[INET6_ADDRSTRLEN] = "";
      if (addr.ss_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(&addr)->sin_addr, text, sizeof text);
      else if (addr.ss_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<sockaddr_in6*>(&addr)->sin6_addr, text, sizeof text);
      int yes = 1;
      // Head and body go out in one write, and nothing waits for the peer's delayed ack.
      setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
      std::uint64_t id = next_id++;
      Conn& c = conns[id];
      c.fd = fd;
      c.peer = text;
      c.lastActive = now;
      std::size_t& from_here = per_address[c.peer];
      ++from_here;
      if (from_here > front.limits_.maxPerAddress || conns.size() > front.limits_.maxConnections) {
        Refuse(id, 503);
        continue;
      }
      Watch(fd, id, EPOLLIN | EPOLLRDHUP, EPOLL_CTL_ADD);
    }
  }

  void Readable(std::uint64_t id, double now) {
    auto it = conns.find(id);
    if (it == conns.end()) return;
    Conn& c = it->second;
    char buffer[16 * 1024];
    for (;;) {
      ssize_t n = recv(c.fd, buffer, sizeof buffer, 0);
      if (n > 0) {
        c.in.append(buffer, static_cast<std::size_t>(n));
        c.lastActive = now;
        // Never hold more than one request's worth.
        if (c.in.size() > front.limits_.maxHeadBytes + front.limits_.maxBodyBytes + 4) break;
        continue;
      }
      if (n == 0) return Close(id);
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) break;
      return Close(id);
    }
    // A client that writes its head and body apart (and waits for the first to be acked
    // before sending the second) would otherwise wait out our delayed ack each request.
    int yes = 1;
    setsockopt(c.fd, IPPROTO_TCP, TCP_QUICKACK, &yes, sizeof yes);
    Parse(id, now);
  }

  void Parse(std::uint64_t id, double now) {
    auto it = conns.find(id);
    if (it == conns.end()) return;
    Conn& c = it->second;
    if (c.state != State::Reading || c.in.empty()) return;
    if (c.requestStart < 0) c.requestStart = now;
    const HttpLimits& limits = front.limits_;
    if (!c.headDone) {
      std::size_t from = c.scanned >= 3 ? c.scanned - 3 : 0;
      std::size_t end = c.in.find("\r\n\r\n", from);
      if (end == std::string::npos) {
        c.scanned = c.in.size();
        if (c.in.size() > limits.maxHeadBytes) Refuse(id, 431);
        return;
      }
      if (end + 4 > limits.maxHeadBytes) return Refuse(id, 431);
      c.head = ParseHead(c.in.substr(0, end + 2), limits.maxBodyBytes);
      c.in.erase(0, end + 4);
      if (c.head.status) return Refuse(id, c.head.status);
      c.headDone = true;
      c.headTime = now;
      if (c.head.expectContinue && c.in.size() < c.head.bodyBytes) {
        static const char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";
        (void)!send(c.fd, kContinue, sizeof kContinue - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
      }
    }
    if (c.in.size() < c.head.bodyBytes) return;
    HttpRequest request{c.head.method, c.head.target, c.in.substr(0, c.head.bodyBytes), c.peer};
    c.in.erase(0, c.head.bodyBytes);
    c.state = State::Working;
    c.closeAfter = !c.head.keepAlive;
    // Nothing more is read until the answer is out.
    Watch(c.fd, id, 0, EPOLL_CTL_MOD);
    {
      std::lock_guard<std::mutex> lock(jobs_mutex);
      jobs.push_back({id, std::move(request), c.closeAfter});
    }
    jobs_ready.notify_one();
  }

  void Writable(std::uint64_t id, double now) {
    auto it = conns.find(id);
    if (it == conns.end()) return;
    Conn& c = it->second;
    while (c.outAt < c.out.size()) {
      ssize_t n = send(c.fd, c.out.data() + c.outAt, c.out.size() - c.outAt, MSG_NOSIGNAL);
      if (n > 0) {
        c.outAt += static_cast<std::size_t>(n);
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        if (c.state != State::Writing) {
          c.state = State::Writing;
          c.writeStart = now;
          Watch(c.fd, id, EPOLLOUT, EPOLL_CTL_MOD);
        }
        return;
      }
      return Close(id);
    }
    if (c.closeAfter) return Close(id);
    // An idle connection keeps no big buffers from its last request.
    std::string().swap(c.out);
    if (c.in.capacity() > 64 * 1024) c.in.shrink_to_fit();
    c.outAt = 0;
    c.state = State::Reading;
    c.headDone = false;
    c.scanned = 0;
    c.requestStart = -1;
    c.lastActive = now;
    Watch(c.fd, id, EPOLLIN | EPOLLRDHUP, EPOLL_CTL_MOD);
    Parse(id, now);  // a request sent behind the last one
  }

  void Finished(double now) {
    std::uint64_t count = 0;
    (void)!read(front.wake_fd_, &count, sizeof count);
    std::vector<Done> ready;
    {
      std::lock_guard<std::mutex> lock(done_mutex);
      ready.swap(done);
    }
    for (auto& d : ready) {
      auto it = conns.find(d.id);
      if (it == conns.end()) continue;
      it->second.out = Response(d.reply, d.close);
      it->second.outAt = 0;
      Writable(d.id, now);
    }
  }

  void Sweep(double now) {
    const HttpLimits& limits = front.limits_;
    std::vector<std::pair<std::uint64_t, int>> expired;  // id, status (0: close quietly)
    for (const auto& [id, c] : conns) {
      if (c.state == State::Reading) {
        if (c.requestStart < 0) {
          if (now - c.lastActive > limits.idleSeconds) expired.push_back({id, 0});
        } else if (!c.headDone ? now - c.requestStart > limits.headSeconds : now - c.headTime > limits.bodySeconds) {
          expired.push_back({id, 408});
        }
      } else if (c.state == State::Writing && now - c.writeStart > limits.writeSeconds) {
        expired.push_back({id, 0});
      }
    }
    for (auto [id, status] : expired) status ? Refuse(id, status) : Close(id);
  }

  void Run() {
    epoll_fd = epoll_create1(EPOLL_CLOEXEC);
    spare_fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
    Watch(front.listen_fd_, kListenKey, EPOLLIN, EPOLL_CTL_ADD);
    Watch(front.wake_fd_, kWakeKey, EPOLLIN, EPOLL_CTL_ADD);
    for (int i = 0; i < std::max(1, front.limits_.workers); ++i) workers.emplace_back([this] { Work(); });
    front.running_ = true;
    epoll_event events[256];
    double last_sweep = Now();
    while (!front.stopping_) {
      int n = epoll_wait(epoll_fd, events, 256, 100);
      double now = Now();
      for (int i = 0; i < n; ++i) {
        std::uint64_t key = events[i].data.u64;
        if (key == kListenKey) Accept(now);
        else if (key == kWakeKey) Finished(now);
        else if (events[i].events & EPOLLOUT) Writable(key, now);
        else if (events[i].events & (EPOLLIN | EPOLLRDHUP | EPOLLHUP | EPOLLERR)) Readable(key, now);
      }
      if (now - last_sweep >= 0.1) {
        Sweep(now);
        last_sweep = now;
      }
    }
    {
      std::lock_guard<std::mutex> lock(jobs_mutex);
      jobs_closed = true;
      jobs.clear();
    }
    jobs_ready.notify_all();
    for (auto& w : workers) w.join();
    workers.clear();
    while (!conns.empty()) Close(conns.begin()->first);
    close(epoll_fd);
    if (spare_fd >= 0) close(spare_fd);
    front.running_ = false;
  }
};

HttpFront::HttpFront(Handler handler, HttpLimits limits) : handler_(std::move(handler)), limits_(limits) {
  wake_fd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
}

HttpFront::~HttpFront() {
  Stop();
  if (listen_fd_ >= 0) close(listen_fd_);
  if (wake_fd_ >= 0) close(wake_fd_);
}

int HttpFront::Bind(const std::string& host, int port) {
  addrinfo hints{}, *found = nullptr;
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return -1;
  int bound = -1;
  for (addrinfo* a = found; a && bound < 0; a = a->ai_next) {
    int fd = socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
    if (fd < 0) continue;
    int yes = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (bind(fd, a->ai_addr, a->ai_addrlen) != 0 || listen(fd, SOMAXCONN) != 0) {
      close(fd);
      continue;
    }
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    bound = ntohs(addr.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&addr)->sin6_port
                                             : reinterpret_cast<sockaddr_in*>(&addr)->sin_port);
    listen_fd_ = fd;
  }
  freeaddrinfo(found);
  return bound;
}

bool HttpFront::Serve() {
  if (listen_fd_ < 0 || wake_fd_ < 0) return false;
  loop_ = std::make_unique<Loop>(*this);
  loop_->Run();
  return true;
}

void HttpFront::Stop() {
  stopping_ = true;
  if (wake_fd_ >= 0) {
    std::uint64_t one = 1;
    (void)!write(wake_fd_, &one, sizeof one);
  }
}

}  // namespace pf::server

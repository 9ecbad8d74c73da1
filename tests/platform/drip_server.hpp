/*
 * Gives client tests an endless answer on a free loopback port. One background thread owns the
 * accepted sockets, from construction until the object is destroyed or 20 seconds have passed.
 */
#pragma once
#include <netinet/in.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace pf::test {

// Takes every connection and sends one byte of an answer every 50 ms, never finishing.
class DripServer {
 public:
  DripServer() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    // Binding to port 0 lets the system choose, so the real port has to be read back.
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    ::listen(fd_, 16);
    thread_ = std::thread([this] {
      const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" + std::string(100000, 'x');
      std::vector<int> clients;
      std::size_t at = 0;
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);  // bounded, whatever happens
      while (!stop_ && std::chrono::steady_clock::now() < until) {
        // Rebuilt each round, as select() on Linux changes both the timeout and the set.
        timeval tv{0, 50000};
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(fd_, &fds);
        if (::select(fd_ + 1, &fds, nullptr, nullptr, &tv) > 0) clients.push_back(::accept(fd_, nullptr, nullptr));
        // Without MSG_NOSIGNAL, a client that hung up would kill the test program with SIGPIPE.
        for (int c : clients) ::send(c, answer.data() + at, 1, MSG_NOSIGNAL);
        if (at + 1 < answer.size()) ++at;
      }
      for (int c : clients) ::close(c);
    });
  }
  ~DripServer() {
    // The listening socket is closed after the join because the thread still uses it.
    stop_ = true;
    thread_.join();
    ::close(fd_);
  }
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  int fd_ = -1, port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace pf::test

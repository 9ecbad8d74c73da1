#pragma once
// popfall-server as the scenarios start it: a process of its own on a free loopback port.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "popfall_run.hpp"

namespace pf::test {

// popfall-server on a free loopback port with its own database, stopped at the end.
class LocalServer {
 public:
  LocalServer() {
    int out[2];
    if (pipe(out) != 0) return;
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ == 0) {
      // A test that crashes runs no destructor: the server must not outlive it, holding the
      // test runner's output open.
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      if (getppid() != parent) _exit(1);
      dup2(out[1], 1);
      close(out[0]);
      execl(POPFALL_SERVER_BINARY, POPFALL_SERVER_BINARY, "--port", "0", "--database",
            ("sqlite:" + db_.Path() + ".sqlite").c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(out[1]);
    from_ = fdopen(out[0], "r");
    char line[256];
    // "listening on http://127.0.0.1:PORT"
    if (from_ && std::fgets(line, sizeof line, from_)) {
      std::string text(line);
      auto at = text.find("http://");
      if (at != std::string::npos) url_ = text.substr(at, text.find_last_not_of("\r\n") + 1 - at);
    }
  }
  ~LocalServer() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    if (from_) std::fclose(from_);
    std::remove((db_.Path() + ".sqlite").c_str());
  }
  const std::string& Url() const { return url_; }

 private:
  SaveDir db_;
  pid_t pid_ = -1;
  FILE* from_ = nullptr;
  std::string url_;
};

}  // namespace pf::test

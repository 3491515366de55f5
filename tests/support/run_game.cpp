/*
 * Runs the game binary through a shell pipe and collects its standard error and exit status.
 */
#include "support/run_game.hpp"

#include <sys/wait.h>

#include <cstdio>

namespace zorelle::test {

Stderr runHeadless(const std::filesystem::path& assets, const std::filesystem::path& data,
                   const std::string& more) {
  // Standard error is pointed at the pipe before standard output is discarded; swapping the two
  // redirections would lose both.
  const std::string cmd = "timeout 60 " + std::string(ZORELLE_BINARY) + " --headless --assets " +
                          assets.string() + " --data-dir " + data.string() + " " + more +
                          " 2>&1 >/dev/null";
  Stderr r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  for (char buf[512]; fgets(buf, sizeof buf, p);) r.text += buf;
  r.status = WEXITSTATUS(pclose(p));
  return r;
}

}  // namespace zorelle::test

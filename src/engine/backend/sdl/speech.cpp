#include "engine/backend/sdl/speech.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <ostream>
#include <utility>

#include "engine/backend/sdl/ssip_link.hpp"

namespace engine::sdl {

Speech::Speech(std::ostream& err) : err_(err) {}

Speech::~Speech() {
  if (thread_.joinable()) {
    std::unique_lock lock(mutex_);
    finishing_ = true;
    wake_.notify_all();
    // What was queued is said while the server keeps taking it; one that stops taking it is
    // not waited for.
    for (;;) {
      const std::size_t before = sent_;
      if (wake_.wait_for(lock, std::chrono::milliseconds(kFinishMillis),
                         [&] { return done_ || sent_ != before; })) {
        if (done_) break;
        continue;
      }
      if (::write(stopPipe_[1], "x", 1) < 0) {
        // The pipe is ours and empty: a write cannot fail here; the thread ends at its limit.
      }
      break;
    }
    lock.unlock();
    thread_.join();
  }
  tellFailure();
  for (const int fd : stopPipe_) {
    if (fd >= 0) ::close(fd);
  }
}

void Speech::tellFailure() {
  std::string line;
  {
    std::lock_guard lock(mutex_);
    if (failure_.empty() || told_) return;
    told_ = true;
    line = failure_;
  }
  err_ << "speech: " << line << '\n';
}

void Speech::speaking(bool on) {
  tellFailure();
  on_ = on;
  if (on && !thread_.joinable()) {
    if (::pipe2(stopPipe_, O_CLOEXEC) != 0) {
      std::lock_guard lock(mutex_);
      failed_ = true;
      failure_ = "no speech server (cannot start its link); the game plays on without speech";
    } else {
      thread_ = std::thread([this] { run(); });
    }
  } else if (!on) {
    std::lock_guard lock(mutex_);
    waiting_.clear();
    if (!failed_) waiting_.push_back({"", true});
    wake_.notify_all();
  }
  tellFailure();
}

void Speech::speak(std::string_view text, bool cut) {
  tellFailure();
  if (!on_ || text.empty()) return;
  std::lock_guard lock(mutex_);
  if (failed_) return;
  // Each goes to the server in turn, a cut as a cancel first, as if it had been sent at once.
  if (waiting_.size() >= kMaxWaiting) waiting_.pop_front();
  waiting_.push_back({std::string(text), cut});
  wake_.notify_all();
}

void Speech::setLanguage(std::string_view code) {
  std::lock_guard lock(mutex_);
  language_ = code;
}

void Speech::say(std::string_view message) {
  speak(message, std::exchange(cutNext_, false));
}

void Speech::focused(const AccessNode& button, bool byKey) {
  speak(button.name, byKey);
}

void Speech::run() {
  // Everything here waits on the server; none of it is the game's.
  SsipLink link(stopPipe_[0]);
  std::string why;
  SpeechAddress address;
  bool ok = defaultSpeechAddress(address, why);
  if (!ok) {
    why = "no speech server (" + why + ")";
  } else if (!link.open(address, why)) {
    ok = false;
    why = link.reached() ? "the speech server at " + address.describe() + " " + why
                         : "no speech server at " + address.describe() + " (" + why + ")";
  } else {
    std::string language;
    {
      std::lock_guard lock(mutex_);
      language = language_;
    }
    // The game's texts are in one language: the server's own default voice may speak another.
    if (!language.empty() && !link.setLanguage(language, why)) {
      ok = false;
      why = "the speech server at " + address.describe() + " " + why;
    }
  }
  while (ok) {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [&] { return finishing_ || !waiting_.empty(); });
    if (waiting_.empty()) break;
    const Request r = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    ok = (!r.cut || link.cancel(why)) && (r.text.empty() || link.speak(r.text, why));
    if (!ok) {
      why = "the speech server at " + address.describe() + " " + why;
    } else {
      std::lock_guard taken(mutex_);
      ++sent_;
      wake_.notify_all();
    }
  }
  // Given up during play, the game goes on; given up at its end, there is nothing to go on.
  if (!ok && !link.stopped()) why += "; the game plays on without speech";
  if (ok) link.quit();
  std::lock_guard lock(mutex_);
  if (!ok) {
    failed_ = true;
    failure_ = why;
    waiting_.clear();
  }
  done_ = true;
  wake_.notify_all();
}

}  // namespace engine::sdl

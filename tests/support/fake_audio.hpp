#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio.hpp"

namespace zorelle::test {

/// Records what the mixer was asked to do; sounds have the lengths given by file name (the
/// last part of the path), unknown for any other.
class FakeAudioDevice : public engine::AudioDevice {
 public:
  std::optional<engine::Millis> load(int, const std::string& path) override {
    const auto slash = path.find_last_of('/');
    auto it = lengths.find(slash == std::string::npos ? path : path.substr(slash + 1));
    return it == lengths.end() ? std::nullopt : std::optional<engine::Millis>(it->second);
  }
  void play(int index, int channel, std::optional<engine::Millis> maxMs) override {
    calls.push_back("play " + std::to_string(index) + " on " + std::to_string(channel) +
                    (maxMs ? " max " + std::to_string(*maxMs) : ""));
  }
  void setVolume(int channel, double) override {
    calls.push_back("volume " + std::to_string(channel));
  }
  void fadeOut(int channel, engine::Millis ms) override {
    calls.push_back("fade " + std::to_string(channel) + " " + std::to_string(ms));
  }
  void halt(int channel) override { calls.push_back("halt " + std::to_string(channel)); }
  void pauseAll(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
  void setMuted(bool muted) override { calls.push_back(muted ? "mute" : "unmute"); }

  /// Calls that start a sound.
  int plays() const {
    int n = 0;
    for (const auto& c : calls) n += c.rfind("play ", 0) == 0;
    return n;
  }

  std::map<std::string, engine::Millis> lengths = {
      {"click.mp3", 300}, {"song.mp3", 60000}, {"cheers.mp3", 6000}};
  std::vector<std::string> calls;
};

}  // namespace zorelle::test

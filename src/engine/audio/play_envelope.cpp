#include "engine/audio/play_envelope.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

void PlayEnvelope::start(std::optional<std::int64_t> capFrames) {
  fadeStart_.store(kNever);
  fadeFrames_.store(1);
  end_.store(capFrames ? std::max<std::int64_t>(0, *capFrames) : kNever);
  position_.store(0, std::memory_order_release);
}

void PlayEnvelope::fade(std::int64_t frames) {
  const std::int64_t from = position();
  frames = std::max<std::int64_t>(1, frames);
  // The length first: a reader that sees the new start never divides by an old length.
  fadeFrames_.store(frames);
  fadeStart_.store(from);
  if (from + frames < end_.load()) end_.store(from + frames);
}

double PlayEnvelope::gainAt(std::int64_t frame) const {
  if (frame >= end_.load()) return 0;
  const std::int64_t from = fadeStart_.load();
  if (frame < from) return 1;
  const double left =
      1.0 - static_cast<double>(frame - from) / static_cast<double>(fadeFrames_.load());
  return std::clamp(left, 0.0, 1.0);
}

void PlayEnvelope::apply(std::int16_t* samples, int frames, int channels) {
  const std::int64_t at = position_.load(std::memory_order_relaxed);
  // Whole until a fade or a cap falls in this block: nothing to do for most blocks.
  const bool untouched = fadeStart_.load() >= at + frames && end_.load() >= at + frames;
  if (!untouched) {
    for (int f = 0; f < frames; ++f) {
      const double g = gainAt(at + f);
      for (int c = 0; c < channels; ++c) {
        auto& s = samples[static_cast<std::size_t>(f) * channels + c];
        s = static_cast<std::int16_t>(std::lround(s * g));
      }
    }
  }
  position_.fetch_add(frames, std::memory_order_release);
}

}  // namespace engine

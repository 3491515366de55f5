// Web Audio: the decoded sounds and one gain node per game channel, on the audio context the
// page opens at the first touch or key.

mergeInto(LibraryManager.library, {
  $ZWSound__deps: ['$ZW'],
  $ZWSound: {
    sounds: [],
    channels: [],
    paused: false,

    // Sound channels, as many as the game's: each gets its gain node with its first sound;
    // until then (and before the audio context is open) a channel only keeps its volume.
    channel: function(n) {
      while (ZWSound.channels.length < 32) {
        ZWSound.channels.push({gain: null, source: null, volume: 1, start: 0});
      }
      return ZWSound.channels[n];
    },

    gainOf: function(c) {
      var ctx = ZW.page().audioContext();
      if (!c.gain && ctx) {
        c.gain = ctx.createGain();
        c.gain.gain.value = c.volume;
        c.gain.connect(ctx.destination);
      }
      return c.gain;
    },

    silence: function(c) {
      if (c.source) {
        c.source.onended = null;
        try { c.source.stop(); } catch (e) {}
        c.source.disconnect();
        c.source = null;
      }
      if (!c.gain) return;
      var now = c.gain.context.currentTime;
      c.gain.gain.cancelScheduledValues(now);
      c.gain.gain.setValueAtTime(c.volume, now);
    },
  },

  zorelle_sound_load__deps: ['$ZW', '$ZWSound'],
  // A sound decoded before start-up tells its length; one that arrives later plays once it is in.
  zorelle_sound_load: function(index, path) {
    var f = ZW.file(UTF8ToString(path));
    ZWSound.sounds[index] = f ? f.url : null;
    var buffer = f ? ZW.page().sounds[f.url] : null;
    return buffer ? buffer.duration * 1000 : -1;
  },

  zorelle_sound_play__deps: ['$ZW', '$ZWSound'],
  zorelle_sound_play: function(index, channel, maxMs) {
    var url = ZWSound.sounds[index];
    var buffer = url ? ZW.page().sounds[url] : null;
    var ctx = ZW.page().audioContext();
    if (!buffer || !ctx) return;
    if (channel < 0) {
      // A free-channel play takes an idle unreserved channel, or the one that started first.
      var pick = 16;
      for (var n = 16; n < 32; ++n) {
        if (!ZWSound.channel(n).source) { pick = n; break; }
        if (ZWSound.channel(n).start < ZWSound.channel(pick).start) pick = n;
      }
      channel = pick;
    }
    var c = ZWSound.channel(channel);
    ZWSound.silence(c);
    var source = ctx.createBufferSource();
    source.buffer = buffer;
    source.connect(ZWSound.gainOf(c));
    source.onended = function() {
      if (c.source === source) c.source = null;
    };
    source.start();
    if (maxMs >= 0) source.stop(ctx.currentTime + maxMs / 1000);
    c.source = source;
    c.start = performance.now();
  },

  zorelle_sound_volume__deps: ['$ZW', '$ZWSound'],
  zorelle_sound_volume: function(channel, volume) {
    var c = ZWSound.channel(channel);
    c.volume = volume;
    if (!c.gain) return;
    var now = c.gain.context.currentTime;
    c.gain.gain.cancelScheduledValues(now);
    c.gain.gain.setValueAtTime(volume, now);
  },

  zorelle_sound_fade__deps: ['$ZW', '$ZWSound'],
  zorelle_sound_fade: function(channel, ms) {
    var c = ZWSound.channel(channel);
    if (!c.source) return;
    var now = c.gain.context.currentTime;
    // From the channel's volume (what a play starts at), down to silence, then stopped.
    c.gain.gain.cancelScheduledValues(now);
    c.gain.gain.setValueAtTime(c.volume, now);
    c.gain.gain.linearRampToValueAtTime(0, now + ms / 1000);
    c.source.stop(now + ms / 1000);
  },

  zorelle_sound_halt__deps: ['$ZWSound'],
  zorelle_sound_halt: function(channel) {
    ZWSound.silence(ZWSound.channel(channel));
  },

  zorelle_sound_pause__deps: ['$ZW', '$ZWSound'],
  zorelle_sound_pause: function(paused) {
    ZWSound.paused = paused !== 0;
    ZW.page().setAudioPaused(ZWSound.paused);
  },
});

// Web Audio: the decoded sounds and one gain node per game channel, all through one master gain
// that the sound switch turns down, on the audio context the page opens at the first touch or
// key. Caps and fades are set on the audio context's clock, which stands still while the page
// is hidden, as the game's sound clock does.

mergeInto(LibraryManager.library, {
  $ZWSound__deps: ['$ZW'],
  $ZWSound: {
    sounds: [],
    count: 0,  // the game's channels, as C++ hands them over (zorelle_sound_channels)
    channels: [],
    master: null,
    paused: false,
    muted: false,

    // Sound channels, as many as the game's: each gets its gain node with its first sound;
    // until then (and before the audio context is open) a channel only keeps its volume.
    channel: function(n) {
      while (ZWSound.channels.length < ZWSound.count) {
        ZWSound.channels.push({gain: null, source: null, volume: 1, ends: 0, until: 0});
      }
      return ZWSound.channels[n];
    },

    // The master gain, made with the first channel's gain node.
    output: function(ctx) {
      if (!ZWSound.master) {
        ZWSound.master = ctx.createGain();
        ZWSound.master.gain.value = ZWSound.muted ? 0 : 1;
        ZWSound.master.connect(ctx.destination);
        // For the browser tests: what sounds now, on the audio clock, and when each channel's
        // last sound is due to end on it (one gone before then was cut short).
        ZW.page().sound = function() {
          var live = [], until = {};
          ZWSound.channels.forEach(function(c, n) {
            if (c.source) live.push(n + 1);
            if (c.until) until[n + 1] = c.until;
          });
          return {live: live, until: until, gain: ZWSound.master.gain.value,
                  time: ctx.currentTime, state: ctx.state};
        };
      }
      return ZWSound.master;
    },

    gainOf: function(c) {
      var ctx = ZW.page().audio.context();
      if (!c.gain && ctx) {
        c.gain = ctx.createGain();
        c.gain.gain.value = c.volume;
        c.gain.connect(ZWSound.output(ctx));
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
    var buffer = f ? ZW.page().sounds.buffer(f.url) : null;
    return buffer ? buffer.duration * 1000 : -1;
  },

  zorelle_sound_play__deps: ['$ZW', '$ZWSound'],
  // On the channel the game picked (0-based).
  zorelle_sound_play: function(index, channel, maxMs) {
    var url = ZWSound.sounds[index];
    var page = ZW.page();
    var buffer = url ? page.sounds.buffer(url) : null;
    // One given up on is fetched again, to play from the next time on.
    if (!buffer && url) page.sounds.retry(url);
    var ctx = page.audio.context();
    if (!buffer || !ctx) return;
    var c = ZWSound.channel(channel);
    ZWSound.silence(c);
    var source = ctx.createBufferSource();
    source.buffer = buffer;
    source.connect(ZWSound.gainOf(c));
    source.onended = function() {
      if (c.source === source) c.source = null;
    };
    source.start();
    // A stop called again replaces the one before: a sound ends at its last stop, or its end.
    c.ends = ctx.currentTime + buffer.duration;
    c.until = c.ends;
    if (maxMs >= 0) {
      c.until = Math.min(c.ends, ctx.currentTime + maxMs / 1000);
      source.stop(c.until);
    }
    c.source = source;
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
    c.until = Math.min(c.ends, now + ms / 1000);
    c.source.stop(c.until);
  },

  zorelle_sound_halt__deps: ['$ZWSound'],
  zorelle_sound_halt: function(channel) {
    ZWSound.silence(ZWSound.channel(channel));
  },

  zorelle_sound_channels__deps: ['$ZWSound'],
  zorelle_sound_channels: function(count) {
    ZWSound.count = count;
  },

  zorelle_sound_mute__deps: ['$ZWSound'],
  // Before the first gain node exists, only remembered: the master is made muted.
  zorelle_sound_mute: function(muted) {
    ZWSound.muted = muted !== 0;
    if (!ZWSound.master) return;
    var gain = ZWSound.master.gain;
    var now = ZWSound.master.context.currentTime;
    gain.cancelScheduledValues(now);
    gain.setValueAtTime(ZWSound.muted ? 0 : 1, now);
  },

  zorelle_sound_pause__deps: ['$ZW', '$ZWSound'],
  zorelle_sound_pause: function(paused) {
    ZWSound.paused = paused !== 0;
    ZW.page().audio.setPaused(ZWSound.paused);
  },
});

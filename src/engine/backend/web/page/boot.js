// Loads what the game needs before it starts (the list of served files, the two fonts, the
// sounds and the question bank), starts it, and passes the page's events to it.
'use strict';

(function() {
  var canvas = document.getElementById('screen');
  var loading = document.getElementById('loading');
  var message = document.getElementById('message');

  // ?trace prints the platform's trace lines to the console, ?seed=N seeds the praise line.
  var params = new URLSearchParams(location.search);
  var args = [];
  if (params.has('trace')) args.push('--trace');
  var seed = params.get('seed');
  if (seed !== null && /^[0-9]{1,19}$/.test(seed)) args.push('--seed', seed);

  function fail(text) {
    loading.classList.add('failed');
    loading.classList.remove('done');
    message.textContent = text;
  }

  // The canvas in device pixels: its CSS size times the device pixel ratio.
  function fit() {
    var r = canvas.getBoundingClientRect();
    var dpr = window.devicePixelRatio || 1;
    var w = Math.max(1, Math.round(r.width * dpr)), h = Math.max(1, Math.round(r.height * dpr));
    if (canvas.width === w && canvas.height === h) return false;
    canvas.width = w;
    canvas.height = h;
    return true;
  }
  fit();

  var AudioContextClass = window.AudioContext || window.webkitAudioContext;
  var page = {
    canvas: canvas,
    files: {},
    sounds: {},
    fontFiles: {},    // the game's font names to their files
    familyOfFile: {}, // font files to their @font-face families
    faces: {},        // families to their FontFace
    framesDrawn: 0,
    audio: AudioContextClass ? new AudioContextClass() : null,
    unlocked: false,
    audioPaused: false,
    started: false,
    onFirstFrame: function() {
      fontsLater = Promise.all(laterFonts.map(function(load) { return load(); }));
      canvas.classList.add('ready');
      loading.classList.add('done');
      document.documentElement.dataset.ready = 'true';
    },
    // Every image this screen uses has arrived: now cache the whole site for offline play, so
    // the first visit is neither slowed down by it nor fetches a file twice.
    onPrefetched: function() {
      fontsLater.catch(function() {}).then(function() {
        if (!('serviceWorker' in navigator)) return;
        navigator.serviceWorker.register('sw.js').catch(function(e) {
          console.warn('zorelle: no offline play: ' + e.message);
        });
      });
    },
    // Sound is suspended while the page is hidden, and until the first touch allows it.
    setAudioPaused: function(paused) {
      page.audioPaused = paused;
      if (!page.audio) return;
      if (paused) page.audio.suspend();
      else if (page.unlocked) page.audio.resume();
    },
    openUrl: function(url) {
      location.href = url;
    },
  };
  if (!page.audio) {
    // No Web Audio at all: the game plays silently.
    page.audio = {currentTime: 0, destination: null, suspend: function() {}, resume: function() {},
                  createGain: function() {
                    return {gain: {value: 1, cancelScheduledValues: function() {},
                                   setValueAtTime: function() {}, linearRampToValueAtTime: function() {}},
                            connect: function() {}};
                  }};
  }

  function unlockAudio() {
    if (page.unlocked) return;
    page.unlocked = true;
    if (!page.audioPaused && page.audio.resume) page.audio.resume();
  }

  function get(url, as) {
    return fetch(url).then(function(r) {
      if (!r.ok) throw new Error(url + ': ' + r.status + ' ' + r.statusText);
      return r[as]();
    });
  }

  var filesLoaded = get('assets/files.json', 'json').then(function(list) {
    page.files = list.files;
    page.version = list.version;
    return list.files;
  });

  // The praise line's font is drawn only on the celebration screen and never measured for
  // layout, so it may arrive after the title screen: the page's first bytes stay few.
  var LATER_FONTS = ['fonts/CabinSketch-Bold.ttf'];
  var laterFonts = [];
  var fontsLater = Promise.resolve();

  // Each font's family is known at once; its texts are drawn once its face reports loaded
  // (document.fonts.check() says yes even for families no @font-face declares).
  function fontFace(name, entry) {
    var file = name.replace(/^fonts\//, '');
    var family = 'zorelle-' + file.replace(/\.[a-z0-9]+$/i, '');
    var face = new FontFace(family, 'url(' + entry.url + ')');
    document.fonts.add(face);
    page.familyOfFile[file] = family;
    page.faces[family] = face;
    return function() {
      return face.load().then(function() {
        if (Module._zorelle_on_asset_ready) Module._zorelle_on_asset_ready();
      });
    };
  }

  function loadSound(entry) {
    return get(entry.url, 'arrayBuffer').then(function(bytes) {
      return new Promise(function(resolve, reject) {
        page.audio.decodeAudioData(bytes, resolve, reject);
      });
    }).then(function(buffer) {
      page.sounds[entry.url] = buffer;
    }).catch(function(e) {
      // The game plays on without a sound it cannot decode.
      console.warn('zorelle: cannot decode ' + entry.url + ': ' + (e && e.message || e));
    });
  }

  function loadAll(files) {
    var jobs = [];
    Object.keys(files).forEach(function(name) {
      var entry = files[name];
      if (/^fonts\/.*\.(woff2?|ttf|otf)$/i.test(name)) {
        var load = fontFace(name, entry);
        if (LATER_FONTS.indexOf(name) >= 0) laterFonts.push(load);
        else jobs.push(load());
      }
      else if (/\.mp3$/.test(name) && page.audio.decodeAudioData) jobs.push(loadSound(entry));
    });
    jobs.push(get(files['questions.json'].url, 'arrayBuffer').then(function(bytes) {
      Module.FS.mkdir('/assets');
      Module.FS.writeFile('/assets/questions.json', new Uint8Array(bytes));
    }));
    return Promise.all(jobs);
  }

  window.Module = {
    arguments: args,
    canvas: canvas,
    zorelle: page,
    print: function(line) { console.log(line); },
    printErr: function(line) {
      console.error(line);
      if (!page.started && /^zorelle: /.test(line)) fail('The game could not start.');
    },
    preRun: [function() {
      Module.addRunDependency('zorelle-assets');
      filesLoaded.then(loadAll).then(function() {
        Module.removeRunDependency('zorelle-assets');
      }).catch(function(e) {
        console.error('zorelle: ' + e.message);
        fail('The game could not be loaded. Check the connection and reload.');
      });
    }],
    postRun: [function() { page.started = true; }],
  };

  // Touches, the mouse and a pen all arrive as pointer events: one press per tap, from the
  // primary pointer only.
  var active = null;
  function at(e) {
    var r = canvas.getBoundingClientRect();
    return [(e.clientX - r.left) * canvas.width / r.width,
            (e.clientY - r.top) * canvas.height / r.height];
  }
  function send(what, e) {
    var p = at(e);
    if (Module._zorelle_on_pointer) Module._zorelle_on_pointer(what, p[0], p[1]);
  }
  canvas.addEventListener('pointerdown', function(e) {
    e.preventDefault();
    if (!e.isPrimary || active !== null || (e.pointerType === 'mouse' && e.button !== 0)) return;
    active = e.pointerId;
    if (canvas.setPointerCapture) canvas.setPointerCapture(e.pointerId);
    canvas.focus({preventScroll: true});
    send(0, e);
  });
  canvas.addEventListener('pointermove', function(e) {
    if (e.pointerId === active) send(1, e);
  });
  canvas.addEventListener('pointerup', function(e) {
    if (e.pointerId !== active) return;
    active = null;
    // A release is a user gesture the browser lets sound start on.
    unlockAudio();
    send(2, e);
  });
  canvas.addEventListener('pointercancel', function(e) {
    if (e.pointerId !== active) return;
    active = null;
    send(3, e);
  });
  // No scrolling, pinch or double-tap zoom, long-press menu or selection anywhere on the page;
  // cancelling the touch events also stops the mouse events browsers make up from them.
  ['touchstart', 'touchmove', 'touchend', 'touchcancel'].forEach(function(type) {
    document.addEventListener(type, function(e) {
      if (type === 'touchend') unlockAudio();
      if (e.cancelable) e.preventDefault();
    }, {passive: false});
  });
  ['contextmenu', 'selectstart', 'dblclick', 'gesturestart', 'dragstart'].forEach(function(type) {
    document.addEventListener(type, function(e) { e.preventDefault(); });
  });
  // Keys play as on the desktop: answers on 1-4 and A-D, lifelines on S, R, H, START and NEXT on
  // Enter or Space, the dialogs' P, C, Y, N and Esc, M for sound. Shortcuts with Ctrl, Alt or
  // Meta, and the function keys, stay the browser's.
  function keyCode(e) {
    if (e.ctrlKey || e.altKey || e.metaKey) return 0;
    var digit = /^(?:Digit|Numpad)([0-9])$/.exec(e.code || '');
    if (digit) return 48 + Number(digit[1]);  // by position, so no Shift is needed
    if (e.key && e.key.length === 1 && /[a-z]/i.test(e.key)) return e.key.toLowerCase().charCodeAt(0);
    if (e.key === 'Enter') return 13;
    if (e.key === ' ' || e.key === 'Spacebar') return 32;
    if (e.key === 'Escape' || e.key === 'Esc') return 27;
    return 0;
  }
  function onKey(down) {
    return function(e) {
      var code = keyCode(e);
      if (!code) return;
      e.preventDefault();
      if (down) unlockAudio();
      if (Module._zorelle_on_key) Module._zorelle_on_key(down ? 1 : 0, code);
    };
  }
  document.addEventListener('keydown', onKey(true));
  document.addEventListener('keyup', onKey(false));
  window.addEventListener('blur', function() {
    if (Module._zorelle_on_blur) Module._zorelle_on_blur();
  });

  // A rotation or a resize rescales the content area, as the desktop window does.
  function resized() {
    if (fit() && Module._zorelle_on_resize) Module._zorelle_on_resize(canvas.width, canvas.height);
  }
  window.addEventListener('resize', resized);
  window.addEventListener('orientationchange', resized);
  if (window.ResizeObserver) new ResizeObserver(resized).observe(canvas);

  document.addEventListener('visibilitychange', function() {
    if (Module._zorelle_on_visibility) Module._zorelle_on_visibility(document.hidden ? 1 : 0);
  });

  var script = document.createElement('script');
  script.src = 'zorelle.js';
  script.onerror = function() { fail('The game could not be loaded. Check the connection and reload.'); };
  document.body.appendChild(script);
})();

// Loads what the game needs before it starts (the list of served files, the two fonts, the
// sounds and the question bank), starts it, and passes the page's events to it. Each step is
// one function; start() at the bottom runs them in order.
'use strict';

(function() {
  var FAILED_TO_LOAD = 'The game could not be loaded. Check the connection and reload.';
  // The praise line's font is drawn only on the celebration screen and never measured for
  // layout, so it may arrive after the title screen: the page's first bytes stay few.
  var LATER_FONTS = ['fonts/CabinSketch-Bold.ttf'];

  // ?trace prints the platform's trace lines to the console, ?seed=N seeds the praise line.
  function readArguments() {
    var params = new URLSearchParams(location.search);
    var args = [];
    if (params.has('trace')) args.push('--trace');
    var seed = params.get('seed');
    if (seed !== null && /^[0-9]{1,19}$/.test(seed)) args.push('--seed', seed);
    return args;
  }

  // The loading screen turns into the page's own message.
  function fail(text) {
    var loading = document.getElementById('loading');
    loading.classList.add('failed');
    loading.classList.remove('done');
    document.getElementById('message').textContent = text;
  }

  // The canvas in device pixels: its CSS size times the device pixel ratio.
  function fit(canvas) {
    var r = canvas.getBoundingClientRect();
    var dpr = window.devicePixelRatio || 1;
    var w = Math.max(1, Math.round(r.width * dpr)), h = Math.max(1, Math.round(r.height * dpr));
    if (canvas.width === w && canvas.height === h) return false;
    canvas.width = w;
    canvas.height = h;
    return true;
  }

  // No Web Audio at all: the game plays silently.
  function silentAudio() {
    return {currentTime: 0, destination: null, suspend: function() {}, resume: function() {},
            createGain: function() {
              return {gain: {value: 1, cancelScheduledValues: function() {},
                             setValueAtTime: function() {}, linearRampToValueAtTime: function() {}},
                      connect: function() {}};
            }};
  }

  // What the game's library reads as Module.zorelle, and what it calls back.
  function createPage(canvas) {
    var AudioContextClass = window.AudioContext || window.webkitAudioContext;
    var page = {
      canvas: canvas,
      files: {},
      sounds: {},
      fontFiles: {},    // the game's font names to their files
      familyOfFile: {}, // font files to their @font-face families
      faces: {},        // families to their FontFace
      laterFonts: [],   // loaders of the fonts fetched after the first frame
      fontsLater: Promise.resolve(),
      framesDrawn: 0,
      audio: AudioContextClass ? new AudioContextClass() : silentAudio(),
      unlocked: false,
      audioPaused: false,
      started: false,
      onFirstFrame: function() {
        page.fontsLater = Promise.all(page.laterFonts.map(function(load) { return load(); }));
        canvas.classList.add('ready');
        document.getElementById('loading').classList.add('done');
        document.documentElement.dataset.ready = 'true';
      },
      // Every image this screen uses has arrived: now cache the whole site for offline play, so
      // the first visit is neither slowed down by it nor fetches a file twice.
      onPrefetched: function() {
        page.fontsLater.catch(function() {}).then(registerServiceWorker);
      },
      // Sound is suspended while the page is hidden, and until the first touch allows it.
      setAudioPaused: function(paused) {
        page.audioPaused = paused;
        if (paused) page.audio.suspend();
        else if (page.unlocked) page.audio.resume();
      },
      unlockAudio: function() {
        if (page.unlocked) return;
        page.unlocked = true;
        if (!page.audioPaused && page.audio.resume) page.audio.resume();
      },
      openUrl: function(url) {
        location.href = url;
      },
    };
    return page;
  }

  function registerServiceWorker() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('sw.js').catch(function(e) {
      console.warn('zorelle: no offline play: ' + e.message);
    });
  }

  function get(url, as) {
    return fetch(url).then(function(r) {
      if (!r.ok) throw new Error(url + ': ' + r.status + ' ' + r.statusText);
      return r[as]();
    });
  }

  function loadFileList(page) {
    return get('assets/files.json', 'json').then(function(list) {
      page.files = list.files;
      page.version = list.version;
      return list.files;
    });
  }

  // Each font's family is known at once; its texts are drawn once its face reports loaded
  // (document.fonts.check() says yes even for families no @font-face declares).
  function fontFace(page, name, entry) {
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

  function loadSound(page, entry) {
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

  function loadQuestions(files) {
    return get(files['questions.json'].url, 'arrayBuffer').then(function(bytes) {
      Module.FS.mkdir('/assets');
      Module.FS.writeFile('/assets/questions.json', new Uint8Array(bytes));
    });
  }

  // The fonts (but the later ones), the sounds and the question bank, all at once.
  function loadAll(page, files) {
    var jobs = [];
    Object.keys(files).forEach(function(name) {
      var entry = files[name];
      if (/^fonts\/.*\.(woff2?|ttf|otf)$/i.test(name)) {
        var load = fontFace(page, name, entry);
        if (LATER_FONTS.indexOf(name) >= 0) page.laterFonts.push(load);
        else jobs.push(load());
      }
      else if (/\.mp3$/.test(name) && page.audio.decodeAudioData) jobs.push(loadSound(page, entry));
    });
    jobs.push(loadQuestions(files));
    return Promise.all(jobs);
  }

  // The settings of the compiled game (zorelle.js reads window.Module when it runs): it starts
  // once everything loadAll fetches is in.
  function createModule(page, args, filesLoaded) {
    return {
      arguments: args,
      canvas: page.canvas,
      zorelle: page,
      print: function(line) { console.log(line); },
      printErr: function(line) {
        console.error(line);
        if (!page.started && /^zorelle: /.test(line)) fail('The game could not start.');
      },
      preRun: [function() {
        Module.addRunDependency('zorelle-assets');
        filesLoaded.then(function(files) { return loadAll(page, files); }).then(function() {
          Module.removeRunDependency('zorelle-assets');
        }).catch(function(e) {
          console.error('zorelle: ' + e.message);
          fail(FAILED_TO_LOAD);
        });
      }],
      postRun: [function() { page.started = true; }],
    };
  }

  // Touches, the mouse and a pen all arrive as pointer events: one press per tap, from the
  // primary pointer only.
  function listenToPointers(page) {
    var canvas = page.canvas;
    var active = null;
    function send(what, e) {
      var r = canvas.getBoundingClientRect();
      var x = (e.clientX - r.left) * canvas.width / r.width;
      var y = (e.clientY - r.top) * canvas.height / r.height;
      if (Module._zorelle_on_pointer) Module._zorelle_on_pointer(what, x, y);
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
      page.unlockAudio();
      send(2, e);
    });
    canvas.addEventListener('pointercancel', function(e) {
      if (e.pointerId !== active) return;
      active = null;
      send(3, e);
    });
  }

  // No scrolling, pinch or double-tap zoom, long-press menu or selection anywhere on the page;
  // cancelling the touch events also stops the mouse events browsers make up from them.
  function blockBrowserGestures(page) {
    ['touchstart', 'touchmove', 'touchend', 'touchcancel'].forEach(function(type) {
      document.addEventListener(type, function(e) {
        if (type === 'touchend') page.unlockAudio();
        if (e.cancelable) e.preventDefault();
      }, {passive: false});
    });
    ['contextmenu', 'selectstart', 'dblclick', 'gesturestart', 'dragstart'].forEach(function(type) {
      document.addEventListener(type, function(e) { e.preventDefault(); });
    });
  }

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

  function listenToKeys(page) {
    function onKey(down) {
      return function(e) {
        var code = keyCode(e);
        if (!code) return;
        e.preventDefault();
        if (down) page.unlockAudio();
        if (Module._zorelle_on_key) Module._zorelle_on_key(down ? 1 : 0, code);
      };
    }
    document.addEventListener('keydown', onKey(true));
    document.addEventListener('keyup', onKey(false));
    window.addEventListener('blur', function() {
      if (Module._zorelle_on_blur) Module._zorelle_on_blur();
    });
  }

  // A rotation or a resize rescales the content area, as the desktop window does.
  function listenToResizes(page) {
    var canvas = page.canvas;
    function resized() {
      if (fit(canvas) && Module._zorelle_on_resize) {
        Module._zorelle_on_resize(canvas.width, canvas.height);
      }
    }
    window.addEventListener('resize', resized);
    window.addEventListener('orientationchange', resized);
    if (window.ResizeObserver) new ResizeObserver(resized).observe(canvas);
  }

  function listenToVisibility() {
    document.addEventListener('visibilitychange', function() {
      if (Module._zorelle_on_visibility) Module._zorelle_on_visibility(document.hidden ? 1 : 0);
    });
  }

  // The compiled game, which starts itself once its run dependencies are in.
  function loadGame() {
    var script = document.createElement('script');
    script.src = 'zorelle.js';
    script.onerror = function() { fail(FAILED_TO_LOAD); };
    document.body.appendChild(script);
  }

  function start() {
    var canvas = document.getElementById('screen');
    fit(canvas);
    var page = createPage(canvas);
    window.Module = createModule(page, readArguments(), loadFileList(page));
    listenToPointers(page);
    blockBrowserGestures(page);
    listenToKeys(page);
    listenToResizes(page);
    listenToVisibility();
    loadGame();
  }

  start();
})();

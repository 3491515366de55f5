// Loads what the game needs before it starts (the list of served files, the click and the
// question bank), starts it, and passes the page's events to it. The title screen's images are
// asked for first and painted by the page (poster.js) as soon as they are in; then the code
// streams and compiles; the other files follow the game's first frame (question 1's first).
// Touches and keys wait until the game has question 1's files. Each step is one function;
// start() at the bottom runs them in order.
'use strict';

(function() {
  var FAILED_TO_LOAD = 'The game could not be loaded. Check the connection and reload.';
  var NO_GRAPHICS = 'This browser cannot draw the game (it has no WebGL). Turn on hardware ' +
                    'acceleration or try another browser, then reload.';

  // ?trace prints the platform's trace lines to the console, ?seed=N seeds the praise line.
  function readArguments() {
    var params = new URLSearchParams(location.search);
    var args = [];
    if (params.has('trace')) args.push('--trace');
    var seed = params.get('seed');
    if (seed !== null && /^[0-9]{1,19}$/.test(seed)) args.push('--seed', seed);
    return args;
  }

  // The loading screen turns into the page's own message, with a button that reloads.
  function fail(text) {
    var loading = document.getElementById('loading');
    loading.classList.add('failed');
    loading.classList.remove('done');
    document.getElementById('message').textContent = text;
    var reload = document.getElementById('reload');
    reload.hidden = false;
    reload.onclick = function() { location.reload(); };
    document.documentElement.dataset.failed = 'true';
    var said = document.getElementById('said');
    if (said) said.textContent = text;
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

  // Images are fetched and decoded off the main thread, each once; the library uploads them.
  // One that fails to arrive or to decode (cut off on the way) is fetched again RETRIES times,
  // RETRY_MS apart, past any cache. The bytes stay, to make the texture again for a new GL
  // context (load.again).
  var RETRIES = 2, RETRY_MS = 300;
  var BITMAP = {premultiplyAlpha: 'premultiply', colorSpaceConversion: 'none'};
  function bitmapLoader() {
    var bitmaps = {}, blobs = {};
    function attempt(url, left, again) {
      return fetch(url, again ? {cache: 'no-store'} : undefined).then(function(r) {
        if (!r.ok) throw new Error(r.status + ' ' + r.statusText);
        return r.blob();
      }).then(function(blob) {
        return createImageBitmap(blob, BITMAP).then(function(bitmap) {
          blobs[url] = blob;
          return bitmap;
        });
      }).catch(function(err) {
        if (left <= 0) throw err;
        return new Promise(function(resolve) { setTimeout(resolve, RETRY_MS); }).then(function() {
          return attempt(url, left - 1, true);
        });
      });
    }
    function load(url) {
      if (!bitmaps[url]) {
        bitmaps[url] = attempt(url, RETRIES, false);
        bitmaps[url].catch(function() {});
      }
      return bitmaps[url];
    }
    // A fresh bitmap of an image that has arrived before.
    load.again = function(url) {
      return blobs[url] ? createImageBitmap(blobs[url], BITMAP)
                        : Promise.reject(new Error('never arrived'));
    };
    return load;
  }

  // The module compiled while it streams in.
  function compileGame() {
    var compiled = WebAssembly.compileStreaming ?
        WebAssembly.compileStreaming(fetch('zorelle.wasm')) :
        fetch('zorelle.wasm').then(function(r) { return r.arrayBuffer(); })
            .then(WebAssembly.compile);
    compiled.catch(function() {});
    return compiled;
  }

  // What the game's library reads as Module.zorelle, and what it calls back.
  function createPage(canvas) {
    var AudioContextClass = window.AudioContext || window.webkitAudioContext;
    var OfflineContextClass = window.OfflineAudioContext || window.webkitOfflineAudioContext;
    var audio = null;
    var held = [];  // touches and keys waiting for the game and question 1's files
    var loading = document.getElementById('loading');
    var page = {
      canvas: canvas,
      files: {},
      order: {beforeTitle: [], question: []},
      sounds: {},
      soundFailed: {},  // sounds the browser could not decode
      fontFiles: {},    // the game's font names to their files
      familyOfFile: {}, // font files to their @font-face families
      faces: {},        // families to their FontFace
      fonts: {},        // font files to their loaders
      laterFiles: [],   // loaders of the fonts and sounds fetched after the first frame
      questionFonts: Promise.resolve(),
      later: Promise.resolve(),
      bitmap: bitmapLoader(),
      // Sounds are decoded by an offline context, which costs nothing to make.
      decoder: OfflineContextClass ? new OfflineContextClass(2, 1, 44100) : null,
      framesDrawn: 0,
      // With ?trace, each line printed as {text, at: the game's time in ms, frames: framesDrawn
      // then}: when the rules said it, however late a busy page got there.
      printed: null,
      poster: null,     // the page's own title until the game's first frame
      firstFrame: false,
      waiting: false,   // the last frame lacked a file still on its way
      questionReady: false,
      unlocked: false,
      audioPaused: false,
      started: false,
      // Opening the sound device holds the main thread for tens of milliseconds, so it waits
      // for the first touch or key (no sound may start before one anyway). Null without Web
      // Audio: the game plays silently.
      audioContext: function() {
        if (!audio && AudioContextClass) {
          audio = new AudioContextClass();
          if (page.audioPaused || !page.unlocked) audio.suspend();
        }
        return audio;
      },
      onFirstFrame: function() {
        page.firstFrame = true;
        canvas.classList.add('ready');
        if (page.poster) page.poster.remove();
        // A touch held since before the game ran keeps the loading state up.
        if (!held.length) loading.classList.add('done');
        page.showsTitle('game');
        document.documentElement.dataset.ready = 'true';
        // Question 1's font first, then what the other screens use.
        page.questionFonts = Promise.all(page.order.question.filter(isFont).map(function(name) {
          return page.fonts[name]();
        }));
        page.later = page.questionFonts.catch(function() {}).then(function() {
          return Promise.all(page.laterFiles.map(function(load) { return load(); }));
        });
      },
      // Question 1's images are on the GPU: once its font is in too, held touches and keys go
      // through in order.
      onQuestionReady: function() {
        page.questionFonts.catch(function() {}).then(function() {
          page.questionReady = true;
          if (held.length) loading.classList.add('done');
          held.splice(0).forEach(function(job) { job(); });
        });
      },
      // The title is on the screen, painted by the page or by the game: the first of the two
      // is what a player sees first (data-title says which).
      showsTitle: function(by) {
        if (!document.documentElement.dataset.title) document.documentElement.dataset.title = by;
      },
      // What the game is told of a touch or a key: at once, or once the game runs and has
      // question 1's files (on the loading screen until then), so that a press on the page's
      // own title is neither lost nor opens a screen half drawn.
      deliver: function(job) {
        if (page.questionReady) return job();
        if (!document.documentElement.dataset.title) return;  // nothing to press on yet
        if (!held.length) {
          document.getElementById('message').textContent = 'Loading…';
          loading.classList.remove('done');
        }
        held.push(job);
      },
      // Every image this screen uses has arrived: now cache the whole site for offline play, so
      // the first visit is neither slowed down by it nor fetches a file twice.
      onPrefetched: function() {
        page.later.catch(function() {}).then(registerServiceWorker);
      },
      // Sound is suspended while the page is hidden, and until the first touch allows it.
      setAudioPaused: function(paused) {
        page.audioPaused = paused;
        if (!audio) return;
        if (paused) audio.suspend();
        else if (page.unlocked) audio.resume();
      },
      // A release or a key is a gesture the browser lets sound start on.
      unlockAudio: function() {
        if (page.unlocked) return;
        page.unlocked = true;
        if (!page.audioPaused && page.audioContext()) audio.resume();
      },
      openUrl: function(url) {
        location.href = url;
      },
      onNoGraphics: function() {
        console.error('zorelle: no WebGL');
        fail(NO_GRAPHICS);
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
      page.order = list.order;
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
        if (page.waiting && Module._zorelle_on_asset_ready) Module._zorelle_on_asset_ready();
      });
    };
  }

  function loadSound(page, entry) {
    return get(entry.url, 'arrayBuffer').then(function(bytes) {
      return new Promise(function(resolve, reject) {
        page.decoder.decodeAudioData(bytes, resolve, reject);
      });
    }).then(function(buffer) {
      page.sounds[entry.url] = buffer;
    }).catch(function(e) {
      // The game plays on without a sound it cannot decode.
      page.soundFailed[entry.url] = true;
      console.warn('zorelle: cannot decode ' + entry.url + ': ' + (e && e.message || e));
    });
  }

  function loadQuestions(files) {
    return get(files['questions.json'].url, 'arrayBuffer').then(function(bytes) {
      Module.FS.mkdir('/assets');
      Module.FS.writeFile('/assets/questions.json', new Uint8Array(bytes));
    });
  }

  function isFont(name) {
    return /^fonts\/.*\.(woff2?|ttf|otf)$/i.test(name);
  }

  // What start-up reads (the order's beforeTitle: the question bank and the click), all at
  // once; every other font and sound is set aside for after the first frame.
  function loadAll(page, files) {
    var jobs = [];
    var first = page.order.beforeTitle;
    Object.keys(files).forEach(function(name) {
      var entry = files[name];
      var load = null;
      if (isFont(name)) {
        load = page.fonts[name] = fontFace(page, name, entry);
        if (page.order.question.indexOf(name) >= 0) load = null;  // after the first frame, first
      } else if (/\.mp3$/.test(name) && page.decoder) {
        load = function() { return loadSound(page, entry); };
      }
      if (load) (first.indexOf(name) >= 0 ? jobs.push(load()) : page.laterFiles.push(load));
    });
    jobs.push(loadQuestions(files));
    return Promise.all(jobs);
  }

  // The settings of the compiled game (zorelle.js reads window.Module when it runs): it starts
  // once everything loadAll fetches is in.
  function createModule(page, args, filesLoaded, compiled) {
    return {
      arguments: args,
      canvas: page.canvas,
      zorelle: page,
      print: function(line) {
        if (page.printed) {
          var time = window.Module['_zorelle_game_time'];
          page.printed.push({text: line, at: time ? time() : 0, frames: page.framesDrawn});
        }
        console.log(line);
      },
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
      // The module compiled while it arrived.
      instantiateWasm: function(imports, done) {
        compiled.then(function(module) {
          return WebAssembly.instantiate(module, imports);
        }).then(function(instance) {
          done(instance);
        }).catch(function(e) {
          console.error('zorelle: ' + e.message);
          fail(FAILED_TO_LOAD);
        });
        return {};
      },
      // The compiled game stopped before it had started.
      onAbort: function() {
        if (!page.started) fail(FAILED_TO_LOAD);
      },
    };
  }

  // Touches, the mouse and a pen all arrive as pointer events: one press per tap, from the
  // primary pointer only. They are taken on the whole game surface, the elements over the
  // canvas for screen readers included, at their place on the canvas.
  function listenToPointers(page) {
    var canvas = page.canvas;
    var surface = document.getElementById('stage');
    var active = null;
    // Where the touch is now; the game may hear of it later (page.deliver).
    function send(what, e) {
      var r = canvas.getBoundingClientRect();
      var x = (e.clientX - r.left) * canvas.width / r.width;
      var y = (e.clientY - r.top) * canvas.height / r.height;
      page.deliver(function() {
        if (Module._zorelle_on_pointer) Module._zorelle_on_pointer(what, x, y);
      });
    }
    surface.addEventListener('pointerdown', function(e) {
      e.preventDefault();
      if (!e.isPrimary || active !== null || (e.pointerType === 'mouse' && e.button !== 0)) return;
      active = e.pointerId;
      if (surface.setPointerCapture) surface.setPointerCapture(e.pointerId);
      page.audioContext();
      send(0, e);
    });
    surface.addEventListener('pointermove', function(e) {
      if (e.pointerId === active) send(1, e);
    });
    surface.addEventListener('pointerup', function(e) {
      if (e.pointerId !== active) return;
      active = null;
      // A release is a user gesture the browser lets sound start on.
      page.unlockAudio();
      // The click that follows this release is the same press (the mirror ignores it).
      page.pointerUpAt = performance.now();
      send(2, e);
    });
    surface.addEventListener('pointercancel', function(e) {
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
        if (type === 'touchstart') page.audioContext();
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
  // Meta, and the function keys, stay the browser's; a key's release always reaches the game, or
  // a key let go while Ctrl is held would stay down. Digits and letters go by their place on
  // the keyboard (so S is skip on a layout that types no Latin letters there).
  function keyCode(e, down) {
    if (down && (e.ctrlKey || e.altKey || e.metaKey)) return 0;
    var digit = /^(?:Digit|Numpad)([0-9])$/.exec(e.code || '');
    if (digit) return 48 + Number(digit[1]);  // by position, so no Shift is needed
    var letter = /^Key([A-Z])$/.exec(e.code || '');
    if (letter) return letter[1].toLowerCase().charCodeAt(0);
    if (!e.code && e.key && e.key.length === 1 && /[a-z]/i.test(e.key))
      return e.key.toLowerCase().charCodeAt(0);  // a browser that tells no place
    if (e.key === 'Enter') return 13;
    if (e.key === ' ' || e.key === 'Spacebar') return 32;
    if (e.key === 'Escape' || e.key === 'Esc') return 27;
    return 0;
  }

  function listenToKeys(page) {
    function onKey(down) {
      return function(e) {
        var code = keyCode(e, down);
        if (!code) return;
        // Enter and Space on a focused element over the canvas are the browser's: they click it.
        if ((code === 13 || code === 32) && e.target.closest && e.target.closest('#mirror')) return;
        e.preventDefault();
        if (down) page.unlockAudio();
        page.deliver(function() {
          if (Module._zorelle_on_key) Module._zorelle_on_key(down ? 1 : 0, code);
        });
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
      if (!fit(canvas)) return;
      if (Module._zorelle_on_resize) Module._zorelle_on_resize(canvas.width, canvas.height);
      else if (page.poster) page.poster.resized();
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

  // The title's pictures, fetched before anything else and painted by the page; the code
  // follows once they are in, so that on a slow line it does not share the line with them.
  function paintTitle(page) {
    page.poster = window.zorellePoster ? window.zorellePoster(page.canvas, page.bitmap) : null;
    if (!page.poster) return Promise.resolve();
    return page.poster.painted.then(function(painted) {
      if (!painted || page.firstFrame) return;
      page.showsTitle('poster');
      if (!document.documentElement.dataset.failed) {
        document.getElementById('loading').classList.add('done');
      }
    });
  }

  function start() {
    var canvas = document.getElementById('screen');
    fit(canvas);
    var page = createPage(canvas);
    var titlePainted = paintTitle(page);
    var files = loadFileList(page);
    var compiled = titlePainted.then(compileGame);
    var args = readArguments();
    if (args.indexOf('--trace') >= 0) page.printed = [];
    window.Module = createModule(page, args, files, compiled);
    listenToPointers(page);
    blockBrowserGestures(page);
    listenToKeys(page);
    listenToResizes(page);
    listenToVisibility();
    titlePainted.then(loadGame);
  }

  start();
})();

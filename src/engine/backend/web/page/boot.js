// Loads what the game needs before it starts (the list of served files, the click and the
// question bank), starts it, and passes the page's events to it. The title screen's images are
// asked for first and painted by the page (poster.js) as soon as they are in; then the code
// streams and compiles; the other files follow the game's first frame (question 1's first).
// Touches and keys wait until the game has question 1's files. Each step is one function;
// start() at the bottom runs them in order.
'use strict';

(function() {
  // The page's own texts in every language the site holds whole (texts.js, made from the
  // game's catalogues).
  var TEXTS = window.zorelleTexts || {};

  // The player's language: ?lang=LL where the site has it, else the first of the browser's
  // languages that it has, else English.
  function chooseLanguage() {
    var asked = new URLSearchParams(location.search).get('lang');
    var wanted = (asked ? [asked] : []).concat(navigator.languages || [navigator.language || '']);
    for (var i = 0; i < wanted.length; i++) {
      var code = String(wanted[i] || '').toLowerCase().split(/[-_]/)[0];
      if (/^[a-z]{2,3}$/.test(code) && TEXTS[code]) return code;
    }
    return 'en';
  }
  var LANGUAGE = chooseLanguage();
  var TEXT = TEXTS[LANGUAGE] || {};
  function text(key, english) {
    return TEXT[key] || english;
  }
  var FAILED_TO_LOAD = text('pageFailedToLoad',
                            'The game could not be loaded. Check the connection and reload.');
  var NO_GRAPHICS = text('pageNoGraphics',
                         'This browser cannot draw the game (it has no WebGL). Turn on hardware ' +
                         'acceleration or try another browser, then reload.');

  // The page speaks the player's language from its first paint: <html lang>, its title and
  // description, the loading screen and the manifest a home-screen install reads.
  function speakLanguage() {
    var root = document.documentElement;
    root.lang = LANGUAGE;
    if (TEXT.gameName) document.title = TEXT.gameName;
    var description = document.querySelector('meta[name=description]');
    if (description && TEXT.pageDescription) description.content = TEXT.pageDescription;
    var manifest = document.querySelector('link[rel=manifest]');
    if (manifest && LANGUAGE !== 'en') manifest.href = 'manifest-' + LANGUAGE + '.webmanifest';
    document.getElementById('message').textContent = text('pageLoading', 'Loading…');
    document.getElementById('reload').textContent = text('pageReload', 'Reload');
  }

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

  // Images are fetched (by the page's loader, loader.js) and decoded off the main thread, each
  // once while it stands; the library uploads them. One that fails to arrive or to decode (cut
  // off on the way) is tried again as every file is; one given up on is fetched afresh when it
  // is next asked for. The bytes stay, to make the texture again for a new GL context
  // (load.again).
  var BITMAP = {premultiplyAlpha: 'premultiply', colorSpaceConversion: 'none'};
  function bitmapLoader(loader) {
    var blobs = {};
    function load(url) {
      var p = loader.want(url, function(again) {
        return loader.fetch(url, again).then(function(r) { return r.blob(); }).then(function(blob) {
          return createImageBitmap(blob, BITMAP).then(function(bitmap) {
            blobs[url] = blob;
            return bitmap;
          });
        });
      });
      p.catch(function() {});
      return p;
    }
    // Whether the image was given up on (and is not being fetched again).
    load.failed = function(url) { return loader.failed(url); };
    // A fresh bitmap of an image that has arrived before.
    load.again = function(url) {
      return blobs[url] ? createImageBitmap(blobs[url], BITMAP)
                        : Promise.reject(new Error('never arrived'));
    };
    // The same, scaled to W x H pixels with the browser's best filter, as it is decoded.
    load.sized = function(url, w, h) {
      if (!blobs[url]) return Promise.reject(new Error('never arrived'));
      return createImageBitmap(blobs[url], {
        premultiplyAlpha: BITMAP.premultiplyAlpha,
        colorSpaceConversion: BITMAP.colorSpaceConversion,
        resizeWidth: w,
        resizeHeight: h,
        resizeQuality: 'high'
      });
    };
    return load;
  }

  // The module compiled while it streams in; a cut or stalled one is fetched again.
  function compileGame(loader) {
    var compiled = loader.retrying(function(again) {
      var response = loader.fetch('zorelle.wasm', again);
      return WebAssembly.compileStreaming ?
          WebAssembly.compileStreaming(response) :
          response.then(function(r) { return r.arrayBuffer(); }).then(WebAssembly.compile);
    });
    compiled.catch(function() {});
    return compiled;
  }

  // The served files (assets/files.json) and the page's loaders: every fetch (loader.js) and
  // the images, decoded off the main thread (bitmapLoader).
  function createFiles(loader) {
    var list = {};
    var order = {beforeTitle: [], question: []};
    return {
      loader: loader,
      bitmap: bitmapLoader(loader),
      listed: function(files) {
        list = files.files;
        order = files.order;
      },
      // The served file of an asset by its name ("title@2x.png"): {url, bytes}.
      entry: function(name) { return list[name]; },
      names: function() { return Object.keys(list); },
      // The names wanted before the title (beforeTitle) and for question 1 (question).
      order: function() { return order; },
    };
  }

  // Opening the sound device holds the main thread for tens of milliseconds, so it waits for
  // the first touch or key (no sound may start before one anyway); without Web Audio the game
  // plays silently. Sound is suspended while the page is hidden, and until a gesture allows it.
  function createAudio() {
    var AudioContextClass = window.AudioContext || window.webkitAudioContext;
    var context = null, unlocked = false, paused = false;
    var audio = {
      // The sound device, opened on the first call; null without Web Audio.
      context: function() {
        if (!context && AudioContextClass) {
          context = new AudioContextClass();
          if (paused || !unlocked) context.suspend();
        }
        return context;
      },
      setPaused: function(on) {
        paused = on;
        if (!context) return;
        if (on) context.suspend();
        else if (unlocked) context.resume();
      },
      // A release or a key is a gesture the browser lets sound start on.
      unlock: function() {
        if (unlocked) return;
        unlocked = true;
        if (!paused && audio.context()) context.resume();
      },
    };
    return audio;
  }

  // Touches and keys on their way to the game: at once, or once the game runs and has question
  // 1's files (on the loading screen until then), so that a press on the page's own title is
  // neither lost nor opens a screen half drawn. In order; each batch that may press a button
  // (all but moves) under the boxes' lock (shared_boxes.js), the ones that came while it waited
  // for the lock with it.
  function createPresses(boxes, loading) {
    var held = [];  // waiting for the game and question 1's files
    var queue = [];  // waiting for their turn: {job, free}
    var telling = false;  // some are being told under the boxes' lock
    var ready = false;  // question 1's files are in
    var lastUp = null;  // where the last pointer was released
    function run(q) {
      q.job();
    }
    function tell() {
      while (!telling && queue.length) {
        if (queue[0].free || !boxes) {
          run(queue.shift());
          continue;
        }
        telling = true;
        boxes.change(function() {
          queue.splice(0).forEach(run);
        }).then(function() {
          telling = false;
          tell();
        });
      }
    }
    return {
      // free: the press presses nothing (a move), so it needs no lock of its own.
      deliver: function(job, free) {
        var entry = {job: job, free: !!free};
        if (ready) {
          queue.push(entry);
          return tell();
        }
        if (!document.documentElement.dataset.title) return;  // nothing to press on yet
        if (!held.length) {
          document.getElementById('message').textContent = text('pageLoading', 'Loading…');
          loading.classList.remove('done');
        }
        held.push(entry);
      },
      // Question 1's files are in: the held presses go through, in order.
      release: function() {
        ready = true;
        if (held.length) loading.classList.add('done');
        queue.push.apply(queue, held.splice(0));
        tell();
      },
      ready: function() { return ready; },
      holding: function() { return held.length > 0; },
      // A click the browser makes of a pointer's release, at its point, is that same press.
      released: function(at) { lastUp = at; },
      lastRelease: function() { return lastUp; },
    };
  }

  // The title on the screen: the page's own picture of it (poster.js) until the game's first
  // frame, and the first of the two is what a player sees first (data-title says which).
  function createTitle(canvas, bitmap) {
    var poster = window.zorellePoster ? window.zorellePoster(canvas, bitmap) : null;
    var title = {
      // The spot a touch at canvas pixel (x, y) on the page's picture aims at, found again on
      // the screen as it is later (see poster.js); null without a picture.
      aim: function(x, y) { return poster ? poster.aim(x, y) : null; },
      // Resolves true once the page's picture is up.
      painted: poster ? poster.painted : Promise.resolve(false),
      resized: function() {
        if (poster) poster.resized();
      },
      // The game's first frame is up. A touch that comes before question 1's files still aims
      // by the title's places.
      remove: function() {
        if (poster) poster.remove();
      },
      shows: function(by) {
        if (!document.documentElement.dataset.title) document.documentElement.dataset.title = by;
      },
    };
    return title;
  }

  // The game's part of the page (Module.zorelle), one part per owner; the game's library
  // (library/*.js) reads each through its functions:
  //   canvas   the game's canvas
  //   language, text   the player's language, and the page's own texts in it
  //   files    the served files and the page's loaders (createFiles)
  //   fonts    the font faces, by family (createFonts)
  //   sounds   the decoded sounds (createSounds)
  //   audio    the sound device (createAudio)
  //   presses  touches and keys on their way to the game (createPresses)
  //   title    the page's own picture of the title (createTitle)
  //   start    the steps of start-up the game tells of (createStart)
  //   share    one more tap, and leaving for a link (createShare)
  //   boxes    the tabs' turns at the boxes (shared_boxes.js)
  //   frames   frames drawn, and whether the last lacked a file (library/paint.js)
  //   mirror   the elements for screen readers (library/access.js)
  // The browser tests read printed, framesDrawn, waiting, framePending, questionReady, faces,
  // prefetched and sound(), and replace openUrl (tests/web/README.md).
  function createPage(canvas, loader) {
    var loading = document.getElementById('loading');
    // The player's language, and text(key, english): the page's own text in it.
    var page = {canvas: canvas, language: LANGUAGE, text: text, files: createFiles(loader)};
    page.boxes = window.zorelleSharedBoxes ? window.zorelleSharedBoxes() : null;
    page.audio = createAudio();
    page.presses = createPresses(page.boxes, loading);
    page.title = createTitle(canvas, page.files.bitmap);
    page.start = createStart(page, loading);
    page.fonts = createFonts(page.files, function(late) {
      if (late && Module._zorelle_on_fonts_changed) Module._zorelle_on_fonts_changed();
      else if (page.frames) page.frames.assetReady();
    });
    page.sounds = createSounds(page.files, page.start);
    page.share = createShare(page);
    // With ?trace, each line printed as {text, at: the game's time in ms, frames: framesDrawn
    // then}: when the rules said it, however late a busy page got there.
    page.printed = null;
    page.openUrl = function(url) {
      location.href = url;
    };
    Object.defineProperties(page, {
      framesDrawn: {get: function() { return page.frames ? page.frames.drawn() : 0; }},
      waiting: {get: function() { return page.frames ? page.frames.waiting() : false; }},
      // A frame is asked for and not yet given: the screen is not settled, however long a busy
      // page waits for it.
      framePending: {get: function() { return page.frames ? page.frames.pending() : false; }},
      // Question 1's files are in: a press goes to the game at once.
      questionReady: {get: function() { return page.presses.ready(); }},
      faces: {get: function() { return page.fonts.faces(); }},
      prefetched: {get: function() { return page.start.prefetched(); }},
    });
    return page;
  }

  // The steps of start-up the game tells the page of, in their order, and what each lets go.
  function createStart(page, loading) {
    var firstFrame = false, started = false, prefetched = false;
    var questionFonts = Promise.resolve();  // question 1's fonts, fetched first
    var later = Promise.resolve();  // every other font and sound
    var laterFiles = [];  // their loads
    return {
      // A font or a sound for after the first frame.
      later: function(load) { laterFiles.push(load); },
      firstFrame: function() {
        firstFrame = true;
        page.canvas.classList.add('ready');
        page.title.remove();
        // A touch held since before the game ran keeps the loading state up.
        if (!page.presses.holding()) loading.classList.add('done');
        page.title.shows('game');
        document.documentElement.dataset.ready = 'true';
        // Everything up to the title is in (so the worker's copies cost 304s, not bytes): from
        // now on a launch offline gets at least as far again.
        registerServiceWorker().catch(function() {});
        // Question 1's font first, then what the other screens use.
        questionFonts = Promise.all(page.files.order().question.filter(isFont).map(function(name) {
          return page.fonts.load(name);
        }));
        later = questionFonts.catch(function() {}).then(function() {
          return Promise.all(laterFiles.map(function(load) { return load(); }));
        });
      },
      // Question 1's images are on the GPU: once its font is in too, held touches and keys go
      // through in order.
      questionReady: function() {
        questionFonts.catch(function() {}).then(page.presses.release);
      },
      // Every file the game fetches ahead has arrived: now the service worker keeps the rest
      // of the site for offline play, so the first visit is neither slowed down by it nor
      // fetches a file twice.
      allFetched: function() {
        prefetched = true;
        later.catch(function() {}).then(function() {
          return registerServiceWorker().then(function() {
            return navigator.serviceWorker.ready.then(function(r) {
              if (r.active) r.active.postMessage('keep the rest');
            });
          });
        }).catch(function() {});
      },
      noGraphics: function() {
        console.error('zorelle: no WebGL');
        fail(NO_GRAPHICS);
      },
      began: function() { started = true; },
      hasFirstFrame: function() { return firstFrame; },
      started: function() { return started; },
      prefetched: function() { return prefetched; },
    };
  }

  // Leaving the page for a link, and one more tap where the browser wants a fresh one (a share
  // from a tap that waited).
  function createShare(page) {
    return {
      open: function(url) { page.openUrl(url); },
      // Asks for one more tap (the button says what it is for), and runs action on it.
      askForTap: function(text, action) {
        var button = document.getElementById('again');
        button.textContent = text;
        button.hidden = false;
        button.onclick = function(e) {
          e.stopPropagation();
          button.hidden = true;
          action();
        };
        var said = document.getElementById('said');
        if (said) said.textContent = text;
      },
    };
  }

  // Once, at the game's first frame: the worker keeps what a launch needs up to the title at
  // once, the rest later.
  var registered = null;
  function registerServiceWorker() {
    if (!('serviceWorker' in navigator)) return Promise.reject(new Error('no service worker'));
    if (!registered) {
      registered = navigator.serviceWorker.register('sw.js');
      registered.catch(function(e) { console.warn('zorelle: no offline play: ' + e.message); });
    }
    return registered;
  }

  function loadFileList(page) {
    var listed = page.files.loader.get('assets/files.json', 'json').then(function(list) {
      page.files.listed(list);
      return page.files;
    });
    listed.catch(function() {});  // said once start-up waits for it
    return listed;
  }

  // Where an asset's line names it: by the game's path, as the game's own lines do.
  function gamePath(name) {
    return '/assets/' + name;
  }

  // Each font's family is known at once; its texts are drawn once it has arrived, or in the
  // browser's own font once it is given up on. A font that arrives later (tried again when a
  // new text needs it, or back online) is used from the next text drawn on; the game measures
  // texts afresh from then on. arrived(late) hears of each arrival, and of each font given up.
  function createFonts(files, arrived) {
    var faces = {};  // families to their state: {ready, givenUp, why, want()}
    var familyOfFile = {};
    var loads = {};  // font names to their loads
    function face(name, entry) {
      var file = name.replace(/^fonts\//, '');
      var family = 'zorelle-' + file.replace(/\.[a-z0-9]+$/i, '');
      var state = {ready: false, givenUp: false, why: ''};
      familyOfFile[file] = family;
      faces[family] = state;
      state.want = function() {
        if (state.ready) return Promise.resolve();
        var late = state.givenUp;
        return files.loader.want(entry.url, function(again) {
          return files.loader.fetch(entry.url, again).then(function(r) {
            return r.arrayBuffer();
          }).then(function(bytes) {
            return new FontFace(family, bytes).load();
          });
        }).then(function(loaded) {
          document.fonts.add(loaded);
          state.ready = true;
          arrived(late);
        }, function(e) {
          if (!state.givenUp) {
            state.givenUp = true;
            state.why = e && e.message || String(e);
            console.warn('assets: ' + gamePath(name) + ': ' + state.why +
                         '; drawn in the browser\'s sans-serif font');
            arrived(false);
          }
        });
      };
      return state.want;
    }
    return {
      // The load of a listed font (its family is known from now on).
      add: function(name, entry) { return loads[name] = face(name, entry); },
      load: function(name) { return loads[name](); },
      familyOf: function(file) { return familyOfFile[file]; },
      face: function(family) { return faces[family]; },
      faces: function() { return faces; },
      // Why a font file's texts are drawn in the browser's font, if they are.
      problem: function(file) {
        var state = faces[familyOfFile[file]];
        return state && state.givenUp && !state.ready ? state.why : '';
      },
      retry: function() {
        Object.keys(faces).forEach(function(family) {
          if (faces[family].givenUp) faces[family].want();
        });
      },
    };
  }

  // Sounds are decoded by an offline context, which costs nothing to make. A sound given up on
  // is not played; it is tried again the next time it would play.
  function createSounds(files, start) {
    var OfflineContextClass = window.OfflineAudioContext || window.webkitOfflineAudioContext;
    var decoder = OfflineContextClass ? new OfflineContextClass(2, 1, 44100) : null;
    var buffers = {};  // by url
    var failed = {};  // sounds given up on, to why
    var loads = {};  // by url
    function load(name, entry) {
      return files.loader.want(entry.url, function(again) {
        return files.loader.fetch(entry.url, again).then(function(r) {
          return r.arrayBuffer();
        }).then(function(bytes) {
          return new Promise(function(resolve, reject) {
            decoder.decodeAudioData(bytes, resolve, function(e) {
              reject(e || new Error('the browser cannot decode it'));
            });
          });
        });
      }).then(function(buffer) {
        buffers[entry.url] = buffer;
        delete failed[entry.url];
      }, function(e) {
        var said = failed[entry.url];
        failed[entry.url] = e && e.message || String(e);
        // Before start-up the game names it itself, with the other files it checks.
        if (start.started() && !said) {
          console.warn('assets: ' + gamePath(name) + ': ' + failed[entry.url] + '; not played');
        }
      });
    }
    var sounds = {
      // The load of a listed sound; none where nothing can decode it.
      add: function(name, entry) {
        if (!decoder) return null;
        return loads[entry.url] = function() { return load(name, entry); };
      },
      buffer: function(url) { return buffers[url] || null; },
      problem: function(url) { return failed[url] || ''; },
      // One given up on is fetched again.
      retry: function(url) {
        if (failed[url] && loads[url]) loads[url]();
      },
      retryAll: function() { Object.keys(failed).forEach(sounds.retry); },
    };
    return sounds;
  }

  // The questions and the texts of the player's language, which start-up reads as files.
  function loadQuestions(page) {
    var files = page.files, language = page.language;
    var bank = language === 'en' ? 'questions.json' : 'questions-' + language + '.json';
    Module.FS.mkdir('/assets');
    return Promise.all([bank, 'texts-' + language + '.json'].map(function(name) {
      var entry = files.entry(name);
      if (!entry) return Promise.reject(new Error('assets/files.json lists no ' + name));
      return files.loader.get(entry.url, 'arrayBuffer').then(function(bytes) {
        Module.FS.writeFile('/assets/' + name, new Uint8Array(bytes));
      });
    }));
  }

  function isFont(name) {
    return /^fonts\/.*\.(woff2?|ttf|otf)$/i.test(name);
  }

  // What start-up reads (the order's beforeTitle: the question bank and the click), all at
  // once; every other font and sound is set aside for after the first frame.
  function loadAll(page) {
    var jobs = [];
    var files = page.files, order = files.order();
    files.names().forEach(function(name) {
      var entry = files.entry(name);
      var load = null;
      if (isFont(name)) {
        load = page.fonts.add(name, entry);
        if (order.question.indexOf(name) >= 0) load = null;  // after the first frame, first
      } else if (/\.mp3$/.test(name)) {
        load = page.sounds.add(name, entry);
      }
      if (load) (order.beforeTitle.indexOf(name) >= 0 ? jobs.push(load()) : page.start.later(load));
    });
    jobs.push(loadQuestions(page));
    return Promise.all(jobs);
  }

  // What was given up on is tried again once the browser is back online.
  function retryOnline(page) {
    page.files.loader.onOnline(function() {
      page.fonts.retry();
      page.sounds.retryAll();
    });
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
          var frames = page.frames ? page.frames.drawn() : 0;
          page.printed.push({text: line, at: time ? time() : 0, frames: frames});
        }
        console.log(line);
      },
      printErr: function(line) {
        console.error(line);
        if (!page.start.started() && /^zorelle: /.test(line)) {
          fail(text('pageCouldNotStart', 'The game could not start.'));
        }
      },
      preRun: [function() {
        Module.addRunDependency('zorelle-assets');
        filesLoaded.then(function() { return loadAll(page); }).then(function() {
          // The last dependency: start-up runs now, and reads and stores the boxes, so it runs
          // under their lock as a press does.
          var run = function() { Module.removeRunDependency('zorelle-assets'); };
          return page.boxes ? page.boxes.change(run) : run();
        }).catch(function(e) {
          console.error('zorelle: ' + e.message);
          fail(FAILED_TO_LOAD);
        });
      }],
      postRun: [function() { page.start.began(); }],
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
        if (!page.start.started()) fail(FAILED_TO_LOAD);
      },
    };
  }

  // The element for screen readers of a drawn button, if el is (in) one.
  function mirrorButton(el) {
    return el && el.closest ? el.closest('#mirror [data-role=button]') : null;
  }

  // Whether a pointer event claims a point inside this element.
  function inside(el, e) {
    var r = el.getBoundingClientRect();
    return e.clientX >= r.left - 1 && e.clientX <= r.right + 1 && e.clientY >= r.top - 1 &&
           e.clientY <= r.bottom + 1;
  }

  // Touches, the mouse and a pen all arrive as pointer events: one press per tap, each finger's
  // told to the game with its id. They are taken on the whole game surface, the elements over the
  // canvas for screen readers included, at their place on the canvas. Pointer events aimed at
  // such an element from somewhere else (an assistive technology's, sent before its click) are
  // no touch: the click that follows presses the element's button (library/access.js).
  function listenToPointers(page) {
    var canvas = page.canvas;
    var surface = document.getElementById('stage');
    var down = {};  // the pointers down now, by id: the game decides which one presses
    // Where the touch is now; the game may hear of it later (page.presses.deliver).
    function send(what, e) {
      var r = canvas.getBoundingClientRect();
      var x = (e.clientX - r.left) * canvas.width / r.width;
      var y = (e.clientY - r.top) * canvas.height / r.height;
      var id = e.pointerId;
      // When the finger touched, which the game judges it by however late it hears of it.
      var stamp = e.timeStamp;
      // A touch on the title before the game can take it keeps the spot it aimed at, which it
      // finds again on the screen as it is when the game hears of it (turned meanwhile, say).
      var at = page.presses.ready() ? null : page.title.aim(x, y);
      page.presses.deliver(function() {
        var p = at ? at(canvas.width, canvas.height) : [x, y];
        if (Module._zorelle_on_pointer) Module._zorelle_on_pointer(what, id, p[0], p[1], stamp);
      }, what === 1);
    }
    surface.addEventListener('pointerdown', function(e) {
      e.preventDefault();
      if (down[e.pointerId] || (e.pointerType === 'mouse' && e.button !== 0)) return;
      page.presses.released(null);
      var on = mirrorButton(e.target);
      if (on && !inside(on, e)) return;
      down[e.pointerId] = true;
      try {
        surface.setPointerCapture(e.pointerId);
      } catch (err) {
        // A pointer the browser does not know (one made up by a script) cannot be captured.
      }
      page.audio.context();
      send(0, e);
    });
    surface.addEventListener('pointermove', function(e) {
      if (down[e.pointerId]) send(1, e);
    });
    surface.addEventListener('pointerup', function(e) {
      if (!down[e.pointerId]) return;
      delete down[e.pointerId];
      // A release is a user gesture the browser lets sound start on.
      page.audio.unlock();
      // A click the browser makes of this release, at its point, however late (a busy phone
      // sends a touch's click after the next screen is up), is this same press.
      page.presses.released({x: e.clientX, y: e.clientY});
      send(2, e);
    });
    surface.addEventListener('pointercancel', function(e) {
      if (!down[e.pointerId]) return;
      delete down[e.pointerId];
      send(3, e);
    });
  }

  // No scrolling, double-tap zoom, long-press menu or selection anywhere on the page; cancelling
  // a touch's end also stops the click and mouse events browsers make up from it. Two fingers
  // zoom (index.html's touch-action): a pinch, and once zoomed in any move, is the browser's.
  function blockBrowserGestures(page) {
    var root = document.documentElement;
    function zoomed() {
      return !!window.visualViewport && visualViewport.scale > 1.01;
    }
    ['touchstart', 'touchmove', 'touchend', 'touchcancel'].forEach(function(type) {
      document.addEventListener(type, function(e) {
        if (type === 'touchstart') page.audio.context();
        if (type === 'touchend') page.audio.unlock();
        // The page's own buttons (Reload, one more tap) get the click a tap makes.
        if (e.target.closest && e.target.closest('#reload, #again')) return;
        if (type === 'touchstart') return;
        if (type === 'touchmove' && (e.touches.length > 1 || zoomed())) return;
        if (e.cancelable) e.preventDefault();
      }, {passive: false});
    });
    ['contextmenu', 'selectstart', 'dblclick', 'gesturestart', 'dragstart'].forEach(function(type) {
      document.addEventListener(type, function(e) { e.preventDefault(); });
    });
    if (window.visualViewport) {
      visualViewport.addEventListener('resize', function() {
        root.classList.toggle('zoomed', zoomed());
      });
    }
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

  // Every key the game plays is the game's, wherever the page's focus is: Enter and Space too,
  // which the game's own rule gives to START, NEXT or the focused button (it hears where the
  // focus is), so the browser never clicks a focused element on them. A key's release goes to
  // the game whenever its press did, wherever the focus has gone since; an auto-repeat is no
  // new press. Only the loading screen's own Reload button keeps its keys.
  function listenToKeys(page) {
    var held = new Set();  // the codes whose press the game has
    document.addEventListener('keydown', function(e) {
      var code = keyCode(e, true);
      if (!code || (e.target.closest && e.target.closest('#loading'))) return;
      e.preventDefault();
      if (e.repeat || held.has(code)) return;
      held.add(code);
      page.audio.unlock();
      var stamp = e.timeStamp;
      page.presses.deliver(function() {
        if (Module._zorelle_on_key) Module._zorelle_on_key(1, code, stamp);
      });
    });
    document.addEventListener('keyup', function(e) {
      var code = keyCode(e, false);
      if (!code || !held.has(code)) return;
      held.delete(code);
      e.preventDefault();
      page.presses.deliver(function() {
        if (Module._zorelle_on_key) Module._zorelle_on_key(0, code, e.timeStamp);
      });
    });
    // The blur reaches the game in its turn behind the presses still waiting for the lock, so
    // that a key held as the window lost the focus is let go after it went down, not before.
    window.addEventListener('blur', function() {
      held.clear();
      var letGo = function() {
        if (Module._zorelle_on_blur) Module._zorelle_on_blur();
      };
      if (page.presses.ready()) page.presses.deliver(letGo, true);
      else letGo();
    });
  }

  // A rotation or a resize rescales the content area, as the desktop window does.
  function listenToResizes(page) {
    var canvas = page.canvas;
    function resized() {
      // The page's zoom may change the canvas's CSS size and not its pixels: the elements for
      // screen readers are placed again over what is drawn.
      if (!fit(canvas)) return page.mirror && page.mirror.place();
      if (Module._zorelle_on_resize) Module._zorelle_on_resize(canvas.width, canvas.height);
      else page.title.resized();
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

  // The compiled game, which starts itself once its run dependencies are in. Fetched rather
  // than given to a script element, so that it has the deadline and the retries of every file.
  function loadGame(page) {
    page.files.loader.get('zorelle.js', 'text').then(function(code) {
      var script = document.createElement('script');
      script.text = code + '\n//# sourceURL=zorelle.js\n';
      document.body.appendChild(script);
    }, function(e) {
      console.error('zorelle: zorelle.js: ' + e.message);
      fail(FAILED_TO_LOAD);
    });
  }

  // The title's pictures, fetched before anything else and painted by the page; the code
  // follows once they are in, so that on a slow line it does not share the line with them.
  function paintTitle(page) {
    return page.title.painted.then(function(painted) {
      if (!painted || page.start.hasFirstFrame()) return;
      page.title.shows('poster');
      if (!document.documentElement.dataset.failed) {
        document.getElementById('loading').classList.add('done');
      }
    });
  }

  function start() {
    speakLanguage();
    var canvas = document.getElementById('screen');
    fit(canvas);
    var page = createPage(canvas, window.zorelleLoader());
    var titlePainted = paintTitle(page);
    var files = loadFileList(page);
    var compiled = titlePainted.then(function() { return compileGame(page.files.loader); });
    compiled.catch(function() {});  // said where the game is started from it
    var args = readArguments();
    if (args.indexOf('--trace') >= 0) page.printed = [];
    window.Module = createModule(page, args, files, compiled);
    listenToPointers(page);
    blockBrowserGestures(page);
    listenToKeys(page);
    listenToResizes(page);
    listenToVisibility();
    retryOnline(page);
    titlePainted.then(function() { loadGame(page); });
  }

  start();
})();

// The page's side of the web backend, shared by the other library files: the way to the page,
// the strings C++ has handed across, and the event loop's wake-ups. The page (boot.js) has
// already loaded what start-up reads before the game starts; Module.zorelle holds its parts,
// each kept by its owner and read through its functions (boot.js's createPage lists them).

mergeInto(LibraryManager.library, {
  $ZW: {
    strings: [],  // by number: image paths, texts and font names, each sent once
    framePending: false,
    timer: 0,

    page: function() { return Module['zorelle']; },

    // The served file behind a path of the asset folder ("/assets/title@2x.png").
    file: function(path) {
      return ZW.page().files.entry(path.replace(/^\/assets\//, ''));
    },
  },

  zorelle_canvas_size__deps: ['$ZW'],
  zorelle_canvas_size: function(w, h) {
    HEAP32[w >> 2] = ZW.page().canvas.width;
    HEAP32[h >> 2] = ZW.page().canvas.height;
  },

  zorelle_intern__deps: ['$ZW'],
  zorelle_intern: function(id, text) {
    ZW.strings[id] = UTF8ToString(text);
  },

  zorelle_page_language__deps: ['$ZW', '$stringToNewUTF8'],
  zorelle_page_language: function() {
    return stringToNewUTF8(ZW.page().language || '');
  },

  zorelle_is_android: function() {
    return /Android/i.test(navigator.userAgent) ? 1 : 0;
  },

  zorelle_asset_problem__deps: ['$ZW', '$stringToNewUTF8'],
  zorelle_asset_problem: function(path) {
    var page = ZW.page();
    var f = ZW.file(UTF8ToString(path));
    var why = '';
    if (!f) {
      why = 'not served by this site';
    } else if (/\.mp3$/.test(f.url)) {
      why = page.sounds.problem(f.url);
    } else if (/^assets\/fonts\//.test(f.url)) {
      why = page.fonts.problem(UTF8ToString(path).replace(/^.*\//, ''));
    }
    return why ? stringToNewUTF8(why) : 0;
  },

  zorelle_asset_exists__deps: ['$ZW'],
  zorelle_asset_exists: function(path) {
    return ZW.file(UTF8ToString(path)) ? 1 : 0;
  },

  zorelle_request_frame__deps: ['$ZW'],
  zorelle_request_frame: function() {
    if (ZW.framePending) return;
    ZW.framePending = true;
    requestAnimationFrame(function() {
      ZW.framePending = false;
      Module['_zorelle_on_frame']();
    });
  },

  zorelle_set_timer__deps: ['$ZW'],
  zorelle_set_timer: function(ms) {
    if (ZW.timer) clearTimeout(ZW.timer);
    ZW.timer = 0;
    if (ms >= 0) {
      ZW.timer = setTimeout(function() {
        ZW.timer = 0;
        Module['_zorelle_on_timer']();
      }, ms);
    }
  },
});

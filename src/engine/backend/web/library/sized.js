// Pictures at the size they are drawn. A picture drawn smaller than its pixels gets a copy of
// exactly the pixels it covers: scaled once by the browser with its best filter (off the main
// thread, from the bytes the page kept, premultiplied so that colours are weighted by alpha),
// put on the GPU in bands as the picture was, and drawn 1:1 with nearest sampling from then on.
// On a GPU that is the CPU (as a phone's WebGL can be), filtering a full-screen photograph in
// every frame costs far more than copying its pixels. The picture itself is drawn, filtered as
// before, until its copy is in.
//
// A copy is made from the second frame that draws a picture at a size: a star that grows frame
// by frame gets none (its mipmaps serve it), a screen that settles gets one for each picture.
// Copies go when the canvas changes size or the context is lost, and are kept within a few
// canvases' worth of pixels, the least recently drawn going first.

mergeInto(LibraryManager.library, {
  $ZWSized__deps: ['$ZW', '$ZWPaint'],
  $ZWSized: {
    SCREENS: 8,      // canvases' worth of pixels the copies may hold
    SMALL: 64 * 64,  // pixels drawn below which the picture's own mipmaps serve
    copies: null,    // Map: "path WxH" -> {tex, w, h, ready, failed, drawn, generation, ...}
    scalings: null,  // Map: "canvas's WxH path WxH" -> how many times that copy was scaled
    pixels: 0,            // of the copies kept
    canvas: '',           // the canvas's size the copies were made for
    frame: 0,             // the frame being drawn
    now: null,            // Set: the sizes without a copy drawn in this frame
    last: null,           // and in the one before

    // Every copy goes: the canvas changed size, or the context was lost (LOST: its textures
    // went with it).
    clear: function(lost) {
      var gl = ZWPaint.gl;
      if (!ZWSized.copies) {
        ZWSized.copies = new Map();
        ZWSized.scalings = new Map();
        ZWSized.now = new Set();
        ZWSized.last = new Set();
        return;
      }
      ZWSized.copies.forEach(function(c) {
        if (!lost && c.tex && c.generation === ZWPaint.generation) gl.deleteTexture(c.tex);
        c.gone = true;  // a copy still being made is thrown away when it is in
      });
      ZWSized.copies.clear();
      ZWSized.now.clear();
      ZWSized.last.clear();
      ZWSized.pixels = 0;
    },

    // The copy of picture e (at path) to draw at w x h pixels in frame, or null to draw the
    // picture itself.
    copy: function(path, e, w, h, frame) {
      var canvas = ZW.page().canvas;
      var size = canvas.width + 'x' + canvas.height;
      if (ZWSized.canvas !== size || !ZWSized.copies) {
        ZWSized.clear(false);
        ZWSized.canvas = size;
      }
      if (ZWSized.frame !== frame) {
        ZWSized.frame = frame;
        ZWSized.last = ZWSized.now;
        ZWSized.now = new Set();
      }
      var smaller = w <= e.w && h <= e.h && (w < e.w || h < e.h);
      if (!smaller || w * h < ZWSized.SMALL || w * h > 2 * canvas.width * canvas.height || !e.url) {
        return null;
      }
      var key = path + ' ' + w + 'x' + h;
      var c = ZWSized.copies.get(key);
      if (c) {
        c.drawn = frame;
        return c.ready && c.tex && c.generation === ZWPaint.generation ? c : null;
      }
      ZWSized.now.add(key);
      if (!ZWSized.last.has(key)) return null;
      c = {tex: null, w: w, h: h, ready: false, failed: false, drawn: frame, generation: -1,
           gone: false, exact: true, mips: false, mag: 0, min: 0};
      ZWSized.copies.set(key, c);
      ZWSized.make(key, c, e.url);
      return null;
    },

    make: function(key, c, url) {
      var made = ZWSized.canvas + ' ' + key;
      ZWSized.scalings.set(made, (ZWSized.scalings.get(made) || 0) + 1);
      ZWSized.pixels += c.w * c.h;
      ZWSized.evict();
      ZW.page().files.bitmap.sized(url, c.w, c.h).then(function(bitmap) {
        if (!c.gone) return ZWPaint.uploadInStrips(c, bitmap);
        bitmap.close();
      }).then(function() {
        if (c.gone && c.tex && c.generation === ZWPaint.generation) {
          ZWPaint.gl.deleteTexture(c.tex);
        }
      }).catch(function() {
        // The picture itself stays: it is drawn filtered, as before.
        c.failed = c.ready = true;
        c.tex = null;
      });
    },

    // Least recently drawn first, until the copies fit; one still being made stays.
    evict: function() {
      var canvas = ZW.page().canvas;
      var bound = ZWSized.SCREENS * canvas.width * canvas.height;
      if (ZWSized.pixels <= bound) return;
      // One drawn in this frame may wait in a run of pictures to be drawn: it stays too.
      var order = Array.from(ZWSized.copies.entries()).filter(function(kv) {
        return kv[1].ready && kv[1].drawn !== ZWSized.frame;
      }).sort(function(a, b) { return a[1].drawn - b[1].drawn; });
      for (var i = 0; i < order.length && ZWSized.pixels > bound; ++i) {
        var c = order[i][1];
        if (c.tex && c.generation === ZWPaint.generation) ZWPaint.gl.deleteTexture(c.tex);
        c.gone = true;
        ZWSized.copies.delete(order[i][0]);
        ZWSized.pixels -= c.w * c.h;
      }
    },
  },
});

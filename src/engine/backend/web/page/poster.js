// The title screen painted by the page itself, the moment its five pictures have arrived, so a
// phone on a slow line sees it without waiting for the game's code; the game's first frame then
// takes its place with the same pixels. site.sh fills in the places, from the game (TITLE, from
// src/app/web/title_layout.json), and the rules, compiled from the game's own code to plain
// JavaScript (posterRules, the build's poster_rules.js: the content area and the pixel edges);
// the filters below are the painter's.
'use strict';

(function() {
  // The title's images bottom to top at each scale, and where each is drawn: centre and size
  // as [a, b, c] = a + b * content width + c * content height.
  var TITLE = null;
  var posterRules = null;
  // rules.area(w, h): the content area for a screen of w x h pixels, its scale and where it
  // lands, and whether it takes the @2x images; rules.pixelRect(w, h, cx, cy, cw, ch): the
  // pixels of the rectangle of content units with that centre and size.
  var rules = null;
  if (posterRules) posterRules(rules = {});

  // Where one of the title's places lands on a screen of w x h pixels.
  function pixelRect(w, h, place) {
    var area = rules.area(w, h);
    function at(c) { return c[0] + c[1] * area.w + c[2] * area.h; }
    return rules.pixelRect(w, h, at(place.cx), at(place.cy), at(place.w), at(place.h));
  }

  // The painter's filters: nearest where an image is drawn larger than its pixels, smooth where
  // smaller, with smaller copies (mipmaps) for images of at most 1024 pixels a side.
  function smoothing(ctx, bitmap, r) {
    var magnified = r.w > bitmap.width + 0.5 || r.h > bitmap.height + 0.5;
    ctx.imageSmoothingEnabled = !magnified;
    ctx.imageSmoothingQuality = Math.max(bitmap.width, bitmap.height) <= 1024 ? 'medium' : 'low';
  }

  // screen: the game's canvas, whose size the poster takes; load(url): the page's image
  // loader (a promise of an ImageBitmap). Returns null when there is nothing to paint.
  window.zorellePoster = function(screen, load) {
    var canvas = document.getElementById('poster');
    if (!TITLE || !rules || !canvas || !canvas.getContext) return null;
    var hiRes = rules.area(screen.width, screen.height).hiRes;
    // The page's language has its own art where its words are drawn in.
    var art = (TITLE.languages || {})[document.documentElement.lang] || TITLE;
    var urls = hiRes ? art.hi : art.lo;
    var bitmaps = null;  // once every picture is in
    var gone = false;    // the game's own frame has taken over
    var arrived = Promise.all(urls.map(load)).then(function(list) {
      bitmaps = list;
    });
    arrived.catch(function() {});  // a picture that fails: the game's first frame says so

    // Paints the title at the screen's size; false when it cannot (the game already has, and
    // has given the pictures to the GPU).
    function paint() {
      if (gone || !bitmaps || bitmaps.some(function(b) { return !b.width; })) return false;
      canvas.width = screen.width;
      canvas.height = screen.height;
      var ctx = canvas.getContext('2d', {alpha: false});
      ctx.globalAlpha = 1;
      ctx.fillStyle = '#000';
      ctx.fillRect(0, 0, canvas.width, canvas.height);
      TITLE.places.forEach(function(place, i) {
        var r = pixelRect(canvas.width, canvas.height, place);
        if (r.w <= 0 || r.h <= 0) return;
        smoothing(ctx, bitmaps[i], r);
        ctx.globalAlpha = place.alpha;
        ctx.drawImage(bitmaps[i], r.x, r.y, r.w, r.h);
      });
      canvas.classList.add('shown');
      return true;
    }

    // The place a touch at canvas pixel (px, py) aims at, kept in the title's own terms: the
    // topmost picture under it (a button, or the art behind) and where on it, so that
    // at(w, h) finds the same spot on a screen of another shape (a phone turned meanwhile).
    function aim(px, py) {
      var area = rules.area(screen.width, screen.height);
      var on = -1, u = 0, v = 0;
      TITLE.places.forEach(function(place, i) {
        var r = pixelRect(screen.width, screen.height, place);
        if (r.w > 0 && r.h > 0 && px >= r.x && px < r.x + r.w && py >= r.y && py < r.y + r.h) {
          on = i;
          u = (px - r.x) / r.w;
          v = (py - r.y) / r.h;
        }
      });
      if (on < 0) {  // off the art: the same spot of the content area
        u = (px - area.x) / (area.w * area.scale);
        v = (py - area.y) / (area.h * area.scale);
      }
      return function at(w, h) {
        var now = rules.area(w, h);
        if (on < 0) return [now.x + u * now.w * now.scale, now.y + v * now.h * now.scale];
        var r = pixelRect(w, h, TITLE.places[on]);
        return [r.x + u * r.w, r.y + v * r.h];
      };
    }

    return {
      hiRes: hiRes,
      aim: aim,
      // Resolves true once painted, false if the game's frame came first or a picture failed.
      painted: arrived.then(paint, function() { return false; }),
      // The screen changed size before the game took over.
      resized: function() {
        if (canvas.classList.contains('shown')) paint();
      },
      // The game's first frame is on the screen: the poster's pixels are let go.
      remove: function() {
        gone = true;
        canvas.classList.remove('shown');
        canvas.width = canvas.height = 0;
      },
    };
  };
})();

// Painting: the draw lists C++ sends, drawn with WebGL. Each command is a run of numbers whose
// layout (field names and offsets, the kinds, the run's length) C++ hands across once, before
// the first frame. A phone may take the GL context away (memory pressure, the background): while
// it is lost nothing is drawn, and when it comes back the programs, the buffer and every texture
// are made again, the images' from the bytes the page fetched, and the screen is drawn afresh.

mergeInto(LibraryManager.library, {
  $ZWPaint__deps: ['$ZW', '$ZWText'],  // and ZWSized, ZWSprites (they use this one)
  // The page's part kept here: frames drawn, whether the last lacked a file, and whether one is
  // asked for and not yet given.
  $ZWPaint__postset: 'Module["zorelle"].frames = {' +
      'drawn: function() { return ZWPaint.framesDrawn; },' +
      'waiting: function() { return ZWPaint.waiting; },' +
      'pending: function() { return ZW.framePending; },' +
      'assetReady: function() { ZWPaint.assetReady(); },' +
      '};',
  $ZWPaint: {
    layout: null,  // {field: {kind: 0, x: 1, ...}, kind: {image: 0, ...}, count: N}
    gl: null,
    unavailable: false,  // the browser gives no WebGL at all
    lost: false,         // the context is gone until the browser restores it
    generation: 0,       // of the context: one more at each restore
    webgl2: false,
    quad: null,
    rectProgram: null,
    fillProgram: null,
    images: null,  // Map: resolved path -> {url, tex, w, h, ready, failed, mips, mag, min}
    texts: null,   // Map: font|points|colour|text -> {tex, w, h, used}
    placeholders: null,  // Map: "WxH" -> the placeholder's texture entry
    frame: 0,
    last: null,  // the last frame's commands and clip, to draw it again for a picture
    framesDrawn: 0,
    waiting: false,  // the last frame went without a file still on its way

    // Something the screen may wait for (an image, a font) has arrived or failed for good: the
    // screen is drawn again only if its last frame went without something (a full-screen
    // redraw is costly, and most files are fetched ahead for later screens).
    assetReady: function() {
      if (ZWPaint.waiting && Module['_zorelle_on_asset_ready']) Module['_zorelle_on_asset_ready']();
    },
    shown: null,  // a promise: the first frame is on the screen

    // A program whose attributes are bound to 0, 1, ... in the order of attributes (['a']).
    compile: function(gl, vs, fs, attributes) {
      function shader(type, src) {
        var s = gl.createShader(type);
        gl.shaderSource(s, src);
        gl.compileShader(s);
        if (!gl.getShaderParameter(s, gl.COMPILE_STATUS)) throw new Error(gl.getShaderInfoLog(s));
        return s;
      }
      var p = gl.createProgram();
      gl.attachShader(p, shader(gl.VERTEX_SHADER, vs));
      gl.attachShader(p, shader(gl.FRAGMENT_SHADER, fs));
      (attributes || ['a']).forEach(function(name, i) { gl.bindAttribLocation(p, i, name); });
      gl.linkProgram(p);
      if (!gl.getProgramParameter(p, gl.LINK_STATUS)) throw new Error(gl.getProgramInfoLog(p));
      var u = {};
      var n = gl.getProgramParameter(p, gl.ACTIVE_UNIFORMS);
      for (var i = 0; i < n; ++i) {
        var name = gl.getActiveUniform(p, i).name;
        u[name] = gl.getUniformLocation(p, name);
      }
      return {program: p, u: u};
    },

    initGL: function() {
      var canvas = ZW.page().canvas;
      var attrs = {alpha: false, antialias: false, depth: false, stencil: false,
                   premultipliedAlpha: true, preserveDrawingBuffer: false};
      var gl = canvas.getContext('webgl2', attrs) || canvas.getContext('webgl', attrs);
      ZWPaint.gl = gl;
      ZWPaint.images = new Map();
      ZWPaint.texts = new Map();
      ZWPaint.placeholders = new Map();
      if (!gl) {
        // Nothing can be drawn: the page says so instead of its first frame.
        ZWPaint.unavailable = true;
        ZW.page().start.noGraphics();
        return;
      }
      ZWPaint.webgl2 = typeof WebGL2RenderingContext !== 'undefined' &&
                       gl instanceof WebGL2RenderingContext;
      canvas.addEventListener('webglcontextlost', function(e) {
        e.preventDefault();  // asks the browser to give it back
        ZWPaint.lost = true;
      });
      canvas.addEventListener('webglcontextrestored', ZWPaint.restore);
      ZW.page().files.loader.onOnline(ZWPaint.fetchFailed);
      ZWPaint.setup(gl);
    },

    // What a fresh context needs before the first draw.
    setup: function(gl) {
      // One unit quad; every rectangle is this quad placed by a uniform.
      ZWPaint.quad = gl.createBuffer();
      gl.bindBuffer(gl.ARRAY_BUFFER, ZWPaint.quad);
      gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([0, 0, 1, 0, 0, 1, 1, 1]), gl.STATIC_DRAW);
      gl.enableVertexAttribArray(0);
      gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 0, 0);
      var vs = 'attribute vec2 a; uniform vec4 rect; uniform vec2 view; uniform vec4 uv;' +
               'varying vec2 t;' +
               'void main() { vec2 p = rect.xy + a * rect.zw;' +
               '  gl_Position = vec4(p.x / view.x * 2.0 - 1.0, 1.0 - p.y / view.y * 2.0, 0.0, 1.0);' +
               '  t = uv.xy + a * uv.zw; }';
      // Pictures and texts are drawn in runs (sprites.js).
      ZWSprites.setup(gl);
      // One colour: the rows of a panel between its corners' rows, covered whole.
      ZWPaint.fillProgram = ZWPaint.compile(gl, vs,
          'precision mediump float; uniform vec4 colour; varying vec2 t;' +
          'void main() { gl_FragColor = colour; }');
      // The panel's rounded rectangle: coverage from the distance to the inner rectangle, one
      // pixel of soft edge, as the desktop renders it.
      ZWPaint.rectProgram = ZWPaint.compile(gl, vs,
          'precision highp float; uniform vec4 colour; uniform vec2 size; uniform float radius;' +
          'varying vec2 t;' +
          'void main() { vec2 p = t * size; float r = max(min(radius, min(size.x, size.y) / 2.0), 0.5);' +
          '  vec2 c = clamp(p, vec2(r), size - vec2(r));' +
          '  float cover = clamp(r - length(p - c) + 0.5, 0.0, 1.0);' +
          '  gl_FragColor = colour * cover; }');
      gl.enable(gl.BLEND);
      gl.blendFunc(gl.ONE, gl.ONE_MINUS_SRC_ALPHA);
      gl.disable(gl.DEPTH_TEST);
    },

    // The context is back: everything made on the old one is made again, then drawn. An
    // image's texture is made again when it is next drawn (its generation is an old one).
    restore: function() {
      ZWPaint.lost = false;
      ++ZWPaint.generation;
      ZWPaint.setup(ZWPaint.gl);
      ZWPaint.texts.clear();  // made again as they are drawn
      ZWPaint.placeholders.clear();
      ZWSized.clear(true);
      // The screen is drawn again whether or not it was waiting for anything.
      if (Module['_zorelle_on_asset_ready']) Module['_zorelle_on_asset_ready']();
    },

    // An image's texture again, on the context as it is now, from the bytes the page kept.
    refresh: function(path, e) {
      e.ready = false;
      e.tex = null;
      e.mips = false;
      e.mag = e.min = 0;
      ZW.page().files.bitmap.again(e.url).then(function(bitmap) {
        return ZWPaint.uploadInStrips(e, bitmap);
      }).then(function() {
        ZWPaint.assetReady();
      }).catch(function(err) {
        e.failed = true;
        console.warn('assets: ' + path + ': ' + err.message + '; drawn as a placeholder');
        ZWPaint.assetReady();
      });
    },

    // The same image at the other resolution ("a@2x.png" for "a.png" and back), if served.
    otherVariant: function(path) {
      var other = /@2x\./.test(path) ? path.replace('@2x.', '.')
                                       : path.replace(/(\.[a-z]+)$/, '@2x$1');
      return other !== path && ZW.file(other) ? other : null;
    },

    image: function(path) {
      if (!ZWPaint.gl && !ZWPaint.unavailable) ZWPaint.initGL();
      var e = ZWPaint.images.get(path);
      if (e) return e;
      // The photographs have no alpha channel: drawn fully opaque they need no blending.
      e = {url: null, tex: null, w: 0, h: 0, ready: false, failed: false, loading: false,
           said: '', drawn: 0, mips: false, mag: 0, min: 0, generation: 0,
           opaque: /\.jpe?g$/.test(path)};
      ZWPaint.images.set(path, e);
      if (!ZW.file(path)) {
        e.failed = true;
        return e;
      }
      ZWPaint.fetch(path, e);
      return e;
    },

    // The page fetches and decodes the image off the main thread (the title's since before
    // start-up), trying again a few times; then the other resolution's file; then it is drawn
    // as a placeholder, and fetched afresh when it is next drawn after a pause (drawn) or the
    // browser is back online. Each outcome is said once while it stands.
    fetch: function(path, e) {
      var page = ZW.page();
      e.loading = true;
      e.url = ZW.file(path).url;
      function say(line) {
        if (e.said !== line) console.warn(e.said = line);
      }
      e.done = page.files.bitmap(e.url)
          .catch(function(err) {
            var other = ZWPaint.otherVariant(path);
            if (!other) throw err;
            return page.files.bitmap(ZW.file(other).url).then(function(bitmap) {
              say('assets: ' + path + ': ' + err.message + '; drawn from ' + other);
              e.url = ZW.file(other).url;
              return bitmap;
            }, function() { throw err; });
          })
          .then(function(bitmap) {
            return ZWPaint.uploadInStrips(e, bitmap);
          })
          .then(function() {
            var late = e.failed;
            e.failed = e.loading = false;
            // One drawn as a placeholder until now: the screen is drawn again with it.
            if (late && Module['_zorelle_on_asset_ready']) Module['_zorelle_on_asset_ready']();
            else ZWPaint.assetReady();
          })
          .catch(function(err) {
            e.failed = true;
            e.loading = false;
            e.drawn = ZWPaint.frame;  // the frame that shows the placeholder is no new need
            say('assets: ' + path + ': ' + err.message + '; drawn as a placeholder');
            ZWPaint.assetReady();
          });
    },

    // Back online: every image given up on is fetched again.
    fetchFailed: function() {
      ZWPaint.images.forEach(function(e, path) {
        if (e.failed && !e.loading && ZW.file(path)) ZWPaint.fetch(path, e);
      });
    },

    // Copying a full-screen image to the GPU holds the main thread for tens of milliseconds on
    // a phone: with WebGL 2 a large image goes up in bands of rows (about a megabyte each), one
    // task each, so that touches and frames get their turn in between.
    STRIP_BYTES: 1 << 20,
    uploadInStrips: function(e, bitmap) {
      var gl = ZWPaint.gl;
      var generation = ZWPaint.generation;  // a restore meanwhile makes this texture stale
      var rows = Math.max(1, Math.floor(ZWPaint.STRIP_BYTES / (4 * bitmap.width)));
      if (ZWPaint.lost || gl.isContextLost()) {
        // Nothing to put it on: made from the kept bytes once the context is back.
        bitmap.close();
        e.tex = null;
        e.ready = true;
        e.generation = -1;
        return Promise.resolve();
      }
      if (!ZWPaint.webgl2 || bitmap.height <= rows) {
        ZWPaint.upload(e, bitmap);
        bitmap.close();
        return Promise.resolve();
      }
      var tex = gl.createTexture();
      gl.bindTexture(gl.TEXTURE_2D, tex);
      gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, bitmap.width, bitmap.height, 0, gl.RGBA,
                    gl.UNSIGNED_BYTE, null);
      function band(y) {
        // The context was lost (and maybe given back) meanwhile: this texture is gone with
        // the old one. The entry is made again from the kept bytes when it is next drawn.
        if (ZWPaint.lost || generation !== ZWPaint.generation) {
          bitmap.close();
          e.tex = null;
          e.ready = true;
          e.generation = -1;
          return Promise.resolve();
        }
        if (y >= bitmap.height) {
          ZWPaint.upload(e, bitmap, tex);
          e.generation = generation;
          bitmap.close();
          return Promise.resolve();
        }
        var h = Math.min(rows, bitmap.height - y);
        gl.bindTexture(gl.TEXTURE_2D, tex);
        gl.pixelStorei(gl.UNPACK_SKIP_ROWS, y);
        gl.texSubImage2D(gl.TEXTURE_2D, 0, 0, y, bitmap.width, h, gl.RGBA, gl.UNSIGNED_BYTE, bitmap);
        gl.pixelStorei(gl.UNPACK_SKIP_ROWS, 0);
        return ZWPaint.nextTask().then(function() { return band(y + h); });
      }
      return band(0);
    },

    // A task of its own, at once (a timer would wait at least 4 ms after a few in a row).
    nextTask: function() {
      return new Promise(function(resolve) {
        var channel = new MessageChannel();
        channel.port1.onmessage = function() { resolve(); };
        channel.port2.postMessage(0);
      });
    },

    // Makes e's texture from a whole source, or finishes one whose pixels are already in tex.
    upload: function(e, source, tex) {
      var gl = ZWPaint.gl;
      e.tex = tex || gl.createTexture();
      e.w = source.width;
      e.h = source.height;
      gl.bindTexture(gl.TEXTURE_2D, e.tex);
      if (!tex) gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, source);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
      // Small images get smaller copies, so stars and sparkles drawn far below their size stay
      // smooth; full-screen art is always drawn near its own size, and a copy at the size it
      // is drawn (sized.js) at exactly that size.
      var pow2 = (e.w & (e.w - 1)) === 0 && (e.h & (e.h - 1)) === 0;
      if (!e.exact && Math.max(e.w, e.h) <= 1024 && (ZWPaint.webgl2 || pow2)) {
        gl.generateMipmap(gl.TEXTURE_2D);
        e.mips = true;
      }
      e.ready = true;
      e.generation = ZWPaint.generation;
    },

    // Nearest-neighbour where an image is drawn larger than its pixels, smooth where smaller;
    // at exactly its size (on whole pixels) each pixel is its own, and nearest costs least.
    // Answers [magnification filter, minification filter].
    filters: function(e, w, h) {
      var gl = ZWPaint.gl;
      var magnified = w > e.w + 0.5 || h > e.h + 0.5;
      var exact = Math.abs(w - e.w) < 0.5 && Math.abs(h - e.h) < 0.5;
      if (magnified || exact) return [gl.NEAREST, gl.NEAREST];
      return [gl.LINEAR, e.mips ? gl.LINEAR_MIPMAP_LINEAR : gl.LINEAR];
    },

    // A grey box with a magenta frame and diagonals, at a size in pixels, as the desktop draws
    // an image it has no file for.
    placeholder: function(w, h) {
      if (w <= 0 || h <= 0) return null;
      var key = w + 'x' + h;
      var e = ZWPaint.placeholders.get(key);
      if (e) return e;
      if (ZWPaint.placeholders.size >= 64) {  // a placeholder that grows or shrinks makes many sizes
        ZWPaint.placeholders.forEach(function(old) { ZWPaint.gl.deleteTexture(old.tex); });
        ZWPaint.placeholders.clear();
      }
      var c = document.createElement('canvas');
      c.width = w;
      c.height = h;
      var ctx = c.getContext('2d');
      ctx.fillStyle = 'rgb(96,96,96)';
      ctx.fillRect(0, 0, w, h);
      var t = Math.min(Math.max(Math.min(w, h) / 40, 1), 4);
      ctx.fillStyle = ctx.strokeStyle = 'rgb(255,0,255)';
      ctx.fillRect(0, 0, w, t);
      ctx.fillRect(0, h - t, w, t);
      ctx.fillRect(0, 0, t, h);
      ctx.fillRect(w - t, 0, t, h);
      ctx.lineWidth = 1;
      ctx.beginPath();
      ctx.moveTo(0, 0);
      ctx.lineTo(w, h);
      ctx.moveTo(w, 0);
      ctx.lineTo(0, h);
      ctx.stroke();
      e = {tex: null, w: w, h: h, ready: true, failed: false, mips: false, mag: 0, min: 0};
      ZWPaint.upload(e, c);
      ZWPaint.placeholders.set(key, e);
      return e;
    },

    // A text's texture, made on first use and kept while it stays on screen.
    text: function(textId, fontId, points, r, g, b) {
      var rgb = Math.round(r * 255) + ',' + Math.round(g * 255) + ',' + Math.round(b * 255);
      // A font that arrives late is a new key: its texts are drawn again in it.
      var font = ZWText.face(ZW.strings[fontId]);
      var key = fontId + '|' + points + '|' + rgb + '|' + textId + (font && font.ready ? '' : '|');
      var e = ZWPaint.texts.get(key);
      if (!e) {
        var drawn = ZWText.raster(ZW.strings[textId], ZW.strings[fontId], points, rgb);
        e = {tex: null, w: drawn.w, h: drawn.h, used: 0, mag: ZWPaint.gl.NEAREST,
             min: ZWPaint.gl.NEAREST};
        if (drawn.canvas) {
          var gl = ZWPaint.gl;
          e.tex = gl.createTexture();
          gl.bindTexture(gl.TEXTURE_2D, e.tex);
          gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, true);
          gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, drawn.canvas);
          gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
          gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
          gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
          gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.NEAREST);
          gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.NEAREST);
        }
        ZWPaint.texts.set(key, e);
      }
      e.used = ZWPaint.frame;
      return e;
    },

    quadAt: function(p, x, y, w, h, flipX, flipY) {
      var gl = ZWPaint.gl;
      gl.uniform4f(p.u.rect, x, y, w, h);
      gl.uniform2f(p.u.view, ZW.page().canvas.width, ZW.page().canvas.height);
      gl.uniform4f(p.u.uv, flipX ? 1 : 0, flipY ? 1 : 0, flipX ? -1 : 1, flipY ? -1 : 1);
      gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
    },

    // A band of rows of a rectangle: placed at its own rows, reading its part of the whole.
    partAt: function(p, x, y, w, h, from, part) {
      var gl = ZWPaint.gl;
      gl.uniform4f(p.u.rect, x, y, w, h);
      gl.uniform2f(p.u.view, ZW.page().canvas.width, ZW.page().canvas.height);
      gl.uniform4f(p.u.uv, 0, from, 1, part);
      gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
    },

    // Draws a frame; false while something is still on its way (or nothing can be drawn at all).
    paint: function(cmds, count, clip) {
      if (!ZWPaint.gl && !ZWPaint.unavailable) ZWPaint.initGL();
      if (ZWPaint.unavailable) return false;
      // Lost: nothing to draw on; the restore draws the screen again.
      if (ZWPaint.lost || ZWPaint.gl.isContextLost()) return true;
      var gl = ZWPaint.gl;
      var canvas = ZW.page().canvas;
      var F = ZWPaint.layout.field, K = ZWPaint.layout.kind, n = ZWPaint.layout.count;
      ++ZWPaint.frame;
      gl.viewport(0, 0, canvas.width, canvas.height);
      gl.disable(gl.SCISSOR_TEST);
      gl.clearColor(0, 0, 0, 1);
      gl.clear(gl.COLOR_BUFFER_BIT);
      gl.enable(gl.SCISSOR_TEST);
      gl.scissor(clip[0], canvas.height - clip[1] - clip[3], clip[2], clip[3]);
      var complete = true;
      var current = null;
      // A change of program or of blending ends the run of pictures being gathered.
      function use(p) {
        if (current === p) return;
        ZWSprites.flush();
        gl.useProgram((current = p).program);
      }
      var blending = true;
      gl.enable(gl.BLEND);
      function blend(on) {
        if (blending === on) return;
        ZWSprites.flush();
        (blending = on) ? gl.enable(gl.BLEND) : gl.disable(gl.BLEND);
      }
      for (var i = 0; i < count; ++i) {
        var o = i * n;
        var kind = cmds[o + F.kind];
        var x = cmds[o + F.x], y = cmds[o + F.y], w = cmds[o + F.w], h = cmds[o + F.h];
        var alpha = cmds[o + F.alpha];
        var r = cmds[o + F.r], g = cmds[o + F.g], b = cmds[o + F.b], a = cmds[o + F.a];
        if (kind === K.image) {
          var source = cmds[o + F.source];
          var e = source < 0 ? null : ZWPaint.image(ZW.strings[source]);
          if (e && e.failed) {
            // Drawn again after a pause (a new screen, say): worth another try.
            if (!e.loading && e.drawn < ZWPaint.frame - 1 && ZW.file(ZW.strings[source])) {
              ZWPaint.fetch(ZW.strings[source], e);
            }
            e.drawn = ZWPaint.frame;
          }
          if (!e || e.failed) {
            // No usable file: a placeholder of the image's size, plainly not part of the art.
            e = ZWPaint.placeholder(Math.round(w), Math.round(h));
            if (!e) continue;
          } else if (!e.ready) {
            complete = false;
            continue;
          } else if (e.generation !== ZWPaint.generation) {
            ZWPaint.refresh(ZW.strings[source], e);
            complete = false;
            continue;
          }
          use(ZWSprites.program);
          blend(!(e.opaque && alpha >= 1));
          // Drawn smaller than its pixels: its copy of that size once there is one.
          var drawn = (e.url && ZWSized.copy(ZW.strings[source], e, w, h, ZWPaint.frame)) || e;
          var filters = ZWPaint.filters(drawn, w, h);
          var tinted = cmds[o + F.tinted] !== 0;
          ZWSprites.add(drawn, filters[0], filters[1], x, y, w, h, cmds[o + F.flipX] !== 0,
                        cmds[o + F.flipY] !== 0, (tinted ? r : 1) * alpha, (tinted ? g : 1) * alpha,
                        (tinted ? b : 1) * alpha, alpha);
        } else if (kind === K.text) {
          if (!ZWText.fontLoaded(ZW.strings[cmds[o + F.font]])) {
            complete = false;
            continue;
          }
          var t = ZWPaint.text(cmds[o + F.source], cmds[o + F.font], cmds[o + F.size], r, g, b);
          if (!t.tex) continue;
          use(ZWSprites.program);
          blend(true);
          // Whole pixels keep glyphs crisp.
          ZWSprites.add(t, t.mag, t.min, Math.round(x - t.w / 2), Math.round(y - t.h / 2), t.w, t.h,
                        false, false, alpha, alpha, alpha, alpha);
        } else if (kind === K.rect) {  // a rounded rectangle
          if (w <= 0 || h <= 0) continue;
          blend(true);
          var k = alpha * a;
          var radius = cmds[o + F.size];
          // Rows between the corners' rows are covered whole (the soft edge lies in the
          // corners' rows only): a tall panel works out its coverage there only, and fills the
          // rows between with its colour, as the desktop draws it.
          var band = Math.ceil(Math.min(radius, Math.min(w, h) / 2));
          var split = radius >= 1 && h - 2 * band >= 64;
          use(ZWPaint.rectProgram);
          gl.uniform4f(ZWPaint.rectProgram.u.colour, r * k, g * k, b * k, k);
          gl.uniform2f(ZWPaint.rectProgram.u.size, w, h);
          gl.uniform1f(ZWPaint.rectProgram.u.radius, radius);
          if (!split) {
            ZWPaint.quadAt(ZWPaint.rectProgram, x, y, w, h, false, false);
            continue;
          }
          var part = band / h;
          ZWPaint.partAt(ZWPaint.rectProgram, x, y, w, band, 0, part);
          ZWPaint.partAt(ZWPaint.rectProgram, x, y + h - band, w, band, 1 - part, part);
          use(ZWPaint.fillProgram);
          gl.uniform4f(ZWPaint.fillProgram.u.colour, r * k, g * k, b * k, k);
          ZWPaint.quadAt(ZWPaint.fillProgram, x, y + band, w, h - 2 * band, false, false);
        }
      }
      ZWSprites.flush();
      // Texts not drawn for a few frames have left the screen.
      ZWPaint.texts.forEach(function(e, key) {
        if (e.used + 3 < ZWPaint.frame) {
          if (e.tex) gl.deleteTexture(e.tex);
          ZWPaint.texts.delete(key);
        }
      });
      ZWPaint.framesDrawn++;
      ZWPaint.waiting = !complete;
      return complete;
    },

    // The other screens' pictures, fetched and put on the GPU ahead of their screens (HIRES:
    // the @2x files).
    prefetch: function(hiRes) {
      var files = ZW.page().files;
      // The art of the page's language only: another language's (start-fr.png) is left, and so
      // is the image its own stands in for.
      var language = ZW.page().language || 'en';
      // A language's art is named for it: NAME-LL.png, NAME-LL@2x.png.
      function variantOf(n) {
        var m = /-([a-z]{2,3})(@2x)?\.[a-z]+$/.exec(n);
        return m ? m[1] : null;
      }
      function hasOwn(n) {
        return !!files.entry(n.replace(/(@2x)?(\.[a-z]+)$/, '-' + language + '$1$2'));
      }
      var names = files.names().filter(function(n) {
        if (!/\.(png|jpg)$/.test(n)) return false;
        var of = variantOf(n);
        return of ? of === language : !hasOwn(n);
      });
      var wanted = names.filter(function(n) {
        var hi = /@2x\./.test(n);
        var base = n.replace('@2x.', '.');
        return hiRes ? (hi || !files.entry(base.replace(/(\.[a-z]+)$/, '@2x$1'))) : !hi;
      });
      function load(list) {
        return Promise.all(list.map(function(n) { return ZWPaint.image('/assets/' + n).done; }));
      }
      // Question 1's images first: a START tapped early waits for them, and only for them.
      var order = files.order();
      var first = wanted.filter(function(n) {
        return order.question.indexOf(n.replace('@2x.', '.')) >= 0;
      });
      load(first).then(function() {
        ZW.page().start.questionReady();
        return load(wanted);
      }).then(function() {
        ZW.page().start.allFetched();
      });
    },



    // Calls done once the GPU has drawn everything asked of it so far, without waiting for it
    // (WebGL 2's fences; at once without them). The compositor reads a canvas's frame back
    // when it first shows it, and a read-back holds the page's main thread until the GPU has
    // done all its queued work: for the first frame, the title's pictures going up and each
    // program's first use, a long task on a phone. Meanwhile the page's own title stays up.
    whenDrawn: function(done) {
      var gl = ZWPaint.gl;
      if (!ZWPaint.webgl2 || ZWPaint.lost || gl.isContextLost()) {
        done();
        return;
      }
      var sync = gl.fenceSync(gl.SYNC_GPU_COMMANDS_COMPLETE, 0);
      gl.flush();
      var tries = 0;
      (function check() {
        var lost = ZWPaint.lost || gl.isContextLost();
        // A GPU that never says so: after two seconds the frame is shown anyway.
        if (lost || ++tries > 200 || gl.getSyncParameter(sync, gl.SYNC_STATUS) === gl.SIGNALED) {
          if (!lost) gl.deleteSync(sync);
          done();
          return;
        }
        setTimeout(check, 10);
      })();
    },

    // Draws the last frame again (a picture of the screen reads a fresh buffer).
    repaint: function() {
      var last = ZWPaint.last;
      return last ? ZWPaint.paint(last.cmds, last.count, last.clip) : true;
    },
  },

  // fields: the names of a command's numbers in order; kinds: the kinds' names by value.
  zorelle_draw_layout__deps: ['$ZWPaint'],
  zorelle_draw_layout: function(fields, kinds) {
    var layout = {field: {}, kind: {}, count: 0};
    UTF8ToString(fields).split(' ').forEach(function(name, i) {
      layout.field[name] = i;
      layout.count = i + 1;
    });
    UTF8ToString(kinds).split(' ').forEach(function(name, i) { layout.kind[name] = i; });
    ZWPaint.layout = layout;
  },

  zorelle_draw__deps: ['$ZWPaint', '$ZWSized', '$ZWSprites'],
  zorelle_draw: function(commands, count, clipX, clipY, clipW, clipH) {
    var n = ZWPaint.layout.count;
    var cmds = HEAPF64.slice(commands >> 3, (commands >> 3) + count * n);
    ZWPaint.last = {cmds: cmds, count: count, clip: [clipX, clipY, clipW, clipH]};
    return ZWPaint.paint(cmds, count, ZWPaint.last.clip) ? 1 : 0;
  },

  // The first complete frame is drawn: the canvas takes the page's place once the GPU is done
  // with it, and the other screens' pictures start going up after that, so that the first
  // showing waits for nothing of theirs.
  zorelle_first_frame_shown__deps: ['$ZW', '$ZWPaint'],
  zorelle_first_frame_shown: function() {
    ZWPaint.shown = new Promise(function(resolve) {
      ZWPaint.whenDrawn(function() {
        ZW.page().start.firstFrame();
        resolve();
      });
    });
  },

  zorelle_prefetch_images__deps: ['$ZW', '$ZWPaint'],
  zorelle_prefetch_images: function(hiRes) {
    (ZWPaint.shown || Promise.resolve()).then(function() { ZWPaint.prefetch(hiRes); });
  },
});

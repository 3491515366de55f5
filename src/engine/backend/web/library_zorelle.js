// The browser's side of the web backend: WebGL drawing, canvas text, Web Audio, localStorage
// and links. The page (boot.js) has already loaded what is needed before the game starts and
// left it in Module.zorelle: the canvas, the list of served files, the decoded sounds, the
// audio context and the font families.

var LibraryZorelle = {
  $ZW__deps: ['$stringToNewUTF8'],
  $ZW: {
    strings: [],
    // Painting.
    gl: null,
    quad: null,
    imageProgram: null,
    rectProgram: null,
    images: null,  // Map: resolved path -> {tex, w, h, ready, failed, mips, mag, min}
    texts: null,   // Map: font|points|colour|text -> {tex, w, h, used}
    frame: 0,
    last: null,         // the last frame's commands and clip, to draw it again for a picture
    framePending: false,
    timer: 0,
    textCanvas: null,
    textContext: null,
    // Sound.
    sounds: [],
    channels: [],
    paused: false,

    page: function() { return Module['zorelle']; },

    // The served file behind a path of the asset folder ("/assets/title@2x.png").
    file: function(path) {
      var name = path.replace(/^\/assets\//, '');
      return ZW.page().files[name];
    },

    compile: function(gl, vs, fs) {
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
      gl.bindAttribLocation(p, 0, 'a');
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
      ZW.gl = gl;
      ZW.images = new Map();
      ZW.texts = new Map();
      ZW.webgl2 = typeof WebGL2RenderingContext !== 'undefined' &&
                  gl instanceof WebGL2RenderingContext;
      // One unit quad; every rectangle is this quad placed by a uniform.
      ZW.quad = gl.createBuffer();
      gl.bindBuffer(gl.ARRAY_BUFFER, ZW.quad);
      gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([0, 0, 1, 0, 0, 1, 1, 1]), gl.STATIC_DRAW);
      gl.enableVertexAttribArray(0);
      gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 0, 0);
      var vs = 'attribute vec2 a; uniform vec4 rect; uniform vec2 view; uniform vec4 uv;' +
               'varying vec2 t;' +
               'void main() { vec2 p = rect.xy + a * rect.zw;' +
               '  gl_Position = vec4(p.x / view.x * 2.0 - 1.0, 1.0 - p.y / view.y * 2.0, 0.0, 1.0);' +
               '  t = uv.xy + a * uv.zw; }';
      // Textures hold premultiplied colour; colour carries tint times opacity, and opacity.
      ZW.imageProgram = ZW.compile(gl, vs,
          'precision mediump float; uniform sampler2D tex; uniform vec4 colour; varying vec2 t;' +
          'void main() { gl_FragColor = texture2D(tex, t) * colour; }');
      // The panel's rounded rectangle: coverage from the distance to the inner rectangle, one
      // pixel of soft edge, as the desktop renders it.
      ZW.rectProgram = ZW.compile(gl, vs,
          'precision highp float; uniform vec4 colour; uniform vec2 size; uniform float radius;' +
          'varying vec2 t;' +
          'void main() { vec2 p = t * size; float r = min(radius, min(size.x, size.y) / 2.0);' +
          '  vec2 c = clamp(p, vec2(r), size - vec2(r));' +
          '  float cover = clamp(r - length(p - c) + 0.5, 0.0, 1.0);' +
          '  gl_FragColor = colour * cover; }');
      gl.enable(gl.BLEND);
      gl.blendFunc(gl.ONE, gl.ONE_MINUS_SRC_ALPHA);
      gl.disable(gl.DEPTH_TEST);
    },

    image: function(path) {
      if (!ZW.gl) ZW.initGL();
      var e = ZW.images.get(path);
      if (e) return e;
      e = {tex: null, w: 0, h: 0, ready: false, failed: false, mips: false, mag: 0, min: 0};
      ZW.images.set(path, e);
      var f = ZW.file(path);
      if (!f) {
        e.failed = true;
        return e;
      }
      fetch(f.url)
          .then(function(r) {
            if (!r.ok) throw new Error(r.status + ' ' + r.statusText);
            return r.blob();
          })
          .then(function(blob) {
            return createImageBitmap(blob, {premultiplyAlpha: 'premultiply',
                                            colorSpaceConversion: 'none'});
          })
          .then(function(bitmap) {
            ZW.upload(e, bitmap);
            bitmap.close();
            if (Module['_zorelle_on_asset_ready']) Module['_zorelle_on_asset_ready']();
          })
          .catch(function(err) {
            e.failed = true;
            console.warn('assets: ' + path + ': ' + err.message + '; drawn as a placeholder');
            if (Module['_zorelle_on_asset_ready']) Module['_zorelle_on_asset_ready']();
          });
      return e;
    },

    upload: function(e, bitmap) {
      var gl = ZW.gl;
      e.tex = gl.createTexture();
      e.w = bitmap.width;
      e.h = bitmap.height;
      gl.bindTexture(gl.TEXTURE_2D, e.tex);
      gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, bitmap);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
      // Small images get smaller copies, so stars and sparkles drawn far below their size stay
      // smooth; full-screen art is always drawn near its own size.
      var pow2 = (e.w & (e.w - 1)) === 0 && (e.h & (e.h - 1)) === 0;
      if (Math.max(e.w, e.h) <= 1024 && (ZW.webgl2 || pow2)) {
        gl.generateMipmap(gl.TEXTURE_2D);
        e.mips = true;
      }
      e.ready = true;
    },

    // Nearest-neighbour where an image is drawn larger than its pixels, smooth where smaller.
    filter: function(e, w, h) {
      var gl = ZW.gl;
      var magnified = w > e.w + 0.5 || h > e.h + 0.5;
      var mag = magnified ? gl.NEAREST : gl.LINEAR;
      var min = magnified ? gl.NEAREST : (e.mips ? gl.LINEAR_MIPMAP_LINEAR : gl.LINEAR);
      if (e.mag !== mag) gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, e.mag = mag);
      if (e.min !== min) gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, e.min = min);
    },

    // A grey box with a magenta frame and diagonals, at a size in pixels, as the desktop draws
    // an image it has no file for.
    placeholder: function(w, h) {
      if (w <= 0 || h <= 0) return null;
      var key = w + 'x' + h;
      ZW.placeholders = ZW.placeholders || new Map();
      var e = ZW.placeholders.get(key);
      if (e) return e;
      if (ZW.placeholders.size >= 64) {  // a placeholder that grows or shrinks makes many sizes
        ZW.placeholders.forEach(function(old) { ZW.gl.deleteTexture(old.tex); });
        ZW.placeholders.clear();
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
      ZW.upload(e, c);
      ZW.placeholders.set(key, e);
      return e;
    },

    family: function(font) {
      return ZW.page().familyOfFile[ZW.page().fontFiles[font]] || 'sans-serif';
    },

    // Whether a font's face has arrived; a text in one still on its way waits for it.
    fontLoaded: function(font) {
      var face = ZW.page().faces[ZW.family(font)];
      return !face || face.status === 'loaded' || face.status === 'error';
    },

    // The 2D canvas that measures and rasterises every text, at a font and a size in pixels.
    textAt: function(font, points) {
      if (!ZW.textContext) {
        ZW.textCanvas = document.createElement('canvas');
        ZW.textContext = ZW.textCanvas.getContext('2d');
      }
      ZW.textContext.font = points + 'px "' + ZW.family(font) + '"';
      return ZW.textContext;
    },

    text: function(textId, fontId, points, r, g, b) {
      var rgb = Math.round(r * 255) + ',' + Math.round(g * 255) + ',' + Math.round(b * 255);
      var key = fontId + '|' + points + '|' + rgb + '|' + textId;
      var e = ZW.texts.get(key);
      if (!e) {
        e = {tex: null, w: 0, h: 0, used: 0};
        var text = ZW.strings[textId];
        var ctx = ZW.textAt(ZW.strings[fontId], points);
        var m = ctx.measureText(text);
        var ascent = Math.ceil(m.fontBoundingBoxAscent), descent = Math.ceil(m.fontBoundingBoxDescent);
        e.w = Math.ceil(m.width);
        e.h = ascent + descent;
        if (text.length && e.w > 0 && e.h > 0) {
          var c = ZW.textCanvas;
          c.width = e.w;
          c.height = e.h;
          ZW.textAt(ZW.strings[fontId], points);  // resizing resets the context
          ctx.fillStyle = 'rgb(' + rgb + ')';
          ctx.textBaseline = 'alphabetic';
          ctx.fillText(text, 0, ascent);
          var gl = ZW.gl;
          e.tex = gl.createTexture();
          gl.bindTexture(gl.TEXTURE_2D, e.tex);
          gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, true);
          gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, c);
          gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
          gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
          gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
          gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.NEAREST);
          gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.NEAREST);
        }
        ZW.texts.set(key, e);
      }
      e.used = ZW.frame;
      return e;
    },

    quadAt: function(p, x, y, w, h, flipX, flipY) {
      var gl = ZW.gl;
      gl.uniform4f(p.u.rect, x, y, w, h);
      gl.uniform2f(p.u.view, ZW.page().canvas.width, ZW.page().canvas.height);
      gl.uniform4f(p.u.uv, flipX ? 1 : 0, flipY ? 1 : 0, flipX ? -1 : 1, flipY ? -1 : 1);
      gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
    },

    paint: function(cmds, count, clip) {
      if (!ZW.gl) ZW.initGL();
      var gl = ZW.gl;
      var canvas = ZW.page().canvas;
      ++ZW.frame;
      gl.viewport(0, 0, canvas.width, canvas.height);
      gl.disable(gl.SCISSOR_TEST);
      gl.clearColor(0, 0, 0, 1);
      gl.clear(gl.COLOR_BUFFER_BIT);
      gl.enable(gl.SCISSOR_TEST);
      gl.scissor(clip[0], canvas.height - clip[1] - clip[3], clip[2], clip[3]);
      var complete = true;
      var current = null;
      function use(p) {
        if (current !== p) gl.useProgram((current = p).program);
      }
      for (var i = 0; i < count; ++i) {
        var o = i * 16;
        var kind = cmds[o], x = cmds[o + 1], y = cmds[o + 2], w = cmds[o + 3], h = cmds[o + 4];
        var alpha = cmds[o + 5], r = cmds[o + 6], g = cmds[o + 7], b = cmds[o + 8], a = cmds[o + 9];
        if (kind === 0) {  // image
          var source = cmds[o + 13];
          var e = source < 0 ? null : ZW.image(ZW.strings[source]);
          if (!e || e.failed) {
            // No usable file: a placeholder of the image's size, plainly not part of the art.
            e = ZW.placeholder(Math.round(w), Math.round(h));
            if (!e) continue;
          } else if (!e.ready) {
            complete = false;
            continue;
          }
          use(ZW.imageProgram);
          gl.bindTexture(gl.TEXTURE_2D, e.tex);
          ZW.filter(e, w, h);
          var tinted = cmds[o + 10] !== 0;
          gl.uniform4f(ZW.imageProgram.u.colour, (tinted ? r : 1) * alpha, (tinted ? g : 1) * alpha,
                       (tinted ? b : 1) * alpha, alpha);
          ZW.quadAt(ZW.imageProgram, x, y, w, h, cmds[o + 11] !== 0, cmds[o + 12] !== 0);
        } else if (kind === 1) {  // text
          if (!ZW.fontLoaded(ZW.strings[cmds[o + 14]])) {
            complete = false;
            continue;
          }
          var t = ZW.text(cmds[o + 13], cmds[o + 14], cmds[o + 15], r, g, b);
          if (!t.tex) continue;
          use(ZW.imageProgram);
          gl.bindTexture(gl.TEXTURE_2D, t.tex);
          gl.uniform4f(ZW.imageProgram.u.colour, alpha, alpha, alpha, alpha);
          // Whole pixels keep glyphs crisp.
          ZW.quadAt(ZW.imageProgram, Math.round(x - t.w / 2), Math.round(y - t.h / 2), t.w, t.h,
                    false, false);
        } else {  // rounded rectangle
          if (w <= 0 || h <= 0) continue;
          use(ZW.rectProgram);
          var k = alpha * a;
          gl.uniform4f(ZW.rectProgram.u.colour, r * k, g * k, b * k, k);
          gl.uniform2f(ZW.rectProgram.u.size, w, h);
          gl.uniform1f(ZW.rectProgram.u.radius, cmds[o + 15]);
          ZW.quadAt(ZW.rectProgram, x, y, w, h, false, false);
        }
      }
      // Texts not drawn for a few frames have left the screen.
      ZW.texts.forEach(function(e, key) {
        if (e.used + 3 < ZW.frame) {
          if (e.tex) gl.deleteTexture(e.tex);
          ZW.texts.delete(key);
        }
      });
      ZW.page().framesDrawn = (ZW.page().framesDrawn || 0) + 1;
      return complete;
    },

    // Sound channels: one gain node each, as many as the game's channels.
    channel: function(n) {
      var ctx = ZW.page().audio;
      if (!ZW.channels.length) {
        for (var i = 0; i < 32; ++i) {
          var gain = ctx.createGain();
          gain.connect(ctx.destination);
          ZW.channels.push({gain: gain, source: null, volume: 1, start: 0});
        }
      }
      return ZW.channels[n];
    },

    silence: function(c) {
      if (c.source) {
        c.source.onended = null;
        try { c.source.stop(); } catch (e) {}
        c.source.disconnect();
        c.source = null;
      }
      var now = ZW.page().audio.currentTime;
      c.gain.gain.cancelScheduledValues(now);
      c.gain.gain.setValueAtTime(c.volume, now);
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

  zorelle_draw__deps: ['$ZW'],
  zorelle_draw: function(commands, count, clipX, clipY, clipW, clipH) {
    var cmds = HEAPF64.slice(commands >> 3, (commands >> 3) + count * 16);
    ZW.last = {cmds: cmds, count: count, clip: [clipX, clipY, clipW, clipH]};
    return ZW.paint(cmds, count, ZW.last.clip) ? 1 : 0;
  },

  zorelle_first_frame_shown__deps: ['$ZW'],
  zorelle_first_frame_shown: function() {
    if (ZW.page().onFirstFrame) ZW.page().onFirstFrame();
  },

  zorelle_font_add__deps: ['$ZW'],
  zorelle_font_add: function(name, file) {
    ZW.page().fontFiles[UTF8ToString(name)] = UTF8ToString(file);
  },

  zorelle_text_width__deps: ['$ZW'],
  zorelle_text_width: function(font, size, text) {
    return ZW.textAt(UTF8ToString(font), size).measureText(UTF8ToString(text)).width;
  },

  zorelle_line_height__deps: ['$ZW'],
  zorelle_line_height: function(font, size) {
    var m = ZW.textAt(UTF8ToString(font), size).measureText('Hg');
    return Math.ceil(m.fontBoundingBoxAscent) + Math.ceil(m.fontBoundingBoxDescent);
  },

  zorelle_prefetch_images__deps: ['$ZW'],
  zorelle_prefetch_images: function(hiRes) {
    var files = ZW.page().files;
    var names = Object.keys(files).filter(function(n) { return /\.(png|jpg)$/.test(n); });
    names.forEach(function(n) {
      var hi = /@2x\./.test(n);
      var base = n.replace('@2x.', '.');
      var wanted = hiRes ? (hi || !files[base.replace(/(\.[a-z]+)$/, '@2x$1')]) : !hi;
      if (wanted) ZW.image('/assets/' + n);
    });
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
    } else if (/\.mp3$/.test(f.url) && page.audio.decodeAudioData && !page.sounds[f.url]) {
      why = 'the browser cannot decode it';
    } else if (/^assets\/fonts\//.test(f.url)) {
      var face = page.faces[page.familyOfFile[UTF8ToString(path).replace(/^.*\//, '')]];
      if (face && face.status === 'error') why = 'the browser cannot load it as a font';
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

  zorelle_sound_load__deps: ['$ZW'],
  zorelle_sound_load: function(index, path) {
    var f = ZW.file(UTF8ToString(path));
    var buffer = f ? ZW.page().sounds[f.url] : null;
    ZW.sounds[index] = buffer || null;
    return buffer ? buffer.duration * 1000 : -1;
  },

  zorelle_sound_play__deps: ['$ZW'],
  zorelle_sound_play: function(index, channel, maxMs) {
    var buffer = ZW.sounds[index];
    if (!buffer) return;
    var ctx = ZW.page().audio;
    if (channel < 0) {
      // A free-channel play takes an idle unreserved channel, or the one that started first.
      var pick = 16;
      for (var n = 16; n < 32; ++n) {
        if (!ZW.channel(n).source) { pick = n; break; }
        if (ZW.channel(n).start < ZW.channel(pick).start) pick = n;
      }
      channel = pick;
    }
    var c = ZW.channel(channel);
    ZW.silence(c);
    var source = ctx.createBufferSource();
    source.buffer = buffer;
    source.connect(c.gain);
    source.onended = function() {
      if (c.source === source) c.source = null;
    };
    source.start();
    if (maxMs >= 0) source.stop(ctx.currentTime + maxMs / 1000);
    c.source = source;
    c.start = performance.now();
  },

  zorelle_sound_volume__deps: ['$ZW'],
  zorelle_sound_volume: function(channel, volume) {
    var c = ZW.channel(channel);
    c.volume = volume;
    var now = ZW.page().audio.currentTime;
    c.gain.gain.cancelScheduledValues(now);
    c.gain.gain.setValueAtTime(volume, now);
  },

  zorelle_sound_fade__deps: ['$ZW'],
  zorelle_sound_fade: function(channel, ms) {
    var c = ZW.channel(channel);
    if (!c.source) return;
    var now = ZW.page().audio.currentTime;
    c.gain.gain.cancelScheduledValues(now);
    c.gain.gain.setValueAtTime(c.gain.gain.value, now);
    c.gain.gain.linearRampToValueAtTime(0, now + ms / 1000);
    c.source.stop(now + ms / 1000);
  },

  zorelle_sound_halt__deps: ['$ZW'],
  zorelle_sound_halt: function(channel) {
    ZW.silence(ZW.channel(channel));
  },

  zorelle_sound_pause__deps: ['$ZW'],
  zorelle_sound_pause: function(paused) {
    ZW.paused = paused !== 0;
    ZW.page().setAudioPaused(ZW.paused);
  },

  zorelle_storage_ready: function() {
    try {
      return window.localStorage ? 1 : 0;
    } catch (e) {
      return 0;
    }
  },

  zorelle_storage_read__deps: ['$stringToNewUTF8'],
  zorelle_storage_read: function(key, why) {
    var v = null;
    try {
      v = window.localStorage.getItem(UTF8ToString(key));
    } catch (e) {
      HEAP32[why >> 2] = stringToNewUTF8(String(e && e.name || e));
      return 0;
    }
    return v === null ? 0 : stringToNewUTF8(v);
  },

  zorelle_storage_write__deps: ['$stringToNewUTF8'],
  zorelle_storage_write: function(key, text) {
    try {
      window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
      return 0;
    } catch (e) {
      return stringToNewUTF8(String(e && e.name || e));
    }
  },

  zorelle_open_url: function(url) {
    var u = UTF8ToString(url);
    // "sms:?&body=" is the one form that opens the composer with its text on both major phone
    // systems (one reads "?body=", the other "&body=").
    u = u.replace(/^sms:([^?]*)\?body=/, 'sms:$1?&body=');
    Module['zorelle'].openUrl(u);
  },

  zorelle_share_files__deps: ['$ZW'],
  zorelle_share_files: function(subject, body, filename) {
    var name = UTF8ToString(filename);
    if (!navigator.canShare || !navigator.share) return 0;
    try {
      if (!navigator.canShare({files: [new File([new Uint8Array(0)], name, {type: 'image/png'})]})) {
        return 0;
      }
    } catch (e) {
      return 0;
    }
    // The screen as it is now (the title screen): drawn again, so the picture is read from a
    // buffer that has not been handed to the compositor yet.
    var canvas = ZW.page().canvas;
    if (ZW.last) ZW.paint(ZW.last.cmds, ZW.last.count, ZW.last.clip);
    var data = atob(canvas.toDataURL('image/png').split(',')[1]);
    var bytes = new Uint8Array(data.length);
    for (var i = 0; i < data.length; ++i) bytes[i] = data.charCodeAt(i);
    var file = new File([bytes], name, {type: 'image/png'});
    navigator.share({files: [file], title: UTF8ToString(subject), text: UTF8ToString(body)})
        .catch(function() {});
    return 1;
  },
};

mergeInto(LibraryManager.library, LibraryZorelle);

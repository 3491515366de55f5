// The plain pages' drawing: one WebGL program drawing textured quads in canvas pixels, with
// premultiplied colour and blending, as plainly as a page does it.
'use strict';

/// Sizes CANVAS to its CSS size times the device pixel ratio and answers {gl, texture, draw}.
function plainQuads(canvas) {
  var box = canvas.getBoundingClientRect();
  canvas.width = Math.round(box.width * devicePixelRatio);
  canvas.height = Math.round(box.height * devicePixelRatio);
  var gl = canvas.getContext('webgl2', {
    alpha: false,
    antialias: false,
    depth: false,
    stencil: false,
    premultipliedAlpha: true,
    preserveDrawingBuffer: false
  });
  function shader(type, src) {
    var s = gl.createShader(type);
    gl.shaderSource(s, src);
    gl.compileShader(s);
    return s;
  }
  // Quads in canvas pixels; textures hold premultiplied colour, times a premultiplied colour.
  var vertex = 'attribute vec2 a; uniform vec4 rect; uniform vec2 view; uniform vec4 uv;' +
      'varying vec2 t; void main() { vec2 q = rect.xy + a * rect.zw;' +
      '  gl_Position = vec4(q.x / view.x * 2.0 - 1.0,' +
      '                     1.0 - q.y / view.y * 2.0, 0.0, 1.0);' +
      '  t = uv.xy + a * uv.zw; }';
  var fragment = 'precision mediump float; uniform sampler2D tex; uniform vec4 colour;' +
      'varying vec2 t; void main() { gl_FragColor = texture2D(tex, t) * colour; }';
  var p = gl.createProgram();
  gl.attachShader(p, shader(gl.VERTEX_SHADER, vertex));
  gl.attachShader(p, shader(gl.FRAGMENT_SHADER, fragment));
  gl.bindAttribLocation(p, 0, 'a');
  gl.linkProgram(p);
  gl.useProgram(p);
  var u = {
    rect: gl.getUniformLocation(p, 'rect'),
    view: gl.getUniformLocation(p, 'view'),
    uv: gl.getUniformLocation(p, 'uv'),
    colour: gl.getUniformLocation(p, 'colour')
  };
  gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
  gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([0, 0, 1, 0, 0, 1, 1, 1]), gl.STATIC_DRAW);
  gl.enableVertexAttribArray(0);
  gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 0, 0);
  gl.enable(gl.BLEND);
  gl.blendFunc(gl.ONE, gl.ONE_MINUS_SRC_ALPHA);

  return {
    gl: gl,
    // A bilinear texture of an image bitmap or a canvas (PREMULTIPLY: a canvas's pixels).
    texture: function(source, premultiply) {
      var t = gl.createTexture();
      gl.bindTexture(gl.TEXTURE_2D, t);
      gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, !!premultiply);
      gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, source);
      gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
      [gl.TEXTURE_WRAP_S, gl.TEXTURE_WRAP_T].forEach(function(
          k) { gl.texParameteri(gl.TEXTURE_2D, k, gl.CLAMP_TO_EDGE); });
      [gl.TEXTURE_MIN_FILTER, gl.TEXTURE_MAG_FILTER].forEach(function(
          k) { gl.texParameteri(gl.TEXTURE_2D, k, gl.LINEAR); });
      return t;
    },
    // One frame: {tex, x, y, w, h, colour: [r, g, b, a] premultiplied, uv: [u, v, du, dv]}.
    draw: function(quads) {
      gl.viewport(0, 0, canvas.width, canvas.height);
      gl.clearColor(0, 0, 0, 1);
      gl.clear(gl.COLOR_BUFFER_BIT);
      gl.uniform2f(u.view, canvas.width, canvas.height);
      for (var i = 0; i < quads.length; ++i) {
        var q = quads[i];
        gl.bindTexture(gl.TEXTURE_2D, q.tex);
        gl.uniform4f(u.rect, q.x, q.y, q.w, q.h);
        gl.uniform4f(u.uv, q.uv[0], q.uv[1], q.uv[2], q.uv[3]);
        gl.uniform4f(u.colour, q.colour[0], q.colour[1], q.colour[2], q.colour[3]);
        gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
      }
    },
  };
}

/// Fetches URL and decodes it as the game does: premultiplied, no colour conversion.
function plainBitmap(url) {
  return fetch(url).then(function(r) { return r.blob(); }).then(function(b) {
    return createImageBitmap(b, {premultiplyAlpha: 'premultiply', colorSpaceConversion: 'none'});
  });
}

// The frame floor: the same quads as one frame of the game, drawn the plain way with one textured
// program: every image file, text and rounded rectangle is a texture made before timing (texts
// and the panel rasterised at their drawn pixel size with their colour and opacity in the
// pixels), the same premultiplied blending, bilinear filtering throughout.
//   plainFrame(plain) -> {setup, time}
//   setup(job) -> Promise; job.quads: {kind: 'image', url, x, y, w, h, colour: [r, g, b, a],
//   flipX, flipY} | {kind: 'text', text, points, rgb, x, y, w, h, alpha} | {kind: 'rect', x, y,
//   w, h, radius, colour: [r, g, b, a] premultiplied}
//   time(k) -> k frame times in ms, each the draw and a one-pixel read that waits for it.

// A canvas of W x H pixels painted by PAINT(ctx, w, h).
function plainCanvas(w, h, paint) {
  var c = document.createElement('canvas');
  c.width = Math.max(1, Math.round(w));
  c.height = Math.max(1, Math.round(h));
  paint(c.getContext('2d'), c.width, c.height);
  return c;
}

/// The frame floor's two calls, drawing on PLAIN (plainQuads).
function plainFrame(plain) {
  var quads = [];

  function setup(job) {
    var files = new Map();
    quads = [];
    return Promise.all(job.quads.map(function(q) {
      var out = {x: q.x, y: q.y, w: q.w, h: q.h, colour: [1, 1, 1, 1], uv: [0, 0, 1, 1], tex: null};
      quads.push(out);
      if (q.kind === 'image') {
        out.colour = q.colour;
        out.uv = [q.flipX ? 1 : 0, q.flipY ? 1 : 0, q.flipX ? -1 : 1, q.flipY ? -1 : 1];
        if (!files.has(q.url)) {
          files.set(
              q.url,
              plainBitmap(q.url).then(function(bitmap) { return plain.texture(bitmap, false); }));
        }
        return files.get(q.url).then(function(t) { out.tex = t; });
      }
      if (q.kind === 'text') {
        out.colour = [q.alpha, q.alpha, q.alpha, q.alpha];
        out.tex = plain.texture(plainCanvas(q.w, q.h, function(ctx, w, h) {
                                  ctx.font = q.points + 'px sans-serif';
                                  ctx.fillStyle = 'rgb(' + q.rgb + ')';
                                  ctx.textBaseline = 'middle';
                                  ctx.fillText(q.text, 0, h / 2);
                                }), true);
        return null;
      }
      out.tex = plain.texture(
          plainCanvas(q.w, q.h, function(ctx, w, h) {
            var c = q.colour, a = c[3] > 0 ? c[3] : 1;
            ctx.fillStyle =
                'rgba(' + [c[0] / a * 255, c[1] / a * 255, c[2] / a * 255, c[3]].join(',') + ')';
            ctx.beginPath();
            ctx.roundRect(0, 0, w, h, Math.min(q.radius, w / 2, h / 2));
            ctx.fill();
          }), true);
      return null;
    }));
  }

  function time(k) {
    var gl = plain.gl, pixel = new Uint8Array(4), times = [];
    for (var i = 0; i < k; ++i) {
      var t0 = performance.now();
      plain.draw(quads);
      gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
      times.push(performance.now() - t0);
    }
    return times;
  }

  return {setup: setup, time: time};
}

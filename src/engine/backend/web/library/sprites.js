// Pictures and texts in runs: quads in a row from the same texture, blended alike, go to the GPU
// as one draw of many triangles. The celebration's stars and sparkles are a hundred small
// quads of one picture; drawn one by one, each pays a draw's own cost, which on a CPU's WebGL
// is far more than its few pixels. Anything else drawn between them ends the run, so the order
// of the frame stays as it is.

mergeInto(LibraryManager.library, {
  $ZWSprites__deps: ['$ZW', '$ZWPaint'],
  $ZWSprites: {
    FLOATS: 48,  // per quad: six corners of x, y (pixels), u, v, and colour r, g, b, a
    program: null,
    buffer: null,
    data: null,  // Float32Array of the run's corners
    count: 0,    // quads in the run
    tex: null,   // the run's texture

    // What a fresh context needs.
    setup: function(gl) {
      ZWSprites.program = ZWPaint.compile(gl,
          'attribute vec2 a; attribute vec2 uv; attribute vec4 colour; uniform vec2 view;' +
          'varying vec2 t; varying vec4 c;' +
          'void main() {' +
          '  gl_Position = vec4(a.x / view.x * 2.0 - 1.0, 1.0 - a.y / view.y * 2.0, 0.0, 1.0);' +
          '  t = uv; c = colour; }',
          // Textures hold premultiplied colour; colour carries tint times opacity, and opacity.
          'precision mediump float; uniform sampler2D tex; varying vec2 t; varying vec4 c;' +
          'void main() { gl_FragColor = texture2D(tex, t) * c; }',
          ['a', 'uv', 'colour']);
      ZWSprites.buffer = gl.createBuffer();
      if (!ZWSprites.data) ZWSprites.data = new Float32Array(64 * ZWSprites.FLOATS);
      ZWSprites.count = 0;
      ZWSprites.tex = null;
    },

    // Adds a quad of texture entry e ({tex, mag, min}) drawn with the filters mag and min (its
    // texture's are set to them, ending a run of it with others); the sprite program and the
    // blending are already those of the run.
    add: function(e, mag, min, x, y, w, h, flipX, flipY, r, g, b, a) {
      var gl = ZWPaint.gl;
      var refilter = e.mag !== mag || e.min !== min;
      if (ZWSprites.count && (ZWSprites.tex !== e.tex || refilter)) ZWSprites.flush();
      if (refilter) {
        gl.bindTexture(gl.TEXTURE_2D, e.tex);
        if (e.mag !== mag) gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, e.mag = mag);
        if (e.min !== min) gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, e.min = min);
      }
      ZWSprites.tex = e.tex;
      var n = ZWSprites.FLOATS;
      if ((ZWSprites.count + 1) * n > ZWSprites.data.length) {
        var more = new Float32Array(ZWSprites.data.length * 2);
        more.set(ZWSprites.data);
        ZWSprites.data = more;
      }
      var d = ZWSprites.data, o = ZWSprites.count * n;
      var u0 = flipX ? 1 : 0, v0 = flipY ? 1 : 0, u1 = 1 - u0, v1 = 1 - v0;
      var corners = [x, y, u0, v0, x + w, y, u1, v0, x, y + h, u0, v1,
                     x + w, y, u1, v0, x + w, y + h, u1, v1, x, y + h, u0, v1];
      for (var i = 0; i < 6; ++i) {
        d[o++] = corners[4 * i];
        d[o++] = corners[4 * i + 1];
        d[o++] = corners[4 * i + 2];
        d[o++] = corners[4 * i + 3];
        d[o++] = r;
        d[o++] = g;
        d[o++] = b;
        d[o++] = a;
      }
      ++ZWSprites.count;
    },

    // Draws the run, with the sprite program in use, and leaves the unit quad bound as the
    // other programs read it.
    flush: function() {
      if (!ZWSprites.count) return;
      var gl = ZWPaint.gl, canvas = ZW.page().canvas, p = ZWSprites.program;
      gl.bindTexture(gl.TEXTURE_2D, ZWSprites.tex);
      gl.uniform2f(p.u.view, canvas.width, canvas.height);
      gl.bindBuffer(gl.ARRAY_BUFFER, ZWSprites.buffer);
      gl.bufferData(gl.ARRAY_BUFFER,
                    ZWSprites.data.subarray(0, ZWSprites.count * ZWSprites.FLOATS), gl.STREAM_DRAW);
      gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 32, 0);
      gl.enableVertexAttribArray(1);
      gl.vertexAttribPointer(1, 2, gl.FLOAT, false, 32, 8);
      gl.enableVertexAttribArray(2);
      gl.vertexAttribPointer(2, 4, gl.FLOAT, false, 32, 16);
      gl.drawArrays(gl.TRIANGLES, 0, ZWSprites.count * 6);
      gl.disableVertexAttribArray(1);
      gl.disableVertexAttribArray(2);
      gl.bindBuffer(gl.ARRAY_BUFFER, ZWPaint.quad);
      gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 0, 0);
      ZWSprites.count = 0;
    },
  },
});

// Texts: the game's fonts as the page's font faces, measured and rasterised on a 2D canvas.

mergeInto(LibraryManager.library, {
  $ZWText__deps: ['$ZW'],
  $ZWText: {
    canvas: null,
    context: null,
    fontFiles: {},  // the game's font names to their files
    fallbackFrom: {},  // families given up on to the frame their texts were first drawn without

    family: function(font) {
      return ZW.page().fonts.familyOf(ZWText.fontFiles[font]) || 'sans-serif';
    },

    // The page's state of a font: {ready, givenUp, want()}, if the page serves it.
    face: function(font) {
      return ZW.page().fonts.face(ZWText.family(font));
    },

    // Whether a font's texts can be drawn: it has arrived, or it was given up on (they are drawn
    // in the browser's own font meanwhile); a text in one still on its way waits for it.
    fontLoaded: function(font) {
      var face = ZWText.face(font);
      return !face || face.ready || face.givenUp;
    },

    // A new text in a font given up on asks for the font again; not the texts that waited for
    // it and are drawn in the browser's font the moment it was given up on.
    wanted: function(font) {
      var face = ZWText.face(font);
      if (!face || !face.givenUp || face.ready) return;
      var family = ZWText.family(font), frames = ZW.page().frames.drawn();
      if (ZWText.fallbackFrom[family] === undefined) ZWText.fallbackFrom[family] = frames;
      else if (frames > ZWText.fallbackFrom[family]) face.want();
    },

    // The 2D canvas that measures and rasterises every text, at a font and a size in pixels.
    at: function(font, points) {
      if (!ZWText.context) {
        ZWText.canvas = document.createElement('canvas');
        ZWText.context = ZWText.canvas.getContext('2d');
      }
      ZWText.context.font = points + 'px "' + ZWText.family(font) + '", sans-serif';
      return ZWText.context;
    },

    // A text's size in whole pixels, and when it has any, the canvas holding it drawn in the
    // colour "r,g,b" (valid until the next call).
    raster: function(text, font, points, rgb) {
      ZWText.wanted(font);
      var ctx = ZWText.at(font, points);
      var m = ctx.measureText(text);
      var ascent = Math.ceil(m.fontBoundingBoxAscent), descent = Math.ceil(m.fontBoundingBoxDescent);
      var out = {canvas: null, w: Math.ceil(m.width), h: ascent + descent};
      if (!text.length || out.w <= 0 || out.h <= 0) return out;
      var c = ZWText.canvas;
      c.width = out.w;
      c.height = out.h;
      ZWText.at(font, points);  // resizing resets the context
      ctx.fillStyle = 'rgb(' + rgb + ')';
      ctx.textBaseline = 'alphabetic';
      ctx.fillText(text, 0, ascent);
      out.canvas = c;
      return out;
    },
  },

  zorelle_font_add__deps: ['$ZWText'],
  zorelle_font_add: function(name, file) {
    ZWText.fontFiles[UTF8ToString(name)] = UTF8ToString(file);
  },

  zorelle_text_width__deps: ['$ZWText'],
  zorelle_text_width: function(font, size, text) {
    return ZWText.at(UTF8ToString(font), size).measureText(UTF8ToString(text)).width;
  },

  zorelle_line_height__deps: ['$ZWText'],
  zorelle_line_height: function(font, size) {
    var m = ZWText.at(UTF8ToString(font), size).measureText('Hg');
    return Math.ceil(m.fontBoundingBoxAscent) + Math.ceil(m.fontBoundingBoxDescent);
  },
});

// The files the game reads itself (the question bank), handed over by the page before the game
// starts. The page hands them over as it would to emscripten's file system (Module.FS.mkdir,
// Module.FS.writeFile); the build carries no file system (its code would travel before the
// title for one file), so these two calls keep the bytes by path, and the game asks for them.

mergeInto(LibraryManager.library, {
  $ZF: {files: {}},
  $ZF__postset: 'Module["FS"] = {' +
      'mkdir: function() {},' +
      'writeFile: function(path, bytes) { ZF.files[path] = bytes; },' +
      '};',

  zorelle_page_file__deps: ['$ZF', 'malloc'],
  zorelle_page_file: function(path, size) {
    var bytes = ZF.files[UTF8ToString(path)];
    if (!bytes) return 0;
    var p = _malloc(bytes.length || 1);
    HEAPU8.set(bytes, p);
    HEAP32[size >> 2] = bytes.length;
    return p;
  },
});

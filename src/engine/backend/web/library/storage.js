// The game's boxes in localStorage.

mergeInto(LibraryManager.library, {
  // Some browsers refuse storage only when it is used (private modes, blocked site data): a read
  // tells at start, so that the game says so once instead of at every box.
  zorelle_storage_ready__deps: ['$stringToNewUTF8'],
  zorelle_storage_ready: function() {
    try {
      window.localStorage.getItem('zorelle-trivia/skips');
      return 0;
    } catch (e) {
      return stringToNewUTF8(String(e && e.name || e));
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
});

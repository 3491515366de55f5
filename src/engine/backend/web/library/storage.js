// The game's boxes in localStorage.

mergeInto(LibraryManager.library, {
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
});

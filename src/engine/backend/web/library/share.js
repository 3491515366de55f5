// Leaving the page for the system's composers: links, and the share sheet with a picture.

mergeInto(LibraryManager.library, {
  zorelle_open_url: function(url) {
    var u = UTF8ToString(url);
    // "sms:?&body=" is the one form that opens the composer with its text on both major phone
    // systems (one reads "?body=", the other "&body=").
    u = u.replace(/^sms:([^?]*)\?body=/, 'sms:$1?&body=');
    Module['zorelle'].openUrl(u);
  },

  zorelle_share_files__deps: ['$ZW', '$ZWPaint'],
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
    ZWPaint.repaint();
    var data = atob(canvas.toDataURL('image/png').split(',')[1]);
    var bytes = new Uint8Array(data.length);
    for (var i = 0; i < data.length; ++i) bytes[i] = data.charCodeAt(i);
    var file = new File([bytes], name, {type: 'image/png'});
    navigator.share({files: [file], title: UTF8ToString(subject), text: UTF8ToString(body)})
        .catch(function() {});
    return 1;
  },
});

// Leaving the page for the system's composers: links, and the share sheet with a picture.

mergeInto(LibraryManager.library, {
  // The link as url_opener.cpp has put it ("sms:?&body=…"), as the trace line says.
  zorelle_open_url: function(url) {
    Module['zorelle'].share.open(UTF8ToString(url));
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
    var title = UTF8ToString(subject), text = UTF8ToString(body);
    var page = ZW.page();
    function share() {
      return navigator.share({files: [file], title: title, text: text});
    }
    // From the tap the page asks for: shared, else (refused again) the mailto: link.
    function again() {
      share().catch(function(e) {
        if (!e || e.name !== 'AbortError') {
          page.share.open('mailto:?subject=' + encodeURIComponent(title) + '&body=' +
                       encodeURIComponent(text));
        }
      });
    }
    // A share needs a fresh gesture; a tap that waited for the game has none left by now, so
    // the page asks for one more (a share the player cancels is no refusal).
    var activation = navigator.userActivation;
    if (activation && !activation.isActive) {
      page.share.askForTap(page.text('pageTapToSend', 'Tap here to send the invitation'), again);
      return 1;
    }
    share().catch(function(e) {
      if (e && e.name === 'NotAllowedError') {
        page.share.askForTap(page.text('pageTapToSend', 'Tap here to send the invitation'), again);
      }
    });
    return 1;
  },
});

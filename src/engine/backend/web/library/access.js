// The page's side of the mirror: one real element per object of the game's access tree, kept
// over its drawn box so that a screen reader's touch exploration and double-tap find the same
// button a finger would, and the status region that says the game's messages. The page keeps
// the keyboard focus: the new screen's heading at each change of screen, and inside a dialog
// for as long as it is open.

mergeInto(LibraryManager.library, {
  $ZM__deps: ['$ZW', '$stringToNewUTF8', 'free'],
  // The page's part kept here: the elements placed again over what is drawn (the page's zoom
  // moved the canvas and not its pixels).
  $ZM__postset: 'Module["zorelle"].mirror = {' +
      'place: function() { if (ZM.tree) ZM.show(ZM.tree); },' +
      '};',
  $ZM: {
    elements: null,       // by the tree's key (made at the first tree: a library holds no objects)
    tree: null,           // the last tree shown
    heading: '',          // the key of the top screen's heading, as last focused
    dialog: '',           // the key of the open dialog, if any
    returnTo: null,       // what had the focus before the dialog opened
    listening: false,
    shown: false,         // the focus shows: a Tab or a screen reader moved it
    placing: false,       // the page itself is moving the focus (a new screen, a dialog)
    pointing: false,      // a pointer is down
    lastFocused: null,
    reporting: false,
    prefsFollowed: false, // the media queries' changes reach the game

    root: function() { return document.getElementById('mirror'); },

    // stamp: the click's own time (event.timeStamp), by which the game judges a press it
    // hears of late.
    press: function(key, stamp) {
      var page = ZW.page();
      page.audio.context();
      page.audio.unlock();
      // As a touch is: at once, or once question 1's files are in.
      page.presses.deliver(function() {
        var text = stringToNewUTF8(key);
        Module['_zorelle_on_press'](text, stamp);
        _free(text);
      });
    },

    listen: function(root) {
      if (ZM.listening) return;
      ZM.listening = true;
      // A click on a button's element presses it once, however it came (a screen reader's, a
      // script's): only the click the browser makes of a pointer's own release, at its point,
      // before the next pointer goes down, is the press the game took as a touch.
      root.addEventListener('click', function(e) {
        var el = e.target.closest ? e.target.closest('[data-key]') : null;
        if (!el || el.dataset.role !== 'button') return;
        e.preventDefault();
        if ('gone' in el.dataset) return;
        var up = ZW.page().presses.lastRelease();
        if (up && Math.abs(e.clientX - up.x) <= 1 && Math.abs(e.clientY - up.y) <= 1) return;
        ZM.press(el.dataset.key, e.timeStamp);
      });
      // The focus shows (the game draws its ring, and Enter and Space press what it is on) once
      // a Tab or a screen reader moves it, until a finger or the mouse is used.
      document.addEventListener('keydown', function(e) {
        if (e.key === 'Tab') ZM.showFocus(true);
      }, true);
      // A focus that a pointer moves (a mouse button going down on an element) is no player's
      // Tab: it moves between the pointer's down and its up.
      document.addEventListener('pointerdown', function() {
        ZM.pointing = true;
        ZM.showFocus(false);
      }, true);
      ['pointerup', 'pointercancel'].forEach(function(type) {
        document.addEventListener(type, function() {
          setTimeout(function() { ZM.pointing = false; }, 0);
        }, true);
      });
      document.addEventListener('focusin', function(e) {
        var moved = e.target !== ZM.lastFocused;
        ZM.lastFocused = e.target;
        // Not the page's own move, not a pointer's, not the window coming back: a player's.
        if (moved && !ZM.placing && !ZM.pointing && root.contains(e.target)) {
          ZM.shown = true;
        }
        ZM.report();
      }, true);
      document.addEventListener('focusout', function(e) {
        if (!e.relatedTarget) ZM.report();
      }, true);
      // Tab and Shift+Tab go round the open dialog's buttons and never leave it.
      document.addEventListener('keydown', function(e) {
        if (e.key !== 'Tab' || !ZM.dialog || e.altKey || e.ctrlKey || e.metaKey) return;
        var dialog = ZM.elements.get(ZM.dialog);
        if (!dialog) return;
        var buttons = Array.prototype.slice.call(dialog.querySelectorAll('button'));
        if (!buttons.length) return;
        var at = buttons.indexOf(document.activeElement);
        var next = at < 0 ? (e.shiftKey ? buttons.length - 1 : 0)
                          : (at + (e.shiftKey ? buttons.length - 1 : 1)) % buttons.length;
        e.preventDefault();
        buttons[next].focus();
      }, true);
    },

    showFocus: function(on) {
      if (ZM.shown === on) return;
      ZM.shown = on;
      ZM.report();
    },

    // Tells the game where the focus is and whether it shows, once the page is done moving it
    // (never from inside the game's own call that moved it).
    report: function() {
      if (ZM.reporting) return;
      ZM.reporting = true;
      queueMicrotask(function() {
        ZM.reporting = false;
        var a = document.activeElement;
        var on = a && a.dataset && a.dataset.role === 'button' && !('gone' in a.dataset) &&
                 ZM.root().contains(a);
        document.documentElement.classList.toggle('keys', ZM.shown);
        if (!Module['_zorelle_on_focus']) return;
        var text = stringToNewUTF8(on ? a.dataset.key : '');
        Module['_zorelle_on_focus'](text, ZM.shown ? 1 : 0);
        _free(text);
      });
    },

    tagOf: function(role) {
      return {button: 'button', heading: 'h1', text: 'p', dialog: 'div', group: 'div'}[role] ||
             'div';
    },

    make: function(n) {
      var el = document.createElement(ZM.tagOf(n.role));
      el.dataset.key = n.key;
      el.dataset.role = n.role;
      if (n.role === 'button') el.type = 'button';
      // Where the focus lands at a change of screen: its heading, or its first text.
      if (n.role === 'heading' || n.role === 'text' || n.role === 'dialog') el.tabIndex = -1;
      if (n.role === 'dialog') {
        el.setAttribute('role', 'dialog');
        el.setAttribute('aria-modal', 'true');
      }
      if (n.role === 'group') el.setAttribute('role', 'group');
      return el;
    },

    // Names go into a hidden span, so that the element's box is the drawn one and nothing of
    // it is seen; a group's and a dialog's name is their label. Every element has its drawn
    // box, placed within the box of the element that holds it (origin, in CSS px).
    fill: function(el, n, scale, origin) {
      if (n.role === 'group' || n.role === 'dialog') {
        if (el.getAttribute('aria-label') !== n.name) el.setAttribute('aria-label', n.name);
      } else {
        var span = el.firstChild;
        if (!span) {
          span = document.createElement('span');
          span.className = 'sr';
          el.appendChild(span);
        }
        if (span.textContent !== n.name) span.textContent = n.name;
      }
      var box = ZM.box(n, scale);
      el.style.left = (box.left - origin.left) + 'px';
      el.style.top = (box.top - origin.top) + 'px';
      el.style.width = box.width + 'px';
      el.style.height = box.height + 'px';
      if (n.description) {
        el.setAttribute('aria-description', n.description);
      } else {
        el.removeAttribute('aria-description');
      }
      if (n.role === 'button') {
        if (n.enabled) {
          el.removeAttribute('aria-disabled');
        } else {
          el.setAttribute('aria-disabled', 'true');
        }
      }
    },

    // A node's pixel rectangle in the page's CSS px.
    box: function(n, scale) {
      return {left: n.left * scale.x, top: n.top * scale.y, width: (n.right - n.left) * scale.x,
              height: (n.bottom - n.top) * scale.y};
    },

    show: function(tree) {
      var root = ZM.root();
      if (!root) return;
      ZM.tree = tree;
      if (!ZM.elements) ZM.elements = new Map();
      ZM.listen(root);
      var canvas = ZW.page().canvas;
      var scale = {x: canvas.clientWidth / canvas.width, y: canvas.clientHeight / canvas.height};
      var made = [], last = new Map(), keep = new Set();
      var heading = '', dialog = '', top = {layer: null, key: '', rank: 9};
      tree.forEach(function(n, i) {
        var el = ZM.elements.get(n.key);
        if (!el || el.dataset.role !== n.role) {
          if (el) el.remove();
          el = ZM.make(n);
          ZM.elements.set(n.key, el);
        }
        var origin = n.parent >= 0 ? ZM.box(tree[n.parent], scale) : {left: 0, top: 0};
        ZM.fill(el, n, scale, origin);
        // Moved only when out of place: moving an element takes its focus away.
        var parent = n.parent >= 0 ? made[n.parent] : root;
        var before = last.has(parent) ? last.get(parent).nextSibling : parent.firstChild;
        if (el.parentNode !== parent || before !== el) parent.insertBefore(el, before);
        last.set(parent, el);
        made[i] = el;
        keep.add(n.key);
        if (n.role === 'dialog') dialog = n.key;
        if (!ZM.inDialog(tree, i) && n.role !== 'dialog' && n.role !== 'group') {
          // The top screen's heading, else its first text, else its first button.
          if (n.layer !== top.layer) top = {layer: n.layer, key: n.key, rank: ZM.rank(n.role)};
          else if (ZM.rank(n.role) < top.rank) top = {layer: n.layer, key: n.key, rank: ZM.rank(n.role)};
        }
      });
      heading = top.key;
      var active = document.activeElement, going = [];
      ZM.elements.forEach(function(el, key) {
        if (keep.has(key)) return;
        ZM.elements.delete(key);
        going.push(el);
      });
      var gone = going.some(function(el) { return el.contains(active); });
      if (!gone) going.forEach(function(el) { el.remove(); });
      ZM.modal(root, dialog);
      ZM.moveFocus(heading, dialog, gone);
      if (gone) ZM.linger(going);
    },

    // When the focus is on what goes (the button whose press changed the screen), what goes
    // goes only after the focus has moved on and a screen reader has been told so: a reader
    // told of both at once sees its place (or one like it) removed first, moves silently to the
    // new heading, and never says it. Meanwhile they press nothing and no finger finds them.
    LINGER_MS: 500,
    // Their names go at once, so that nothing finds a button of the old screen by its name (the
    // new one may have the same); the focus never lands on them again.
    linger: function(els) {
      els.forEach(function(el) {
        el.dataset.gone = '';
        if (el.dataset.role === 'group' || el.dataset.role === 'dialog') {
          el.removeAttribute('aria-label');
        } else if (el.firstChild) {
          el.firstChild.textContent = '';
        }
        el.tabIndex = -1;
      });
      setTimeout(function() {
        els.forEach(function(el) { el.remove(); });
      }, ZM.LINGER_MS);
    },

    rank: function(role) {
      var ranks = {heading: 0, text: 1, button: 2};
      return role in ranks ? ranks[role] : 9;
    },

    inDialog: function(tree, i) {
      for (var p = tree[i].parent; p >= 0; p = tree[p].parent) {
        if (tree[p].role === 'dialog') return true;
      }
      return false;
    },

    // While a dialog is open, everything else can be neither reached nor pressed.
    modal: function(root, dialog) {
      var open = dialog ? ZM.elements.get(dialog) : null;
      Array.prototype.forEach.call(root.children, function(el) {
        var off = !!open && el !== open;
        if (el.inert !== off) el.inert = off;
      });
    },

    // gone: the focused element is on its way out, so the focus is as good as nowhere.
    moveFocus: function(heading, dialog, gone) {
      ZM.placing = true;
      try {
        ZM.placeFocus(heading, dialog, gone);
      } finally {
        ZM.placing = false;
      }
      ZM.dialog = dialog;
      ZM.heading = heading;
    },

    placeFocus: function(heading, dialog, gone) {
      var active = gone ? null : document.activeElement;
      if (dialog && dialog !== ZM.dialog) {
        ZM.returnTo = active;
        ZM.elements.get(dialog).focus({preventScroll: true});
      } else if (!dialog && ZM.dialog) {
        var back = ZM.returnTo;
        ZM.returnTo = null;
        if (back && back.isConnected && !('gone' in back.dataset) && heading === ZM.heading) {
          back.focus({preventScroll: true});
        } else if (heading) {
          ZM.elements.get(heading).focus({preventScroll: true});
        }
      } else if (!dialog && heading && (heading !== ZM.heading || !active || active === document.body)) {
        ZM.elements.get(heading).focus({preventScroll: true});
      }
    },

    // What the last press said, each message a line of its own, added as it is said: the
    // region reads what is added, and a new press empties it first.
    say: function(text) {
      var region = document.getElementById('said');
      if (!region) return;
      var line = document.createElement('p');
      line.textContent = text;
      region.appendChild(line);
    },

    clear: function() {
      var region = document.getElementById('said');
      if (region) region.textContent = '';
    },
  },

  zorelle_mirror_show__deps: ['$ZM'],
  zorelle_mirror_show: function(tree) {
    ZM.show(JSON.parse(UTF8ToString(tree)));
  },

  zorelle_mirror_say__deps: ['$ZM'],
  zorelle_mirror_say: function(message) {
    ZM.say(UTF8ToString(message));
  },

  zorelle_mirror_language: function(code) {
    var lang = UTF8ToString(code);
    ['mirror', 'said', 'again'].forEach(function(id) {
      var el = document.getElementById(id);
      if (el) el.lang = lang;
    });
  },

  zorelle_mirror_clear__deps: ['$ZM'],
  zorelle_mirror_clear: function() {
    ZM.clear();
  },

  zorelle_display_prefs__deps: ['$ZM'],
  zorelle_display_prefs: function() {
    var more = matchMedia('(prefers-contrast: more)');
    var still = matchMedia('(prefers-reduced-motion: reduce)');
    var bits = function() { return (more.matches ? 1 : 0) | (still.matches ? 2 : 0); };
    // The player may change either while the game is open (a system setting, a quick toggle).
    if (!ZM.prefsFollowed) {
      ZM.prefsFollowed = true;
      var changed = function() { Module['_zorelle_on_prefs'](bits()); };
      more.addEventListener('change', changed);
      still.addEventListener('change', changed);
    }
    return bits();
  },
});

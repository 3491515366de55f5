// The boxes (the lifeline counts and the settings, in localStorage) are shared by every tab of
// the profile, as two desktop games share a folder. The game reads a count, spends it and
// writes it back in one call, so the page tells the game of a press (and runs its start-up)
// only while it holds the profile's lock on the boxes (Web Locks), and only once its copy of
// localStorage shows what the tab before it wrote. A lock alone cannot promise that: each
// renderer keeps its own copy of localStorage and hears of another tab's write a little later,
// even after that tab has let the lock go. So each change is also numbered (the key
// `zorelle-trivia/stamp`, written after the boxes) and kept whole in IndexedDB, which every tab
// reads from the one place it is stored: a tab whose number is behind takes the boxes from
// there. A browser without Web Locks runs each press as it comes.
'use strict';

(function() {
  var PREFIX = 'zorelle-trivia/';
  var STAMP = PREFIX + 'stamp';
  var LOCK = PREFIX + 'boxes';
  // As on the desktop, a lock another tab keeps for longer is not waited for; nor is an
  // IndexedDB that does not answer.
  var LOCK_WAIT_MS = 2000;
  var RECORD_WAIT_MS = 1000;

  // The promise's value, or fallback once ms have passed without one.
  function within(promise, ms, fallback) {
    return new Promise(function(resolve) {
      var timer = setTimeout(function() { resolve(fallback); }, ms);
      promise.then(function(v) {
        clearTimeout(timer);
        resolve(v);
      }, function() {
        clearTimeout(timer);
        resolve(fallback);
      });
    });
  }

  function openRecords() {
    return new Promise(function(resolve, reject) {
      var req = indexedDB.open('zorelle-trivia', 1);
      req.onupgradeneeded = function() { req.result.createObjectStore('boxes'); };
      req.onsuccess = function() {
        var db = req.result;
        db.onversionchange = function() { db.close(); };
        resolve(db);
      };
      req.onerror = req.onblocked = function() { reject(req.error); };
    });
  }

  // The last change any tab made: {stamp, boxes: {key: text}}, or null.
  function readLast(db) {
    return new Promise(function(resolve, reject) {
      var req = db.transaction('boxes', 'readonly').objectStore('boxes').get('last');
      req.onsuccess = function() { resolve(req.result || null); };
      req.onerror = function() { reject(req.error); };
    });
  }

  // Resolves once the record is stored (the transaction has committed).
  function writeLast(db, record) {
    return new Promise(function(resolve, reject) {
      var tx = db.transaction('boxes', 'readwrite');
      tx.objectStore('boxes').put(record, 'last');
      tx.oncomplete = function() { resolve(); };
      tx.onerror = tx.onabort = function() { reject(tx.error); };
    });
  }

  // Every box as this tab's copy of localStorage holds it.
  function snapshot() {
    var boxes = {};
    for (var i = 0; i < localStorage.length; ++i) {
      var key = localStorage.key(i);
      if (key !== null && key.indexOf(PREFIX) === 0 && key !== STAMP) {
        boxes[key] = localStorage.getItem(key);
      }
    }
    return boxes;
  }

  function same(a, b) {
    var ka = Object.keys(a), kb = Object.keys(b);
    return ka.length === kb.length && ka.every(function(k) { return a[k] === b[k]; });
  }

  window.zorelleSharedBoxes = function() {
    if (!navigator.locks || !navigator.locks.request) return null;
    var records = null;  // the open database, once asked for
    function database() {
      if (!records) {
        var opened = window.indexedDB ? openRecords() : Promise.reject(new Error('no IndexedDB'));
        records = within(opened, RECORD_WAIT_MS, null);
      }
      return records;
    }

    // Brings this tab's copy up to the last change; returns what it then holds.
    function catchUp(db) {
      var read = db ? within(readLast(db), RECORD_WAIT_MS, null) : Promise.resolve(null);
      return read.then(function(last) {
        var mine = Number(localStorage.getItem(STAMP)) || 0;
        if (last && last.stamp > mine) {
          Object.keys(last.boxes).forEach(function(key) {
            if (localStorage.getItem(key) !== last.boxes[key]) {
              localStorage.setItem(key, last.boxes[key]);
            }
          });
          localStorage.setItem(STAMP, String(last.stamp));
        }
        return {stamp: Math.max(mine, last ? last.stamp : 0), boxes: last ? last.boxes : null};
      });
    }

    // What changed while the lock was held becomes the new last change.
    function publish(db, before) {
      var now = snapshot();
      if (before.boxes && same(now, before.boxes)) return Promise.resolve();
      var record = {stamp: before.stamp + 1, boxes: now};
      localStorage.setItem(STAMP, String(record.stamp));
      return db ? within(writeLast(db, record), RECORD_WAIT_MS, null) : Promise.resolve();
    }

    // Runs tell() (which tells the game what happened, synchronously) with the boxes to
    // itself and up to date; resolves once its change is published and the lock let go.
    function change(tell) {
      var gaveUp = new AbortController();
      var timer = setTimeout(function() { gaveUp.abort(); }, LOCK_WAIT_MS);
      var ran = false;
      function locked() {
        ran = true;
        clearTimeout(timer);
        return database().then(function(db) {
          return catchUp(db).catch(function() { return null; }).then(function(before) {
            try {
              tell();
            } catch (e) {
              // The game's own error stays the page's error, and the lock is let go.
              setTimeout(function() { throw e; });
            }
            return before ? publish(db, before).catch(function() {}) : null;
          });
        });
      }
      // Not had in time, or refused (an opaque origin): told all the same, as it comes.
      return navigator.locks.request(LOCK, {signal: gaveUp.signal}, locked).catch(function() {
        if (!ran) return locked();
      });
    }

    return {change: change};
  };
})();

// Every file the page fetches comes through here, whatever it is for (the code, the file list,
// the question bank, pictures, fonts, sounds): a request that brings nothing for DEADLINE_MS (no
// answer, or a body that stops coming) is abandoned, and a failed one is tried again twice,
// 300 ms and then 1.2 s later, past any cache. A file given up on is tried again when it is next
// wanted, and when the browser says it is back online.
//
// ?deadline=MS sets a shorter deadline: for the browser tests, which hold requests unanswered.
'use strict';

(function() {
  var DEADLINE_MS = 15000;
  var BACK_OFF_MS = [300, 1200];

  function pause(ms) {
    return new Promise(function(resolve) { setTimeout(resolve, ms); });
  }

  window.zorelleLoader = function() {
    var asked = Number(new URLSearchParams(location.search).get('deadline'));
    var deadline = asked > 0 ? asked : DEADLINE_MS;
    var wanted = {};  // by key: {promise, failed, task}
    var backOnline = [];
    var saidOffline = false;

    // One request: the response, its body passed on as it comes; fails once nothing has come
    // for the deadline.
    function fetchOnce(url, again) {
      var stop = new AbortController();
      var timer = 0;
      function arm() {
        clearTimeout(timer);
        timer = setTimeout(function() { stop.abort(); }, deadline);
      }
      function why(e) {
        clearTimeout(timer);
        return stop.signal.aborted ?
            new Error('nothing came for ' + deadline / 1000 + ' s') : e;
      }
      arm();
      return fetch(url, {signal: stop.signal, cache: again ? 'no-store' : 'default'})
          .then(function(r) {
            if (!r.ok) {
              clearTimeout(timer);
              throw new Error(r.status + ' ' + r.statusText);
            }
            arm();
            var reader = r.body.getReader();
            var body = new ReadableStream({
              pull: function(out) {
                return reader.read().then(function(part) {
                  if (part.done) {
                    clearTimeout(timer);
                    out.close();
                  } else {
                    arm();
                    out.enqueue(part.value);
                  }
                }, function(e) { throw why(e); });
              },
              cancel: function(reason) {
                clearTimeout(timer);
                return reader.cancel(reason);
              },
            });
            return new Response(body, {status: r.status, statusText: r.statusText,
                                       headers: r.headers});
          }, function(e) { throw why(e); });
    }

    // task(again) fetches and makes the file into what it is for; tried again with back-off.
    function retrying(task) {
      function attempt(n) {
        return Promise.resolve().then(function() { return task(n > 0); }).catch(function(e) {
          if (n >= BACK_OFF_MS.length) throw e;
          return pause(BACK_OFF_MS[n]).then(function() { return attempt(n + 1); });
        });
      }
      return attempt(0);
    }

    // The file's body as `as` ('blob', 'arrayBuffer', 'json', 'text'), with retries.
    function get(url, as) {
      return retrying(function(again) {
        return fetchOnce(url, again).then(function(r) { return r[as](); });
      });
    }

    // One promise per key while it stands; a key given up on is tried afresh when next wanted.
    function want(key, task) {
      var w = wanted[key];
      if (w && !w.failed) return w.promise;
      w = wanted[key] = {failed: false, task: task || (w && w.task)};
      w.promise = retrying(w.task);
      w.promise.catch(function() {
        w.failed = true;
        if (navigator.onLine === false && !saidOffline) {
          saidOffline = true;
          console.warn('zorelle: offline: what this phone has not kept yet comes once it is ' +
                       'back online');
        }
      });
      return w.promise;
    }

    window.addEventListener('online', function() {
      backOnline.forEach(function(fn) { fn(); });
    });

    return {
      deadline: deadline,
      fetch: fetchOnce,
      retrying: retrying,
      get: get,
      want: want,
      // Whether the last try of key was given up on (and no new one runs).
      failed: function(key) { return !!(wanted[key] && wanted[key].failed); },
      // fn runs each time the browser is back online.
      onOnline: function(fn) { backOnline.push(fn); },
    };
  };
})();

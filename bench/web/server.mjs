// The servers the figures load pages from: the site's own server (tools/web/serve.mjs), and a
// byte-counting relay in front of it, so the bytes a page and its service worker pull are counted
// exactly as they leave for the browser.
import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import {fileURLToPath, pathToFileURL} from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));

/// Makes DIR the plain pages' site: the pages of plain/ and a copy of SITE's assets, to be served
/// the same way as the game's.
export function plainSite(site, dir) {
  fs.rmSync(dir, {recursive: true, force: true});
  fs.mkdirSync(dir, {recursive: true});
  for (const f of fs.readdirSync(path.join(here, 'plain'))) {
    fs.copyFileSync(path.join(here, 'plain', f), path.join(dir, f));
  }
  fs.cpSync(path.join(site, 'assets'), path.join(dir, 'assets'), {recursive: true});
}

/// Starts tools/web/serve.mjs of the checkout at REPO_ROOT on ROOT, on a free port. Resolves to
/// {url, close()}.
export async function startSiteServer(repoRoot, root) {
  const {startServer} =
      await import(pathToFileURL(path.join(repoRoot, 'tools/web/serve.mjs')).href);
  return startServer({root, port: 0});
}

const now = () => performance.timeOrigin + performance.now();

/// A TCP relay on 127.0.0.1 in front of TARGET_URL counting what goes to the browser: HTTP
/// headers and bodies as sent. Resolves to {url, down(until, except), byPath(until, except),
/// quietFor(), close()}: down(T, E) counts what was passed on until the wall-clock time T (ms, as
/// the page's performance.timeOrigin + performance.now()) for requests of paths not in the set
/// E, down() everything; byPath the same by the path asked for, as {path: {bytes, requests}}.
export function startCountingRelay(targetUrl) {
  const target = new URL(targetUrl);
  let last = now();
  const chunks = [];  // [time, bytes, path, requests]: what went to the browser, what was asked
  const sockets = new Set();
  const relay = net.createServer((client) => {
    const server = net.connect(Number(target.port), target.hostname);
    sockets.add(client);
    sockets.add(server);
    // The browser sends a connection's next request only once the last answer is in, so what
    // comes back belongs to the last request line seen on the same connection.
    let asked = '?';
    client.on('data', (d) => {
      last = now();
      const line = /^(?:GET|HEAD) (\S+) HTTP/m.exec(d.toString('latin1'));
      if (line) {
        asked = line[1].split('?')[0];
        chunks.push([last, 0, asked, 1]);
      }
    });
    server.on('data', (d) => {
      last = now();
      chunks.push([last, d.length, asked, 0]);
    });
    client.pipe(server);
    server.pipe(client);
    const end = () => {
      client.destroy();
      server.destroy();
      sockets.delete(client);
      sockets.delete(server);
    };
    client.on('error', end).on('close', end);
    server.on('error', end).on('close', end);
  });
  const upTo = (until = Infinity, except = new Set()) =>
      chunks.filter(([t, , p]) => t <= until && !except.has(p));
  return new Promise((resolve) => {
    relay.listen(0, '127.0.0.1', () => {
      resolve({
        url: `http://127.0.0.1:${relay.address().port}/`,
        down: (until, except) => upTo(until, except).reduce((sum, [, n]) => sum + n, 0),
        byPath: (until, except) => {
          const out = {};
          for (const [, n, p, asks] of upTo(until, except)) {
            const e = (out[p] = out[p] || {bytes: 0, requests: 0});
            e.bytes += n;
            e.requests += asks;
          }
          return out;
        },
        quietFor: () => now() - last,
        close: () => new Promise((done) => {
          for (const s of sockets) s.destroy();
          relay.close(done);
        }),
      });
    });
  });
}

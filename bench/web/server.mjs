// The servers the figures load pages from: the site's own server (tools/web/serve.mjs) when the
// checkout has it, otherwise a small static server that gzips the same way, and a byte-counting
// relay in front of either, so the bytes a page and its service worker pull are counted exactly
// as they leave for the browser.
import fs from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import path from 'node:path';
import {pathToFileURL} from 'node:url';
import zlib from 'node:zlib';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.css': 'text/css; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.webp': 'image/webp',
  '.mp3': 'audio/mpeg',
  '.woff': 'font/woff',
  '.woff2': 'font/woff2',
  '.ttf': 'font/ttf',
  '.txt': 'text/plain; charset=utf-8',
};
// Already compressed formats go as they are.
const compressible = new Set(
    ['.html', '.js', '.mjs', '.json', '.webmanifest', '.css', '.svg', '.wasm', '.ttf', '.txt']);

// A static server on 127.0.0.1 with gzip for text and wasm; compressed bodies are made once.
function startFallbackServer({root, port = 0}) {
  root = path.resolve(root);
  const gzipped = new Map();
  const server = http.createServer((req, res) => {
    let rel;
    try {
      rel = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    if (rel.endsWith('/')) rel += 'index.html';
    const file = path.join(root, path.normalize(rel));
    if (!file.startsWith(root + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    fs.readFile(file, (err, body) => {
      if (err) {
        res.writeHead(404, {'Content-Type': 'text/plain'}).end('not found');
        return;
      }
      const ext = path.extname(file).toLowerCase();
      const headers = {
        'Content-Type': types[ext] || 'application/octet-stream',
        'Cache-Control': 'no-cache'
      };
      if (compressible.has(ext) && /\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
        if (!gzipped.has(file)) gzipped.set(file, zlib.gzipSync(body, {level: 9}));
        body = gzipped.get(file);
        headers['Content-Encoding'] = 'gzip';
        headers['Vary'] = 'Accept-Encoding';
      }
      headers['Content-Length'] = body.length;
      res.writeHead(200, headers);
      res.end(req.method === 'HEAD' ? undefined : body);
    });
  });
  return new Promise((resolve) => {
    server.listen(port, '127.0.0.1', () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        close: () => new Promise((done) => {
          server.closeAllConnections();
          server.close(done);
        }),
      });
    });
  });
}

/// Starts the site's server on ROOT (the checkout's tools/web/serve.mjs if present). Resolves to
/// {url, close(), kind}.
export async function startSiteServer(repoRoot, root) {
  const own = path.join(repoRoot, 'tools/web/serve.mjs');
  if (fs.existsSync(own)) {
    const {startServer} = await import(pathToFileURL(own).href);
    const s = await startServer({root, port: 0});
    const url = s.url.endsWith('/') ? s.url : s.url + '/';
    return {url, close: async () => s.close(), kind: 'tools/web/serve.mjs'};
  }
  const s = await startFallbackServer({root});
  return {...s, kind: 'bench/web/server.mjs (gzip -9)'};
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
  const chunks = [];  // [time, bytes, path] of what went to the browser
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

// A static server for the built site on 127.0.0.1, for playing and for the browser tests.
//
//   node tools/web/serve.mjs [--root DIR] [--port N]     (defaults: build-web/site, 8080)
//
// Tests import startServer({root, port}) instead; port 0 takes any free port.
import {createReadStream, promises as fs} from 'node:fs';
import {createServer} from 'node:http';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {createGzip} from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.webp': 'image/webp',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.ico': 'image/x-icon',
  '.svg': 'image/svg+xml',
  '.mp3': 'audio/mpeg',
  '.woff': 'font/woff',
  '.woff2': 'font/woff2',
  '.ttf': 'font/ttf',
  '.txt': 'text/plain; charset=utf-8',
};
// Worth compressing: text, and wasm, which shrinks to about a third.
const GZIP = new Set(
    ['.html', '.js', '.mjs', '.css', '.json', '.webmanifest', '.wasm', '.svg', '.ttf', '.txt']);

// The file under root that a request path names, or null when it names none or tries to leave.
async function resolveFile(root, urlPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(urlPath);
  } catch {
    return null;
  }
  if (decoded.includes('\0') || decoded.includes('\\')) return null;
  const parts = decoded.split('/');
  if (parts.some((p) => p === '..')) return null;
  let file = path.resolve(root, '.' + path.posix.normalize('/' + decoded));
  if (file !== root && !file.startsWith(root + path.sep)) return null;
  try {
    let stat = await fs.stat(file);
    if (stat.isDirectory()) {
      file = path.join(file, 'index.html');
      stat = await fs.stat(file);
    }
    if (!stat.isFile()) return null;
    // A link inside the root must not lead out of it either.
    const real = await fs.realpath(file);
    if (real !== root && !real.startsWith(root + path.sep)) return null;
    return {file, size: stat.size};
  } catch {
    return null;
  }
}

function send(res, status, text) {
  res.writeHead(
      status,
      {'Content-Type': 'text/plain; charset=utf-8', 'Content-Length': Buffer.byteLength(text)});
  res.end(text);
}

async function handle(root, req, res) {
  if (req.method !== 'GET' && req.method !== 'HEAD') {
    res.setHeader('Allow', 'GET, HEAD');
    return send(res, 405, 'Method not allowed\n');
  }
  const rawPath = (req.url || '/').split('?')[0];
  if (!rawPath.startsWith('/')) return send(res, 400, 'Bad request\n');
  const found = await resolveFile(root, rawPath);
  if (!found) return send(res, 404, 'Not found\n');
  const ext = path.extname(found.file).toLowerCase();
  const headers = {
    'Content-Type': TYPES[ext] || 'application/octet-stream',
    'X-Content-Type-Options': 'nosniff',
    // Asked again every time: a rebuilt zorelle.wasm keeps its name, and index.html, sw.js and
    // files.json say which version is current. Offline and repeat visits are the service
    // worker's job.
    'Cache-Control': 'no-cache',
  };
  const gzip = GZIP.has(ext) && /\bgzip\b/.test(req.headers['accept-encoding'] || '');
  if (GZIP.has(ext)) headers['Vary'] = 'Accept-Encoding';
  if (gzip) {
    headers['Content-Encoding'] = 'gzip';
  } else {
    headers['Content-Length'] = found.size;
  }
  res.writeHead(200, headers);
  if (req.method === 'HEAD') return res.end();
  const stream = createReadStream(found.file);
  stream.on('error', () => res.destroy());
  (gzip ? stream.pipe(createGzip()) : stream).pipe(res);
}

/// Serves root on 127.0.0.1; resolves to {url, close()} once listening.
export async function startServer({root, port = 8080} = {}) {
  const dir = await fs.realpath(path.resolve(root));
  const server = createServer((req, res) => {
    handle(dir, req, res).catch(() => {
      if (res.headersSent) return res.destroy();
      send(res, 500, 'Internal error\n');
    });
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', resolve);
  });
  const url = `http://127.0.0.1:${server.address().port}/`;
  return {
    url,
    close: () => new Promise((resolve) => {
      server.close(() => resolve());
      server.closeAllConnections();
    }),
  };
}

function parseArgs(argv) {
  const opts = {root: 'build-web/site', port: 8080};
  for (let i = 0; i < argv.length; i++) {
    const [name, value] = [argv[i], argv[++i]];
    if (name === '--root' && value !== undefined) {
      opts.root = value;
    } else if (name === '--port' && /^\d+$/.test(value || '') && Number(value) < 65536) {
      opts.port = Number(value);
    } else {
      throw new Error(`unknown or incomplete argument: ${name}`);
    }
  }
  return opts;
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  let opts;
  try {
    opts = parseArgs(process.argv.slice(2));
  } catch (e) {
    console.error(`serve.mjs: ${e.message}\nusage: node serve.mjs [--root DIR] [--port N]`);
    process.exit(2);
  }
  const server = await startServer(opts).catch((e) => {
    console.error(`serve.mjs: ${e.message}`);
    process.exit(1);
  });
  console.log(`Serving ${server.url}`);
  for (const signal of ['SIGINT', 'SIGTERM']) {
    // Nothing to finish: the files on disk are only read.
    process.on(signal, () => process.exit(0));
  }
}

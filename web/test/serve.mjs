// A static file server on a free loopback port, for the browser test: each URL prefix maps
// to a folder, and nothing outside the folders can be reached.
import { createServer } from 'node:http';
import { createReadStream, statSync } from 'node:fs';
import { extname, join, normalize, sep } from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
  '.script': 'text/plain; charset=utf-8', '.json': 'application/json',
};

function fileFor(folders, urlPath) {
  const prefix = Object.keys(folders).filter((p) => urlPath.startsWith(p))
    .sort((a, b) => b.length - a.length)[0];
  if (!prefix) return null;
  let rest = decodeURIComponent(urlPath.slice(prefix.length));
  if (rest === '' || rest.endsWith('/')) rest += 'index.html';
  const base = normalize(folders[prefix]);
  const file = normalize(join(base, rest));
  return file.startsWith(base + sep) ? file : null;
}

export function serveFolders(folders) {
  const server = createServer((req, res) => {
    const file = fileFor(folders, new URL(req.url, 'http://x').pathname);
    let size = -1;
    try { if (file) size = statSync(file).isFile() ? statSync(file).size : -1; } catch { /* none */ }
    if (size < 0) {
      res.writeHead(404, { 'content-type': 'text/plain' });
      res.end('not found\n');
      return;
    }
    res.writeHead(200, { 'content-type': types[extname(file)] || 'application/octet-stream',
                         'content-length': size, 'cache-control': 'no-store' });
    createReadStream(file).pipe(res);
  });
  return new Promise((resolveServer) => {
    server.listen(0, '127.0.0.1', () => {
      resolveServer({
        url: `http://127.0.0.1:${server.address().port}/`,
        close: () => new Promise((r) => server.close(r)),
      });
    });
  });
}

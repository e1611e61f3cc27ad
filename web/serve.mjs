// Serves the page (built by build.mjs) on 127.0.0.1 and prints its address.
//
//   node web/serve.mjs PAGE-FILE [PORT]
//
// PORT 0 takes any free port; without PORT, 8022, or any free port when
// 8022 is taken. A port given that is not a number from 0 to 65535, or that
// is taken, ends the server at once with one line on standard error and
// status 2. Every path answers GET and HEAD with the page: it needs nothing
// else. Other methods get 405.
//
// Each answer tells the browser to run nothing but the page's own code: its
// inline script and style, allowed by their SHA-256 hashes; the worker the
// page makes from its own text (a blob: address); and the WebAssembly
// modules it carries. Nothing may be fetched, framed or sent anywhere.
import crypto from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';

const name = 'web/serve.mjs';
const [pageFile, portArgument] = process.argv.slice(2);
function fail(message) {
  console.error(`${name}: ${message}`);
  process.exit(2);
}
if (!pageFile) fail('usage: node web/serve.mjs PAGE-FILE [PORT]');
if (portArgument !== undefined && !(/^[0-9]{1,5}$/.test(portArgument) && Number(portArgument) <= 65535))
  fail(`the port must be a number from 1 to 65535 (or 0: any free port), not "${portArgument}"`);
try {
  fs.accessSync(pageFile, fs.constants.R_OK);
} catch (error) {
  fail(`cannot read the page ${pageFile}: ${error.message}`);
}

const sha256 = (text) => `'sha256-${crypto.createHash('sha256').update(text, 'utf8').digest('base64')}'`;

// The policy for a page: its inline scripts (those the browser runs, not the
// data blocks) and styles are allowed by hash, nothing else by address.
function securityPolicy(page) {
  const scripts = [...page.matchAll(/<script>([\s\S]*?)<\/script>/g)].map((m) => sha256(m[1]));
  const styles = [...page.matchAll(/<style>([\s\S]*?)<\/style>/g)].map((m) => sha256(m[1]));
  return [
    "default-src 'none'",
    `script-src ${[...scripts, "'wasm-unsafe-eval'"].join(' ')}`,
    `style-src ${styles.length > 0 ? styles.join(' ') : "'none'"}`,
    'worker-src blob:',
    "base-uri 'none'",
    "form-action 'none'",
    "frame-ancestors 'none'",
  ].join('; ');
}

const common = {
  'x-content-type-options': 'nosniff',
  'cache-control': 'no-store',
  'referrer-policy': 'no-referrer',
};
const plain = (response, status, text, headers = {}) =>
  response
    .writeHead(status, {
      ...common,
      'content-type': 'text/plain; charset=utf-8',
      'content-security-policy': "default-src 'none'",
      ...headers,
    })
    .end(text);

const server = http.createServer((request, response) => {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    plain(response, 405, `${request.method} is not served: only GET and HEAD\n`, { allow: 'GET, HEAD' });
    return;
  }
  if (request.url === '/favicon.ico') {
    plain(response, 204, '');
    return;
  }
  // Read at every request, so that a rebuilt page is served at once.
  fs.readFile(pageFile, (error, page) => {
    if (error) {
      plain(response, 500, `cannot read the page: ${error.message}\n`);
      return;
    }
    response
      .writeHead(200, {
        ...common,
        'content-type': 'text/html; charset=utf-8',
        'content-length': page.length,
        'content-security-policy': securityPolicy(page.toString('utf8')),
      })
      .end(page);
  });
});
const listen = (port) => server.listen(port, '127.0.0.1');
server.on('listening', () => {
  console.log(`Serving the tree suite at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops)`);
});
server.on('error', (error) => {
  if (error.code === 'EADDRINUSE' && portArgument === undefined) listen(0);
  else if (error.code === 'EADDRINUSE') fail(`port ${portArgument} on 127.0.0.1 is in use`);
  else if (error.code === 'EACCES') fail(`port ${portArgument} on 127.0.0.1 is not open to this user`);
  else fail(`cannot serve on 127.0.0.1: ${error.message}`);
});
listen(portArgument === undefined ? 8022 : Number(portArgument));

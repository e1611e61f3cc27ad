// The page's server (web/serve.mjs) on a small page of its own: a bad or
// taken port, or a page it cannot read, ends it with one line on standard
// error and status 2; GET and HEAD get the page with its content type,
// nosniff and a policy that allows the page's own inline script and style by
// hash and nothing else; other methods get 405 with Allow; it answers on
// 127.0.0.1 and on no other address.
//
//   node server.mjs
import { spawnSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { check, report, startServer, web } from './checks.mjs';

const serve = path.join(web, 'serve.mjs');
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'server-test-'));
const script = 'document.body.dataset.ran = "yes";';
const style = 'body { color: #123; }';
const pageText =
  `<!doctype html><html><head><style>${style}</style></head><body>` +
  `<script type="application/json" id="data">{"a": 1}</script><script>${script}</script></body></html>\n`;
const pageFile = path.join(folder, 'page.html');
fs.writeFileSync(pageFile, pageText);
const hash = (text) => `'sha256-${crypto.createHash('sha256').update(text).digest('base64')}'`;

// A server that must not start: status 2, one line on standard error, nothing
// on standard output.
function refused(what, args) {
  const run = spawnSync(process.execPath, [serve, ...args], { encoding: 'utf8', timeout: 20000 });
  const lines = run.stderr.split('\n').filter((l) => l !== '');
  check(
    `${what}: status 2 and one line on standard error`,
    run.status === 2 && lines.length === 1 && lines[0].startsWith('web/serve.mjs: ') && run.stdout === '',
    `status ${run.status}, ${JSON.stringify(run.stderr)}`,
  );
}
for (const port of ['', 'abc', '-1', '1.5', '8022x', '0x50', '65536', '70000', ' 80'])
  refused(`port ${JSON.stringify(port)}`, [pageFile, port]);
refused('a page that does not exist', [path.join(folder, 'missing.html'), '0']);
const taken = net.createServer();
await new Promise((resolve) => taken.listen(0, '127.0.0.1', resolve));
refused('a port in use', [pageFile, String(taken.address().port)]);
taken.close();

const { server, address } = await startServer(pageFile);
try {
  const { port } = new URL(address);
  check('it listens on 127.0.0.1', address.startsWith('http://127.0.0.1:'), address);

  for (const method of ['GET', 'HEAD']) {
    for (const where of ['/', '/any/path?x=1']) {
      const response = await fetch(new URL(where, address), { method });
      const body = await response.text();
      const policy = response.headers.get('content-security-policy') ?? '';
      const rules = new Map(policy.split(/;\s*/).map((r) => [r.split(' ')[0], r.split(' ').slice(1)]));
      check(
        `${method} ${where}: the page, as HTML`,
        response.status === 200 &&
          response.headers.get('content-type') === 'text/html; charset=utf-8' &&
          body === (method === 'GET' ? pageText : ''),
        `${response.status} ${response.headers.get('content-type')}`,
      );
      check(`${method} ${where}: nosniff`, response.headers.get('x-content-type-options') === 'nosniff');
      check(
        `${method} ${where}: only the page's own script, style, worker and modules`,
        rules.get('default-src')?.join(' ') === "'none'" &&
          rules.get('script-src')?.join(' ') === `${hash(script)} 'wasm-unsafe-eval'` &&
          rules.get('style-src')?.join(' ') === hash(style) &&
          rules.get('worker-src')?.join(' ') === 'blob:' &&
          rules.get('frame-ancestors')?.join(' ') === "'none'",
        policy,
      );
    }
  }
  for (const method of ['POST', 'PUT', 'DELETE', 'PATCH', 'OPTIONS']) {
    const response = await fetch(address, {
      method,
      body: ['POST', 'PUT'].includes(method) ? 'x' : undefined,
    });
    check(
      `${method}: 405 with Allow, a content type and nosniff`,
      response.status === 405 &&
        response.headers.get('allow') === 'GET, HEAD' &&
        response.headers.get('content-type')?.startsWith('text/plain') &&
        response.headers.get('x-content-type-options') === 'nosniff',
      `${response.status} ${JSON.stringify([...response.headers])}`,
    );
  }
  const icon = await fetch(new URL('/favicon.ico', address));
  check(
    'the icon: nothing, with a content type and nosniff',
    icon.status === 204 &&
      icon.headers.get('content-type') !== null &&
      icon.headers.get('x-content-type-options') === 'nosniff',
  );

  // Another address of this machine's loopback: nobody answers there.
  const elsewhere = await new Promise((resolve) => {
    const socket = net.connect({ host: '127.0.0.2', port: Number(port) });
    socket.once('connect', () => (socket.destroy(), resolve('connected')));
    socket.once('error', (error) => resolve(error.code));
  });
  check('nothing answers on 127.0.0.2', elsewhere === 'ECONNREFUSED', elsewhere);
} finally {
  server.kill();
  fs.rmSync(folder, { recursive: true, force: true });
}
report('server');

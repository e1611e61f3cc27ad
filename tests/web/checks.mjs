// What the page's tests share: counted checks that print each failure, and
// the page's server (web/serve.mjs) started on a free port.
import { spawn } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const web = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', '..', 'web');

let passed = 0;
let failed = 0;
export function check(what, ok, detail = '') {
  if (ok) ++passed;
  else {
    ++failed;
    console.log(`FAIL ${what}${detail ? `: ${detail}` : ''}`);
  }
}

// Prints the counts and sets the exit status: 0 when every check passed.
export function report(name) {
  console.log(`${name}: ${passed} passed, ${failed} failed`);
  process.exitCode = failed === 0 && passed > 0 ? 0 : 1;
}

// The server of `pageFile` on any free port, with the address it printed.
export async function startServer(pageFile) {
  const server = spawn(process.execPath, [path.join(web, 'serve.mjs'), pageFile, '0'], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const address = await new Promise((resolve, reject) => {
    server.stdout.setEncoding('utf8');
    server.stdout.once('data', (line) => resolve(line.match(/http:\/\/\S+/)[0]));
    server.once('exit', () => reject(new Error('the server ended')));
  });
  return { server, address };
}

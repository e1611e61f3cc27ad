// What the page's tests share: counted checks that print each failure, an
// accessibility check, the page's server (web/serve.mjs) started on a free
// port, and headless Chromium.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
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

// An accessibility check of `page` as it stands (axe-core, from web/'s
// development packages, run from outside the page: its security policy
// lets no script in): no serious or critical violation.
export async function checkAccessible(page, what) {
  if (!(await page.evaluate(() => 'axe' in globalThis)))
    await page.evaluate(fs.readFileSync(path.join(web, 'node_modules', 'axe-core', 'axe.min.js'), 'utf8'));
  const { violations } = await page.evaluate(() => globalThis.axe.run(document));
  const grave = violations.filter((v) => v.impact === 'serious' || v.impact === 'critical');
  check(
    `${what}: no serious or critical accessibility violation`,
    grave.length === 0,
    grave.map((v) => `${v.id} (${v.nodes.map((n) => n.target.join(' ')).join(', ')})`).join('; '),
  );
}

// Debian's Chromium, headless, 1200 x 1000, in a profile folder of its own
// (named after `name`) and fetching nothing in the background; `args` are
// more switches. `close()` ends it and removes the folder.
export async function launchChromium(name, args = []) {
  const { chromium } = createRequire(path.join(web, 'package.json'))('playwright-core');
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), `${name}-`));
  const browser = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    viewport: { width: 1200, height: 1000 },
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking', ...args],
  });
  const close = async () => {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return { browser, profile, close };
}

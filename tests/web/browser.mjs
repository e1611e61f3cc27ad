// The page in a real browser (Debian's Chromium, headless, driven by
// playwright-core): served by web/serve.mjs, it runs split-report,
// nearest-descent and avl-show as a person would (choose, type, click); each
// answer must be the native program's, byte for byte, with its exit status,
// and avl-show's picture must hold one node per distinct key, where the AVL
// tree puts it. Then 10^5 random numbers through split-report and
// nearest-descent (timed against the native programs), the page opened
// straight from disk, and no request anywhere but to the server.
//
//   node browser.mjs PAGE-FILE NATIVE-BIN SCREENSHOT
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { check, report } from './checking.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const web = path.join(here, '..', '..', 'web');
const { chromium } = createRequire(path.join(web, 'package.json'))('playwright-core');
const [pageFile, nativeBin, screenshot] = process.argv.slice(2);

function native(program, input) {
  const started = performance.now();
  const run = spawnSync(path.join(nativeBin, program), { input, maxBuffer: 1 << 30 });
  return { output: run.stdout.toString('latin1'), status: run.status, ms: performance.now() - started };
}

// The depth of every key in the AVL tree of `values` (repeats ignored), built
// by the textbook insertion.
function avlDepths(values) {
  const height = (n) => (n ? n.height : 0);
  const fix = (n) => ((n.height = 1 + Math.max(height(n.left), height(n.right))), n);
  const liftLeft = (n) => {
    const l = n.left;
    n.left = l.right;
    l.right = fix(n);
    return fix(l);
  };
  const liftRight = (n) => {
    const r = n.right;
    n.right = r.left;
    r.left = fix(n);
    return fix(r);
  };
  const insert = (n, key) => {
    if (!n) return { key, left: null, right: null, height: 1 };
    if (key === n.key) return n;
    if (key < n.key) n.left = insert(n.left, key);
    else n.right = insert(n.right, key);
    fix(n);
    const balance = height(n.right) - height(n.left);
    if (balance > 1) {
      if (height(n.right.left) > height(n.right.right)) n.right = liftLeft(n.right);
      return liftRight(n);
    }
    if (balance < -1) {
      if (height(n.left.right) > height(n.left.left)) n.left = liftRight(n.left);
      return liftLeft(n);
    }
    return n;
  };
  let root = null;
  for (const v of values) root = insert(root, v);
  const depths = new Map();
  const walk = (n, d) => {
    if (!n) return;
    depths.set(n.key, d);
    walk(n.left, d + 1);
    walk(n.right, d + 1);
  };
  walk(root, 0);
  return depths;
}

const server = spawn(process.execPath, [path.join(web, 'serve.mjs'), pageFile, '0'], {
  stdio: ['ignore', 'pipe', 'inherit'],
});
const address = await new Promise((resolve, reject) => {
  server.stdout.setEncoding('utf8');
  server.stdout.once('data', (line) => resolve(line.match(/http:\/\/\S+/)[0]));
  server.once('exit', () => reject(new Error('the server ended')));
});
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'browser-test-'));
const browser = await chromium.launchPersistentContext(profile, {
  executablePath: '/usr/bin/chromium',
  headless: true,
  viewport: { width: 1200, height: 1000 },
  args: [
    '--no-sandbox',
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
  ],
});
const elsewhere = [];
await browser.route('**/*', (route) => {
  const url = route.request().url();
  if (
    url.startsWith(address) ||
    url.startsWith('file:') ||
    url.startsWith('blob:') ||
    url.startsWith('data:')
  )
    return route.continue();
  elsewhere.push(url);
  return route.abort();
});

try {
  const page = await browser.newPage();
  page.on('pageerror', (error) => check('the page runs without errors', false, error.message));
  const runs = () => page.evaluate(() => Number(document.body.dataset.runs ?? 0));
  const answered = async (before) => {
    await page.waitForFunction((n) => Number(document.body.dataset.runs ?? 0) > n, before, {
      timeout: 60000,
    });
    return {
      output: await page.locator('#output').textContent(),
      status: await page.locator('#status').textContent(),
      time: await page.locator('#time').textContent(),
    };
  };

  // Loading the page runs split-report's example.
  const loadStarted = performance.now();
  await page.goto(address);
  const first = await answered(0);
  const firstAnswerMs = performance.now() - loadStarted;
  check(
    'the first answer after loading is split-report on its example',
    first.output === '3\n4 \n',
    first.output,
  );

  const typed = {
    'split-report': '9\n50 30 70 20 40 60 80 10 90\n',
    'nearest-descent': '100 50 75 -20 60 60 0 5\n',
    'avl-show': '50 20 80 10 30 70 90 25 27 20 95 0\n',
  };
  for (const [program, input] of Object.entries(typed)) {
    let before = await runs();
    await page.selectOption('#program', program);
    await answered(before); // choosing a program runs its example
    await page.locator('#input').fill('');
    await page.locator('#input').pressSequentially(input, { delay: 2 });
    before = await runs();
    await page.click('#run');
    const got = await answered(before);
    const expected = native(program, input);
    check(
      `${program}: the output is the native program's`,
      got.output === expected.output,
      `${JSON.stringify(got.output)} instead of ${JSON.stringify(expected.output)}`,
    );
    check(
      `${program}: the exit status is shown`,
      got.status === `exit status ${expected.status}`,
      got.status,
    );
    check(`${program}: the run time is shown`, /^run time [0-9.]+ m?s$/.test(got.time), got.time);
  }

  // avl-show's picture: one node per distinct key; keys ascending from left
  // to right; each row one depth of the AVL tree, the root's at the top.
  const nodes = await page.$$eval('#svg g.node', (gs) =>
    gs.map((g) => {
      const box = g.getBoundingClientRect();
      return { key: Number(g.dataset.key), x: box.x + box.width / 2, y: box.y + box.height / 2 };
    }),
  );
  const values = typed['avl-show'].trim().split(/\s+/).map(Number).slice(0, -1);
  const depths = avlDepths(values);
  check(
    'avl-show: one node per distinct key',
    nodes.length === depths.size,
    `${nodes.length} nodes, ${depths.size} keys`,
  );
  const leftToRight = [...nodes].sort((a, b) => a.x - b.x).map((n) => n.key);
  const ascending = [...depths.keys()].sort((a, b) => a - b);
  check(
    'avl-show: keys ascend from left to right',
    leftToRight.join() === ascending.join(),
    leftToRight.join(),
  );
  const rows = [...new Set(nodes.map((n) => Math.round(n.y)))].sort((a, b) => a - b);
  const misplaced = nodes.filter((n) => rows.indexOf(Math.round(n.y)) !== depths.get(n.key));
  check(
    'avl-show: every node in the row of its depth',
    misplaced.length === 0,
    misplaced.map((n) => n.key).join(),
  );
  fs.mkdirSync(path.dirname(screenshot), { recursive: true });
  await page.screenshot({ path: screenshot, fullPage: true });

  // 10^5 random numbers, filled in by the page.
  for (const program of ['split-report', 'nearest-descent']) {
    let before = await runs();
    await page.selectOption('#program', program);
    await answered(before);
    await page.fill('#fill-count', '100000');
    await page.click('#fill');
    const input = await page.locator('#input').inputValue();
    before = await runs();
    await page.click('#run');
    const got = await answered(before);
    const saved = await page.evaluate(async () => (await fetch(document.getElementById('save').href)).text());
    const expected = native(program, input);
    check(
      `${program} on 10^5 numbers: the native program's output`,
      saved === expected.output && got.status === 'exit status 0',
    );
    console.log(
      `${program}, 10^5 random numbers: page ${got.time.replace('run time ', '')}, native ${expected.ms.toFixed(1)} ms`,
    );
  }
  console.log(`page load to first answer: ${firstAnswerMs.toFixed(0)} ms`);

  // The same file, opened from disk.
  const fromDisk = await browser.newPage();
  await fromDisk.goto(pathToFileURL(pageFile).href);
  await fromDisk.waitForFunction(() => document.body.dataset.runs === '1', null, { timeout: 60000 });
  check(
    'opened from disk, the page answers',
    (await fromDisk.locator('#output').textContent()) === '3\n4 \n',
  );
  check('no request leaves for anywhere but the server', elsewhere.length === 0, elsewhere.join(' '));
} finally {
  await browser.close();
  server.kill();
  fs.rmSync(profile, { recursive: true, force: true });
}
report('browser');

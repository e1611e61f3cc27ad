// A learner's conveniences in the page (headless Chromium): the input kept
// when another program is chosen; a link that holds the program and its
// input, opened in a new page to the same program, input bytes and output,
// and a note instead of a link too long to travel; "Compare with my output"
// on a table of outputs (the same, differing mid-line, without the last line
// end, with CRLF line ends), the first difference told by line and column;
// a second program beside the first on the same input, both the native
// programs' outputs, one above the other on a 390 px phone; every new
// control named and reached by keyboard, and nothing refused by the page's
// content security policy.
//
//   node learner.mjs PAGE-FILE NATIVE-BIN
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { check, report, startServer, web } from './checks.mjs';

const { chromium } = createRequire(path.join(web, 'package.json'))('playwright-core');
const [pageFile, nativeBin] = process.argv.slice(2);
const native = (program, input) =>
  spawnSync(path.join(nativeBin, program), { input, maxBuffer: 1 << 30 }).stdout.toString('latin1');

const { server, address } = await startServer(pageFile);
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'learner-test-'));
const browser = await chromium.launchPersistentContext(profile, {
  executablePath: '/usr/bin/chromium',
  headless: true,
  viewport: { width: 1200, height: 1000 },
  args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking'],
});
const refusals = [];
const errors = [];
// File choosers are caught from the start: caught only once one is awaited,
// the catching may come too late for it.
let chooserOpened = () => {};
async function openPage(url, viewport) {
  const page = await browser.newPage();
  if (viewport) await page.setViewportSize(viewport);
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('filechooser', (chooser) => chooserOpened(chooser));
  page.on('console', (message) => {
    if (message.text().includes('Content Security Policy')) refusals.push(message.text());
  });
  await page.goto(url);
  await page.waitForFunction(() => Number(document.body.dataset.runs ?? 0) > 0, null, { timeout: 120000 });
  return page;
}
const runs = (page) => page.evaluate(() => Number(document.body.dataset.runs ?? 0));
async function answered(page, action) {
  const before = await runs(page);
  await action();
  await page.waitForFunction((n) => Number(document.body.dataset.runs ?? 0) > n, before, {
    timeout: 120000,
  });
  return page.locator('#output').textContent();
}
// The bytes a run reads: the box's text, or the bytes held when the box
// cannot show them as they are.
async function inputBytes(page) {
  await page.waitForFunction(() => /^[0-9,]+ bytes$/.test(document.getElementById('input-size').textContent));
  if (await page.locator('#save-input').isHidden()) return Buffer.from(await page.inputValue('#input'));
  const [file] = await Promise.all([page.waitForEvent('download'), page.click('#save-input')]);
  return fs.readFileSync(await file.path());
}

try {
  const page = await openPage(address);

  // The input kept: a typed input stays in the box, and runs, when another
  // program is chosen; the example, untouched, gives way to the new one's.
  const typed = '9\n50 30 70 20 40 60 80 10 90\n';
  await page.fill('#input', typed);
  let output = await answered(page, () => page.selectOption('#program', 'leaf-depth'));
  check('a typed input stays when another program is chosen', (await page.inputValue('#input')) === typed);
  check('and the chosen program runs on it', output === native('leaf-depth', typed), output);
  await page.click('#example');
  await answered(page, () => page.selectOption('#program', 'nearest-descent'));
  check(
    "the untouched example gives way to the program's own",
    (await page.inputValue('#input')) ===
      fs.readFileSync(path.join(web, '..', 'examples', 'nearest-descent.txt'), 'utf8'),
  );

  // Share by link: typed text, and a file's bytes (a CR, a tab, no last
  // line end) that the box cannot show as they are.
  for (const [program, what, bytes] of [
    ['avl-show', 'typed', Buffer.from('50 20 80 10 30 70 90 25 27 20 95 0\n')],
    ['split-report', 'a file', Buffer.from('5\r\n4\t2 6 1\r\n3')],
  ]) {
    await answered(page, () => page.selectOption('#program', program));
    if (what === 'typed') await page.fill('#input', bytes.toString('latin1'));
    else await page.setInputFiles('#file', { name: 'in.txt', mimeType: 'text/plain', buffer: bytes });
    check(`${what}: the input is in the page`, (await inputBytes(page)).equals(bytes));
    await page.getByRole('button', { name: 'Link to this program and input' }).press('Enter');
    const link = page.getByRole('textbox', { name: 'link to this program and input' });
    await link.waitFor();
    const url = await link.inputValue();
    check(`${what}: the address holds the link`, page.url() === url, `${page.url()} / ${url}`);
    const opened = await openPage(url);
    const got = await opened.locator('#output').textContent();
    check(`${what}: the link opens ${program}`, (await opened.inputValue('#program')) === program);
    check(`${what}: the link's input is the same bytes`, (await inputBytes(opened)).equals(bytes));
    check(`${what}: the link's output is the native program's`, got === native(program, bytes), got);
    await opened.close();
  }
  // Past 8 KiB of address, a note instead of a link.
  await page.fill('#fill-count', '20000');
  await page.click('#fill');
  await inputBytes(page);
  await page.click('#share');
  await page.waitForFunction(() => document.getElementById('share-note').textContent.startsWith('No link'));
  check('a long input gets a note, not a link', await page.locator('#share-link').isHidden());
  check('and the address no longer holds the earlier link', !page.url().includes('input='), page.url());

  // Compare with my output.
  const input = '50 20 80 10 30 70 90 25 27 0\n';
  await answered(page, () => page.selectOption('#program', 'avl-show'));
  await page.fill('#input', input);
  const ours = await answered(page, () => page.click('#run'));
  check(
    'the comparison has a multi-line output',
    ours === native('avl-show', input) && ours.split('\n').length > 3,
  );
  const lines = ours.split('\n');
  const changed = [...lines[1]];
  const mid = lines[1].search(/[0-9]/) + 1;
  changed[mid] = changed[mid] === '9' ? '8' : '9';
  const secondStart = lines[0].length + 1;
  await page.getByText('Compare with my output').press('Enter');
  for (const [what, mine, says, marked] of [
    ['the same output', ours, 'They agree: the same', null],
    [
      'a digit changed mid-line',
      [lines[0], changed.join(''), ...lines.slice(2)].join('\n'),
      `byte ${secondStart + mid + 1}, line 2, column ${mid + 1}: avl-show's output has "${lines[1][mid]}", yours has "${changed[mid]}"`,
      changed[mid],
    ],
    [
      'no line end at the end',
      ours.slice(0, -1),
      `line ${lines.length - 1}, column ${lines.at(-2).length + 1}: avl-show's output has a line end, yours has the end of the output`,
      '(end)',
    ],
    [
      'CRLF line ends',
      ours.replace(/\n/g, '\r\n'),
      `byte ${lines[0].length + 1}, line 1, column ${lines[0].length + 1}: avl-show's output has a line end, yours has a carriage return`,
      '␍',
    ],
  ]) {
    // A text box turns CR LF into LF: the CRLF output comes as a file, by
    // keyboard.
    if (mine.includes('\r')) {
      await page.getByRole('button', { name: 'Load my output from a file' }).focus();
      const opened = new Promise((resolve) => (chooserOpened = resolve));
      await page.keyboard.press('Enter');
      const chooser = await opened;
      await chooser.setFiles({ name: 'mine.txt', mimeType: 'text/plain', buffer: Buffer.from(mine) });
    } else {
      await page.getByRole('textbox', { name: 'My output' }).fill(mine);
      await page.getByRole('button', { name: 'Compare', exact: true }).press('Enter');
    }
    await page.waitForFunction(() => document.getElementById('compare-result').textContent !== '');
    const result = await page.locator('#compare-result').textContent();
    check(`compare, ${what}: ${says}`, result.includes(says), result);
    const shown = await page.locator('#compare-lines');
    if (marked === null) check(`compare, ${what}: no lines shown`, await shown.isHidden());
    else {
      const mark = await shown.locator('mark').allTextContents();
      check(`compare, ${what}: the byte is marked`, mark.length === 2 && mark[1] === marked, mark.join('|'));
      const visible = await shown.textContent();
      check(
        `compare, ${what}: tabs and line ends are visible`,
        visible.includes('→') && visible.includes('↵'),
      );
    }
    await page.evaluate(() => (document.getElementById('compare-result').textContent = ''));
  }

  // Two programs side by side on the same input, both the native programs'
  // outputs; on a 390 px phone one above the other, nothing wider than it.
  const side = '12\n8 3 10 1 6 14 4 7 13 9 2 5\n';
  await answered(page, () => page.selectOption('#program', 'split-report'));
  await page.getByRole('combobox', { name: 'Beside it, on the same input' }).selectOption('prune-report');
  await page.fill('#input', side);
  const first = await answered(page, () => page.click('#run'));
  await page.waitForFunction(() => document.getElementById('beside-status').textContent.startsWith('exit'));
  const second = await page.locator('#beside-output').textContent();
  check('beside: the first output is the native one', first === native('split-report', side), first);
  check('beside: the second output is the native one', second === native('prune-report', side), second);
  const box = async (p, selector) => p.locator(selector).boundingBox();
  let [a, b] = [await box(page, 'section.result'), await box(page, 'section.beside')];
  check('beside: side by side on a wide screen', b.x >= a.x + a.width && Math.abs(a.y - b.y) < 2);
  await page.setViewportSize({ width: 390, height: 844 });
  [a, b] = [await box(page, 'section.result'), await box(page, 'section.beside')];
  check('beside: one above the other at 390 px', b.y >= a.y + a.height, JSON.stringify([a, b]));
  const [wide, screen] = await page.evaluate(() => [
    document.documentElement.scrollWidth,
    document.documentElement.clientWidth,
  ]);
  check('390 px wide: nothing is wider than the screen', wide <= screen, `${wide} px on ${screen}`);

  check('the page runs without errors', errors.length === 0, errors.join(' '));
  check('nothing is refused by the security policy', refusals.length === 0, refusals.join(' '));
} finally {
  await browser.close();
  server.kill();
  fs.rmSync(profile, { recursive: true, force: true });
}
report('learner');

// A learner's conveniences in the page (headless Chromium): the input kept
// when another program is chosen; a link that holds the program and its
// input, opened in a new page to the same program, input bytes and output,
// and a note instead of a link too long to travel; "Compare with my output"
// on a table of outputs (the same, differing mid-line, without the last line
// end, with CRLF line ends), the first difference told by line and column;
// a second program beside the first on the same input, both the native
// programs' outputs, one above the other on a 390 px phone; a keyboard-only
// run that reaches every control of the page by Tab and uses each (file
// loading, steps, zoom and pan, side by side, compare, share, saving, Stop),
// an accessibility checker finding nothing serious with the learner's panels
// open; and nothing refused by the page's content security policy.
//
//   node learner.mjs PAGE-FILE NATIVE-BIN
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { check, checkAccessible, launchChromium, report, startServer, web } from './checks.mjs';

const [pageFile, nativeBin] = process.argv.slice(2);
const native = (program, input) =>
  spawnSync(path.join(nativeBin, program), { input, maxBuffer: 1 << 30 }).stdout.toString('latin1');

const { server, address } = await startServer(pageFile);
const { browser, close } = await launchChromium('learner-test');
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
    // The link made in the round before is for another program and input.
    check(`${what}: no earlier link is left showing`, await page.locator('#share-link').isHidden());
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
  check('a changed input takes the link away', await page.locator('#share-link').isHidden());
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

  // Keyboard only: a new page, used with Tab, Shift+Tab, Enter, Space and the
  // arrow keys alone, reaches and uses every control; every control the page
  // shows, found in the page as the run goes on, must have had the focus
  // (a control without keyboard access fails here). On the way, the
  // accessibility check with the learner's panels open.
  const keys = await openPage(address);
  // A control's name: its id, else its nearest id and its label.
  await keys.evaluate(() => {
    window.controlName = (e) => {
      const label = e.getAttribute('aria-label') ?? e.textContent.trim();
      return e.id || `${e.parentElement.closest('[id]')?.id ?? ''} ${label}`;
    };
  });
  const reached = new Set();
  const shown = new Set();
  // The controls shown now, disabled ones and ones left out of the Tab order
  // too (each must have had the focus at some time).
  const noteControls = async () => {
    const found = await keys.evaluate(() =>
      [
        ...document.querySelectorAll(
          'a[href], button, input, select, textarea, summary, [tabindex], [role=button], [role=slider], [role=link]',
        ),
      ]
        .filter((e) => e.checkVisibility({ visibilityProperty: true }))
        .map(window.controlName),
    );
    for (const name of found) shown.add(name);
  };
  const focused = () =>
    keys.evaluate(() => {
      const now = document.activeElement;
      return now === document.body ? '' : window.controlName(now);
    });
  // A key pressed; the control Tab or Shift+Tab leaves the focus on has been
  // reached.
  const press = async (key) => {
    await keys.keyboard.press(key);
    const name = key.endsWith('Tab') && (await focused());
    if (name) reached.add(name);
  };
  // Tab, or Shift+Tab, to the control `selector` names.
  const reach = async (selector) => {
    for (let i = 0; i < 80; ++i) {
      const at = await keys.evaluate((s) => {
        const target = document.querySelector(s);
        const now = document.activeElement;
        if (now === target) return 'there';
        return now !== document.body && target.compareDocumentPosition(now) & Node.DOCUMENT_POSITION_FOLLOWING
          ? 'after'
          : 'before';
      }, selector);
      if (at === 'there') return;
      await press(at === 'after' ? 'Shift+Tab' : 'Tab');
    }
    check(`keyboard: Tab reaches ${selector}`, false);
  };
  const attribute = (selector, name) =>
    keys.evaluate(([s, n]) => document.querySelector(s)[n], [selector, name]);
  const waitRun = (before) =>
    keys.waitForFunction(
      (n) => Number(document.body.dataset.runs) > n && !document.getElementById('run').disabled,
      before,
      { timeout: 120000 },
    );
  const chooser = async (key, bytes) => {
    const opened = new Promise((resolve) => (chooserOpened = resolve));
    await press(key);
    const got = await Promise.race([opened, new Promise((resolve) => setTimeout(resolve, 30000).unref())]);
    check(`keyboard: ${key} opens the file chooser`, got !== undefined);
    await got?.setFiles({ name: 'file.txt', mimeType: 'text/plain', buffer: bytes });
  };
  const downloaded = async (key) => {
    const [file] = await Promise.all([keys.waitForEvent('download'), press(key)]);
    return fs.readFileSync(await file.path());
  };
  // A select: arrow keys until it holds `value`.
  const choose = async (selector, value) => {
    await reach(selector);
    await press('Home');
    for (let i = 0; i < 40 && (await attribute(selector, 'value')) !== value; ++i)
      await press('ArrowDown');
    check(`keyboard: the arrow keys choose ${value}`, (await attribute(selector, 'value')) === value);
  };

  // The program, its usage, a second program beside it, an input typed and
  // run with Ctrl+Enter: a drawing AVL program whose last insertion rotates.
  let before = await runs(keys);
  await choose('#program', 'avl-show-extremes');
  await waitRun(before);
  await reach('#usage summary');
  await press('Enter');
  check('keyboard: Enter opens the usage text', await attribute('#usage', 'open'));
  await choose('#beside-program', 'split-report');
  const worked = '50 20 80 10 30 70 90 25 27 0\n';
  await reach('#input');
  await press('Control+A');
  await keys.keyboard.type(worked);
  before = await runs(keys);
  await press('Control+Enter');
  await waitRun(before);
  await keys.waitForFunction(() => document.getElementById('beside-status').textContent.startsWith('exit'));
  const workedOutput = native('avl-show-extremes', worked);
  check(
    'keyboard: Ctrl+Enter runs the typed input',
    (await keys.locator('#output').textContent()) === workedOutput &&
      (await keys.locator('#beside-output').textContent()) === native('split-report', worked),
  );
  await reach('#run');
  before = await runs(keys);
  await press('Enter');
  await waitRun(before);
  check('keyboard: Enter on Run runs it, the focus back on Run', (await focused()) === 'run');

  // Share, the output's switches and link, compare (a file that agrees, then
  // typed text that differs).
  await reach('#share');
  await press('Enter');
  await keys.waitForFunction(() => !document.getElementById('share-link').hidden);
  await reach('#share-link');
  check(
    'keyboard: Enter on the share button makes a link',
    (await attribute('#share-link', 'value')).includes('input='),
  );
  await reach('#visible');
  await press('Space');
  check(
    'keyboard: Space shows the white space',
    (await keys.locator('#output').textContent()).includes('↵'),
  );
  await reach('#save');
  check('keyboard: Enter saves the output', (await downloaded('Enter')).toString('latin1') === workedOutput);
  await reach('#output');
  await reach('#empty-links');
  const links = () => keys.locator('#svg .empty-links > *').count();
  const withLinks = await links();
  await press('Space');
  check('keyboard: Space hides the empty links', withLinks > 0 && (await links()) === 0, `${withLinks}`);
  await reach('#compare-box summary');
  await press('Enter');
  await reach('#load-mine');
  await chooser('Enter', Buffer.from(workedOutput));
  await keys.waitForFunction(() =>
    document.getElementById('compare-result').textContent.startsWith('They agree'),
  );
  await reach('#mine');
  await press('Control+A');
  await keys.keyboard.type('0 50 x');
  await reach('#compare');
  await press('Enter');
  check(
    'keyboard: Enter on Compare marks the first difference',
    (await keys.locator('#compare-result').textContent()).includes('byte 1, line 1, column 1:'),
  );
  await reach('#beside-output');

  // The steps: the switch (off and on again), the buttons, Play and pause,
  // the slider's keys; each picture's zoom buttons and arrow keys.
  // The step shown, once the steps' worker has answered the last ask.
  const settled = () =>
    keys.waitForFunction(() => document.querySelector('section.steps').getAttribute('aria-busy') !== 'true');
  const step = async () => {
    await settled();
    return keys.evaluate(() => Number(document.querySelector('section.steps').dataset.step));
  };
  await reach('#steps-wanted');
  await press('Space');
  const off = !(await attribute('#steps-wanted', 'checked'));
  await press('Space');
  check(
    'keyboard: Space switches the steps off and on',
    off && (await attribute('#steps-wanted', 'checked')),
  );
  const count = worked.trim().split(' ').length - 1;
  for (const [button, key, expected] of [
    ['#step-first', 'Enter', 1],
    ['#step-next', 'Enter', 2],
    ['#step-next', 'Space', 3],
    ['#step-previous', 'Enter', 2],
    ['#step-last', 'Enter', count],
    ['#step-slider', 'Home', 1],
    ['#step-slider', 'ArrowRight', 2],
    ['#step-slider', 'ArrowLeft', 1],
    ['#step-slider', 'End', count],
  ]) {
    await reach(button);
    await press(key);
    const now = await step();
    check(`keyboard: ${key} on ${button} shows step ${expected}`, now === expected, `${now}`);
  }
  // A button disabled under the focus hands it to the slider.
  await reach('#step-first');
  await press('Enter');
  check('keyboard: First step, now disabled, hands the focus on', (await focused()) === 'step-slider');
  await reach('#step-play');
  await press('Space');
  await keys.waitForFunction(() => document.querySelector('section.steps').dataset.step === '2', null, {
    timeout: 10000,
  });
  await press('Space');
  check('keyboard: Space plays and pauses', (await attribute('#step-play', 'ariaPressed')) === 'false');
  await reach('#step-last');
  await press('Enter');
  await settled();
  check('keyboard: the last step rotates', !(await attribute('#step-before', 'hidden')));
  for (const view of ['#step-before', '#step-after']) {
    const width = () => keys.evaluate((v) => document.querySelector(`${v} svg`).width.baseVal.value, view);
    const fitted = await width();
    await reach(`${view} [aria-label="Zoom in"]`);
    await press('Enter');
    await press('Space');
    const zoomed = await width();
    await reach(`${view} .tree-scroll`);
    const scrolled = await attribute(`${view} .tree-scroll`, 'scrollLeft');
    await press('ArrowRight');
    const panned = await keys
      .waitForFunction(
        ([v, x]) => document.querySelector(`${v} .tree-scroll`).scrollLeft > x,
        [view, scrolled],
        { timeout: 5000 },
      )
      .then(
        () => true,
        () => false,
      );
    check(`keyboard: ${view}: zoomed in and panned`, zoomed > fitted && panned, `${fitted} ${zoomed}`);
    await reach(`${view} [aria-label="Zoom out"]`);
    await press('Enter');
    const smaller = await width();
    await reach(`${view} [aria-label="Fit to width"]`);
    await press('Enter');
    check(`keyboard: ${view}: zoomed out and fitted`, smaller < zoomed && (await width()) === fitted);
  }
  // Everything open: a second program, a difference, the link's note, the
  // steps at a rotation with the answer marked on the drawn tree.
  check(
    'the answer is marked at the last step',
    (await keys.locator('#step-after g.node.answer').count()) > 0 && (await step()) === count,
  );
  await checkAccessible(keys, "the learner's panels open");
  await noteControls();

  // Load a file (carriage returns: the box does not show it exactly), save
  // it again; the example; numbers filled in for a long run, and Stop.
  await reach('#load');
  const file = Buffer.from('50\r\n20 80\r\n0\r\n');
  await chooser('Enter', file);
  await keys.waitForFunction(() => !document.getElementById('input-note').hidden);
  await reach('#save-input');
  check('keyboard: Enter saves the input file', (await downloaded('Enter')).equals(file));
  await reach('#example');
  await press('Space');
  check(
    'keyboard: Space on Example input fills in the example',
    (await attribute('#input', 'value')) ===
      fs.readFileSync(path.join(web, '..', 'examples', 'avl-show-extremes.txt'), 'utf8'),
  );
  before = await runs(keys);
  await choose('#program', 'split-solve');
  await waitRun(before);
  await reach('#fill-count');
  await press('Control+A');
  await keys.keyboard.type('100000');
  await choose('#fill-kind', 'ascending');
  await reach('#fill');
  await press('Enter');
  await keys.waitForFunction(() => !document.getElementById('input-note').hidden);
  await reach('#share');
  await press('Enter');
  await keys.waitForFunction(() => document.getElementById('share-note').textContent.startsWith('No link'));
  await noteControls();
  await checkAccessible(keys, 'a long input, its note and the note instead of a link');
  await reach('#run');
  await press('Enter');
  check('keyboard: Enter on Run hands the focus to Stop', (await focused()) === 'stop');
  await noteControls();
  await press('Shift+Tab');
  await press('Tab');
  check('keyboard: Tab reaches Stop during a run', (await focused()) === 'stop');
  await press('Enter');
  check(
    'keyboard: Enter on Stop stops the run, the focus back on Run',
    (await keys.locator('#status').textContent()) === 'stopped' && (await focused()) === 'run',
  );
  // Every control shown on the way had the focus.
  const missed = [...shown].filter((name) => !reached.has(name));
  check('keyboard: Tab reaches every control of the page', missed.length === 0, missed.join(', '));
  check('keyboard: the controls were found', shown.size > 30, `${shown.size}`);
  await keys.close();

  check('the page runs without errors', errors.length === 0, errors.join(' '));
  check('nothing is refused by the security policy', refusals.length === 0, refusals.join(' '));
} finally {
  await close();
  server.kill();
}
report('learner');

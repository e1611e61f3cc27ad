// The page in a real browser (Debian's Chromium, headless, driven by
// playwright-core): served by web/serve.mjs, it runs tree-fill, split-report,
// nearest-descent and avl-show as a person would (choose, type, click); each
// answer must be the native program's, byte for byte, with its exit status,
// the Runs table must tell what the input held, and avl-show's picture must
// hold one node per distinct key, where the AVL tree puts it. Then 10^5
// random numbers through split-report and nearest-descent (timed against the
// native programs, with the steps, no task on the main thread using over
// 200 ms of processor time) and 10^6 through nearest-descent, filled in, run
// with the steps, its long output shown in part and compared whole, each
// with no such task; a long run whose earlier output stays marked as such,
// also after Stop; what each program reads, named above the box; Load a file
// by keyboard alone; files loaded run as their own bytes, whatever the box
// shows; a 390 px screen that nothing is wider than; the page opened straight
// from disk; and no request anywhere but to the server, whose content
// security policy must refuse a script the page did not bring.
//
//   node browser.mjs PAGE-FILE NATIVE-BIN SCREENSHOT
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { avlTrees } from './avl-reference.mjs';
import { check, launchChromium, report, startServer, web } from './checks.mjs';

const [pageFile, nativeBin, screenshot] = process.argv.slice(2);

function native(program, input) {
  const started = performance.now();
  const run = spawnSync(path.join(nativeBin, program), { input, maxBuffer: 1 << 30 });
  return {
    bytes: run.stdout,
    output: run.stdout.toString('latin1'),
    status: run.status,
    ms: performance.now() - started,
  };
}

// The depth of every key in the AVL tree of `values` (repeats ignored).
function avlDepths(values) {
  const last = avlTrees(values).at(-1) ?? [];
  return new Map(last.map(({ text }) => text.split('@').map(Number)));
}

const { server, address } = await startServer(pageFile);
const { browser, profile, close } = await launchChromium('browser-test', [
  '--disable-quic',
  '--disable-component-update',
  '--disable-sync',
]);
const elsewhere = [];
const refusals = [];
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
  page.on('console', (message) => {
    if (message.text().includes('Content Security Policy')) refusals.push(message.text());
  });
  // File choosers are caught from the start: asked for only when one is
  // awaited, the catching may come too late for it.
  let chooserOpened = () => {};
  page.on('filechooser', (chooser) => chooserOpened(chooser));
  const runs = () => page.evaluate(() => Number(document.body.dataset.runs ?? 0));
  const answered = async (before) => {
    await page.waitForFunction((n) => Number(document.body.dataset.runs ?? 0) > n, before, {
      timeout: 120000,
    });
    return {
      output: await page.locator('#output').textContent(),
      status: await page.locator('#status').textContent(),
      time: await page.locator('#time').textContent(),
    };
  };
  // The bytes a link of the page saves.
  const download = async (link) => {
    const [file] = await Promise.all([page.waitForEvent('download'), page.click(link)]);
    return fs.readFileSync(await file.path());
  };
  // The output, as saved with the page's link.
  const saved = async () => ((await page.locator('#save').isHidden()) ? Buffer.alloc(0) : download('#save'));
  // Numbers filled in by the page, and the input a run reads: the box, or
  // when the box cannot hold it, the bytes the page saves.
  const askFill = async (count, kind) => {
    await page.fill('#fill-count', String(count));
    await page.selectOption('#fill-kind', kind);
    await page.click('#fill');
  };
  const filledIn = () =>
    page.waitForFunction(
      () => /^[0-9,]+ bytes$/.test(document.getElementById('input-size').textContent),
      null,
      { timeout: 120000 },
    );
  const input = async () => {
    await filledIn();
    if (await page.locator('#save-input').isVisible()) return download('#save-input');
    return Buffer.from(await page.locator('#input').inputValue());
  };
  const fill = async (count, kind) => {
    await askFill(count, kind);
    return input();
  };
  // The longest task on the page's main thread from now until `done()`
  // (awaited here) and the frame after it, in processor time, from the
  // browser's own trace: a bound on freezing, with a wide margin (the page
  // does a few milliseconds of work a task). Processor time, not the time
  // on the clock: on a machine busy with other work a short task can wait
  // long for the processor, or for the collector's helper threads.
  const tracing = await browser.newCDPSession(page);
  const longestTaskOnce = async (done) => {
    const events = [];
    const collect = (data) => events.push(...data.value);
    tracing.on('Tracing.dataCollected', collect);
    await tracing.send('Tracing.start', {
      categories: 'toplevel',
      transferMode: 'ReportEvents',
    });
    await done();
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 100))));
    const complete = new Promise((resolve) => tracing.once('Tracing.tracingComplete', resolve));
    await tracing.send('Tracing.end');
    await complete;
    tracing.off('Tracing.dataCollected', collect);
    const thread = (e) => `${e.pid}:${e.tid}`;
    const mains = new Set(
      events.filter((e) => e.name === 'thread_name' && e.args.name === 'CrRendererMain').map(thread),
    );
    let longest = 0;
    for (const e of events)
      if (e.name === 'ThreadControllerImpl::RunTask' && e.ph === 'X' && mains.has(thread(e)))
        longest = Math.max(longest, (e.tdur ?? e.dur) / 1000);
    return longest;
  };
  // The same over `done()` done again, up to three times in all, while its
  // longest task is over 200 ms: the smallest of them. A machine busy with
  // other work can slow a short task once; a page that freezes does it
  // every time.
  const longestTask = async (done) => {
    let smallest = Infinity;
    for (let attempt = 0; attempt < 3 && smallest > 200; ++attempt)
      smallest = Math.min(smallest, await longestTaskOnce(done));
    return smallest;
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

  // Typed inputs, and what the Runs table says they hold.
  const typed = {
    'tree-fill': ['ff 3 x 0\n', '2 numbers, then text'],
    'split-report': ['9\n50 30 70 20 40 60 80 10 90\n', 'N = 9, then 9 numbers'],
    'nearest-descent': ['100 50 75 -20 60 60 0 5\n', '8 numbers'],
    'avl-show': ['50 20 80 10 30 70 90 25 27 20 95 0\n', '12 numbers'],
  };
  for (const [program, [input, holds]] of Object.entries(typed)) {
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
    const row = await page.locator('#history tbody tr').first().locator('td').nth(1).textContent();
    check(`${program}: the Runs table tells what the input holds`, row.startsWith(`${holds}: `), row);
  }

  // avl-show's picture: one node per distinct key; keys ascending from left
  // to right; each row one depth of the AVL tree, the root's at the top.
  const nodes = await page.$$eval('#svg g.node', (gs) =>
    gs.map((g) => {
      const box = g.getBoundingClientRect();
      return { key: Number(g.dataset.key), x: box.x + box.width / 2, y: box.y + box.height / 2 };
    }),
  );
  const values = typed['avl-show'][0].trim().split(/\s+/).map(Number).slice(0, -1);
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

  // 10^5 random numbers, filled in by the page, run with the steps recorded:
  // split-report's answer is marked on a tree of 10^5 nodes, and no task on
  // the main thread takes over 200 ms of processor time from Run to the
  // steps shown.
  for (const program of ['split-report', 'nearest-descent']) {
    let before = await runs();
    await page.selectOption('#program', program);
    await answered(before);
    const input = await fill(100000, 'random');
    let got;
    const longest = await longestTask(async () => {
      before = await runs();
      await page.click('#run');
      got = await answered(before);
    });
    const expected = native(program, input);
    check(
      `${program} on 10^5 numbers: the native program's output`,
      (await saved()).equals(expected.bytes) && got.status === 'exit status 0',
    );
    check(
      `${program} on 10^5 numbers, steps recorded: no main-thread task over 200 ms of processor time`,
      longest <= 200,
      `${longest.toFixed(0)} ms`,
    );
    console.log(
      `${program}, 10^5 random numbers: page ${got.time.replace('run time ', '')}, native ${expected.ms.toFixed(1)} ms, ` +
        `longest main-thread task from Run to the steps shown ${longest.toFixed(0)} ms`,
    );
    if (program === 'split-report')
      check(
        "split-report on 10^5 numbers: the answer is marked on the last step's tree",
        /^The answer: largest piece/.test(await page.locator('#answer-text').textContent()),
        await page.locator('#answer-text').textContent(),
      );
  }
  console.log(`page load to first answer: ${firstAnswerMs.toFixed(0)} ms`);

  // 10^6 numbers, written out off the main thread, then run with the steps
  // recorded (a trace of 64 MB, its steps worked out off the main thread
  // too): the run reads them all, and no task on the main thread takes over
  // 200 ms of processor time, from the click to the box drawn, nor from Run to the output and
  // the steps shown.
  await page.waitForTimeout(1000);
  const filling = await longestTask(async () => {
    await askFill(1000000, 'random');
    await filledIn();
  });
  check(
    'filling in 10^6 numbers leaves no main-thread task over 200 ms of processor time',
    filling <= 200,
    `${filling.toFixed(0)} ms`,
  );
  const million = await input();
  const words = million.toString('latin1').trim().split(/\s+/);
  check(
    'nearest-descent: 10^6 random numbers filled in, then 0',
    words.length === 1000001 &&
      words.at(-1) === '0' &&
      words.slice(0, -1).every((w) => /^-?[1-9][0-9]*$/.test(w)),
  );
  let millionRun;
  const running = await longestTask(async () => {
    const before = await runs();
    await page.click('#run');
    millionRun = await answered(before);
  });
  check(
    'running nearest-descent on 10^6 numbers, steps recorded, leaves no main-thread task over 200 ms of processor time',
    running <= 200,
    `${running.toFixed(0)} ms`,
  );
  const millionOutput = native('nearest-descent', million).bytes;
  check(
    "nearest-descent on 10^6 numbers: the native program's output",
    (await saved()).equals(millionOutput) && millionRun.status === 'exit status 0',
  );
  const outputNote = await page.locator('#output-note').textContent();
  check(
    'a long output: its first part shown, with its whole size',
    millionRun.output.length <= 8192 &&
      millionOutput.toString('latin1').startsWith(millionRun.output) &&
      outputNote.startsWith(`${millionOutput.length.toLocaleString('en')} bytes; only the first`),
    outputNote,
  );
  check(
    'steps: where the trace stops is said',
    (await page.locator('#steps-note').textContent()).includes('the trace stops here') &&
      (await page.locator('#step-number').textContent()).startsWith('insertion '),
  );
  // Compared whole: a file of the output but for its last byte (given by
  // its path: a file given as bytes is made by a script in the page).
  const mine = Buffer.from(millionOutput);
  mine[mine.length - 1] ^= 1;
  const mineFile = path.join(profile, 'mine.txt');
  fs.writeFileSync(mineFile, mine);
  const lines = millionOutput.subarray(0, -1).toString('latin1').split('\n');
  await page.click('#compare-box summary');
  const comparing = await longestTask(async () => {
    // Done again, the comparison must be waited for anew.
    await page.evaluate(() => (document.getElementById('compare-result').textContent = ''));
    await page.setInputFiles('#mine-file', mineFile);
    await page.waitForFunction(() => /^They/.test(document.getElementById('compare-result').textContent), null, {
      timeout: 60000,
    });
  });
  const compared = await page.locator('#compare-result').textContent();
  const shownLines = await page.locator('#compare-lines').textContent();
  check(
    'a long output is compared whole, its lines shown around the difference',
    shownLines.length < 1000 &&
      compared.startsWith(
      `They differ first at byte ${millionOutput.length.toLocaleString('en')}, line ${lines.length}, ` +
        `column ${lines.at(-1).length + 1}:`,
      ),
    `${compared} ${shownLines.length}`,
  );
  check(
    'comparing it leaves no main-thread task over 200 ms of processor time',
    comparing <= 200,
    `${comparing.toFixed(0)} ms`,
  );
  console.log(
    `10^6 numbers: longest main-thread task filling them in ${filling.toFixed(0)} ms, ` +
      `running nearest-descent on them with its steps ${running.toFixed(0)} ms, comparing its output ${comparing.toFixed(0)} ms`,
  );

  // Run at once after Fill in: the run waits for the numbers. (The input
  // stays when another program is chosen: the example first, for a quick run.)
  await page.click('#example');
  let before = await runs();
  await page.selectOption('#program', 'split-report');
  await answered(before);
  before = await runs();
  await askFill(100000, 'random');
  await page.click('#run');
  const atOnce = await answered(before);
  const filled = await input();
  check(
    'Run at once after Fill in: the numbers filled in are run',
    filled.toString('latin1').startsWith('100000\n') &&
      atOnce.output === native('split-report', filled).output,
    atOnce.output,
  );

  // A long run: the output shown stays, marked as the earlier run's, while
  // the run goes on and after it is stopped; the next answer replaces it.
  await page.click('#example');
  before = await runs();
  await page.selectOption('#program', 'split-solve');
  const earlier = (await answered(before)).output;
  await fill(100000, 'ascending');
  await page.click('#run');
  for (const when of ['while a run goes on', 'after Stop']) {
    if (when === 'after Stop') await page.click('#stop');
    const note = await page.locator('#earlier');
    check(
      `${when}: the output shown is marked as the earlier run's, and saves as it`,
      (await note.isVisible()) &&
        (await note.textContent()).includes('the earlier run, of split-solve') &&
        (await page.locator('#output').textContent()) === earlier &&
        (await page.locator('#save').textContent()) === 'Save the earlier output' &&
        (await saved()).toString('latin1') === earlier,
      await note.textContent(),
    );
  }
  check('Stop: the status says so', (await page.locator('#status').textContent()) === 'stopped');
  await page.click('#example');
  before = await runs();
  await page.click('#run');
  await answered(before);
  check('the next answer is not marked', await page.locator('#earlier').isHidden());

  // What each program reads, said above the box in its own words; the
  // families' names claim nothing some of their programs do not do.
  for (const [program, says] of [
    ['split-report', 'Reads a count N, then N keys'],
    ['tree-fill', 'the first one in hexadecimal'],
    ['tree-show-short', 'then only N - 1 keys'],
    ['occurrence-gaps', 'a first measurement, whatever its value'],
  ]) {
    before = await runs();
    await page.selectOption('#program', program);
    await answered(before);
    const reads = await page.locator('#reads').textContent();
    check(`${program}: what it reads is said`, reads.includes(says), reads);
  }
  const families = await page.$$eval('#program optgroup', (groups) => groups.map((g) => g.label));
  check(
    'the families claim no input shape or tree',
    families.length === 2 && !families.some((f) => /N keys|first 0|AVL|unbalanced/.test(f)),
    families.join(' / '),
  );

  // Load a file by keyboard alone: Tab from the box reaches the button,
  // Enter opens the file chooser.
  await page.locator('#input').focus();
  let focused = '';
  for (let i = 0; i < 10 && focused !== 'load'; ++i) {
    await page.keyboard.press('Tab');
    focused = await page.evaluate(() => document.activeElement.id);
  }
  check('Tab reaches Load a file', focused === 'load', focused);
  const opened = new Promise((resolve) => (chooserOpened = resolve));
  await page.keyboard.press('Enter');
  const chooser = await Promise.race([opened, new Promise((resolve) => setTimeout(resolve, 30000).unref())]);
  check('Enter on Load a file opens the file chooser', chooser !== undefined);
  if (chooser) {
    await chooser.setFiles({ name: 'keys.txt', mimeType: 'text/plain', buffer: Buffer.from('3\n2 1 3\n') });
    await page.waitForFunction(() => document.getElementById('input').value === '3\n2 1 3\n');
  }

  // Files loaded as they are: a run reads the file's bytes, whatever the box
  // can show of them, and the page says when the box is not the input.
  const keys = '7 4 2 6 1 3 5 7';
  const files = [
    ['split-report', 'bom.txt', Buffer.concat([Buffer.from([0xef, 0xbb, 0xbf]), Buffer.from(keys)]), true],
    [
      'split-report',
      'utf16.txt',
      Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from(`${keys}\n`, 'utf16le')]),
      true,
    ],
    ['split-report', 'nul.txt', Buffer.from('7 4 2 6\0 1 3 5 7\n'), false],
    ['avl-show', 'nul.txt', Buffer.from('50 20\0 80 10 0\n'), false],
    ['split-report', 'invalid.txt', Buffer.from([...Buffer.from('7 4 2 6 1 3 5 '), 0xff, 0x37, 0x0a]), true],
    [
      'nearest-descent',
      'invalid.txt',
      Buffer.from([...Buffer.from('100 50 '), 0xc3, 0x28, 0x20, 0x37, 0x35, 0x20, 0x30]),
      true,
    ],
    ['split-report', 'crlf.txt', Buffer.from('3\r\n2 1 3\r\n'), true],
    ['split-report', 'plain.txt', Buffer.from('3\n2 1 3\n'), false],
  ];
  const load = async (program, name, bytes) => {
    const before = await runs();
    await page.selectOption('#program', program);
    await answered(before);
    // The size shown is the file's once it is read.
    await page.evaluate(() => (document.getElementById('input-size').textContent = ''));
    await page.setInputFiles('#file', { name, mimeType: 'text/plain', buffer: bytes });
    await page.waitForFunction(
      () => /^[0-9,]+ bytes$/.test(document.getElementById('input-size').textContent),
      null,
      { timeout: 120000 },
    );
  };
  for (const [program, name, bytes, inexact] of files) {
    await load(program, name, bytes);
    const note = page.locator('#input-note');
    check(
      `${program} on ${name}: the page says whether the box shows the input exactly`,
      (await note.isVisible()) === inexact,
      await note.textContent(),
    );
    const before = await runs();
    await page.click('#run');
    const got = await answered(before);
    const expected = native(program, bytes);
    const output = await saved();
    check(
      `${program} on ${name}: the native program's output, byte for byte`,
      output.equals(expected.bytes) && got.status === `exit status ${expected.status}`,
      `${JSON.stringify(output.toString('latin1'))}, ${got.status} instead of ${JSON.stringify(expected.output)}, status ${expected.status}`,
    );
  }
  // Editing the box runs its text again.
  await load('split-report', 'bom.txt', files[0][2]);
  await page.locator('#input').press('End');
  await page.locator('#input').press('Space');
  check('an edit clears the note', await page.locator('#input-note').isHidden());
  before = await runs();
  await page.click('#run');
  const edited = await answered(before);
  check('an edit runs the text', edited.output === native('split-report', `${keys} `).output, edited.output);

  check('the page itself runs with nothing refused', refusals.length === 0, refusals.join(' '));
  // A script the page did not bring does not run.
  const injected = await page.evaluate(
    () =>
      new Promise((resolve) => {
        document.addEventListener('securitypolicyviolation', (e) =>
          resolve(`refused: ${e.violatedDirective}`),
        );
        const script = document.createElement('script');
        script.textContent = 'document.body.dataset.injected = "ran"';
        document.body.append(script);
        setTimeout(() => resolve(document.body.dataset.injected ?? 'neither ran nor refused'), 5000);
      }),
  );
  check('a script the page did not bring is refused', injected.startsWith('refused'), injected);

  // On a phone 390 px wide nothing is wider than the screen: the Runs table
  // with long outputs and a drawn tree included.
  const phone = await browser.newPage();
  await phone.setViewportSize({ width: 390, height: 844 });
  await phone.goto(address);
  await phone.waitForFunction(() => document.body.dataset.runs === '1', null, { timeout: 60000 });
  for (const [i, program] of ['avl-show', 'tree-show', 'nearest-lines'].entries()) {
    await phone.selectOption('#program', program);
    await phone.waitForFunction((n) => Number(document.body.dataset.runs) > n, i + 1, { timeout: 60000 });
  }
  const [wide, screen] = await phone.evaluate(() => [
    document.documentElement.scrollWidth,
    document.documentElement.clientWidth,
  ]);
  check('390 px wide: nothing is wider than the screen', wide <= screen, `${wide} px on ${screen}`);

  // The same file, opened from disk.
  const fromDisk = await browser.newPage();
  await fromDisk.goto(pathToFileURL(pageFile).href);
  await fromDisk.waitForFunction(() => document.body.dataset.runs === '1', null, { timeout: 60000 });
  check(
    'opened from disk, the page answers',
    (await fromDisk.locator('#output').textContent()) === '3\n4 \n',
  );

  // A browser whose WebAssembly has no SIMD128, which a probe that finds no
  // module valid stands for: the page says so and runs nothing.
  const noSimd = await browser.newPage();
  await noSimd.addInitScript(() => {
    WebAssembly.validate = () => false;
  });
  await noSimd.goto(address);
  const refusal = await noSimd.locator('#status').textContent();
  check(
    'without SIMD128 the page says so and runs nothing',
    refusal.includes('SIMD128') && (await noSimd.locator('#run').isDisabled()),
    refusal,
  );
  check('no request leaves for anywhere but the server', elsewhere.length === 0, elsewhere.join(' '));
} finally {
  await close();
  server.kill();
}
report('browser');

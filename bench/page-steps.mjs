// The cost of the page's step-by-step trace, in headless Chromium: split-report
// on 10^4 and 10^5 random keys, with the steps off and on (the best of three
// runs each, as the page times them), and the time the page takes to draw a
// tree of 2,000 nodes. Figures only; the steps themselves are tested by
// tests/web/steps.mjs.
//
//   node bench/page-steps.mjs PAGE-FILE     (the page: build-wasm/web/tree-suite.html)
import { pathToFileURL } from 'node:url';
import { launchChromium } from '../tests/web/checks.mjs';

const [pageFile] = process.argv.slice(2);
if (!pageFile) {
  console.error('usage: node bench/page-steps.mjs PAGE-FILE');
  process.exit(2);
}

let seed = 20261217;
const random = (n) => {
  seed = (seed * 1103515245 + 12345) % 2147483648;
  return seed % n;
};
const counted = (n, spread) => {
  const keys = Array.from({ length: n }, () => random(2 * spread + 1) - spread);
  return `${keys.length}\n${keys.join(' ')}\n`;
};

const { browser, close } = await launchChromium('page-steps');
try {
  const page = await browser.newPage();
  const runs = () => page.evaluate(() => Number(document.body.dataset.runs ?? 0));
  const waitRuns = (n) =>
    page.waitForFunction((k) => Number(document.body.dataset.runs ?? 0) > k, n, { timeout: 120000 });
  await page.goto(pathToFileURL(pageFile).href);
  await waitRuns(0);
  if ((await page.inputValue('#program')) !== 'split-report') {
    const before = await runs();
    await page.selectOption('#program', 'split-report');
    await waitRuns(before);
  }
  const run = async (input) => {
    await page.fill('#input', input);
    const before = await runs();
    await page.click('#run');
    await waitRuns(before);
  };
  // The run's time as the page shows it ("run time 12.3 ms" or "... 1.2 s").
  const runTime = async (input, traced) => {
    await page.setChecked('#steps-wanted', traced);
    const times = [];
    for (let i = 0; i < 3; ++i) {
      await run(input);
      const shown = await page.locator('#time').textContent();
      times.push(Number(shown.match(/[\d.]+/)[0]) * (shown.endsWith(' s') ? 1000 : 1));
    }
    return Math.min(...times);
  };
  for (const n of [1e4, 1e5]) {
    const input = counted(n, 1e9);
    const plain = await runTime(input, false);
    const traced = await runTime(input, true);
    console.log(
      `split-report, ${n} random keys: ${plain.toFixed(1)} ms without the trace, ${traced.toFixed(1)} ms with it`,
    );
  }
  await run(counted(2000, 1e9));
  const drawMs = await page.locator('#step-after .tree-view').getAttribute('data-draw-ms');
  console.log(`a tree of 2,000 nodes drawn in ${drawMs} ms`);
} finally {
  await close();
}

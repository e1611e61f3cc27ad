// The page's step-by-step trees in headless Chromium (the page opened from
// disk): for every program that builds a tree, on random inputs, the tree of
// the last step must be the tree a reference insertion written here builds
// (every key at its depth, in key order), and the answer marked on it must be
// the answer the program printed, read here on its own; a worked input is
// stepped through with the controls, by mouse and by keyboard, checking the
// tree after every insertion, and one of each AVL form also every stored
// height or balance factor; an accessibility checker finds nothing serious.
// (The trace's cost is measured by bench/page-steps.mjs.)
//
//   node steps.mjs PAGE-FILE
import { pathToFileURL } from 'node:url';
import { avlTrees } from './avl-reference.mjs';
import { check, checkAccessible, launchChromium, report } from './checks.mjs';

const [pageFile] = process.argv.slice(2);

// --- Reference trees -------------------------------------------------------

// The plain search tree of `keys`, an equal key ignored, to the right or to
// the left.
function searchTree(keys, equal) {
  let root = null;
  for (const key of keys) {
    const node = { key, left: null, right: null };
    if (root === null) {
      root = node;
      continue;
    }
    for (let n = root; ; ) {
      if (key === n.key && equal === 'ignored') break;
      const side = key < n.key || (key === n.key && equal === 'left') ? 'left' : 'right';
      if (n[side] === null) {
        n[side] = node;
        break;
      }
      n = n[side];
    }
  }
  return root;
}

// The filled tree: the root, its left child, its right child, then each key
// below the root, every node passed swapping its children, into the left.
function filledTree(keys) {
  let root = null;
  for (const key of keys) {
    const node = { key, left: null, right: null };
    if (root === null) root = node;
    else if (root.left === null) root.left = node;
    else if (root.right === null) root.right = node;
    else {
      let n = root;
      for (;;) {
        [n.left, n.right] = [n.right, n.left];
        if (n.left === null) {
          n.left = node;
          break;
        }
        n = n.left;
      }
    }
  }
  return root;
}

// "key@depth" of every node, smallest key first (equal keys in tree order).
function shape(root) {
  const out = [];
  const walk = [];
  let n = root;
  let d = 0;
  for (;;) {
    while (n !== null) {
      walk.push([n, d]);
      n = n.left;
      ++d;
    }
    if (walk.length === 0) return out.join(' ');
    [n, d] = walk.pop();
    out.push(`${n.key}@${d}`);
    n = n.right;
    ++d;
  }
}

// --- The programs ----------------------------------------------------------

const random = (() => {
  let s = 20261217;
  return (n) => {
    s = (s * 1103515245 + 12345) % 2147483648;
    return s % n;
  };
})();
const someKeys = (n, spread) => Array.from({ length: n }, () => random(2 * spread + 1) - spread);
const numbers = (text) => (text.match(/-?\d+/g) ?? []).map(Number);
const afterDrawing = (output) => output.slice(output.lastIndexOf('~') + 1);

// How each program reads its keys, builds its tree and prints its answer
// (the keys it names, in the order printed; null: it names none).
const counted = (keys) => `${keys.length}\n${keys.join(' ')}\n`;
const split = {
  'split-report': { equal: 'ignored', answer: (out) => numbers(out).slice(1) },
  'split-solve': { equal: 'ignored', answer: (out) => numbers(out).slice(1) },
  'split-twochild': { equal: 'right', answer: (out) => numbers(out).slice(1) },
  'split-scan': { equal: 'right', answer: (out) => numbers(out).slice(1) },
  'split-branching': { equal: 'right', answer: (out) => numbers(out).slice(1) },
  'sum-compare': { equal: 'right', answer: (out) => numbers(out) },
  'tree-inorder': { equal: 'ignored', answer: (out) => numbers(out), ordered: true },
  'postorder-walk': {
    equal: 'ignored',
    answer: (out) => numbers(afterDrawing(out)).slice(0, -1),
    ordered: true,
  },
  'prune-report': {
    equal: 'left',
    answer: (out) => numbers(afterDrawing(out).split('\n').slice(2).join(' ')),
  },
  // The deepest leaves' keys, written with no separator: compared as text.
  'leaf-depth': { equal: 'right', answer: (out) => [afterDrawing(out).split(' \n')[1]], joined: true },
  'node-count': { equal: 'right', answer: null },
  'tree-show': { equal: 'ignored', answer: null },
  'tree-show-short': { equal: 'right', answer: null, readsOneLess: true },
};

// --- The page ----------------------------------------------------------------

const { browser, close } = await launchChromium('steps-test');
try {
  const page = await browser.newPage();
  page.on('pageerror', (error) => check('the page runs without errors', false, error.message));
  const runs = () => page.evaluate(() => Number(document.body.dataset.runs ?? 0));
  const waitRuns = (n) =>
    page.waitForFunction((k) => Number(document.body.dataset.runs ?? 0) > k, n, { timeout: 120000 });
  await page.goto(pathToFileURL(pageFile).href);
  await waitRuns(0);

  async function runOn(program, input) {
    if ((await page.inputValue('#program')) !== program) {
      const before = await runs();
      await page.selectOption('#program', program);
      await waitRuns(before);
    }
    await page.fill('#input', input);
    const before = await runs();
    await page.click('#run');
    await waitRuns(before);
    return page.locator('#output').textContent();
  }
  // The tree shown after the step now shown: "key@depth", in key order.
  const shownTree = () =>
    page.$$eval('#step-after g.node', (gs) =>
      gs
        .map((g) => ({
          x: g.transform.baseVal[0].matrix.e,
          text: `${g.dataset.key}@${g.dataset.depth}`,
        }))
        .sort((a, b) => a.x - b.x)
        .map((n) => n.text)
        .join(' '),
    );
  const marked = () =>
    page.$$eval('#step-after g.node.answer', (gs) => gs.map((g) => Number(g.dataset.key)).sort((a, b) => a - b));

  // Every program that builds a plain tree, on random inputs with repeats.
  for (const [program, about] of Object.entries(split)) {
    for (const [n, spread] of [
      [1, 5],
      [12, 6],
      [40, 30],
      [60, 1000],
    ]) {
      const keys = someKeys(n, spread);
      const output = await runOn(program, counted(keys));
      const built = searchTree(about.readsOneLess ? keys.slice(0, -1) : keys, about.equal);
      const what = `${program} on ${JSON.stringify(keys.join(' '))}`;
      check(`${what}: the last step shows the program's tree`, (await shownTree()) === shape(built));
      if (!about.answer) continue;
      const printed = about.answer(output);
      const answer = await page.locator('section.steps').getAttribute('data-answer');
      const got = answer === '' ? [] : answer.split(' ');
      const same = about.joined ? got.join('') === printed[0] : got.join(' ') === printed.join(' ');
      check(`${what}: the marked answer is the printed one`, same, `marked ${answer}, printed ${printed}`);
      const shaded = await marked();
      check(
        `${what}: the answer's nodes are marked in the picture`,
        shaded.length === got.length && (about.joined || shaded.join() === printed.slice().sort((a, b) => a - b).join()),
        shaded.join(),
      );
      if (about.ordered) {
        const order = await page.$$eval('#step-after g.node.answer', (gs) =>
          gs.sort((a, b) => a.dataset.order - b.dataset.order).map((g) => g.dataset.key),
        );
        check(`${what}: the order printed is numbered on the nodes`, order.join(' ') === printed.join(' '));
      }
    }
  }

  // tree-fill: the first key in hexadecimal, the rest up to a 0.
  for (const n of [1, 3, 9, 30]) {
    const keys = someKeys(n, 50).map((k) => k || 7);
    await runOn('tree-fill', `${(keys[0] >>> 0).toString(16)} ${keys.slice(1).join(' ')} 0\n`);
    check(`tree-fill on ${keys.join(' ')}: the filled tree`, (await shownTree()) === shape(filledTree(keys)));
  }

  // A worked input, step by step: by the buttons, then by the slider's keys.
  const worked = [50, 30, 70, 20, 40, 60, 80, 30, 35, 45, 65];
  await runOn('split-scan', counted(worked));
  // The step shown, once the steps' worker has answered the last ask.
  const settled = () =>
    page.waitForFunction(() => document.querySelector('section.steps').getAttribute('aria-busy') !== 'true');
  const step = async () => {
    await settled();
    return page.locator('section.steps').getAttribute('data-step');
  };
  const treeAfter = (k) => shape(searchTree(worked.slice(0, k), 'right'));
  await page.getByRole('button', { name: 'First step' }).click();
  check('First step shows the first insertion', (await step()) === '1' && (await shownTree()) === treeAfter(1));
  for (let k = 2; k <= worked.length; ++k) {
    await page.getByRole('button', { name: 'Next step' }).click();
    check(`Next step shows insertion ${k}`, (await step()) === String(k) && (await shownTree()) === treeAfter(k));
  }
  const pathText = await page.locator('#step-text').textContent();
  check(
    'the last step tells the path and the link',
    pathText === 'Insertion 11: key 65. Compared with: 50, 70, 60. Linked as the right child of 60.',
    pathText,
  );
  const pathKeys = await page.$$eval('#step-after g.node.path', (gs) => gs.map((g) => g.dataset.key).join(' '));
  check('the path is marked', pathKeys === '50 60 70', pathKeys);
  await page.getByRole('button', { name: 'Previous step' }).click();
  check('Previous step goes back one', (await step()) === '10' && (await shownTree()) === treeAfter(10));
  await page.getByRole('slider', { name: 'Step' }).focus();
  for (const [key, expected] of [
    ['ArrowLeft', 9],
    ['Home', 1],
    ['ArrowRight', 2],
    ['End', worked.length],
  ]) {
    await page.keyboard.press(key);
    check(`${key} on the slider`, (await step()) === String(expected) && (await shownTree()) === treeAfter(expected));
  }
  await page.getByRole('button', { name: 'First step' }).click();
  await page.getByRole('button', { name: 'Play' }).click();
  await page.waitForFunction(() => document.querySelector('section.steps').dataset.step === '3', null, {
    timeout: 10000,
  });
  await page.getByRole('button', { name: 'Play' }).click();
  const paused = await step();
  await page.waitForTimeout(1000);
  check('Play steps forward and stops when pressed again', (await step()) === paused && Number(paused) >= 3);

  // A worked input of each AVL form, step by step: after every insertion the
  // program's tree, and every node's stored height or factor, must be the
  // reference AVL tree's; the input makes single and double rotations both
  // ways.
  const avlWorked = [50, 20, 80, 10, 30, 70, 90, 25, 27, 20, 95, 97, 60, 65, 5, 1, 3, 2, 85, 83];
  const references = avlTrees(avlWorked);
  const rotations = new Set();
  for (const [program, stores] of [
    ['nearest-descent', 'height'],
    ['avl-show', 'factor'],
    ['avl-inorder', 'factor'],
  ]) {
    await runOn(program, `${avlWorked.join(' ')} 0\n`);
    await page.getByRole('button', { name: 'First step' }).click();
    for (let k = 1; k <= avlWorked.length; ++k) {
      if (k > 1) await page.getByRole('button', { name: 'Next step' }).click();
      await settled();
      const shown = await page.$$eval('#step-after g.node', (gs) =>
        gs
          .map((g) => ({ x: g.transform.baseVal[0].matrix.e, text: `${g.dataset.key}@${g.dataset.depth}`, stored: g.dataset.stored }))
          .sort((a, b) => a.x - b.x),
      );
      const expected = references[k - 1];
      check(
        `${program}, insertion ${k}: the tree`,
        shown.map((n) => n.text).join(' ') === expected.map((n) => n.text).join(' '),
        shown.map((n) => n.text).join(' '),
      );
      check(
        `${program}, insertion ${k}: every stored ${stores}`,
        shown.map((n) => n.stored).join(' ') === expected.map((n) => n[stores]).join(' '),
        shown.map((n) => n.stored).join(' '),
      );
      const told = await page.locator('#step-text').textContent();
      for (const kind of told.match(/(left|right) rotation/g) ?? []) rotations.add(kind);
      if (/rotation/.test(told))
        check(
          `${program}, insertion ${k}: the tree before the rotation is shown`,
          !(await page.locator('#step-before').isHidden()),
        );
    }
  }
  check('the worked input rotates both ways', rotations.size === 2, [...rotations].join());

  // Every AVL program on random distinct measurements: the last step shows
  // the reference AVL tree, and the answer marked is the one printed.
  const lastOf = (list) => list[list.length - 1];
  const measure = {
    'avl-inorder': (out) => numbers(out),
    'unique-five': (out) => numbers(out),
    'nearest-descent': (out) => [lastOf(numbers(out))],
    'nearest-lines': (out) => [lastOf(numbers(out))],
    'nearest-traverse': (out) => [lastOf(numbers(out))],
    'nearest-capped': (out) => [lastOf(numbers(out))].filter((a) => a !== -1),
    'nearest-list': (out) => [lastOf(numbers(out))],
    'occurrence-gaps': (out, keys) => [Math.min(...keys)],
    'avl-show-extremes': (out) => [lastOf(numbers(afterDrawing(out)))],
    'avl-show': null,
    'avl-silent': null,
  };
  for (const [program, answer] of Object.entries(measure)) {
    for (const n of [2, 9, 40]) {
      const keys = [...new Set(someKeys(3 * n, 20000).filter((k) => k !== 0))].slice(0, n);
      const output = await runOn(program, `${keys.join(' ')} 0\n`);
      const what = `${program} on ${JSON.stringify(keys.join(' '))}`;
      check(`${what}: the last step shows the AVL tree`, (await shownTree()) === lastOf(avlTrees(keys)).map((k) => k.text).join(' '));
      if (!answer) continue;
      const printed = answer(output, keys).join(' ');
      const marked = (await page.locator('section.steps').getAttribute('data-answer')) ?? '';
      check(`${what}: the marked answer is the printed one`, marked === printed, `marked ${marked}, printed ${printed}`);
    }
  }

  // An accessibility check of the page as it stands, steps shown.
  await checkAccessible(page, 'the steps shown');
} finally {
  await close();
}
report('steps');

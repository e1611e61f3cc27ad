// The answer of each program marked on its tree. Every answer here is read
// back from the program's printed output, and put on the nodes it names by
// key: the nodes are those of the program's own tree, rebuilt from its trace
// (trace.js). Where keys repeat, a printed key is matched to the next node
// holding it in the order in which the program prints its answer (pre-order,
// in-order or post-order over the nodes it considers), so each printed key
// marks one node, and a key that no such node holds is reported as unmatched.
import { nodesInOrder as inOrder, readDrawing } from './drawing.js';
import { postOrder, preOrder, subtreeSizes } from './trace.js';

// Integers in a text, in order.
function numbers(text) {
  return (text.match(/-?\d+/g) ?? []).map(Number);
}

// Marks `keys`, in order, on the nodes of `candidates` (the program's print
// order) that hold them; gives the marked nodes and the keys left unmatched.
function matchInOrder(candidates, keys) {
  const marked = [];
  let next = 0;
  for (const node of candidates) {
    if (next === keys.length) break;
    if (node.key === keys[next]) {
      marked.push(node);
      ++next;
    }
  }
  return { marked, unmatched: keys.slice(next) };
}

// The output after the drawing, for the programs that draw the tree first.
function afterDrawing(program, output) {
  try {
    return output.slice(readDrawing(program, output).end);
  } catch {
    return null;
  }
}

const twoChildren = (n) => n.left !== null && n.right !== null;

// The three pieces of `node`: its left subtree, its right subtree, the rest.
function piecesOf(root, node) {
  const pieces = new Map();
  for (const n of preOrder(root)) pieces.set(n, 'above');
  for (const [side, top] of [
    ['left', node.left],
    ['right', node.right],
  ])
    for (const n of preOrder(top)) pieces.set(n, side);
  pieces.delete(node);
  return pieces;
}

// Each program: how its answer reads and where it goes. Gives {marked (the
// nodes, in the order printed), unmatched, caption, pieces?, order?}.
const readers = {
  'split-report': (out, root) => splitAnswer(out, root, inOrder(root), 'ascending'),
  'split-solve': (out, root) => splitAnswer(out, root, inOrder(root), 'ascending'),
  'split-twochild': (out, root) =>
    splitAnswer(out, root, postOrder(root).filter(twoChildren), 'two-child nodes, post-order'),
  'split-scan': (out, root) => splitAnswer(out, root, preOrder(root), 'pre-order'),
  'split-branching': (out, root) => {
    const [largest, ...keys] = numbers(out);
    const { marked, unmatched } = matchInOrder(postOrder(root).filter(twoChildren), keys);
    // The first child subtree of that size, in the program's post-order.
    const sizes = subtreeSizes(root);
    let pieces;
    for (const n of marked) {
      const child = [n.left, n.right].find((c) => sizes.get(c) === largest);
      if (child) {
        pieces = new Map(preOrder(child).map((c) => [c, 'left']));
        break;
      }
    }
    return {
      marked,
      unmatched,
      pieces,
      caption: `the ${marked.length} nodes with two children (post-order); shaded: a child subtree of ${largest}, the largest`,
    };
  },
  'sum-compare': (out, root) => {
    const { marked, unmatched } = matchInOrder(preOrder(root), numbers(out));
    return { marked, unmatched, caption: 'the nodes whose left subtree sums below their right one' };
  },
  'tree-inorder': (out, root) => {
    const { marked, unmatched } = matchInOrder(inOrder(root), numbers(out));
    return { marked, unmatched, order: true, caption: 'the keys in the order printed (in-order)' };
  },
  'postorder-walk': (out, root) => {
    const rest = afterDrawing('postorder-walk', out);
    if (rest === null) return null;
    const keys = numbers(rest).slice(0, -1);
    const { marked, unmatched } = matchInOrder(postOrder(root), keys);
    return { marked, unmatched, order: true, caption: 'the keys in the order printed (post-order)' };
  },
  'prune-report': (out, root) => {
    const rest = afterDrawing('prune-report', out);
    if (rest === null) return null;
    // A line end, the count of the nodes that remain, then the pruned keys.
    const keys = numbers(rest.split('\n').slice(2).join(' '));
    const { marked, unmatched } = matchInOrder(postOrder(root), keys);
    return { marked, unmatched, caption: `the ${marked.length} pruned nodes (post-order)` };
  },
  'leaf-depth': (out, root) => {
    const rest = afterDrawing('leaf-depth', out);
    if (rest === null) return null;
    const [depthLine, printed = ''] = rest.split(' \n');
    const depth = Number(depthLine);
    // The leaves at that depth, last found first, their keys written with no
    // separator: the printed digits must be exactly theirs.
    const depths = new Map();
    for (const n of preOrder(root)) depths.set(n, n.parent ? depths.get(n.parent) + 1 : 0);
    const leaves = preOrder(root)
      .filter((n) => !n.left && !n.right && depths.get(n) === depth)
      .reverse();
    const same = leaves.map((n) => String(n.key)).join('') === printed;
    return {
      marked: same ? leaves : [],
      unmatched: same ? [] : [printed],
      caption: `the deepest leaves, at depth ${depth}`,
    };
  },
  'node-count': (out, root) => {
    const count = numbers(out)[0];
    return { marked: [], unmatched: [], caption: `${count} nodes counted`, count };
  },
};

// The split question's answer: the smallest largest piece on the first line,
// then the keys of the nodes that reach it in the order `order`; the first
// such node's three pieces are shaded.
function splitAnswer(out, root, candidates, order) {
  const [piece, ...keys] = numbers(out);
  const { marked, unmatched } = matchInOrder(candidates, keys);
  return {
    marked,
    unmatched,
    pieces: marked.length > 0 ? piecesOf(root, marked[0]) : undefined,
    caption:
      `largest piece ${piece}: ${marked.length === 1 ? 'the node that reaches' : `the ${marked.length} nodes that reach`} ` +
      `it (${order})${marked.length > 0 ? `; shaded: the three pieces of ${marked[0].key}` : ''}`,
  };
}

readers['avl-inorder'] = readers['tree-inorder'];
readers['unique-five'] = (out, root) => {
  const { marked, unmatched } = matchByKey(root, numbers(out));
  return { marked, unmatched, order: true, caption: 'the first five distinct measurements, numbered as printed' };
};

// The nodes holding `keys`, one node each, found anywhere in the tree.
function matchByKey(root, keys, except = null) {
  const byKey = new Map();
  for (const n of preOrder(root)) if (n !== except && !byKey.has(n.key)) byKey.set(n.key, n);
  const marked = [];
  const unmatched = [];
  for (const key of keys) (byKey.has(key) ? marked : unmatched).push(byKey.get(key) ?? key);
  return { marked, unmatched };
}

// The measurements a program read: up to the first 0, or for occurrence-gaps
// its first number whatever it is, then up to the next 0.
function measurements(program, input) {
  const all = numbers(input);
  const first = program === 'occurrence-gaps' ? 1 : 0;
  const end = all.indexOf(0, first);
  return end < 0 ? all : all.slice(0, end);
}

// The measurement each insertion is for: the measurements in order, each the
// key of the next insertion when its key is that one (a program that inserts
// only new measurements makes no insertion for a repeat); and the numbers
// the program printed, one for each measurement (`printed`).
// Worked out once per run.
const measured = new WeakMap();
function measurementOfStep(program, input, output, model) {
  if (measured.has(model)) return measured.get(model);
  const { words, events, steps } = model.trace;
  const list = measurements(program, new TextDecoder().decode(input));
  const of = [];
  for (let i = 0, s = 0; i < list.length && s < steps.length; ++i)
    if (words[events[steps[s]] + 1] === list[i]) of[s++] = i;
  const rest = program === 'avl-show-extremes' ? afterDrawing(program, output) : output;
  const found = { list, of, printed: rest === null ? null : numbers(rest) };
  measured.set(model, found);
  return found;
}

// The programs whose answer belongs to each measurement: the answer to the
// measurement of the step shown, on the tree after it, from the numbers the
// program `printed`.
const stepReaders = {
  nearest: (printed, model, at, list, node) => {
    const answer = printed[at];
    const none = at === 0 || answer === -1;
    const { marked } = none ? { marked: [] } : matchByKey(model.root, [answer], node);
    return {
      marked,
      unmatched: none || marked.length > 0 ? [] : [answer],
      caption:
        `measurement ${at + 1} (${list[at]}): ` +
        (none ? `${answer}, no earlier one` : `the nearest earlier one is ${answer}, marked`),
    };
  },
  'occurrence-gaps': (printed, model, at, list) => {
    const gap = printed[at];
    let smallest = list[0];
    for (let i = 1; i <= at; ++i) smallest = Math.min(smallest, list[i]);
    const { marked } = matchByKey(model.root, [smallest]);
    return {
      marked,
      unmatched: [],
      caption: `measurement ${at + 1} (${list[at]}): gap ${gap}; marked, the smallest so far, ${smallest}`,
    };
  },
  'avl-show-extremes': (printed, model, at) => {
    if (printed === null || model.root === null) return null;
    const answer = printed[at];
    const { marked } = at === 0 ? { marked: [] } : matchByKey(model.root, [answer]);
    return {
      marked,
      unmatched: [],
      caption: `root ${model.root.key} noted; the nearest root noted before it: ${answer}${marked.length > 0 ? ', marked' : ''}`,
    };
  },
};
for (const name of ['nearest-descent', 'nearest-lines', 'nearest-traverse', 'nearest-capped', 'nearest-list'])
  stepReaders[name] = stepReaders.nearest;

// The answer of `program` shown on the tree of `model` after insertion
// `step` of its run: the whole answer at the last step, the answer to each
// measurement at its own step. Null when there is none to show.
export function answerFor(program, { output, input, model, step, last, about }) {
  if (stepReaders[program] && input) {
    const { list, of, printed } = measurementOfStep(program, input, output, model);
    if (of[step] === undefined) return null;
    // The node just linked holds this measurement, not an earlier one.
    const own = model.nodes.get(about.linked) ?? null;
    return stepReaders[program](printed, model, of[step], list, own);
  }
  const reader = readers[program];
  if (!reader || !last) return null;
  return reader(output, model.root);
}

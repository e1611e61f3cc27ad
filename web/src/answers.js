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

// The answer of `program` on the tree of `model`, from its output; null when
// the program names no nodes.
export function answerFor(program, output, model) {
  const reader = readers[program];
  if (!reader) return null;
  return reader(output, model.root);
}

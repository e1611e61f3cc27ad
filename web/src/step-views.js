// The steps of a run, worked out in a worker of their own: the program's
// tree replayed from its trace (a trace of 64 MB takes seconds to replay),
// and for any insertion what the page shows of it: what it did, in words,
// the program's answer where it belongs, and the tree before its first
// rotation and after it, each node with its marks, made small enough to send
// (steps.js draws them).
import { answerFor } from './answers.js';
import { preOrder, TreeModel } from './trace.js';
import { nodeClasses, pictureLimit } from './tree-view.js';

export class RunSteps {
  // `trace` as the run's worker read it (trace.js), `output` and `input` the
  // run's bytes, `whole` whether all of the output and trace were kept.
  constructor({ program, trace, output, input, whole }) {
    this.program = program;
    this.model = new TreeModel(trace);
    this.output = new TextDecoder().decode(output);
    this.input = input;
    this.whole = whole;
    this.count = trace.steps.length;
  }

  // What insertion `step` (0-based) shows: {text, answer, marked (the keys
  // of the answer's nodes, or null), afterTitle, before (null: no rotation),
  // after}.
  view(step) {
    const { model, program } = this;
    const about = model.describe(step);
    const byId = (id) => model.nodes.get(id);
    const keyOf = (id) => byId(id)?.key;
    const marks = new Map();
    const mark = (node, cls) => {
      if (!node) return;
      if (!marks.has(node)) marks.set(node, []);
      if (!marks.get(node).includes(cls)) marks.get(node).push(cls);
    };
    const markSteps = () => {
      for (const id of about.path) mark(byId(id), 'path');
      for (const id of about.unbalanced) mark(byId(id), 'unbalanced');
      for (const r of about.rotations) {
        mark(byId(r.lowered), 'moved');
        mark(byId(r.lifted), 'moved');
      }
    };

    // Before the first rotation, if any.
    const sentences = [`Insertion ${step + 1}: key ${about.key}.`];
    const kinds = [];
    let before = null;
    if (about.rotations.length > 0) {
      for (const r of about.rotations) {
        model.seek(r.before);
        const lowered = byId(r.lowered);
        kinds.push(lowered.right?.id === r.lifted ? 'left' : 'right');
      }
      model.seek(about.rotations[0].before);
      markSteps();
      mark(byId(about.linked), 'added');
      before = tree(model, marks, null);
      marks.clear();
    }

    model.seekAfterStep(step);
    const swapped = about.swapped.length > 0;
    if (about.path.length > 0)
      sentences.push(
        `${swapped ? 'Passed, swapping the children of each' : 'Compared with'}: ${about.path.map(keyOf).join(', ')}.`,
      );
    if (about.linked !== null)
      sentences.push(
        about.side === 0
          ? 'Linked as the root.'
          : `Linked as the ${about.side === 1 ? 'left' : 'right'} child of ${keyOf(about.parent)}.`,
      );
    if (about.turnedAway !== null) sentences.push(`Equal to ${keyOf(about.turnedAway)}: turned away.`);
    if (about.notMade) sentences.push('No memory for its node: left out.');
    if (about.unbalanced.length > 0)
      sentences.push(`The balance broke at ${about.unbalanced.map(keyOf).join(', ')}.`);
    about.rotations.forEach((r, i) =>
      sentences.push(`A ${kinds[i]} rotation lifted ${keyOf(r.lifted)} above ${keyOf(r.lowered)}.`),
    );
    markSteps();
    if (about.turnedAway !== null) mark(byId(about.turnedAway), 'turned');
    mark(byId(about.linked), 'added');

    let order = null;
    let answerText = '';
    let marked = null;
    const last = step === this.count - 1;
    if (!this.whole) {
      if (last) answerText = 'The answer is not marked: not all of the output or trace was kept.';
    } else {
      const { output, input } = this;
      const answer = answerFor(program, { output, input, model, step, last, about });
      if (answer) {
        for (const [node, piece] of answer.pieces ?? []) mark(node, `piece-${piece}`);
        for (const node of answer.marked) mark(node, 'answer');
        if (answer.order) order = new Map(answer.marked.map((node, i) => [node, i + 1]));
        answerText =
          `The answer: ${answer.caption}.` +
          (answer.unmatched.length > 0 ? ` Not found on the tree: ${answer.unmatched.join(', ')}.` : '');
        marked = answer.marked.map((n) => n.key).join(' ');
      }
    }
    return {
      text: sentences.join(' '),
      answer: answerText,
      marked,
      afterTitle: about.rotations.length > 0 ? 'After the rotation' : 'After the insertion',
      before,
      after: tree(model, marks, order),
    };
  }
}

// The model's tree as arrays, the nodes in pre-order: each node's key, its
// children's places (-1: none), its stored value (`hasStored` says whether
// it has one), its marks as bits in the order of `nodeClasses`, and its place
// in `order` (0: none). Only the size of a tree too large to draw.
function tree(model, marks, order) {
  const size = model.size;
  if (size > pictureLimit) return { size };
  const nodes = preOrder(model.root);
  const place = new Map(nodes.map((node, i) => [node, i]));
  const n = nodes.length;
  const t = {
    size,
    keys: new Int32Array(n),
    left: new Int32Array(n),
    right: new Int32Array(n),
    stored: new Int32Array(n),
    hasStored: new Uint8Array(n),
    classes: new Uint16Array(n),
    order: order ? new Int32Array(n) : null,
  };
  nodes.forEach((node, i) => {
    t.keys[i] = node.key;
    t.left[i] = node.left ? place.get(node.left) : -1;
    t.right[i] = node.right ? place.get(node.right) : -1;
    t.hasStored[i] = node.stored !== null;
    t.stored[i] = node.stored ?? 0;
    for (const cls of marks.get(node) ?? []) t.classes[i] |= 1 << nodeClasses.indexOf(cls);
    if (order) t.order[i] = order.get(node) ?? 0;
  });
  return t;
}

// The tree `tree` made again as nodes (key, left, right, parent, stored) for
// the page's TreeView: {root, marks, order, size}.
export function treeOfArrays(t) {
  if (!t.keys) return { root: null, marks: new Map(), order: null, size: t.size };
  const nodes = Array.from(t.keys, (key, i) => ({
    key,
    left: null,
    right: null,
    parent: null,
    stored: t.hasStored[i] ? t.stored[i] : null,
  }));
  const marks = new Map();
  const order = t.order ? new Map() : null;
  nodes.forEach((node, i) => {
    for (const [side, at] of [
      ['left', t.left[i]],
      ['right', t.right[i]],
    ])
      if (at >= 0) {
        node[side] = nodes[at];
        nodes[at].parent = node;
      }
    const classes = nodeClasses.filter((_, bit) => t.classes[i] & (1 << bit));
    if (classes.length > 0) marks.set(node, classes);
    if (order && t.order[i] > 0) order.set(node, t.order[i]);
  });
  return { root: nodes[0] ?? null, marks, order, size: t.size };
}

// The trace of a program's tree work (toolkit/trace.hpp), which the program
// writes to descriptor 3 when the page asks for it: collected in the worker,
// read here into insertions, and replayed on a model of the program's tree
// that can stand after any event, forwards or backwards.
//
// The model is built from the trace alone: every node the program linked,
// where it linked it, every swap and rotation it made, every height or factor
// it stored. So a tree drawn from it is the program's own tree, step by step.

export const Event = {
  key: 1,
  pass: 2,
  linked: 3,
  turnedAway: 4,
  notMade: 5,
  swapped: 6,
  climbing: 7,
  rotated: 8,
  stored: 9,
};
// The words that follow each event's own word.
const arity = [0, 1, 1, 4, 1, 0, 1, 1, 2, 2];

// Collects the pieces a program writes to descriptor 3, up to `limit` bytes;
// the program writes whole events at a time, so a piece kept is whole.
export class TraceCollector {
  constructor(limit) {
    this.limit = limit;
    this.pieces = [];
    this.kept = 0;
    this.total = 0;
  }
  add(piece) {
    this.total += piece.length;
    if (this.kept + piece.length > this.limit) {
      this.kept = this.limit + 1; // nothing more is kept, so no gap opens
      return;
    }
    this.pieces.push(piece.slice());
    this.kept += piece.length;
  }
  // The kept words, and how many bytes were written in all.
  result() {
    const size = this.pieces.reduce((sum, p) => sum + p.length, 0);
    const words = new Int32Array(size / 4);
    const bytes = new Uint8Array(words.buffer);
    let at = 0;
    for (const p of this.pieces) {
      bytes.set(p, at);
      at += p.length;
    }
    return { words, bytes: this.total };
  }
}

// The events of a trace, each an offset into `words`, and the insertions
// (steps): the event that begins each.
export function readTrace(words) {
  const events = [];
  const steps = [];
  for (let at = 0; at < words.length; ) {
    const event = words[at];
    if (!(event >= 1 && event < arity.length) || at + arity[event] >= words.length)
      throw new Error(`the trace is broken at word ${at}`);
    if (event === Event.key) steps.push(events.length);
    events.push(at);
    at += 1 + arity[event];
  }
  return { words, events: Int32Array.from(events), steps: Int32Array.from(steps) };
}

// A node of the model.
class Node {
  constructor(id, key) {
    this.id = id;
    this.key = key;
    this.left = null;
    this.right = null;
    this.parent = null;
    this.stored = null;
  }
}

// The program's tree after any number of the trace's events.
export class TreeModel {
  constructor(trace) {
    this.trace = trace;
    this.nodes = new Map();
    this.root = null;
    this.at = 0; // events applied
    this.previous = new Map(); // a stored event's offset -> the value it replaced
  }

  get size() {
    return this.nodes.size;
  }
  // The number of insertions begun by the events applied.
  stepsBegun() {
    const { steps } = this.trace;
    let low = 0;
    let high = steps.length;
    while (low < high) {
      const mid = (low + high) >> 1;
      if (steps[mid] < this.at) low = mid + 1;
      else high = mid;
    }
    return low;
  }

  // Applies or takes back events until `target` of them are applied.
  seek(target) {
    while (this.at < target) this.apply(this.trace.events[this.at++], true);
    while (this.at > target) this.apply(this.trace.events[--this.at], false);
  }
  // The model right after insertion `step` (0-based) has finished.
  seekAfterStep(step) {
    const { steps, events } = this.trace;
    this.seek(step + 1 < steps.length ? steps[step + 1] : events.length);
  }

  apply(at, forward) {
    const w = this.trace.words;
    switch (w[at]) {
      case Event.linked: {
        const [id, parentId, side, key] = [w[at + 1], w[at + 2], w[at + 3], w[at + 4]];
        if (forward) {
          const node = new Node(id, key);
          this.nodes.set(id, node);
          this.setChild(side === 0 ? null : this.nodes.get(parentId), side, node);
        } else {
          const node = this.nodes.get(id);
          this.setChild(node.parent, side, null);
          this.nodes.delete(id);
        }
        break;
      }
      case Event.swapped: {
        const node = this.nodes.get(w[at + 1]);
        [node.left, node.right] = [node.right, node.left];
        break;
      }
      case Event.rotated: {
        const lowered = this.nodes.get(w[at + 1]);
        const lifted = this.nodes.get(w[at + 2]);
        this.lift(forward ? lifted : lowered);
        break;
      }
      case Event.stored: {
        const node = this.nodes.get(w[at + 1]);
        if (forward) {
          this.previous.set(at, node.stored);
          node.stored = w[at + 2];
        } else node.stored = this.previous.get(at);
        break;
      }
      default:
        break;
    }
  }

  setChild(parent, side, child) {
    if (side === 0) this.root = child;
    else if (side === 1) parent.left = child;
    else parent.right = child;
    if (child) child.parent = parent;
  }

  // The rotation that lifts `node` into its parent's place.
  lift(node) {
    const parent = node.parent;
    const above = parent.parent;
    if (parent.left === node) {
      parent.left = node.right;
      if (node.right) node.right.parent = parent;
      node.right = parent;
    } else {
      parent.right = node.left;
      if (node.left) node.left.parent = parent;
      node.left = parent;
    }
    parent.parent = node;
    node.parent = above;
    if (above === null) this.root = node;
    else if (above.left === parent) above.left = node;
    else above.right = node;
  }

  // What insertion `step` did: its key, the nodes it met, where it ended,
  // what it swapped, climbed, rotated and stored, as node ids; `rotations`
  // hold the event count before each rotation.
  describe(step) {
    const { words, events, steps } = this.trace;
    const first = steps[step];
    const end = step + 1 < steps.length ? steps[step + 1] : events.length;
    const about = {
      key: words[events[first] + 1],
      path: [],
      linked: null,
      parent: null,
      side: null,
      turnedAway: null,
      notMade: false,
      swapped: [],
      climbed: [],
      rotations: [],
      unbalanced: [],
      stored: [],
      begin: first,
      end,
    };
    for (let e = first; e < end; ++e) {
      const at = events[e];
      switch (words[at]) {
        case Event.pass:
          about.path.push(words[at + 1]);
          break;
        case Event.linked:
          about.linked = words[at + 1];
          about.parent = words[at + 2];
          about.side = words[at + 3];
          break;
        case Event.turnedAway:
          about.turnedAway = words[at + 1];
          break;
        case Event.notMade:
          about.notMade = true;
          break;
        case Event.swapped:
          about.swapped.push(words[at + 1]);
          break;
        case Event.climbing:
          about.climbed.push(words[at + 1]);
          break;
        case Event.rotated: {
          // The node where the balance broke: the one the climb stood at.
          const at = about.climbed[about.climbed.length - 1];
          if (at !== undefined && !about.unbalanced.includes(at)) about.unbalanced.push(at);
          about.rotations.push({ before: e, lowered: words[events[e] + 1], lifted: words[events[e] + 2] });
          break;
        }
        case Event.stored:
          about.stored.push({ node: words[at + 1], value: words[at + 2] });
          break;
        default:
          break;
      }
    }
    if (about.path.length === 0 && about.swapped.length > 0) about.path = about.swapped.slice();
    // The AVL insertions tell no refusal: a key that linked nothing, for want
    // of neither memory nor a path, met its equal at the end of its path.
    if (about.linked === null && !about.notMade && about.turnedAway === null && about.path.length > 0)
      about.turnedAway = about.path[about.path.length - 1];
    return about;
  }
}

// The nodes of a tree in pre-order and post-order, by explicit stacks (in-order
// is drawing.js's nodesInOrder).
export function preOrder(root) {
  const list = [];
  const pending = root ? [root] : [];
  while (pending.length > 0) {
    const node = pending.pop();
    list.push(node);
    if (node.right) pending.push(node.right);
    if (node.left) pending.push(node.left);
  }
  return list;
}

export function postOrder(root) {
  // Reversed (node, right, left) pre-order.
  const list = [];
  const pending = root ? [root] : [];
  while (pending.length > 0) {
    const node = pending.pop();
    list.push(node);
    if (node.left) pending.push(node.left);
    if (node.right) pending.push(node.right);
  }
  return list.reverse();
}

// The number of nodes of every subtree, by node.
export function subtreeSizes(root) {
  const sizes = new Map();
  for (const node of postOrder(root))
    sizes.set(node, 1 + (node.left ? sizes.get(node.left) : 0) + (node.right ? sizes.get(node.right) : 0));
  return sizes;
}

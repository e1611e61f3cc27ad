// Reads the sideways drawing a program printed back into the tree it draws,
// and lays that tree out as a picture with the root at the top.
//
// A drawing lists the tree in reverse in-order: the largest key first, with
// the empty links ("~") between the keys. Every item stands at its depth: one
// tab per level, or in prune-report five spaces per level. Where a key is not
// followed by a line end, the next item, always an empty link, continues the
// key's line with its own indentation, counted from the left margin by its
// own depth; prune-report starts every item with a line end instead of ending
// it with one, and ends its last line after the drawing.
//
// The reader takes nothing on trust: every character of the drawing must be
// where the program's format puts it, and the depths must describe one tree
// (a node is drawn as its right subtree, its key one level up, then its left
// subtree), so a tree read back draws exactly the same text again.

// How each drawing program prints an item: `indent` per level; after a key,
// `keyEnd`; `lineEnd` after a key as well when every key has a line of its own.
// prune-report's items begin with a line end instead (`leadingLineEnd`).
export const drawingFormats = {
  'postorder-walk': { indent: '\t', keyEnd: ' ', lineEnd: false },
  'avl-show-extremes': { indent: '\t', keyEnd: ' ', lineEnd: false },
  'tree-show': { indent: '\t', keyEnd: '', lineEnd: false, skip: 'Greska pri alokaciji memorije' },
  'avl-show': { indent: '\t', keyEnd: '', lineEnd: false, skip: 'Greska pri alokaciji memorije' },
  'leaf-depth': { indent: '\t', keyEnd: ' ', lineEnd: true },
  'tree-show-short': { indent: '\t', keyEnd: '', lineEnd: true },
  'prune-report': { indent: '     ', keyEnd: ' ', leadingLineEnd: true },
};

export class DrawingError extends Error {}

// Reads the items of a drawing one at a time from `text`, starting at `at`.
class Items {
  constructor(text, format, at) {
    this.text = text;
    this.format = format;
    this.at = at;
  }
  fail(why) {
    throw new DrawingError(`${why} at character ${this.at + 1}`);
  }
  expect(s) {
    if (!this.text.startsWith(s, this.at)) this.fail(`expected ${JSON.stringify(s)}`);
    this.at += s.length;
  }
  // The next item: {key, text, depth} for a key, {key: null, depth} for an empty link.
  next() {
    const { text, format } = this;
    if (format.leadingLineEnd) this.expect('\n');
    let depth = 0;
    while (text.startsWith(format.indent, this.at)) {
      this.at += format.indent.length;
      ++depth;
    }
    if (text[this.at] === '~') {
      ++this.at;
      if (!format.leadingLineEnd) this.expect('\n');
      return { key: null, depth };
    }
    const digits = /-?(0|[1-9][0-9]*)/y;
    digits.lastIndex = this.at;
    const match = digits.exec(text);
    const key = match && Number(match[0]);
    if (!match || key < -2147483648 || key > 2147483647 || match[0] === '-0')
      this.fail('expected a key or "~"');
    this.at += match[0].length;
    this.expect(format.keyEnd);
    if (format.lineEnd) this.expect('\n');
    return { key, text: match[0], depth };
  }
}

// Reads the drawing that `program` printed at the start of `output` (after
// any allocation messages it prints before it). Gives {tree, nodes, start,
// end}: the tree (null when empty; a node is {key, text, depth, rank, left,
// right}, rank being its place in ascending order), its number of nodes, and
// where the drawing starts and ends in `output`. Throws a DrawingError when
// the text there is not such a drawing.
export function readDrawing(program, output) {
  const format = drawingFormats[program];
  if (!format) throw new DrawingError(`${program} draws no tree`);
  let start = 0;
  if (format.skip) while (output.startsWith(format.skip, start)) start += format.skip.length;
  const items = new Items(output, format, start);
  // The nodes whose subtrees are being read, innermost last: first a node's
  // right subtree is read, then its key, then its left subtree. Kept here
  // rather than on the call stack, so that a chain of any length is read.
  const frames = [];
  const keys = [];
  let depth = 0;
  let item = items.next();
  for (;;) {
    // A subtree at `depth` begins with `item`: an empty link at that depth,
    // or a node, whose right subtree one level deeper comes first.
    if (item.key !== null || item.depth !== depth) {
      if (item.depth <= depth) items.fail(`expected an item deeper than ${depth}`);
      frames.push({ node: { key: 0, text: '', depth, rank: 0, left: null, right: null }, onRight: true });
      ++depth;
      continue;
    }
    let done = null;
    // Hand each finished subtree to the node waiting for it.
    for (;;) {
      const frame = frames[frames.length - 1];
      if (frame === undefined) {
        keys.forEach((node, i) => (node.rank = keys.length - 1 - i));
        return { tree: done, nodes: keys.length, start, end: items.at };
      }
      if (!frame.onRight) {
        frame.node.left = done;
        done = frame.node;
        frames.pop();
        continue;
      }
      frame.node.right = done;
      frame.onRight = false;
      const key = items.next();
      if (key.key === null || key.depth !== frame.node.depth)
        items.fail(`expected a key at depth ${frame.node.depth}`);
      frame.node.key = key.key;
      frame.node.text = key.text;
      keys.push(frame.node);
      depth = frame.node.depth + 1;
      break;
    }
    item = items.next();
  }
}

// The drawing of `tree` as `program` prints it: the inverse of readDrawing.
export function drawTree(program, tree) {
  const format = drawingFormats[program];
  const parts = [];
  const item = (depth, text) => {
    if (format.leadingLineEnd) parts.push('\n');
    parts.push(format.indent.repeat(depth), text);
  };
  // Reverse in-order, with an explicit stack of the nodes still to print.
  const pending = [];
  let node = tree;
  let depth = 0;
  for (;;) {
    while (node !== null) {
      pending.push(node);
      node = node.right;
      ++depth;
    }
    item(depth, format.leadingLineEnd ? '~' : '~\n');
    if (pending.length === 0) break;
    node = pending.pop();
    depth = node.depth;
    item(depth, node.text + format.keyEnd + (format.lineEnd ? '\n' : ''));
    node = node.left;
    ++depth;
  }
  return parts.join('');
}

// The nodes of a tree in ascending order.
export function nodesInOrder(tree) {
  const list = [];
  const pending = [];
  for (let node = tree; node !== null || pending.length > 0; node = node.right) {
    while (node !== null) {
      pending.push(node);
      node = node.left;
    }
    node = pending.pop();
    list.push(node);
  }
  return list;
}

// The picture of a tree read by readDrawing, as SVG text: the root at the
// top, one row per depth, one column per node in ascending order of keys (so
// a node's left subtree lies to its left, its right subtree to its right).
// With `emptyLinks`, every empty link is a short dashed stub ending in "~",
// half a column beside its node: between the same two keys that the "~"
// stands between in the drawing.
export function treePicture(tree, { emptyLinks = true } = {}) {
  const list = nodesInOrder(tree);
  const widest = Math.max(1, ...list.map((n) => n.text.length));
  const box = { w: Math.round(widest * 7.8 + 14), h: 24 };
  const dx = Math.max(box.w + 10, 38);
  const dy = 58;
  const pad = 24;
  const x = (rank) => pad + box.w / 2 + rank * dx;
  const y = (depth) => pad + box.h / 2 + depth * dy;
  const deepest = list.reduce((d, n) => Math.max(d, n.depth), -1);
  const width = Math.round(2 * pad + box.w + Math.max(list.length - 1, 0) * dx);
  const height = Math.round(2 * pad + box.h + (deepest + (emptyLinks ? 0.6 : 0)) * dy);
  const links = [];
  const stubs = [];
  const stub = (from, side) => {
    const sx = x(from.rank + side * 0.5);
    const sy = y(from.depth) + dy * 0.6;
    stubs.push(
      `<line x1="${x(from.rank)}" y1="${y(from.depth)}" x2="${sx}" y2="${sy - 7}"/>` +
        `<text x="${sx}" y="${sy + 5}">~</text>`,
    );
  };
  for (const n of list) {
    for (const [child, side] of [
      [n.left, -1],
      [n.right, 1],
    ]) {
      if (child !== null)
        links.push(
          `<line x1="${x(n.rank)}" y1="${y(n.depth)}" x2="${x(child.rank)}" y2="${y(child.depth)}"/>`,
        );
      else if (emptyLinks) stub(n, side);
    }
  }
  const nodes = list.map(
    (n) =>
      `<g class="node" data-key="${n.key}" data-depth="${n.depth}" data-rank="${n.rank}" ` +
      `transform="translate(${x(n.rank)},${y(n.depth)})">` +
      `<rect x="${-box.w / 2}" y="${-box.h / 2}" width="${box.w}" height="${box.h}" rx="6"/>` +
      `<text y="5">${n.text}</text></g>`,
  );
  if (tree === null && emptyLinks) stubs.push(`<text x="${pad + box.w / 2}" y="${y(0) + 5}">~</text>`);
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" class="tree-picture" width="${width}" height="${height}" ` +
    `viewBox="0 0 ${width} ${height}" role="img" aria-label="the tree drawn, ${list.length} nodes">` +
    `<g class="links">${links.join('')}</g><g class="empty-links">${stubs.join('')}</g>` +
    `<g class="nodes">${nodes.join('')}</g></svg>`
  );
}

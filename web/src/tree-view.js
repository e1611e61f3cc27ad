// A tree picture that stays readable at any size: fitted to the width of the
// page at first, so that the whole shape of even a large tree shows at once,
// with zoom and pan (buttons, Ctrl + wheel, dragging, the arrow keys once the
// picture has focus). Keys are written where they fit at the current zoom;
// elsewhere a node is a dot. The root is at the top; one column per node in
// ascending key order, one row per depth.
import { nodesInOrder as inOrder } from './drawing.js';
import { preOrder } from './trace.js';

// Above this many nodes the nodes are drawn as a few shapes, not one element
// each; above `pictureLimit` not at all (a picture of 10^5 nodes takes
// seconds to draw, and shows no more than a band of dots).
const perNodeLimit = 3000;
export const pictureLimit = 20000;

// Every class a node may carry, in the order in which they take precedence
// for the fill (the first one present wins).
export const nodeClasses = [
  'added',
  'unbalanced',
  'turned',
  'answer',
  'moved',
  'path',
  'piece-left',
  'piece-right',
  'piece-above',
];

export class TreeView {
  constructor(parent, label) {
    this.label = label;
    this.zoom = 1;
    this.element = document.createElement('div');
    this.element.className = 'tree-view';
    this.toolbar = document.createElement('div');
    this.toolbar.className = 'row tree-tools';
    const button = (text, title, act) => {
      const b = document.createElement('button');
      b.type = 'button';
      b.textContent = text;
      b.setAttribute('aria-label', title);
      b.title = title;
      b.addEventListener('click', act);
      this.toolbar.append(b);
      return b;
    };
    button('−', 'Zoom out', () => this.setZoom(this.zoom / 1.5));
    button('+', 'Zoom in', () => this.setZoom(this.zoom * 1.5));
    button('Fit', 'Fit to width', () => this.setZoom(1));
    this.note = document.createElement('span');
    this.note.className = 'note';
    this.toolbar.append(this.note);
    this.scroller = document.createElement('div');
    this.scroller.className = 'tree-scroll';
    this.scroller.tabIndex = 0;
    this.scroller.setAttribute('role', 'group');
    this.scroller.setAttribute('aria-label', `${label}: drag or use the arrow keys to pan`);
    this.element.append(this.toolbar, this.scroller);
    parent.append(this.element);
    this.listen();
    this.tree = null;
  }

  listen() {
    const s = this.scroller;
    s.addEventListener(
      'wheel',
      (event) => {
        if (!event.ctrlKey) return;
        event.preventDefault();
        this.setZoom(this.zoom * (event.deltaY < 0 ? 1.25 : 0.8));
      },
      { passive: false },
    );
    let drag = null;
    s.addEventListener('pointerdown', (event) => {
      drag = { x: event.clientX, y: event.clientY, left: s.scrollLeft, top: s.scrollTop };
    });
    s.addEventListener('pointermove', (event) => {
      if (!drag) return;
      s.scrollLeft = drag.left - (event.clientX - drag.x);
      s.scrollTop = drag.top - (event.clientY - drag.y);
    });
    for (const end of ['pointerup', 'pointerleave']) s.addEventListener(end, () => (drag = null));
    s.addEventListener('keydown', (event) => {
      if (event.key === '+' || event.key === '=') this.setZoom(this.zoom * 1.5);
      else if (event.key === '-') this.setZoom(this.zoom / 1.5);
      else return;
      event.preventDefault();
    });
  }

  setZoom(zoom) {
    const s = this.scroller;
    const centre = (s.scrollLeft + s.clientWidth / 2) / Math.max(1, s.scrollWidth);
    this.zoom = Math.min(Math.max(zoom, 1), 400);
    this.render();
    s.scrollLeft = centre * s.scrollWidth - s.clientWidth / 2;
  }

  // Shows no tree.
  clear() {
    this.tree = null;
    this.scroller.innerHTML = '';
    this.note.textContent = '';
  }

  // Shows the tree below `root` (nodes with key, left, right, parent and
  // stored), each node with the classes `marks` gives it (a Map from node to
  // a list of class names), its place in `order` when given, and its stored
  // value when `stored` says how to write it.
  show(root, { marks = new Map(), order = null, stored = null, size }) {
    if (size > pictureLimit) {
      this.tree = null;
      this.scroller.innerHTML = '';
      this.note.textContent =
        `${size.toLocaleString('en')} nodes: no picture. Pictures are drawn for trees of up to ` +
        `${pictureLimit.toLocaleString('en')} nodes; a larger one takes seconds to draw and shows no more ` +
        'than a band of dots. The steps above still tell each insertion.';
      return;
    }
    this.tree = { root, marks, order, stored, list: inOrder(root) };
    const depths = new Map();
    let deepest = 0;
    for (const node of preOrder(root)) {
      const d = node.parent ? depths.get(node.parent) + 1 : 0;
      depths.set(node, d);
      if (d > deepest) deepest = d;
    }
    this.tree.depths = depths;
    this.tree.deepest = deepest;
    this.render();
  }

  render() {
    if (!this.tree) return;
    const started = performance.now();
    const { list, depths, deepest, marks, order, stored } = this.tree;
    const n = list.length;
    const pad = 14;
    const width = Math.max(200, this.scroller.clientWidth - 2 * pad - 4);
    const col = Math.min(64, width / Math.max(n, 1)) * this.zoom;
    const row = Math.min(58, Math.max(0.5, 480 / (deepest + 1)) * this.zoom);
    const x = (i) => pad + col * (i + 0.5);
    const y = (d) => pad + row * (d + 0.5);
    const rank = new Map(list.map((node, i) => [node, i]));
    const widest = list.reduce((w, node) => Math.max(w, String(node.key).length), 1);
    const box = { w: widest * 7.4 + 10, h: 20 };
    const labels = col >= box.w + 2 && row >= box.h + 4;
    const dot = Math.max(1.2, Math.min(5, col / 2.5, row / 3));
    const links = [];
    for (const node of list)
      for (const child of [node.left, node.right])
        if (child)
          links.push(
            `M${x(rank.get(node)).toFixed(1)} ${y(depths.get(node)).toFixed(1)}L${x(rank.get(child)).toFixed(1)} ${y(depths.get(child)).toFixed(1)}`,
          );
    const parts = [];
    const classOf = (node) => (marks.get(node) ?? []).join(' ');
    if (n <= perNodeLimit) {
      for (const node of list) {
        const cx = x(rank.get(node)).toFixed(1);
        const cy = y(depths.get(node)).toFixed(1);
        const place = order?.get(node);
        const value = stored && node.stored !== null ? stored(node.stored) : null;
        let shape;
        if (labels) {
          shape =
            `<rect x="${-box.w / 2}" y="${-box.h / 2}" width="${box.w}" height="${box.h}" rx="5"/>` +
            `<text y="4">${node.key}</text>` +
            (value !== null ? `<text class="stored" y="${box.h / 2 + 11}">${value}</text>` : '') +
            (place !== undefined ? `<text class="order" x="${box.w / 2 + 2}" y="${-box.h / 2}">${place}</text>` : '');
        } else {
          // Dots too small to show their colour are drawn larger when marked.
          const marked = marks.get(node)?.some((c) => !c.startsWith('piece-'));
          shape = `<circle r="${(marked ? Math.max(3.5, 2 * dot) : dot).toFixed(1)}"/>`;
        }
        parts.push(
          `<g class="node ${classOf(node)}" data-key="${node.key}" data-depth="${depths.get(node)}"` +
            (value !== null ? ` data-stored="${node.stored}"` : '') +
            (place !== undefined ? ` data-order="${place}"` : '') +
            ` transform="translate(${cx},${cy})">${shape}</g>`,
        );
      }
    } else {
      // One shape per kind of node.
      const groups = new Map();
      for (const node of list) {
        const cls = classOf(node);
        if (!groups.has(cls)) groups.set(cls, []);
        groups
          .get(cls)
          .push(
            `M${(x(rank.get(node)) - dot).toFixed(1)} ${(y(depths.get(node)) - dot).toFixed(1)}h${(2 * dot).toFixed(1)}v${(2 * dot).toFixed(1)}h${(-2 * dot).toFixed(1)}z`,
          );
      }
      for (const [cls, shapes] of groups)
        parts.push(`<g class="node ${cls}"><path d="${shapes.join('')}"/></g>`);
    }
    const svgWidth = Math.ceil(2 * pad + col * Math.max(n, 1));
    const svgHeight = Math.ceil(2 * pad + row * (deepest + 1) + (labels && stored ? 12 : 0));
    this.scroller.innerHTML =
      `<svg xmlns="http://www.w3.org/2000/svg" class="tree-picture stepped" width="${svgWidth}" height="${svgHeight}" ` +
      `role="img" aria-label="${this.label}, ${n} nodes"><path class="links" d="${links.join('')}"/>` +
      `<g class="nodes${labels ? ' labelled' : ''}">${parts.join('')}</g></svg>`;
    const levels = deepest + (n > 0);
    const notes = [
      `${n.toLocaleString('en')} node${n === 1 ? '' : 's'}, ${levels} level${levels === 1 ? '' : 's'}`,
    ];
    if (n > 0 && !labels) notes.push('keys are written where they fit: zoom in to read them');
    if (n > perNodeLimit) notes.push(`over ${perNodeLimit.toLocaleString('en')} nodes each node is a dot`);
    this.note.textContent = notes.join('; ');
    this.element.dataset.drawMs = (performance.now() - started).toFixed(1);
  }
}

// The look of the step-by-step section and of its tree pictures, added to the
// page by steps.js. The colours of the marks differ in lightness as well as
// hue, and every mark also changes the outline, so they stay apart in grey.
export const stepsStyle = `
section.steps h3 {
  font-size: 0.9rem;
  margin: 10px 0 4px;
}
.steps-head {
  justify-content: space-between;
}
.steps-head h2 {
  margin: 0;
}
.steps-controls input[type='range'] {
  flex: 1 1 12em;
  min-width: 8em;
}
#step-text,
.answer-text {
  margin: 6px 0;
}
.answer-text {
  font-weight: 600;
}
.tree-tools {
  margin-bottom: 4px;
}
.tree-scroll {
  overflow: auto;
  max-height: 38em;
  border: 1px solid var(--line);
  border-radius: 6px;
  background: var(--paper);
  cursor: grab;
  touch-action: pan-x pan-y;
}
.tree-scroll:focus-visible {
  outline: 3px solid var(--accent);
}
.tree-picture.stepped .links {
  stroke: #7a8793;
  stroke-width: 1.2;
  fill: none;
}
.tree-picture.stepped .node rect,
.tree-picture.stepped .node circle,
.tree-picture.stepped .node path {
  fill: #eaf1fb;
  stroke: #2457a6;
  stroke-width: 1.2;
}
.tree-picture.stepped .node text {
  font: 12px ui-monospace, 'DejaVu Sans Mono', monospace;
  text-anchor: middle;
  fill: #1d2329;
}
.tree-picture.stepped .node text.stored,
.tree-picture.stepped .node text.order {
  font-size: 10px;
  fill: #4a5560;
}
.tree-picture.stepped .node text.order {
  text-anchor: start;
}
.tree-picture.stepped .node.piece-left > :first-child,
.key.piece-left {
  fill: #cfe3ff;
  background: #cfe3ff;
}
.tree-picture.stepped .node.piece-right > :first-child,
.key.piece-right {
  fill: #d4f0d4;
  background: #d4f0d4;
}
.tree-picture.stepped .node.piece-above > :first-child,
.key.piece-above {
  fill: #fbefc4;
  background: #fbefc4;
}
.tree-picture.stepped .node.path > :first-child,
.key.path {
  stroke: #0b5cd5;
  stroke-width: 3;
  border: 2px solid #0b5cd5;
}
.tree-picture.stepped .node.moved > :first-child,
.key.moved {
  stroke: #7c3aed;
  stroke-width: 3;
  stroke-dasharray: 4 2;
  border: 2px dashed #7c3aed;
}
.tree-picture.stepped .node.answer > :first-child,
.key.answer {
  fill: #1d4ed8;
  background: #1d4ed8;
  color: #fff;
}
.tree-picture.stepped .node.answer > text:not(.stored):not(.order) {
  fill: #fff;
}
.tree-picture.stepped .node.unbalanced > :first-child,
.key.unbalanced {
  fill: #f8c4c0;
  stroke: #b3261e;
  stroke-width: 3;
  background: #f8c4c0;
  border: 2px solid #b3261e;
}
.tree-picture.stepped .node.turned > :first-child,
.key.turned {
  fill: #ffd9b3;
  stroke: #c2410c;
  stroke-width: 3;
  background: #ffd9b3;
  border: 2px solid #c2410c;
}
.tree-picture.stepped .node.added > :first-child,
.key.added {
  fill: #1d7a3a;
  stroke: #0f4d22;
  background: #1d7a3a;
  color: #fff;
}
.tree-picture.stepped .node.added > text:not(.stored):not(.order) {
  fill: #fff;
}
/* Dots too small for a light fill show their piece by a darker one. */
.tree-picture.stepped .nodes:not(.labelled) .node.piece-left > circle,
.tree-picture.stepped .nodes:not(.labelled) .node.piece-left > path {
  fill: #3b82f6;
  stroke: #3b82f6;
}
.tree-picture.stepped .nodes:not(.labelled) .node.piece-right > circle,
.tree-picture.stepped .nodes:not(.labelled) .node.piece-right > path {
  fill: #16a34a;
  stroke: #16a34a;
}
.tree-picture.stepped .nodes:not(.labelled) .node.piece-above > circle,
.tree-picture.stepped .nodes:not(.labelled) .node.piece-above > path {
  fill: #d97706;
  stroke: #d97706;
}
.legend .key {
  display: inline-block;
  padding: 0 5px;
  margin: 2px 2px;
  border-radius: 4px;
  border: 1px solid #2457a6;
  color: #1d2329;
}
.legend .key.added,
.legend .key.answer {
  color: #fff;
}
`;

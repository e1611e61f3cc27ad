// The tree of the run, insertion by insertion, from the program's own trace:
// after each insertion the key's path, where its node was linked (or the node
// that turned it away), for the AVL programs the node where the balance broke
// and the rotation, before and after, with the nodes that moved; at the last
// step the program's answer marked on its tree. Controls: first, previous,
// play, next, last, and a slider (arrow keys).
import { answerFor } from './answers.js';
import { stepsStyle } from './steps-style.js';
import { TreeModel } from './trace.js';
import { TreeView } from './tree-view.js';

// The trace kept of one run, at most (a sorted list of 10^4 keys makes a
// trace of 400 MB: every insertion walks the whole chain).
export const traceLimit = 64 << 20;
const playDelayMs = 700;

export class StepsPanel {
  constructor(after) {
    // A constructed style sheet: the page's security policy (web/serve.mjs)
    // allows no style element but its own.
    const sheet = new CSSStyleSheet();
    sheet.replaceSync(stepsStyle);
    document.adoptedStyleSheets = [...document.adoptedStyleSheets, sheet];
    const section = document.createElement('section');
    section.className = 'steps';
    section.setAttribute('aria-labelledby', 'steps-title');
    section.innerHTML = `
      <div class="row steps-head">
        <h2 id="steps-title">The tree, step by step</h2>
        <label class="switch"><input type="checkbox" id="steps-wanted" checked> Record the steps of each run</label>
      </div>
      <p class="note" id="steps-note"></p>
      <div class="row steps-controls" hidden>
        <button type="button" id="step-first" aria-label="First step" title="First step">First</button>
        <button type="button" id="step-previous" aria-label="Previous step" title="Previous step">◀ Previous</button>
        <button type="button" id="step-play" aria-label="Play" aria-pressed="false" title="Play">▶ Play</button>
        <button type="button" id="step-next" aria-label="Next step" title="Next step">Next ▶</button>
        <button type="button" id="step-last" aria-label="Last step" title="Last step">Last</button>
        <input type="range" id="step-slider" min="1" max="1" value="1" aria-label="Step">
        <output id="step-number" for="step-slider"></output>
      </div>
      <p id="step-text" aria-live="polite"></p>
      <p id="answer-text" class="answer-text"></p>
      <div id="step-before" hidden><h3>Before the rotation</h3></div>
      <div id="step-after"><h3 id="step-after-title">After the insertion</h3></div>
      <p class="note legend">Marked: <span class="key path">path of the key</span>
        <span class="key added">new node</span> <span class="key turned">equal key, turned away</span>
        <span class="key unbalanced">balance broke</span> <span class="key moved">moved by the rotation</span>
        <span class="key answer">the answer</span> <span class="key piece-left">left piece</span>
        <span class="key piece-right">right piece</span> <span class="key piece-above">piece above</span></p>`;
    after.after(section);
    this.section = section;
    const $ = (id) => section.querySelector(`#${id}`);
    this.ui = {
      wanted: $('steps-wanted'),
      note: $('steps-note'),
      controls: section.querySelector('.steps-controls'),
      first: $('step-first'),
      previous: $('step-previous'),
      play: $('step-play'),
      next: $('step-next'),
      last: $('step-last'),
      slider: $('step-slider'),
      number: $('step-number'),
      text: $('step-text'),
      answer: $('answer-text'),
      before: $('step-before'),
      after: $('step-after'),
      afterTitle: $('step-after-title'),
    };
    this.beforeView = new TreeView(this.ui.before, 'the tree before the rotation');
    this.afterView = new TreeView(this.ui.after, 'the tree after the insertion');
    this.run = null;
    this.timer = null;
    const { ui } = this;
    ui.first.addEventListener('click', () => this.go(0));
    ui.previous.addEventListener('click', () => this.go(this.step - 1));
    ui.next.addEventListener('click', () => this.go(this.step + 1));
    ui.last.addEventListener('click', () => this.go(this.count - 1));
    ui.play.addEventListener('click', () => this.togglePlay());
    ui.slider.addEventListener('input', () => this.go(Number(ui.slider.value) - 1));
    this.section.hidden = true;
  }

  get wanted() {
    return this.ui.wanted.checked;
  }

  // A run has ended: `result` from the worker (with `trace` when it was asked
  // for), `input` its bytes, `output` its text, `whole` whether all of the
  // output was kept.
  show(program, result, input, output, whole) {
    const started = performance.now();
    this.showing(program, result, input, output, whole);
    this.section.dataset.showMs = (performance.now() - started).toFixed(1);
  }

  showing(program, result, input, output, whole) {
    this.stopPlay();
    this.section.hidden = false;
    const { ui } = this;
    this.run = null;
    ui.controls.hidden = true;
    ui.before.hidden = true;
    ui.after.hidden = true;
    ui.text.textContent = '';
    ui.answer.textContent = '';
    this.beforeView.clear();
    this.afterView.clear();
    delete this.section.dataset.answer;
    delete this.section.dataset.step;
    if (!result.trace) {
      ui.note.textContent = this.wanted
        ? 'No steps for this run.'
        : 'The steps are not recorded (switched off above): runs cost a little less.';
      return;
    }
    const { trace } = result;
    const { words, bytes } = trace;
    if (trace.steps.length === 0) {
      ui.note.textContent =
        program === 'node-silent'
          ? 'This program links no node: there is no tree to show.'
          : 'The program built no tree on this input.';
      return;
    }
    const model = new TreeModel(trace);
    const truncated = words.length * 4 < bytes;
    const notes = [
      `${trace.steps.length.toLocaleString('en')} insertion${trace.steps.length === 1 ? '' : 's'} traced, ` +
        `${(bytes / 1048576).toFixed(1)} MB of trace`,
    ];
    if (truncated)
      notes.push(
        `the trace stops here: a run keeps at most ${traceLimit >> 20} MB of it (every comparison is an event, ` +
          `and a sorted list makes a chain, so the insertions after these were not recorded and the answer ` +
          `cannot be marked)`,
      );
    ui.note.textContent = `${notes.join('; ')}.`;
    this.run = { program, model, output, input, whole: whole && !truncated, trace };
    this.count = trace.steps.length;
    ui.slider.max = String(this.count);
    ui.controls.hidden = false;
    ui.after.hidden = false;
    this.go(this.count - 1);
  }

  go(step) {
    if (!this.run) return;
    step = Math.max(0, Math.min(step, this.count - 1));
    this.step = step;
    const { ui } = this;
    const { model, program, output, input, whole } = this.run;
    ui.slider.value = String(step + 1);
    ui.number.textContent = `insertion ${(step + 1).toLocaleString('en')} of ${this.count.toLocaleString('en')}`;
    ui.first.disabled = ui.previous.disabled = step === 0;
    ui.next.disabled = ui.last.disabled = step === this.count - 1;
    // A button disabled under the focus hands it to the slider.
    if (document.activeElement?.disabled && ui.controls.contains(document.activeElement)) ui.slider.focus();
    const about = model.describe(step);
    const byId = (id) => model.nodes.get(id);
    const keyOf = (id) => byId(id)?.key;
    const marks = new Map();
    const mark = (node, cls) => {
      if (!node) return;
      if (!marks.has(node)) marks.set(node, []);
      if (!marks.get(node).includes(cls)) marks.get(node).push(cls);
    };
    const stored = storedFormat(program);

    // Before the first rotation, if any.
    const sentences = [`Insertion ${step + 1}: key ${about.key}.`];
    const kinds = [];
    if (about.rotations.length > 0) {
      model.seek(about.rotations[0].before);
      for (const r of about.rotations) {
        model.seek(r.before);
        const lowered = byId(r.lowered);
        kinds.push(lowered.right?.id === r.lifted ? 'left' : 'right');
      }
      model.seek(about.rotations[0].before);
      for (const id of about.path) mark(byId(id), 'path');
      for (const id of about.unbalanced) mark(byId(id), 'unbalanced');
      for (const r of about.rotations) {
        mark(byId(r.lowered), 'moved');
        mark(byId(r.lifted), 'moved');
      }
      mark(byId(about.linked), 'added');
      ui.before.hidden = false;
      this.beforeView.show(model.root, { marks: new Map(marks), stored, size: model.size });
      marks.clear();
    } else ui.before.hidden = true;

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
    for (const id of about.path) mark(byId(id), 'path');
    for (const id of about.unbalanced) mark(byId(id), 'unbalanced');
    for (const r of about.rotations) {
      mark(byId(r.lowered), 'moved');
      mark(byId(r.lifted), 'moved');
    }
    if (about.turnedAway !== null) mark(byId(about.turnedAway), 'turned');
    mark(byId(about.linked), 'added');
    ui.text.textContent = sentences.join(' ');


    let order = null;
    ui.answer.textContent = '';
    const last = step === this.count - 1;
    if (!whole) {
      if (last) ui.answer.textContent = 'The answer is not marked: not all of the output or trace was kept.';
    } else {
      const answer = answerFor(program, { output, input, model, step, last, about });
      if (answer) {
        for (const [node, piece] of answer.pieces ?? []) mark(node, `piece-${piece}`);
        for (const node of answer.marked) mark(node, 'answer');
        if (answer.order) order = new Map(answer.marked.map((node, i) => [node, i + 1]));
        ui.answer.textContent =
          `The answer: ${answer.caption}.` +
          (answer.unmatched.length > 0 ? ` Not found on the tree: ${answer.unmatched.join(', ')}.` : '');
        this.section.dataset.answer = answer.marked.map((n) => n.key).join(' ');
      } else delete this.section.dataset.answer;
    }
    ui.afterTitle.textContent = about.rotations.length > 0 ? 'After the rotation' : 'After the insertion';
    this.afterView.show(model.root, { marks, order, stored, size: model.size });
    this.section.dataset.step = String(step + 1);
  }

  togglePlay() {
    if (this.timer) {
      this.stopPlay();
      return;
    }
    if (!this.run) return;
    if (this.step === this.count - 1) this.go(0);
    this.ui.play.setAttribute('aria-pressed', 'true');
    this.ui.play.textContent = '⏸ Pause';
    this.timer = setInterval(() => {
      if (this.step >= this.count - 1) this.stopPlay();
      else this.go(this.step + 1);
    }, playDelayMs);
  }

  stopPlay() {
    if (!this.timer) return;
    clearInterval(this.timer);
    this.timer = null;
    this.ui.play.setAttribute('aria-pressed', 'false');
    this.ui.play.textContent = '▶ Play';
  }
}

// How the nodes' stored values are written: the height form's heights as
// "h2", the other AVL forms' balance factors signed.
const heightPrograms = new Set(['nearest-descent', 'nearest-capped', 'occurrence-gaps']);
function storedFormat(program) {
  if (heightPrograms.has(program)) return (value) => `h${value}`;
  return (value) => (value > 0 ? `+${value}` : String(value));
}

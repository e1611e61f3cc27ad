// The tree of the run, insertion by insertion, from the program's own trace:
// after each insertion the key's path, where its node was linked (or the node
// that turned it away), for the AVL programs the node where the balance broke
// and the rotation, before and after, with the nodes that moved; at the last
// step the program's answer marked on its tree. Controls: first, previous,
// play, next, last, and a slider (arrow keys).
import { treeOfArrays } from './step-views.js';
import { stepsStyle } from './steps-style.js';
import { TreeView } from './tree-view.js';

// The trace kept of one run, at most (a sorted list of 10^4 keys makes a
// trace of 400 MB: every insertion walks the whole chain).
export const traceLimit = 64 << 20;
const playDelayMs = 700;
const waitingMs = 300;

export class StepsPanel {
  // `workerUrl`: the code of the page's workers (worker.js).
  constructor(after, workerUrl) {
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
    this.workerUrl = workerUrl;
    this.worker = null;
    this.session = 0;
    this.asking = false;
    this.shownFirst = null;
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

  // A run has ended: `result` from the worker (with `trace`, its output and
  // input, when it was asked for), `whole` whether all of the output was
  // kept. Resolves once its last step is shown (or there is none to show).
  show(program, result, whole) {
    const started = performance.now();
    this.stopPlay();
    this.section.hidden = false;
    const { ui } = this;
    this.run = null;
    ++this.session;
    this.shownFirst?.();
    this.shownFirst = null;
    ui.controls.hidden = true;
    ui.before.hidden = true;
    ui.after.hidden = true;
    ui.text.textContent = '';
    ui.answer.textContent = '';
    this.beforeView.clear();
    this.afterView.clear();
    delete this.section.dataset.answer;
    delete this.section.dataset.step;
    this.section.removeAttribute('aria-busy');
    const { trace } = result;
    if (!trace || trace.steps.length === 0) {
      this.worker?.postMessage({ steps: 'drop' });
      if (!trace)
        ui.note.textContent = this.wanted
          ? 'No steps for this run.'
          : 'The steps are not recorded (switched off above): runs cost a little less.';
      else
        ui.note.textContent =
          program === 'node-silent'
            ? 'This program links no node: there is no tree to show.'
            : 'The program built no tree on this input.';
      return Promise.resolve();
    }
    const { words, bytes } = trace;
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
    this.run = { program, session: this.session };
    this.count = trace.steps.length;
    ui.slider.max = String(this.count);
    // The trace, output and input go to the steps' worker as they are.
    const { events, steps, output, input } = trace;
    const load = {
      steps: 'load',
      session: this.session,
      program,
      trace: { words, events, steps },
      output,
      input,
      whole: whole && !truncated,
      step: this.count - 1,
    };
    this.startWorker();
    this.worker.postMessage(load, [words.buffer, events.buffer, steps.buffer, output.buffer, input.buffer]);
    this.asking = true;
    ui.text.textContent = 'Working out the steps from the trace…';
    const shown = new Promise((resolve) => (this.shownFirst = resolve)).then(() => {
      this.section.dataset.showMs = (performance.now() - started).toFixed(1);
    });
    this.go(this.count - 1);
    return shown;
  }

  startWorker() {
    if (this.worker) return;
    this.worker = new Worker(this.workerUrl);
    this.worker.onmessage = ({ data }) => this.answered(data);
    this.worker.onerror = (event) => {
      this.worker.terminate();
      this.worker = null;
      this.answered({ session: this.session, failure: event.message || 'the worker failed' });
    };
  }

  // Goes to insertion `step` (0-based): the controls at once, the step's
  // tree when the steps' worker has worked it out (one question at a time,
  // the latest step wanted asked next).
  go(step) {
    if (!this.run) return;
    step = Math.max(0, Math.min(step, this.count - 1));
    this.step = step;
    const { ui } = this;
    ui.slider.value = String(step + 1);
    ui.number.textContent = `insertion ${(step + 1).toLocaleString('en')} of ${this.count.toLocaleString('en')}`;
    ui.first.disabled = ui.previous.disabled = step === 0;
    ui.next.disabled = ui.last.disabled = step === this.count - 1;
    // A button disabled under the focus hands it to the slider.
    if (document.activeElement?.disabled && ui.controls.contains(document.activeElement)) ui.slider.focus();
    this.section.setAttribute('aria-busy', 'true');
    if (!this.asking) this.ask();
    // A step far from the one shown takes the worker a while to replay to:
    // past a moment the text says so.
    clearTimeout(this.waiting);
    this.waiting = setTimeout(() => {
      if (this.section.getAttribute('aria-busy') === 'true' && this.run)
        ui.text.textContent = `Working out insertion ${(this.step + 1).toLocaleString('en')} from the trace…`;
    }, waitingMs);
  }

  ask() {
    this.asking = true;
    this.worker.postMessage({ steps: 'go', session: this.run.session, step: this.step });
  }

  answered({ session, step, view, failure }) {
    if (!this.run || session !== this.run.session) return;
    this.asking = false;
    const { ui } = this;
    if (failure !== undefined) {
      ui.note.textContent = `The steps cannot be shown: ${failure}.`;
      ui.controls.hidden = true;
      this.run = null;
      this.section.removeAttribute('aria-busy');
      this.shownFirst?.();
      return;
    }
    if (step !== this.step) {
      this.ask();
      return;
    }
    ui.controls.hidden = false;
    ui.after.hidden = false;
    ui.text.textContent = view.text;
    ui.answer.textContent = view.answer;
    if (view.marked === null) delete this.section.dataset.answer;
    else this.section.dataset.answer = view.marked;
    const stored = storedFormat(this.run.program);
    ui.before.hidden = view.before === null;
    if (view.before) this.beforeView.show(...drawn(view.before, stored));
    ui.afterTitle.textContent = view.afterTitle;
    this.afterView.show(...drawn(view.after, stored));
    this.section.dataset.step = String(step + 1);
    this.section.removeAttribute('aria-busy');
    this.shownFirst?.();
    this.shownFirst = null;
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

// A tree as the steps' worker sends it, as TreeView.show's arguments.
function drawn(arrays, stored) {
  const { root, marks, order, size } = treeOfArrays(arrays);
  return [root, { marks, order, stored, size }];
}

// How the nodes' stored values are written: the height form's heights as
// "h2", the other AVL forms' balance factors signed.
const heightPrograms = new Set(['nearest-descent', 'nearest-capped', 'occurrence-gaps']);
function storedFormat(program) {
  if (heightPrograms.has(program)) return (value) => `h${value}`;
  return (value) => (value > 0 ? `+${value}` : String(value));
}

// The page: picks a program, fills in its example input, runs it in a worker
// and shows its output exactly, with its exit status and run time, and for
// the programs that draw a tree, the tree as a picture read back from the
// drawing itself.
import { DrawingError, drawingFormats, readDrawing, treePicture } from './drawing.js';
import { StepsPanel, traceLimit } from './steps.js';
import { visibleText } from './visible.js';

// Output beyond these sizes is kept for saving but not all shown.
const showBytes = 2 << 20;
const markBytes = 256 << 10;
// Trees larger than this are not drawn as a picture.
const pictureNodes = 2000;
const emptyLinkNodes = 300;

const programs = JSON.parse(document.getElementById('programs').textContent);
const byName = new Map(programs.map((p) => [p.name, p]));
const $ = (id) => document.getElementById(id);
const ui = {
  program: $('program'),
  summary: $('summary'),
  usage: $('usage-text'),
  input: $('input'),
  run: $('run'),
  stop: $('stop'),
  example: $('example'),
  file: $('file'),
  fillCount: $('fill-count'),
  fillKind: $('fill-kind'),
  fill: $('fill'),
  inputSize: $('input-size'),
  status: $('status'),
  time: $('time'),
  visible: $('visible'),
  save: $('save'),
  output: $('output'),
  outputNote: $('output-note'),
  picture: $('picture'),
  emptyLinks: $('empty-links'),
  svg: $('svg'),
  history: document.querySelector('#history tbody'),
};
const steps = new StepsPanel(document.querySelector('section.result'));

const families = [
  ['split', 'Split programs: a count N, then N keys, in an unbalanced search tree'],
  ['measure', 'Measurement programs: measurements up to the first 0, in an AVL tree'],
];
for (const [family, label] of families) {
  const group = document.createElement('optgroup');
  group.label = label;
  for (const p of programs.filter((q) => q.family === family)) {
    const option = new Option(`${p.name} — ${p.summary}`, p.name);
    group.append(option);
  }
  ui.program.append(group);
}

// --- Running -------------------------------------------------------------

const workerUrl = URL.createObjectURL(
  new Blob([document.getElementById('worker-source').textContent], { type: 'text/javascript' }),
);
let worker = null;
let running = null;
let runs = 0;

function startWorker() {
  worker = new Worker(workerUrl);
  worker.onmessage = ({ data }) => finished(data);
  worker.onerror = (event) => finished({ id: running?.id, failure: event.message || 'the worker failed' });
}

function decodeBase64(text) {
  const raw = atob(text);
  const bytes = new Uint8Array(raw.length);
  for (let i = 0; i < raw.length; ++i) bytes[i] = raw.charCodeAt(i);
  return bytes;
}

function run() {
  if (running) return;
  const program = byName.get(ui.program.value);
  program.wasm ??= decodeBase64(program.wasmBase64);
  if (!worker) startWorker();
  const input = new TextEncoder().encode(ui.input.value);
  running = { id: ++runs, program: program.name, input: ui.input.value };
  ui.run.disabled = true;
  ui.stop.disabled = false;
  setStatus('running…', 'busy');
  ui.time.textContent = '';
  const message = { id: runs, program: program.name, wasm: program.wasm, args: [], input };
  if (steps.wanted) message.traceLimit = traceLimit;
  worker.postMessage(message, [input.buffer]);
}

function stop() {
  if (!running) return;
  worker.terminate();
  worker = null;
  const { program } = running;
  running = null;
  ui.run.disabled = false;
  ui.stop.disabled = true;
  setStatus('stopped', 'failed');
  addHistory(program, ui.input.value, '(stopped)', 'stopped', '');
}

function finished(result) {
  if (!running || result.id !== running.id) return;
  const { program, input } = running;
  running = null;
  ui.run.disabled = false;
  ui.stop.disabled = true;
  if (result.failure) {
    setStatus(`failed: ${result.failure}`, 'failed');
    showOutput(program, new Uint8Array(0), 0);
    addHistory(program, input, '', 'failed', '');
  } else {
    setStatus(`exit status ${result.status}`, result.status === 0 ? 'ok' : 'failed');
    ui.time.textContent = `run time ${formatMs(result.ms)}`;
    showOutput(program, result.output, result.outputBytes);
    steps.show(program, result, input, shown.text, result.output.length === result.outputBytes);
    addHistory(
      program,
      input,
      new TextDecoder().decode(result.output.subarray(0, 200)),
      result.status,
      formatMs(result.ms),
    );
  }
  document.body.dataset.runs = String(Number(document.body.dataset.runs ?? 0) + 1);
  document.body.dataset.firstAnswerMs ??= String(Math.round(performance.now()));
}

function formatMs(ms) {
  return ms < 10 ? `${ms.toFixed(2)} ms` : ms < 1000 ? `${ms.toFixed(1)} ms` : `${(ms / 1000).toFixed(2)} s`;
}

function setStatus(text, kind) {
  ui.status.textContent = text;
  ui.status.className = `badge ${kind}`;
}

// --- Output --------------------------------------------------------------

let shown = { program: null, text: '', bytes: 0, kept: 0 };

function showOutput(program, output, totalBytes) {
  const text = new TextDecoder().decode(output);
  shown = { program, text, bytes: totalBytes, kept: output.length };
  URL.revokeObjectURL(ui.save.href);
  ui.save.href = URL.createObjectURL(new Blob([output], { type: 'text/plain' }));
  ui.save.download = `${program}-output.txt`;
  ui.save.hidden = output.length === 0;
  renderOutput();
  renderPicture();
}

function renderOutput() {
  const { text, bytes, kept } = shown;
  const part = text.length > showBytes ? text.slice(0, showBytes) : text;
  if (ui.visible.checked) {
    ui.output.innerHTML = visibleText(part, { markup: part.length <= markBytes });
  } else {
    ui.output.textContent = part;
  }
  ui.output.classList.toggle('visible', ui.visible.checked);
  const notes = [];
  notes.push(bytes === 1 ? '1 byte' : `${bytes.toLocaleString('en')} bytes`);
  if (bytes > 0 && !text.endsWith('\n')) notes.push('no line end at the end');
  if (part.length < text.length) notes.push(`the first ${part.length.toLocaleString('en')} shown`);
  if (kept < bytes) notes.push(`only the first ${kept.toLocaleString('en')} kept`);
  ui.outputNote.textContent = notes.join('; ');
}

function renderPicture() {
  const { program, text, bytes, kept } = shown;
  ui.picture.hidden = !(program in drawingFormats);
  if (ui.picture.hidden) return;
  try {
    if (kept < bytes) throw new DrawingError('the output was too long to keep');
    const drawing = readDrawing(program, text);
    if (drawing.nodes > pictureNodes) {
      ui.svg.innerHTML = `<p class="note">The tree has ${drawing.nodes.toLocaleString('en')} nodes: pictures are drawn for up to ${pictureNodes.toLocaleString('en')}.</p>`;
      return;
    }
    ui.emptyLinks.disabled = drawing.nodes > emptyLinkNodes;
    const emptyLinks = ui.emptyLinks.checked && !ui.emptyLinks.disabled;
    const why = ui.emptyLinks.disabled
      ? `<p class="note">Empty links are drawn for trees of up to ${emptyLinkNodes} nodes (one more mark per node would hide the tree); the step-by-step picture below fits any tree to the width.</p>`
      : '';
    ui.svg.innerHTML = why + treePicture(drawing.tree, { emptyLinks });
  } catch (error) {
    if (!(error instanceof DrawingError)) throw error;
    ui.svg.innerHTML = `<p class="note">No picture: the output does not begin with a whole drawing (${error.message}).</p>`;
  }
}

function addHistory(program, input, output, status, time) {
  const row = ui.history.insertRow(0);
  const numbers = input.trim() === '' ? 0 : input.trim().split(/\s+/).length;
  const cells = [
    program,
    `${numbers.toLocaleString('en')} item${numbers === 1 ? '' : 's'}: ${input.slice(0, 40).replace(/\s+/g, ' ')}${input.length > 40 ? '…' : ''}`,
    null,
    String(status),
    time,
  ];
  for (const value of cells) {
    const cell = row.insertCell();
    if (value === null) {
      cell.className = 'mono';
      cell.innerHTML =
        visibleText(output.slice(0, 60), { markup: true, oneLine: true }) + (output.length > 60 ? '…' : '');
    } else cell.textContent = value;
  }
  while (ui.history.rows.length > 8) ui.history.deleteRow(-1);
}

// --- Input ---------------------------------------------------------------

function chooseProgram() {
  const program = byName.get(ui.program.value);
  ui.summary.textContent = program.summary;
  ui.usage.textContent = program.usage;
  setInput(program.example);
  history.replaceState(null, '', `#${program.name}`);
}

function setInput(text) {
  ui.input.value = text;
  inputChanged();
}

function inputChanged() {
  const size = new Blob([ui.input.value]).size;
  ui.inputSize.textContent = `${size.toLocaleString('en')} bytes`;
}

// Numbers in the shape the chosen program reads: a count first for the
// programs that read a count, a 0 at the end for the others.
function fillNumbers() {
  const program = byName.get(ui.program.value);
  const n = Math.max(1, Math.min(Number(ui.fillCount.value) || 1, 1e6));
  const numbers = new Array(n);
  const random = new Uint32Array(n);
  for (let at = 0; at < n; at += 16384) crypto.getRandomValues(random.subarray(at, Math.min(n, at + 16384)));
  for (let i = 0; i < n; ++i) numbers[i] = ui.fillKind.value === 'ascending' ? i + 1 : random[i] | 0 || 1;
  const countFirst = /^Reads a count N/m.test(program.usage);
  setInput(countFirst ? `${n}\n${numbers.join(' ')}\n` : `${numbers.join(' ')} 0\n`);
}

ui.program.addEventListener('change', () => {
  stop();
  chooseProgram();
  run();
});
ui.run.addEventListener('click', run);
ui.stop.addEventListener('click', stop);
ui.example.addEventListener('click', () => setInput(byName.get(ui.program.value).example));
ui.fill.addEventListener('click', fillNumbers);
ui.input.addEventListener('input', inputChanged);
ui.input.addEventListener('keydown', (event) => {
  if (event.key === 'Enter' && (event.ctrlKey || event.metaKey)) {
    event.preventDefault();
    run();
  }
});
ui.file.addEventListener('change', async () => {
  const file = ui.file.files[0];
  if (file) setInput(await file.text());
  ui.file.value = '';
});
ui.visible.addEventListener('change', renderOutput);
ui.emptyLinks.addEventListener('change', renderPicture);

const wanted = decodeURIComponent(location.hash.slice(1));
ui.program.value = byName.has(wanted) ? wanted : 'split-report';
chooseProgram();
run();

// The page: picks a program, fills in its example input, runs it in a worker
// and shows its output exactly, with its exit status and run time, and for
// the programs that draw a tree, the tree as a picture read back from the
// drawing itself.
import { describeByte, firstDifference, lineAt } from './compare.js';
import { DrawingError, drawingFormats, readDrawing, treePicture } from './drawing.js';
import { shownEnd } from './input.js';
import { StepsPanel, traceLimit } from './steps.js';
import { visibleText } from './visible.js';

// Input up to `boxBytes` is shown whole in the box; a longer one is run whole
// but only its first `partBytes` shown: a text area of megabytes takes seconds
// to lay out, and even 64 KiB take the main thread tens of milliseconds.
const boxBytes = 64 << 10;
const partBytes = 8 << 10;
// Output is shown as input is (a longer one only in part, but saved and
// compared whole), and compared `compareBytes` at a time, each part a
// task of its own.
const compareBytes = 256 << 10;
// A difference is shown with its line, up to this many bytes either side.
const aroundBytes = 100;
// Trees larger than this are not drawn as a picture.
const pictureNodes = 2000;
const emptyLinkNodes = 300;
// Links to a program and its input are made up to this length: longer ones
// some browsers and mail cut short.
const linkBytes = 8 << 10;

const programs = JSON.parse(document.getElementById('programs').textContent);
// What each program reads, from its usage text: the sentence that says so
// (shown above the box), whether a count N comes first, and whether the
// first number is hexadecimal.
for (const p of programs) {
  p.reads = (p.usage.match(/^Reads[\s\S]*?\.(?=\s|$)/m)?.[0] ?? '').replace(/\s+/g, ' ');
  p.countFirst = p.reads.startsWith('Reads a count N');
  p.firstHex = p.reads.includes('the first one in hexadecimal');
}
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
  inputNote: $('input-note'),
  inputNoteText: $('input-note-text'),
  saveInput: $('save-input'),
  reads: $('reads'),
  load: $('load'),
  result: document.querySelector('section.result'),
  earlier: $('earlier'),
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
  results: $('results'),
  share: $('share'),
  shareLink: $('share-link'),
  shareNote: $('share-note'),
  mine: $('mine'),
  compare: $('compare'),
  loadMine: $('load-mine'),
  mineFile: $('mine-file'),
  compareResult: $('compare-result'),
  compareLines: $('compare-lines'),
  beside: document.querySelector('section.beside'),
  besideProgram: $('beside-program'),
  besideName: $('beside-name'),
  besideStatus: $('beside-status'),
  besideOutput: $('beside-output'),
  besideNote: $('beside-note'),
};

const families = [
  ['split', 'Split programs: keys in a search tree'],
  ['measure', 'Measurement programs: a list of measurements'],
];
for (const [family, label] of families) {
  const group = document.createElement('optgroup');
  group.label = label;
  for (const p of programs.filter((q) => q.family === family)) {
    const option = new Option(`${p.name} — ${p.summary}`, p.name);
    group.append(option);
  }
  ui.program.append(group);
  ui.besideProgram.append(group.cloneNode(true));
}

// --- Running -------------------------------------------------------------

const workerUrl = URL.createObjectURL(
  new Blob([document.getElementById('worker-source').textContent], { type: 'text/javascript' }),
);
const steps = new StepsPanel(ui.results, workerUrl);
let worker = null;
let running = null;
let runs = 0;

// The programs are compiled with WebAssembly's 128-bit vectors (SIMD128); a
// browser without them refuses every module: the page then says so and runs
// nothing. The probe is a module whose one function makes a vector of zeros.
const probe = [0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1, 0, 10, 8, 1, 6, 0, 65, 0, 253, 17, 11];
const simd128 = WebAssembly.validate(new Uint8Array(probe));

function startWorker() {
  worker = new Worker(workerUrl);
  worker.onmessage = ({ data }) => {
    // The worker first tells what the input holds, then runs the program.
    if (data.described === undefined) finished(data);
    else if (running?.id === data.id) running.input = `${data.described}: ${running.input}`;
  };
  worker.onerror = (event) => finished({ id: running?.id, failure: event.message || 'the worker failed' });
}

function decodeBase64(text) {
  const raw = atob(text);
  const bytes = new Uint8Array(raw.length);
  for (let i = 0; i < raw.length; ++i) bytes[i] = raw.charCodeAt(i);
  return bytes;
}

function run() {
  if (running || !simd128) return;
  if (inputPending) {
    runOnInput = true;
    return;
  }
  const program = byName.get(ui.program.value);
  program.wasm ??= decodeBase64(program.wasmBase64);
  if (!worker) startWorker();
  const input = runInput();
  const start = held ? held.bytes.subarray(0, 200) : input.subarray(0, 200);
  const preview = new TextDecoder().decode(start).replace(/\s+/g, ' ');
  running = {
    id: ++runs,
    program: program.name,
    input: preview.length > 40 ? `${preview.slice(0, 40)}…` : preview,
  };
  setRunning(true);
  setStatus('running…', 'busy');
  markEarlier('until this run ends');
  ui.time.textContent = '';
  const reads = { countFirst: program.countFirst, firstHex: program.firstHex };
  const message = { id: runs, program: program.name, wasm: program.wasm, args: [], input, reads };
  if (steps.wanted) message.traceLimit = traceLimit;
  if (ui.besideProgram.value) runBeside(runInput());
  worker.postMessage(message, held ? [] : [input.buffer]);
}

// What a run is given as its input: the box's text, or the input held as a
// Blob, which the worker reads (a copy of megabytes takes the page tens of
// milliseconds).
function runInput() {
  return held ? held.blob : new TextEncoder().encode(ui.input.value);
}

function stop() {
  stopBeside();
  if (!running) return;
  worker.terminate();
  worker = null;
  const { program, input } = running;
  running = null;
  setRunning(false);
  setStatus('stopped', 'failed');
  markEarlier(`the ${program} run was stopped`);
  addHistory(program, input, '(stopped)', 'stopped', '');
}

function finished(result) {
  if (!running || result.id !== running.id) return;
  const { program, input } = running;
  running = null;
  setRunning(false);
  // The run counts as answered once its steps are shown too.
  let shownSteps = Promise.resolve();
  if (result.failure) {
    setStatus(`failed: ${result.failure}`, 'failed');
    showOutput(program, { output: new Uint8Array(0), outputBytes: 0 });
    addHistory(program, input, '', 'failed', '');
  } else {
    setStatus(`exit status ${result.status}`, result.status === 0 ? 'ok' : 'failed');
    ui.time.textContent = `run time ${formatMs(result.ms)}`;
    showOutput(program, result);
    shownSteps = steps.show(program, result, result.output.length === result.outputBytes);
    addHistory(
      program,
      input,
      new TextDecoder().decode(result.output.subarray(0, 200)),
      result.status,
      formatMs(result.ms),
    );
  }
  shownSteps.then(() => {
    document.body.dataset.runs = String(Number(document.body.dataset.runs ?? 0) + 1);
    document.body.dataset.firstAnswerMs ??= String(Math.round(performance.now()));
  });
}

// Run and Stop take turns, and the focus goes with them: a button that is
// disabled loses it, and a run started from the keyboard is stopped from it.
function setRunning(on) {
  const focused = document.activeElement === (on ? ui.run : ui.stop);
  ui.run.disabled = on;
  ui.stop.disabled = !on;
  if (focused) (on ? ui.stop : ui.run).focus();
}

function formatMs(ms) {
  return ms < 10 ? `${ms.toFixed(2)} ms` : ms < 1000 ? `${ms.toFixed(1)} ms` : `${(ms / 1000).toFixed(2)} s`;
}

function setStatus(text, kind) {
  ui.status.textContent = text;
  ui.status.className = `badge ${kind}`;
}

// --- Output --------------------------------------------------------------

// The output shown: `text` the part of it shown, `drawing` how many nodes
// its drawing has or why there is none (for the drawing programs).
let shown = { program: null, text: '', output: new Uint8Array(0), bytes: 0, kept: 0, drawing: null };

// While a run goes on and after it is stopped, the output shown stays, marked
// as the earlier run's.
function markEarlier(why) {
  if (shown.program === null) return;
  ui.result.classList.add('earlier');
  ui.earlier.hidden = false;
  ui.earlier.textContent = `Below: the output of the earlier run, of ${shown.program} (${why}).`;
  ui.save.textContent = 'Save the earlier output';
}

// A run's output (`result` from the worker), with the file to save it as and
// for the drawing programs the size of the drawing.
function showOutput(program, { output, outputBytes, saved = new Blob([output]), drawing = null }) {
  const text = new TextDecoder().decode(output.subarray(0, outputEnd(output)));
  shown = { program, text, output, bytes: outputBytes, kept: output.length, drawing };
  ui.result.classList.remove('earlier');
  ui.earlier.hidden = true;
  ui.save.textContent = 'Save the output';
  URL.revokeObjectURL(ui.save.href);
  ui.save.href = URL.createObjectURL(saved);
  ui.save.download = `${program}-output.txt`;
  ui.save.hidden = output.length === 0;
  renderOutput();
  renderPicture();
  ++compares;
  ui.compareResult.textContent = '';
  ui.compareLines.hidden = true;
}

// Where the part of `output` that is shown ends, as in the input's box.
const outputEnd = (output) => shownEnd(output, boxBytes, partBytes);

// What the output note says: the size, the end, and how much is shown and kept.
function outputNotes(output, bytes, shownBytes) {
  const notes = [bytes === 1 ? '1 byte' : `${bytes.toLocaleString('en')} bytes`];
  if (output.length === bytes && bytes > 0 && output[bytes - 1] !== 10) notes.push('no line end at the end');
  if (shownBytes < output.length)
    notes.push(`only the first ${shownBytes.toLocaleString('en')} shown (all are saved and compared)`);
  if (output.length < bytes) notes.push(`only the first ${output.length.toLocaleString('en')} kept`);
  return notes.join('; ');
}

function renderOutput() {
  const { text, output, bytes } = shown;
  if (ui.visible.checked) ui.output.innerHTML = visibleText(text, { markup: true });
  else ui.output.textContent = text;
  ui.output.classList.toggle('visible', ui.visible.checked);
  ui.outputNote.textContent = outputNotes(output, bytes, outputEnd(output));
}

// The drawing's size and any failure to read it come from the run's worker;
// a drawing small enough to picture is read again here.
function renderPicture() {
  const { program, output } = shown;
  ui.picture.hidden = !(program in drawingFormats) || !shown.drawing;
  if (ui.picture.hidden) return;
  try {
    const { nodes, failure } = shown.drawing;
    if (failure !== undefined) throw new DrawingError(failure);
    if (nodes > pictureNodes) {
      ui.svg.innerHTML = `<p class="note">The tree has ${nodes.toLocaleString('en')} nodes: pictures are drawn for up to ${pictureNodes.toLocaleString('en')}.</p>`;
      return;
    }
    const drawing = readDrawing(program, new TextDecoder().decode(output));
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
  const cells = [program, input, null, String(status), time];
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

// --- A second program beside the first ------------------------------------

// It runs in a worker of its own on the same input bytes, whenever the first
// runs (and when it is chosen).
let besideWorker = null;
let besideBusy = false;
let besideRuns = 0;

function runBeside(input) {
  const program = byName.get(ui.besideProgram.value);
  program.wasm ??= decodeBase64(program.wasmBase64);
  stopBeside();
  besideWorker ??= new Worker(workerUrl);
  const id = ++besideRuns;
  besideWorker.onmessage = ({ data }) => {
    if (data.described !== undefined || data.id !== id) return;
    besideBusy = false;
    showBeside(program.name, data);
  };
  besideWorker.onerror = (event) => {
    besideBusy = false;
    showBeside(program.name, { failure: event.message || 'the worker failed' });
  };
  besideBusy = true;
  ui.besideName.textContent = program.name;
  ui.besideStatus.textContent = 'running…';
  ui.besideStatus.className = 'badge busy';
  const reads = { countFirst: program.countFirst, firstHex: program.firstHex };
  const message = { id, program: program.name, wasm: program.wasm, args: [], input, reads };
  besideWorker.postMessage(message, held ? [] : [input.buffer]);
}

function stopBeside() {
  if (!besideBusy) return;
  besideWorker.terminate();
  besideWorker = null;
  besideBusy = false;
  ui.besideStatus.textContent = 'stopped';
  ui.besideStatus.className = 'badge failed';
}

function showBeside(program, result) {
  const failed = result.failure !== undefined;
  ui.besideStatus.textContent = failed ? `failed: ${result.failure}` : `exit status ${result.status}`;
  ui.besideStatus.className = `badge ${!failed && result.status === 0 ? 'ok' : 'failed'}`;
  const output = failed ? new Uint8Array(0) : result.output;
  const end = outputEnd(output);
  ui.besideOutput.textContent = new TextDecoder().decode(output.subarray(0, end));
  const notes = [outputNotes(output, failed ? 0 : result.outputBytes, end)];
  if (!failed) notes.push(`run time ${formatMs(result.ms)}`);
  ui.besideNote.textContent = notes.join('; ');
}

function chooseBeside() {
  const chosen = ui.besideProgram.value !== '';
  ui.beside.hidden = !chosen;
  ui.results.classList.toggle('two', chosen);
  if (!chosen) stopBeside();
  else if (simd128 && !inputPending)
    runBeside(runInput());
}

// --- Compare with my output -----------------------------------------------

// A file's bytes as they are; the box's text when it is edited (a text box
// turns every line end into a lone line feed).
let mineBytes = null;
let compares = 0;

// Long outputs are compared a part at a time (compare.js), meanwhile "comparing…";
// a later compare, or another output shown, drops one still going.
async function compare() {
  const id = ++compares;
  const mine = mineBytes ?? new TextEncoder().encode(ui.mine.value);
  const ours = shown.output;
  ui.compareLines.hidden = true;
  if (shown.program === null) {
    ui.compareResult.textContent = 'Nothing to compare with yet: run a program first.';
    return;
  }
  const whose = `${shown.program}'s output`;
  const partly = shown.kept < shown.bytes ? ` (of the ${shown.kept.toLocaleString('en')} bytes kept)` : '';
  const found = await firstDifference(ours, mine, compareBytes, () => {
    ui.compareResult.textContent = `comparing ${Math.max(ours.length, mine.length).toLocaleString('en')} bytes…`;
    return new Promise((resolve) => setTimeout(resolve)).then(() => id === compares);
  });
  if (found === undefined) return;
  if (found === null) {
    ui.compareResult.textContent = `They agree: the same ${ours.length.toLocaleString('en')} bytes${partly}.`;
    return;
  }
  const { at, line, column, lineStart } = found;
  ui.compareResult.textContent =
    `They differ first at byte ${(at + 1).toLocaleString('en')}, line ${line}, column ${column}${partly}: ` +
    `${whose} has ${describeByte(ours, at)}, yours has ${describeByte(mine, at)}.`;
  const decode = (bytes) => visibleText(new TextDecoder().decode(bytes), { markup: true, oneLine: true });
  // The line of each around the byte, up to `aroundBytes` either side.
  const marked = (bytes) => {
    const text = lineAt(bytes, lineStart);
    const k = at - lineStart;
    const from = Math.max(0, k - aroundBytes);
    const to = Math.min(text.length, k + 1 + aroundBytes);
    const here = k < text.length ? decode(text.subarray(k, k + 1)) : '(end)';
    return (
      `${from > 0 ? '…' : ''}${decode(text.subarray(from, k))}<mark>${here}</mark>` +
      `${decode(text.subarray(k + 1, to))}${to < text.length ? '…' : ''}`
    );
  };
  ui.compareLines.innerHTML = `program: ${marked(ours)}\nyours:   ${marked(mine)}`;
  ui.compareLines.hidden = false;
}

// --- Share by link ---------------------------------------------------------

// The program and its input bytes in the address's fragment, the input
// compressed (deflate) and written in base64url: #program=NAME&input=DATA.
// `bytes` may be a Blob of them.
async function packBytes(bytes) {
  const stream = new Blob([bytes]).stream().pipeThrough(new CompressionStream('deflate-raw'));
  const packed = new Uint8Array(await new Response(stream).arrayBuffer());
  let raw = '';
  for (let i = 0; i < packed.length; i += 0x8000)
    raw += String.fromCharCode(...packed.subarray(i, i + 0x8000));
  return btoa(raw).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

async function unpackBytes(text) {
  const packed = decodeBase64(text.replace(/-/g, '+').replace(/_/g, '/'));
  const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream('deflate-raw'));
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

let shares = 0;

// A link shown is for the program and input it was made from: once either
// changes it is taken away rather than left to be copied by mistake.
function forgetLink() {
  ++shares;
  ui.shareLink.hidden = true;
  ui.shareLink.value = '';
  ui.shareNote.textContent = '';
}

async function share() {
  forgetLink();
  const id = shares;
  const program = ui.program.value;
  const input = runInput();
  ui.shareNote.textContent = 'making the link…';
  const fragment = `#program=${encodeURIComponent(program)}&input=${await packBytes(input)}`;
  if (id !== shares) return;
  const link = location.href.split('#')[0] + fragment;
  if (link.length > linkBytes) {
    ui.shareLink.hidden = true;
    ui.shareNote.textContent =
      `No link for this input: it would be ${Math.ceil(link.length / 1024).toLocaleString('en')} KiB long, ` +
      `and links are made up to ${linkBytes / 1024} KiB (longer ones get cut short on the way). ` +
      'Share the input as a file instead.';
    history.replaceState(null, '', `#${program}`);
    return;
  }
  history.replaceState(null, '', fragment);
  ui.shareLink.value = link;
  ui.shareLink.hidden = false;
  ui.shareLink.select();
  ui.shareNote.textContent = `The link (${link.length.toLocaleString('en')} bytes) is in the address too.`;
}

// A link's program and input, read when the page opens: true when the
// address holds one.
async function openLink() {
  const fields = new URLSearchParams(location.hash.slice(1));
  const name = fields.get('program');
  if (!byName.has(name) || !fields.has('input')) return false;
  const fragment = location.hash;
  ui.program.value = name;
  chooseProgram();
  history.replaceState(null, '', fragment);
  try {
    const bytes = await unpackBytes(fields.get('input'));
    requestInput('the input of the link', { file: new Blob([bytes]) }, 'reading the link…');
  } catch {
    ui.shareNote.textContent =
      "The link's input cannot be read (was the link cut short?): the box holds the example.";
  }
  return true;
}

// --- Input ---------------------------------------------------------------

// The program chosen, whose example the box held unless it was changed: the
// box keeps any other input when another program is chosen.
let chosen = null;

function chooseProgram() {
  const program = byName.get(ui.program.value);
  ui.summary.textContent = program.summary;
  ui.usage.textContent = program.usage;
  ui.reads.textContent = program.reads;
  const untouched = chosen === null || (held === null && !inputPending && ui.input.value === chosen.example);
  chosen = program;
  if (untouched) setInput(program.example);
  forgetLink();
  history.replaceState(null, '', `#${program.name}`);
}

// The input when the box does not hold it byte for byte (a loaded file, or
// numbers filled in): the bytes a run reads, what they are, and how the box
// differs from them. Null when the box's text is the input.
let held = null;
// Files are read and numbers filled in by a worker of its own (a million
// numbers take seconds to write out and to check); a later request, or any
// other change of the input, drops one still pending. A run asked for
// meanwhile waits for the input.
let inputWorker = null;
let inputs = 0;
let inputPending = false;
let runOnInput = false;

function setInput(text) {
  ui.input.value = text;
  inputChanged();
}

function inputChanged() {
  held = null;
  ++inputs;
  inputPending = false;
  forgetLink();
  showInputSize();
  if (runOnInput) {
    runOnInput = false;
    queueMicrotask(run);
  }
}

function showInputSize() {
  const size = held ? held.bytes.length : new Blob([ui.input.value]).size;
  ui.inputSize.textContent = `${size.toLocaleString('en')} bytes`;
  ui.inputNote.hidden = held === null;
  if (!held) return;
  ui.inputNoteText.textContent =
    `The box shows ${held.what}, but not exactly: ${held.differences.join('; ')}. ` +
    `A run reads all ${size.toLocaleString('en')} bytes as they are; editing the box runs its text instead.`;
}

// Asks the input worker for bytes as the input: a file's, or numbers in the
// shape the chosen program reads. It answers with the bytes, the text for
// the box and how that text differs from them (input.js).
function requestInput(what, request, waiting) {
  if (!inputWorker) {
    inputWorker = new Worker(workerUrl);
    inputWorker.onmessage = ({ data }) => {
      if (data.id !== inputs) return;
      ui.input.value = data.text;
      inputChanged();
      const { what, bytes, blob, differences } = data;
      if (differences.length > 0) held = { what, bytes, blob, differences };
      showInputSize();
    };
  }
  ui.inputSize.textContent = waiting;
  inputPending = true;
  inputWorker.postMessage({ id: ++inputs, what, boxBytes, partBytes, ...request });
}

function fillNumbers() {
  const n = Math.max(1, Math.min(Math.floor(Number(ui.fillCount.value)) || 1, 1e6));
  const ascending = ui.fillKind.value === 'ascending';
  const { countFirst } = byName.get(ui.program.value);
  const what = `the ${n.toLocaleString('en')} ${ui.fillKind.value} numbers filled in`;
  requestInput(what, { fill: { n, ascending, countFirst } }, `filling in ${n.toLocaleString('en')} numbers…`);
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
ui.load.addEventListener('click', () => ui.file.click());
// The input's bytes are saved as they are, from the Blob the input's worker
// made of them: a Blob of megabytes takes the main thread a while.
ui.saveInput.addEventListener('click', () => {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(held.blob);
  link.download = 'input.txt';
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
});
ui.file.addEventListener('change', () => {
  const file = ui.file.files[0];
  if (file) requestInput(`the file ${file.name}`, { file }, `reading ${file.name}…`);
  ui.file.value = '';
});
ui.visible.addEventListener('change', renderOutput);
ui.emptyLinks.addEventListener('change', renderPicture);
ui.besideProgram.addEventListener('change', chooseBeside);
ui.share.addEventListener('click', share);
ui.compare.addEventListener('click', compare);
ui.mine.addEventListener('input', () => {
  mineBytes = null;
});
ui.loadMine.addEventListener('click', () => ui.mineFile.click());
ui.mineFile.addEventListener('change', async () => {
  const file = ui.mineFile.files[0];
  ui.mineFile.value = '';
  if (!file) return;
  const bytes = new Uint8Array(await file.arrayBuffer());
  ui.mine.value = new TextDecoder().decode(bytes.subarray(0, shownEnd(bytes, boxBytes, partBytes)));
  mineBytes = bytes;
  compare();
});

// A link's program and input, or the program named in the address, or
// split-report; its input is run at once.
openLink().then((linked) => {
  if (!linked) {
    const wanted = decodeURIComponent(location.hash.slice(1));
    ui.program.value = byName.has(wanted) ? wanted : 'split-report';
    chooseProgram();
  }
  if (simd128) run();
  else {
    setStatus(
      'this browser runs WebAssembly without its 128-bit vectors (SIMD128), which these programs are compiled with: they cannot run here; current Chrome, Edge, Firefox and Safari (16.4 on) have them',
      'failed',
    );
    ui.run.disabled = true;
  }
});

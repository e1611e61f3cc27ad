// The worker that runs the programs, so that the page stays responsive while
// one works (a stopped run ends this worker). Each module is compiled once.
// Other workers of the same code read files and fill in numbers as input, and
// work out the steps of a run from its trace (step-views.js).
import { DrawingError, drawingFormats, readDrawing } from './drawing.js';
import { describeInput, examineInput, numbersText } from './input.js';
import { RunSteps } from './step-views.js';
import { readTrace, TraceCollector } from './trace.js';
import { runModule } from './wasi.js';

const modules = new Map();
let steps = null;

self.onmessage = async ({ data }) => {
  if (data.fill || data.file) {
    const { id, what, boxBytes, partBytes } = data;
    const bytes = data.fill
      ? new TextEncoder().encode(numbersText(data.fill))
      : new Uint8Array(await data.file.arrayBuffer());
    // The bytes as a Blob as well, which the page hands on to runs and saves.
    const blob = new Blob([bytes], { type: 'application/octet-stream' });
    self.postMessage({ id, what, bytes, blob, ...examineInput(bytes, boxBytes, partBytes) }, [bytes.buffer]);
    return;
  }
  if (data.steps) {
    // A run's steps to work out ("load", answered with the step asked for),
    // a step of them ("go"), or none any more ("drop").
    const { session, step } = data;
    try {
      if (data.steps === 'drop') steps = null;
      else {
        if (data.steps === 'load') steps = { session, run: new RunSteps(data) };
        if (steps?.session === session) self.postMessage({ session, step, view: steps.run.view(step) });
      }
    } catch (error) {
      self.postMessage({ session, failure: String(error?.message ?? error) });
    }
    return;
  }
  const { id, program, wasm, args, reads, traceLimit } = data;
  // The input's bytes, or a Blob of them.
  const input = data.input instanceof Blob ? new Uint8Array(await data.input.arrayBuffer()) : data.input;
  self.postMessage({ id, described: describeInput(reads, input) });
  try {
    let module = modules.get(program);
    if (!module) {
      module = await WebAssembly.compile(wasm);
      modules.set(program, module);
    }
    const started = performance.now();
    // The trace of the tree work, when asked for (trace.js).
    const traced = traceLimit ? new TraceCollector(traceLimit) : null;
    const trace = traced && ((piece) => traced.add(piece));
    const result = runModule(module, { args: [program, ...args], input, trace });
    const ms = performance.now() - started;
    const moved = [result.output.buffer];
    const whole = result.output.length === result.outputBytes;
    if (program in drawingFormats) result.drawing = drawingSize(program, result.output, whole);
    // The file "Save the output" saves: made here, as a Blob of megabytes
    // takes the page tens of milliseconds.
    result.saved = new Blob([result.output], { type: 'text/plain' });
    if (traced) {
      const { words, bytes } = traced.result();
      result.trace = { ...readTrace(words), bytes };
      // The steps' worker reads the answers from the output and the input.
      result.trace.output = result.output.slice();
      result.trace.input = input;
      moved.push(words.buffer, result.trace.events.buffer, result.trace.steps.buffer);
      moved.push(result.trace.output.buffer, input.buffer);
    }
    self.postMessage({ id, ms, ...result }, moved);
  } catch (error) {
    self.postMessage({ id, failure: String(error?.message ?? error) });
  }
};

// How many nodes the drawing at the start of a drawing program's output has,
// or why there is none: read here, as a drawing of 10^6 nodes takes the page
// seconds to read.
function drawingSize(program, output, whole) {
  try {
    if (!whole) throw new DrawingError('the output was too long to keep');
    return { nodes: readDrawing(program, new TextDecoder().decode(output)).nodes };
  } catch (error) {
    if (!(error instanceof DrawingError)) throw error;
    return { failure: error.message };
  }
}

// The worker that runs the programs, so that the page stays responsive while
// one works (a stopped run ends this worker). Each module is compiled once.
// Another worker of the same code reads files and fills in numbers as input.
import { describeInput, examineInput, numbersText } from './input.js';
import { readTrace, TraceCollector } from './trace.js';
import { runModule } from './wasi.js';

const modules = new Map();

self.onmessage = async ({ data }) => {
  if (data.fill || data.file) {
    const { id, what, boxBytes, partBytes } = data;
    const bytes = data.fill
      ? new TextEncoder().encode(numbersText(data.fill))
      : new Uint8Array(await data.file.arrayBuffer());
    self.postMessage({ id, what, bytes, ...examineInput(bytes, boxBytes, partBytes) }, [bytes.buffer]);
    return;
  }
  const { id, program, wasm, args, input, reads, traceLimit } = data;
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
    if (traced) {
      const { words, bytes } = traced.result();
      result.trace = { ...readTrace(words), bytes };
      moved.push(words.buffer, result.trace.events.buffer, result.trace.steps.buffer);
    }
    self.postMessage({ id, ms, ...result }, moved);
  } catch (error) {
    self.postMessage({ id, failure: String(error?.message ?? error) });
  }
};

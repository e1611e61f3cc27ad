// The worker that runs the programs, so that the page stays responsive while
// one works (a stopped run ends this worker). Each module is compiled once.
import { runModule } from './wasi.js';

const modules = new Map();

self.onmessage = async ({ data: { id, program, wasm, args, input } }) => {
  try {
    let module = modules.get(program);
    if (!module) {
      module = await WebAssembly.compile(wasm);
      modules.set(program, module);
    }
    const started = performance.now();
    const result = runModule(module, { args: [program, ...args], input });
    const ms = performance.now() - started;
    self.postMessage({ id, ms, ...result }, [result.output.buffer]);
  } catch (error) {
    self.postMessage({ id, failure: String(error?.message ?? error) });
  }
};

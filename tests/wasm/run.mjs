// Runs one test module of the WebAssembly build under node's WASI, on this
// process's own standard input, output and error, and ends with its exit
// status (1 when it traps). Each --dir gives the module a folder of this
// machine under a name of its own. --time writes to FILE, after the run, the
// processor and wall seconds of the run alone, from the module's
// instantiation to its exit (node's start and the module's compilation
// excluded; the processor time is the whole process's, background compiling
// and collecting included), then the bytes of the module's memory at its
// exit, which never shrinks: "CPU WALL BYTES" (bench/report times the
// programs so).
//
//   node run.mjs MODULE [--dir NAME=FOLDER]... [--time FILE] [ARGUMENT]...
import fs from 'node:fs';
import { WASI } from 'node:wasi';

const [module, ...rest] = process.argv.slice(2);
const preopens = {};
let timeFile = null;
while (rest[0] === '--dir' || rest[0] === '--time') {
  if (rest[0] === '--time') timeFile = rest[1];
  else {
    const [name, folder] = rest[1].split('=');
    preopens[name] = folder;
  }
  rest.splice(0, 2);
}
const wasi = new WASI({ version: 'preview1', args: [module, ...rest], env: {}, preopens, returnOnExit: true });
try {
  const compiled = new WebAssembly.Module(fs.readFileSync(module));
  const cpu = process.cpuUsage();
  const wall = process.hrtime.bigint();
  const instance = new WebAssembly.Instance(compiled, wasi.getImportObject());
  process.exitCode = wasi.start(instance) ?? 0;
  if (timeFile) {
    const { user, system } = process.cpuUsage(cpu);
    const seconds = Number(process.hrtime.bigint() - wall) / 1e9;
    const bytes = instance.exports.memory.buffer.byteLength;
    fs.writeFileSync(timeFile, `${(user + system) / 1e6} ${seconds} ${bytes}\n`);
  }
} catch (error) {
  console.error(`${module}: ${error.message}`);
  process.exitCode = 1;
}

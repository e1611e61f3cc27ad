// Runs one test module of the WebAssembly build under node's WASI, on this
// process's own standard input, output and error, and ends with its exit
// status (1 when it traps). Each --dir gives the module a folder of this
// machine under a name of its own.
//
//   node run.mjs MODULE [--dir NAME=FOLDER]... [ARGUMENT]...
import fs from 'node:fs';
import { WASI } from 'node:wasi';

const [module, ...rest] = process.argv.slice(2);
const preopens = {};
while (rest[0] === '--dir') {
  const [name, folder] = rest[1].split('=');
  preopens[name] = folder;
  rest.splice(0, 2);
}
const wasi = new WASI({ version: 'preview1', args: [module, ...rest], env: {}, preopens, returnOnExit: true });
try {
  const instance = new WebAssembly.Instance(new WebAssembly.Module(fs.readFileSync(module)), wasi.getImportObject());
  process.exitCode = wasi.start(instance) ?? 0;
} catch (error) {
  console.error(`${module}: ${error.message}`);
  process.exitCode = 1;
}

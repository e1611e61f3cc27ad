// The page's own WASI layer (web/src/wasi.js), through which the page runs
// every program, against the native programs: each program's example, an
// empty input, --help, --version and an ignored argument must give the same
// standard output, standard error and exit status.
//
//   node page-runner.mjs MODULES-DIR NATIVE-BIN EXAMPLES-DIR
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { runModule } from '../../web/src/wasi.js';

const [modulesDir, nativeBin, examplesDir] = process.argv.slice(2);
let passed = 0;
let failed = 0;
const names = fs
  .readdirSync(modulesDir)
  .filter((f) => f.endsWith('.wasm'))
  .map((f) => f.slice(0, -5));
for (const name of names) {
  const module = new WebAssembly.Module(fs.readFileSync(path.join(modulesDir, `${name}.wasm`)));
  const example = fs.readFileSync(path.join(examplesDir, `${name}.txt`));
  for (const [args, input] of [
    [[], example],
    [[], Buffer.alloc(0)],
    [['--help'], Buffer.alloc(0)],
    [['--version'], Buffer.alloc(0)],
    [['data.txt'], example],
  ]) {
    const page = runModule(module, { args: [name, ...args], input: new Uint8Array(input) });
    const native = spawnSync(path.join(nativeBin, name), args, { input });
    const same =
      Buffer.from(page.output).equals(native.stdout) &&
      page.errors === native.stderr.toString() &&
      page.status === native.status;
    if (same) ++passed;
    else {
      ++failed;
      console.log(`FAIL ${name} ${args.join(' ')} on ${JSON.stringify(input.toString().slice(0, 80))}:`);
      console.log(
        `  page:   status ${page.status}, ${JSON.stringify(new TextDecoder().decode(page.output).slice(0, 300))}, errors ${JSON.stringify(page.errors)}`,
      );
      console.log(
        `  native: status ${native.status}, ${JSON.stringify(native.stdout.toString().slice(0, 300))}, errors ${JSON.stringify(native.stderr.toString())}`,
      );
    }
  }
}
console.log(`page runner: ${passed} passed, ${failed} failed`);
process.exitCode = failed === 0 && passed > 0 ? 0 : 1;

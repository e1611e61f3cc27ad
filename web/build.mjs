// Builds the page: one self-contained HTML file that holds every program's
// WebAssembly module, its usage text (from its own --help), its example input
// (examples/NAME.txt) and the page's code, bundled with esbuild. It opens
// straight from disk as well as from the server (serve.mjs).
//
//   node web/build.mjs MODULES-DIR OUTPUT-FILE
//
// MODULES-DIR holds NAME.wasm for every program (bin/ of the WebAssembly
// build); a program is a source in split/ or measure/, named after its file.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { runModule } from './src/wasi.js';

const esbuild = await import('esbuild').catch(() => {
  console.error('web/build.mjs: esbuild is missing: web/serve --build installs it (npm ci)');
  process.exit(1);
});

const web = path.dirname(fileURLToPath(import.meta.url));
const root = path.dirname(web);
const [modulesDir, outputFile] = process.argv.slice(2);
if (!modulesDir || !outputFile) {
  console.error('usage: node web/build.mjs MODULES-DIR OUTPUT-FILE');
  process.exit(2);
}

const programs = [];
for (const family of ['split', 'measure']) {
  const names = fs
    .readdirSync(path.join(root, family))
    .filter((f) => f.endsWith('.cpp'))
    .map((f) => f.slice(0, -4))
    .sort();
  for (const name of names) {
    const wasm = fs.readFileSync(path.join(modulesDir, `${name}.wasm`));
    const help = runModule(new WebAssembly.Module(wasm), { args: [name, '--help'], input: new Uint8Array() });
    const usage = new TextDecoder().decode(help.output);
    if (help.status !== 0) throw new Error(`${name} --help ended with status ${help.status}`);
    // The program's own text lies between the first two blank lines; its
    // first line is the summary.
    const summary = usage.split('\n\n')[1]?.split('\n')[0];
    if (!summary) throw new Error(`${name} --help has no summary line`);
    const example = fs.readFileSync(path.join(root, 'examples', `${name}.txt`), 'utf8');
    programs.push({ name, family, summary, usage, example, wasmBase64: wasm.toString('base64') });
  }
}

async function bundle(entry) {
  const result = await esbuild.build({
    entryPoints: [path.join(web, 'src', entry)],
    bundle: true,
    format: 'iife',
    target: 'es2020',
    write: false,
    logLevel: 'warning',
  });
  // Nothing in the code may end the script element that holds it.
  return result.outputFiles[0].text.replaceAll('</script', '<\\/script');
}

const page = fs
  .readFileSync(path.join(web, 'src', 'index.html'), 'utf8')
  .split('/*STYLE*/')
  .join(fs.readFileSync(path.join(web, 'src', 'style.css'), 'utf8').replaceAll('</style', '<\\/style'))
  .split('/*PROGRAMS*/')
  .join(JSON.stringify(programs).replaceAll('</', '<\\/'))
  .split('/*WORKER*/')
  .join(await bundle('worker.js'))
  .split('/*MAIN*/')
  .join(await bundle('main.js'));
fs.mkdirSync(path.dirname(outputFile), { recursive: true });
fs.writeFileSync(outputFile, page);
console.log(`${outputFile}: ${programs.length} programs, ${(page.length / 1024).toFixed(0)} KiB`);

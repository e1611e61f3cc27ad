// The host of the WebAssembly build's test runs: one node process that runs
// the programs' modules under node's WASI for many runs, so that a run does
// not pay for starting node (ten times the run itself). It is started by the
// first `wasi-run` that finds none listening (tests/web/wasi-run.cpp) and ends
// by itself after a few seconds without work.
//
//   node wasi-host.mjs SOCKET LOG
//
// SOCKET is an abstract Unix socket name (without its leading NUL). A client
// sends one line, {"pid": PID, "module": PATH, "args": [...]} as JSON, and gets
// one line back: "exit STATUS", or "trap MESSAGE" when the module trapped. The
// program reads and writes the client's own standard input, output and error,
// opened here through /proc/PID/fd: the very pipes a test gave the client, so
// a read waits for bytes that have not arrived yet, as a native program's
// read does, and the end of input is the end of the client's input.
//
// Each run takes place in a worker thread with a small stack, which is
// terminated when its client goes away (a test that timed out kills it).
// Modules are compiled once per worker and compiled again when their file
// changes.
import fs from 'node:fs';
import net from 'node:net';
import { Worker, isMainThread, parentPort } from 'node:worker_threads';
import { WASI } from 'node:wasi';

// Stack of a worker, in MiB: enough for the host's own calls, too little
// for a walk whose depth grew with an unbalanced tree.
const workerStackMb = 0.5;
const idleMs = 5000;

if (isMainThread) serve(process.argv[2], process.argv[3]);
else parentPort.on('message', (job) => parentPort.postMessage(run(job)));

// Node's WASI object is released by the collector once unreachable; when that
// happens inside a WASI call of a later run, node aborts (seen with node 20).
// So the objects of finished runs are kept, and released together by a full
// collection between two runs: after every 32 runs, or after a run that grew
// its memory (whose collection cannot wait).
const finished = [];

// In a worker: one run of a module on the given descriptors.
function run({ module, args, fds }) {
  const wasi = new WASI({
    version: 'preview1',
    args,
    env: {},
    stdin: fds[0],
    stdout: fds[1],
    stderr: fds[2],
    returnOnExit: true,
  });
  finished.push(wasi);
  let reply;
  let memoryBytes = 0;
  try {
    const instance = new WebAssembly.Instance(compiled(module), wasi.getImportObject());
    reply = `exit ${wasi.start(instance) ?? 0}`;
    memoryBytes = instance.exports.memory.buffer.byteLength;
  } catch (error) {
    reply = `trap ${String(error.message).replace(/\n/g, ' ')}`;
  }
  if (finished.length >= 32 || memoryBytes > 16 << 20) {
    finished.length = 0;
    gc();
  }
  return reply;
}

const modules = new Map();
function compiled(path) {
  const { mtimeMs, size } = fs.statSync(path);
  const known = modules.get(path);
  if (known && known.mtimeMs === mtimeMs && known.size === size) return known.module;
  const module = new WebAssembly.Module(fs.readFileSync(path));
  modules.set(path, { mtimeMs, size, module });
  return module;
}

function serve(socketName, logPath) {
  const log = (line) => fs.appendFileSync(logPath, `${new Date().toISOString()} ${line}\n`);
  const idle = [];
  let busy = 0;
  let idleTimer = null;
  const worker = () =>
    idle.pop() ?? new Worker(new URL(import.meta.url), { resourceLimits: { stackSizeMb: workerStackMb } });
  const settle = () => {
    clearTimeout(idleTimer);
    if (busy === 0) idleTimer = setTimeout(() => process.exit(0), idleMs);
  };
  process.on('exit', (code) => {
    const { userCPUTime, systemCPUTime } = process.resourceUsage();
    const seconds = ((userCPUTime + systemCPUTime) / 1e6).toFixed(1);
    log(`host ${process.pid} ends with status ${code} (${busy} busy), ${seconds} s of processor time`);
  });

  const server = net.createServer((socket) => {
    ++busy;
    settle();
    let request = '';
    socket.setEncoding('utf8');
    socket.on('data', (chunk) => {
      request += chunk;
      if (!request.includes('\n')) return;
      socket.removeAllListeners('data');
      let job;
      try {
        job = JSON.parse(request);
      } catch {
        socket.end('trap the request is not JSON\n');
        return;
      }
      start(socket, job);
    });
    socket.on('error', () => {});
    socket.on('close', () => {
      --busy;
      settle();
    });
  });

  // A file is read from its start and written at its end (opened afresh, the
  // descriptor does not share the client's offset); pipes and terminals are
  // simply read and written.
  const writeFlags = fs.constants.O_WRONLY | fs.constants.O_APPEND;
  function start(socket, { pid, module, args }) {
    let fds;
    try {
      fds = [0, 1, 2].map((n) =>
        fs.openSync(`/proc/${pid}/fd/${n}`, n === 0 ? fs.constants.O_RDONLY : writeFlags),
      );
    } catch (error) {
      socket.end(`trap cannot open the standard streams of ${pid}: ${error.message}\n`);
      return;
    }
    const closeAll = () => fds.splice(0).forEach((fd) => fs.closeSync(fd));
    const w = worker();
    const gone = () => {
      log(`client ${pid} went away during ${module}: worker ended`);
      w.removeAllListeners('message').removeAllListeners('error');
      w.terminate().then(closeAll);
    };
    const answer = (reply, reuse) => {
      socket.off('close', gone);
      w.removeAllListeners('message').removeAllListeners('error');
      closeAll();
      if (reuse) idle.push(w);
      socket.end(`${reply}\n`);
    };
    socket.once('close', gone);
    w.once('message', (reply) => answer(reply, true));
    w.once('error', (error) => answer(`trap ${error.message}`, false));
    w.postMessage({ module, args, fds });
  }

  server.on('error', (error) => {
    // Another host got the name first: its clients are served there.
    if (error.code !== 'EADDRINUSE') log(`host: ${error.message}`);
    process.exit(0);
  });
  server.listen(`\0${socketName}`, () => log(`host ${process.pid} listening`));
  settle();
}

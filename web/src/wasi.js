// Runs a program of the suite, a WebAssembly module built for WASI, in the
// page: its standard input is the bytes given, its standard output and error
// are collected, its exit status is what it passes to proc_exit (or 0 when
// main returns). The programs ask the system for nothing more than reading,
// writing and their arguments; any other call is answered "not supported".
//
// Standard output is kept up to `keep` bytes; beyond that it is counted only
// (a sorted list of 10^5 keys draws a picture of 10 GB). With `trace`, the
// program may write the trace of its tree work to descriptor 3: `trace` gets
// each piece written there (a view of the module's memory, to be copied).

const ENOSYS = 52;
const EBADF = 8;
const SUCCESS = 0;

class Exit {
  constructor(status) {
    this.status = status;
  }
}

export function runModule(module, { args, input, keep = 64 << 20, trace = null }) {
  let memory = null;
  const view = () => new DataView(memory.buffer);
  const bytes = () => new Uint8Array(memory.buffer);
  const encoded = args.map((a) => new TextEncoder().encode(`${a}\0`));
  let read = 0;
  const output = { chunks: [], kept: 0, total: 0 };
  const errors = [];

  // Calls each buffer of an iovec array at `iovs` with its address and length.
  const eachBuffer = (iovs, count, use) => {
    let done = 0;
    for (let i = 0; i < count; ++i) {
      const address = view().getUint32(iovs + 8 * i, true);
      const length = view().getUint32(iovs + 8 * i + 4, true);
      const n = use(address, length);
      done += n;
      if (n < length) break;
    }
    return done;
  };

  const system = {
    args_sizes_get(countAt, sizeAt) {
      view().setUint32(countAt, encoded.length, true);
      view().setUint32(
        sizeAt,
        encoded.reduce((sum, a) => sum + a.length, 0),
        true,
      );
      return SUCCESS;
    },
    args_get(pointersAt, textAt) {
      for (const [i, a] of encoded.entries()) {
        view().setUint32(pointersAt + 4 * i, textAt, true);
        bytes().set(a, textAt);
        textAt += a.length;
      }
      return SUCCESS;
    },
    fd_read(fd, iovs, count, doneAt) {
      if (fd !== 0) return EBADF;
      const n = eachBuffer(iovs, count, (address, length) => {
        const piece = input.subarray(read, read + length);
        bytes().set(piece, address);
        read += piece.length;
        return piece.length;
      });
      view().setUint32(doneAt, n, true);
      return SUCCESS;
    },
    fd_write(fd, iovs, count, doneAt) {
      if (fd === 3 && trace) {
        const n = eachBuffer(iovs, count, (address, length) => {
          if (length > 0) trace(bytes().subarray(address, address + length));
          return length;
        });
        view().setUint32(doneAt, n, true);
        return SUCCESS;
      }
      if (fd !== 1 && fd !== 2) return EBADF;
      const n = eachBuffer(iovs, count, (address, length) => {
        const piece = bytes().slice(address, address + length);
        if (fd === 2) errors.push(piece);
        else {
          output.total += length;
          const room = Math.max(0, keep - output.kept);
          if (room > 0) output.chunks.push(room >= length ? piece : piece.subarray(0, room));
          output.kept += Math.min(room, length);
        }
        return length;
      });
      view().setUint32(doneAt, n, true);
      return SUCCESS;
    },
    proc_exit(status) {
      throw new Exit(status);
    },
  };
  const imports = {};
  for (const { module: from, name, kind } of WebAssembly.Module.imports(module)) {
    if (kind !== 'function') continue;
    imports[from] ??= {};
    imports[from][name] = (from === 'wasi_snapshot_preview1' && system[name]) || (() => ENOSYS);
  }
  const instance = new WebAssembly.Instance(module, imports);
  memory = instance.exports.memory;
  let status = 0;
  try {
    instance.exports._start();
  } catch (thrown) {
    if (!(thrown instanceof Exit)) throw thrown;
    status = thrown.status;
  }
  return {
    status,
    output: join(output.chunks, output.kept),
    outputBytes: output.total,
    errors: new TextDecoder().decode(join(errors)),
  };
}

function join(chunks, size = chunks.reduce((sum, c) => sum + c.length, 0)) {
  const all = new Uint8Array(size);
  let at = 0;
  for (const c of chunks) {
    all.set(c, at);
    at += c.length;
  }
  return all;
}

// The web page's reader of drawings (web/src/drawing.js) on the output of
// every drawing program for random trees: the tree it reads back must be the
// tree the reference builds, and drawing that tree again must give the very
// text it read.
//
//   node drawings.mjs DRAWN-TREES BIN
//
// DRAWN-TREES is the program that runs the drawing programs in BIN and writes
// the records (drawn-trees.cpp).
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { drawTree, readDrawing } from '../../web/src/drawing.js';

const [generator, bin] = process.argv.slice(2);
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'drawings-'));
const file = path.join(folder, 'records');
try {
  process.stdout.write(execFileSync(generator, [bin, file]));
  const records = fs.readFileSync(file, 'latin1');
  let passed = 0;
  let failed = 0;
  const fail = (program, why, output) => {
    if (++failed <= 5)
      console.log(`FAIL ${program}: ${why}\n--- output\n${JSON.stringify(output.slice(0, 2000))}`);
  };
  for (let at = 0; at < records.length;) {
    const header = records.slice(at, records.indexOf('\n', at)).split(' ');
    at += header.join(' ').length + 1;
    const [program, shapeLength, outputLength] = [header[0], Number(header[1]), Number(header[2])];
    const expected = records.slice(at, at + shapeLength);
    at += shapeLength + 1;
    const output = records.slice(at, at + outputLength);
    at += outputLength + 1;
    let drawing;
    try {
      drawing = readDrawing(program, output);
    } catch (error) {
      fail(program, `not read: ${error.message}`, output);
      continue;
    }
    const got = shape(drawing.tree);
    if (got !== expected)
      fail(program, `read ${got.slice(0, 300)}, expected ${expected.slice(0, 300)}`, output);
    else if (drawTree(program, drawing.tree) !== output.slice(drawing.start, drawing.end))
      fail(program, 'drawn again, the tree gives other text', output);
    else ++passed;
  }
  console.log(`drawings: ${passed} passed, ${failed} failed`);
  process.exitCode = failed === 0 && passed > 0 ? 0 : 1;
} finally {
  fs.rmSync(folder, { recursive: true, force: true });
}

// The shape of a tree as drawn-trees writes it, without recursion.
function shape(tree) {
  const parts = [];
  const pending = [tree];
  while (pending.length > 0) {
    const item = pending.pop();
    if (typeof item === 'string') parts.push(item);
    else if (item === null) parts.push('-');
    else pending.push(')', item.right, ',', item.left, `${item.text}(`);
  }
  return parts.join('');
}

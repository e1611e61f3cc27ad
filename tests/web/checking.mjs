// What the browser tests share: checks that count and report failures, and
// the exit status they make.
let passed = 0;
let failed = 0;

export function check(what, ok, detail = '') {
  if (ok) ++passed;
  else {
    ++failed;
    console.log(`FAIL ${what}${detail ? `: ${detail}` : ''}`);
  }
}

// Prints the counts under `name`; the run fails on any failure, or when
// nothing was checked.
export function report(name) {
  console.log(`${name}: ${passed} passed, ${failed} failed`);
  process.exitCode = failed === 0 && passed > 0 ? 0 : 1;
}

// An output set against another, byte by byte: where the first difference
// lies (its byte offset, line and column, both from 1, the column counted in
// bytes), or null when the two agree. The work goes `slice` bytes at a time;
// between slices it awaits `pause()`, and gives undefined when that answers
// false (the comparison is no longer wanted). Two outputs of up to `slice`
// bytes are compared with no pause.
export async function firstDifference(ours, theirs, slice, pause) {
  const length = Math.min(ours.length, theirs.length);
  let at = 0;
  for (let end = Math.min(length, slice); ; end = Math.min(length, end + slice)) {
    while (at < end && ours[at] === theirs[at]) ++at;
    if (at < end || end === length) break;
    if (!(await pause())) return undefined;
  }
  if (at === ours.length && at === theirs.length) return null;
  let line = 1;
  let lineStart = 0;
  for (let from = 0; ; ) {
    const end = Math.min(at, from + slice);
    for (let i = ours.indexOf(10, from); i >= 0 && i < end; i = ours.indexOf(10, i + 1)) {
      ++line;
      lineStart = i + 1;
    }
    if (end === at) break;
    from = end;
    if (!(await pause())) return undefined;
  }
  return { at, line, column: at - lineStart + 1, lineStart };
}

// The line of `bytes` that starts at `start`, with its line end, as text.
export function lineAt(bytes, start) {
  let end = bytes.indexOf(10, start);
  end = end < 0 ? bytes.length : end + 1;
  return bytes.subarray(start, end);
}

// What a byte is, for telling: a character, or the end of the output.
export function describeByte(bytes, at) {
  if (at >= bytes.length) return 'the end of the output';
  const byte = bytes[at];
  const named = { 9: 'a tab', 10: 'a line end', 13: 'a carriage return', 32: 'a space' }[byte];
  if (named) return named;
  if (byte >= 33 && byte < 127) return `"${String.fromCharCode(byte)}"`;
  return `the byte 0x${byte.toString(16).padStart(2, '0')}`;
}

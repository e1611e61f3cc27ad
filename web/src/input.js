// The page's work on input bytes, done in workers (a million numbers take
// seconds to write out and to look through): numbers filled in, the text the
// box shows of any input and how it differs from the bytes, and what an input
// holds, as the Runs table tells it.

// Numbers in the shape a program reads: a count first, on a line of its own,
// for the programs that read a count, a 0 at the end for the others. Random
// numbers are any 32-bit value but 0, ascending ones count from 1.
export function numbersText({ n, ascending, countFirst }) {
  const numbers = new Array(n);
  const random = new Uint32Array(n);
  if (!ascending)
    for (let at = 0; at < n; at += 16384)
      crypto.getRandomValues(random.subarray(at, Math.min(n, at + 16384)));
  for (let i = 0; i < n; ++i) numbers[i] = ascending ? i + 1 : random[i] | 0 || 1;
  if (!countFirst) numbers.push(0);
  // Sixteen numbers a line: a text area lays out short lines much faster.
  const lines = [];
  for (let at = 0; at < numbers.length; at += 16) lines.push(numbers.slice(at, at + 16).join(' '));
  return `${countFirst ? `${n}\n` : ''}${lines.join('\n')}\n`;
}

// White space as the programs skip it: space, tab, line feed, vertical tab,
// form feed, carriage return.
export const isSpace = (b) => b === 0x20 || (b >= 0x09 && b <= 0x0d);
const isDigit = (b, hex) =>
  (b >= 0x30 && b <= 0x39) || (hex && ((b >= 0x61 && b <= 0x66) || (b >= 0x41 && b <= 0x46)));

// Whether bytes[start, end) are a number: an optional sign, then digits
// (with `hex`, an optional 0x and hexadecimal digits).
function isNumber(bytes, start, end, hex) {
  let at = bytes[start] === 0x2b || bytes[start] === 0x2d ? start + 1 : start;
  if (hex && bytes[at] === 0x30 && (bytes[at + 1] | 0x20) === 0x78 && at + 2 < end) at += 2;
  if (at === end) return false;
  for (; at < end; ++at) if (!isDigit(bytes[at], hex)) return false;
  return true;
}

// What `bytes` holds for `program` ({ countFirst, firstHex }): the numbers
// up to the first word that is not one (where reading stops), the count N
// apart for the programs that read one, e.g. "N = 9, then 9 numbers", "8
// numbers, then text".
export function describeInput({ countFirst, firstHex }, bytes) {
  let numbers = 0;
  let count = null;
  let text = false;
  for (let at = 0; at < bytes.length;) {
    while (at < bytes.length && isSpace(bytes[at])) ++at;
    if (at === bytes.length) break;
    const start = at;
    while (at < bytes.length && !isSpace(bytes[at])) ++at;
    if (!isNumber(bytes, start, at, firstHex && numbers === 0 && count === null)) {
      text = true;
      break;
    }
    if (countFirst && count === null) count = new TextDecoder().decode(bytes.subarray(start, at));
    else ++numbers;
  }
  const counted = (k) => `${k.toLocaleString('en')} number${k === 1 ? '' : 's'}`;
  const parts = [];
  if (count !== null) parts.push(`N = ${count}`, `then ${counted(numbers)}`);
  else if (numbers > 0 || !text) parts.push(counted(numbers));
  if (text) parts.push(parts.length > 0 ? 'then text' : 'text');
  return parts.join(', ');
}

// Where the part of `bytes` a box shows ends: all of them up to `boxBytes`,
// else the last white space in the first `partBytes` (or there, when there
// is none). A box of megabytes takes the page a second to lay out.
export function shownEnd(bytes, boxBytes, partBytes) {
  if (bytes.length <= boxBytes) return bytes.length;
  let end = partBytes;
  while (end > 0 && !isSpace(bytes[end - 1])) --end;
  return end || partBytes;
}

// The text the box shows of `bytes` (as UTF-8, a byte-order mark left out,
// bytes that are not UTF-8 shown as U+FFFD; past `boxBytes`, only the first
// `partBytes`, up to white space), and how it differs from them: also in the
// line ends, which a text area keeps as line feeds only. No differences: the
// text is the bytes.
export function examineInput(bytes, boxBytes, partBytes) {
  const part = bytes.subarray(0, shownEnd(bytes, boxBytes, partBytes));
  const starts = (...mark) => mark.every((b, i) => bytes[i] === b);
  const differences = [];
  if (part.length < bytes.length)
    differences.push(`only its first ${part.length.toLocaleString('en')} bytes are shown`);
  if (starts(0xef, 0xbb, 0xbf))
    differences.push('it begins with a UTF-8 byte-order mark (EF BB BF), not shown');
  if (starts(0xff, 0xfe) || starts(0xfe, 0xff))
    differences.push('it looks like UTF-16 text, a form the programs do not read');
  try {
    new TextDecoder('utf-8', { fatal: true }).decode(bytes);
  } catch {
    differences.push('bytes that are not UTF-8 text show as �');
  }
  if (bytes.includes(0x0d)) differences.push('carriage returns (CR) show as line ends');
  return { text: new TextDecoder().decode(part), differences };
}

// Output text with its white space made visible: a tab as "→" filling the
// columns up to the next tab stop (every 8 columns), a space as "·", a line
// end as "↵" before it. Gives HTML: with `markup`, the marks in spans of class
// "ws" (so that they can be told from the text), else as plain characters.
// With `oneLine`, a tab is one "→" and a line end only its mark: the whole
// text on one line.
export function visibleText(text, { markup, oneLine = false }) {
  const mark = markup ? (m) => `<span class="ws">${m}</span>` : (m) => m;
  const parts = [];
  let column = 0;
  for (const c of text) {
    if (c === '\t') {
      const width = oneLine ? 1 : 8 - (column % 8);
      parts.push(mark('→' + ' '.repeat(width - 1)));
      column += width;
    } else if (c === ' ') {
      parts.push(mark('·'));
      ++column;
    } else if (c === '\n') {
      parts.push(mark('↵'), oneLine ? '' : '\n');
      column = 0;
    } else if (c === '\r') {
      parts.push(mark('␍'));
      ++column;
    } else {
      parts.push(c === '<' ? '&lt;' : c === '&' ? '&amp;' : c === '>' ? '&gt;' : c);
      ++column;
    }
  }
  return parts.join('');
}

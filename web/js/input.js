// The input: the text area, the address that carries it, a file's text, the bundled examples, and the buttons that select an input line.
import { $, state } from './state.js';
import { el, fmt, t } from './text.js';

const LINK_LIMIT = 1000000;    // longer inputs are not kept in the address
const LINE_BUTTONS = 10;       // line numbers listed per warning

export const inputBox = $('input');
// The bundled examples (examples/*.txt, put in by web/pack.js): file name -> text, sorted by name.
export const exampleTexts = JSON.parse($('example-texts').textContent || '{}');

// What a link's fragment may say: the input, or the settings of a new
// exercise (generate.js), and the mode.
const ADDRESS_KEYS = ['input', 'mode', 'seed', 'want', 'attributes', 'schemas', 'dependencies', 'names', 'lang'];

// The fragment's parameters, key -> its text as written. The page writes
// each value encoded; a raw "&" inside a hand-made link's input stays with
// the input.
export function addressParams() {
  const params = new Map();
  let last = null;
  for (const piece of location.hash.slice(1).split('&')) {
    const eq = piece.indexOf('=');
    const key = eq < 0 ? null : piece.slice(0, eq);
    if (key !== null && ADDRESS_KEYS.includes(key) && !params.has(key)) {
      params.set(key, piece.slice(eq + 1));
      last = key;
    } else if (last !== null) {
      params.set(last, params.get(last) + '&' + piece);
    }
  }
  return params;
}

// {text} from an input= link, {broken: true} when it cannot be decoded, else null.
export function inputFromAddress(params = addressParams()) {
  const written = params.get('input');
  if (written === undefined) return null;
  try { return { text: decodeURIComponent(written) }; } catch (e) { return { broken: true }; }
}

// The input in the address; or, while it is the exercise made here last, the
// settings that make it again; and the mode when it is not the default. The
// answers never go into a link.
export function keepInAddress(text) {
  if (state.keepBrokenLink) return;
  let fragment = '';
  const generated = Boolean(state.generated && state.generated.text === text);
  if ($('share').dataset.i18n !== (generated ? 'share_seed' : 'share')) {
    $('share').dataset.i18n = generated ? 'share_seed' : 'share';
    $('share').textContent = t($('share').dataset.i18n);
  }
  if (generated) {
    fragment = state.generated.fragment;
    $('share').hidden = false;
  } else {
    const encoded = encodeURIComponent(text);
    if (encoded.length <= LINK_LIMIT) fragment = 'input=' + encoded;
    $('share').hidden = encoded.length > LINK_LIMIT;
  }
  if (state.mode === 'practise') fragment += (fragment ? '&' : '') + 'mode=practise';
  const url = location.href.split('#')[0] + (fragment ? '#' + fragment : '');
  if (url === location.href) return;
  try { history.replaceState(null, '', url); } catch (e) { location.replace(url); }
}

// In practise mode the input is the exercise, to be read whole: its box
// grows to show every line (up to 30); elsewhere it keeps its own height.
export function fitInput() {
  inputBox.style.height = '';
  if (state.mode !== 'practise') return;
  const lines = inputBox.value.split('\n').length;
  if (lines > 30 || inputBox.scrollHeight <= inputBox.clientHeight) return;
  const border = inputBox.offsetHeight - inputBox.clientHeight;
  inputBox.style.height = inputBox.scrollHeight + border + 'px';
}

// Puts `text` in place of the input, to be checked. Work typed by hand that
// this replaces can be brought back (#undo) until something else replaces it.
export function replaceInput(text, file) {
  const previous = inputBox.value;
  if (previous.trim() !== '' && previous !== state.lastLoaded && previous !== text) {
    $('restore').hidden = false;
    $('restore').dataset.text = previous;
  }
  inputBox.value = text;
  state.lastLoaded = inputBox.value;
  state.fileInput = file ? { ...file, text: inputBox.value } : null;
  $('link-error').hidden = true;
  state.keepBrokenLink = false;
}

// Brings back the work typed by hand that an example or a file replaced, to be checked.
export function restoreTyped() {
  const text = $('restore').dataset.text || '';
  $('restore').hidden = true;
  $('examples').value = '';
  inputBox.value = text;
  state.lastLoaded = null;
  state.fileInput = null;
}

// A link that could not be read: said so, and the input left empty.
export function showBrokenLink() {
  $('link-error').hidden = false;
  state.keepBrokenLink = true;
  inputBox.value = '';
  state.lastLoaded = null;
  state.fileInput = null;
}

// Selects input line n (1-based) in the text area and scrolls it into view.
export function selectLine(n) {
  const lines = inputBox.value.split('\n');
  const index = Math.min(Math.max(n, 1), lines.length) - 1;
  let start = 0;
  for (let i = 0; i < index; i++) start += lines[i].length + 1;
  inputBox.focus();
  inputBox.setSelectionRange(start, start + lines[index].length);
  const lineHeight = parseFloat(getComputedStyle(inputBox).lineHeight) || 20;
  inputBox.scrollTop = Math.max(0, index * lineHeight - inputBox.clientHeight / 2);
}

// A file's text for the text area: UTF-8 when the whole file is; otherwise
// line by line, each line UTF-8 if it is, else the Central European code
// page, the usual other encoding here.
export function decodeFile(bytes) {
  const utf8 = new TextDecoder('utf-8', { fatal: true, ignoreBOM: true });
  try { return utf8.decode(bytes); } catch (e) { /* decoded by lines below */ }
  const cp1250 = new TextDecoder('windows-1250', { ignoreBOM: true });
  const parts = [];
  let start = 0;
  while (start <= bytes.length) {
    let end = bytes.indexOf(10, start);
    if (end < 0) end = bytes.length;
    const line = bytes.subarray(start, end);
    try { parts.push(utf8.decode(line)); } catch (e) { parts.push(cp1250.decode(line)); }
    start = end + 1;
  }
  return parts.join('\n');
}

export function lineButton(n) {
  const button = el('button', { type: 'button', class: 'line', 'data-line': n, 'aria-label': t('line_label', { n }) },
                    t('line_number', { n }));
  button.addEventListener('click', () => selectLine(n));
  return button;
}

// "line 5", "lines 5, 8, 9": each number selects its line; then the
// `labels` of the lines (the dependencies read from them: F2, F4), if any.
export function lineList(lines, labels = []) {
  const shown = lines.slice(0, LINE_BUTTONS);
  const buttons = [];
  shown.forEach((n, i) => { if (i) buttons.push(', '); buttons.push(lineButton(n)); });
  if (lines.length > shown.length) buttons.push(', …');
  const named = labels.length ? [' ', el('span', { class: 'dep-name' }, '(' + labels.join(', ') + ')')] : [];
  return el('span', { class: 'where' }, ...fmt('line_list', { count: lines.length, list: buttons }), ...named, ':');
}

// The page itself: input, address and file, the engine's call, and the explanation it returns drawn section by section.
'use strict';
// The core (compiled to WebAssembly) reads the input, runs the chase and
// returns its explanation as JSON in the chosen language; this script only
// draws it. The tableau after step k is the initial one with the first k
// steps applied.

const $ = (id) => document.getElementById(id);
const inputBox = $('input');
const DELAY_MS = 300;          // pause in typing before a check
const LINK_LIMIT = 1000000;    // longer inputs are not kept in the address
const LINE_BUTTONS = 10;       // line numbers listed per warning

let ready = false;      // the WebAssembly core has started
let timer = 0;          // pending debounced check
let lastCheckMs = 0;    // how long the last check took: slow checks wait longer for typing to pause
let mainView = null;    // the decomposition's chase on screen
let impliesView = null; // the implication test's chase on screen
let shownResult = null; // the explanation on screen
let shownText = '';     // the input it explains
let lastLoaded = null;  // the text an example, a file or a link put in, until it is edited
let fileInput = null;   // {bytes, text, name}: a file's bytes, checked as read while the text is unchanged
let keepBrokenLink = false;  // a link that could not be read stays in the address until the input is edited
let handoutFor = null;  // the explanation the printed handout was built for
let firstVerdict = true;
let firstLook = true;   // the next explanation is the page's first: a first look
// The bundled examples (examples/*.txt, put in by web/pack.js): file name -> text, sorted by name.
const exampleTexts = JSON.parse($('example-texts').textContent || '{}');

// --- input and address ---------------------------------------------------

// {text} from a #input= link, {broken: true} when it cannot be decoded, else null.
function inputFromAddress() {
  const hash = location.hash;
  if (!hash.startsWith('#input=')) return null;
  try { return { text: decodeURIComponent(hash.slice(7)) }; } catch (e) { return { broken: true }; }
}

function keepInAddress(text) {
  if (keepBrokenLink) return;
  const encoded = encodeURIComponent(text);
  const url = location.href.split('#')[0] + (encoded.length <= LINK_LIMIT ? '#input=' + encoded : '');
  $('share').hidden = encoded.length > LINK_LIMIT;
  if (url === location.href) return;
  try { history.replaceState(null, '', url); } catch (e) { location.replace(url); }
}

// Puts `text` in place of the input. Work typed by hand that this replaces
// can be brought back (#undo) until something else replaces it.
function replaceInput(text, file) {
  const previous = inputBox.value;
  if (previous.trim() !== '' && previous !== lastLoaded && previous !== text) {
    $('restore').hidden = false;
    $('restore').dataset.text = previous;
  }
  inputBox.value = text;
  lastLoaded = inputBox.value;
  fileInput = file ? { ...file, text: inputBox.value } : null;
  $('link-error').hidden = true;
  keepBrokenLink = false;
  check();
}

function restoreTyped() {
  const text = $('restore').dataset.text || '';
  $('restore').hidden = true;
  $('examples').value = '';
  inputBox.value = text;
  lastLoaded = null;
  fileInput = null;
  check();
  inputBox.focus();
}

function scheduleCheck() {
  clearTimeout(timer);
  timer = setTimeout(check, Math.min(2000, Math.max(DELAY_MS, 2 * lastCheckMs)));
}

function check() {
  clearTimeout(timer);
  if (!ready) return;
  const text = inputBox.value;
  if (firstVerdict) {
    // Rewriting the address costs the start more than 10 ms: after the first paint.
    requestAnimationFrame(() => setTimeout(() => { if (inputBox.value === text) keepInAddress(text); }));
  } else {
    keepInAddress(text);
  }
  if (lastCheckMs > 200 || text.length > 100000) {
    // A long check ahead: say so first, and let the page draw that.
    $('verdict').className = 'pending';
    $('verdict').textContent = t('checking');
    timer = setTimeout(() => explain(text), 20);
  } else {
    explain(text);
  }
}

function explain(text) {
  const started = performance.now();
  // A file is checked byte for byte as read (its encoding, its line ends)
  // until the text is edited.
  const source = fileInput && fileInput.text === text ? fileInput.bytes : text;
  // The page's first explanation is a first look, the verdict and its
  // warnings: they are drawn without waiting for the browser to compile the
  // engine's code for the rest, and the whole explanation follows once they
  // are on screen.
  const look = firstLook;
  firstLook = false;
  const engine = look ? Module.elso_pillantas_json : Module.magyarazat_json;
  let result;
  try {
    result = JSON.parse(engine(source, $('implies').value.trim(), lang));
    if (result.error) throw result.error;
  } catch (e) {
    showFailure(e);
    return;
  }
  if (look) {
    renderFirstLook(result, text);
    requestAnimationFrame(() => setTimeout(() => afterFirstLook(result, text)));
    return;
  }
  render(result, text);
  lastCheckMs = performance.now() - started;
}

// Selects input line n (1-based) in the text area and scrolls it into view.
function selectLine(n) {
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
function decodeFile(bytes) {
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

// --- the verdict -------------------------------------------------------------

// What the input still lacks before its verdict means anything, or null.
function whatIsMissing(result, text) {
  if (!text.trim()) return t('missing_everything');
  if (result.missing_message) return visible(result.missing_message);  // the engine's word, as lossless-explain's
  if (!result.schemas.length) return t('missing_schemas');
  if (!result.dependencies.length) return t('missing_dependencies');
  const open = result.dependencies.find((d) => !d.rhs.length);
  if (open) return t('missing_rhs', { line: open.line });
  const lastLine = text.split('\n').length;
  const typing = !text.endsWith('\n') &&
    result.diagnostics.some((d) => d.kind === 'no-arrow' && (d.lines || [d.line]).includes(lastLine));
  return typing ? t('missing_arrow', { line: lastLine }) : null;
}

function verdictWord(lossless) {
  return lossless === null || lossless === undefined ? t('not_determined') : t(lossless ? 'lossless' : 'not_lossless');
}

// Draws the verdict; gives its state: "pending" (input unfinished), "open"
// (not determined), "yes" or "no".
function renderVerdict(result, text) {
  const box = $('verdict');
  const note = $('verdict-note');
  note.hidden = true;
  const missing = whatIsMissing(result, text);
  const state = missing ? 'pending' : result.lossless === null || result.determined === false ? 'open'
    : result.lossless ? 'yes' : 'no';
  box.className = state;
  box.textContent = missing || verdictWord(result.lossless);
  if (state === 'open' && result.limit) {
    note.textContent = visible(result.limit);
    note.hidden = false;
  } else if (!missing && typeof result.core_lossless === 'boolean' && result.core_lossless !== result.lossless) {
    note.textContent = t('core_differs', { verdict: verdictWord(result.core_lossless) });
    note.hidden = false;
  }
  return state;
}

function showFailure(error) {
  const verdict = $('verdict');
  verdict.className = '';
  verdict.textContent = t('failed', { error: visible(String(error)) });
}

// --- warnings ------------------------------------------------------------------

function lineButton(n) {
  const button = el('button', { type: 'button', class: 'line', 'data-line': n }, t('line_number', { n }));
  button.addEventListener('click', () => selectLine(n));
  return button;
}

// "line 5", "lines 5, 8, 9": each number selects its line.
function lineList(lines) {
  const shown = lines.slice(0, LINE_BUTTONS);
  const buttons = [];
  shown.forEach((n, i) => { if (i) buttons.push(', '); buttons.push(lineButton(n)); });
  if (lines.length > shown.length) buttons.push(', …');
  return el('span', { class: 'where' }, ...fmt('line_list', { count: lines.length, list: buttons }), ':');
}

function renderDiagnostics(result) {
  const box = $('diagnostics');
  const all = result.diagnostics;
  if (!all.length) { box.replaceChildren(); return; }
  const list = el('ul', { class: 'warnings' });
  for (const d of all) {
    const lines = d.lines && d.lines.length ? d.lines : [d.line];
    const item = el('li', { class: 'warning', 'data-kind': d.kind }, lineList(lines), ' ',
                    el('span', { class: 'message' }, visible(d.message)));
    item.addEventListener('click', (e) => { if (!e.target.closest('button')) selectLine(lines[0]); });
    list.append(item);
  }
  box.replaceChildren(el('h2', null, t('warnings', { count: all.length })), list);
}

// --- the legend --------------------------------------------------------------

function renderLegend(hasMvd) {
  const swatch = (cls) => el('span', { class: 'swatch ' + cls, 'aria-hidden': 'true' });
  const items = [
    fmt('legend_symbols', { a: symbolNode('a3'), b: symbolNode('b2.3') }),
    fmt('legend_rule'),
    hasMvd ? fmt('legend_mvd') : null,
    fmt('legend_stop'),
    fmt('legend_verdict'),
  ];
  const list = el('ul');
  for (const item of items) if (item) list.append(el('li', null, ...item));
  // The marks belong to the stepping on screen; the printed steps have none.
  list.append(el('li', { class: 'screen-only' }, swatch('agree'), t('legend_agree'), ' ', swatch('changed'), t('legend_changed')));
  $('legend').replaceChildren(el('h2', { id: 'legend-heading' }, t('legend_heading')), list);
}

// --- the decomposition's tableau -------------------------------------------------

// Keeps the step on screen when only the language or the implication asked
// has changed.
function renderTableau(result, sameInput) {
  const keep = sameInput && mainView ? mainView.k : 0;
  const truncated = result.truncated || !result.tableau;
  const stepped = !truncated && result.steps !== null;
  $('stepping').hidden = !stepped;
  $('truncated').hidden = stepped;
  mainView = null;
  $('step').replaceChildren();
  if (truncated) {
    $('tableau').replaceChildren();
    $('truncated').textContent = t('truncated', { rows: result.schemas.length, columns: result.columns.length });
    return;
  }
  if (!stepped) {  // a chase stopped by its limit: the start, and no steps
    staticTable(result.columns, result.attribute_count, result.tableau, (r) => schemaRowHead(result)(r, null), null, $('tableau'));
    $('truncated').textContent = t('steps_left_out');
    return;
  }
  const data = {
    columns: result.columns, attributeCount: result.attribute_count, dependencies: result.dependencies,
    tableau: result.tableau, steps: result.steps, witness: result.witness,
    onMove: (view) => renderWhy(result, view),
  };
  const parts = { table: $('tableau'), step: $('step'), slider: $('slider'), prev: $('prev'), next: $('next') };
  data.rowHead = schemaRowHead(result);
  mainView = new ChaseView(parts, data);
  if (keep) mainView.goTo(keep);
}

// Why lossless, in step with the tableau shown: no row is said to be all
// "a" before it is.
function renderWhy(result, view) {
  if (!result.lossless) return;
  const w = result.witness;
  let text;
  if (!w) text = t('why_lossless_some');
  else if (!view || view.witnessNow()) text = t('why_lossless_now', { w });
  else text = t('why_lossless_later', { w, at: view.witnessAt ?? view.data.steps.length });
  $('counterexample').replaceChildren(el('h2', null, t('why_lossless')), el('p', null, text));
}

function renderCounterexample(result) {
  const box = $('counterexample');
  if (result.lossless === null) {  // not determined: the verdict's note says why
    box.replaceChildren();
    return;
  }
  if (result.lossless) {
    if (!mainView) renderWhy(result, null);
    return;
  }
  if (!result.counterexample) {
    box.replaceChildren(el('h2', null, t('counterexample')), el('p', null, t('too_large')));
    return;
  }
  const rowHead = schemaRowHead(result);
  const table = staticTable(result.columns, result.attribute_count, result.counterexample,
                            (r) => rowHead(r, mainView && mainView.addedBy));
  box.replaceChildren(el('h2', null, t('counterexample')), el('p', null, t('counterexample_text')),
                      el('div', { class: 'scroll' }, table));
}

// --- dependency preservation ---------------------------------------------------

function dependencyButton(result, line) {
  const dep = result.dependencies.find((d) => d.line === line);
  const button = el('button', { type: 'button', class: 'line', 'data-line': line }, t('line_number', { n: line }));
  button.addEventListener('click', () => selectLine(line));
  return el('li', null, ...fmt('line_list', { count: 1, list: [button] }), ': ', dep ? dependencyText(dep) : '');
}

function renderPreservation(result) {
  const box = $('preservation');
  const head = el('h2', null, t('preservation'));
  if (result.preserves === null) {
    box.replaceChildren(head, el('p', null, t('preservation_open')));
  } else if (result.preserves) {
    box.replaceChildren(head, el('p', null, t('preserved')));
  } else {
    const list = el('ul', { class: 'lines' });
    for (const line of result.not_preserved) list.append(dependencyButton(result, line));
    box.replaceChildren(head, el('p', null, t('not_preserved')), list);
  }
}

// --- the whole explanation -----------------------------------------------

function render(result, text) {
  const sameInput = shownResult !== null && text === shownText;
  shownResult = result;
  shownText = text;
  const hasMvd = result.dependencies.some((d) => d.kind === 'mvd');
  renderLegend(hasMvd);
  const fromFile = fileInput !== null && fileInput.text === text;
  $('file-note').hidden = !fromFile;
  if (fromFile) $('file-note').textContent = t('file_note', { name: visible(fileInput.name) });
  const state = renderVerdict(result, text);
  renderDiagnostics(result);
  renderTableau(result, sameInput);
  const settled = state !== 'pending';
  for (const id of ['counterexample', 'preservation']) $(id).hidden = !settled;
  if (settled) {
    renderCounterexample(result);
    renderPreservation(result);
  }
  renderImplies(result);
  renderAnalysis(result);
  scheduleHandout();
  if (settled) markFirstVerdict();
}

// The first look: the verdict and the warnings; the rest of the page waits
// for the whole explanation.
function renderFirstLook(result, text) {
  shownResult = result;
  shownText = text;
  if (renderVerdict(result, text) !== 'pending') markFirstVerdict();
  renderDiagnostics(result);
}

// Once the first look is on screen: the language chosen here before (the
// first read of the browser's storage can hold the start up for tens of
// milliseconds), then the whole explanation, unless a check has already
// replaced the first look.
function afterFirstLook(result, text) {
  applyKeptLanguage();
  if (shownResult === result) explain(text);
  // For measure_start.js: the whole explanation, in the frame that paints it.
  requestAnimationFrame(() => performance.mark('lossless-whole-explanation'));
}

function markFirstVerdict() {
  if (!firstVerdict) return;
  // For measure_start.js: the first verdict, in the frame that paints it.
  firstVerdict = false;
  requestAnimationFrame(() => performance.mark('lossless-first-verdict'));
}

function applyKeptLanguage() {
  const kept = keptLanguage();
  if (!kept || kept === lang) return;
  setLanguage(kept, false);
  $('lang').value = lang;
  check();
}

// --- does the set imply a dependency? -------------------------------------------------

// A stepper of its own: buttons, slider, the step's sentence and the table.
function stepperParts(prefix) {
  const parts = {
    prev: el('button', { type: 'button', id: prefix + '-prev', 'aria-label': t('previous_step') }, '←'),
    slider: el('input', { type: 'range', id: prefix + '-slider', min: '0', max: '0', value: '0', 'aria-label': t('step') }),
    next: el('button', { type: 'button', id: prefix + '-next', 'aria-label': t('next_step') }, '→'),
    step: el('p', { id: prefix + '-step', 'aria-live': 'polite' }),
    table: el('table', { id: prefix + '-tableau' }),
  };
  const box = el('div', { class: 'screen-only' }, el('div', { class: 'stepper' }, parts.prev, parts.slider, parts.next),
                 parts.step, el('div', { class: 'scroll' }, parts.table));
  return { box, parts };
}

function wireStepper(parts, view) {
  parts.prev.addEventListener('click', () => view.goTo(view.k - 1));
  parts.next.addEventListener('click', () => view.goTo(view.k + 1));
  parts.slider.addEventListener('input', (e) => view.goTo(Number(e.target.value)));
}

function impliesConclusion(imp, dep) {
  if (imp.holds === false && imp.counterexample) {
    return [el('p', null, t('implies_counterexample', { dep: dependencyText(dep) })),
            el('div', { class: 'scroll' }, staticTable(imp.columns, imp.columns.length, imp.counterexample, plainRowHead))];
  }
  if (imp.holds) {
    return [el('p', null, t(imp.kind === 'mvd' ? 'implies_why_mvd' : 'implies_why_fd',
                            { lhs: sideText(dep.lhs), rhs: sideText(dep.rhs) }))];
  }
  return [];
}

function renderImplies(result) {
  const box = $('implies-result');
  impliesView = null;
  const imp = result.implies;
  if (!$('implies').value.trim() || !imp) { box.replaceChildren(); return; }
  if (!imp.lhs || !imp.rhs || !imp.rhs.length) {  // unreadable, or no right side yet
    box.replaceChildren(el('p', { class: 'notice' }, visible(imp.error || imp.message || t('implies_unread'))));
    return;
  }
  const dep = { lhs: imp.lhs, rhs: imp.rhs, kind: imp.kind };
  const state = imp.holds === null || imp.holds === undefined ? 'open' : imp.holds ? 'yes' : 'no';
  const key = { yes: 'implies_holds', no: 'implies_fails', open: 'implies_open' }[state];
  const out = [el('p', { id: 'implies-verdict', class: 'answer ' + state }, t(key, { dep: dependencyText(dep) }))];
  if (state === 'open' && imp.limit) out.push(el('p', { class: 'note' }, visible(imp.limit)));
  let stepper = null;
  if (imp.tableau && imp.steps) {
    stepper = stepperParts('implies');
    out.push(stepper.box);
  }
  out.push(...impliesConclusion(imp, dep));
  box.replaceChildren(...out);
  if (stepper) {
    impliesView = new ChaseView(stepper.parts, {
      columns: imp.columns, attributeCount: imp.columns.length, dependencies: result.dependencies,
      tableau: imp.tableau, steps: imp.steps, witness: null, rowHead: plainRowHead,
    });
    wireStepper(stepper.parts, impliesView);
  }
}

// --- keys and normal forms -----------------------------------------------------

const FOLD_ROWS = 10;     // more sub-schemas than this, or
const FOLD_COLUMNS = 20;  // more columns: the analysis starts folded

function namesText(names) {
  return names === null || names === undefined ? t('cut_by_limit') : '{' + names.map(nameText).join(', ') + '}';
}

function keysText(keys) {
  return keys === null || keys === undefined ? t('cut_by_limit') : keys.map(namesText).join(' ');
}

function depsList(deps) {
  if (deps === null || deps === undefined) return el('p', null, t('cut_by_limit'));
  if (!deps.length) return el('p', null, t('none'));
  return el('ul', { class: 'lines' }, ...deps.map((d) => el('li', null, dependencyText(d))));
}

// The dependency that breaks the next form up, and why, in plain words.
function violationText(v) {
  if (v === null) return '—';
  if (v === undefined) return t('cut_by_limit');
  const params = { dep: dependencyText(v), lhs: sideText(v.lhs), rhs: sideText(v.rhs), breaks: v.breaks };
  if (v.reason) return t('violation_reason', { ...params, reason: visible(v.reason) });
  const key = 'violation_' + String(v.breaks).toLowerCase();
  return t(key in catalogues.en ? key : 'violation', params);
}

// For two sub-schemas: R1 ∩ R2 -> R1 - R2 or R2 - R1, the shortcut test.
function shortcutPart(s) {
  if (!s) return [];
  const yes = (b) => t(b ? 'yes' : 'no');
  return [el('h3', null, t('shortcut')),
          el('p', null, t('shortcut_text', {
            common: namesText(s.common), first: namesText(s.first_only), second: namesText(s.second_only),
            first_holds: yes(s.common_determines_first_only), second_holds: yes(s.common_determines_second_only),
            verdict: verdictWord(s.lossless) }))];
}

function bcnfPart(synthesis) {
  const lost = synthesis.bcnf_not_preserved;
  const out = [el('h3', null, t('synthesis_bcnf')), decompositionList(synthesis.bcnf)];
  if (lost && lost.length) out.push(el('p', null, t('bcnf_not_preserved')), depsList(lost));
  return out;
}

function schemaAnalysisTable(result) {
  const head = el('tr', null, ...['analysis_schema', 'analysis_keys', 'analysis_projected', 'analysis_form', 'analysis_violation']
    .map((key) => el('th', { scope: 'col' }, t(key))));
  const body = el('tbody');
  for (const s of result.schemas) {
    const where = el('th', { scope: 'row' }, ...fmt('line_list', { count: 1, list: [lineButton(s.line)] }), ': ',
                     namesText(s.names));
    body.append(el('tr', null, where, el('td', null, keysText(s.keys)), el('td', null, depsList(s.projected)),
                   el('td', null, s.normal_form ?? t('cut_by_limit')), el('td', null, violationText(s.violation))));
  }
  return el('table', { id: 'schema-analysis', class: 'analysis' }, el('thead', null, head), body);
}

function decompositionList(schemas) {
  if (schemas === null || schemas === undefined) return el('p', null, t('cut_by_limit'));
  return el('ul', { class: 'lines' }, ...schemas.map((names) => el('li', null, namesText(names))));
}

// The engine's note on what the analysis leaves out; else, with
// multivalued dependencies, the page's own.
function analysisNote(result) {
  if (result.analysis_note) return el('p', { class: 'note' }, visible(result.analysis_note));
  return result.dependencies.some((d) => d.kind === 'mvd') ? el('p', { class: 'note' }, t('analysis_fd_only')) : '';
}

function renderAnalysis(result) {
  const box = $('analysis');
  if (!('keys' in result) || !result.schemas.length) { box.replaceChildren(); return; }
  const large = result.schemas.length > FOLD_ROWS || result.columns.length > FOLD_COLUMNS;
  const synthesis = result.synthesis || {};
  const details = el('details', large ? { id: 'analysis-details' } : { id: 'analysis-details', open: '' },
    el('summary', null, t('analysis_summary')),
    el('p', null, t('keys_of_all'), ' ', keysText(result.keys)),
    el('div', { class: 'scroll' }, schemaAnalysisTable(result)),
    analysisNote(result),
    el('h3', null, t('minimal_cover')), depsList(result.minimal_cover),
    el('h3', null, t('synthesis_3nf')), decompositionList(synthesis.third_normal_form),
    ...bcnfPart(synthesis),
    ...shortcutPart(result.shortcut),
    ...(result.analysis_limits || []).map((m) => el('p', { class: 'note' }, visible(m))));
  box.replaceChildren(el('h2', null, t('analysis_heading')), details);
}

// --- the printed handout -------------------------------------------------------

// After the verdict is painted, when the page is idle.
function scheduleHandout() {
  const idle = window.requestIdleCallback || ((f) => setTimeout(f, 50));
  requestAnimationFrame(() => setTimeout(() => idle(buildHandout, { timeout: 2000 })));
}

function finalText(result) {
  if (result.lossless) return t('why_lossless_now', { w: result.witness });
  if (result.lossless === false) return t('counterexample_text');
  return result.limit ? visible(result.limit) : t('not_determined');
}

// For print: the input, the initial tableau, every step as a list, the final tableau.
function buildHandout() {
  const result = shownResult;
  if (!result || handoutFor === result) return;
  handoutFor = result;
  $('print-input').textContent = shownText.split('\n').slice(0, 400).map(visible).join('\n');
  const box = $('handout');
  const view = mainView;
  if (!view) { box.replaceChildren(el('p', null, $('truncated').textContent)); return; }
  const d = view.data;
  const rowHead = (r) => d.rowHead(r, view.addedBy);
  const steps = el('ol', { class: 'steps' });
  d.steps.forEach((s, i) => steps.append(el('li', null, ...stepSentence(d, view.changes[i], i))));
  box.replaceChildren(
    el('h2', null, t('handout_initial')), staticTable(d.columns, d.attributeCount, d.tableau, rowHead),
    el('h2', null, t('handout_steps', { count: d.steps.length })),
    d.steps.length ? steps : el('p', null, t('step_initial_none')),
    el('h2', null, t('handout_final')),
    staticTable(d.columns, d.attributeCount, view.final, rowHead, result.lossless ? result.witness : null),
    el('p', null, finalText(result)));
}

// --- events ----------------------------------------------------------------

function showBrokenLink() {
  $('link-error').hidden = false;
  keepBrokenLink = true;
  inputBox.value = '';
  lastLoaded = null;
  fileInput = null;
}

async function readFile(file) {
  const bytes = new Uint8Array(await file.arrayBuffer());
  replaceInput(decodeFile(bytes), { bytes, name: file.name });
}

function onKey(e) {
  if (!mainView || e.altKey || e.ctrlKey || e.metaKey) return;
  if (e.target.closest('textarea, input, select, .scroll')) return;
  const moves = { ArrowLeft: mainView.k - 1, ArrowRight: mainView.k + 1, Home: 0, End: mainView.data.steps.length };
  if (!(e.key in moves)) return;
  e.preventDefault();
  mainView.goTo(moves[e.key]);
}

function wireEvents() {
  inputBox.addEventListener('input', () => { keepBrokenLink = false; scheduleCheck(); });
  $('implies').addEventListener('input', scheduleCheck);
  $('run').addEventListener('click', check);
  $('undo').addEventListener('click', restoreTyped);
  $('prev').addEventListener('click', () => mainView && mainView.goTo(mainView.k - 1));
  $('next').addEventListener('click', () => mainView && mainView.goTo(mainView.k + 1));
  $('slider').addEventListener('input', (e) => mainView && mainView.goTo(Number(e.target.value)));
  document.addEventListener('keydown', onKey);
  $('lang').addEventListener('change', (e) => {
    setLanguage(e.target.value, true);
    if (ready) check(); else showLoading();
  });
  window.addEventListener('hashchange', () => {
    const linked = inputFromAddress();
    if (linked && linked.broken) { showBrokenLink(); check(); }
    else if (linked && linked.text !== inputBox.value) replaceInput(linked.text);
  });
  $('examples').addEventListener('change', (e) => { if (e.target.value) replaceInput(exampleTexts[e.target.value] ?? ''); });
  $('file').addEventListener('change', (e) => {
    if (e.target.files[0]) readFile(e.target.files[0]);
    e.target.value = '';  // the same file chosen again is read again
  });
  window.addEventListener('beforeprint', () => {
    buildHandout();
    // A folded analysis is printed whole, and folded again afterwards.
    for (const d of document.querySelectorAll('#analysis details:not([open])')) { d.open = true; d.dataset.printOpened = '1'; }
  });
  window.addEventListener('afterprint', () => {
    for (const d of document.querySelectorAll('#analysis details[data-print-opened]')) { d.open = false; delete d.dataset.printOpened; }
  });
}

function start() {
  ready = true;
  performance.mark('lossless-engine-ready');
  const names = Object.keys(exampleTexts);
  for (const name of names) $('examples').append(el('option', { value: name }, name));
  const linked = inputFromAddress();
  if (linked && linked.broken) showBrokenLink();
  else if (linked) inputBox.value = linked.text;
  else if (!inputBox.value && names.length) inputBox.value = exampleTexts[names[0]];
  if (inputBox.value) lastLoaded = inputBox.value;
  check();
}

function showLoading() {
  $('verdict').textContent = t('loading');
  renderLegend(false);
}

setLanguage(startLanguage(), false);
$('lang').value = lang;
showLoading();
wireEvents();
var Module = { onRuntimeInitialized: start };

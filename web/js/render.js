// The decomposition's explanation drawn section by section: the verdict, the warnings, the legend, the tableau, the counterexample and dependency preservation.
import { ChaseView, captioned, schemaRowHead, staticTable } from './chase.js';
import { joinPart } from './join.js';
import { lineList, selectLine } from './input.js';
import { $, state } from './state.js';
import { lostPart } from './preservation.js';
import { dependencyName, dependencyOnLine, dependencyText, el, fmt, listText, sideText, symbolNode, t,
         visible } from './text.js';

// --- the verdict -------------------------------------------------------------

// Sub-schemas and no dependency: the verdict stands (a split is then
// lossless only when one sub-schema holds every attribute), and the hint
// on what comes next goes beside it.
function onlySchemas(result, text) {
  return text.trim() !== '' && result.schemas.length > 0 && !result.dependencies.length &&
    typeof result.lossless === 'boolean';
}

function dependencyHint(result) {
  return result.missing_message ? visible(result.missing_message) : t('missing_dependencies');
}

// What the input still lacks before its verdict means anything, or null.
function whatIsMissing(result, text) {
  if (!text.trim()) return t('missing_everything');
  if (onlySchemas(result, text)) return null;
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

export function verdictWord(lossless) {
  return lossless === null || lossless === undefined ? t('not_determined') : t(lossless ? 'lossless' : 'not_lossless');
}

// Draws the verdict; gives its state: "pending" (input unfinished), "open"
// (not determined), "yes" or "no".
export function renderVerdict(result, text) {
  const box = $('verdict');
  const note = $('verdict-note');
  note.hidden = true;
  const missing = whatIsMissing(result, text);
  const status = missing ? 'pending' : result.lossless === null || result.determined === false ? 'open'
    : result.lossless ? 'yes' : 'no';
  box.className = status;
  box.textContent = missing || verdictWord(result.lossless);
  const said = missing ? null : verdictNote(result, text, status);
  if (said) {
    note.textContent = said;
    note.hidden = false;
  }
  return status;
}

// The one note beside a verdict: why it is not determined; or what the
// input lacks; or, with multivalued dependencies, how the command-line
// checker differs (said once here, not as a warning on every ->> line).
function verdictNote(result, text, status) {
  if (status === 'open' && result.limit) return visible(result.limit);
  if (onlySchemas(result, text)) return dependencyHint(result);
  if (typeof result.core_lossless === 'boolean' && result.core_lossless !== result.lossless) {
    return t('core_differs', { verdict: verdictWord(result.core_lossless) });
  }
  return result.diagnostics.some(isCheckerNote) ? t('mvd_note') : null;
}

// The engine's warning on a ->> line that the command-line checker reads
// otherwise: for the page's user, who never runs that checker, a note.
function isCheckerNote(diagnostic) {
  return diagnostic.kind === 'mvd';
}

export function showFailure(error) {
  const verdict = $('verdict');
  verdict.className = '';
  verdict.textContent = t('failed', { error: visible(String(error)) });
}

// --- warnings ------------------------------------------------------------------

// The dependencies read from `lines` (the first ten, as lineList shows
// them), by their numbers.
function dependencyNames(result, lines) {
  return lines.slice(0, 10).map((n) => dependencyOnLine(result, n)).filter((d) => d).map(dependencyName);
}

export function renderDiagnostics(result) {
  const box = $('diagnostics');
  const all = result.diagnostics.filter((d) => !isCheckerNote(d));
  if (!all.length) { box.replaceChildren(); return; }
  const list = el('ul', { class: 'warnings' });
  for (const d of all) {
    const lines = d.lines && d.lines.length ? d.lines : [d.line];
    const where = lineList(lines, dependencyNames(result, lines));
    const item = el('li', { class: 'warning', 'data-kind': d.kind }, where, ' ',
                    el('span', { class: 'message' }, visible(d.message)));
    item.addEventListener('click', (e) => { if (!e.target.closest('button')) selectLine(lines[0]); });
    list.append(item);
  }
  box.replaceChildren(el('h2', null, t('warnings', { count: all.length })), list);
}

// --- the legend --------------------------------------------------------------

export function renderLegend(hasMvd) {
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
export function renderTableau(result, sameInput) {
  const keep = sameInput && state.mainView ? state.mainView.k : 0;
  const truncated = result.truncated || !result.tableau;
  const stepped = !truncated && result.steps !== null;
  $('stepping').hidden = !stepped;
  $('truncated').hidden = stepped;
  state.mainView = null;
  $('step').replaceChildren();
  if (truncated) {
    $('tableau').replaceChildren();
    $('truncated').textContent = t('truncated', { rows: result.schemas.length, columns: result.columns.length });
    return;
  }
  if (!stepped) {  // no chase shown: a split decided, or the chase's limit stopped it; the start, and no steps
    staticTable(result.columns, result.attribute_count, result.tableau, (r) => schemaRowHead(result)(r, null), null, $('tableau'));
    captioned($('tableau'), t('tableau_caption'));
    $('truncated').textContent = t(result.split ? 'split_decides' : 'steps_left_out');
    return;
  }
  const data = {
    columns: result.columns, attributeCount: result.attribute_count, dependencies: result.dependencies,
    tableau: result.tableau, steps: result.steps, witness: result.witness, caption: t('tableau_caption'),
    onMove: (view) => renderWhy(result, view),
  };
  const parts = { table: $('tableau'), step: $('step'), slider: $('slider'), prev: $('prev'), next: $('next') };
  data.rowHead = schemaRowHead(result);
  state.mainView = new ChaseView(parts, data);
  if (keep) state.mainView.goTo(keep);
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

// What the counterexample is; decided by a split of the sub-schemas, the
// split and the block of the dependency basis that it cuts, as the command says.
function counterexampleText(result) {
  const split = result.split;
  if (!split) return t('counterexample_text');
  return t('split_counterexample', { lines: listText(split.schemas), common: sideText(split.common),
                                     block: sideText(split.block) });
}

export function renderCounterexample(result) {
  const box = $('counterexample');
  if (result.lossless === null) {  // not determined: the verdict's note says why
    box.replaceChildren();
    return;
  }
  if (result.lossless) {
    if (!state.mainView) renderWhy(result, null);
    return;
  }
  if (!result.counterexample) {
    box.replaceChildren(el('h2', null, t('counterexample')), el('p', null, t('too_large')));
    return;
  }
  const rowHead = schemaRowHead(result);
  const table = staticTable(result.columns, result.attribute_count, result.counterexample,
                            (r) => rowHead(r, state.mainView && state.mainView.addedBy));
  captioned(table, t('counterexample_caption'));
  box.replaceChildren(el('h2', null, t('counterexample')), el('p', null, counterexampleText(result)),
                      el('div', { class: 'scroll' }, table), ...joinPart(result));
}

// --- dependency preservation ---------------------------------------------------

// "F2 (line 5): A → B", the line's number selecting it.
function dependencyButton(result, line) {
  const dep = dependencyOnLine(result, line);
  const button = el('button', { type: 'button', class: 'line', 'data-line': line, 'aria-label': t('line_label', { n: line }) },
                    String(line));
  button.addEventListener('click', () => selectLine(line));
  if (!dep) return el('li', null, ...fmt('line_list', { count: 1, list: [button] }));
  return el('li', { 'data-dependency': dep.number },
            ...fmt('dependency_numbered', { f: dependencyName(dep), line: button, dep: dependencyText(dep) }));
}

export function renderPreservation(result) {
  const box = $('preservation');
  const head = el('h2', null, t('preservation'));
  if (result.preserves === null) {
    box.replaceChildren(head, el('p', null, t('preservation_open')));
  } else if (result.preserves) {
    box.replaceChildren(head, el('p', null, t('preserved')));
  } else {
    const list = el('ul', { class: 'lines' });
    for (const line of result.not_preserved) list.append(dependencyButton(result, line));
    box.replaceChildren(head, el('p', null, t('not_preserved')), list, ...lostPart(result));
  }
}

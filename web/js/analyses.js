// Keys and normal forms: the keys of the whole schema, each sub-schema's keys, projected dependencies and normal form, the minimal cover and the syntheses.
import { lineButton } from './input.js';
import { verdictWord } from './render.js';
import { $ } from './state.js';
import { catalogues, dependencyName, dependencyText, el, fmt, nameText, sideText, t, visible } from './text.js';

const FOLD_ROWS = 10;     // more sub-schemas than this, or
const FOLD_COLUMNS = 20;  // more columns: the analysis starts folded

function namesText(names) {
  return names === null || names === undefined ? t('cut_by_limit') : '{' + names.map(nameText).join(', ') + '}';
}

function keysText(keys) {
  return keys === null || keys === undefined ? t('cut_by_limit') : keys.map(namesText).join(' ');
}

function sameNames(x, y) {
  return x.length === y.length && x.every((name) => y.includes(name));
}

// A dependency found here, "F2: A → B" when it is the input's F2 as it
// stands (the same sides as sets), else as it is.
function labelled(result, dep) {
  const kind = dep.kind || 'fd';
  const same = result.dependencies.find((d) => d.kind === kind && sameNames(d.lhs, dep.lhs) &&
                                               sameNames(d.rhs, dep.rhs));
  return same ? dependencyName(same) + ': ' + dependencyText(dep) : dependencyText(dep);
}

function depsList(deps, result) {
  if (deps === null || deps === undefined) return el('p', null, t('cut_by_limit'));
  if (!deps.length) return el('p', null, t('none'));
  return el('ul', { class: 'lines' }, ...deps.map((d) => el('li', null, labelled(result, d))));
}

// The dependency that breaks the next form up, and why, in plain words.
function violationText(v, result) {
  if (v === null) return '—';
  if (v === undefined) return t('cut_by_limit');
  const params = { dep: labelled(result, v), lhs: sideText(v.lhs), rhs: sideText(v.rhs), breaks: v.breaks };
  if (v.reason) return t('violation_reason', { ...params, reason: visible(v.reason) });
  const key = 'violation_' + String(v.breaks).toLowerCase();
  return t(key in catalogues.en ? key : 'violation', params);
}

// For two sub-schemas: R1 ∩ R2 -> R1 - R2 or R2 - R1, the shortcut test;
// with multivalued dependencies, R1 ∩ R2 ->> R1 - R2.
function shortcutPart(s, mvd) {
  if (!s) return [];
  const yes = (b) => t(b ? 'yes' : 'no');
  if (mvd) {
    return [el('h3', null, t('shortcut')),
            el('p', null, t('shortcut_mvd_text', {
              common: namesText(s.common), first: namesText(s.first_only), second: namesText(s.second_only),
              holds: yes(s.common_multidetermines_first_only), verdict: verdictWord(s.lossless) }))];
  }
  return [el('h3', null, t('shortcut')),
          el('p', null, t('shortcut_text', {
            common: namesText(s.common), first: namesText(s.first_only), second: namesText(s.second_only),
            first_holds: yes(s.common_determines_first_only), second_holds: yes(s.common_determines_second_only),
            verdict: verdictWord(s.lossless) }))];
}

function bcnfPart(synthesis, result) {
  const lost = synthesis.bcnf_not_preserved;
  const out = [el('h3', null, t('synthesis_bcnf')), decompositionList(synthesis.bcnf)];
  if (lost && lost.length) out.push(el('p', null, t('bcnf_not_preserved')), depsList(lost, result));
  return out;
}

// The 4NF decomposition, or, with no multivalued dependency, the one
// sentence that 4NF is BCNF.
function fourthPart(synthesis, mvd) {
  if (!mvd) return [el('p', { class: 'note' }, t('synthesis_4nf_same'))];
  return [el('h3', null, t('synthesis_4nf')), decompositionList(synthesis.fourth_normal_form)];
}

// The normal form comes right after the sub-schema: on a phone, the first
// thing in reach without scrolling sideways.
function schemaAnalysisTable(result) {
  const head = el('tr', null, ...['analysis_schema', 'analysis_form', 'analysis_keys', 'analysis_projected', 'analysis_violation']
    .map((key) => el('th', { scope: 'col' }, t(key))));
  const body = el('tbody');
  for (const s of result.schemas) {
    const where = el('th', { scope: 'row' }, ...fmt('line_list', { count: 1, list: [lineButton(s.line)] }), ': ',
                     namesText(s.names));
    body.append(el('tr', null, where, el('td', { class: 'form' }, s.normal_form ?? t('cut_by_limit')),
                   el('td', null, keysText(s.keys)), el('td', null, depsList(s.projected, result)),
                   el('td', null, violationText(s.violation, result))));
  }
  return el('table', { id: 'schema-analysis', class: 'analysis' },
            el('caption', { class: 'sr-only' }, t('analysis_summary')), el('thead', null, head), body);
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

export function renderAnalysis(result) {
  const box = $('analysis');
  if (!('keys' in result) || !result.schemas.length) { box.replaceChildren(); return; }
  const large = result.schemas.length > FOLD_ROWS || result.columns.length > FOLD_COLUMNS;
  const synthesis = result.synthesis || {};
  const mvd = result.dependencies.some((d) => d.kind === 'mvd');
  const details = el('details', large ? { id: 'analysis-details' } : { id: 'analysis-details', open: '' },
    el('summary', null, t('analysis_summary')),
    el('p', null, t('keys_of_all'), ' ', keysText(result.keys)),
    el('div', { class: 'scroll' }, schemaAnalysisTable(result)),
    analysisNote(result),
    el('h3', null, t('minimal_cover')), depsList(result.minimal_cover, result),
    el('h3', null, t('synthesis_3nf')), decompositionList(synthesis.third_normal_form),
    ...bcnfPart(synthesis, result),
    ...fourthPart(synthesis, mvd),
    ...shortcutPart(result.shortcut, mvd),
    ...(result.analysis_limits || []).map((m) => el('p', { class: 'note' }, visible(m))));
  box.replaceChildren(el('h2', null, t('analysis_heading')), details);
}

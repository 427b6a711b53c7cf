// A table of values beside the input: each of the input's dependencies tested in it, with the rows that break one
// highlighted; the dependencies and keys that hold in the table; the input's Armstrong relation; and in practise mode
// a proof by Armstrong's axioms checked by the engine (lossless-explain --instance, --armstrong, --prove --proof).
import { engine } from './engine.js';
import { $, state } from './state.js';
import { el, sideText, t, visible } from './text.js';

function arrow(dep) {
  return sideText(dep.left) + (dep.multivalued ? ' ↠ ' : ' → ') + sideText(dep.right);
}

// The table drawn, each row with its line in the CSV first; rows in `marked` (lines) highlighted.
function grid(id, header, cells, lines, marked) {
  const head = el('tr', null, el('th', { scope: 'col' }, t('instance_line')),
                  ...header.map((name) => el('th', { scope: 'col' }, visible(name))));
  const body = cells.map((row, i) => {
    const attrs = lines && marked.has(lines[i]) ? { class: 'violating', 'data-line': lines[i] } : null;
    return el('tr', attrs, el('th', { scope: 'row' }, String(lines ? lines[i] : i + 1)),
              ...row.map((value) => el('td', null, visible(value))));
  });
  return el('div', { class: 'scroll' }, el('table', { id, class: 'values' },
                                           el('caption', { class: 'sr-only' }, t(id === 'armstrong-grid' ? 'armstrong_caption' : 'instance_caption')),
                                           el('thead', null, head),
                                           el('tbody', null, ...body)));
}

function verdictItem(dep) {
  if (dep.holds) return el('li', { class: 'holds' }, t('instance_holds', { dep: arrow(dep) }));
  const [a, b] = dep.witness.rows;
  const key = dep.multivalued ? 'instance_fails_mvd' : 'instance_fails';
  return el('li', { class: 'fails' }, t(key, { dep: arrow(dep), a, b }));
}

function discovered(report) {
  const found = report.discovered;
  if (!found.determined) return [el('p', { class: 'notice' }, t('instance_not_determined'))];
  const out = [el('p', null, t('instance_found', { count: found.dependencies.length })),
               el('ul', { id: 'instance-found', class: 'lines' }, ...found.dependencies.map((d) => el('li', null, arrow(d))))];
  if (found.equal_rows) out.push(el('p', { id: 'instance-keys' }, t('instance_equal_rows')));
  else if (found.keys) out.push(el('p', { id: 'instance-keys' }, t('instance_keys', { keys: found.keys.map(sideText).join('; ') })));
  return out;
}

// The table's report for the input shown, or nothing when the table is blank.
export function renderInstance() {
  const box = $('instance-result');
  const table = $('instance-table').value;
  $('armstrong-result').replaceChildren();
  if (!table.trim()) { box.replaceChildren(); return; }
  let result;
  try {
    result = JSON.parse(engine.instanceReport(state.shownText || '', table, state.lang));
  } catch (e) {
    result = { error: String(e) };
  }
  if (result.error) {
    box.replaceChildren(el('p', { id: 'instance-error', class: 'notice' }, visible(result.error)));
    return;
  }
  const report = result.report.instance;
  const marked = new Set();
  for (const dep of report.dependencies) if (!dep.holds) dep.witness.rows.forEach((line) => marked.add(line));
  box.replaceChildren(
    grid('instance-grid', result.header, result.cells, result.lines, marked),
    el('ul', { id: 'instance-verdicts', class: 'lines' }, ...report.dependencies.map(verdictItem)),
    ...discovered(report));
}

function renderArmstrong() {
  const box = $('armstrong-result');
  const result = JSON.parse(engine.armstrongRelation(state.shownText || ''));
  if (result.error || !result.armstrong.determined) {
    box.replaceChildren(el('p', { class: 'notice' }, t('armstrong_not_determined')));
    return;
  }
  const a = result.armstrong;
  box.replaceChildren(el('p', null, t('armstrong_intro', { rows: a.rows.length })),
                      grid('armstrong-grid', a.columns, a.rows, null, new Set()));
}

function checkProof() {
  const result = JSON.parse(engine.checkProof(state.shownText || '', $('proof-goal').value, $('proof-steps').value,
                                              state.lang));
  const out = $('proof-result');
  out.textContent = visible(result.error || result.message);
  out.className = result.correct ? 'correct' : 'notice';
}

// A field as CSV writes it: quoted when it holds a comma, a quote, a line end or spaces at its ends.
function csvField(value) {
  return /[",\r\n]|^ | $/.test(value) ? '"' + value.replace(/"/g, '""') + '"' : value;
}

// The grid's cells into the CSV box, as if typed there.
function gridToCsv() {
  const rows = [...$('instance-editor').querySelectorAll('tr')].map(
    (tr) => [...tr.querySelectorAll('input')].map((input) => csvField(input.value)).join(','));
  const box = $('instance-table');
  box.value = rows.join('\n') + '\n';
  box.dispatchEvent(new Event('input', { bubbles: true }));
}

function gridRow(columns, values, header, number) {
  const head = el('th', { scope: 'row' }, header ? t('instance_grid_names') : String(number));
  return el('tr', null, head, ...columns.map((name, c) => {
    const input = el('input', { type: 'text', spellcheck: 'false', 'aria-label': header ? t('instance_grid_header', { c: c + 1 })
      : t('instance_grid_cell', { name: visible(name) }) });
    input.value = values[c] ?? '';
    input.addEventListener('input', gridToCsv);
    return el('td', null, input);
  }));
}

// A grid to type the table into: the header row holds the input's columns, then one empty row.
function openGrid() {
  const columns = state.shownResult ? state.shownResult.columns.slice(0, state.shownResult.attribute_count) : [];
  const editor = el('table', { id: 'instance-editor' }, el('caption', { class: 'sr-only' }, t('instance_grid_caption')),
                    el('thead', null, gridRow(columns, columns, true)), el('tbody', null, gridRow(columns, [], false, 2)));
  $('instance-editor-box').replaceChildren(editor);
  $('instance-add-row').hidden = false;
  gridToCsv();
}

function addGridRow() {
  const editor = $('instance-editor');
  const columns = [...editor.tHead.querySelectorAll('input')].map((input) => input.value);
  const body = editor.tBodies[0];
  body.append(gridRow(columns, [], false, body.rows.length + 2));
  body.rows[body.rows.length - 1].querySelector('input').focus();
}

// The engine's own proof of the goal, one numbered line a step; or, when the goal does not follow, its closure.
function showProof() {
  const result = JSON.parse(engine.proveDependency(state.shownText || '', $('proof-goal').value, state.lang));
  const box = $('proof-shown');
  if (result.error) { box.replaceChildren(el('p', { class: 'notice' }, visible(result.error))); return; }
  const proof = result.proof;
  const goal = arrow(proof.goal);
  if (!proof.follows) {
    box.replaceChildren(el('p', { class: 'notice' }, t('proof_not_follows', { dep: goal, closure: sideText(proof.closure) })));
    return;
  }
  const steps = proof.steps.map((step) => el('li', null, t(step.premises.length ? 'proof_step_from' : 'proof_step', {
    dep: arrow(step), rule: step.rule_text, premises: step.premises.join(', ') })));
  box.replaceChildren(el('p', null, t('proof_shown', { dep: goal })), el('ol', { id: 'proof-steps-shown', class: 'lines' }, ...steps));
}

export function wireInstance(schedule) {
  $('proof-show').addEventListener('click', showProof);
  $('instance-table').addEventListener('input', schedule);
  $('instance-grid-open').addEventListener('click', openGrid);
  $('instance-add-row').addEventListener('click', addGridRow);
  $('armstrong-show').addEventListener('click', renderArmstrong);
  $('proof-check').addEventListener('click', checkProof);
}

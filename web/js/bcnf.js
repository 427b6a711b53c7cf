// BCNF (or, with multivalued dependencies, 4NF) step by step, in practise mode: the student picks a part of the schema and a dependency that breaks BCNF
// there; the page splits the part by it, shows the new parts with their keys, their dependencies and their forms as
// the explainer analyses them, and says what is wrong with a pick that does not hold or does not break BCNF. At the
// end every part is in BCNF, the dependencies lost are named, and the parts can go into the BCNF: answer.
import { engine } from './engine.js';
import { $, state } from './state.js';
import { dependencyText, el, setText, sideText, t, visible } from './text.js';

// The decomposition being built: its parts (name lists, in column order),
// the explanation of the parts as an input, and the exercise it is for.
const work = { text: null, parts: [], shown: null, result: null, fourth: false };

// The exercise's dependency lines as written: what follows its first empty line.
function dependencyLines(text) {
  const lines = text.split(/\r?\n/);
  const blank = lines.findIndex((line) => line.trim() === '');
  return blank < 0 ? [] : lines.slice(blank + 1);
}

// The parts as an input of their own, with the exercise's dependencies: the
// explainer then gives each part's keys, projected dependencies and form,
// what the split loses, and the closure of `closure` when asked.
function explainParts(parts, closure = '') {
  const text = parts.map((p) => p.join(',')).join('\n') + '\n\n' + dependencyLines(work.text).join('\n');
  const result = JSON.parse(engine.explain(text, '', closure, state.lang));
  if (result.error) throw new Error(result.error);
  return result;
}

// "A,B->C" (or "A->>B" for 4NF) read: {lhs, rhs, kind} or null.
function readDependency(written) {
  const at = written.indexOf('->');
  if (at < 0) return null;
  const mvd = written.startsWith('->>', at);
  if (mvd && !work.fourth) return null;
  const side = (s) => s.split(',').map((n) => n.trim()).filter((n) => n);
  const dep = { lhs: side(written.slice(0, at)), rhs: side(written.slice(at + (mvd ? 3 : 2))), kind: mvd ? 'mvd' : 'fd' };
  return dep.lhs.length && dep.rhs.length ? dep : null;
}

// Whether the parts' dependencies imply `goal` (X->Y or X->>Y), by the
// engine's own implication test: true, false, or null (not determined).
function implies(goal) {
  const text = work.parts.map((p) => p.join(',')).join('\n') + '\n\n' + dependencyLines(work.text).join('\n');
  const imp = JSON.parse(engine.explain(text, goal, '', state.lang)).implies;
  return imp && typeof imp.holds === 'boolean' ? imp.holds : null;
}

// 4NF: why X ->> Y (or X -> Y) cannot split part `p`, or null with the
// new parts X ∪ Y' and the part without Y', Y' = Y - X. It holds within the
// part exactly when Y' is a union of the blocks of X's dependency basis cut
// to the part; it breaks 4NF when X is no superkey of the part.
function judgeFourth(p, dep, part, name) {
  const rest = dep.rhs.filter((n) => !dep.lhs.includes(n));
  const shown = dependencyText(dep);
  if (!rest.length || part.every((n) => dep.lhs.includes(n) || rest.includes(n))) {
    return { why: t('bcnf_trivial', { dep: shown }) };
  }
  const holds = dep.kind === 'fd' ? implies(dep.lhs.join(',') + '->' + dep.rhs.join(','))
    : JSON.parse(engine.dependencyBasis(work.text, dep.lhs.join(','))).blocks
      .map((b) => b.filter((n) => part.includes(n)))
      .every((b) => b.every((n) => rest.includes(n)) || !b.some((n) => rest.includes(n)));
  if (holds === null) return { why: t('not_determined') };
  if (!holds) return { why: t('bcnf_not_holding_in', { dep: shown, part: name }) };
  const key = implies(dep.lhs.join(',') + '->' + part.join(','));
  if (key === null) return { why: t('not_determined') };
  if (key) return { why: t('bcnf_not_violating', { dep: shown, lhs: setText(dep.lhs), part: name }) };
  return { parts: [part.filter((n) => dep.lhs.includes(n) || rest.includes(n)), part.filter((n) => !rest.includes(n))] };
}

function say(text, result) {
  const box = $('bcnf-said');
  box.textContent = text;
  if (result) box.dataset.result = result; else delete box.dataset.result;
}

// Why `dep` cannot split part `p` (1-based), or null with the two new parts.
function judgeSplit(p, dep) {
  const part = work.parts[p - 1];
  const outside = [...dep.lhs, ...dep.rhs].filter((n) => !part.includes(n));
  const name = 'R' + p;
  if (outside.length) return { why: t('bcnf_outside', { dep: dependencyText(dep), part: name, names: sideText(outside) }) };
  if (work.fourth) return judgeFourth(p, dep, part, name);
  if (dep.rhs.every((n) => dep.lhs.includes(n))) return { why: t('bcnf_trivial', { dep: dependencyText(dep) }) };
  const closure = explainParts(work.parts, dep.lhs.join(',')).closure.closure;
  if (!dep.rhs.every((n) => closure.includes(n))) {
    return { why: t('bcnf_not_holding', { dep: dependencyText(dep), lhs: setText(dep.lhs), closure: setText(closure) }) };
  }
  if (part.every((n) => closure.includes(n))) {
    return { why: t('bcnf_not_violating', { dep: dependencyText(dep), lhs: setText(dep.lhs), part: name }) };
  }
  const first = part.filter((n) => closure.includes(n));
  const second = part.filter((n) => dep.lhs.includes(n) || !closure.includes(n));
  return { parts: [first, second] };
}

function trySplit(p, written) {
  const dep = readDependency(written);
  if (!dep) { say(t('bcnf_unreadable', { dep: visible(written) }), 'wrong'); return; }
  let judged;
  try { judged = judgeSplit(p, dep); } catch (e) { say(t('failed', { error: visible(String(e)) }), null); return; }
  if (judged.why) { say(judged.why, 'wrong'); return; }
  const before = work.parts.slice();
  work.parts.splice(p - 1, 1, ...judged.parts);
  // The split checked by the engine: the parts still join back losslessly.
  if (explainParts(work.parts).lossless !== true) {
    work.parts = before;
    say(t('failed', { error: 'the split would not be lossless' }), null);
    return;
  }
  say(t('bcnf_split', { part: 'R' + p, dep: dependencyText(dep), first: setText(judged.parts[0]),
                        second: setText(judged.parts[1]) }), 'correct');
  draw();
}

function partItem(schema, p) {
  const deps = schema.projected.map((d) => {
    const button = el('button', { type: 'button', class: 'bcnf-dep', 'data-part': p,
                                  'aria-label': t('bcnf_split_by', { dep: dependencyText(d), part: 'R' + p }) },
                      dependencyText(d));
    button.addEventListener('click', () => trySplit(p, d.lhs.join(',') + '->' + d.rhs.join(',')));
    return button;
  });
  const keys = schema.keys ? schema.keys.map(setText).join(', ') : t('cut_by_limit');
  return el('li', { 'data-part': p, 'data-form': schema.normal_form || '' },
            el('span', { class: 'bcnf-name' }, `R${p} = ${setText(schema.names)}`), ' ',
            t('bcnf_part', { keys, form: schema.normal_form ?? t('cut_by_limit') }), ' ',
            ...(deps.length ? [t('bcnf_dependencies'), ' ', ...deps.flatMap((b, i) => (i ? [' ', b] : [b]))]
              : [t('bcnf_no_dependencies')]));
}

function draw() {
  work.result = explainParts(work.parts);
  const schemas = work.result.schemas;
  $('bcnf-parts').replaceChildren(...schemas.map((s, i) => partItem(s, i + 1)));
  $('bcnf-part').replaceChildren(...schemas.map((s, i) => el('option', { value: String(i + 1) }, 'R' + (i + 1))));
  const done = schemas.every((s) => s.normal_form === '4NF' || (!work.fourth && s.normal_form === 'BCNF'));
  $('bcnf-done').hidden = !done;
  if (done) {
    const lost = work.result.not_preserved || [];
    const deps = lost.map((line) => work.result.dependencies.find((d) => d.line === line)).filter((d) => d);
    $('bcnf-done-said').textContent = t(work.fourth ? 'fourth_done' : 'bcnf_done') + ' ' +
      (deps.length ? t('bcnf_lost', { deps: deps.map(dependencyText).join('; ') }) : t('bcnf_nothing_lost'));
  }
  $('bcnf-undo').disabled = work.parts.length < 2;
}

// The parts as the BCNF: answer line of the answers box (replaced or added).
function sendAnswer() {
  const box = $('answers');
  const line = 'BCNF: ' + work.parts.map((p) => p.join(',')).join('; ');
  const lines = box.value === '' ? [] : box.value.split('\n');
  const at = lines.findIndex((l) => /^\s*bcnf\s*:/i.test(l));
  if (at >= 0) lines[at] = line; else { if (lines.length && lines[lines.length - 1] === '') lines.pop(); lines.push(line); }
  box.value = lines.join('\n');
  box.dispatchEvent(new Event('input', { bubbles: true }));
}

function start() {
  const columns = work.shown.columns.slice(0, work.shown.attribute_count);
  work.parts = [columns];
  say('', null);
  draw();
}

// For the explanation `result` of exercise `text`: a new exercise starts
// from the whole schema; only functional dependencies are split by here.
export function renderBcnf(result, text) {
  const usable = result.attribute_count > 0 && result.dependencies.length > 0 &&
    result.attribute_count <= 16 && result.schemas.length > 0;
  $('bcnf-builder').hidden = !usable;
  if (!usable) return;
  const fresh = work.text !== text;
  work.text = text;
  work.shown = result;
  // With a multivalued dependency the parts go to 4NF; there is no 4NF answer to send.
  work.fourth = result.dependencies.some((d) => d.kind === 'mvd');
  $('bcnf-heading').textContent = t(work.fourth ? 'fourth_heading' : 'bcnf_heading');
  $('bcnf-send').hidden = work.fourth;
  if (fresh) start(); else draw();
}

export function wireBcnf() {
  $('bcnf-split').addEventListener('click', () => trySplit(Number($('bcnf-part').value), $('bcnf-dependency').value));
  $('bcnf-undo').addEventListener('click', start);
  $('bcnf-send').addEventListener('click', sendAnswer);
}

// The student's own chase, built by clicks: two rows of their tableau, then a dependency. Each step becomes the answer
// file's "chase:" step, is judged at once by the answer checker, and, when it follows the rule, is taken: the
// tableau drawn is the one the checker replays, and the "chase:" line of the answers box holds the steps so far.
import { captioned, schemaRowHead, staticTable } from './chase.js';
import { engine } from './engine.js';
import { inputBox } from './input.js';
import { judgeAnswers } from './practise.js';
import { $, state } from './state.js';
import { dependencyName, dependencyText, el, t, visible } from './text.js';

// The chase being built: its steps (answer-file text), the rows picked so
// far (1-based), and the explanation it is built on with its input.
const built = { steps: [], picked: [], result: null, text: null, tried: null, standing: null,
                drawnFor: null };

// A dependency as an answer writes it: A,B->C or A->>B.
function answerText(dep) {
  return dep.lhs.join(',') + (dep.kind === 'mvd' ? '->>' : '->') + dep.rhs.join(',');
}

// The question's word and the steps' "rows" in the page's language; the
// checker reads both languages.
const chaseWord = () => (state.lang === 'hu' ? 'tablómódszer' : 'chase');
const rowsWord = () => (state.lang === 'hu' ? 'sorok' : 'rows');
const chaseQuestion = /^\s*(chase|tablómódszer|tablomodszer)\s*:/i;

function chaseLine(steps) {
  return chaseWord() + ': ' + steps.join('; ');
}

// The student's tableau after the steps taken, as the checker replays them,
// and where it stands: {rows, all_a_row, next} (see web_main.cc).
function standing() {
  const replayed = JSON.parse(engine.studentTableau(inputBox.value, chaseLine(built.steps)));
  if (!replayed.rows) return { rows: built.result.tableau, all_a_row: null, next: null, unknown: true };
  return replayed;
}

// The chase has ended: a row all "a", or no step left.
function over() {
  const at = built.standing;
  return Boolean(at && !at.unknown && (at.all_a_row || !at.next));
}

// The "chase:" line of the answers box replaced by the steps taken, or added.
function keepInAnswers() {
  const box = $('answers');
  const lines = box.value === '' ? [] : box.value.split('\n');
  const at = lines.findIndex((line) => chaseQuestion.test(line));
  const line = chaseLine(built.steps);
  if (!built.steps.length) {
    if (at >= 0) lines.splice(at, 1);
  } else if (at >= 0) {
    lines[at] = line;
  } else {
    if (lines.length && lines[lines.length - 1] === '') lines.pop();
    lines.push(line);
  }
  box.value = lines.join('\n');
  box.dispatchEvent(new Event('input', { bubbles: true }));  // the work kept (work.js)
}

function say(text, result) {
  built.tried = null;
  const said = $('chase-said');
  said.textContent = text;
  if (result) said.dataset.result = result; else delete said.dataset.result;
}

function pickRow(r) {
  built.picked = built.picked.filter((p) => p !== r);
  built.picked.push(r);
  if (built.picked.length > 2) built.picked.shift();
  const focus = focusedPart();
  drawTableau();
  refocus(focus);
}

// The step of the picked rows by `dep`, judged with the steps before it;
// taken when it follows the rule.
function tryStep(dep) {
  if (over()) {
    say(t('chase_over'), null);
    return;
  }
  if (built.picked.length < 2) {
    say(t('chase_pick_rows'), null);
    return;
  }
  const step = `${answerText(dep)} ${rowsWord()} ${built.picked[0]},${built.picked[1]}`;
  const steps = [...built.steps, step];
  if (!sayJudged(steps)) return;
  if ($('chase-said').dataset.result === 'correct') {
    built.steps = steps;
    built.picked = [];
    keepInAnswers();
  }
  drawAll();
}

// The checker's word on the chase `steps`, said (again, in the page's
// language, after a switch); false when the checker failed.
function sayJudged(steps) {
  const judged = judgeAnswers(chaseLine(steps));
  const answer = judged.answers && judged.answers[0];
  if (!answer) {
    say(t('failed', { error: visible(String(judged.error)) }), null);
    return false;
  }
  say(visible(answer.feedback), answer.result);
  built.tried = steps;
  return true;
}

function undoStep() {
  built.steps.pop();
  built.picked = [];
  keepInAnswers();
  say('', null);
  drawAll();
}

// The mark beside a picked row's number: seen, and read out with the row.
function pickedMark(r) {
  const at = built.picked.indexOf(r);
  return el('span', { class: 'picked-mark' }, at === 0 ? t('chase_picked_first') : t('chase_picked_second'));
}

// What has the keyboard focus in the chase, to be given it again once the
// chase is drawn anew: a row by its number, a dependency by its step text.
function focusedPart() {
  const active = document.activeElement;
  if (!active || !$('chase-builder').contains(active)) return null;
  if (active.dataset.row) return { row: active.dataset.row };
  if (active.dataset.dep) return { dep: active.dataset.dep };
  return null;
}

function refocus(part) {
  if (!part) return;
  const found = part.row ? $('chase-table').querySelector(`tbody tr[data-row="${part.row}"]`)
    : [...$('chase-deps').querySelectorAll('button')].find((b) => b.dataset.dep === part.dep);
  if (found) found.focus();
}

function drawTableau() {
  const result = built.result;
  const head = schemaRowHead(result);
  const at = built.standing;
  const table = staticTable(result.columns, result.attribute_count, at.rows, (r) => head(r, null), at.all_a_row,
                            $('chase-table'));
  captioned(table, t('chase_caption'));
  [...table.tBodies[0].rows].forEach((tr, i) => {
    const r = i + 1;
    const picked = built.picked.includes(r);
    tr.dataset.row = r;
    tr.tabIndex = 0;
    tr.classList.toggle('picked', picked);
    tr.setAttribute('aria-selected', String(picked));
    if (picked) tr.firstChild.append(pickedMark(r));
    tr.addEventListener('click', () => pickRow(r));
    tr.addEventListener('keydown', (e) => { if (e.key === 'Enter' || e.key === ' ') { e.preventDefault(); pickRow(r); } });
  });
}

// Where the chase stands, said under the tableau: over, with its outcome, or not.
function sayStanding() {
  const at = built.standing;
  const box = $('chase-state');
  box.textContent = !over() ? '' : at.all_a_row ? t('chase_done_lossless', { row: at.all_a_row }) : t('chase_done_lossy');
  box.hidden = !box.textContent;
  $('chase-hint').disabled = over() || Boolean(at.unknown);
}

function drawAll() {
  const focus = focusedPart();
  built.standing = standing();
  drawTableau();
  const deps = built.result.dependencies.filter((d) => d.lhs.length && d.rhs.length);
  $('chase-deps').replaceChildren(...deps.map((dep) => {
    const button = el('button', { type: 'button', 'data-dep': answerText(dep),
                                  'aria-label': t('chase_apply', { f: dependencyName(dep), dep: dependencyText(dep) }) },
                      dependencyName(dep) + ': ' + dependencyText(dep));
    button.addEventListener('click', () => tryStep(dep));
    return el('li', null, button);
  }));
  $('chase-steps').textContent = built.steps.length ? chaseLine(built.steps) : t('chase_no_steps');
  $('chase-undo').disabled = !built.steps.length;
  sayStanding();
  refocus(focus);
}

// One step the rule can take next, said (never the whole chase).
function giveHint() {
  const next = built.standing && built.standing.next;
  if (!next) { sayStanding(); return; }
  const dep = built.result.dependencies.find((d) => d.line === next.line);
  if (!dep) return;
  say(t('chase_hint', { f: dependencyName(dep), dep: dependencyText(dep), r: next.rows[0], s: next.rows[1] }), null);
}

// The steps of the chase built so far (answer-file text).
export function chaseSteps() {
  return built.steps.slice();
}

// The chase on exercise `text` started from `steps` (work kept from before):
// drawn with the exercise's explanation.
export function startChase(text, steps) {
  built.text = text;
  built.steps = steps.slice();
  built.picked = [];
  say('', null);
  if (built.drawnFor === text && !$('chase-builder').hidden) drawAll();
}

// Drawn for the explanation `result` of the input; a new input starts the
// chase again.
export function renderStudentChase(result, text) {
  const usable = result.tableau && result.tableau.length > 0;
  $('chase-builder').hidden = !usable;
  if (!usable) return;
  if (built.text !== text) {
    built.steps = [];
    built.picked = [];
    say('', null);
  }
  built.result = result;
  built.text = text;
  built.drawnFor = text;
  if (built.tried) sayJudged(built.tried);
  drawAll();
}

// The steps of the "chase:" line typed in the answers box, once checked:
// the chase goes on from them (the tableau drawn as far as they follow the
// rule).
function takeStepsFromAnswers() {
  const line = $('answers').value.split('\n').find((l) => chaseQuestion.test(l));
  const steps = line ? line.slice(line.indexOf(':') + 1).split(';').map((s) => s.trim()).filter((s) => s) : [];
  if (!built.result || steps.join('; ') === built.steps.join('; ')) return;
  built.steps = steps;
  built.picked = [];
  say('', null);
  drawAll();
}

export function wireStudentChase() {
  $('chase-undo').addEventListener('click', undoStep);
  $('chase-hint').addEventListener('click', giveHint);
  $('check').addEventListener('click', takeStepsFromAnswers);
}

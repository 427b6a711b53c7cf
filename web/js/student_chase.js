// The student's own chase, built by clicks: two rows of their tableau, then a dependency. Each step becomes the answer
// file's "chase:" step, is judged at once by the answer checker, and, when it follows the rule, is taken: the
// tableau drawn is the one the checker replays, and the "chase:" line of the answers box holds the steps so far.
import { schemaRowHead, staticTable } from './chase.js';
import { engine } from './engine.js';
import { inputBox } from './input.js';
import { judgeAnswers } from './practise.js';
import { $, state } from './state.js';
import { dependencyName, dependencyText, el, t, visible } from './text.js';

// The chase being built: its steps (answer-file text), the rows picked so
// far (1-based), and the explanation it is built on with its input.
const built = { steps: [], picked: [], result: null, text: '', tried: null };

// A dependency as an answer writes it: A,B->C or A->>B.
function answerText(dep) {
  return dep.lhs.join(',') + (dep.kind === 'mvd' ? '->>' : '->') + dep.rhs.join(',');
}

function chaseLine(steps) {
  return 'chase: ' + steps.join('; ');
}

// The student's tableau after the steps taken, as the checker replays them.
function currentRows() {
  if (!built.steps.length) return built.result.tableau;
  const replayed = JSON.parse(engine.studentTableau(inputBox.value, chaseLine(built.steps)));
  return replayed.rows || built.result.tableau;
}

// The "chase:" line of the answers box replaced by the steps taken, or added.
function keepInAnswers() {
  const box = $('answers');
  const lines = box.value === '' ? [] : box.value.split('\n');
  const at = lines.findIndex((line) => /^\s*chase\s*:/i.test(line));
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
  drawTableau();
}

// The step of the picked rows by `dep`, judged with the steps before it;
// taken when it follows the rule.
function tryStep(dep) {
  if (built.picked.length < 2) {
    say(t('chase_pick_rows'), null);
    return;
  }
  const step = `${answerText(dep)} rows ${built.picked[0]},${built.picked[1]}`;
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

function drawTableau() {
  const result = built.result;
  const head = schemaRowHead(result);
  const table = staticTable(result.columns, result.attribute_count, currentRows(), (r) => head(r, null), null,
                            $('chase-table'));
  [...table.tBodies[0].rows].forEach((tr, i) => {
    const r = i + 1;
    tr.dataset.row = r;
    tr.tabIndex = 0;
    tr.classList.toggle('picked', built.picked.includes(r));
    tr.setAttribute('aria-selected', String(built.picked.includes(r)));
    tr.addEventListener('click', () => pickRow(r));
    tr.addEventListener('keydown', (e) => { if (e.key === 'Enter' || e.key === ' ') { e.preventDefault(); pickRow(r); } });
  });
}

function drawAll() {
  drawTableau();
  const deps = built.result.dependencies.filter((d) => d.lhs.length && d.rhs.length);
  $('chase-deps').replaceChildren(...deps.map((dep) => {
    const button = el('button', { type: 'button', 'data-dep': answerText(dep) },
                      dependencyName(dep) + ': ' + dependencyText(dep));
    button.addEventListener('click', () => tryStep(dep));
    return el('li', null, button);
  }));
  $('chase-steps').textContent = built.steps.length ? chaseLine(built.steps) : t('chase_no_steps');
  $('chase-undo').disabled = !built.steps.length;
}

// Drawn for the explanation `result` of the input; a new input starts the
// chase again.
export function renderStudentChase(result, text) {
  const usable = result.tableau && result.tableau.length > 0;
  $('chase-builder').hidden = !usable;
  if (!usable) return;
  if (built.result === null || built.text !== text) {
    built.steps = [];
    built.picked = [];
    say('', null);
  }
  built.result = result;
  built.text = text;
  if (built.tried) sayJudged(built.tried);
  drawAll();
}

// The steps of the "chase:" line typed in the answers box, once checked:
// the chase goes on from them (the tableau drawn as far as they follow the
// rule).
function takeStepsFromAnswers() {
  const line = $('answers').value.split('\n').find((l) => /^\s*chase\s*:/i.test(l));
  const steps = line ? line.slice(line.indexOf(':') + 1).split(';').map((s) => s.trim()).filter((s) => s) : [];
  if (!built.result || steps.join('; ') === built.steps.join('; ')) return;
  built.steps = steps;
  built.picked = [];
  say('', null);
  drawAll();
}

export function wireStudentChase() {
  $('chase-undo').addEventListener('click', undoStep);
  $('check').addEventListener('click', takeStepsFromAnswers);
}

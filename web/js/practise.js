// Practise mode: the solution hidden until asked for, the student's answers (the answer file's text) judged by the
// engine's answer checker, and its feedback one answer at a time, each with the expected answer behind a button.
import { engine } from './engine.js';
import { fitInput, inputBox, keepInAddress } from './input.js';
import { recordAnswers } from './scorm.js';
import { $, state } from './state.js';
import { el, shorten, t, visible } from './text.js';

export const MODES = ['explain', 'practise'];

// Switches the page to `mode`; the solution is hidden again. The address
// is the caller's to keep.
export function setMode(mode) {
  state.mode = MODES.includes(mode) ? mode : 'explain';
  $('mode').value = state.mode;
  document.body.classList.toggle('practise', state.mode === 'practise');
  showSolution(false);
  fitInput();
}

export function showSolution(shown) {
  document.body.classList.toggle('solution-shown', shown);
  $('show-solution').textContent = t(shown ? 'hide_solution' : 'show_solution');
  $('show-solution').setAttribute('aria-pressed', String(shown));
}

// A new exercise: the feedback on the one before goes, the solution is hidden.
export function forgetFeedback() {
  state.checkedAnswers = false;
  $('feedback').replaceChildren();
  $('score').textContent = '';
  showSolution(false);
}

// The question of answer line `line` (1-based) as written: before its ":".
function questionText(answers, line) {
  const written = (answers.split(/\r?\n/)[line - 1] || '').trim();
  const colon = written.indexOf(':');
  return visible(shorten(colon < 0 ? written : written.slice(0, colon).trim(), 60));
}

// What the reveal button shows: the expected answer, or why there is none.
function revealed(answer) {
  if (answer.result === 'correct') return t('reveal_correct');
  if (answer.expected === null || answer.expected === undefined) return t('reveal_unknown');
  return t('expected_answer', { answer: visible(answer.expected) });
}

function feedbackItem(answer, answers) {
  const expected = el('p', { class: 'expected' }, revealed(answer));
  expected.hidden = true;
  const reveal = el('button', { type: 'button', class: 'reveal', 'aria-expanded': 'false' }, t('reveal_answer'));
  reveal.addEventListener('click', () => {
    expected.hidden = !expected.hidden;
    reveal.setAttribute('aria-expanded', String(!expected.hidden));
  });
  const head = el('span', { class: 'head' },
    t('feedback_head', { line: answer.line, question: questionText(answers, answer.line),
                         result: t('result_' + answer.result) }));
  return el('li', { class: 'answer-' + answer.result, 'data-line': answer.line, 'data-question': answer.question,
                    'data-result': answer.result },
            head, ' ', el('span', { class: 'said' }, visible(answer.feedback)), ' ', reveal, expected);
}

// The checker's verdict on the answers box, as JSON: {answers, correct,
// total}, or {error}.
export function judgeAnswers(answers) {
  return JSON.parse(engine.checkAnswers(inputBox.value, answers, state.lang));
}

// Checks the answers in the box and lists the feedback.
export function checkAnswers() {
  if (!state.ready) return;
  const answers = $('answers').value;
  let result;
  try {
    result = judgeAnswers(answers);
  } catch (e) {
    result = { error: String(e) };
  }
  state.checkedAnswers = true;
  if (result.error) {
    $('score').textContent = t('failed', { error: visible(String(result.error)) });
    $('feedback').replaceChildren();
    return;
  }
  $('feedback').replaceChildren(...result.answers.map((a) => feedbackItem(a, answers)));
  $('score').textContent = result.total ? t('score', { correct: result.correct, total: result.total })
    : t('no_answers');
  recordAnswers(result.correct, result.total);
}

// After a check of the input or a change of language: the feedback, once
// asked for, in step with both.
export function refreshFeedback() {
  if (state.checkedAnswers) checkAnswers();
}

export function wirePractise() {
  $('mode').addEventListener('change', (e) => {
    setMode(e.target.value);
    if (state.ready) keepInAddress(inputBox.value);
  });
  $('check').addEventListener('click', checkAnswers);
  $('show-solution').addEventListener('click', () =>
    showSolution(!document.body.classList.contains('solution-shown')));
}

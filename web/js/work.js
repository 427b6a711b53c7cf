// The student's work on the exercise on screen, kept in the browser (progress.js): saved as it changes, brought back
// when the exercise comes back (a reload, a link, the menu), and cleared on request.
import { inputBox } from './input.js';
import { checkAnswers, forgetFeedback } from './practise.js';
import { clearProgress, loadProgress, saveProgress } from './progress.js';
import { $, state } from './state.js';
import { chaseSteps, startChase } from './student_chase.js';

const LONGEST = 100000;  // a longer input's work is not kept: it would crowd out the others

function save() {
  const text = state.workFor;
  if (text === null || text !== inputBox.value || text.length > LONGEST) return;
  saveProgress(text, { answers: $('answers').value, steps: chaseSteps(), checked: state.checkedAnswers });
}

// Once per exercise, before its explanation is drawn: its work kept from
// before, if any. An exercise put in by a menu, a file or a link starts
// with an empty answers box; one typed keeps what the box holds.
export function restoreWork(text) {
  if (state.workFor === text) return;
  state.workFor = text;
  const kept = text.length > LONGEST ? null : loadProgress(text);
  $('progress-note').hidden = !kept;
  if (!kept) {
    if (text === state.lastLoaded) $('answers').value = '';
    startChase(text, []);
    return;
  }
  $('answers').value = kept.answers;
  startChase(text, kept.steps);
  state.restoredChecked = kept.checked;
}

// After the explanation is drawn: the answers checked again if they were.
export function afterRestore() {
  if (!state.restoredChecked) return;
  state.restoredChecked = false;
  checkAnswers();
}

function clearWork() {
  clearProgress(inputBox.value);
  $('answers').value = '';
  $('progress-note').hidden = true;
  forgetFeedback();
  startChase(inputBox.value, []);
}

export function wireWork() {
  $('answers').addEventListener('input', save);
  $('check').addEventListener('click', save);
  $('clear-progress').addEventListener('click', clearWork);
}

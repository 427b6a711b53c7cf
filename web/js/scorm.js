// The page as a SCORM 1.2 SCO, when lossless-explain --generate --format scorm put the run's exercises into it (the
// element #lossless-scorm): practise mode on those exercises, the LMS's API object found in the parent and opener
// windows as SCORM 1.2 says, and the score and passed or failed recorded as the student's answers are judged. A page
// without the element is as ever; in a package opened with no LMS it works the same and records nothing.
import { $ } from './state.js';
import { el, t } from './text.js';

const scorm = {
  config: null,    // {pass, lang, exercises: [{seed, input}]}, or null outside a package
  api: null,       // the LMS's API object, once LMSInitialize said "true"
  scores: [],      // per exercise: the share of its answers judged correct, or null before any
  current: 0,      // the exercise on screen
  finished: false, // LMSFinish was called
};

// SCORM 1.2's search from `win`: the window itself and up its parents (at
// most seven), stopping at one of another origin, which cannot be read.
function searchFrom(win) {
  for (let i = 0; win && i < 8; i++) {
    try {
      if (win.API) return win.API;
    } catch (e) {
      return null;
    }
    if (win.parent === win) break;
    win = win.parent;
  }
  return null;
}

export function findApi(win) {
  return searchFrom(win) || (win.opener ? searchFrom(win.opener) : null);
}

// An API call, its result as a string; '' once it throws or with no LMS.
function call(name, ...args) {
  if (!scorm.api) return '';
  try {
    return String(scorm.api[name](...args));
  } catch (e) {
    return '';
  }
}

// What the package put into the page, or null.
export function scormConfig() {
  const node = document.getElementById('lossless-scorm');
  if (!node) return null;
  try {
    const c = JSON.parse(node.textContent);
    return Array.isArray(c.exercises) && c.exercises.length ? c : null;
  } catch (e) {
    return null;
  }
}

// The score of the whole package: the mean over the exercises, those not
// yet answered counting 0, in per cent.
function packageScore() {
  const sum = scorm.scores.reduce((s, x) => s + (x || 0), 0);
  return Math.round((100 * sum) / scorm.scores.length);
}

function showStatus() {
  const score = packageScore();
  $('scorm-status').textContent = t('scorm_status', {
    score, result: t(score >= scorm.config.pass ? 'scorm_passed' : 'scorm_failed'), pass: scorm.config.pass });
}

function picker(load) {
  const choice = el('select', { id: 'scorm-exercise' });
  scorm.config.exercises.forEach((x, i) =>
    choice.append(el('option', { value: String(i) }, t('scorm_exercise', { n: i + 1, seed: x.seed }))));
  choice.addEventListener('change', () => {
    scorm.current = Number(choice.value);
    load(scorm.config.exercises[scorm.current].input);
  });
  $('entry').prepend(el('p', { class: 'scorm' },
                        el('label', null, el('span', { 'data-i18n': 'scorm_label' }, t('scorm_label')), ' ', choice)),
                     el('p', { id: 'scorm-status', class: 'scorm', 'aria-live': 'polite' }));
}

// LMSInitialize, and the scores of an earlier session back from
// cmi.suspend_data.
function initialize() {
  scorm.api = findApi(window);
  if (!scorm.api) return;
  if (call('LMSInitialize', '') !== 'true') {
    scorm.api = null;
    return;
  }
  const status = call('LMSGetValue', 'cmi.core.lesson_status');
  if (status === '' || status === 'not attempted') call('LMSSetValue', 'cmi.core.lesson_status', 'incomplete');
  call('LMSSetValue', 'cmi.core.score.min', '0');
  call('LMSSetValue', 'cmi.core.score.max', '100');
  try {
    const saved = JSON.parse(call('LMSGetValue', 'cmi.suspend_data') || 'null');
    if (Array.isArray(saved) && saved.length === scorm.scores.length) scorm.scores = saved;
  } catch (e) { /* nothing kept */ }
}

function finish() {
  if (!scorm.api || scorm.finished) return;
  scorm.finished = true;
  call('LMSCommit', '');
  call('LMSFinish', '');
}

// In a package: practise mode's exercise picker and the LMS session; returns
// the first exercise's text, or null outside a package. `load` puts a text
// into the input.
export function startScorm(load) {
  scorm.config = scormConfig();
  if (!scorm.config) return null;
  scorm.scores = scorm.config.exercises.map(() => null);
  initialize();
  picker(load);
  showStatus();
  window.addEventListener('pagehide', finish);
  window.addEventListener('beforeunload', finish);
  return scorm.config.exercises[0].input;
}

// The answers to the exercise on screen judged: `correct` of `total`.
export function recordAnswers(correct, total) {
  if (!scorm.config) return;
  scorm.scores[scorm.current] = total ? correct / total : 0;
  showStatus();
  if (!scorm.api) return;
  const score = packageScore();
  call('LMSSetValue', 'cmi.core.score.raw', String(score));
  call('LMSSetValue', 'cmi.core.lesson_status', score >= scorm.config.pass ? 'passed' : 'failed');
  const saved = JSON.stringify(scorm.scores);
  if (saved.length <= 4096) call('LMSSetValue', 'cmi.suspend_data', saved);
  call('LMSCommit', '');
}

// The page's start-up: the language, the events wired, and the engine's loader given its hooks; once the engine runs, the first check.
import { wireBcnf } from './bcnf.js';
import { check, scheduleCheck } from './check.js';
import { engine, instantiateEngine } from './engine.js';
import { exerciseText, fillMenus } from './exercises.js';
import { fillKinds, wireExport } from './export.js';
import { makeExercise, resetGenerator, settingsFromAddress, showSeed, wireLinks } from './generate.js';
import { wireInstance } from './instance.js';
import { buildHandout } from './handout.js';
import { addressParams, decodeFile, exampleTexts, inputBox, inputFromAddress, replaceInput, restoreTyped,
         showBrokenLink } from './input.js';
import { forgetFeedback, setMode, showSolution, wirePractise } from './practise.js';
import { renderLegend, showFailure } from './render.js';
import { startScorm } from './scorm.js';
import { wireScrollCues } from './scroll.js';
import { $, state } from './state.js';
import { wireStudentChase } from './student_chase.js';
import { setLanguage, startLanguage, t, visible } from './text.js';
import { wireWork } from './work.js';

// The input replaced by an example, a file, a link or a new exercise, and
// checked; feedback on the answers to the one before goes.
function load(text, file) {
  replaceInput(text, file);
  forgetFeedback();
  check();
}

// What the link gives: its mode, and its input ({text} or {broken}) or the
// exercise its settings make; null for neither.
function linkedInput() {
  const params = addressParams();
  setMode(params.get('mode'));
  const settings = settingsFromAddress(params);
  if (!settings) return inputFromAddress(params);
  const text = makeExercise(settings);
  return text === null ? null : { text };
}

function newExercise() {
  const text = makeExercise(null);
  if (text !== null) load(text);
}

async function readFile(file) {
  const bytes = new Uint8Array(await file.arrayBuffer());
  load(decodeFile(bytes), { bytes, name: file.name });
}

function onKey(e) {
  const view = state.mainView;
  if (!view || e.altKey || e.ctrlKey || e.metaKey) return;
  if (e.target.closest('textarea, input, select, .scroll')) return;
  const moves = { ArrowLeft: view.k - 1, ArrowRight: view.k + 1, Home: 0, End: view.data.steps.length };
  if (!(e.key in moves)) return;
  e.preventDefault();
  view.goTo(moves[e.key]);
}

// The decomposition's stepper: its buttons and slider move the view on screen.
function wireStepping() {
  $('prev').addEventListener('click', () => state.mainView && state.mainView.goTo(state.mainView.k - 1));
  $('next').addEventListener('click', () => state.mainView && state.mainView.goTo(state.mainView.k + 1));
  $('slider').addEventListener('input', (e) => state.mainView && state.mainView.goTo(Number(e.target.value)));
  document.addEventListener('keydown', onKey);
}

// A folded analysis or preservation test is printed whole, and folded again afterwards.
function wirePrinting() {
  window.addEventListener('beforeprint', () => {
    buildHandout();
    $('print-answers').textContent = state.mode === 'practise' ? $('answers').value.split('\n').map(visible).join('\n') : '';
    for (const d of document.querySelectorAll('#analysis details:not([open]), #preservation details:not([open])')) {
      d.open = true;
      d.dataset.printOpened = '1';
    }
  });
  window.addEventListener('afterprint', () => {
    for (const d of document.querySelectorAll('details[data-print-opened]')) { d.open = false; delete d.dataset.printOpened; }
  });
}

function wireEvents() {
  inputBox.addEventListener('input', () => { state.keepBrokenLink = false; scheduleCheck(); });
  $('implies').addEventListener('input', scheduleCheck);
  $('closure').addEventListener('input', scheduleCheck);
  wireInstance(scheduleCheck);
  $('run').addEventListener('click', check);
  $('undo').addEventListener('click', () => { restoreTyped(); check(); inputBox.focus(); });
  wireStepping();
  $('lang').addEventListener('change', (e) => {
    setLanguage(e.target.value, true);
    fillMenus();
    showSolution(document.body.classList.contains('solution-shown'));
    showSeed();
    if (state.ready) check(); else showLoading();
  });
  $('new-exercise').addEventListener('click', () => { if (state.ready) newExercise(); });
  wirePractise();
  wireExport();
  wireLinks();
  wireStudentChase();
  wireWork();
  wireBcnf();
  window.addEventListener('hashchange', () => {
    const linked = linkedInput();
    if (linked && linked.broken) { showBrokenLink(); check(); }
    else if (linked && linked.text !== inputBox.value) load(linked.text);
  });
  $('examples').addEventListener('change', (e) => {
    if (!e.target.value) return;
    $('exercises').value = '';
    load(exampleTexts[e.target.value] ?? '');
  });
  $('exercises').addEventListener('change', (e) => {
    if (!e.target.value) return;
    $('examples').value = '';
    load(exerciseText(e.target.value) ?? '');
  });
  $('file').addEventListener('change', (e) => {
    if (e.target.files[0]) readFile(e.target.files[0]);
    e.target.value = '';  // the same file chosen again is read again
  });
  wirePrinting();
  wireScrollCues();
}

function start() {
  state.ready = true;
  performance.mark('lossless-engine-ready');
  fillKinds();
  const names = Object.keys(exampleTexts);
  fillMenus();
  const packed = startScorm(load);  // the first exercise of a SCORM package
  if (packed !== null) setMode('practise');
  const linked = packed === null ? linkedInput() : { text: packed };
  if (linked && linked.broken) showBrokenLink();
  else if (linked) inputBox.value = linked.text;
  else if (!inputBox.value && names.length) inputBox.value = exampleTexts[names[0]];
  if (inputBox.value) state.lastLoaded = inputBox.value;
  check();
}

function showLoading() {
  $('verdict').textContent = t('loading');
  renderLegend(false);
}

setLanguage(startLanguage(), false);
$('lang').value = state.lang;
resetGenerator();
setMode(addressParams().get('mode'));
showLoading();
wireEvents();
// emscripten's loader, next in the page, reads its Module: the engine's
// calls come into it. In a page packed by web/pack.js it takes the module
// compiled from the head (engine.js) instead of reading one itself.
engine.onRuntimeInitialized = start;
if ($('engine').textContent) {
  engine.instantiateWasm = (imports, done) =>
    instantiateEngine(imports, done, showFailure, () => showFailure(t('browser_too_old')));
}
globalThis.Module = engine;

// The check: the engine asked for the input's explanation (at the page's start, a first look), and the whole of it drawn.
import { renderAnalysis } from './analyses.js';
import { renderBcnf } from './bcnf.js';
import { renderClosure } from './closure.js';
import { engine } from './engine.js';
import { fillMenus } from './exercises.js';
import { scheduleHandout } from './handout.js';
import { renderImplies } from './implication.js';
import { renderInstance } from './instance.js';
import { fitInput, inputBox, keepInAddress } from './input.js';
import { refreshFeedback } from './practise.js';
import { renderCounterexample, renderDiagnostics, renderLegend, renderPreservation, renderTableau, renderVerdict,
         showFailure } from './render.js';
import { scheduleScrollCues } from './scroll.js';
import { $, state } from './state.js';
import { renderStudentChase } from './student_chase.js';
import { keptLanguage, setLanguage, t, visible } from './text.js';
import { afterRestore, restoreWork } from './work.js';

// The core (compiled to WebAssembly) reads the input, runs the chase and
// returns its explanation as JSON in the chosen language; the page only
// draws it.

const DELAY_MS = 300;          // pause in typing before a check

export function scheduleCheck() {
  clearTimeout(state.timer);
  state.timer = setTimeout(check, Math.min(2000, Math.max(DELAY_MS, 2 * state.lastCheckMs)));
}

export function check() {
  clearTimeout(state.timer);
  if (!state.ready) return;
  const text = inputBox.value;
  if (state.firstVerdict) {
    // Rewriting the address costs the start more than 10 ms: after the first paint.
    requestAnimationFrame(() => setTimeout(() => { if (inputBox.value === text) keepInAddress(text); }));
  } else {
    keepInAddress(text);
  }
  if (state.lastCheckMs > 200 || text.length > 100000) {
    // A long check ahead: say so first, and let the page draw that.
    $('verdict').className = 'pending';
    $('verdict').textContent = t('checking');
    state.timer = setTimeout(() => explain(text), 20);
  } else {
    explain(text);
  }
}

function explain(text) {
  const started = performance.now();
  // A file is checked byte for byte as read (its encoding, its line ends)
  // until the text is edited.
  const source = state.fileInput && state.fileInput.text === text ? state.fileInput.bytes : text;
  // The page's first explanation is a first look, the verdict and its
  // warnings: they are drawn without waiting for the browser to compile the
  // engine's code for the rest, and the whole explanation follows once they
  // are on screen.
  const look = state.firstLook;
  state.firstLook = false;
  // Each field as typed (the engine warns of what it reads oddly), or
  // nothing asked when it is blank.
  const asked = (id) => ($(id).value.trim() ? $(id).value : '');
  let result;
  try {
    result = JSON.parse(look ? engine.firstLook(source, asked('implies'), state.lang)
      : engine.explain(source, asked('implies'), asked('closure'), state.lang));
    if (result.error) throw result.error;
  } catch (e) {
    showFailure(e);
    return;
  }
  if (look) {
    renderFirstLook(result, text);
    requestAnimationFrame(() => setTimeout(() => afterFirstLook(result, text)));
    return;
  }
  render(result, text);
  state.lastCheckMs = performance.now() - started;
}

// --- the whole explanation -----------------------------------------------

function render(result, text) {
  const sameInput = state.shownResult !== null && text === state.shownText;
  state.shownResult = result;
  state.shownText = text;
  const hasMvd = result.dependencies.some((d) => d.kind === 'mvd');
  renderLegend(hasMvd);
  const fromFile = state.fileInput !== null && state.fileInput.text === text;
  $('file-note').hidden = !fromFile;
  if (fromFile) $('file-note').textContent = t('file_note', { name: visible(state.fileInput.name) });
  const status = renderVerdict(result, text);
  renderDiagnostics(result);
  renderTableau(result, sameInput);
  const settled = status !== 'pending';
  for (const id of ['counterexample', 'preservation']) $(id).hidden = !settled;
  if (settled) {
    renderCounterexample(result);
    renderPreservation(result);
  }
  renderImplies(result);
  renderClosure(result);
  renderInstance();
  renderAnalysis(result);
  restoreWork(text);
  refreshFeedback();
  renderStudentChase(result, text);
  renderBcnf(result, text);
  afterRestore();
  fitInput();
  scheduleScrollCues();
  scheduleHandout();
  if (settled) markFirstVerdict();
}

// The first look: the verdict and the warnings; the rest of the page waits
// for the whole explanation.
function renderFirstLook(result, text) {
  state.shownResult = result;
  state.shownText = text;
  if (renderVerdict(result, text) !== 'pending') markFirstVerdict();
  renderDiagnostics(result);
}

// Once the first look is on screen: the language chosen here before (the
// first read of the browser's storage can hold the start up for tens of
// milliseconds), then the whole explanation, unless a check has already
// replaced the first look.
function afterFirstLook(result, text) {
  applyKeptLanguage();
  if (state.shownResult === result) explain(text);
  // For measure_start.js: the whole explanation, in the frame that paints it.
  requestAnimationFrame(() => performance.mark('lossless-whole-explanation'));
}

function markFirstVerdict() {
  if (!state.firstVerdict) return;
  // For measure_start.js: the first verdict, in the frame that paints it.
  state.firstVerdict = false;
  requestAnimationFrame(() => performance.mark('lossless-first-verdict'));
}

function applyKeptLanguage() {
  const kept = keptLanguage();
  if (!kept || kept === state.lang) return;
  setLanguage(kept, false);
  $('lang').value = state.lang;
  fillMenus();
  check();
}

// The printed handout: the input, the initial tableau, every step as a list and the final tableau, built when the page is idle or about to print.
import { staticTable, stepSentence } from './chase.js';
import { $, state } from './state.js';
import { el, t, visible } from './text.js';

// After the verdict is painted, when the page is idle.
export function scheduleHandout() {
  const idle = window.requestIdleCallback || ((f) => setTimeout(f, 50));
  requestAnimationFrame(() => setTimeout(() => idle(buildHandout, { timeout: 2000 })));
}

// After the final tableau: why lossless, or the counterexample it is, each
// under its heading as on screen.
function finalPart(result) {
  if (result.lossless) {
    const why = result.witness ? t('why_lossless_now', { w: result.witness }) : t('why_lossless_some');
    return [el('h2', null, t('why_lossless')), el('p', null, why)];
  }
  if (result.lossless === false) return [el('h2', null, t('counterexample')), el('p', null, t('counterexample_above'))];
  return [el('p', null, result.limit ? visible(result.limit) : t('not_determined'))];
}

// For print: the input, the initial tableau, every step as a list, the final tableau.
export function buildHandout() {
  const result = state.shownResult;
  if (!result || state.handoutFor === result) return;
  state.handoutFor = result;
  $('print-input').textContent = state.shownText.split('\n').slice(0, 400).map(visible).join('\n');
  const box = $('handout');
  const view = state.mainView;
  if (!view) { box.replaceChildren(el('p', null, $('truncated').textContent)); return; }
  const d = view.data;
  const rowHead = (r) => d.rowHead(r, view.addedBy);
  const steps = el('ol', { class: 'steps' });
  d.steps.forEach((s, i) => steps.append(el('li', null, ...stepSentence(d, view.changes[i], i))));
  box.replaceChildren(
    el('h2', null, t('handout_initial')), staticTable(d.columns, d.attributeCount, d.tableau, rowHead),
    el('h2', null, t('handout_steps', { count: d.steps.length })),
    d.steps.length ? steps : el('p', null, t('step_initial_none')),
    el('h2', null, t('handout_final')),
    staticTable(d.columns, d.attributeCount, view.final, rowHead, result.lossless ? result.witness : null),
    ...finalPart(result));
}

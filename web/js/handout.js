// The printed handout: the input, the initial tableau, every step as a list and the final tableau, built when the page is idle or about to print.
import { captioned, staticTable, stepSentence } from './chase.js';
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

// No chase shown: what is said instead; a tableau shown, it and the
// counterexample as on screen (their ids left out: they are there already).
function withoutSteps(result) {
  const said = el('p', null, $('truncated').textContent);
  if (!result.tableau || result.truncated) return [said];
  const [copy, tableau] = [$('counterexample'), $('tableau')].map((node) => node.cloneNode(true));
  for (const node of [copy, tableau, ...copy.querySelectorAll('[id]')]) node.removeAttribute('id');
  for (const d of copy.querySelectorAll('details')) d.open = true;
  return [said, el('h2', null, t('handout_initial')), tableau, ...copy.childNodes];
}

// For print: the input, the initial tableau, every step as a list, the final tableau.
export function buildHandout() {
  const result = state.shownResult;
  if (!result || state.handoutFor === result) return;
  state.handoutFor = result;
  $('print-input').textContent = state.shownText.split('\n').slice(0, 400).map(visible).join('\n');
  const box = $('handout');
  const view = state.mainView;
  if (!view) { box.replaceChildren(...withoutSteps(result)); return; }
  const d = view.data;
  const rowHead = (r) => d.rowHead(r, view.addedBy);
  const steps = el('ol', { class: 'steps' });
  d.steps.forEach((s, i) => steps.append(el('li', null, ...stepSentence(d, view.changes[i], i))));
  box.replaceChildren(
    el('h2', null, t('handout_initial')), captioned(staticTable(d.columns, d.attributeCount, d.tableau, rowHead), t('handout_initial')),
    el('h2', null, t('handout_steps', { count: d.steps.length })),
    d.steps.length ? steps : el('p', null, t('step_initial_none')),
    el('h2', null, t('handout_final')),
    captioned(staticTable(d.columns, d.attributeCount, view.final, rowHead, result.lossless ? result.witness : null),
              t('handout_final')),
    ...finalPart(result));
}

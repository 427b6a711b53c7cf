// Does the set imply a dependency? The implication test's answer, its chase step by step, and its counterexample or reason.
import { ChaseView, captioned, plainRowHead, staticTable } from './chase.js';
import { $, state } from './state.js';
import { dependencyText, el, sideText, t, visible } from './text.js';

// A stepper of its own: buttons, slider, the step's sentence and the table.
function stepperParts(prefix) {
  const parts = {
    prev: el('button', { type: 'button', id: prefix + '-prev', 'aria-label': t('implies_previous_step') }, '←'),
    slider: el('input', { type: 'range', id: prefix + '-slider', min: '0', max: '0', value: '0', 'aria-label': t('implies_step') }),
    next: el('button', { type: 'button', id: prefix + '-next', 'aria-label': t('implies_next_step') }, '→'),
    step: el('p', { id: prefix + '-step', 'aria-live': 'polite' }),
    table: el('table', { id: prefix + '-tableau' }),
  };
  const box = el('div', { class: 'screen-only' }, el('div', { class: 'stepper' }, parts.prev, parts.slider, parts.next),
                 parts.step, el('div', { class: 'scroll' }, parts.table));
  return { box, parts };
}

function wireStepper(parts, view) {
  parts.prev.addEventListener('click', () => view.goTo(view.k - 1));
  parts.next.addEventListener('click', () => view.goTo(view.k + 1));
  parts.slider.addEventListener('input', (e) => view.goTo(Number(e.target.value)));
}

function impliesConclusion(imp, dep) {
  if (imp.holds === false && imp.counterexample) {
    return [el('p', null, t('implies_counterexample', { dep: dependencyText(dep) })),
            el('div', { class: 'scroll' }, captioned(staticTable(imp.columns, imp.columns.length, imp.counterexample, plainRowHead),
                                                     t('implies_counterexample_caption')))];
  }
  if (imp.holds) {
    return [el('p', null, t(imp.kind === 'mvd' ? 'implies_why_mvd' : 'implies_why_fd',
                            { lhs: sideText(dep.lhs), rhs: sideText(dep.rhs) }))];
  }
  return [];
}

// What the engine says of the goal's line, as of a dependency line: each
// as the command's "The dependency to test: ...".
function diagnostics(imp) {
  return (imp.diagnostics || []).map((d) => el('p', { class: 'notice implies-diagnostic', 'data-kind': d.kind },
                                                t('implies_diagnostic', { message: visible(d.message) })));
}

export function renderImplies(result) {
  const box = $('implies-result');
  state.impliesView = null;
  const imp = result.implies;
  // Nothing asked: nothing of the field is printed, not even its heading.
  $('implies-box').classList.toggle('unasked', !$('implies').value.trim());
  if (!$('implies').value.trim() || !imp) { box.replaceChildren(); return; }
  const said = diagnostics(imp);
  // Not tested (a name outside the schema, no right side): why, and no verdict.
  if (imp.error || !imp.lhs || !imp.rhs || !imp.rhs.length) {
    const why = visible(imp.error || imp.message || t('implies_unread'));
    box.replaceChildren(...said, el('p', { id: 'implies-error', class: 'notice' }, why));
    return;
  }
  const dep = { lhs: imp.lhs, rhs: imp.rhs, kind: imp.kind };
  const status = imp.holds === null || imp.holds === undefined ? 'open' : imp.holds ? 'yes' : 'no';
  // Decided by the closure with no counterexample shown: what the closure lacks, as the command says it.
  const lacks = status === 'no' && !imp.counterexample && Array.isArray(imp.missing) && imp.missing.length > 0;
  const key = lacks ? 'implies_fails_closure' : { yes: 'implies_holds', no: 'implies_fails', open: 'implies_open' }[status];
  const verdict = el('p', { id: 'implies-verdict', class: 'answer ' + status },
                     t(key, { dep: dependencyText(dep), names: lacks ? sideText(imp.missing) : '' }));
  const out = [...said, verdict];
  if (status === 'open') out.push(el('p', { class: 'note' }, t('implies_limit')));
  // Decided by the closure of the left side, its chase too long to show.
  if (imp.truncated) out.push(el('p', { id: 'implies-closure-note', class: 'note' }, t('implies_closure_decides')));
  let stepper = null;
  if (imp.tableau && imp.steps) {
    stepper = stepperParts('implies');
    out.push(stepper.box);
  }
  out.push(...impliesConclusion(imp, dep));
  box.replaceChildren(...out);
  if (stepper) {
    state.impliesView = new ChaseView(stepper.parts, {
      columns: imp.columns, attributeCount: imp.columns.length, dependencies: result.dependencies,
      tableau: imp.tableau, steps: imp.steps, witness: null, rowHead: plainRowHead, caption: t('implies_caption'),
    });
    wireStepper(stepper.parts, state.impliesView);
  }
}

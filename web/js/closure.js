// The closure of a set: X+ step by step under the functional dependencies, each step the dependency (by its
// number) that added names, as lossless-explain --closure shows it.
import { $ } from './state.js';
import { dependencyNumbered, dependencyText, el, setText, sideText, t, visible } from './text.js';

// What X+ makes of X: a key, a superkey only, or not a superkey.
function keySentence(closure, x) {
  const key = closure.key ? 'closure_key' : closure.superkey ? 'closure_superkey' : 'closure_not_superkey';
  return t(key, { x });
}

function stepItem(result, step, reached) {
  const dep = dependencyNumbered(result, step.number);
  return el('li', { 'data-dependency': step.number },
            t('closure_step', { f: 'F' + step.number, dep: dep ? dependencyText(dep) : '', added: sideText(step.added),
                                so_far: setText(reached) }));
}

// The closure asked for in #closure, or nothing when the field is empty.
// Names that are no column of the input: said so, and nothing computed.
export function renderClosure(result) {
  const box = $('closure-result');
  const asked = $('closure').value.trim() !== '';
  $('closure-box').classList.toggle('unasked', !asked);
  const closure = result.closure;
  if (!asked || !closure) { box.replaceChildren(); return; }
  if (closure.unknown_names.length) {
    const names = closure.unknown_names.map((name) => t('quoted', { name: visible(name) })).join(', ');
    box.replaceChildren(el('p', { id: 'closure-error', class: 'notice' }, t('closure_unknown', { names })));
    return;
  }
  const x = setText(closure.of);
  const reached = closure.of.slice();
  const steps = el('ol', { id: 'closure-steps', class: 'lines' });
  for (const step of closure.steps) {
    reached.push(...step.added);
    steps.append(stepItem(result, step, reached));
  }
  box.replaceChildren(
    el('p', null, t('closure_start', { x })),
    steps,
    el('p', { id: 'closure-end' }, t('closure_end', { x, closure: setText(closure.closure) }) + ' ' +
       keySentence(closure, x)));
}

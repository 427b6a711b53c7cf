// Dependency preservation per lost dependency: each dependency X → A (one name on the right) that the sub-schemas
// lose, and its test as lossless-explain shows it: Z growing through the sub-schemas round after round, and where
// it stops, without A.
import { dependencyName, dependencyOnLine, el, nameText, setText, sideText, t } from './text.js';

const OPEN_LOST = 5;  // more lost dependencies than this: their tests start folded

// One lost dependency's test: where Z starts, what each sub-schema adds, where it stops.
function working(result, lost, f, dep) {
  const z = lost.working.start.slice();
  const steps = lost.working.steps.map((step) => {
    z.push(...step.added);
    return el('li', { 'data-row': step.row }, t('working_step', {
      row: step.row, names: sideText(result.schemas[step.row - 1].names), added: sideText(step.added), z: setText(z) }));
  });
  return [
    el('p', null, t('working_start', { f, dep, z: setText(lost.working.start), adds: '(Z ∩ R)+ ∩ R' })),
    ...(steps.length ? [el('ul', { class: 'lines working' }, ...steps)] : []),
    el('p', { class: 'stops' }, t('working_end', { z: setText(lost.working.stops_at), name: nameText(lost.rhs[0]), f })),
  ];
}

function lostItem(result, lost) {
  const line = dependencyOnLine(result, lost.line);
  const f = line ? dependencyName(line) : '';
  const dep = sideText(lost.lhs) + ' → ' + sideText(lost.rhs);
  const head = el('p', { class: 'lost' }, t('dependency_numbered', { f, line: lost.line, dep }));
  return el('li', { 'data-line': lost.line }, head, ...(lost.working ? working(result, lost, f, dep) : []));
}

// The lost dependencies with their tests, under a heading of their own;
// nothing when none is listed.
export function lostPart(result) {
  const lost = result.lost_dependencies || [];
  if (!lost.length) return [];
  const list = el('ul', { id: 'lost-dependencies', class: 'lines' }, ...lost.map((d) => lostItem(result, d)));
  const shown = lost.filter((d) => d.working).length;
  const cut = shown < lost.length && !result.truncated
    ? [el('p', { class: 'note' }, t('working_cut', { n: shown }))] : [];
  const details = el('details', lost.length > OPEN_LOST ? { id: 'lost-details' } : { id: 'lost-details', open: '' },
                     el('summary', null, t('lost_heading')), list, ...cut);
  return [details];
}

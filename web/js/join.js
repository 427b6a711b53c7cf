// Why a counterexample is one: its projections onto the sub-schemas, and their natural join, which holds the
// all-"a" row that the relation lacks (the explainer's counterexample_join).
import { captioned, plainRowHead, staticTable } from './chase.js';
import { el, sideText, t } from './text.js';

const OPEN_SCHEMAS = 10;  // more sub-schemas than this: the projections start folded

function projection(p) {
  return el('div', { class: 'projection', 'data-row': p.row },
            el('p', null, t('join_projection', { row: p.row, names: sideText(p.columns) })),
            el('div', { class: 'scroll' }, captioned(staticTable(p.columns, p.columns.length, p.rows, plainRowHead),
                                                     t('projection_caption', { names: sideText(p.columns) }))));
}

// The join's rows over the attributes, its all-"a" row marked; or, past the
// explainer's limit, only that it holds that row.
function joinRows(result, join) {
  if (!join.complete) return [el('p', { id: 'join-too-large' }, t('join_too_large'))];
  const columns = result.columns.slice(0, result.attribute_count);
  const table = staticTable(columns, columns.length, join.rows, plainRowHead, join.all_a_row);
  table.id = 'join-table';
  captioned(table, t('join_caption'));
  return [el('p', { id: 'join-said' }, t('join_rows', { w: join.all_a_row })), el('div', { class: 'scroll' }, table)];
}

// Under the counterexample, folded when it has many sub-schemas; nothing
// without a join.
export function joinPart(result) {
  const join = result.counterexample_join;
  if (!join) return [];
  const attrs = join.projections.length > OPEN_SCHEMAS ? { id: 'join-details' } : { id: 'join-details', open: '' };
  return [el('details', attrs, el('summary', null, t('join_heading')), el('p', null, t('join_projections')),
             ...join.projections.map(projection), ...joinRows(result, join))];
}

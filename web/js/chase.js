// A tableau and its chase, shown one step at a time (the decomposition's and the implication test's), and the static tables.
import { dependencyName, dependencyText, el, fmt, listText, nameText, shorten, sideText, symbol, symbolNode,
         t } from './text.js';

// Plays the steps through once, recording what each one changed: the rows a
// rename reached (every cell of the column that held its `from` symbol), or
// the row an add_row step appended. That lets a view move either way by
// touching only those cells. Also gives the final rows and the first step
// after which row `witness` (1-based) is all "a".
function replay(tableau, steps, columnCount, witness, attributeCount) {
  const rows = tableau.map((row) => row.slice());
  const byColumn = Array.from({ length: columnCount }, () => new Map());  // symbol -> rows holding it
  const place = (s, c, r) => {
    if (!byColumn[c].has(s)) byColumn[c].set(s, []);
    byColumn[c].get(s).push(r);
  };
  rows.forEach((row, r) => row.forEach((s, c) => place(s, c, r)));
  let witnessAt = witness && rows[witness - 1] && allA(rows[witness - 1], attributeCount) ? 0 : null;
  const changes = steps.map((step, i) => {
    let change;
    if (step.kind === 'add_row') {
      change = { added: rows.length };
      step.row.forEach((s, c) => place(s, c, rows.length));
      rows.push(step.row.slice());
    } else {
      const c = step.column_index - 1;
      const reached = byColumn[c].get(step.from) || [];
      byColumn[c].delete(step.from);
      for (const r of reached) { rows[r][c] = step.to; place(step.to, c, r); }
      change = { renamed: reached };
    }
    if (witnessAt === null && witness && rows[witness - 1] && allA(rows[witness - 1], attributeCount)) witnessAt = i + 1;
    return change;
  });
  return { changes, final: rows, witnessAt };
}

function allA(row, count) {
  for (let c = 0; c < count; c++) if (row[c][0] !== 'a') return false;
  return count > 0;
}

function setSymbol(td, s) {
  td.replaceChildren(...symbol(s));
  td.classList.toggle('a', s[0] === 'a');
}

// One header row of column names; the names after the first
// `attributeCount` are those found only in dependencies.
function tableHead(columns, attributeCount) {
  const head = el('tr', null, el('th', { scope: 'col', class: 'corner' }, t('row')));
  const shown = lookAlikes(columns);
  columns.forEach((name, c) => {
    const extra = c >= attributeCount;
    const th = el('th', extra ? { scope: 'col', class: 'extra', title: t('only_in_dependencies') } : { scope: 'col' },
                  ...shown[c]);
    head.append(th);
  });
  return el('thead', null, head);
}

// Each column's name as shown. Two different names that read the same (the
// same letters in two encodings, say) get numbered marks, so that they can
// be told apart.
function lookAlikes(columns) {
  const count = new Map();
  for (const name of columns) count.set(nameText(name), (count.get(nameText(name)) || 0) + 1);
  const seen = new Map();
  return columns.map((name) => {
    const text = nameText(name);
    if (count.get(text) < 2) return [text];
    seen.set(text, (seen.get(text) || 0) + 1);
    return [text, el('sup', { class: 'lookalike', title: t('look_alike') }, String(seen.get(text)))];
  });
}

function tableRow(th, row) {
  const tds = row.map((s) => { const td = el('td'); setSymbol(td, s); return td; });
  return { tr: el('tr', null, th, ...tds), tds };
}

// The words beside the all-"a" row's number: a mark that needs no colour.
function witnessMark() {
  return el('span', { class: 'mark', title: t('all_a_title') }, t('all_a'));
}

// Gives `table` its caption (read by screen readers; the page's headings say
// the same to the eye).
export function captioned(table, text) {
  const caption = table.caption || table.createCaption();
  caption.className = 'sr-only';
  caption.textContent = text;
  return table;
}

// A whole table of rows, each headed by rowHead(r), into `table` (a new one if null).
export function staticTable(columns, attributeCount, rows, rowHead, witness, table = null) {
  const body = el('tbody');
  rows.forEach((row, r) => {
    const { tr } = tableRow(rowHead(r), row);
    if (witness === r + 1) {
      tr.classList.add('witness');
      tr.firstChild.append(witnessMark());
    }
    body.append(tr);
  });
  if (!table) return el('table', null, tableHead(columns, attributeCount), body);
  table.replaceChildren(tableHead(columns, attributeCount), body);
  return table;
}

// The row heading of the decomposition's tableau: the row number and its
// sub-schema, or for a row that a multivalued dependency added, a mark.
export function schemaRowHead(result) {
  return (r, addedBy) => {
    const schema = result.schemas[r];
    if (!schema) {
      const step = addedBy ? addedBy.get(r) : undefined;
      return el('th', { scope: 'row', title: step ? t('added_row_title', { step }) : t('added_row') },
                String(r + 1), el('span', { class: 'schema added-mark' }, t('added_row')));
    }
    const names = schema.names.map(nameText).join(',');
    return el('th', { scope: 'row', title: t('row_title', { line: schema.line, names }) },
              String(r + 1), el('span', { class: 'schema' }, shorten(names, 16)));
  };
}

export function plainRowHead(r) {
  return el('th', { scope: 'row' }, String(r + 1));
}

// The sentence for step i: which rows agree, on what, and what changes.
export function stepSentence(data, change, i) {
  const step = data.steps[i];
  const dep = data.depByLine.get(step.line);
  const common = { line: step.line, f: dep ? dependencyName(dep) : '', dep: dep ? dependencyText(dep) : '',
                   lhs: dep ? sideText(dep.lhs) : '',
                   rhs: dep ? sideText(dep.rhs) : '', r: step.rows[0], s: step.rows[1] };
  if (step.kind === 'add_row') {
    return fmt('step_add_row', { ...common, n: change.added + 1 });
  }
  const out = fmt('step_rename', { ...common, column: nameText(step.column),
                                   from: symbolNode(step.from), to: symbolNode(step.to) });
  const others = change.renamed.map((r) => r + 1).filter((r) => r !== step.rows[0] && r !== step.rows[1]);
  if (others.length) {
    out.push(' ', ...fmt('step_spreads', { count: others.length, rows: listText(others), from: symbolNode(step.from) }));
  }
  return out;
}

export class ChaseView {
  // parts: {table, step, slider, prev, next}; data: {columns, attributeCount,
  // dependencies, tableau, steps, witness, rowHead(r, addedBy), onMove?(view)}.
  constructor(parts, data) {
    this.parts = parts;
    this.data = data;
    data.depByLine = new Map(data.dependencies.map((d) => [d.line, d]));
    this.columnOf = new Map(data.columns.map((name, c) => [name, c]));
    const played = replay(data.tableau, data.steps, data.columns.length, data.witness, data.attributeCount);
    Object.assign(this, played);
    this.addedBy = new Map();
    played.changes.forEach((ch, i) => { if (ch.added !== undefined) this.addedBy.set(ch.added, i + 1); });
    this.current = data.tableau.map((row) => row.slice());
    this.k = 0;
    this.marked = [];
    this.build();
  }

  build() {
    const body = el('tbody');
    this.body = body;
    this.trs = [];
    this.cells = [];
    this.current.forEach((row, r) => this.appendRow(r, row));
    this.parts.table.replaceChildren(tableHead(this.data.columns, this.data.attributeCount), body);
    if (this.data.caption) captioned(this.parts.table, this.data.caption);
    this.parts.slider.max = String(this.data.steps.length);
    this.goTo(0);
  }

  appendRow(r, row) {
    const { tr, tds } = tableRow(this.data.rowHead(r, this.addedBy), row);
    if (r >= this.data.tableau.length) tr.classList.add('added');
    this.body.append(tr);
    this.trs.push(tr);
    this.cells.push(tds);
  }

  apply(i) {
    const step = this.data.steps[i];
    const change = this.changes[i];
    if (change.added !== undefined) {
      this.current.push(step.row.slice());
      this.appendRow(change.added, step.row);
      return;
    }
    const c = step.column_index - 1;
    for (const r of change.renamed) { this.current[r][c] = step.to; setSymbol(this.cells[r][c], step.to); }
  }

  undo(i) {
    const step = this.data.steps[i];
    const change = this.changes[i];
    if (change.added !== undefined) {
      this.current.pop();
      this.cells.pop();
      this.trs.pop().remove();
      return;
    }
    const c = step.column_index - 1;
    for (const r of change.renamed) { this.current[r][c] = step.from; setSymbol(this.cells[r][c], step.from); }
  }

  // Marks step i: the two rows' cells on the left side ("agree") and what it changed.
  mark(i) {
    const step = this.data.steps[i];
    const change = this.changes[i];
    const dep = this.data.depByLine.get(step.line);
    const add = (td, cls) => { td.classList.add(cls); this.marked.push(td); };
    for (const name of dep ? dep.lhs : []) {
      const c = this.columnOf.get(name);
      if (c === undefined) continue;
      for (const r of step.rows) if (this.cells[r - 1]) add(this.cells[r - 1][c], 'agree');
    }
    if (change.added !== undefined) {
      for (const td of this.cells[change.added]) add(td, 'changed');
    } else {
      for (const r of change.renamed) add(this.cells[r][step.column_index - 1], 'changed');
    }
  }

  goTo(k) {
    const n = this.data.steps.length;
    k = Math.max(0, Math.min(k, n));
    for (const td of this.marked) td.classList.remove('agree', 'changed');
    this.marked = [];
    while (this.k < k) this.apply(this.k++);
    while (this.k > k) this.undo(--this.k);
    if (k > 0) this.mark(k - 1);
    this.markWitness();
    this.describe();
    const { slider, prev, next } = this.parts;
    slider.value = String(k);
    const focused = document.activeElement;
    prev.disabled = k === 0;
    next.disabled = k === n;
    // A button that has just been disabled drops the keyboard focus: keep it nearby.
    if (focused && focused.disabled) slider.focus();
    if (this.data.onMove) this.data.onMove(this);
  }

  // The row that is all "a" at this step, if it is the witness.
  witnessNow() {
    const w = this.data.witness;
    return w && this.current[w - 1] && allA(this.current[w - 1], this.data.attributeCount) ? w : null;
  }

  markWitness() {
    const w = this.witnessNow();
    this.trs.forEach((tr, r) => {
      const on = w === r + 1;
      tr.classList.toggle('witness', on);
      const mark = tr.firstChild.querySelector('.mark');
      if (on && !mark) tr.firstChild.append(witnessMark());
      if (!on && mark) mark.remove();
    });
  }

  describe() {
    const n = this.data.steps.length;
    const k = this.k;
    const head = (k === 0 ? t('step_start', { n }) : t('step_of', { k, n })) + ': ';
    if (k === 0) {
      this.parts.step.replaceChildren(head + t(n ? 'step_initial' : 'step_initial_none'));
    } else {
      this.parts.step.replaceChildren(head, ...stepSentence(this.data, this.changes[k - 1], k - 1));
    }
  }
}

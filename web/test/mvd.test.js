// Multivalued dependencies on the page: rows the chase adds, stepping them back out, and the "does it follow?" field.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { catalogues, open, close, verdict, readTable, text } = require('./helpers');

const link = (input) => '#input=' + encodeURIComponent(input);

test('a split on a multivalued dependency: the added row appears marked, makes the verdict, and steps back out', async () => {
  const page = await open(link('A,B\nA,C\n\nA->>B\n'));
  assert.equal(await verdict(page), 'lossless');
  // The plain checker reads A->>B as A -> ">B" and disagrees: the page says so.
  assert.equal(await page.textContent('#verdict-note'), text('en', 'core_differs', { verdict: 'not lossless' }));
  assert.equal(await page.$$eval('#legend li', (lis) => lis.length), 6, 'the multivalued rule is in the legend');
  assert.equal(await page.getAttribute('#slider', 'max'), '1');
  const start = await readTable(page, '#tableau');
  assert.deepEqual(start.cells, [['a1', 'a2', 'b1,3'], ['a1', 'b2,2', 'a3']]);
  await page.click('#next');
  const after = await readTable(page, '#tableau');
  assert.deepEqual(after.cells, [...start.cells, ['a1', 'a2', 'a3']]);
  assert.deepEqual(after.added, [2]);
  assert.deepEqual(after.changed, [[2, 0], [2, 1], [2, 2]]);
  assert.deepEqual(after.agree, [[0, 0], [1, 0]]);
  assert.deepEqual(after.witness, [2]);
  assert.equal(await page.textContent('#step'), 'step 1 of 1: F1 (line 4), A ↠ B: rows 1 and 2 agree on A, so row 3 is added: ' +
    'A and B as in row 1, every other column as in row 2.');
  assert.equal(await page.textContent('#counterexample p'), text('en', 'why_lossless_now', { w: 3 }));
  await page.click('#prev');
  const back = await readTable(page, '#tableau');
  assert.deepEqual(back.cells, start.cells);
  assert.deepEqual(back.added, []);
  assert.equal(await page.textContent('#counterexample p'), text('en', 'why_lossless_later', { w: 3, at: 1 }));
  await close(page);
});

// Cells of a table that agree on every column of `names`.
function agreeOn(table, rows, names) {
  return names.every((name) => {
    const c = table.header.indexOf(name);
    return rows.every((r) => table.cells[r][c] === table.cells[rows[0]][c]);
  });
}

test('the "does it follow?" field: chase on two rows, a verdict in either language, a counterexample when it fails', async () => {
  const cases = [
    { lang: 'en', set: 'A,B\nB,C\n\nA->B\nB->C\n', asked: 'A->C', dep: 'A → C', holds: true },
    { lang: 'hu', set: 'A,B\nB,C\n\nA->B\nB->C\n', asked: 'C->A', dep: 'C → A', holds: false },
    { lang: 'en', set: 'A,B,C\n\nA->>B\n', asked: 'A->>C', dep: 'A ↠ C', holds: true },    // complementation
    { lang: 'hu', set: 'A,B,C,D\n\nA->>B\n', asked: 'A->B', dep: 'A → B', holds: false },  // an MVD is no FD
  ];
  for (const { lang, set, asked, dep, holds } of cases) {
    const page = await open(link(set), { locale: lang });
    await page.fill('#implies', asked);
    await page.waitForSelector('#implies-verdict');
    const label = `${lang} ${asked}`;
    assert.equal(await page.textContent('#implies-verdict'), text(lang, holds ? 'implies_holds' : 'implies_fails', { dep }), label);
    assert.equal(await page.getAttribute('#implies-verdict', 'class'), 'answer ' + (holds ? 'yes' : 'no'));
    const first = await readTable(page, '#implies-tableau');
    assert.equal(first.cells.length, 2, `${label}: two rows to start`);
    assert.ok(agreeOn(first, [0, 1], [asked[0]]), `${label}: they agree on the left side`);
    const n = Number(await page.getAttribute('#implies-slider', 'max'));
    for (let k = 0; k < n; k++) await page.click('#implies-next');
    const last = await readTable(page, '#implies-tableau');
    if (holds && asked.includes('->>')) {
      assert.ok(last.cells.length > 2, `${label}: the row the implication asks for was added`);
    } else if (holds) {
      assert.ok(agreeOn(last, [0, 1], [asked.slice(-1)]), `${label}: the two rows end agreeing on the right side`);
    } else {
      const counter = await readTable(page, '#implies-result table:not(#implies-tableau)');
      assert.ok(agreeOn(counter, [0, 1], [asked[0]]) && !agreeOn(counter, [0, 1], [asked.slice(-1)]),
                `${label}: the counterexample agrees on the left side, not on the right`);
    }
    await page.fill('#implies', asked.slice(0, -1));  // half typed: no right side, no verdict
    await page.waitForFunction(() => !document.getElementById('implies-verdict'));
    // The engine says why it is not tested: nothing stands on the right side.
    const unfinished = await page.textContent('#implies-result');
    assert.ok(unfinished.includes('->'), `${lang}: ${unfinished}`);
    await page.fill('#implies', '');
    await page.waitForFunction(() => !document.querySelector('#implies-result *'));
    await close(page);
  }
});

test('a chase stopped by its row limit: "not determined", why, and the tableau it started from; nothing red', async () => {
  // Thirteen independent multivalued dependencies on K: 2^13 combinations,
  // and the lone Z keeps any row from becoming all "a".
  const n = 13;
  const names = Array.from({ length: n }, (_, i) => 'A' + (i + 1));
  const input = names.map((a) => 'K,' + a).join('\n') + '\nZ\n\n' + names.map((a) => 'K->>' + a).join('\n') + '\n';
  const page = await open(link(input));
  page.setDefaultTimeout(120000);
  await page.waitForFunction(() => document.getElementById('verdict').className === 'open');
  assert.equal(await verdict(page), catalogues.en.not_determined);
  assert.match(await page.textContent('#verdict-note'), /4096 rows/);
  assert.equal(await page.textContent('#truncated'), catalogues.en.steps_left_out);
  assert.ok(await page.isHidden('#stepping'));
  assert.equal((await readTable(page, '#tableau')).cells.length, n + 1);
  assert.equal(await page.$('#counterexample *'), null, 'no counterexample, no "why"');
  await close(page);
});

test('->> lines: the command-line checker is mentioned once, quietly beside the verdict, not as a warning on each line', async () => {
  // Both lossy, the page's chase and the checker's: the note says how they differ in general.
  const agreeing = 'A,B\nC,D\n\nA->>B\nC->>D\nB->>A\n';
  for (const lang of ['en', 'hu']) {
    const page = await open(link(agreeing), { viewport: { width: 360, height: 740 }, locale: lang });
    await page.waitForSelector('#tableau tbody tr');
    assert.equal(await page.$$eval('#diagnostics li', (lis) => lis.length), 0, `${lang}: no warning`);
    assert.equal(await page.$('#diagnostics h2'), null, `${lang}: no warnings heading`);
    assert.equal(await page.textContent('#verdict-note'), catalogues[lang].mvd_note);
    assert.equal(await page.getAttribute('#verdict-note', 'class'), 'note');
    const outcome = await page.textContent('#outcome');
    assert.equal(outcome.split(catalogues[lang].mvd_note).length, 2, `${lang}: said once`);
    const bottom = await page.$eval('#verdict-note', (n) => n.getBoundingClientRect().bottom);
    assert.ok(bottom <= 740, `${lang}: the note ends at ${bottom} px, on the first screen`);
    // Verdicts that differ: that is the one note, and still no warning.
    await page.fill('#implies', '');
    await page.evaluate((t) => { location.hash = '#input=' + encodeURIComponent(t); }, 'A,B\nA,C\n\nA->>B\nA->>C\n');
    await page.waitForFunction(() => document.getElementById('verdict').className === 'yes');
    assert.equal(await page.textContent('#verdict-note'), text(lang, 'core_differs', { verdict: catalogues[lang].not_lossless }));
    assert.equal(await page.$$eval('#diagnostics li', (lis) => lis.length), 0);
    // Another warning on the same input is still one.
    await page.evaluate((t) => { location.hash = '#input=' + encodeURIComponent(t); }, agreeing + 'A->X\n');
    await page.waitForSelector('#diagnostics li');
    assert.deepEqual(await page.$$eval('#diagnostics li', (lis) => lis.map((li) => li.dataset.kind)), ['unknown-name']);
    await close(page);
  }
});

test('a lossy multivalued split decided without the chase: the split, its basis block and the checked counterexample, on screen and in print', async () => {
  const input = 'Course,Teacher\nTeacher,Book\n\nCourse->>Teacher\n';
  for (const { lang, locale } of [{ lang: 'en', locale: 'en-US' }, { lang: 'hu', locale: 'hu-HU' }]) {
    const page = await open('#input=' + encodeURIComponent(input), { locale });
    await page.waitForSelector('#counterexample table');
    const result = await page.evaluate((i) => JSON.parse(Module.explain(i, '', 'en')), input);
    assert.deepEqual(result.split, { schemas: [1], common: ['Teacher'], block: ['Course', 'Book'] });
    assert.equal(await page.textContent('#truncated'), text(lang, 'split_decides'));
    const said = text(lang, 'split_counterexample', { lines: '1', common: 'Teacher', block: 'Course, Book' });
    assert.equal(await page.textContent('#counterexample > p'), said);
    const shown = await readTable(page, '#counterexample table');
    assert.deepEqual(shown.cells, [['a1', 'a2', 'b1,3'], ['b2,1', 'a2', 'a3']]);
    assert.deepEqual((await readTable(page, '#join-table')).witness, [1]);

    await page.emulatePrint();
    const printed = await page.$eval('#handout', (box) => ({
      text: box.textContent, tables: box.querySelectorAll('table').length, ids: box.querySelectorAll('[id]').length,
    }));
    assert.ok(printed.text.includes(said), `${lang}: the split printed`);
    assert.ok(printed.text.includes(text(lang, 'split_decides')));
    // The initial tableau, the counterexample, two projections and the join; no id twice on the page.
    assert.equal(printed.tables, 5);
    assert.equal(printed.ids, 0);
    await close(page);
  }
});

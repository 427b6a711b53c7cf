// A table of values beside the input: each dependency tested with the rows that break it highlighted, the dependencies
// and keys found, the Armstrong relation, and in practise mode a proof checked by the engine.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { open, close, text } = require('./helpers');

const link = (input, extra = '') => '#input=' + encodeURIComponent(input) + extra;
const INPUT = 'A,B\nB,C\n\nA->B\nB->C\n';

// Puts a table into the table box as a paste does.
async function pasteTable(page, csv) {
  await page.$eval('#instance-table', (box, t) => {
    box.value = t;
    box.dispatchEvent(new Event('input', { bubbles: true }));
  }, csv);
}

test('a table: each dependency\'s verdict, the breaking rows highlighted, what holds in it, in either language', async () => {
  for (const lang of ['en', 'hu']) {
    const page = await open(link(INPUT), { locale: lang });
    // A -> B holds; B -> C is broken by the rows on lines 3 and 4.
    await pasteTable(page, 'A,B,C\n1,1,1\n2,2,1\n3,2,2\n');
    await page.waitForSelector('#instance-verdicts li');
    const verdicts = await page.$$eval('#instance-verdicts li', (lis) => lis.map((li) => li.textContent));
    assert.deepEqual(verdicts, [text(lang, 'instance_holds', { dep: 'A → B' }),
                                text(lang, 'instance_fails', { dep: 'B → C', a: 3, b: 4 })], lang);
    assert.deepEqual(await page.$$eval('#instance-grid tr.violating', (trs) => trs.map((tr) => tr.dataset.line)), ['3', '4']);
    // In the rows (1,1,1), (2,2,1), (3,2,2) A and B,C each tell the rows apart.
    assert.deepEqual(await page.$$eval('#instance-found li', (lis) => lis.map((li) => li.textContent)),
                     ['A → B', 'A → C', 'B, C → A']);
    assert.equal(await page.textContent('#instance-keys'), text(lang, 'instance_keys', { keys: 'A; B, C' }));
    await close(page);
  }
});

test('a table that cannot be read, or whose header is not the input\'s columns, is said so', async () => {
  const page = await open(link(INPUT));
  // A short row (its line named), a column the input lacks (named), an unclosed quote: three different messages.
  const seen = [];
  for (const [csv, part] of [['A,B,C\n1,2\n', '2'], ['A,B,D\n1,2,3\n', 'D'], ['A,B,C\n"1,2,3\n', '2']]) {
    await pasteTable(page, csv);
    await page.waitForFunction((before) => {
      const e = document.getElementById('instance-error');
      return e && !before.includes(e.textContent);
    }, seen);
    const message = await page.textContent('#instance-error');
    assert.ok(message.includes(part), `${csv}: ${message}`);
    assert.equal(await page.$('#instance-grid'), null, 'no table drawn');
    seen.push(message);
  }
  await close(page);
});

test('the Armstrong relation: exactly the dependencies that follow hold in it', async () => {
  const page = await open(link(INPUT));
  await pasteTable(page, 'A,B,C\n1,1,1\n');
  await page.waitForSelector('#instance-verdicts');
  await page.click('#armstrong-show');
  await page.waitForSelector('#armstrong-grid');
  const rows = await page.$$eval('#armstrong-grid tbody tr', (trs) => trs.map((tr) => [...tr.querySelectorAll('td')].map((td) => td.textContent)));
  // X -> Y holds in the rows exactly when it follows from A->B, B->C.
  const holds = (x, y) => rows.every((r) => rows.every((s) => !x.every((c) => r[c] === s[c]) || y.every((c) => r[c] === s[c])));
  const follows = { 0: [0, 1, 2], 1: [1, 2], 2: [2] };
  for (const x of [0, 1, 2]) for (const y of [0, 1, 2]) assert.equal(holds([x], [y]), follows[x].includes(y), `${x} -> ${y}`);
  assert.equal(await page.textContent('#armstrong-result p'), text('en', 'armstrong_intro', { rows: rows.length }));
  await close(page);
});

test('practise mode: a proof checked step by step, the first wrong step named', async () => {
  const page = await open(link(INPUT, '&mode=practise'));
  assert.ok(await page.isVisible('#proof-box'));
  await page.fill('#proof-goal', 'A->C');
  await page.fill('#proof-steps', '1. A->B given\n2. B->C given\n3. A->C transitivity 1,2\n');
  await page.click('#proof-check');
  assert.equal(await page.getAttribute('#proof-result', 'class'), 'correct');
  await page.fill('#proof-steps', '1. A->B given\n2. A->C transitivity 1\n');
  await page.click('#proof-check');
  assert.equal(await page.getAttribute('#proof-result', 'class'), 'notice');
  assert.match(await page.textContent('#proof-result'), /2/);
  // The engine's own proof, and for a goal that does not follow its closure.
  await page.click('#proof-show');
  assert.deepEqual(await page.$$eval('#proof-steps-shown li', (lis) => lis.map((li) => li.textContent)),
                   [text('en', 'proof_step', { dep: 'A → B', rule: 'given' }),
                    text('en', 'proof_step', { dep: 'B → C', rule: 'given' }),
                    text('en', 'proof_step_from', { dep: 'A → C', rule: 'transitivity', premises: '1, 2' })]);
  await page.fill('#proof-goal', 'C->A');
  await page.click('#proof-show');
  assert.equal(await page.textContent('#proof-shown p'), text('en', 'proof_not_follows', { dep: 'C → A', closure: 'C' }));
  await close(page);
});

test('the grid: typed cells become the CSV, a field with a comma quoted, and the table is tested', async () => {
  const page = await open(link(INPUT));
  await page.click('#instance-grid-open');
  const header = await page.$$eval('#instance-editor thead input', (inputs) => inputs.map((i) => i.value));
  assert.deepEqual(header, ['A', 'B', 'C'], 'the header holds the input\'s columns');
  const values = [['1', '1', 'x,y'], ['1', '2', 'z']];
  for (let r = 0; r < values.length; r++) {
    if (r > 0) await page.click('#instance-add-row');
    for (let c = 0; c < 3; c++) {
      await page.fill(`#instance-editor tbody tr:nth-child(${r + 1}) td:nth-child(${c + 2}) input`, values[r][c]);
    }
  }
  assert.equal(await page.inputValue('#instance-table'), 'A,B,C\n1,1,"x,y"\n1,2,z\n');
  // A -> B is broken by the rows on lines 2 and 3.
  await page.waitForFunction(() => document.querySelectorAll('#instance-grid tr.violating').length === 2);
  assert.equal(await page.textContent('#instance-verdicts li'), text('en', 'instance_fails', { dep: 'A → B', a: 2, b: 3 }));
  await close(page);
});

test('a new exercise with a table and a goal: the page fills the table box and the proof box from the engine', async () => {
  // The exercise of seed 11 that lossless-explain --generate --seed 11 --want instance,proof makes.
  const page = await open('#seed=11&want=' + encodeURIComponent('instance,proof'));
  await page.waitForSelector('#instance-verdicts li');
  const table = await page.inputValue('#instance-table');
  assert.match(table, /^A,B,C,D,E,F\n2,2,3,1,1,2\n/);
  assert.equal(await page.inputValue('#proof-goal'), 'A -> C');
  const ticked = await page.$$eval('#gen-mvd, #gen-instance, #gen-armstrong, #gen-proof',
                                   (boxes) => boxes.map((b) => b.checked));
  assert.deepEqual(ticked, [false, true, false, true], 'the settings show the wants of the link');
  await close(page);
});

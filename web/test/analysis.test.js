// Keys and normal forms on the page: the textbook cases per sub-schema, in both languages, folded when large.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { open, close, text } = require('./helpers');

const link = (input) => '#input=' + encodeURIComponent(input);

// One row of #schema-analysis as text: sub-schema, keys, dependencies, form, violation.
async function analysisRows(page) {
  return page.$$eval('#schema-analysis tbody tr', (trs) => trs.map((tr) => [...tr.cells].map((c) => c.innerText.trim())));
}

test('each sub-schema\'s keys, normal form and the dependency that breaks the next form, in plain words', async () => {
  const cases = [
    // The classic one: 3NF, but C -> B breaks BCNF.
    { lang: 'en', input: 'A,B,C\n\nA,B->C\nC->B\n', keys: '{A, B} {A, C}', form: '3NF',
      violation: text('en', 'violation_bcnf', { dep: 'C → B', lhs: 'C', rhs: 'B' }) },
    // A transitive dependency: 2NF.
    { lang: 'hu', input: 'A,B,C\n\nA->B\nB->C\n', keys: '{A}', form: '2NF',
      violation: text('hu', 'violation_3nf', { dep: 'B → C', lhs: 'B', rhs: 'C' }) },
    // A partial one: 1NF.
    { lang: 'en', input: 'A,B,C,D\n\nA,B->C\nA->D\n', keys: '{A, B}', form: '1NF',
      violation: text('en', 'violation_2nf', { dep: 'A → D', lhs: 'A', rhs: 'D' }) },
    { lang: 'hu', input: 'A,B\n\nA->B\n', keys: '{A}', form: 'BCNF', violation: '—' },
  ];
  for (const { lang, input, keys, form, violation } of cases) {
    const page = await open(link(input), { locale: lang });
    await page.waitForSelector('#schema-analysis');
    assert.ok(await page.isVisible('#schema-analysis'), 'a small input shows its analysis unfolded');
    const [row] = await analysisRows(page);
    assert.deepEqual([row[1], row[3], row[4]], [keys, form, violation], `${lang} ${JSON.stringify(input)}`);
    await close(page);
  }
});

test('the suggested decompositions are listed, and a large input starts folded', async () => {
  const page = await open(link('A,B,C\n\nA,B->C\nC->B\n'));
  await page.waitForSelector('#schema-analysis');
  const lists = await page.$$eval('#analysis ul.lines:not(table ul)', (uls) => uls.map((ul) => ul.children.length));
  assert.equal(lists.length, 3, 'minimal cover, 3NF synthesis, BCNF decomposition');
  assert.ok(lists.every((n) => n > 0));
  const large = Array.from({ length: 12 }, (_, i) => `X${i},X${i + 1}`).join('\n') + '\n\n' +
    Array.from({ length: 12 }, (_, i) => `X${i}->X${i + 1}`).join('\n') + '\n';
  await page.fill('#input', large);
  await page.click('#run');
  await page.waitForFunction(() => document.querySelectorAll('#schema-analysis tbody tr').length === 12);
  assert.ok(await page.isHidden('#schema-analysis'), 'folded');
  await page.click('#analysis summary');
  assert.ok(await page.isVisible('#schema-analysis'));
  await close(page);
});

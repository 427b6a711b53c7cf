// Keys and normal forms on the page: the textbook cases per sub-schema, in both languages, folded when large.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { catalogues, open, close, check } = require('./helpers');

const link = (input) => '#input=' + encodeURIComponent(input);

// One row of #schema-analysis as text: sub-schema, form, keys, dependencies, violation.
async function analysisRows(page) {
  return page.$$eval('#schema-analysis tbody tr', (trs) => trs.map((tr) => [...tr.cells].map((c) => c.innerText.trim())));
}

test('each sub-schema\'s keys, normal form and the dependency that breaks the next form, in plain words', async () => {
  const cases = [
    // The classic one: 3NF, but C -> B breaks BCNF.
    { lang: 'en', input: 'A,B,C\n\nA,B->C\nC->B\n', keys: '{A, B} {A, C}', form: '3NF',
      violation: { dep: 'F2: C → B', breaks: 'BCNF' } },
    // A transitive dependency: 2NF.
    { lang: 'hu', input: 'A,B,C\n\nA->B\nB->C\n', keys: '{A}', form: '2NF',
      violation: { dep: 'F2: B → C', breaks: '3NF' } },
    // A partial one: 1NF.
    { lang: 'en', input: 'A,B,C,D\n\nA,B->C\nA->D\n', keys: '{A, B}', form: '1NF',
      violation: { dep: 'F2: A → D', breaks: '2NF' } },
    { lang: 'hu', input: 'A,B\n\nA->B\n', keys: '{A}', form: 'BCNF', violation: '—' },
  ];
  for (const { lang, input, keys, form, violation } of cases) {
    const page = await open(link(input), { locale: lang });
    await page.waitForSelector('#schema-analysis');
    assert.ok(await page.isVisible('#schema-analysis'), 'a small input shows its analysis unfolded');
    const [row] = await analysisRows(page);
    const label = `${lang} ${JSON.stringify(input)}`;
    const keySet = (shown) => shown.split(/(?<=\})\s+(?=\{)/).sort().join(' ');  // in any order
    assert.deepEqual([keySet(row[2]), row[1]], [keys, form], label);
    // The plain words are the engine's when it gives them, the page's otherwise.
    if (violation === '—') assert.equal(row[4], violation, label);
    else assert.ok(row[4].startsWith(violation.dep) && row[4].includes(violation.breaks), `${label}: ${row[4]}`);
    await close(page);
  }
});

test('the suggested decompositions are listed, and a large input starts folded', async () => {
  const page = await open(link('A,B,C\n\nA,B->C\nC->B\n'));
  await page.waitForSelector('#schema-analysis');
  // The page opens with a first look; the preservation test comes with the whole explanation.
  assert.ok(await page.isVisible('#preservation'));
  assert.match(await page.textContent('#preservation'), /preserves the dependencies/);
  const lists = await page.$$eval('#analysis ul.lines:not(table ul)', (uls) => uls.map((ul) => ul.innerText.split('\n')));
  // The minimal cover, the 3NF synthesis, the BCNF parts, and what any BCNF split of this schema loses:
  // each the input's dependency as it stands, so named by its number.
  assert.equal(lists.length, 4);
  assert.deepEqual(lists[0].sort(), ['F1: A, B → C', 'F2: C → B']);
  assert.deepEqual(lists[3], ['F1: A, B → C']);
  const headings = () => page.$$eval('#analysis h3', (hs) => hs.map((h) => h.textContent));
  assert.ok(!(await headings()).includes(catalogues.en.shortcut), 'no shortcut for one sub-schema');
  await check(page, 'A,B\nB,C\n\nB->C\n');
  await page.waitForFunction((h) => [...document.querySelectorAll('#analysis h3')].some((e) => e.textContent === h),
                             catalogues.en.shortcut);
  const large = Array.from({ length: 12 }, (_, i) => `X${i},X${i + 1}`).join('\n') + '\n\n' +
    Array.from({ length: 12 }, (_, i) => `X${i}->X${i + 1}`).join('\n') + '\n';
  await check(page, large);
  await page.waitForFunction(() => document.querySelectorAll('#schema-analysis tbody tr').length === 12);
  assert.ok(await page.isHidden('#schema-analysis'), 'folded');
  await page.click('#analysis summary');
  assert.ok(await page.isVisible('#schema-analysis'));
  await close(page);
});

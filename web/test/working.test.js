// The working shown as lossless-explain shows it: the dependencies numbered F1, F2, ..., the closure of a set step by
// step, the preservation test of each lost dependency, the implication's diagnostics, the counterexample's join.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { open, close, text } = require('./helpers');

const link = (input) => '#input=' + encodeURIComponent(input);

// B -> C is lost by A,B and A,C; line 6 names X, no column of the sub-schemas.
const LOSSY = 'A,B\nA,C\n\nA->B\nB->C\nC->X\n';

test('every dependency of the input is named F1, F2, ...: in the steps, the warnings, preservation, the analyses', async () => {
  for (const lang of ['en', 'hu']) {
    const page = await open(link(LOSSY), { locale: lang });
    await page.waitForSelector('#preservation li');
    const where = await page.$$eval('#diagnostics li .where', (ws) => ws.map((w) => w.textContent));
    assert.deepEqual(where, [(lang === 'en' ? 'line 6' : '6. sor') + ' (F3):'], lang);
    // The whole line B->C is not preserved: named as the explainer lists it, its line number a button.
    const lost = await page.$$eval('#preservation ul.lines > li', (lis) => lis.map((li) => li.textContent));
    assert.equal(lost[0], text(lang, 'dependency_numbered', { f: 'F2', line: 5, dep: 'B → C' }), lang);
    await page.click('#preservation button[data-line="5"]');
    assert.equal(await page.evaluate(() => {
      const box = document.getElementById('input');
      return box.value.slice(box.selectionStart, box.selectionEnd);
    }), 'B->C');
    // The minimal cover keeps every dependency as it stands; the student's chase offers each by its number.
    const cover = await page.$$eval('#analysis ul.lines:not(table ul)', (uls) => uls[0].innerText.split('\n'));
    assert.deepEqual(cover.filter((d) => /^F\d: /.test(d)).sort(), ['F1: A → B', 'F2: B → C', 'F3: C → X'], lang);
    const buttons = await page.$$eval('#chase-deps button', (bs) => bs.map((b) => b.textContent));
    assert.deepEqual(buttons, ['F1: A → B', 'F2: B → C', 'F3: C → X'], lang);
    await close(page);
  }
});

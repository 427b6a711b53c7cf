// The pictures of the guides (doc/images/), taken of the built page as a student sees it: the explanation, and
// practise mode with answers checked and the student's own chase under way. Taken on every run and checked to be
// pictures; written into the folder LOSSLESS_SCREENSHOTS names (the guides': doc/images) when it is set.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { open, close } = require('./helpers');

const CHAIN = 'A,B\nB,C\nA,D\n\nB->C\nA->D\n';
const SHOTS = [
  { name: 'page', locale: 'en-US', fragment: '#input=' + encodeURIComponent('A,B,C\nC,D\n\nA->B\nB->C\nC->D\n'),
    act: async (page) => { await page.click('#next'); } },
  { name: 'practise', locale: 'en-US', fragment: '#input=' + encodeURIComponent(CHAIN) + '&mode=practise',
    act: practise('lossless: yes\nkeys: A\n') },
  { name: 'practise.hu', locale: 'hu-HU', fragment: '#input=' + encodeURIComponent(CHAIN) + '&mode=practise',
    act: practise('veszteségmentes: igen\nkulcsok: A\n') },
];

function practise(answers) {
  return async (page) => {
    await page.fill('#answers', answers);
    await page.click('#check');
    await page.waitForSelector('#feedback li');
    await page.click('#chase-table tr[data-row="1"]');
    await page.click('#chase-table tr[data-row="2"]');
    await page.click('#chase-deps button[data-dep="B->C"]');
    await page.click('#chase-table tr[data-row="1"]');
    await page.click('#chase-hint');
    await page.evaluate(() => document.getElementById('practise-heading').scrollIntoView());
  };
}

test('the guides\' screenshots: the explanation and practise mode, in both languages', async () => {
  const dir = process.env.LOSSLESS_SCREENSHOTS || fs.mkdtempSync(path.join(os.tmpdir(), 'lossless-shots-'));
  fs.mkdirSync(dir, { recursive: true });
  for (const shot of SHOTS) {
    const page = await open(shot.fragment, { viewport: { width: 1200, height: 760 }, locale: shot.locale });
    await shot.act(page);
    const file = path.join(dir, shot.name + '.png');
    await page.tab.screenshot({ path: file });
    const bytes = fs.readFileSync(file);
    assert.ok(bytes.length > 10000 && bytes.subarray(1, 4).toString() === 'PNG', `${file}: a picture`);
    await close(page);
  }
  if (!process.env.LOSSLESS_SCREENSHOTS) fs.rmSync(dir, { recursive: true, force: true });
});

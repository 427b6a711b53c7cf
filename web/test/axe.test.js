// axe-core on the page's main states, in both languages, on a desktop and a phone: no violation of any rule it runs.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const { open, close } = require('./helpers');

const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
const link = (input, extra = '') => '#input=' + encodeURIComponent(input) + extra;
const CHAIN = 'A,B\nB,C\nA,D\n\nB->C\nA->D\n';

// Each state: how it is reached from its link, then what is done on the page.
const STATES = [
  { name: 'explain mode, the first example', fragment: '' },
  { name: 'a lossy split with its counterexample, the implication and closure asked',
    fragment: link('A,B\nB,C\n\nA->B\nC->B\n'),
    act: async (page) => { await page.fill('#implies', 'A->C'); await page.fill('#closure', 'A'); await page.click('#run'); } },
  { name: 'a multivalued exercise decided by a split', fragment: link('Course,Teacher\nTeacher,Book\n\nCourse->>Teacher\n') },
  { name: 'warnings on the input', fragment: link('A,B\nB,C\n\nA->B\nA-C\nX->A\n') },
  { name: 'a table of values beside the input, its Armstrong relation shown', fragment: link(CHAIN),
    act: async (page) => {
      await page.$eval('#instance-table', (box) => {
        box.value = 'A,B,C,D\n1,1,1,1\n2,1,2,1\n';
        box.dispatchEvent(new Event('input', { bubbles: true }));
      });
      await page.waitForSelector('#instance-verdicts li');
      await page.click('#armstrong-show');
      await page.waitForSelector('#armstrong-grid');
      await page.click('#instance-grid-open');
    } },
  { name: 'practise mode: a proof checked', fragment: link(CHAIN, '&mode=practise'),
    act: async (page) => {
      await page.fill('#proof-goal', 'A->C');
      await page.fill('#proof-steps', '1. A->B given\n');
      await page.click('#proof-check');
    } },
  { name: 'practise mode: answers checked, a row picked, a hint', fragment: link(CHAIN, '&mode=practise'),
    act: async (page) => {
      await page.fill('#answers', 'lossless: yes\nkeys: A\n');
      await page.click('#check');
      await page.waitForSelector('#feedback li');
      await page.click('#feedback li button.reveal');
      await page.click('#chase-table tr[data-row="1"]');
      await page.click('#chase-hint');
    } },
  { name: 'practise mode: the chase over, the solution shown', fragment: link(CHAIN, '&mode=practise'),
    act: async (page) => {
      for (const [r, s, dep] of [[1, 2, 'B->C'], [1, 3, 'A->D']]) {
        await page.click(`#chase-table tr[data-row="${r}"]`);
        await page.click(`#chase-table tr[data-row="${s}"]`);
        await page.click(`#chase-deps button[data-dep="${dep}"]`);
      }
      await page.waitForSelector('#chase-state');
      await page.click('#show-solution');
    } },
  { name: 'practise mode: BCNF step by step, a wrong pick and a split',
    fragment: link('StudentId,CourseId,Name,Grade\n\nStudentId,CourseId->Grade\nStudentId->Name\n', '&mode=practise'),
    act: async (page) => {
      await page.waitForSelector('#bcnf-parts li');
      await page.fill('#bcnf-dependency', 'Name->Grade');
      await page.click('#bcnf-split');
      await page.fill('#bcnf-dependency', 'StudentId->Name');
      await page.click('#bcnf-split');
      await page.waitForSelector('#bcnf-done');
    } },
  { name: 'the exercise maker open, with a refusal',
    fragment: link('A,B\nB,C\n\nB->C\n'),
    act: async (page) => {
      await page.evaluate(() => { document.getElementById('generator').open = true; });
      await page.selectOption('#gen-verdict', 'lossy');
      await page.$eval('#gen-mvd', (box) => { box.checked = true; });
      await page.click('#new-exercise');
      await page.waitForSelector('#gen-error');
    } },
  { name: 'the exercise maker with its set of links',
    fragment: '#seed=44&attributes=5..7&schemas=2..4&dependencies=3..6',
    act: async (page) => {
      await page.evaluate(() => { document.getElementById('generator').open = true; });
      await page.click('#links-make');
      await page.waitForFunction(() => !document.getElementById('links-box').hidden);
    } },
  { name: 'the exercise maker\'s download with its kinds of question and Moodle category, no kind ticked',
    fragment: '#seed=44&attributes=5..7&schemas=2..4&dependencies=3..6',
    act: async (page) => {
      await page.evaluate(() => {
        document.getElementById('generator').open = true;
        for (const box of document.querySelectorAll('#export-kinds input')) box.checked = false;
      });
      await page.click('#export-download');
      await page.waitForSelector('#export-error:not([hidden])');
    } },
  { name: 'the exercise maker asking for the page file of a SCORM package, its pass mark shown',
    fragment: '#seed=44&attributes=5..7&schemas=2..4&dependencies=3..6',
    act: async (page) => {
      await page.evaluate(() => {
        document.getElementById('generator').open = true;
        window.fetch = () => Promise.reject(new TypeError('not read'));  // as from file://
      });
      await page.selectOption('#export-format', 'scorm');
      await page.click('#export-download');
      await page.waitForSelector('#export-page');
    } },
];

async function violations(page) {
  await page.evaluate(axeSource);
  return page.evaluate(async () => {
    const found = await window.axe.run(document, { resultTypes: ['violations'] });
    return found.violations.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(' ')).join('; ')})`);
  });
}

for (const viewport of [{ width: 1366, height: 768 }, { width: 390, height: 844 }]) {
  test(`axe-core finds no violation in the page's main states at ${viewport.width}×${viewport.height}`, async () => {
    for (const locale of ['en-US', 'hu-HU']) {
      for (const state of STATES) {
        const page = await open(state.fragment, { viewport, locale });
        if (state.act) await state.act(page);
        assert.deepEqual(await violations(page), [], `${locale}, ${state.name}`);
        await close(page);
      }
    }
  });
}

test('for screen readers: every table has a caption and a header corner, each button says what it does', async () => {
  const { text } = require('./helpers');
  for (const [lang, locale] of [['en', 'en-US'], ['hu', 'hu-HU']]) {
    const page = await open(link('A,B\nB,C\nC,D\n\nB->A\nA->Q\n'), { locale });
    await page.fill('#implies', 'C->A');
    await page.click('#run');
    await page.waitForSelector('#implies-tableau tbody tr');
    await page.waitForSelector('#join-table');
    const tables = await page.$$eval('table', (all) => all.map((table) => ({
      id: table.id, caption: table.caption ? table.caption.textContent : '',
      corner: table.tHead ? table.tHead.rows[0].cells[0].tagName : 'none',
    })));
    assert.ok(tables.length >= 6, JSON.stringify(tables));
    for (const table of tables) {
      assert.ok(table.caption, `${lang}: ${JSON.stringify(table)}`);
      assert.equal(table.corner, 'TH', `${lang}: ${JSON.stringify(table)}`);
    }
    assert.equal(tables.find((x) => x.id === 'tableau').caption, text(lang, 'tableau_caption'));
    // The two steppers' controls are told apart.
    const names = await page.$$eval('#prev, #next, #slider, #implies-prev, #implies-next, #implies-slider',
                                    (all) => all.map((e) => e.getAttribute('aria-label')));
    assert.deepEqual(names, ['previous_step', 'step', 'next_step', 'implies_previous_step', 'implies_step',
                             'implies_next_step'].map((key) => text(lang, key)));
    // A line's button says it is the input's line.
    const line = await page.$eval('#diagnostics button.line', (b) => [b.dataset.line, b.textContent, b.getAttribute('aria-label')]);
    assert.deepEqual(line.slice(1), [text(lang, 'line_number', { n: line[0] }), text(lang, 'line_label', { n: line[0] })]);
    await close(page);
  }
});

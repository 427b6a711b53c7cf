// The working shown as lossless-explain shows it: the dependencies numbered F1, F2, ..., the closure of a set step by
// step, the preservation test of each lost dependency, the implication's diagnostics, the counterexample's join.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { root, open, close, text } = require('./helpers');

// The command line, to compare with where it is built.
const explainBin = process.env.LOSSLESS_EXPLAIN_BIN || path.join(root, 'build', 'lossless-explain');
const haveCommand = fs.existsSync(explainBin);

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

// The command's text output with its lines joined and its arrows the page's, to find the page's sentences in.
function commandText(args) {
  const run = spawnSync(explainBin, args, { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  return run.stdout.replace(/\s+/g, ' ').replace(/ ->> /g, ' ↠ ').replace(/ -> /g, ' → ');
}

async function closureShown(page) {
  return page.evaluate(() => ({
    start: document.querySelector('#closure-result > p').textContent,
    steps: [...document.querySelectorAll('#closure-steps li')].map((li) => li.textContent),
    end: document.getElementById('closure-end').textContent,
  }));
}

test('the closure of a set, step by step as lossless-explain --closure shows it; names outside the schema refused', async () => {
  const input = LOSSY;
  const expected = {
    en: { start: 'The closure {A}+, step by step: it starts as {A}, and each functional dependency whose left side lies ' +
                 'inside adds its right side.',
          steps: ['F1, A → B, adds B: {A, B}.', 'F2, B → C, adds C: {A, B, C}.', 'F3, C → X, adds X: {A, B, C, X}.'],
          end: 'No dependency adds more: {A}+ = {A, B, C, X}. It holds every attribute, so {A} is a superkey, and a key: ' +
               'no proper part of it is a superkey.' },
    hu: { start: 'Az {A} halmaz lezártja ({A}+) lépésről lépésre: kezdetben {A}, és minden funkcionális függőség, ' +
                 'amelynek a bal oldala már benne van, hozzáadja a jobb oldalát.',
          steps: ['F1, A → B, hozzáadja ezt: B; most {A, B}.', 'F2, B → C, hozzáadja ezt: C; most {A, B, C}.',
                  'F3, C → X, hozzáadja ezt: X; most {A, B, C, X}.'],
          end: 'Több nevet egyik függőség sem ad hozzá: {A}+ = {A, B, C, X}. Ez minden attribútumot tartalmaz, tehát {A} ' +
               'szuperkulcs, sőt kulcs: egyetlen valódi része sem szuperkulcs.' },
  };
  const file = path.join(os.tmpdir(), `lossless-closure-${process.pid}.txt`);
  fs.writeFileSync(file, input);
  for (const lang of ['en', 'hu']) {
    const page = await open(link(input), { locale: lang });
    await page.waitForSelector('#analysis h2');
    assert.equal(await page.$('#closure-result *'), null, 'nothing asked: no closure');
    await page.fill('#closure', 'A');
    await page.waitForSelector('#closure-end');
    assert.deepEqual(await closureShown(page), expected[lang], lang);
    if (haveCommand) {
      const said = commandText(['--lang', lang, '--closure', 'A', file]);
      for (const step of expected[lang].steps) assert.ok(said.includes(step), `${lang}: the command says ${step}`);
      assert.ok(said.includes(expected[lang].end), `${lang}: the command ends the same`);
    }
    // B alone: not a superkey; the second step's dependency named by its number.
    await page.fill('#closure', 'B');
    await page.waitForFunction(() => document.querySelectorAll('#closure-steps li').length === 2);
    assert.deepEqual(await page.$$eval('#closure-steps li', (lis) => lis.map((li) => li.dataset.dependency)), ['2', '3']);
    assert.ok((await page.textContent('#closure-end')).endsWith(text(lang, 'closure_not_superkey', { x: '{B}' })));
    // Names outside the schema: nothing computed, the same error as the command's.
    for (const [asked, names] of [['A, Q', ['Q']], ['A B', ['A B']], ['A,,B', ['']]]) {
      await page.fill('#closure', asked);
      const quoted = names.map((n) => text(lang, 'quoted', { name: n })).join(', ');
      await page.waitForFunction((said) => document.getElementById('closure-result').textContent === said,
                                 text(lang, 'closure_unknown', { names: quoted }));
      assert.ok(await page.isVisible('#closure-error'), asked);
      if (haveCommand && lang === 'en') {
        assert.ok(commandText(['--lang', lang, '--closure', asked, file]).includes(text(lang, 'closure_unknown', { names: quoted })));
      }
    }
    await page.fill('#closure', ' ');
    await page.waitForFunction(() => !document.querySelector('#closure-result *'));
    await close(page);
  }
  fs.unlinkSync(file);
});

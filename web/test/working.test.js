// The working shown as lossless-explain shows it: the dependencies numbered F1, F2, ..., the closure of a set step by
// step, the preservation test of each lost dependency, the implication's diagnostics, the counterexample's join.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { root, open, close, readTable, text } = require('./helpers');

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
    assert.deepEqual(where, [(lang === 'en' ? 'line 6' : 'a bemenet 6. sora') + ' (F3):'], lang);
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

// Text with its lines joined and its arrows the page's.
function joined(text) {
  return text.replace(/\s+/g, ' ').replace(/ ->> /g, ' ↠ ').replace(/ -> /g, ' → ');
}

// The command's text output, joined, to find the page's sentences in.
function commandText(args) {
  const run = spawnSync(explainBin, args, { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  return joined(run.stdout);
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

// The lost dependencies' tests on screen: each one's head, and the sentences of its working.
async function lostShown(page) {
  return page.$$eval('#lost-dependencies > li', (lis) => lis.map((li) => ({
    head: li.querySelector('p.lost').textContent,
    working: [...li.querySelectorAll('p:not(.lost), li')].map((e) => e.textContent),
  })));
}

test('preservation per lost dependency: Z growing through the sub-schemas and where it stops, as the command shows it', async () => {
  // A,C -> D: row 1 brings B into Z, and then nothing more comes.
  const input = 'A,B\nB,C\nC,D\n\nA->B\nB->C\nA,C->D\n';
  const expected = {
    en: [{ head: 'F3 (line 7): A, C → D',
           working: ['The test of F3, A, C → D: Z starts as {A, C}; each sub-schema R in turn adds (Z ∩ R)+ ∩ R to Z, ' +
                     'round after round, until nothing is added.',
                     'row 1 (A, B) adds B: Z = {A, C, B}.', 'Z stops at {A, C, B}, without D: F3 is lost.'] }],
    hu: [{ head: 'F3 (a bemenet 7. sora): A, C → D',
           working: ['F3, A, C → D vizsgálata: Z kezdetben {A, C}; minden R részséma sorra hozzáadja Z-hez a (Z ∩ R)+ ∩ R ' +
                     'halmazt, körről körre, amíg már semmi sem kerül hozzá.',
                     '1. sor (A, B) hozzáadja ezt: B; Z = {A, C, B}.',
                     'Z itt megáll: {A, C, B}, és ebben nincs benne D, tehát F3 elvész.'] }],
  };
  const file = path.join(os.tmpdir(), `lossless-preservation-${process.pid}.txt`);
  fs.writeFileSync(file, input);
  for (const lang of ['en', 'hu']) {
    const page = await open(link(input), { locale: lang });
    await page.waitForSelector('#lost-dependencies');
    assert.equal(await page.textContent('#preservation > p'), text(lang, 'not_preserved'), 'what was shown before stays');
    assert.deepEqual(await lostShown(page), expected[lang], lang);
    if (haveCommand) {
      const said = commandText(['--lang', lang, file]);
      for (const sentence of expected[lang][0].working) assert.ok(said.includes(sentence), `${lang}: the command says ${sentence}`);
    }
    await close(page);
  }
  fs.unlinkSync(file);
  // A line that loses two names: one entry each. Twenty-two lost dependencies: the first twenty worked, and folded.
  const page = await open(link('A,B\nC,D\n\nA->B\nB->C,D\n'));
  await page.waitForSelector('#lost-dependencies');
  assert.deepEqual((await lostShown(page)).map((d) => d.head), ['F2 (line 5): B → C', 'F2 (line 5): B → D']);
  const names = Array.from({ length: 23 }, (_, i) => 'X' + i);
  await page.evaluate((t) => { location.hash = '#input=' + encodeURIComponent(t); },
                      names.join('\n') + '\n\n' + names.slice(1).map((x, i) => `${names[i]}->${x}`).join('\n') + '\n');
  await page.waitForFunction(() => document.querySelectorAll('#lost-dependencies > li').length === 22);
  const lost = await lostShown(page);
  assert.deepEqual(lost.map((d) => d.working.length), [...Array(20).fill(2), 0, 0]);
  assert.equal(lost[21].head, 'F22 (line 46): X21 → X22');
  assert.equal(await page.textContent('#lost-details > p.note'), text('en', 'working_cut', { n: 20 }));
  assert.ok(await page.isHidden('#lost-dependencies'), 'so many start folded');
  await page.emulatePrint();
  assert.ok(await page.isVisible('#lost-dependencies'), 'and are printed whole');
  await close(page);
});

test('the implication field: the engine\'s warnings on the goal and why it is not tested, never a verdict then; ' +
     'a note when the closure decides without a chase to show', async () => {
  const file = path.join(os.tmpdir(), `lossless-implies-${process.pid}.txt`);
  fs.writeFileSync(file, LOSSY);
  for (const lang of ['en', 'hu']) {
    const page = await open(link(LOSSY), { locale: lang });
    await page.waitForSelector('#analysis h2');
    for (const [goal, kinds] of [['A B->C', ['separator']], ['AB', ['no-arrow', 'concatenated']], ['A->B->C', []],
                                 ['A->', ['empty-right-side']]]) {
      await page.fill('#implies', goal);
      await page.waitForFunction((k) => document.querySelectorAll('.implies-diagnostic').length === k.length &&
                                   document.getElementById('implies-error'), kinds);
      const shown = await page.evaluate(() => ({
        kinds: [...document.querySelectorAll('.implies-diagnostic')].map((p) => p.dataset.kind),
        said: [...document.querySelectorAll('#implies-result p')].map((p) => p.textContent),
        verdict: document.getElementById('implies-verdict'),
      }));
      assert.deepEqual(shown.kinds, kinds, `${lang} ${goal}`);
      assert.equal(shown.verdict, null, `${lang} ${goal}: not tested, no verdict`);
      if (haveCommand) {
        const said = commandText(['--lang', lang, '--implies', goal, file]);
        for (const sentence of shown.said) assert.ok(said.includes(joined(sentence)), `${lang} ${goal}: ${sentence}`);
      }
    }
    await close(page);
  }
  fs.unlinkSync(file);
  // A chain of a thousand links listed last first: the closure decides, its chase too long to show.
  const n = 1000;
  const chain = 'A0,A1\nA1,A' + n + '\n\n' + Array.from({ length: n }, (_, i) => `A${n - 1 - i}->A${n - i}`).join('\n') + '\n';
  const page = await open(link(chain));
  for (const [goal, holds] of [['A0->A' + n, true], ['A1->A0', false]]) {
    await page.fill('#implies', goal);
    await page.waitForFunction((g) => (document.getElementById('implies-verdict') || {}).textContent?.startsWith(g),
                               goal.replace('->', ' → '));
    assert.equal(await page.getAttribute('#implies-verdict', 'class'), 'answer ' + (holds ? 'yes' : 'no'));
    // As the command says it: what the closure of the left side lacks.
    if (!holds) assert.match(await page.textContent('#implies-verdict'), /the closure of its left side lacks A0\.$/);
    assert.equal(await page.textContent('#implies-closure-note'), text('en', 'implies_closure_decides'));
    assert.equal(await page.$('#implies-result table'), null, `${goal}: no chase, no counterexample table`);
  }
  await page.fill('#implies', `A${n - 1}->A${n}`);  // one link: a short chase
  await page.waitForSelector('#implies-tableau');
  assert.equal(await page.$('#implies-closure-note'), null, 'a chase shown, and no such note');
  await close(page);
});

test('under the counterexample, its projections and their natural join, the all-a row the relation lacks marked', async () => {
  const said = {
    en: 'Their natural join; its row 3 is all a, which the relation lacks:',
    hu: 'A vetületek természetes összekapcsolása; a 3. sora csupa „a” jel, ez a sor a relációból hiányzik:',
  };
  for (const lang of ['en', 'hu']) {
    const page = await open(link('A,B\nB,C\nC,D\n\nB->A\n'), { locale: lang });
    await page.waitForSelector('#join-table');
    const projections = await page.$$eval('#join-details .projection', (ps) => ps.map((p) => ({
      head: p.querySelector('p').textContent,
      columns: [...p.querySelectorAll('thead th:not(.corner)')].map((th) => th.textContent),
      rows: [...p.querySelectorAll('tbody tr')].map((tr) => [...tr.querySelectorAll('td')].map((td) => td.textContent)),
    })));
    assert.deepEqual(projections, [
      { head: text(lang, 'join_projection', { row: 1, names: 'A, B' }), columns: ['A', 'B'], rows: [['a1', 'a2'], ['b3,1', 'b3,2']] },
      { head: text(lang, 'join_projection', { row: 2, names: 'B, C' }), columns: ['B', 'C'],
        rows: [['a2', 'b1,3'], ['a2', 'a3'], ['b3,2', 'a3']] },
      { head: text(lang, 'join_projection', { row: 3, names: 'C, D' }), columns: ['C', 'D'],
        rows: [['b1,3', 'b1,4'], ['a3', 'b2,4'], ['a3', 'a4']] },
    ], lang);
    const join = await readTable(page, '#join-table');
    assert.deepEqual(join.cells, [['a1', 'a2', 'b1,3', 'b1,4'], ['a1', 'a2', 'a3', 'b2,4'], ['a1', 'a2', 'a3', 'a4'],
                                  ['b3,1', 'b3,2', 'a3', 'b2,4'], ['b3,1', 'b3,2', 'a3', 'a4']]);
    assert.deepEqual(join.witness, [2]);
    assert.equal(await page.textContent('#join-said'), said[lang]);
    const counter = await readTable(page, '#counterexample table');
    assert.ok(!counter.cells.some((row) => row.every((s) => s[0] === 'a')), 'the relation has no all-a row');
    await close(page);
  }
  // Four one-name sub-schemas and nothing that fires: 4 to the 4th rows in the join, too many to show.
  const page = await open(link('A\nB\nC\nD\n\nA->A\n'));
  await page.waitForSelector('#join-too-large');
  assert.equal(await page.$$eval('#join-details .projection', (ps) => ps.length), 4);
  assert.equal(await page.$('#join-table'), null);
  // A lossless input has none.
  await page.fill('#input', 'A,B\nB,C\n\nB->C\n');
  await page.click('#run');
  await page.waitForFunction(() => document.getElementById('verdict').className === 'yes');
  assert.equal(await page.$('#join-details'), null);
  await close(page);
});

test('the Hungarian catalogue: every text of the English one with the same places, in a Hungarian teacher\'s terms', () => {
  const { catalogues } = require('./helpers');
  const forms = (value) => (typeof value === 'string' ? [value] : Object.values(value));
  const places = (value) => [...new Set(forms(value).flatMap((s) => s.match(/\{\w+\}/g) || []))].sort();
  assert.deepEqual(Object.keys(catalogues.hu).sort(), Object.keys(catalogues.en).sort());
  for (const [key, value] of Object.entries(catalogues.hu)) {
    assert.deepEqual(places(value), places(catalogues.en[key]), key);
    for (const s of forms(value)) {
      // „…” quotes only; the teacher's terms; "chase" only as the answer file's word.
      assert.ok(!/["“]/.test(s), `${key}: ${s}`);
      assert.ok(!/kezdő tabló|függőségmegőrzés|nem eldönthető|csupa a\b|\bítélet/i.test(s), `${key}: ${s}`);
      assert.ok(!/\bchase\b(?!:)/i.test(s.replace(/^Kérdések:.*?\(/, '')), `${key}: ${s}`);
      assert.ok(!/(^|[^A-Za-z])a\(z\) (?!\{)/.test(s), `${key}: "a(z)" only before a place, which gets its article`);
    }
  }
  assert.equal(catalogues.hu.step_of, '{k}. lépés ({n} közül)');
});

// Practise mode and new exercises, in both languages: the answers judged by the same checker as lossless-explain
// --check, the chase built by clicks, and exercises the same as lossless-explain --generate makes from the same seed.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { root, catalogues, open, close, readTable, text } = require('./helpers');

// The command line, to compare with where it is built; the stored outputs
// of its own tests otherwise.
const explainBin = process.env.LOSSLESS_EXPLAIN_BIN || path.join(root, 'build', 'lossless-explain');
const haveCommand = fs.existsSync(explainBin);
const checkDir = path.join(root, 'tests', 'explain', 'check');
const seedDir = path.join(root, 'tests', 'generator');
const read = (file) => fs.readFileSync(file, 'utf8');

const LANGUAGES = [
  { lang: 'en', locale: 'en-US', other: 'hu' },
  { lang: 'hu', locale: 'hu-HU', other: 'en' },
];

function command(args) {
  const run = spawnSync(explainBin, args, { encoding: 'utf8' });
  assert.ok(run.status === 0 || run.status === 1, `${args.join(' ')}: ${run.stderr}`);
  return run.stdout;
}

// lossless-explain --check on the stored chain case, as JSON with the
// expected answers, in `lang`: the command's where it is built, else the
// stored English one (or null: then only what does not depend on the
// language is compared).
function judged(lang) {
  const answers = path.join(checkDir, 'chain.answers');
  if (haveCommand) {
    return JSON.parse(command(['--lang', lang, '--json', '--reveal', '--check', answers, path.join(checkDir, 'chain.in')]));
  }
  return lang === 'en' ? JSON.parse(read(path.join(checkDir, 'chain.json'))) : null;
}

function feedback(page) {
  return page.$$eval('#feedback li', (items) => items.map((li) => ({
    line: li.dataset.line, question: li.dataset.question, result: li.dataset.result,
    head: li.querySelector('.head').textContent, said: li.querySelector('.said').textContent,
  })));
}

// The feedback on screen is the command's, answer for answer.
function sameAsCommand(shown, lang, answersText) {
  const stored = JSON.parse(read(path.join(checkDir, 'chain.json')));
  assert.deepEqual(shown.map((a) => [Number(a.line), a.question, a.result]),
                   stored.answers.map((a) => [a.line, a.question, a.result]));
  const lines = answersText.split('\n');
  const expected = judged(lang);
  shown.forEach((a, i) => {
    const question = lines[a.line - 1].slice(0, lines[a.line - 1].indexOf(':')).trim();
    assert.equal(a.head, text(lang, 'feedback_head', { line: a.line, question, result: text(lang, 'result_' + a.result) }));
    if (expected) assert.equal(a.said, expected.answers[i].feedback, `${lang}, line ${a.line}`);
  });
  return expected;
}

test('practise mode: a link opens it with the solution hidden; the answers get the checker\'s own feedback', async () => {
  const input = read(path.join(checkDir, 'chain.in'));
  const answers = read(path.join(checkDir, 'chain.answers'));
  for (const { lang, locale, other } of LANGUAGES) {
    const page = await open('#input=' + encodeURIComponent(input) + '&mode=practise', { locale });
    assert.equal(await page.inputValue('#mode'), 'practise');
    assert.equal(await page.inputValue('#input'), input);
    for (const hidden of ['#verdict', '#tableau', '#step', '#analysis', '#preservation', '#implies']) {
      assert.ok(await page.isHidden(hidden), `${lang}: ${hidden} hidden`);
    }
    assert.ok(await page.isVisible('#answers'));

    await page.fill('#answers', answers);
    await page.click('#check');
    await page.waitForSelector('#feedback li');
    const expected = sameAsCommand(await feedback(page), lang, answers);
    assert.equal(await page.textContent('#score'), text(lang, 'score', { correct: 8, total: 15 }));
    // The answers never go into the link.
    assert.match(page.url(), /#input=[^&]*&mode=practise$/);

    // Each answer can be revealed: the expected one, as the command reveals it.
    const closure = '#feedback li[data-line="4"]';
    assert.ok(await page.isHidden(`${closure} .expected`));
    await page.click(`${closure} button.reveal`);
    assert.ok(await page.isVisible(`${closure} .expected`));
    if (expected) {
      assert.equal(await page.textContent(`${closure} .expected`),
                   text(lang, 'expected_answer', { answer: expected.answers[2].expected }));
    }
    await page.click('#feedback li[data-result="correct"] button.reveal');
    assert.equal(await page.textContent('#feedback li[data-result="correct"] .expected'), text(lang, 'reveal_correct'));

    // A change of language keeps the answers and says the feedback again in the other.
    await page.selectOption('#lang', other);
    await page.waitForFunction((s) => document.getElementById('score').textContent === s,
                               text(other, 'score', { correct: 8, total: 15 }));
    assert.equal(await page.inputValue('#answers'), answers);
    sameAsCommand(await feedback(page), other, answers);

    // The solution when asked for; the explanation again in explain mode.
    await page.click('#show-solution');
    assert.ok(await page.isVisible('#verdict'));
    assert.equal(await page.textContent('#verdict'), catalogues[other].lossless);
    await page.selectOption('#mode', 'explain');
    assert.ok(await page.isHidden('#answers'));
    assert.ok(await page.isVisible('#tableau'));
    assert.match(page.url(), /#input=[^&]*$/);
    await close(page);
  }
});

test('the chase built by clicks: each step judged at once, taken when it follows the rule', async () => {
  const input = 'A,B\nB,C\nA,D\n\nB->C\nA->D\n';
  const step = async (page, r, s, dep) => {
    await page.click(`#chase-table tr[data-row="${r}"]`);
    await page.click(`#chase-table tr[data-row="${s}"]`);
    await page.click(`#chase-deps button[data-dep="${dep}"]`);
  };
  for (const { lang, locale, other } of LANGUAGES) {
    // The chase line in the page's language: its question word and each
    // clicked step's "rows"; a typed step stays as typed.
    const w = (s) => (lang === 'hu' ? s.replace(/^chase:/, 'tablómódszer:').replace(/ rows (?=\d,\d$|\d,\d;)/g, ' sorok ') : s);
    const typed = lang === 'hu' ? 'tablómódszer: B->C rows 1,2' : 'chase: B->C rows 1,2';
    const then = lang === 'hu' ? '; A->D sorok 1,3' : '; A->D rows 1,3';
    const page = await open('#input=' + encodeURIComponent(input) + '&mode=practise', { locale });
    await page.waitForSelector('#chase-table tbody tr');
    assert.deepEqual((await readTable(page, '#chase-table')).cells[0], ['a1', 'a2', 'b1,3', 'b1,4']);
    await page.click('#chase-deps button[data-dep="B->C"]');
    assert.equal(await page.textContent('#chase-said'), text(lang, 'chase_pick_rows'));

    // Rows 1 and 3 differ on B: said, and not taken.
    await step(page, 1, 3, 'B->C');
    assert.equal(await page.getAttribute('#chase-said', 'data-result'), 'wrong');
    assert.match(await page.textContent('#chase-said'), /a2.*b3,2|a2.*b32/);
    assert.equal(await page.textContent('#chase-steps'), text(lang, 'chase_no_steps'));
    assert.equal(await page.inputValue('#answers'), '');

    await step(page, 1, 2, 'B->C');
    assert.equal(await page.getAttribute('#chase-said', 'data-result'), 'correct');
    assert.deepEqual((await readTable(page, '#chase-table')).cells[0], ['a1', 'a2', 'a3', 'b1,4']);
    assert.equal(await page.inputValue('#answers'), w('chase: B->C rows 1,2'));
    // The same step again changes nothing.
    await step(page, 1, 2, 'B->C');
    assert.equal(await page.getAttribute('#chase-said', 'data-result'), 'wrong');
    await step(page, 1, 3, 'A->D');
    assert.deepEqual((await readTable(page, '#chase-table')).cells[0], ['a1', 'a2', 'a3', 'a4']);
    assert.equal(await page.inputValue('#answers'), w('chase: B->C rows 1,2; A->D rows 1,3'));

    await page.click('#chase-undo');
    assert.deepEqual((await readTable(page, '#chase-table')).cells[0], ['a1', 'a2', 'a3', 'b1,4']);
    await step(page, 1, 3, 'A->D');

    // The chase and where it ends, checked with the other answers.
    await page.$eval('#answers', (box) => { box.value += '\nresult: row 1'; });
    await page.click('#check');
    await page.waitForSelector('#feedback li');
    assert.deepEqual((await feedback(page)).map((a) => [a.question, a.result]),
                     [['chase', 'correct'], ['result', 'correct']]);

    // A chase typed and checked: the clicks go on from it.
    await page.fill('#answers', 'chase: B->C rows 1,2');
    await page.click('#check');
    await page.waitForFunction((s) => document.getElementById('chase-steps').textContent === s, typed);
    assert.deepEqual((await readTable(page, '#chase-table')).cells[0], ['a1', 'a2', 'a3', 'b1,4']);
    await step(page, 1, 3, 'A->D');
    assert.equal(await page.inputValue('#answers'), typed + then);

    // Row 1 is all "a": the chase is over, said so, and a further step is not taken.
    assert.equal(await page.textContent('#chase-state'), text(lang, 'chase_done_lossless', { row: 1 }));
    await step(page, 1, 2, 'B->C');
    assert.equal(await page.textContent('#chase-said'), text(lang, 'chase_over'));
    assert.equal(await page.inputValue('#answers'), typed + then);

    // What was said on the last step is said again in the other language.
    await page.click('#chase-undo');
    await step(page, 1, 2, 'B->C');
    const said = await page.textContent('#chase-said');
    await page.selectOption('#lang', other);
    await page.waitForFunction((s) => document.getElementById('chase-said').textContent !== s, said);
    assert.equal(await page.getAttribute('#chase-said', 'data-result'), 'wrong');
    assert.equal(await page.inputValue('#answers'), typed);
    await close(page);
  }
});

// The stored outputs of lossless-explain --generate (tests/generator) whose
// first exercise the page makes with the same settings.
const GENERATED = [
  { file: 'seed42_en.txt', lang: 'en', seed: '42', args: ['--lang', 'en'], controls: {} },
  { file: 'seed7_words_hu.txt', lang: 'hu', seed: '7', args: ['--names', 'words', '--lang', 'hu', '--want', 'lossless,3nf'],
    controls: { '#gen-names': 'words', '#gen-verdict': 'lossless', '#gen-form': '3nf' } },
  { file: 'seed9_sizes.txt', lang: 'en', seed: '9',
    args: ['--attributes', '4..5', '--schemas', '3..3', '--dependencies', '2..4', '--want', 'lossy,not-preserving,1nf', '--lang', 'en'],
    controls: { '#gen-attributes-from': '4', '#gen-attributes-to': '5', '#gen-schemas-from': '3', '#gen-schemas-to': '3',
                '#gen-dependencies-from': '2', '#gen-dependencies-to': '4', '#gen-verdict': 'lossy',
                '#gen-preserving': 'not-preserving', '#gen-form': '1nf' } },
];

test('a new exercise is the one lossless-explain --generate makes from the seed, and its link makes it again', async () => {
  for (const c of GENERATED) {
    const stored = read(path.join(seedDir, c.file));
    const expected = stored.split('\n\n#')[0] + '\n';
    if (haveCommand) assert.equal(command(['--generate', '--seed', c.seed, ...c.args]), expected, c.file);
    const locale = c.lang === 'hu' ? 'hu-HU' : 'en-US';
    const page = await open('', { locale });
    for (const [selector, value] of Object.entries(c.controls)) {
      if (selector.endsWith('-from') || selector.endsWith('-to')) await page.fill(selector, value);
      else await page.selectOption(selector, value);
    }
    await page.fill('#gen-seed', c.seed);
    await page.click('#new-exercise');
    await page.waitForFunction((t) => document.getElementById('input').value === t, expected);
    // The note gives the whole command, which makes the same exercise.
    const note = await page.textContent('#gen-seed-note');
    const shownCommand = /lossless-explain --generate .*$/.exec(note)[0];
    assert.equal(note, text(c.lang, 'generated_seed', { seed: c.seed, command: shownCommand }));
    assert.ok(shownCommand.includes(`--seed ${c.seed} `) && shownCommand.endsWith(`--lang ${c.lang}`), shownCommand);
    if (haveCommand) assert.equal(command(shownCommand.split(' ').slice(1)), expected, shownCommand);
    assert.equal(await page.textContent('#share'), text(c.lang, 'share_seed'));
    const link = page.url();
    assert.match(link, new RegExp(`#seed=${c.seed}&`));
    assert.ok(!link.includes('input='), link);
    await close(page);

    // The link, handed out in practise mode: the same exercise, the solution hidden.
    const student = await open(link.slice(link.indexOf('#')) + '&mode=practise', { locale });
    assert.equal(await student.inputValue('#input'), expected, c.file);
    assert.equal(await student.inputValue('#mode'), 'practise');
    assert.ok(await student.isHidden('#verdict'));
    // Edited, the exercise is carried in the link itself.
    await student.fill('#input', expected + 'A->B\n');
    await student.waitForFunction(() => location.hash.startsWith('#input='));
    assert.match(student.url(), /&mode=practise$/);
    assert.equal(await student.textContent('#share'), text(c.lang, 'share'));
    await close(student);
  }
});

// Settings the generator refuses, and what the page says, in the words of its controls.
const REFUSED = [
  { name: 'two wants', set: { '#gen-verdict': 'lossy' }, mvd: true, command: ['--want', 'lossy,mvd'],
    said: (lang) => text(lang, 'gen_conflict', { a: `${text(lang, 'gen_verdict')}: ${text(lang, 'not_lossless')}`,
                                                 b: text(lang, 'gen_mvd') }) },
  { name: 'keys and attributes', fill: { '#gen-keys': '5', '#gen-attributes-from': '3', '#gen-attributes-to': '3' },
    command: ['--want', 'keys=5', '--attributes', '3..3'],
    said: (lang) => text(lang, 'gen_conflict_attributes', { a: `${text(lang, 'gen_keys')}: 5`, range: text(lang, 'gen_attributes') }) },
  { name: 'a range upside down', fill: { '#gen-schemas-from': '5', '#gen-schemas-to': '3' }, command: ['--schemas', '5..3'],
    said: (lang) => text(lang, 'gen_bad_range', { range: text(lang, 'gen_schemas'), low: 2, high: 12 }) },
];

test('settings that cannot be met: said in the page\'s own words, in view, and the input kept', async () => {
  for (const { lang, locale } of LANGUAGES) {
    for (const viewport of [{ width: 1366, height: 768 }, { width: 390, height: 844 }]) {
      for (const c of REFUSED) {
        const page = await open('#input=' + encodeURIComponent('A,B\nB,C\n\nB->C\n'), { locale, viewport });
        await page.evaluate(() => { document.getElementById('generator').open = true; });
        for (const [selector, value] of Object.entries(c.set || {})) await page.selectOption(selector, value);
        for (const [selector, value] of Object.entries(c.fill || {})) await page.fill(selector, value);
        if (c.mvd) await page.$eval('#gen-mvd', (box) => { box.checked = true; });
        await page.fill('#gen-seed', '1');
        await page.click('#new-exercise');
        await page.waitForSelector('#gen-error');
        assert.equal(await page.textContent('#gen-error'), text(lang, 'generate_failed', { error: c.said(lang) }),
                     `${lang}, ${c.name}`);
        const box = await page.$eval('#gen-error', (e) => e.getBoundingClientRect().toJSON());
        assert.ok(box.top >= 0 && box.bottom <= viewport.height + 1, `${lang}, ${c.name}: at ${box.top}-${box.bottom} px`);
        if (haveCommand) {  // the command refuses the same settings
          const run = spawnSync(explainBin, ['--generate', '--seed', '1', '--lang', lang, ...c.command], { encoding: 'utf8' });
          assert.equal(run.status, 2, c.name);
        }
        assert.equal(await page.inputValue('#input'), 'A,B\nB,C\n\nB->C\n');
        await close(page);
      }
    }
  }
});

test('the links of --generate --format links open each exercise in practise mode, the solution hidden', async () => {
  const links = read(path.join(seedDir, 'seed5_links.txt')).trim().split('\n');
  const args = ['--generate', '--seed', '5', '--count', '2', '--want', 'bcnf,lossless', '--lang', 'en'];
  const inputs = haveCommand ? JSON.parse(command([...args, '--format', 'json'])).map((e) => e.input) : null;
  assert.equal(links.length, 2);
  for (const [i, link] of links.entries()) {
    assert.match(link, /^https:\/\/example\.edu\/lossless\.html#input=[^&#]*&mode=practise$/);
    const page = await open(link.slice(link.indexOf('#')));
    const expected = inputs ? inputs[i] : decodeURIComponent(link.slice(link.indexOf('=') + 1, link.lastIndexOf('&')));
    assert.equal(await page.inputValue('#input'), expected);
    assert.equal(await page.inputValue('#mode'), 'practise');
    assert.ok(await page.isHidden('#verdict'));
    await page.waitForSelector('#chase-table tbody tr');
    await close(page);
  }
});

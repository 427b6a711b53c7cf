// The page as a student meets it: the legend, the marked steps, both languages, unfinished input, examples, links, print.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { catalogues, open, close, check, paste, verdict, readTable, text } = require('./helpers');

const link = (input) => '#input=' + encodeURIComponent(input);

// Rows 2 and 3 agree on B and share a "b" in column C; then rows 1 and 2
// agree on A, and the rename to a2 reaches row 3 as well. Row 2 ends all "a".
const SPREAD = 'A,C\nA,B\nB\n\nB->C\nA->C\n';
const SPREAD_TABLES = [
  [['a1', 'a2', 'b1,3'], ['a1', 'b2,2', 'a3'], ['b3,1', 'b3,2', 'a3']],
  [['a1', 'a2', 'b1,3'], ['a1', 'b2,2', 'a3'], ['b3,1', 'b2,2', 'a3']],
  [['a1', 'a2', 'b1,3'], ['a1', 'a2', 'a3'], ['b3,1', 'a2', 'a3']],
];
const SPREAD_MARKS = [
  { agree: [], changed: [] },
  { agree: [[1, 2], [2, 2]], changed: [[2, 1]] },
  { agree: [[0, 0], [1, 0]], changed: [[1, 1], [2, 1]] },
];
const SPREAD_SENTENCES = {
  en: ['step 0 of 2: the initial tableau',
       'step 1 of 2: F1 (line 5), B → C: rows 2 and 3 agree on B, so in column C b3,2 becomes b2,2.',
       'step 2 of 2: F2 (line 6), A → C: rows 1 and 2 agree on A, so in column C b2,2 becomes a2. ' +
       'The rename reaches every b2,2 of the column, so row 3 changes too.'],
  hu: ['kiindulás (2 lépés előtt): a kezdeti tabló',
       '1. lépés (2 közül): F1 (a bemenet 5. sora), B → C: a tabló 2. és 3. sora megegyezik ezen: B, ezért a C oszlopban b3,2 helyére b2,2 kerül.',
       '2. lépés (2 közül): F2 (a bemenet 6. sora), A → C: a tabló 1. és 2. sora megegyezik ezen: A, ezért a C oszlopban b2,2 helyére a2 kerül. ' +
       'Az átnevezés az oszlop minden b2,2 jelére kiterjed, így a 3. sor is megváltozik.'],
};

test('each step marks the agreeing cells and what it renamed, says how far the rename spread, and "why" never runs ahead', async () => {
  for (const lang of ['en', 'hu']) {
    const page = await open(link(SPREAD), { locale: lang });
    assert.equal(await page.textContent('#legend h2'), catalogues[lang].legend_heading);
    const legend = await page.$$eval('#legend li', (lis) => lis.map((li) => li.textContent));
    assert.equal(legend.length, 5, 'symbols, rule, stop, verdict, marks; no multivalued rule here');
    assert.ok(legend.every((item) => item && !/[{}]/.test(item)), 'every placeholder filled');
    assert.equal(await page.$$eval('#legend sub', (subs) => subs.length), 2, 'a2 and b2,2 drawn with subscripts');
    for (let k = 0; k <= 2; k++) {
      await page.fill('#slider', String(k));
      const table = await readTable(page, '#tableau');
      assert.deepEqual(table.cells, SPREAD_TABLES[k], `${lang} step ${k}`);
      assert.deepEqual({ agree: table.agree, changed: table.changed }, SPREAD_MARKS[k], `${lang} step ${k}`);
      assert.equal(await page.textContent('#step'), SPREAD_SENTENCES[lang][k]);
      const why = await page.textContent('#counterexample p');
      if (k < 2) {
        assert.deepEqual(table.witness, []);
        assert.equal(why, text(lang, 'why_lossless_later', { w: 2, at: 2 }), `${lang} step ${k}`);
      } else {
        assert.deepEqual(table.witness, [1]);
        assert.equal(why, text(lang, 'why_lossless_now', { w: 2 }));
        // The last step's marks show on the green all-a row as anywhere else.
        const colours = await page.evaluate(() => {
          const row = document.querySelectorAll('#tableau tbody tr')[1];
          const bg = (e) => getComputedStyle(e).backgroundColor;
          return { changed: bg(row.cells[2]), agree: bg(row.cells[1]), plain: bg(row.cells[3]),
                   swatchChanged: bg(document.querySelector('#legend .swatch.changed')),
                   swatchAgree: bg(document.querySelector('#legend .swatch.agree')) };
        });
        assert.equal(colours.changed, colours.swatchChanged, `${lang}: a changed cell of the all-a row`);
        assert.equal(colours.agree, colours.swatchAgree, `${lang}: an agreeing cell of the all-a row`);
        assert.notEqual(colours.plain, colours.changed, `${lang}: the row's other cells keep its green`);
      }
    }
    // Switching the language keeps the step on screen.
    const other = lang === 'en' ? 'hu' : 'en';
    await page.selectOption('#lang', other);
    assert.equal(await page.inputValue('#slider'), '2');
    assert.equal(await page.textContent('#step'), SPREAD_SENTENCES[other][2]);
    await close(page);
  }
});

test('the page speaks the browser\'s language, switches with #lang and keeps the choice', async () => {
  const cases = [
    { locale: 'hu-HU', lang: 'hu', other: 'en' },
    { locale: 'en-GB', lang: 'en', other: 'hu' },
    { locale: 'de-DE', lang: 'en', other: 'hu' },  // neither: English
  ];
  const staticTexts = (page) => page.$$eval('[data-i18n]', (nodes) => nodes.map((n) => [n.dataset.i18n, n.textContent]));
  const expectTexts = async (page, lang) => {
    assert.equal(await page.getAttribute('html', 'lang'), lang);
    assert.equal(await page.inputValue('#lang'), lang);
    for (const [key, shown] of await staticTexts(page)) assert.equal(shown, catalogues[lang][key], `${lang}: ${key}`);
    assert.equal(await page.title(), catalogues[lang].title);
  };
  for (const { locale, lang, other } of cases) {
    const page = await open(link('A,B\nB,C\n\nB->C\n'), { locale });
    await expectTexts(page, lang);
    assert.equal(await verdict(page), catalogues[lang].lossless);
    await check(page, 'A,B\nC,D\n\nA->C\n');
    assert.equal(await verdict(page), catalogues[lang].not_lossless);
    await page.selectOption('#lang', other);
    await expectTexts(page, other);
    assert.equal(await verdict(page), catalogues[other].not_lossless);
    // Kept across openings: applied once the first verdict is on screen.
    await page.reload();
    await page.waitForFunction((l) => document.documentElement.lang === l, other);
    await page.waitForFunction(() => document.getElementById('verdict').className === 'no');
    await expectTexts(page, other);
    assert.equal(await verdict(page), catalogues[other].not_lossless);
    // Also when the page opens on nothing it can decide: a damaged link.
    await page.evaluate(() => { location.hash = '#input=A%2CB%0AB%2C%E0%A4%A'; });
    await page.reload();
    await page.waitForFunction((l) => document.documentElement.lang === l, other);
    assert.equal(await page.textContent('#link-error'), catalogues[other].link_broken);
    await close(page);
  }
});

test('the engine\'s warnings come in the page\'s language', async () => {
  const messages = {};
  for (const lang of ['en', 'hu']) {
    const page = await open(link('A,B\nB,C\n\nB->C\nC->X\n'), { locale: lang });
    messages[lang] = await page.textContent('#diagnostics li[data-kind="unknown-name"] .message');
    assert.match(messages[lang], /X/);
    await close(page);
  }
  assert.notEqual(messages.hu, messages.en);
});

test('an empty or unfinished input says what is missing and gives no red verdict', async () => {
  const cases = [
    { input: '', key: 'missing_everything' },
    { input: '\n\n', key: 'missing_everything' },
    { input: '\nA->B\n', key: 'missing_schemas' },  // the engine's message when it gives one
    { input: 'A,B\nB,C\n\nB', key: 'missing_arrow', line: 4 },
    { input: 'A,B\nB,C\n\nB-', key: 'missing_rhs', line: 4 },
    { input: 'A,B\nB,C\n\nB->C\nA->\n', key: 'missing_rhs', line: 5 },
  ];
  for (const lang of ['en', 'hu']) {
    const page = await open('', { locale: lang });
    for (const { input, key, line } of cases) {
      await check(page, input);
      assert.equal(await page.getAttribute('#verdict', 'class'), 'pending', JSON.stringify(input));
      const engine = await page.evaluate(([i, l]) => JSON.parse(Module.explain(i, '', l)).missing_message, [input, lang]);
      const expected = input.trim() && engine ? engine : text(lang, key, { line });
      assert.equal(await verdict(page), expected, JSON.stringify(input));
      assert.ok(await page.isHidden('#counterexample'), 'no counterexample for an unfinished input');
    }
    // Finished, even without the last line end: a verdict.
    await check(page, 'A,B\nB,C\n\nB->C');
    assert.equal(await page.getAttribute('#verdict', 'class'), 'yes');
    await close(page);
  }
});

test('sub-schemas without a dependency: the verdict all the same, with the hint on what comes next beside it', async () => {
  const cases = [
    { input: 'A\n', word: 'lossless', status: 'yes' },
    { input: 'A,B\nB,C', word: 'not_lossless', status: 'no' },
    { input: 'A,B\nB,C\n\n', word: 'not_lossless', status: 'no' },
    { input: 'A,B,C\nB,C\n', word: 'lossless', status: 'yes' },  // one sub-schema holds every attribute
  ];
  for (const lang of ['en', 'hu']) {
    const page = await open(link('A,B\nB,C\n'), { locale: lang });
    assert.equal(await page.getAttribute('#verdict', 'class'), 'no', 'the first look too');
    for (const { input, word, status } of cases) {
      await check(page, input);
      const label = `${lang} ${JSON.stringify(input)}`;
      assert.equal(await page.getAttribute('#verdict', 'class'), status, label);
      assert.equal(await verdict(page), catalogues[lang][word], label);
      const engine = await page.evaluate(([i, l]) => JSON.parse(Module.explain(i, '', l)).missing_message, [input, lang]);
      assert.ok(await page.isVisible('#verdict-note'), label);
      assert.equal(await page.textContent('#verdict-note'), engine || text(lang, 'missing_dependencies'), label);
    }
    await check(page, 'A,B\nB,C\n');
    assert.ok(await page.isVisible('#counterexample table'), 'a lossy split shows its counterexample');
    await check(page, 'A,B\nB,C\n\nB->C\n');  // a dependency: the hint goes
    assert.ok(await page.isHidden('#verdict-note'));
    await close(page);
  }
});

test('the example menu never loses typed work: it can be brought back', async () => {
  const page = await open();
  const typed = 'Név,Kor\nKor,Cím\n\nKor->Cím\n';
  await page.fill('#input', typed);
  await page.focus('#examples');
  await page.keyboard.press('ArrowDown');  // a stray key on the closed menu picks an example
  const example = await page.inputValue('#input');
  assert.notEqual(example, typed);
  assert.ok(await page.isVisible('#restore'));
  // From one example to another: what is offered back is still the typed work.
  await page.selectOption('#examples', 'lossy_no_common_attribute.txt');
  assert.ok(await page.isVisible('#restore'));
  await page.click('#undo');
  assert.equal(await page.inputValue('#input'), typed);
  assert.ok(await page.isHidden('#restore'));
  assert.equal(await verdict(page), 'lossless');
  await close(page);
});

test('a damaged #input= link says it could not be read, in either language, and keeps the address', async () => {
  for (const lang of ['en', 'hu']) {
    const broken = '#input=A%2CB%0AB%2C%E0%A4%A';
    const page = await open(broken, { locale: lang });
    assert.ok(await page.isVisible('#link-error'));
    assert.equal(await page.textContent('#link-error'), catalogues[lang].link_broken);
    assert.equal(await page.inputValue('#input'), '');
    assert.equal(await page.getAttribute('#verdict', 'class'), 'pending');
    assert.equal(new URL(page.url()).hash, broken);
    await close(page);
  }
});

test('printing gives the whole explanation: the input, the legend, the steps as a list, the initial and final tableau', async () => {
  const page = await open(link(SPREAD));
  await page.click('#next');  // the screen shows step 1; the print shows everything
  await page.emulatePrint();
  await page.waitForFunction(() => document.querySelectorAll('#handout ol li').length === 2);
  for (const selector of ['#legend', '#handout', '#print-input', '#verdict']) {
    assert.ok(await page.isVisible(selector), `${selector} printed`);
  }
  for (const selector of ['#tableau', '#input', '#slider', '#run', '#lang']) {
    assert.ok(await page.isHidden(selector), `${selector} not printed`);
  }
  assert.equal(await page.textContent('#print-input'), SPREAD);
  const steps = await page.$$eval('#handout ol li', (lis) => lis.map((li) => li.textContent));
  assert.deepEqual(steps, SPREAD_SENTENCES.en.slice(1).map((s) => s.replace(/^step \d of 2: /, '')));
  const tables = await page.$$('#handout table');
  assert.equal(tables.length, 2);
  const initial = await readTable(page, '#handout table:first-of-type');
  const final = await readTable(page, '#handout table:last-of-type');
  assert.deepEqual(initial.cells, SPREAD_TABLES[0]);
  assert.deepEqual(final.cells, SPREAD_TABLES[2]);
  assert.deepEqual(final.witness, [1]);
  await close(page);
});

test('no control character reaches the page raw; it is shown escaped', async () => {
  const page = await open();
  await paste(page, 'A\u0085B,C\u0001\nC\u0001\n\nC\u0001->A\u0085B\n');
  await page.click('#run');
  const header = (await readTable(page, '#tableau')).header;
  assert.deepEqual(header.slice().sort(), ['A\\x85B', 'C\\x01'].sort());
  const raw = await page.evaluate(() => /[\u0000-\u0008\u000b-\u001f\u007f-\u009f]/.test(document.querySelector('main').innerText));
  assert.equal(raw, false);
  await close(page);
});

test('warnings: one per name and kind with all its lines, set apart from buttons, and a click selects the line', async () => {
  const input = 'A,B\nB,C\n\nB->X\nC->X\nX->A\n';
  const page = await open(link(input));
  const items = await page.$$('#diagnostics li[data-kind="unknown-name"]');
  assert.equal(items.length, 1, 'X is one warning, not three');
  const lines = await items[0].$$eval('button', (bs) => bs.map((b) => b.dataset.line));
  assert.deepEqual(lines, ['4', '5', '6']);
  assert.equal(await items[0].$('button .message'), null, 'the message is text, not a button');
  const selected = () => page.evaluate(() => {
    const box = document.getElementById('input');
    return box.value.slice(box.selectionStart, box.selectionEnd);
  });
  await page.click('#diagnostics button[data-line="5"]');
  assert.equal(await selected(), 'C->X');
  await page.click('#diagnostics li .message');
  assert.equal(await selected(), 'B->X', 'the message selects the first line');
  await close(page);
});

test('a file is checked byte for byte until it is edited: mixed encodings and old Mac line ends are caught', async () => {
  const cases = [
    // Sub-schemas in UTF-8, the dependency in the Central European code page.
    { bytes: Buffer.concat([Buffer.from('Kód,Név\nKód,Kor\n\n'), Buffer.from('K\xf3d->Kor\n', 'latin1')]),
      shown: 'Kód,Név\nKód,Kor\n\nKód->Kor\n', kind: 'encoding', line: 4 },
    { bytes: Buffer.from('A,B\rB,C\r\rB->C\r'), shown: 'A,B\nB,C\n\nB->C\n', kind: 'line-ends', line: 1 },
  ];
  for (const { bytes, shown, kind, line } of cases) {
    const page = await open();
    await page.setInputFiles('#file', { name: 'exercise.txt', mimeType: 'text/plain', buffer: bytes });
    await page.waitForFunction((s) => document.getElementById('input').value === s, shown);
    await page.waitForSelector(`#diagnostics li[data-kind="${kind}"]`);
    assert.ok(await page.isVisible('#file-note'));
    assert.ok(await page.$(`#diagnostics li[data-kind="${kind}"] button[data-line="${line}"]`), `${kind} on line ${line}`);
    const header = (await readTable(page, '#tableau')).header;
    assert.equal(new Set(header).size, header.length, `${kind}: every column reads differently`);
    // Edited, the text is what is checked: one encoding, line feeds.
    await page.press('#input', 'End');
    await page.type('#input', ' ');
    await page.waitForFunction((k) => !document.querySelector(`#diagnostics li[data-kind="${k}"]`), kind);
    assert.ok(await page.isHidden('#file-note'));
    assert.equal(await verdict(page), 'lossless');
    await close(page);
  }
});

// The textbook's answer to each exercise of the menu: lossless or not, and
// for a single schema its normal form, for a split whether it preserves.
const EXERCISE_ANSWERS = {
  shared_key: { lossless: true },
  shared_nonkey: { lossless: false },
  employees: { lossless: true },
  orders: { lossless: true },
  five_parts: { lossless: true },
  address: { lossless: true, preserves: false },
  chain_split: { lossless: true, preserves: false },
  chain_kept: { lossless: true, preserves: true },
  grades: { form: '1NF' },
  department_head: { form: '2NF' },
  lectures: { form: '3NF' },
  flights: { form: 'BCNF' },
  courses_books: { lossless: true },
  teachers_books: { lossless: false },
  phones_hobbies: { lossless: true },
};

test('the menus: examples under titles that give nothing away, textbook exercises by topic with the textbook\'s answers', async () => {
  for (const lang of ['en', 'hu']) {
    const page = await open('', { locale: lang });
    const examples = await page.$$eval('#examples option', (os) => os.filter((o) => o.value).map((o) => [o.value, o.textContent]));
    assert.ok(examples.length >= 3);
    const giveaway = /\.txt|lossless|lossy|veszteség/i;
    for (const [file, title] of examples) {
      assert.doesNotMatch(title, giveaway, `${lang} ${file}: "${title}"`);
      assert.ok(title.length > 0 && !title.includes('{'), `${lang} ${file}: "${title}"`);
    }
    assert.equal(new Set(examples.map(([, title]) => title)).size, examples.length, 'titles tell the examples apart');
    const groups = await page.$$eval('#exercises optgroup', (gs) => gs.map((g) => ({
      label: g.label, items: [...g.querySelectorAll('option')].map((o) => [o.value, o.textContent]) })));
    assert.deepEqual(groups.map((g) => g.label), ['lossless', 'preservation', 'normal_forms', 'mvd'].map((k) => catalogues[lang]['topic_' + k]));
    const ids = groups.flatMap((g) => g.items.map(([id]) => id));
    assert.deepEqual(ids.slice().sort(), Object.keys(EXERCISE_ANSWERS).sort());
    for (const group of groups) {
      for (const [id, title] of group.items) {
        assert.equal(title, catalogues[lang]['exercise_' + id]);
        assert.doesNotMatch(title, giveaway, `${lang} ${id}`);
      }
    }
    for (const [id, answer] of Object.entries(EXERCISE_ANSWERS)) {
      await page.selectOption('#exercises', id);
      await page.waitForFunction(() => document.getElementById('verdict').className !== 'pending');
      assert.equal(await page.$$eval('#diagnostics li', (lis) => lis.length), 0, `${id}: read without a warning`);
      // A Hungarian student meets Hungarian names.
      if (lang === 'hu') assert.doesNotMatch(await page.inputValue('#input'), /No\b|Name|Course|Order|Street|Student|Flight|Person/, id);
      if ('lossless' in answer) {
        assert.equal(await verdict(page), catalogues[lang][answer.lossless ? 'lossless' : 'not_lossless'], id);
      }
      if ('preserves' in answer) {
        assert.equal(await page.textContent('#preservation p'), catalogues[lang][answer.preserves ? 'preserved' : 'not_preserved'], id);
      }
      if ('form' in answer) {
        assert.equal(await page.textContent('#schema-analysis tbody td.form'), answer.form, id);
      }
    }
    assert.equal(await page.inputValue('#examples'), '', 'an exercise clears the example chosen');
    await close(page);
  }
  // The menus follow the language, keeping the choice.
  const page = await open('', { locale: 'en' });
  await page.selectOption('#exercises', 'address');
  await page.selectOption('#lang', 'hu');
  assert.equal(await page.inputValue('#exercises'), 'address');
  assert.equal(await page.$eval('#exercises option[value="address"]', (o) => o.textContent), catalogues.hu.exercise_address);
  assert.match(await page.$eval('#examples option:nth-child(2)', (o) => o.textContent), /^1\. példa: /);
  await close(page);
});

test('print: "why" and the counterexample under their headings, pointing the right way; the all-a row marked in black and white; ' +
     'no empty field, no arrow, no heading left at a page foot', async () => {
  const page = await open(link(SPREAD));
  await page.emulatePrint();
  await page.waitForFunction(() => document.querySelectorAll('#handout ol li').length === 2);
  const headings = () => page.$$eval('#handout h2', (hs) => hs.map((h) => h.textContent));
  assert.deepEqual((await headings()).slice(-1), [catalogues.en.why_lossless]);
  const mark = await page.$eval('#handout tr.witness th .mark', (m) => ({ text: m.textContent, shown: m.getBoundingClientRect().width > 0 }));
  assert.deepEqual(mark, { text: catalogues.en.all_a, shown: true });
  assert.ok(await page.isHidden('#implies-box'), 'nothing asked: the field and its heading are not printed');
  const styles = await page.evaluate(() => ({
    summary: getComputedStyle(document.querySelector('#analysis summary')).display,
    breaks: [...document.querySelectorAll('h2, h3')].map((h) => getComputedStyle(h).breakAfter),
  }));
  assert.equal(styles.summary, 'block', 'the summary printed without its arrow');
  assert.ok(styles.breaks.length > 3 && styles.breaks.every((b) => b === 'avoid'), styles.breaks.join(' '));
  // Lossy: the counterexample's heading, and its text after the table it describes, saying "above".
  await page.evaluate(() => { location.hash = '#input=' + encodeURIComponent('A,B\nB,C\n\nA->B\n'); });
  await page.waitForFunction((h) => [...document.querySelectorAll('#handout h2')].some((e) => e.textContent === h),
                             catalogues.en.counterexample);
  const order = await page.evaluate(() => {
    const table = [...document.querySelectorAll('#handout table')].pop();
    const text = [...document.querySelectorAll('#handout p')].pop();
    return { text: text.textContent, after: Boolean(table.compareDocumentPosition(text) & Node.DOCUMENT_POSITION_FOLLOWING) };
  });
  assert.deepEqual(order, { text: catalogues.en.counterexample_above, after: true });
  assert.match(order.text, /above/);
  await page.fill('#implies', 'A->B');
  await page.waitForSelector('#implies-verdict');
  assert.ok(await page.isVisible('#implies-heading'), 'asked: printed');
  await close(page);
});

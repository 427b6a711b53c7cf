// Drives build-web/lossless.html in headless Chromium from file://, the way a person opens it.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { root, open, close, check, paste, verdict, readTable } = require('./helpers');

// The native program, to compare the page's verdicts with.
const nativeBin = process.env.LOSSLESS_BIN || path.join(root, 'build', 'lossless');
const examplesDir = path.join(root, 'examples');

function nativeVerdict(file) {
  const out = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'lossless-')), 'report.txt');
  execFileSync(nativeBin, [file, out]);
  const lines = fs.readFileSync(out, 'latin1').split(/\r?\n/).filter((l) => l !== '');
  return lines[lines.length - 1];
}

// The verdicts documented in examples/README.md's table: file name -> lossless.
function documentedVerdicts() {
  const table = new Map();
  const readme = fs.readFileSync(path.join(examplesDir, 'README.md'), 'utf8');
  for (const row of readme.split('\n')) {
    const m = row.match(/^\| `([^`]+)` \|.*\((not )?lossless\) *\|$/);
    if (m) table.set(m[1], !m[2]);
  }
  return table;
}

test('every examples/*.txt is in the menu with its documented verdict, the native program\'s too', async () => {
  const page = await open();
  const files = fs.readdirSync(examplesDir).filter((f) => f.endsWith('.txt')).sort();
  const menu = await page.$$eval('#examples option', (os) => os.map((o) => o.value).filter((v) => v));
  assert.deepEqual(menu, files);
  const documented = documentedVerdicts();
  const haveNative = fs.existsSync(nativeBin);
  for (const file of files) {
    await page.selectOption('#examples', file);
    const text = fs.readFileSync(path.join(examplesDir, file), 'utf8');
    await page.waitForFunction((t) => document.getElementById('input').value === t, text);
    const shown = await verdict(page);
    assert.match(shown, /^(lossless|not lossless)$/, file);
    assert.ok(documented.has(file), `${file} has a row in examples/README.md`);
    assert.equal(shown.startsWith('lossless'), documented.get(file), file);
    if (haveNative) {
      const expected = nativeVerdict(path.join(examplesDir, file)) === 'veszteségmentes';
      assert.equal(shown.startsWith('lossless'), expected, file);
    }
  }
  if (!haveNative) console.log(`# ${nativeBin} missing: verdicts not compared with the native program`);
  await close(page);
});

test('a lossy decomposition shows its counterexample, the final tableau', async () => {
  const page = await open();
  await check(page, 'A,B\nB,C\nA,D\n\nB->C\n');
  assert.equal(await verdict(page), 'not lossless');
  const t = await readTable(page, '#counterexample table');
  assert.deepEqual(t.header, ['A', 'B', 'C', 'D']);
  assert.deepEqual(t.cells, [
    ['a1', 'a2', 'a3', 'b1,4'],
    ['b2,1', 'a2', 'a3', 'b2,4'],
    ['a1', 'b3,2', 'b3,3', 'a4'],
  ]);
  assert.equal(t.subscripts, 12, 'every symbol has its subscript');
  // The same input made lossless by one more dependency has no counterexample.
  await check(page, 'A,B\nB,C\nA,D\n\nB->C\nA->D\n');
  assert.match(await verdict(page), /^lossless/);
  assert.equal(await page.$('#counterexample table'), null);
  await close(page);
});

test('stepping: each step highlights exactly the cells it renamed', async () => {
  const page = await open();
  await check(page, 'P,W\nQ\nP,Q,Z\nY,W,Z\n\nP->Y\nQ->Y\nY->W\nW,Z->Y\n');
  const n = Number(await page.getAttribute('#slider', 'max'));
  assert.ok(n >= 2, 'several steps');
  await page.keyboard.press('Home');  // focus is on the button: the page takes the key
  assert.match(await page.textContent('#step'), new RegExp(`^step 0 of ${n}`));
  const tables = [await readTable(page, '#tableau')];
  assert.deepEqual(tables[0].changed, []);
  for (let k = 1; k <= n; k++) {
    await page.click('#next');
    const t = await readTable(page, '#tableau');
    const before = tables[k - 1].cells;
    const differing = [];
    t.cells.forEach((row, r) => row.forEach((s, c) => { if (s !== before[r][c]) differing.push([r, c]); }));
    assert.ok(differing.length > 0, `step ${k} renames something`);
    assert.deepEqual(t.changed, differing, `step ${k}`);
    assert.equal(new Set(differing.map(([, c]) => c)).size, 1, 'one column per step');
    const text = await page.textContent('#step');
    assert.match(text, new RegExp(`^step ${k} of ${n}: F[1-4] \\(line (6|7|8|9)\\), .*: rows \\d+ and \\d+ agree on `));
    tables.push(t);
  }
  assert.ok(await page.isDisabled('#next'));
  // The last tableau has its all-a row marked, and only that one.
  const last = tables[n];
  assert.equal(last.witness.length, 1);
  assert.ok(last.cells[last.witness[0]].every((s) => s.startsWith('a')));
  assert.match(await verdict(page), /^lossless/);
  // Backwards by the arrow key and the slider gives back the same tableaus.
  await page.keyboard.press('ArrowLeft');
  assert.deepEqual((await readTable(page, '#tableau')).cells, tables[n - 1].cells);
  await page.fill('#slider', '1');
  const one = await readTable(page, '#tableau');
  assert.deepEqual(one.cells, tables[1].cells);
  assert.deepEqual(one.changed, tables[1].changed);
  assert.deepEqual(one.witness, []);
  await page.click('#prev');
  assert.deepEqual((await readTable(page, '#tableau')).cells, tables[0].cells);
  assert.ok(await page.isDisabled('#prev'));
  await close(page);
});

test('keyboard alone: Tab reaches the stepping, Enter steps to the end, the slider takes over', async () => {
  const page = await open('#input=' + encodeURIComponent('A,B\nB,C\nC,D\n\nB->C\nC->D\n'));
  await page.focus('#input');
  for (let i = 0; i < 20 && await page.evaluate(() => document.activeElement.id) !== 'next'; i++) {
    await page.keyboard.press('Tab');
  }
  assert.equal(await page.evaluate(() => document.activeElement.id), 'next');
  const n = Number(await page.getAttribute('#slider', 'max'));
  for (let k = 1; k <= n; k++) await page.keyboard.press('Enter');
  assert.match(await page.textContent('#step'), new RegExp(`^step ${n} of ${n}`));
  assert.equal(await page.evaluate(() => document.activeElement.id), 'slider');
  await page.keyboard.press('Home');
  assert.match(await page.textContent('#step'), new RegExp(`^step 0 of ${n}`));
  await close(page);
});

test('a #input= link loads its input and checks it; edits keep the address up to date', async () => {
  const input = 'Név,Kor\nKor,Cím\n\nKor->Cím\n';
  const page = await open('#input=' + encodeURIComponent(input));
  assert.equal(await page.inputValue('#input'), input);
  assert.equal(await verdict(page), 'lossless');
  assert.deepEqual((await readTable(page, '#tableau')).header.sort(), ['Cím', 'Kor', 'Név'].sort());
  const edited = 'A,B\nC\n\nA->C\n';
  await page.fill('#input', edited);  // no click: the check follows the typing
  await page.waitForFunction(() => document.getElementById('verdict').textContent.startsWith('not lossless'));
  assert.equal(new URL(page.url()).hash, '#input=' + encodeURIComponent(edited));
  await close(page);
});

test('clicking a warning selects its line in the text area', async () => {
  const input = 'A,B\nB,C\n\nB->C\nC->X\nB->C\n';
  const page = await open('#input=' + encodeURIComponent(input));
  const button = await page.waitForSelector('#diagnostics button[data-line="5"]');
  assert.equal(await button.textContent(), '5');
  await button.click();
  const selection = await page.evaluate(() => {
    const box = document.getElementById('input');
    return { focused: document.activeElement === box, text: box.value.slice(box.selectionStart, box.selectionEnd) };
  });
  assert.deepEqual(selection, { focused: true, text: 'C->X' });
  await close(page);
});

test('a file from the picker is read, Windows line ends and a non-UTF-8 code page too', async () => {
  const page = await open();
  const latin2 = Buffer.from('A,B\r\nB,C\r\n\r\nB->C\r\nC->\xe9\r\n', 'latin1');
  await page.setInputFiles('#file', { name: 'exercise.txt', mimeType: 'text/plain', buffer: latin2 });
  await page.waitForFunction(() => document.getElementById('input').value.startsWith('A,B\nB,C'));
  assert.equal(await page.inputValue('#input'), 'A,B\nB,C\n\nB->C\nC->é\n');
  assert.match(await verdict(page), /^lossless/);
  await close(page);
});

test('at 360 px: no sideways scrolling but the wide tableau\'s, and verdict and warnings right under the input', async () => {
  const cols = Array.from({ length: 30 }, (_, i) => 'Attribute' + i);
  const input = cols.slice(0, 20).join(',') + '\n' + cols.slice(10).join(',') + '\n\n' + cols[10] + '->' + cols[25] +
    '\n' + cols[11] + '->Extra\n';
  for (const locale of ['en-US', 'hu-HU']) {
    const page = await open('#input=' + encodeURIComponent(input), { viewport: { width: 360, height: 740 }, locale });
    await page.waitForSelector('#tableau tbody tr');
    const layout = await page.evaluate(() => {
      const box = (id) => document.getElementById(id).getBoundingClientRect().toJSON();
      return {
        page: document.documentElement.scrollWidth,
        table: document.getElementById('tableau').scrollWidth,
        input: box('input'), verdict: box('verdict'),
        warning: document.querySelector('#diagnostics li').getBoundingClientRect().toJSON(),
      };
    });
    assert.ok(layout.page <= 360, `${locale}: page is ${layout.page} px wide`);
    assert.ok(layout.table > 360);
    assert.ok(layout.verdict.top > layout.input.bottom, `${locale}: verdict below the input`);
    assert.ok(layout.verdict.bottom <= 740, `${locale}: the verdict ends at ${layout.verdict.bottom} px, below the first screen`);
    assert.ok(layout.warning.top <= 740 - 48, `${locale}: the first warning starts at ${layout.warning.top} px, too low to read`);
    await close(page);
  }
});

test('a table wider than the screen says so above it; the normal form is in reach without scrolling sideways', async () => {
  const cols = Array.from({ length: 30 }, (_, i) => 'Attribute' + i);
  const wide = cols.slice(0, 20).join(',') + '\n' + cols.slice(10).join(',') + '\n\n' + cols[10] + '->' + cols[25] + '\n';
  // Each .scroll box: is its cue shown, does its table overflow, and is the box drawn at all.
  const cues = (page) => page.$$eval('.scroll', (boxes) => boxes.map((box) => {
    const cue = box.previousElementSibling;
    return { cue: Boolean(cue && cue.classList.contains('scroll-cue') && !cue.hidden && cue.textContent),
             overflows: box.clientWidth > 0 && box.scrollWidth > box.clientWidth + 1, id: box.firstChild && box.firstChild.id };
  }));
  for (const locale of ['en-US', 'hu-HU']) {
    const page = await open('#input=' + encodeURIComponent(wide), { viewport: { width: 360, height: 740 }, locale });
    await page.waitForSelector('#explanation .scroll-cue');
    await page.click('#analysis summary');  // folded: 31 columns
    await page.waitForFunction(() => {
      const box = document.getElementById('schema-analysis').parentNode;
      return box.previousElementSibling.classList.contains('scroll-cue') && box.clientWidth > 0 &&
        box.previousElementSibling.hidden === (box.scrollWidth <= box.clientWidth + 1);
    });
    const shown = await cues(page);
    for (const box of shown) assert.equal(box.cue, box.overflows, `${locale}: ${JSON.stringify(box)}`);
    assert.ok(shown.find((b) => b.id === 'tableau').cue, `${locale}: the tableau is wider than the phone`);
    const forms = await page.$$eval('#schema-analysis td.form', (tds) => tds.map((td) => td.getBoundingClientRect().toJSON()));
    assert.equal(forms.length, 2);
    for (const form of forms) assert.ok(form.left >= 0 && form.right <= 360, `${locale}: normal form at ${form.left}-${form.right} px`);
    await close(page);
  }
  const page = await open('#input=' + encodeURIComponent('A,B\nB,C\n\nB->C\n'));
  await page.waitForSelector('#schema-analysis');
  await page.waitForFunction(() => document.querySelectorAll('.scroll-cue').length >= 2);
  assert.ok((await cues(page)).every((b) => !b.cue && !b.overflows), 'a narrow table on a wide screen: no cue');
  await close(page);
});

test('10 000 sub-schemas finish and show the truncated view', async () => {
  const page = await open();
  page.setDefaultTimeout(300000);
  const lines = [];
  for (let i = 0; i < 10000; i++) lines.push(`X${i},X${i + 1}`);
  lines.push('');
  for (let i = 0; i < 10000; i++) lines.push(`X${i + 1}->X${i}`);
  await paste(page, lines.join('\n') + '\n');  // and the check follows by itself
  await page.waitForSelector('#truncated:not([hidden])');
  assert.equal(await verdict(page), 'lossless');
  assert.match(await page.textContent('#truncated'), /10000 sub-schemas/);
  assert.equal(await page.$$eval('#tableau tr', (trs) => trs.length), 0);
  assert.ok(await page.isHidden('#stepping'));
  await close(page);
});

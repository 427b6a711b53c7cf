// The generator's download for a learning platform: from a link's seed and settings, the page's file for K exercises
// is the one lossless-explain --generate writes with the same settings, byte for byte (Moodle XML, the QTI zip, and
// the SCORM package of the page's own file, read from its server or, from disk, chosen by the user); a file that is
// not the page, or a package's page, gives no package; and its set of links the command's --format links.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { root, pagePath, catalogues, open, close, text } = require('./helpers');

const explainBin = process.env.LOSSLESS_EXPLAIN_BIN || path.join(root, 'build', 'lossless-explain');
const haveCommand = fs.existsSync(explainBin);

// Files the page offers are kept, not saved: window.offered, the last one.
function keepOffered(page) {
  return page.evaluate(() => {
    window.offered = null;
    URL.createObjectURL = (blob) => { window.offered = blob; return 'blob:offered'; };
    HTMLAnchorElement.prototype.click = () => {};
  });
}

// The file offered, once there, as bytes.
async function offered(page) {
  await page.waitForFunction(() => window.offered !== null);
  const base64 = await page.evaluate(async () => {
    const bytes = new Uint8Array(await window.offered.arrayBuffer());
    let text = '';
    for (const b of bytes) text += String.fromCharCode(b);
    return btoa(text);
  });
  return Buffer.from(base64, 'base64');
}

// The generator's download controls set: `count` exercises in `format`,
// `pass` per cent for SCORM when given; files offered kept.
async function setUp(page, count, format, pass) {
  await page.evaluate(() => { document.getElementById('generator').open = true; });
  await page.$eval('#export-count', (box, n) => { box.value = String(n); }, count);
  await page.selectOption('#export-format', format);
  if (pass !== undefined) await page.fill('#export-pass', String(pass));
  await keepOffered(page);
}

// The file the page offers after a click on Download, as bytes.
async function downloaded(page, count, format) {
  await setUp(page, count, format);
  await page.click('#export-download');
  return offered(page);
}

// Each with the pass mark typed for its SCORM package, if any (else the default).
const CASES = [
  { fragment: '#seed=44&attributes=5..7&schemas=2..4&dependencies=3..6', args: [], lang: 'en' },
  { fragment: '#seed=7&want=lossless%2C3nf&attributes=5..7&schemas=2..4&dependencies=3..6&names=words&lang=hu',
    args: ['--want', 'lossless,3nf', '--names', 'words'], lang: 'hu', pass: 75 },
];
const locale = (c) => (c.lang === 'hu' ? 'hu-HU' : 'en-US');

// The command's SCORM package of `count` exercises for case `c`, made of the
// page `page`: its bytes, or its exit status and message when it makes none.
function commandScorm(c, count, page = pagePath) {
  const seed = /seed=(\d+)/.exec(c.fragment)[1];
  const zip = path.join(os.tmpdir(), `lossless-download-${process.pid}-scorm.zip`);
  const run = spawnSync(explainBin, ['--generate', '--seed', seed, '--count', String(count), '--lang', c.lang,
                                     ...c.args, '--format', 'scorm', '--page', page,
                                     ...(c.pass === undefined ? [] : ['--pass', String(c.pass)]), '--out', zip]);
  if (run.status !== 0) return { status: run.status, message: String(run.stderr) };
  const bytes = fs.readFileSync(zip);
  fs.unlinkSync(zip);
  return bytes;
}

// A member of a zip whose members are stored, as the export writes them.
function member(zip, name) {
  for (let at = 0; zip.readUInt32LE(at) === 0x04034b50;) {
    const size = zip.readUInt32LE(at + 18);
    const nameLength = zip.readUInt16LE(at + 26);
    const start = at + 30 + nameLength + zip.readUInt16LE(at + 28);
    if (zip.toString('utf8', at + 30, at + 30 + nameLength) === name) return zip.subarray(start, start + size);
    at = start + size;
  }
  throw new Error(`no ${name} in the zip`);
}

test('the page\'s download is the command\'s file', { skip: !haveCommand && 'needs build/lossless-explain' }, async () => {
  for (const c of CASES) {
    const page = await open(c.fragment, { locale: locale(c) });
    const seed = /seed=(\d+)/.exec(c.fragment)[1];
    const common = ['--generate', '--seed', seed, '--count', '3', '--lang', c.lang, ...c.args];
    const moodle = spawnSync(explainBin, [...common, '--format', 'moodle']);
    assert.equal(moodle.status, 0, String(moodle.stderr));
    assert.equal((await downloaded(page, 3, 'moodle')).toString('utf8'), moodle.stdout.toString('utf8'), c.fragment);
    const zip = path.join(os.tmpdir(), `lossless-download-${process.pid}.zip`);
    assert.equal(spawnSync(explainBin, [...common, '--format', 'qti', '--out', zip]).status, 0);
    assert.ok((await downloaded(page, 3, 'qti')).equals(fs.readFileSync(zip)), `${c.fragment}: the QTI zip`);
    fs.unlinkSync(zip);
    await close(page);
  }
});

// The kinds of question in the command's order (--questions).
const KINDS = ['lossless', 'preserves', 'keys', 'form', 'violation', 'cover', '3nf', 'bcnf', 'superkey', 'key-count',
               'superkeys', 'lost', 'in-3nf', 'in-bcnf', 'which-lossless', 'satisfies', 'table-holds', 'implies',
               'proof-rule'];

// The kinds `kinds` ticked, clicked in the order given, every other one not.
async function tick(page, kinds) {
  for (const kind of KINDS) await page.$eval(`#export-kind-${kind}`, (box) => { box.checked = false; });
  for (const kind of kinds) await page.click(`#export-kind-${kind}`);
}

// The kinds, in order, of the questions in a Moodle file (its ID numbers, SEED-KIND), each once.
const kindsIn = (xml) => [...new Set([...xml.matchAll(/<idnumber>\d+-([a-z0-9-]+)<\/idnumber>/g)].map((m) => m[1]))];

// The kinds are ticked in an order of their own; the file holds them in the command's. The second exercise has a
// table of values and a dependency to prove, for the table questions and the proof's goal.
const KIND_CASES = [
  { ...CASES[0], kinds: ['implies', 'superkeys', 'keys', 'which-lossless', 'in-3nf'], category: '$course$/Adatbázisok/5. hét' },
  { fragment: '#seed=12&want=instance%2Cproof&attributes=5..7&schemas=2..4&dependencies=3..6&names=words&lang=hu',
    args: ['--want', 'instance,proof', '--names', 'words'], lang: 'hu',
    kinds: ['table-holds', 'lost', 'proof-rule', 'satisfies', 'implies', 'lossless'], category: 'Normalizálás' },
];

test('with the kinds ticked and a category typed, the page\'s Moodle file and QTI zip are the command\'s with '
     + '--questions and --category', { skip: !haveCommand && 'needs build/lossless-explain' }, async () => {
  for (const c of KIND_CASES) {
    const page = await open(c.fragment, { locale: locale(c) });
    const seed = /seed=(\d+)/.exec(c.fragment)[1];
    const questions = KINDS.filter((k) => c.kinds.includes(k));
    // A box for every kind the engine has, in the command's order, each labelled in the page's words.
    assert.deepEqual(await page.$$eval('#export-kinds input', (boxes) => boxes.map((b) => b.value)), KINDS);
    for (const label of await page.$$eval('#export-kinds label', (ls) => ls.map((l) => l.textContent.trim())))
      assert.ok(label && !label.startsWith('kind_'), label);
    const common = ['--generate', '--seed', seed, '--count', '3', '--lang', c.lang, ...c.args,
                    '--questions', questions.join(',')];
    const moodle = spawnSync(explainBin, [...common, '--category', c.category, '--format', 'moodle']);
    assert.equal(moodle.status, 0, String(moodle.stderr));
    assert.deepEqual(kindsIn(moodle.stdout.toString('utf8')), questions, `${c.fragment}: every kind asked`);
    await setUp(page, 3, 'moodle');
    await tick(page, c.kinds);
    await page.fill('#export-category', c.category);
    await page.click('#export-download');
    assert.equal((await offered(page)).toString('utf8'), moodle.stdout.toString('utf8'), c.fragment);
    const zip = path.join(os.tmpdir(), `lossless-download-${process.pid}-kinds.zip`);
    assert.equal(spawnSync(explainBin, [...common, '--format', 'qti', '--out', zip]).status, 0);
    assert.ok((await downloaded(page, 3, 'qti')).equals(fs.readFileSync(zip)), `${c.fragment}: the QTI zip`);
    fs.unlinkSync(zip);
    await close(page);
  }
});

// The error line once it says `said`; nothing offered.
async function refused(page, said, what) {
  await page.$eval('#export-error', (line) => { line.hidden = true; line.textContent = ''; });
  await page.click('#export-download');
  await page.waitForFunction((t) => {
    const line = document.getElementById('export-error');
    return !line.hidden && line.textContent === t;
  }, said);
  assert.equal(await page.evaluate(() => window.offered), null, what);
}

// Categories Moodle would not take: an empty name at the end, two "/" together, a character it refuses.
const BAD_CATEGORIES = ['$course$/lossless/', '$course$//lossless', 'Week <5>', 'a\\b'];

test('no kind ticked, or a category Moodle would not take, gives no file and says why; SCORM has neither',
     { skip: !haveCommand && 'needs build/lossless-explain' }, async () => {
  const c = CASES[0];
  const seed = /seed=(\d+)/.exec(c.fragment)[1];
  for (const lang of ['en', 'hu']) {
    const page = await open(c.fragment, { locale: lang === 'hu' ? 'hu-HU' : 'en-US' });
    for (const format of ['moodle', 'qti']) {
      await setUp(page, 2, format);
      await tick(page, []);
      await refused(page, text(lang, 'export_failed', { error: catalogues[lang].export_no_kinds }), `${lang} ${format}`);
    }
    // Kinds that none of these exercises has (no table of values): no file, as the command writes none; with
    // keys beside them, the command's file, and the missing kinds named.
    for (const format of ['moodle', 'qti']) {
      await setUp(page, 2, format);
      await tick(page, ['satisfies', 'table-holds']);
      await refused(page, text(lang, 'export_failed', { error: catalogues[lang].export_no_question }),
                    `${lang} ${format}: no question`);
    }
    const none = spawnSync(explainBin, ['--generate', '--seed', seed, '--count', '2', '--lang', lang, '--format',
                                        'moodle', '--questions', 'satisfies,table-holds']);
    assert.equal(none.status, 2);
    assert.equal(none.stdout.length, 0);
    await setUp(page, 2, 'moodle');
    await tick(page, ['keys', 'satisfies']);
    const some = spawnSync(explainBin, ['--generate', '--seed', seed, '--count', '2', '--lang', lang, '--format',
                                        'moodle', '--questions', 'keys,satisfies'], { encoding: 'utf8' });
    assert.equal(some.status, 0);
    await page.click('#export-download');
    assert.equal((await offered(page)).toString('utf8'), some.stdout, `${lang}: keys beside a missing kind`);
    assert.equal(await page.textContent('#export-error'),
                 text(lang, 'export_missing', { kinds: catalogues[lang].kind_satisfies }));
    await setUp(page, 2, 'moodle');
    await tick(page, ['keys']);
    for (const category of BAD_CATEGORIES) {
      const run = spawnSync(explainBin, ['--generate', '--seed', seed, '--count', '2', '--lang', lang, '--format',
                                         'moodle', '--questions', 'keys', '--category', category]);
      assert.equal(run.status, 2, category);
      assert.equal(run.stdout.length, 0, category);
      const reason = /--category: (.*)/.exec(String(run.stderr))[1];
      await page.fill('#export-category', category);
      await refused(page, text(lang, 'export_failed', { error: reason }), `${lang} ${category}`);
    }
    // The category is Moodle's alone: QTI does not show it or read it, SCORM shows neither it nor the kinds.
    assert.ok(await page.isVisible('#export-category') && await page.isVisible('#export-kinds'));
    await page.selectOption('#export-format', 'qti');
    assert.ok(await page.isHidden('#export-category') && await page.isVisible('#export-kinds'));
    const zip = path.join(os.tmpdir(), `lossless-download-${process.pid}-keys.zip`);
    assert.equal(spawnSync(explainBin, ['--generate', '--seed', seed, '--count', '2', '--lang', lang, '--format', 'qti',
                                        '--questions', 'keys', '--out', zip]).status, 0);
    await page.click('#export-download');
    assert.ok((await offered(page)).equals(fs.readFileSync(zip)), `${lang}: the QTI zip beside a bad category`);
    fs.unlinkSync(zip);
    await page.selectOption('#export-format', 'scorm');
    assert.ok(await page.isHidden('#export-category') && await page.isHidden('#export-kinds'));
    await close(page);
  }
});

const haveBoth = haveCommand && fs.existsSync(pagePath);

// Browsers refuse a page from file:// the reading of its own file: Chromium
// does; Firefox, in the profile puppeteer gives it (file:// origins not
// strict), reads it, and is made to refuse here as it does by default.
function refuseFileFetch(page) {
  return page.evaluate(async () => {
    try {
      await fetch(location.href.split('#')[0]);
    } catch (e) {
      return;
    }
    const fetched = window.fetch;
    window.fetch = (url, ...rest) => (String(url).startsWith('file:')
      ? Promise.reject(new TypeError('not read from file://')) : fetched(url, ...rest));
  });
}
const pageFile = (buffer) => ({ name: 'lossless.html', mimeType: 'text/html', buffer });

test('opened from disk, the page asks for its own file, and its SCORM package is the command\'s',
     { skip: !haveBoth && 'needs build/lossless-explain' }, async () => {
  for (const c of CASES) {
    const page = await open(c.fragment, { locale: locale(c) });
    await refuseFileFetch(page);
    await setUp(page, 3, 'scorm', c.pass);
    await page.click('#export-download');
    await page.waitForSelector('#export-page');
    assert.equal(await page.evaluate(() => window.offered), null);
    assert.ok(await page.isHidden('#export-error'));
    await page.setInputFiles('#export-page', pageFile(fs.readFileSync(pagePath)));
    assert.ok((await offered(page)).equals(commandScorm(c, 3)), `${c.fragment}: the SCORM zip`);
    // Asked for once: the next download takes the file chosen.
    await keepOffered(page);
    await page.click('#export-download');
    assert.ok((await offered(page)).equals(commandScorm(c, 3)), `${c.fragment}: the second SCORM zip`);
    await close(page);
  }
});

test('a file that is not the page, or a package\'s page, gives no package, and says why',
     { skip: !haveBoth && 'needs build/lossless-explain' }, async () => {
  const c = CASES[0];
  const packaged = member(commandScorm(c, 2), 'index.html');
  const packagedPath = path.join(os.tmpdir(), `lossless-download-${process.pid}-index.html`);
  fs.writeFileSync(packagedPath, packaged);
  // The command refuses a package's page as well.
  const refused = commandScorm(c, 2, packagedPath);
  fs.unlinkSync(packagedPath);
  assert.equal(refused.status, 2);
  assert.match(refused.message, /already the page of a SCORM package/);
  for (const lang of ['en', 'hu']) {
    const page = await open(c.fragment, { locale: lang === 'hu' ? 'hu-HU' : 'en-US' });
    await refuseFileFetch(page);
    await setUp(page, 2, 'scorm');
    await page.click('#export-download');
    await page.waitForSelector('#export-page');
    for (const [buffer, why] of [[Buffer.from('A,B\nB,C\n\nB->C\n'), 'export_not_page'],
                                 [Buffer.from([0xff, 0xd8, 0xff, 0xe0, 0x00, 0x10]), 'export_not_page'],
                                 [packaged, 'export_packaged']]) {
      await page.$eval('#export-error', (line) => { line.hidden = true; line.textContent = ''; });
      await page.setInputFiles('#export-page', pageFile(buffer));
      const said = text(lang, 'export_failed', { error: catalogues[lang][why] });
      await page.waitForFunction((t) => {
        const line = document.getElementById('export-error');
        return !line.hidden && line.textContent === t;
      }, said);
      assert.equal(await page.evaluate(() => window.offered), null, `${lang}: ${why}`);
    }
    await close(page);
  }
});

test('served over http, the page reads its own file for the SCORM package, the command\'s',
     { skip: !haveBoth && 'needs build/lossless-explain' }, async () => {
  const server = http.createServer((req, res) => {
    if (new URL(req.url, 'http://x').pathname !== '/lossless.html') { res.writeHead(404); res.end(); return; }
    res.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
    res.end(fs.readFileSync(pagePath));
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  try {
    for (const c of CASES) {
      const address = `http://127.0.0.1:${server.address().port}/lossless.html`;
      const page = await open(c.fragment, { locale: locale(c), address });
      await setUp(page, 3, 'scorm', c.pass);
      await page.click('#export-download');
      assert.ok((await offered(page)).equals(commandScorm(c, 3)), `${c.fragment}: the SCORM zip`);
      assert.ok(await page.isHidden('#export-page'), 'no file asked for');
      await close(page);
    }
  } finally {
    server.close();
  }
});

// The links the page shows after a click on its button, for `count` exercises.
async function linksShown(page, count) {
  await page.evaluate(() => { document.getElementById('generator').open = true; });
  await page.$eval('#links-count', (box, n) => { box.value = String(n); }, count);
  await page.click('#links-make');
  await page.waitForFunction(() => !document.getElementById('links-box').hidden);
  return page.$eval('#links', (box) => box.value);
}

test('the page\'s set of links is the command\'s', { skip: !haveCommand && 'needs build/lossless-explain' }, async () => {
  for (const c of [...CASES, { fragment: '#seed=9&want=lossy%2Cnot-preserving&attributes=4..5&schemas=3..3&dependencies=2..4',
                               args: ['--want', 'lossy,not-preserving', '--attributes', '4..5', '--schemas', '3..3',
                                      '--dependencies', '2..4'], lang: 'en' }]) {
    const page = await open(c.fragment, { locale: locale(c) });
    const address = await page.evaluate(() => location.href.split('#')[0]);
    const seed = /seed=(\d+)/.exec(c.fragment)[1];
    const links = spawnSync(explainBin, ['--generate', '--seed', seed, '--count', '4', '--lang', c.lang, ...c.args,
                                         '--format', 'links', '--page', address], { encoding: 'utf8' });
    assert.equal(links.status, 0, links.stderr);
    const shown = await linksShown(page, 4);
    assert.equal(shown, links.stdout, c.fragment);
    const lines = shown.trim().split('\n');
    assert.equal(lines.length, 4);
    for (const line of lines) assert.ok(line.startsWith(address + '#input=') && line.endsWith('&mode=practise'), line);
    await close(page);
  }
});

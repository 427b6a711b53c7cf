// The generator's download for a learning platform: from a link's seed and settings, the page's file for K exercises
// is the one lossless-explain --generate writes with the same settings, byte for byte (Moodle XML and the QTI zip);
// and its set of links the command's --format links.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { root, open, close } = require('./helpers');

const explainBin = process.env.LOSSLESS_EXPLAIN_BIN || path.join(root, 'build', 'lossless-explain');
const haveCommand = fs.existsSync(explainBin);

// The file the page offers after a click on Download, as bytes.
async function downloaded(page, count, format) {
  await page.evaluate(() => { document.getElementById('generator').open = true; });
  await page.$eval('#export-count', (box, n) => { box.value = String(n); }, count);
  await page.$eval('#export-format', (box, f) => { box.value = f; }, format);
  await page.evaluate(() => {
    window.offered = null;
    URL.createObjectURL = (blob) => { window.offered = blob; return 'blob:offered'; };
    HTMLAnchorElement.prototype.click = () => {};  // the file is kept, not saved
  });
  await page.click('#export-download');
  await page.waitForFunction(() => window.offered !== null);
  const base64 = await page.evaluate(async () => {
    const bytes = new Uint8Array(await window.offered.arrayBuffer());
    let text = '';
    for (const b of bytes) text += String.fromCharCode(b);
    return btoa(text);
  });
  return Buffer.from(base64, 'base64');
}

const CASES = [
  { fragment: '#seed=44&attributes=5..7&schemas=2..4&dependencies=3..6', args: [], lang: 'en' },
  { fragment: '#seed=7&want=lossless%2C3nf&attributes=5..7&schemas=2..4&dependencies=3..6&names=words&lang=hu',
    args: ['--want', 'lossless,3nf', '--names', 'words'], lang: 'hu' },
];

test('the page\'s download is the command\'s file', { skip: !haveCommand && 'needs build/lossless-explain' }, async () => {
  for (const c of CASES) {
    const page = await open(c.fragment, { locale: c.lang === 'hu' ? 'hu-HU' : 'en-US' });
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
    const page = await open(c.fragment, { locale: c.lang === 'hu' ? 'hu-HU' : 'en-US' });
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

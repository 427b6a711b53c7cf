// The generator's download for a learning platform: from a link's seed and settings, the page's file for K exercises
// is the one lossless-explain --generate writes with the same settings, byte for byte (Moodle XML and the QTI zip).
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

// The SCORM 1.2 package of lossless-explain --generate --format scorm, in the browser: served beside an LMS page
// whose API object records every call, the package's page in a frame finds that API in its parent, starts in practise
// mode on the run's exercises, records the score and passed or failed against --pass as answers are judged, right
// and wrong, and finishes when it goes; opened alone, with no LMS, it works and records nothing.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { launch, openTab } = require('./driver');

const root = path.resolve(__dirname, '..', '..');
const pagePath = process.env.LOSSLESS_PAGE_HTML || path.join(root, 'build-web', 'lossless.html');
const explainBin = process.env.LOSSLESS_EXPLAIN_BIN || path.join(root, 'build', 'lossless-explain');
const unzip = ['/usr/bin/unzip', '/bin/unzip'].find((p) => fs.existsSync(p));
const ready = fs.existsSync(pagePath) && fs.existsSync(explainBin) && unzip;

// An LMS as small as SCORM 1.2 lets it be: every call kept in window.calls,
// the data model in window.cmi.
const LMS = `<!DOCTYPE html><html><head><meta charset="utf-8"><script>
window.calls = []; window.cmi = { 'cmi.core.lesson_status': 'not attempted' };
window.API = {
  LMSInitialize: (a) => { calls.push(['LMSInitialize', a]); return 'true'; },
  LMSFinish: (a) => { calls.push(['LMSFinish', a]); return 'true'; },
  LMSGetValue: (k) => { calls.push(['LMSGetValue', k]); return cmi[k] === undefined ? '' : cmi[k]; },
  LMSSetValue: (k, v) => { calls.push(['LMSSetValue', k, v]); cmi[k] = v; return 'true'; },
  LMSCommit: (a) => { calls.push(['LMSCommit', a]); return 'true'; },
  LMSGetLastError: () => '0', LMSGetErrorString: () => '', LMSGetDiagnostic: () => '',
};
</script></head><body><iframe id="sco" src="package/index.html" width="1000" height="800"></iframe></body></html>`;

// The same with the scorm-again runtime as the LMS's API; its data model
// read back in the same form.
const SCORM_AGAIN = path.join(__dirname, '..', 'node_modules', 'scorm-again', 'dist', 'scorm12.js');
const LMS_SCORM_AGAIN = `<!DOCTYPE html><html><head><meta charset="utf-8"><script src="scorm12.js"></script><script>
window.API = new Scorm12API({ autocommit: false, logLevel: 5 });
window.calls = [];
for (const name of ['LMSInitialize', 'LMSFinish', 'LMSCommit']) window.API.on(name, () => calls.push([name]));
Object.defineProperty(window, 'cmi', { get: () => ({
  'cmi.core.lesson_status': API.cmi.core.lesson_status, 'cmi.core.score.raw': API.cmi.core.score.raw,
  'cmi.core.score.min': API.cmi.core.score.min, 'cmi.core.score.max': API.cmi.core.score.max,
  'cmi.suspend_data': API.cmi.suspend_data }) });
</script></head><body><iframe id="sco" src="package/index.html" width="1000" height="800"></iframe></body></html>`;

let browser;
let server;
let base;
let exercises;  // the run's exercise inputs

function run(args) {
  const r = spawnSync(explainBin, args, { encoding: 'utf8' });
  assert.equal(r.status, 0, `${args.join(' ')}: ${r.stderr}`);
  return r.stdout;
}

before(async () => {
  if (!ready) return;
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'lossless-scorm-'));
  run(['--generate', '--seed', '44', '--count', '2', '--lang', 'en', '--format', 'scorm', '--pass', '60',
       '--page', pagePath, '--out', path.join(dir, 'p.zip')]);
  assert.equal(spawnSync(unzip, ['-q', '-o', path.join(dir, 'p.zip'), '-d', path.join(dir, 'package')]).status, 0);
  fs.writeFileSync(path.join(dir, 'lms.html'), LMS);
  if (fs.existsSync(SCORM_AGAIN)) {
    fs.writeFileSync(path.join(dir, 'lms-scorm-again.html'), LMS_SCORM_AGAIN);
    fs.copyFileSync(SCORM_AGAIN, path.join(dir, 'scorm12.js'));
  }
  exercises = run(['--generate', '--seed', '44', '--count', '2', '--lang', 'en'])
    .split(/^# .*\n/m).filter((s) => s.trim()).map((s) => s.replace(/\n+$/, '\n'));
  server = http.createServer((req, res) => {
    const file = path.join(dir, decodeURIComponent(new URL(req.url, 'http://x').pathname));
    if (!file.startsWith(dir) || !fs.existsSync(file)) { res.writeHead(404); res.end(); return; }
    const type = file.endsWith('.html') ? 'text/html; charset=utf-8' : file.endsWith('.js') ? 'text/javascript' : 'application/xml';
    res.writeHead(200, { 'Content-Type': type });
    res.end(fs.readFileSync(file));
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  base = `http://127.0.0.1:${server.address().port}/`;
  browser = await launch();
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
});

// The verdict on `input` by the command, for the answer line "lossless:".
function lossless(input) {
  const file = path.join(os.tmpdir(), `lossless-scorm-${process.pid}.txt`);
  fs.writeFileSync(file, input);
  const verdict = JSON.parse(run(['--json', file])).lossless;
  fs.unlinkSync(file);
  return verdict;
}

async function scoFrame(page) {
  await page.waitForFunction(() => {
    const f = document.getElementById('sco');
    const d = f && f.contentDocument;
    const v = d && d.getElementById('verdict');
    return v && d.getElementById('scorm-exercise') && (v.className !== '' || !/…$/.test(v.textContent));
  });
  return (await page.tab.$('#sco')).contentFrame();
}

async function answer(frame, text) {
  await frame.$eval('#answers', (box, t) => { box.value = t; }, text);
  await frame.click('#check');
  await frame.waitForFunction(() => document.getElementById('score').textContent !== '');
}

const cmi = (page) => page.evaluate(() => ({ ...window.cmi }));

// Answers right and wrong in the package's page framed by the LMS page
// `lms`, and the score and status it records.
async function recordsScoreAndStatus(lms) {
  const page = await openTab(browser, { viewport: { width: 1200, height: 900 }, locale: 'en-US' });
  await page.goto(base + lms);
  const frame = await scoFrame(page);
  assert.ok(await frame.evaluate(() => document.body.classList.contains('practise')), 'practise mode');
  assert.equal(await frame.$eval('#input', (b) => b.value), exercises[0]);
  let state = await cmi(page);
  assert.equal(state['cmi.core.lesson_status'], 'incomplete');
  assert.equal(state['cmi.core.score.min'], '0');
  assert.equal(state['cmi.core.score.max'], '100');
  const right = (i) => `lossless: ${lossless(exercises[i]) ? 'yes' : 'no'}\n`;
  const wrong = (i) => `lossless: ${lossless(exercises[i]) ? 'no' : 'yes'}\n`;
  // The first exercise right: half of the package, below the pass mark.
  await answer(frame, right(0));
  state = await cmi(page);
  assert.equal(state['cmi.core.score.raw'], '50');
  assert.equal(state['cmi.core.lesson_status'], 'failed');
  // The second one right too: all of it, passed.
  await frame.select('#scorm-exercise', '1');
  await frame.waitForFunction((t) => document.getElementById('input').value === t, {}, exercises[1]);
  await answer(frame, right(1));
  state = await cmi(page);
  assert.equal(state['cmi.core.score.raw'], '100');
  assert.equal(state['cmi.core.lesson_status'], 'passed');
  // The second one answered wrong now: back to half.
  await answer(frame, wrong(1));
  state = await cmi(page);
  assert.equal(state['cmi.core.score.raw'], '50');
  assert.equal(state['cmi.core.lesson_status'], 'failed');
  assert.equal(state['cmi.suspend_data'], '[1,0]');
  // Leaving: committed and finished, once; initialised once.
  await page.evaluate(() => document.getElementById('sco').remove());
  const calls = await page.evaluate(() => window.calls.map((c) => c[0]));
  assert.equal(calls.filter((c) => c === 'LMSInitialize').length, 1);
  assert.equal(calls.filter((c) => c === 'LMSFinish').length, 1);
  assert.equal(calls[calls.length - 1], 'LMSFinish');
  assert.deepEqual(page.errors, []);
  await page.close();
}

test('the page in its LMS frame records the score and the status', { skip: !ready && 'needs the page, the command and unzip' },
     () => recordsScoreAndStatus('lms.html'));

test('the same with scorm-again as the LMS', { skip: (!ready || !fs.existsSync(SCORM_AGAIN)) && 'needs scorm-again too' },
     () => recordsScoreAndStatus('lms-scorm-again.html'));

test('the package\'s page alone, with no LMS, works and records nothing', { skip: !ready && 'needs the page, the command and unzip' }, async () => {
  const page = await openTab(browser, { viewport: { width: 1200, height: 900 }, locale: 'en-US' });
  await page.goto(base + 'package/index.html');
  await page.waitForFunction(() => document.getElementById('scorm-status') !== null &&
                                   !/…$/.test(document.getElementById('verdict').textContent));
  const frame = page.tab.mainFrame();
  await answer(frame, `lossless: ${lossless(exercises[0]) ? 'yes' : 'no'}\n`);
  assert.match(await frame.$eval('#scorm-status', (p) => p.textContent), /50 per cent/);
  assert.deepEqual(page.errors, []);
  await page.close();
});

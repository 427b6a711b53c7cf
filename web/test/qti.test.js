// The QTI 2.1 package of lossless-explain --generate --format qti in a real QTI consumer: every item converted to
// QTI 3 by @citolab/qti-convert and run by @citolab/qti-components in the browser, with its own response processing.
// The right options alone (the item's correct response) score the maximum; with a distractor more, less; a wrong
// answer to a one-answer, yes/no or count question, nothing. Each chosen option's own feedback (the engines'
// sentence on it) is shown, and the answer explained. (That the right options are the right answers, the
// command's own tests check against the brute-force oracle.)
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { launch, openTab } = require('./driver');

const root = path.resolve(__dirname, '..', '..');
const explainBin = process.env.LOSSLESS_EXPLAIN_BIN || path.join(root, 'build', 'lossless-explain');
const unzip = ['/usr/bin/unzip', '/bin/unzip'].find((p) => fs.existsSync(p));
const components = path.join(__dirname, '..', 'node_modules', '@citolab', 'qti-components', 'cdn', 'index.global.js');
const ready = fs.existsSync(explainBin) && unzip && fs.existsSync(components);

let browser;
let items = [];  // {id, xml (QTI 3), correct: [...], choices: [...], numeric}

function run(args) {
  const r = spawnSync(explainBin, args, { encoding: 'utf8' });
  assert.equal(r.status, 0, `${args.join(' ')}: ${r.stderr}`);
}

before(async () => {
  if (!ready) return;
  const { convertQti2toQti3 } = await import('@citolab/qti-convert/qti-convert-node');
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'lossless-qti-'));
  for (const [seed, want] of [['44', 'lossless'], ['9', 'lossy,not-preserving,2nf'], ['11', 'instance,proof']]) {
    const zip = path.join(dir, `${seed}.zip`);
    run(['--generate', '--seed', seed, '--count', '2', '--want', want, '--lang', 'en', '--format', 'qti',
         '--questions', 'lossless,preserves,keys,form,violation,cover,3nf,bcnf,superkey,key-count,superkeys,lost,in-3nf,in-bcnf,'
           + 'which-lossless,satisfies,table-holds,implies,proof-rule',
         '--out', zip]);
    const out = path.join(dir, seed);
    assert.equal(spawnSync(unzip, ['-q', '-o', zip, '-d', out]).status, 0);
    for (const file of fs.readdirSync(path.join(out, 'items'))) {
      const qti2 = fs.readFileSync(path.join(out, 'items', file), 'utf8');
      const correct = [...qti2.match(/<correctResponse>(.*?)<\/correctResponse>/)[1].matchAll(/<value>(.*?)<\/value>/g)]
        .map((m) => m[1]);
      const choices = [...qti2.matchAll(/<simpleChoice identifier="([^"]+)"/g)].map((m) => m[1]);
      const feedback = [...qti2.matchAll(/<modalFeedback [^>]*identifier="([^"]+)"/g)].map((m) => m[1]);
      items.push({ id: file, xml: (await convertQti2toQti3(qti2)).replace(/<\?xml[^>]*\?>/g, ''), correct, choices, feedback,
                   numeric: qti2.includes('textEntryInteraction'), multiple: qti2.includes('cardinality="multiple"') });
    }
  }
  browser = await launch();
});

after(async () => {
  if (browser) await browser.close();
});

// The score and the feedback shown (the outcome FEEDBACK) that the consumer gives the item for `response`.
function processed(page, item, response) {
  return page.tab.evaluate(async (xml, resp) => {
    const doc = new DOMParser().parseFromString(xml, 'application/xml');
    const host = document.getElementById('host');
    // The item says when it is connected, its variables and processing
    // registered.
    const connected = new Promise((done) => host.addEventListener('qti-assessment-item-connected', done, { once: true }));
    // Put into the page as HTML, where "<qti-correct/>" would open an element holding what follows: each empty
    // element written with its end tag.
    host.innerHTML = new XMLSerializer().serializeToString(doc.documentElement)
      .replace(/<(qti-[\w-]+)([^<>]*?)\/>/g, '<$1$2></$1>');
    const element = host.querySelector('qti-assessment-item');
    await connected;
    element.updateResponseVariable('RESPONSE', resp);
    element.processResponse();
    const value = (id) => (element.getOutcome(id) || {}).value;
    const shown = value('FEEDBACK');
    return { score: Number(value('SCORE')), explanation: value('EXPLANATION'),
             feedback: [].concat(shown === null || shown === undefined ? [] : shown).sort() };
  }, item.xml, response);
}

// The score for `response`, and that the processing shows the chosen options' own feedback (FEEDBACK) and the
// answer explained (EXPLANATION).
async function score(page, item, response) {
  const r = await processed(page, item, response);
  const chosen = item.numeric ? [] : [].concat(response);
  assert.equal(r.explanation, 'ANSWER', `${item.id}: the answer explained`);
  assert.deepEqual(r.feedback, [...chosen].sort(), `${item.id}: feedback for ${chosen}`);
  for (const id of chosen.filter((c) => item.choices.includes(c) && c !== 'true' && c !== 'false'))
    assert.ok(item.feedback.includes(id), `${item.id}: ${id} has its own feedback`);
  return r.score;
}

test('every item scores the most for its right options alone, less otherwise', { skip: !ready && 'needs the command, unzip and @citolab/qti-components' }, async () => {
  const page = await openTab(browser, { viewport: { width: 1000, height: 800 }, locale: 'en-US' });
  await page.tab.setContent('<!DOCTYPE html><html><head></head><body><div id="host"></div></body></html>');
  await page.tab.addScriptTag({ content: fs.readFileSync(components, 'utf8') });
  assert.ok(items.length > 30, `${items.length} items`);
  const kinds = new Set();
  for (const item of items) {
    kinds.add(item.id.replace(/^\d+-|\.xml$/g, ''));
    if (item.numeric) {
      assert.equal(await score(page, item, item.correct[0]), 1, item.id);
      assert.equal(await score(page, item, String(Number(item.correct[0]) + 1)), 0, item.id);
      continue;
    }
    const right = item.multiple ? item.correct : item.correct[0];
    assert.equal(await score(page, item, right), 1, `${item.id}: the right options`);
    for (const other of item.choices.filter((c) => !item.correct.includes(c))) {
      const s = await score(page, item, item.multiple ? [...item.correct, other] : other);
      assert.ok(s < 1, `${item.id}: with ${other}, ${s}`);
      if (!item.multiple) assert.equal(s, 0, `${item.id}: ${other}`);
    }
    if (item.multiple && item.choices.length > item.correct.length)
      assert.equal(await score(page, item, item.choices), 0, `${item.id}: every option`);
  }
  assert.equal(kinds.size, 19, [...kinds].join(' '));
  assert.deepEqual(page.errors, []);
  await page.close();
});

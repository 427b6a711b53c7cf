// Measures how long the built page takes from opening it from disk to its first verdict, in headless Chromium.
// node measure_start.js [RUNS]   (the page: build-web/lossless.html, or LOSSLESS_PAGE_HTML;
// LOSSLESS_PAGE_BEFORE: an earlier build, measured alternately with it)
'use strict';

const path = require('node:path');
const fs = require('node:fs');
const os = require('node:os');
const { pathToFileURL } = require('node:url');
const { chromium } = require('playwright-core');

const pagePath = process.env.LOSSLESS_PAGE_HTML || path.join(__dirname, '..', 'build-web', 'lossless.html');
const runs = Number(process.argv[2] || 15);
const beforePath = process.env.LOSSLESS_PAGE_BEFORE || null;

// A page with one line of text and the same marks: what opening any file
// costs on this machine at this moment, measured alternately with ours.
const blankPath = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'lossless-start-')), 'blank.html');
fs.writeFileSync(blankPath, '<!doctype html><title>blank</title><p>verdict</p><script>' +
  'performance.mark("lossless-engine-ready"); requestAnimationFrame(() => performance.mark("lossless-first-verdict"));' +
  '</script>\n');

// The page's own marks, in milliseconds since the navigation began; with
// `whole`, also the whole explanation's, drawn after the first verdict.
async function openOnce(browser, file, whole = false) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(pathToFileURL(file).href);
  await page.waitForFunction(() => performance.getEntriesByName('lossless-first-verdict').length > 0,
                             null, { timeout: 60000 });
  if (whole) {
    await page.waitForFunction(() => performance.getEntriesByName('lossless-whole-explanation').length > 0,
                               null, { timeout: 60000 });
  }
  const marks = await page.evaluate(() => {
    const at = (name) => performance.getEntriesByName(name)[0]?.startTime ?? null;
    const nav = performance.getEntriesByType('navigation')[0];
    return { parsed: nav.domInteractive, ready: at('lossless-engine-ready'), verdict: at('lossless-first-verdict'),
             whole: at('lossless-whole-explanation') ?? at('lossless-first-verdict') };
  });
  await context.close();
  return marks;
}

function median(values) {
  const sorted = values.slice().sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function main() {
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking'],
  });
  // First openings warm the file cache and start the browser's helpers; not counted.
  await openOnce(browser, pagePath);
  await openOnce(browser, blankPath);
  if (beforePath) await openOnce(browser, beforePath);
  const ours = [];
  const blank = [];
  const before = [];
  for (let i = 0; i < runs; i++) {
    ours.push(await openOnce(browser, pagePath, true));
    blank.push(await openOnce(browser, blankPath));
    if (beforePath) before.push(await openOnce(browser, beforePath));
  }
  await browser.close();
  const show = (all, key) => {
    const values = all.map((m) => m[key]);
    return `median ${median(values).toFixed(0)} ms (min ${Math.min(...values).toFixed(0)}, max ${Math.max(...values).toFixed(0)})`;
  };
  const size = (fs.statSync(pagePath).size / 1024).toFixed(0);
  console.log(`${path.basename(pagePath)} (${size} KiB), ${runs} openings from disk in headless Chromium,`);
  console.log('each followed by one of a blank page:');
  console.log(`  page parsed:     ${show(ours, 'parsed')}`);
  console.log(`  engine ready:    ${show(ours, 'ready')}`);
  console.log(`  first verdict:   ${show(ours, 'verdict')}`);
  console.log(`  whole explanation: ${show(ours, 'whole')}`);
  console.log(`  blank page:      ${show(blank, 'verdict')}`);
  const ratio = median(ours.map((m) => m.verdict)) / median(blank.map((m) => m.verdict));
  console.log(`  first verdict / blank page: ${ratio.toFixed(1)}`);
  if (beforePath) {
    console.log(`  earlier build (${path.basename(beforePath)}, ${(fs.statSync(beforePath).size / 1024).toFixed(0)} KiB), first verdict: ${show(before, 'verdict')}`);
    console.log(`  first verdict / earlier build's: ${(median(ours.map((m) => m.verdict)) / median(before.map((m) => m.verdict))).toFixed(2)}`);
  }
}

main().catch((e) => { console.error(e); process.exit(1); });

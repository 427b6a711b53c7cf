// Measures how long the built page takes from opening it from disk to its first verdict, in headless Chromium.
// node measure_start.js [RUNS]   (the page: build-web/lossless.html, or LOSSLESS_PAGE_HTML)
'use strict';

const path = require('node:path');
const fs = require('node:fs');
const { pathToFileURL } = require('node:url');
const { chromium } = require('playwright-core');

const pagePath = process.env.LOSSLESS_PAGE_HTML || path.join(__dirname, '..', 'build-web', 'lossless.html');
const runs = Number(process.argv[2] || 15);

// The page's own marks, in milliseconds since the navigation began.
async function openOnce(browser) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(pathToFileURL(pagePath).href);
  await page.waitForFunction(() => performance.getEntriesByName('lossless-first-verdict').length > 0,
                             null, { timeout: 60000 });
  const marks = await page.evaluate(() => {
    const at = (name) => performance.getEntriesByName(name)[0].startTime;
    const nav = performance.getEntriesByType('navigation')[0];
    return { parsed: nav.domInteractive, ready: at('lossless-engine-ready'), verdict: at('lossless-first-verdict') };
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
  await openOnce(browser);  // a first opening warms the file cache; it is not counted
  const all = [];
  for (let i = 0; i < runs; i++) all.push(await openOnce(browser));
  await browser.close();
  const show = (key) => {
    const values = all.map((m) => m[key]);
    return `median ${median(values).toFixed(0)} ms (min ${Math.min(...values).toFixed(0)}, max ${Math.max(...values).toFixed(0)})`;
  };
  const size = (fs.statSync(pagePath).size / 1024).toFixed(0);
  console.log(`${path.basename(pagePath)} (${size} KiB), ${runs} openings from disk in headless Chromium:`);
  console.log(`  page parsed:     ${show('parsed')}`);
  console.log(`  engine ready:    ${show('ready')}`);
  console.log(`  first verdict:   ${show('verdict')}`);
}

main().catch((e) => { console.error(e); process.exit(1); });

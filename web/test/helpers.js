// What the browser tests share: one headless browser (Chromium, or Firefox ESR with LOSSLESS_BROWSER=firefox), opening the
// built page from file://, reading its tables.
'use strict';

const { before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { launch, openTab } = require('./driver');

const root = path.resolve(__dirname, '..', '..');
const pagePath = process.env.LOSSLESS_PAGE_HTML || path.join(root, 'build-web', 'lossless.html');
const pageUrl = pathToFileURL(pagePath).href;
const catalogues = {
  en: JSON.parse(fs.readFileSync(path.join(__dirname, '..', 'i18n', 'en.json'), 'utf8')),
  hu: JSON.parse(fs.readFileSync(path.join(__dirname, '..', 'i18n', 'hu.json'), 'utf8')),
};

let browser;

before(async () => {
  assert.ok(fs.existsSync(pagePath), `no page at ${pagePath}: build it first`);
  browser = await launch();
});

after(async () => {
  if (browser) await browser.close();
});

// Opens the page (from file://, or from `address`) as a browser set to
// `locale` would, and waits for the engine to start (the verdict no longer
// says it is loading).
async function open(fragment = '', { viewport = { width: 1200, height: 900 }, locale = 'en-US',
                                     address = pageUrl } = {}) {
  const page = await openTab(browser, { viewport, locale });
  await page.goto(address + fragment);
  await page.waitForFunction(() => {
    const v = document.getElementById('verdict');
    return v.className !== '' || !/…$/.test(v.textContent);
  });
  return page;
}

async function close(page) {
  assert.deepEqual(page.errors, [], 'no script errors');
  await page.close();
}

// Types `text` into the input and runs the check at once.
async function check(page, text) {
  await page.fill('#input', text);
  await page.click('#run');
}

// Puts `text` into the input as a paste does, one input event (fill types it
// line by line, far too slowly for big inputs).
async function paste(page, text) {
  await page.$eval('#input', (box, t) => {
    box.value = t;
    box.dispatchEvent(new Event('input', { bubbles: true }));
  }, text);
}

async function verdict(page) {
  return page.textContent('#verdict');
}

// The body cells of a table as text ("a1", "b2,3"), and the marked ones.
async function readTable(page, selector) {
  return page.$eval(selector, (table) => {
    const rows = [...table.tBodies[0].rows];
    const marked = (cls) => rows.flatMap((tr, r) => [...tr.querySelectorAll('td')]
      .flatMap((td, c) => (td.classList.contains(cls) ? [[r, c]] : [])));
    return {
      header: [...table.tHead.rows[0].querySelectorAll('th:not(.corner)')].map((th) => th.textContent),
      cells: rows.map((tr) => [...tr.querySelectorAll('td')].map((td) => td.textContent)),
      changed: marked('changed'),
      agree: marked('agree'),
      added: rows.flatMap((tr, r) => (tr.classList.contains('added') ? [r] : [])),
      witness: rows.flatMap((tr, r) => (tr.classList.contains('witness') ? [r] : [])),
      subscripts: table.querySelectorAll('tbody td sub').length,
    };
  });
}

// The Hungarian article of a value the tests use: a number by how it is
// read (az 1., az 5., az 50., a 10.), a name by its first letter, F1 as
// "ef egy"; "az" before a vowel sound, else "a".
function article(value) {
  const s = String(value);
  const digits = /^\d+/.exec(s);
  if (!digits) return /^[AEIOUaeiouF]/.test(s) ? 'az' : 'a';
  const lead = digits[0].length % 3 || 3;
  return s[0] === '5' || (lead === 1 && s[0] === '1') ? 'az' : 'a';
}

// A catalogue text with its {name} parameters filled in, as the page writes
// it, "a(z)" before a place made the article of its value.
function text(lang, key, params = {}) {
  let value = catalogues[lang][key];
  if (typeof value !== 'string') value = (params.count === 1 ? value.one : value.other) ?? value.other;
  return value
    .replace(/(^|[^A-Za-z])([aA])\(z\) \{(\w+)\}/g, (all, before, a, name) => {
      if (!(name in params)) return all;
      const word = article(params[name]);
      return before + (a === 'A' ? 'A' + word.slice(1) : word) + ' {' + name + '}';
    })
    .replace(/\{(\w+)\}/g, (all, name) => (name in params ? String(params[name]) : all));
}

module.exports = { root, pagePath, catalogues, open, close, check, paste, verdict, readTable, text };

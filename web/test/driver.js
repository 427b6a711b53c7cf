// One way to drive the page in either browser: puppeteer-core over the Chrome DevTools protocol for Chromium and over
// WebDriver BiDi for Firefox ESR, both the Debian packages, no download. The tests see one small page object whose
// calls wait for what they touch, as a person's eyes would, and never for a length of time.
'use strict';

const puppeteer = require('puppeteer-core');

const BROWSERS = {
  chromium: () => puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  }),
  firefox: () => puppeteer.launch({
    browser: 'firefox',
    executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
    headless: true,
    protocol: 'webDriverBiDi',
  }),
};

// The browser the tests run in: LOSSLESS_BROWSER, chromium unless it says firefox.
function browserName() {
  const name = process.env.LOSSLESS_BROWSER || 'chromium';
  if (!(name in BROWSERS)) throw new Error(`LOSSLESS_BROWSER=${name}: one of ${Object.keys(BROWSERS).join(', ')}`);
  return name;
}

function launch() {
  return BROWSERS[browserName()]();
}

// An element found on the page: what the tests ask of one.
class Element {
  constructor(handle) { this.handle = handle; }
  textContent() { return this.handle.evaluate((el) => el.textContent); }
  click() { return this.handle.click(); }
  $$eval(selector, fn, arg) { return this.handle.$$eval(selector, fn, arg); }
  async $(selector) {
    const found = await this.handle.$(selector);
    return found && new Element(found);
  }
}

// A tab of its own (its own storage), `viewport` in CSS pixels, and the
// browser's languages `locale` first, as the page reads them.
async function openTab(browser, { viewport, locale }) {
  const context = await browser.createBrowserContext();
  const tab = await context.newPage();
  await tab.setViewport(viewport);
  const languages = [locale, locale.split('-')[0]];
  await tab.evaluateOnNewDocument((list) => {
    Object.defineProperty(navigator, 'languages', { get: () => list.slice() });
    Object.defineProperty(navigator, 'language', { get: () => list[0] });
  }, languages);
  return new Page(context, tab);
}

class Page {
  constructor(context, tab) {
    this.context = context;
    this.tab = tab;
    this.keyboard = tab.keyboard;
    this.errors = [];
    tab.on('pageerror', (e) => this.errors.push(e));
  }

  close() { return this.context.close(); }
  setDefaultTimeout(ms) { this.tab.setDefaultTimeout(ms); }
  goto(url) { return this.tab.goto(url); }
  reload() { return this.tab.reload(); }
  url() { return this.tab.url(); }
  title() { return this.tab.title(); }
  evaluate(fn, arg) { return this.tab.evaluate(fn, arg); }
  waitForFunction(fn, arg) { return this.tab.waitForFunction(fn, {}, arg); }
  $eval(selector, fn, arg) { return this.tab.$eval(selector, fn, arg); }
  $$eval(selector, fn, arg) { return this.tab.$$eval(selector, fn, arg); }

  async $(selector) {
    const found = await this.tab.$(selector);
    return found && new Element(found);
  }

  async $$(selector) {
    return (await this.tab.$$(selector)).map((h) => new Element(h));
  }

  // The element once it is there and shows.
  async waitForSelector(selector) {
    return new Element(await this.tab.waitForSelector(selector, { visible: true }));
  }

  // Runs fn(element, arg) in the page once `selector` is there.
  async on(selector, fn, arg) {
    await this.tab.waitForSelector(selector);
    return this.tab.$eval(selector, fn, arg);
  }

  textContent(selector) { return this.on(selector, (el) => el.textContent); }
  inputValue(selector) { return this.on(selector, (el) => el.value); }
  getAttribute(selector, name) { return this.on(selector, (el, n) => el.getAttribute(n), name); }
  isDisabled(selector) { return this.on(selector, (el) => el.disabled); }

  // There, with a box of some size, and not visibility:hidden.
  isVisible(selector) {
    return this.tab.evaluate((s) => {
      const el = document.querySelector(s);
      if (!el) return false;
      // Inside a closed <details>, say: laid out, but not drawn.
      if (typeof el.checkVisibility === 'function' && !el.checkVisibility()) return false;
      const box = el.getBoundingClientRect();
      return box.width > 0 && box.height > 0 && getComputedStyle(el).visibility !== 'hidden';
    }, selector);
  }

  async isHidden(selector) { return !(await this.isVisible(selector)); }

  async click(selector) {
    await this.waitForSelector(selector);
    await this.tab.click(selector);
  }

  async focus(selector) {
    await this.tab.waitForSelector(selector);
    await this.tab.focus(selector);
  }

  // Typed into at once, as a paste: one input event (and a change for a slider).
  fill(selector, value) {
    return this.on(selector, (el, v) => {
      el.focus();
      el.value = v;
      el.dispatchEvent(new Event('input', { bubbles: true }));
      if (el.type === 'range') el.dispatchEvent(new Event('change', { bubbles: true }));
    }, value);
  }

  async type(selector, text) {
    await this.focus(selector);
    await this.tab.keyboard.type(text);
  }

  async press(selector, key) {
    await this.focus(selector);
    await this.tab.keyboard.press(key);
  }

  selectOption(selector, value) {
    return this.on(selector, (el, v) => {
      el.value = v;
      el.dispatchEvent(new Event('input', { bubbles: true }));
      el.dispatchEvent(new Event('change', { bubbles: true }));
    }, value);
  }

  // A file chosen in the picker: {name, mimeType, buffer}, with no file on
  // disk (puppeteer's uploadFile takes paths), the same in both browsers: the
  // bytes go over as one base64 string, however large the file, and become a
  // File in the page.
  setInputFiles(selector, { name, mimeType, buffer }) {
    return this.on(selector, (el, f) => {
      const text = atob(f.base64);
      const bytes = new Uint8Array(text.length);
      for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
      const list = new DataTransfer();
      list.items.add(new File([bytes], f.name, { type: f.mimeType }));
      el.files = list.files;
      el.dispatchEvent(new Event('change', { bubbles: true }));
    }, { name, mimeType, base64: Buffer.from(buffer).toString('base64') });
  }

  // The page as it prints: the print style sheet (Chromium emulates the
  // medium; Firefox over BiDi cannot, so its print rules are made to apply
  // to the screen), and the page told it is about to print.
  async emulatePrint() {
    if (browserName() === 'chromium') {
      await this.tab.emulateMediaType('print');
    } else {
      await this.tab.evaluate(() => {
        for (const sheet of document.styleSheets) {
          for (const rule of sheet.cssRules) {
            if (rule instanceof CSSMediaRule && rule.media.mediaText === 'print') rule.media.mediaText = 'all';
          }
        }
      });
    }
    await this.tab.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
  }
}

module.exports = { browserName, launch, openTab };

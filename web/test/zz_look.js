const { open, close } = require('./helpers');
const { test } = require('node:test');
test('look', async () => {
  const page = await open('#input=' + encodeURIComponent(process.env.INPUT) + (process.env.EXTRA || ''), { viewport: { width: +(process.env.W || 1366), height: 768 }, locale: process.env.LOC || 'en-US' });
  await new Promise((r) => setTimeout(r, 300));
  const out = await page.evaluate((sels) => sels.map((s) => { const e = document.querySelector(s); return s + ' => ' + (e ? (e.hidden ? '[hidden] ' : '') + e.innerText.slice(0, 1500) : 'none'); }).join('\n'), (process.env.SEL || '#verdict,#truncated,#counterexample,#handout').split(','));
  console.log(out);
  await close(page);
});

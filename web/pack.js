// Packs into the built page what it reads at opening: the WebAssembly gzip-compressed into its #engine element, for the page to unpack
// (half the file to read), the examples as JSON into its #example-texts element, and every character outside ASCII as an escape.
// node pack.js build-web/lossless.html examples   (run by the build after each link)
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');

const [file, examplesDir] = process.argv.slice(2);
let html = fs.readFileSync(file, 'utf8');
// Emscripten's single-file output carries the module as one base64 data URI.
const inlined = /(["'])data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)\1/g;
const found = [...html.matchAll(inlined)];
const slot = '<script type="application/octet-stream" id="engine"></script>';
const examplesSlot = '<script type="application/json" id="example-texts"></script>';
if (found.length !== 1 || html.split(slot).length !== 2 || html.split(examplesSlot).length !== 2) {
  console.error(`${file}: expected one inlined WebAssembly module, one empty #engine and one empty #example-texts element, ` +
                `found ${found.length}, ${html.split(slot).length - 1} and ${html.split(examplesSlot).length - 1}`);
  process.exit(1);
}
const [whole, quote, base64] = found[0];
const packed = zlib.gzipSync(Buffer.from(base64, 'base64'), { level: 9 }).toString('base64');
// The loader keeps an empty module it never reads: the page's instantiateWasm hook takes over.
html = html.replace(whole, quote + 'data:application/octet-stream;base64,' + quote);
html = html.replace(slot, () => slot.replace('></script>', '>' + packed + '</script>'));
// Each examples/*.txt by its file name, its text as read (UTF-8); "</" written "<\/" so that no text ends the element.
const examples = {};
for (const name of fs.readdirSync(examplesDir).filter((n) => n.endsWith('.txt')).sort()) {
  examples[name] = fs.readFileSync(path.join(examplesDir, name), 'utf8');
}
const json = JSON.stringify(examples).replace(/<\//g, '<\\/');
html = html.replace(examplesSlot, () => examplesSlot.replace('></script>', '>' + json + '</script>'));
fs.writeFileSync(file, asciiOnly(html));

// The page with each character outside ASCII written as the escape its place
// reads: \uXXXX in scripts and JSON (each UTF-16 unit), a CSS escape in
// style sheets, a character reference in the markup. Chromium decodes an
// all-ASCII page several times faster and keeps its strings 8-bit: some
// 15 ms of the start on this page.
function asciiOnly(page) {
  const outside = /[^\x00-\x7f]/gu;
  const units = (c) => c.split('').map((u) => '\\u' + u.charCodeAt(0).toString(16).padStart(4, '0')).join('');
  return page.replace(/(<(script|style)\b[^>]*>)([\s\S]*?)(<\/\2>)|[^<]+|</g, (whole, open, tag, body, close) => {
    if (tag === 'script') {
      if (/\\[^\x00-\x7f]/u.test(body)) throw new Error('a script holds a backslash before a character outside ASCII: its escape would read otherwise');
      return open + body.replace(outside, units) + close;
    }
    if (tag === 'style') return open + body.replace(outside, (c) => '\\' + c.codePointAt(0).toString(16) + ' ') + close;
    return whole.replace(outside, (c) => '&#x' + c.codePointAt(0).toString(16) + ';');
  });
}

// Packs the built page's WebAssembly gzip-compressed into its #engine element, for the page to unpack: half the file to read at opening.
// node pack.js build-web/lossless.html   (run by the build after each link)
'use strict';

const fs = require('node:fs');
const zlib = require('node:zlib');

const file = process.argv[2];
let html = fs.readFileSync(file, 'utf8');
// Emscripten's single-file output carries the module as one base64 data URI.
const inlined = /(["'])data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)\1/g;
const found = [...html.matchAll(inlined)];
const slot = '<script type="application/octet-stream" id="engine"></script>';
if (found.length !== 1 || html.split(slot).length !== 2) {
  console.error(`${file}: expected one inlined WebAssembly module and one empty #engine element, ` +
                `found ${found.length} and ${html.split(slot).length - 1}`);
  process.exit(1);
}
const [whole, quote, base64] = found[0];
const packed = zlib.gzipSync(Buffer.from(base64, 'base64'), { level: 9 }).toString('base64');
// The loader keeps an empty module it never reads: the page's instantiateWasm hook takes over.
html = html.replace(whole, quote + 'data:application/octet-stream;base64,' + quote);
html = html.replace(slot, slot.replace('></script>', '>' + packed + '</script>'));
fs.writeFileSync(file, html);

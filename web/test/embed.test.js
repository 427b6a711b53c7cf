// The shell's bundling (web/embed.js): modules run once each, after what they import, across the page's scripts; a module it cannot bundle stops the build.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const vm = require('node:vm');

const embed = path.join(__dirname, '..', 'embed.js');

// Runs embed.js on a web directory holding `page` as page.html and `files`
// (path -> text); gives its exit status, its message and the shell written.
function run(page, files) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'lossless-embed-'));
  fs.writeFileSync(path.join(dir, 'page.html'), page);
  for (const [name, text] of Object.entries(files)) {
    fs.mkdirSync(path.dirname(path.join(dir, name)), { recursive: true });
    fs.writeFileSync(path.join(dir, name), text);
  }
  const out = path.join(dir, 'shell.html');
  const done = spawnSync(process.execPath, [embed, dir, out], { encoding: 'utf8' });
  const shell = fs.existsSync(out) ? fs.readFileSync(out, 'utf8') : null;
  fs.rmSync(dir, { recursive: true });
  return { status: done.status, message: done.stderr, shell };
}

test('modules run once each, after what they import, and a later script reaches a module an earlier one ran', () => {
  const { status, message, shell } = run(
    '<script>/*BUNDLE js/first.js*/</script><p>/*EMBED words.json*/</p><script>/*BUNDLE js/last.js*/</script>',
    {
      'words.json': '{"a": 1}',
      'js/first.js': "export const log = [];\nlog.push('first');\n",
      'js/state.js': "import { log } from './first.js';\nlog.push('state');\nexport const state = { n: 1 };\n",
      'js/words.js': "import { log } from './first.js';\nimport { state as kept } from './state.js';\n" +
                     "log.push('words');\nexport function word() { return 'n=' + kept.n; }\n",
      'js/last.js': "import { log } from './first.js';\nimport { state } from './state.js';\nimport { word } from './words.js';\n" +
                    "state.n = 2;\nlog.push('last', word());\n",
    });
  assert.equal(status, 0, message);
  assert.ok(shell.includes('<p>{"a": 1}</p>'), 'an embedded file in its place');
  const scripts = [...shell.matchAll(/<script>([\s\S]*?)<\/script>/g)].map((m) => m[1]);
  assert.equal(scripts.length, 2);
  assert.equal(scripts[1].match(/first\.js"\] = /g), null, 'first.js is not run again');
  const context = vm.createContext({});
  for (const script of scripts) vm.runInContext(script, context);
  const log = JSON.parse(vm.runInContext('JSON.stringify(losslessModules["js/first.js"].log)', context));
  assert.deepEqual(log, ['first', 'state', 'words', 'last', 'n=2']);
});

test('a module the bundling cannot keep apart stops the build, naming it', () => {
  const cases = [
    [{ 'js/a.js': "import { b } from './b.js';\nexport const a = 1;\n", 'js/b.js': "import { a } from './a.js';\nexport const b = 1;\n" },
     /an import cycle: js\/a\.js -> js\/b\.js -> js\/a\.js/],
    [{ 'js/a.js': "import { c } from './b.js';\n", 'js/b.js': 'export const b = 1;\n' }, /js\/a\.js imports c, which js\/b\.js does not export/],
    [{ 'js/a.js': 'export let a = 1;\n' }, /js\/a\.js: "export let a = 1;" is not in a form this bundles/],
    [{ 'js/a.js': "import * as b from './b.js';\n", 'js/b.js': '' }, /js\/a\.js: "import \* as b from '\.\/b\.js';" is not in a form/],
    [{ 'js/a.js': "import { b } from 'b';\n" }, /js\/a\.js: "b" is not a path relative to the module/],
    [{ 'js/a.js': "export const a = '</p>';\n" }, /js\/a\.js holds "<\/", which would end its <script> element/],
  ];
  for (const [files, message] of cases) {
    const done = run('<script>/*BUNDLE js/a.js*/</script>', files);
    assert.notEqual(done.status, 0, Object.keys(files).join(', '));
    assert.match(done.message, message);
  }
});

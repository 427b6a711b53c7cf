// Writes the page's shell: web/page.html with each /*EMBED path*/ marker replaced by that file of web/, and each
// /*BUNDLE path*/ marker by that module of web/ together with the modules it imports, as one classic script.
// node embed.js <web dir> <shell to write>   (run by the build)
'use strict';

const fs = require('node:fs');
const path = require('node:path');

// The page's scripts are ES modules in a narrow form, bundled here without a
// parser: imports as `import { a, b as c } from './x.js';` at the start of a
// line, exports as `export function|class|const NAME` at the start of a line,
// nothing exported that is reassigned (the page's changing state is one
// object), no import cycles. Each module runs once, inside a function of its
// own, after the modules it imports; what it exports is kept under its path
// in REGISTRY, the one name the bundles add to the page's scripts, where a
// later marker's bundle finds a module that an earlier one ran (engine.js,
// run in the head).
const REGISTRY = 'losslessModules';

function fail(message) {
  console.error(`embed.js: ${message}`);
  process.exit(1);
}

// Inside a <script> element the text "</" could end it early.
function checkInline(name, text) {
  if (text.includes('</')) fail(`${name} holds "</", which would end its <script> element`);
  return text;
}

// `a` or `a as b`: {name, local}.
function importedName(text, id) {
  const found = /^([\w$]+)(?:\s+as\s+([\w$]+))?$/.exec(text.trim());
  if (!found) fail(`${id}: cannot read the imported name "${text.trim()}"`);
  return { name: found[1], local: found[2] || found[1] };
}

// The module at `id` (a path under web/): its text without the import and
// export keywords, what it imports (from which module, which names) and the
// names it exports.
function readModule(webDir, id) {
  let source = fs.readFileSync(path.join(webDir, id), 'utf8');
  const imports = [];
  source = source.replace(/^import\s*\{([^}]*)\}\s*from\s*'([^']+)';[^\S\n]*\n/gm, (all, names, from) => {
    if (!/^\.\.?\//.test(from)) fail(`${id}: "${from}" is not a path relative to the module`);
    const target = path.posix.normalize(path.posix.join(path.posix.dirname(id), from));
    const list = names.split(',').filter((n) => n.trim()).map((n) => importedName(n, id));
    imports.push({ target, names: list });
    return '';
  });
  const exports = [];
  source = source.replace(/^export\s+((?:async\s+)?function\*?\s+|class\s+|const\s+(?=[\w$]+\s*=))([\w$]+)/gm,
                          (all, kind, name) => { exports.push(name); return kind + name; });
  const stray = /^\s*(import|export)\b.*/m.exec(source);
  if (stray) fail(`${id}: "${stray[0].trim()}" is not in a form this bundles`);
  checkInline(id, source);
  return { id, source, imports, exports };
}

// The modules `entry` needs that `ran` does not hold yet, each after those
// it imports; each is added to `ran`.
function modulesFor(webDir, entry, ran, chain = []) {
  if (chain.includes(entry)) fail(`an import cycle: ${[...chain, entry].join(' -> ')}`);
  if (ran.has(entry)) return [];
  const module = readModule(webDir, entry);
  const order = [];
  for (const { target } of module.imports) order.push(...modulesFor(webDir, target, ran, [...chain, entry]));
  for (const { target, names } of module.imports) {
    for (const { name } of names) {
      if (!ran.get(target).exports.includes(name)) fail(`${entry} imports ${name}, which ${target} does not export`);
    }
  }
  ran.set(entry, module);
  order.push(module);
  return order;
}

// One module as a statement: it runs in a function of its own, its imports
// read from REGISTRY, its exports put there.
function wrapped(module) {
  const key = (id) => `${REGISTRY}[${JSON.stringify(id)}]`;
  const bindings = module.imports.map(({ target, names }) => {
    const list = names.map(({ name, local }) => (name === local ? name : `${name}: ${local}`));
    return `const { ${list.join(', ')} } = ${key(target)};\n`;
  });
  return `${key(module.id)} = (() => {\n'use strict';\n${bindings.join('')}${module.source.trimEnd()}\n` +
         `return { ${module.exports.join(', ')} };\n})();\n`;
}

function main() {
  const [webDir, out] = process.argv.slice(2);
  const ran = new Map();  // path -> module, for every module an earlier marker bundled
  let page = fs.readFileSync(path.join(webDir, 'page.html'), 'utf8');
  page = page.replace(/\/\*(EMBED|BUNDLE) ([^*]+)\*\//g, (marker, kind, name) => {
    if (kind === 'EMBED') return checkInline(name, fs.readFileSync(path.join(webDir, name), 'utf8'));
    const first = ran.size === 0;
    return (first ? `const ${REGISTRY} = {};\n` : '') + modulesFor(webDir, name, ran).map(wrapped).join('');
  });
  fs.writeFileSync(out, page);
}

main();

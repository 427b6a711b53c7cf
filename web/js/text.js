// The page's words: the catalogue of the chosen language, and how names, symbols and dependencies are written.
import { state } from './state.js';

const LANGUAGES = ['en', 'hu'];
const LANG_KEY = 'lossless.lang';  // where the chosen language is remembered

export const catalogues = {};
for (const lang of LANGUAGES) {
  catalogues[lang] = JSON.parse(document.getElementById('i18n-' + lang).textContent);
}

// The language to start in: the first of the browser's languages that the
// page speaks, else English. The one chosen here before (keptLanguage) is
// applied once the first verdict is shown.
export function startLanguage() {
  for (const tag of navigator.languages || [navigator.language || '']) {
    const base = String(tag).toLowerCase().split('-')[0];
    if (LANGUAGES.includes(base)) return base;
  }
  return 'en';
}

// The language chosen on this page before, or null.
export function keptLanguage() {
  let kept = null;
  try { kept = localStorage.getItem(LANG_KEY); } catch (e) { /* storage off */ }
  return LANGUAGES.includes(kept) ? kept : null;
}

export function setLanguage(code, remember) {
  state.lang = LANGUAGES.includes(code) ? code : 'en';
  document.documentElement.lang = state.lang;
  if (remember) {
    try { localStorage.setItem(LANG_KEY, state.lang); } catch (e) { /* storage off */ }
  }
  for (const node of document.querySelectorAll('[data-i18n]')) node.textContent = t(node.dataset.i18n);
  for (const node of document.querySelectorAll('[data-i18n-placeholder]')) {
    node.placeholder = t(node.dataset.i18nPlaceholder);
  }
  for (const node of document.querySelectorAll('[data-i18n-label]')) {
    node.setAttribute('aria-label', t(node.dataset.i18nLabel));
  }
  document.title = t('title');
}

// The catalogue's entry for `key`: a string, or {one, other} chosen by
// `count` (English and Hungarian have just these two forms, "one" for 1;
// Intl.PluralRules would say the same, but its first use costs the page's
// start tens of milliseconds).
function entry(key, params) {
  const value = catalogues[state.lang][key] ?? catalogues.en[key];
  if (value === undefined) return key;
  if (typeof value === 'string') return value;
  const count = params && 'count' in params ? params.count : 0;
  return (count === 1 ? value.one : value.other) ?? value.other;
}

// Whether a number is read with a vowel first: its leading group of three
// digits is 1 (egy, ezer, egymillió) or starts with 5 (öt, ötven, ötszáz).
function numberWithVowel(digits) {
  const lead = digits.length % 3 || 3;
  return digits[0] === '5' || (lead === 1 && digits[0] === '1');
}

// The Hungarian definite article for `value` as it is read aloud, "az"
// before a vowel sound, else "a": numbers by how they are read, names of
// capitals alone (BCNF, SSN, F1) letter by letter, other words by their
// first letter; signs in front ({, ", („) passed over.
export function article(value) {
  const s = String(value).replace(/^[$\\{"(„]+/, '');
  if (!s) return 'a';
  const digits = /^\d+/.exec(s);
  if (digits) return numberWithVowel(digits[0]) ? 'az' : 'a';
  if (/^[áéíóöőúüűÁÉÍÓÖŐÚÜŰ]/.test(s)) return 'az';
  const letters = /^[A-Za-z]*/.exec(s)[0];
  const byLetter = letters !== '' && letters === letters.toUpperCase();
  return (byLetter ? 'AEFILMNORSUXY' : 'AEIOUaeiou').includes(s[0]) ? 'az' : 'a';
}

// The catalogue text with "a(z) " or "A(z) " before a place (not inside a
// word) made the article that the place's value takes.
function withArticles(text, params) {
  return text.replace(/(^|[^A-Za-z])([aA])\(z\) \{(\w+)\}/g, (all, before, a, name) => {
    if (!params || !(name in params)) return all;
    const value = params[name];
    const shown = value instanceof Node ? value.textContent : Array.isArray(value) ? '' : String(value);
    const word = article(shown);
    return before + (a === 'A' ? word[0].toUpperCase() + word.slice(1) : word) + ' {' + name + '}';
  });
}

// The text of `key` with each {name} replaced by params[name].
export function t(key, params) {
  return withArticles(entry(key, params), params)
    .replace(/\{(\w+)\}/g, (all, name) => (params && name in params ? String(params[name]) : all));
}

// The same as a list of nodes and strings: a parameter may be a node or a list of them.
export function fmt(key, params) {
  const parts = withArticles(entry(key, params), params).split(/\{(\w+)\}/);
  const out = [];
  parts.forEach((part, i) => {
    if (i % 2 === 0) { if (part) out.push(part); return; }
    const value = params && part in params ? params[part] : '{' + part + '}';
    if (Array.isArray(value)) out.push(...value); else out.push(value instanceof Node ? value : String(value));
  });
  return out;
}

// "3, 4 and 5" in the page's language (not Intl.ListFormat: see entry).
export function listText(items) {
  const all = items.map(String);
  return all.length < 2 ? all.join('') : all.slice(0, -1).join(', ') + t('and') + all[all.length - 1];
}

// Every control character written visibly, as the explainer writes them
// (\t, \r, \n, \xNN): nothing raw reaches the page.
export function visible(text) {
  return String(text).replace(/[\u0000-\u001f\u007f-\u009f]/g, (c) => {
    if (c === '\t') return '\\t';
    if (c === '\r') return '\\r';
    if (c === '\n') return '\\n';
    return '\\x' + c.charCodeAt(0).toString(16).toUpperCase().padStart(2, '0');
  });
}

export function nameText(name) {
  return name === '' ? '""' : visible(name);
}

export function sideText(names) {
  return names.length ? names.map(nameText).join(', ') : '∅';
}

export function dependencyText(dep) {
  return sideText(dep.lhs) + (dep.kind === 'mvd' ? ' ↠ ' : ' → ') + sideText(dep.rhs);
}

// A set of names in braces: {A, B}.
export function setText(names) {
  return '{' + names.map(nameText).join(', ') + '}';
}

// A dependency of the input by its place among the dependency lines: F1, F2, ...
export function dependencyName(dep) {
  return 'F' + dep.number;
}

// The dependency of the input with this number, or undefined.
export function dependencyNumbered(result, number) {
  return result.dependencies[number - 1];
}

// The input's dependency read from `line`, or undefined.
export function dependencyOnLine(result, line) {
  return result.dependencies.find((d) => d.line === line);
}

export function shorten(text, length) {
  return text.length > length ? text.slice(0, length - 1) + '…' : text;
}

export function el(tag, attrs, ...children) {
  const node = document.createElement(tag);
  for (const [key, value] of Object.entries(attrs || {})) {
    if (key === 'class') node.className = value; else node.setAttribute(key, value);
  }
  node.append(...children);
  return node;
}

// "a3" is a with subscript 3, "b2.3" b with subscript 2,3.
export function symbol(s) {
  return [s[0], el('sub', null, s.slice(1).replace('.', ','))];
}

export function symbolNode(s) {
  return el('span', { class: 'sym' }, ...symbol(s));
}

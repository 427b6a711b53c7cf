// The generator's exercises as a file for a learning platform: from the seed and settings of the exercise made last
// (its link's), the engine writes what lossless-explain --generate --count K --format moodle|qti|scorm writes with
// them, byte for byte, and the page offers it as a download. Moodle XML and QTI hold the kinds of question ticked
// (--questions), Moodle's below the category typed (--category). A SCORM package carries the page itself in practise
// mode, so neither applies to it: its own file, read back from the server, or (opened from disk, where the browser
// will not read it) the file the user chooses.
import { engine } from './engine.js';
import { settingsFromAddress } from './generate.js';
import { $, state } from './state.js';
import { el, t } from './text.js';

const FORMATS = [
  { value: 'moodle', name: 'Moodle XML', type: 'application/xml', suffix: '.xml' },
  { value: 'qti', name: 'QTI 2.1', type: 'application/zip', suffix: '-qti.zip' },
  { value: 'scorm', name: 'SCORM 1.2', type: 'application/zip', suffix: '-scorm.zip' },
];

// The kinds of question, in the command's order: the file holds the kinds
// ticked in this order, as --questions lists them. The first eight are the
// command's default. Each one's words are the catalogue's kind_NAME (a "-"
// there as "_").
// The kinds of question as the engine names them, in the order --questions
// lists them, and those it asks by default: filled once it has started.
const kinds = { all: [], defaults: [] };
const DEFAULT_CATEGORY = '$course$/lossless';

// Why the engine would not make the file, in the page's words: a page file
// it would not put into the package, no kind of question ticked.
const REFUSED = { page: 'export_not_page', packaged: 'export_packaged', kinds: 'export_no_kinds',
                  none: 'export_no_question' };

function bytesOf(base64) {
  const text = atob(base64);
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
  return bytes;
}

// The engine takes a file's bytes as base64: a string it is given arrives
// as UTF-8, which would change every byte above 127.
function base64Of(bytes) {
  let text = '';
  for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(text);
}

// The file of `count` exercises from the last one's settings in `format`:
// for Moodle and QTI with the questions of `asked` (names, in the engine's order),
// Moodle's in `category`; for SCORM with `pass` per cent passing and the
// page file `page` (its bytes). {name, blob, missing: the kinds asked that
// no exercise has a question of}, or {error, why}, with
// `refused` when the engine says why in words the page has.
export function exportFile(count, format, { asked = kinds.defaults, category = DEFAULT_CATEGORY,
                                            pass = 60, page = null } = {}) {
  if (!state.generated) return { error: t('export_none') };
  const s = settingsFromAddress(new URLSearchParams(state.generated.fragment));
  const lang = s.names === 'words' && s.lang ? s.lang : state.lang;
  const numbers = ['attributes', 'schemas', 'dependencies'].map((n) => s.ranges[n].join(' ')).join(' ');
  const words = s.names === 'words';
  let result;
  try {
    result = JSON.parse(format === 'scorm'
      ? engine.exportScorm(s.seed, s.wants.join(','), numbers, words, lang, count, pass, base64Of(page))
      : engine.exportExercises(s.seed, s.wants.join(','), numbers, words, lang, count, format,
                               asked.join(','), category));
  } catch (e) {
    result = { error: String(e) };
  }
  if (result.why in REFUSED) return { error: t(REFUSED[result.why]), why: result.why, refused: true };
  if (result.error) return { error: result.error, why: result.why };
  const f = FORMATS.find((x) => x.value === format);
  return { name: `exercises-${s.seed}${f.suffix}`, blob: new Blob([bytesOf(result.file)], { type: f.type }),
           missing: result.missing || [] };
}

// The page's own file as its server sends it; null where the browser will
// not read it (a page opened from disk) or it cannot be had.
async function ownFile() {
  try {
    const response = await fetch(location.href.split('#')[0]);
    return response.ok ? new Uint8Array(await response.arrayBuffer()) : null;
  } catch (e) {
    return null;
  }
}

const exporting = { asked: false };  // the page file was asked for

// The controls that apply to the format chosen.
function showControls() {
  const format = $('export-format').value;
  $('export-page-box').hidden = !(exporting.asked && format === 'scorm');
  $('export-pass-box').hidden = format !== 'scorm';
  $('export-kinds').hidden = format === 'scorm';
  $('export-category-box').hidden = format !== 'moodle';
}

// The kinds ticked, in the engine's order.
function kindsTicked() {
  return kinds.all.filter((kind) => $(`export-kind-${kind}`).checked);
}

// The pass mark as typed, kept from 0 to 100; 60 when there is none.
function passMark() {
  const typed = $('export-pass').value.trim();
  const n = Math.round(Number(typed));
  return typed === '' || !Number.isFinite(n) ? 60 : Math.max(0, Math.min(100, n));
}

// The SCORM package: with the page's own file, else with the file chosen;
// with neither, the chooser shown and null (or the own file's refusal).
async function scormFile(count) {
  if (!state.generated) return { error: t('export_none') };
  const pass = passMark();
  const own = await ownFile();
  const file = own && exportFile(count, 'scorm', { pass, page: own });
  if (file && !file.refused) return file;
  exporting.asked = true;
  showControls();
  const chosen = $('export-page').files[0];
  if (chosen) {
    try {
      return exportFile(count, 'scorm', { pass, page: new Uint8Array(await chosen.arrayBuffer()) });
    } catch (e) {
      return { error: String(e) };
    }
  }
  $('export-page').focus();
  return file;
}

async function download() {
  const count = Math.max(1, Math.min(1000, Number($('export-count').value) || 1));
  const format = $('export-format').value;
  const file = format === 'scorm'
    ? await scormFile(count)
    : exportFile(count, format, { asked: kindsTicked(), category: $('export-category').value });
  $('export-error').hidden = !(file && file.error);
  if (!file) return;
  if (file.error) {
    $('export-error').textContent = t('export_failed', { error: file.error });
    if (file.why === 'kinds') $(`export-kind-${kinds.all[0]}`).focus();
    if (file.why === 'category') $('export-category').focus();
    return;
  }
  // The kinds asked that none of the exercises has a question of, said
  // beside the download as the command says them on standard error.
  if (file.missing.length) {
    $('export-error').hidden = false;
    const names = file.missing.map((kind) => t('kind_' + kind.replace(/-/g, '_')));
    $('export-error').textContent = t('export_missing', { kinds: names.join(', ') });
  }
  const link = el('a', { href: URL.createObjectURL(file.blob), download: file.name });
  document.body.append(link);
  link.click();
  link.remove();
}

// The pass mark, shown for SCORM, and the page file's chooser, shown once
// the page could not read itself.
function scormControls() {
  const chooser = el('input', { id: 'export-page', type: 'file', accept: '.html,.htm,text/html' });
  chooser.addEventListener('change', () => { if (state.ready && chooser.files.length) download(); });
  return [
    el('label', { id: 'export-pass-box', hidden: '' },
       el('span', { 'data-i18n': 'export_pass' }, t('export_pass')), ' ',
       el('input', { id: 'export-pass', type: 'number', min: '0', max: '100', step: '1', value: '60' })),
    el('p', { id: 'export-page-box', class: 'notice', hidden: '' },
       el('span', { 'data-i18n': 'export_page_why' }, t('export_page_why')), ' ',
       el('label', null, el('span', { 'data-i18n': 'export_page' }, t('export_page')), ' ', chooser)),
  ];
}

// The kinds of question, a box each (filled by fillKinds), and Moodle's
// category: for Moodle and QTI.
function questionControls() {
  const boxes = el('fieldset', { id: 'export-kinds' },
                   el('legend', { 'data-i18n': 'export_kinds' }, t('export_kinds')));
  const category = el('label', { id: 'export-category-box' },
                      el('span', { 'data-i18n': 'export_category' }, t('export_category')), ' ',
                      el('input', { id: 'export-category', type: 'text', size: '24', spellcheck: 'false',
                                    autocomplete: 'off', value: DEFAULT_CATEGORY }));
  return [boxes, category];
}

// A box for each kind the engine has, its default ones ticked; once the
// engine has started.
export function fillKinds() {
  Object.assign(kinds, JSON.parse(engine.questionKinds()));
  for (const kind of kinds.all) {
    const key = 'kind_' + kind.replace(/-/g, '_');
    const box = el('input', { id: `export-kind-${kind}`, type: 'checkbox', value: kind });
    box.checked = kinds.defaults.includes(kind);
    $('export-kinds').append(el('label', null, box, ' ', el('span', { 'data-i18n': key }, t(key))));
  }
}

// The controls, at the end of the generator's panel; their words change
// with the page's language (data-i18n).
export function wireExport() {
  const format = el('select', { id: 'export-format' });
  for (const f of FORMATS) format.append(el('option', { value: f.value }, f.name));
  format.addEventListener('change', showControls);
  const button = el('button', { type: 'button', id: 'export-download', 'data-i18n': 'export_download' },
                    t('export_download'));
  button.addEventListener('click', () => { if (state.ready) download(); });
  const [pass, chooser] = scormControls();
  const [kinds, category] = questionControls();
  $('generator').append(
    el('div', { class: 'controls' },
       el('label', null, el('span', { 'data-i18n': 'export_count' }, t('export_count')), ' ',
          el('input', { id: 'export-count', type: 'number', min: '1', max: '1000', value: '10' })),
       ' ', el('label', null, el('span', { 'data-i18n': 'export_format' }, t('export_format')), ' ', format),
       ' ', category, ' ', pass, ' ', button),
    kinds,
    chooser,
    el('p', { id: 'export-error', class: 'notice', role: 'alert', hidden: '' }));
  showControls();
}

// The generator's exercises as a file for a learning platform: from the seed and settings of the exercise made last
// (its link's), the engine writes what lossless-explain --generate --count K --format moodle|qti writes with them,
// byte for byte, and the page offers it as a download.
import { engine } from './engine.js';
import { settingsFromAddress } from './generate.js';
import { $, state } from './state.js';
import { el, t } from './text.js';

const FORMATS = [
  { value: 'moodle', name: 'Moodle XML', type: 'application/xml', suffix: '.xml' },
  { value: 'qti', name: 'QTI 2.1', type: 'application/zip', suffix: '-qti.zip' },
];

function bytesOf(base64) {
  const text = atob(base64);
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
  return bytes;
}

// The file of `count` exercises from the last one's settings in `format`:
// {name, blob}, or {error}.
export function exportFile(count, format) {
  if (!state.generated) return { error: t('export_none') };
  const s = settingsFromAddress(new URLSearchParams(state.generated.fragment));
  const lang = s.names === 'words' && s.lang ? s.lang : state.lang;
  const numbers = ['attributes', 'schemas', 'dependencies'].map((n) => s.ranges[n].join(' ')).join(' ');
  let result;
  try {
    result = JSON.parse(engine.exportExercises(s.seed, s.wants.join(','), numbers, s.names === 'words', lang,
                                               count, format));
  } catch (e) {
    result = { error: String(e) };
  }
  if (result.error) return { error: result.error };
  const f = FORMATS.find((x) => x.value === format);
  return { name: `exercises-${s.seed}${f.suffix}`, blob: new Blob([bytesOf(result.file)], { type: f.type }) };
}

function download() {
  const count = Math.max(1, Math.min(1000, Number($('export-count').value) || 1));
  const file = exportFile(count, $('export-format').value);
  $('export-error').hidden = !file.error;
  if (file.error) {
    $('export-error').textContent = t('export_failed', { error: file.error });
    return;
  }
  const link = el('a', { href: URL.createObjectURL(file.blob), download: file.name });
  document.body.append(link);
  link.click();
  link.remove();
}

// The controls, at the end of the generator's panel; their words change
// with the page's language (data-i18n).
export function wireExport() {
  const format = el('select', { id: 'export-format' });
  for (const f of FORMATS) format.append(el('option', { value: f.value }, f.name));
  const button = el('button', { type: 'button', id: 'export-download', 'data-i18n': 'export_download' },
                    t('export_download'));
  button.addEventListener('click', () => { if (state.ready) download(); });
  $('generator').append(
    el('div', { class: 'controls' },
       el('label', null, el('span', { 'data-i18n': 'export_count' }, t('export_count')), ' ',
          el('input', { id: 'export-count', type: 'number', min: '1', max: '1000', value: '10' })),
       ' ', el('label', null, el('span', { 'data-i18n': 'export_format' }, t('export_format')), ' ', format),
       ' ', button),
    el('p', { id: 'export-error', class: 'notice', role: 'alert', hidden: '' }));
}

// New exercises: the wants and sizes of lossless-explain --generate, the exercise made by the same engine from a seed,
// put into the input, and the seed with its settings into the link, so that the link makes the same exercise again.
import { engine } from './engine.js';
import { $, state } from './state.js';
import { el, t, visible } from './text.js';

// The ranges, as the command names them, with their controls and defaults.
const RANGES = [
  { name: 'attributes', from: 'gen-attributes-from', to: 'gen-attributes-to', low: 5, high: 7 },
  { name: 'schemas', from: 'gen-schemas-from', to: 'gen-schemas-to', low: 2, high: 4 },
  { name: 'dependencies', from: 'gen-dependencies-from', to: 'gen-dependencies-to', low: 3, high: 6 },
];
// The menus whose choice is one want each, '' for none.
const WANT_MENUS = ['gen-verdict', 'gen-preserving', 'gen-form'];
// The check boxes whose tick is one want each: the multivalued dependency, and the questions on tables and proofs.
const CHECKS = [['gen-mvd', 'mvd'], ['gen-instance', 'instance'], ['gen-armstrong', 'armstrong'], ['gen-proof', 'proof']];
const SEED_LIMIT = 1000000000;  // a new seed is below this, as the command's from the clock

// The settings on screen: {seed, wants, ranges: {name: [from, to]}, names}.
// An empty seed field means a new seed each time; a link's seed is shown
// beside the control, not put into the field.
function settingsShown() {
  const wants = WANT_MENUS.map((id) => $(id).value).filter((w) => w);
  const keys = $('gen-keys').value.trim();
  if (keys) wants.push('keys=' + keys);
  for (const [id, want] of CHECKS) if ($(id).checked) wants.push(want);
  const ranges = {};
  for (const r of RANGES) ranges[r.name] = [$(r.from).value.trim() || String(r.low), $(r.to).value.trim() || String(r.high)];
  const seed = $('gen-seed').value.trim() || String(Math.floor(Math.random() * SEED_LIMIT));
  return { seed, wants, ranges, names: $('gen-names').value };
}

function showSettings(s) {
  const wants = new Set(s.wants);
  for (const id of WANT_MENUS) {
    const choice = [...$(id).options].find((o) => wants.has(o.value));
    $(id).value = choice ? choice.value : '';
  }
  const keys = s.wants.find((w) => w.startsWith('keys='));
  $('gen-keys').value = keys ? keys.slice(5) : '';
  for (const [id, want] of CHECKS) $(id).checked = wants.has(want);
  for (const r of RANGES) [$(r.from).value, $(r.to).value] = s.ranges[r.name];
  $('gen-names').value = s.names;
}

// The link's part that makes the exercise again; the language only where
// it chooses the names.
function fragmentOf(s, lang) {
  const parts = ['seed=' + s.seed];
  if (s.wants.length) parts.push('want=' + encodeURIComponent(s.wants.join(',')));
  for (const r of RANGES) parts.push(r.name + '=' + s.ranges[r.name].join('..'));
  if (s.names === 'words') parts.push('names=words', 'lang=' + lang);
  return parts.join('&');
}

// The command that makes the same exercise: every setting the engine took,
// the language too (it chooses the words and the comment line).
function commandOf(s, lang) {
  const parts = ['lossless-explain', '--generate', '--seed', s.seed];
  if (s.wants.length) parts.push('--want', s.wants.join(','));
  for (const r of RANGES) parts.push('--' + r.name, s.ranges[r.name].join('..'));
  parts.push('--names', s.names, '--lang', lang);
  return parts.join(' ');
}

// The settings a link gives, or null when it gives no seed.
export function settingsFromAddress(params) {
  if (!params.has('seed')) return null;
  const range = (r) => {
    const written = (params.get(r.name) || '').split('..');
    return written.length === 2 ? written : [String(r.low), String(r.high)];
  };
  let wants = [];
  try { wants = decodeURIComponent(params.get('want') || '').split(',').filter((w) => w); } catch (e) { /* none */ }
  const ranges = {};
  for (const r of RANGES) ranges[r.name] = range(r);
  return { seed: params.get('seed'), wants, ranges, names: params.get('names') === 'words' ? 'words' : 'letters',
           lang: params.get('lang') === 'hu' ? 'hu' : params.get('lang') === 'en' ? 'en' : null };
}

// Makes the exercise of settings `s` (the shown ones without it): its text,
// or null with the reason shown.
export function makeExercise(s) {
  const settings = s || settingsShown();
  if (!/^\d{1,19}$/.test(settings.seed)) return refuse(t('gen_bad_seed'));
  const lang = settings.names === 'words' && settings.lang ? settings.lang : state.lang;
  const numbers = RANGES.map((r) => settings.ranges[r.name].join(' ')).join(' ');
  let result;
  try {
    result = JSON.parse(engine.generateExercise(settings.seed, settings.wants.join(','), numbers,
                                            settings.names === 'words', lang));
  } catch (e) {
    result = { error: String(e) };
  }
  if (result.error) return refuse(inPageWords(result));
  $('gen-error').hidden = true;
  if (s) showSettings(s);
  state.generated = { text: result.text, fragment: fragmentOf(settings, lang), seed: settings.seed,
                      command: commandOf(settings, lang) };
  showSeed();
  fillQuestions(result.exercises[0].questions || {});
  return result.text;
}

// The exercise's table into the table box (emptied when it has none), its goal into the proof box.
function fillQuestions(questions) {
  const table = questions.table;
  $('instance-table').value = table ? [table.columns, ...table.rows].map((row) => row.join(',')).join('\n') + '\n' : '';
  $('proof-goal').value = questions.proof ? questions.proof.goal : '';
}

// The seed of the exercise made last, in the page's language.
export function showSeed() {
  if (!state.generated) return;
  $('gen-seed-note').textContent = t('generated_seed', { seed: state.generated.seed, command: state.generated.command });
  $('gen-seed-note').hidden = false;
}

// A want as the controls show it: "Join: not lossless", "At least this many keys: 5".
function wantLabel(want) {
  if (want.startsWith('keys=')) return t('gen_keys') + ': ' + want.slice(5);
  if (CHECKS.some(([, w]) => w === want)) return t('gen_' + want);
  const menu = WANT_MENUS.find((id) => [...$(id).options].some((o) => o.value === want));
  if (!menu) return visible(want);
  const option = [...$(menu).options].find((o) => o.value === want);
  return $(menu).closest('label').querySelector('span').textContent + ': ' + option.textContent;
}

// A range's control, as the page names it.
function rangeLabel(name) {
  return t('gen_' + name);
}

// Why the engine made no exercise, in the words of the page's controls; its
// own words only for a reason the page does not know.
function inPageWords(result) {
  if (result.why === 'range' && result.range) {
    const r = RANGES.find((x) => x.name === result.range);
    return t('gen_bad_range', { range: rangeLabel(r.name), low: $(r.from).min, high: $(r.to).max });
  }
  if (result.why === 'conflict' && result.wants.length === 2) {
    return t('gen_conflict', { a: wantLabel(result.wants[0]), b: wantLabel(result.wants[1]) });
  }
  if (result.why === 'conflict' && result.wants.length === 1 && result.with) {
    return t('gen_conflict_' + result.with, { a: wantLabel(result.wants[0]), range: rangeLabel(result.with) });
  }
  if (result.why === 'search' && result.hardest) {
    return t('gen_search_failed', { a: wantLabel(result.hardest), met: result.met, tries: result.tries });
  }
  if (result.why === 'search') return t('gen_search_failed_rules');
  return visible(String(result.error));
}

// No exercise, and why, brought into view.
function refuse(why) {
  const box = $('gen-error');
  box.textContent = t('generate_failed', { error: why });
  box.hidden = false;
  box.scrollIntoView({ block: 'nearest' });
  return null;
}

// The control's defaults.
export function resetGenerator() {
  for (const r of RANGES) [$(r.from).value, $(r.to).value] = [String(r.low), String(r.high)];
}

// The page's own address, without the part after "#": where the links lead.
function pageAddress() {
  return location.href.split('#')[0];
}

// One link per exercise for `count` exercises from the last one's settings, each opening its exercise in practise
// mode: the lines lossless-explain --generate --count COUNT --format links --page PAGE writes with the same settings,
// {text}, or {error}.
export function exerciseLinks(count, page = pageAddress()) {
  if (!state.generated) return { error: t('links_none') };
  const s = settingsFromAddress(new URLSearchParams(state.generated.fragment));
  const lang = s.names === 'words' && s.lang ? s.lang : state.lang;
  const numbers = RANGES.map((r) => s.ranges[r.name].join(' ')).join(' ');
  let result;
  try {
    result = JSON.parse(engine.exerciseLinks(s.seed, s.wants.join(','), numbers, s.names === 'words', lang, count,
                                             page));
  } catch (e) {
    result = { error: String(e) };
  }
  return result.error ? { error: result.error } : { text: result.file };
}

function showLinks() {
  const count = Math.max(1, Math.min(1000, Number($('links-count').value) || 1));
  const links = exerciseLinks(count);
  $('links-error').hidden = !links.error;
  $('links-box').hidden = Boolean(links.error);
  if (links.error) {
    $('links-error').textContent = t('links_failed', { error: links.error });
    return;
  }
  $('links').value = links.text;
  $('links').rows = Math.min(10, count + 1);
}

// The set of links, in the generator's panel: how many, a button, and the links in a box to copy from (for mail or
// a learning platform); their words change with the page's language (data-i18n).
export function wireLinks() {
  const button = el('button', { type: 'button', id: 'links-make', 'data-i18n': 'links_make' }, t('links_make'));
  button.addEventListener('click', () => { if (state.ready) showLinks(); });
  $('generator').append(
    el('div', { class: 'controls' },
       el('label', null, el('span', { 'data-i18n': 'links_count' }, t('links_count')), ' ',
          el('input', { id: 'links-count', type: 'number', min: '1', max: '1000', value: '10' })),
       ' ', button),
    el('p', { id: 'links-error', class: 'notice', role: 'alert', hidden: '' }),
    el('label', { id: 'links-box', hidden: '' },
       el('span', { class: 'sr-only', 'data-i18n': 'links_box' }, t('links_box')),
       el('textarea', { id: 'links', readonly: '', spellcheck: 'false', wrap: 'off' })));
}

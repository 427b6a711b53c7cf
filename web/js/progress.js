// The student's work kept per exercise in the browser's local storage: the answers box, the chase built by clicks and
// whether the answers were checked, so that a reload brings them back; cleared on request.
const PREFIX = 'lossless.progress.';  // one entry per exercise: PREFIX + the hash of its text
const KEPT = 100;                     // exercises kept; the least recently saved go first

// FNV-1a over the text's UTF-16 units, with its length: the key of an exercise.
function keyOf(text) {
  let h = 0x811c9dc5;
  for (let i = 0; i < text.length; i++) h = Math.imul(h ^ text.charCodeAt(i), 0x01000193) >>> 0;
  return PREFIX + h.toString(16) + '.' + text.length;
}

// The work kept for exercise `text`: {answers, steps, checked}, or null.
export function loadProgress(text) {
  try {
    const kept = JSON.parse(localStorage.getItem(keyOf(text)));
    if (!kept || kept.text !== text || typeof kept.answers !== 'string' || !Array.isArray(kept.steps)) return null;
    return { answers: kept.answers, steps: kept.steps.filter((s) => typeof s === 'string'), checked: Boolean(kept.checked) };
  } catch (e) {
    return null;  // storage off, or an entry that is not the page's
  }
}

// Keeps `work` for exercise `text`; nothing kept when there is no work.
export function saveProgress(text, work) {
  if (!text.trim()) return;
  if (!work.answers.trim() && !work.steps.length) { clearProgress(text); return; }
  try {
    localStorage.setItem(keyOf(text), JSON.stringify({ text, ...work, saved: Date.now() }));
    prune();
  } catch (e) { /* storage off or full: the work stays on screen only */ }
}

export function clearProgress(text) {
  try { localStorage.removeItem(keyOf(text)); } catch (e) { /* storage off */ }
}

// At most KEPT exercises: the oldest entries removed.
function prune() {
  const entries = [];
  for (let i = 0; i < localStorage.length; i++) {
    const key = localStorage.key(i);
    if (!key.startsWith(PREFIX)) continue;
    let saved = 0;
    try { saved = JSON.parse(localStorage.getItem(key)).saved || 0; } catch (e) { /* counted as oldest */ }
    entries.push({ key, saved });
  }
  entries.sort((x, y) => y.saved - x.saved);
  for (const { key } of entries.slice(KEPT)) localStorage.removeItem(key);
}

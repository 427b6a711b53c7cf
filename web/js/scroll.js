// A table wider than its place says so above it: on a phone a sideways scroll has no other cue.
import { el, t } from './text.js';

// Each .scroll box gets a cue just before it, shown while its table is
// wider than the box (and the box is drawn at all: not in a closed <details>).
export function markScrolling() {
  for (const box of document.querySelectorAll('.scroll')) {
    let cue = box.previousElementSibling;
    if (!cue || !cue.classList.contains('scroll-cue')) {
      cue = el('p', { class: 'scroll-cue screen-only' });
      box.before(cue);
    }
    cue.textContent = t('scroll_cue');
    cue.hidden = box.clientWidth === 0 || box.scrollWidth <= box.clientWidth + 1;
  }
}

// After each drawing, on a resize and when a <details> opens or closes.
export function scheduleScrollCues() {
  requestAnimationFrame(markScrolling);
}

export function wireScrollCues() {
  window.addEventListener('resize', scheduleScrollCues);
  document.addEventListener('toggle', scheduleScrollCues, true);  // toggle does not bubble
}

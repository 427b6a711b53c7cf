// What the page keeps between events, in one object, and its elements found by id.

// The language the page speaks, the engine's state, and what is on screen.
export const state = {
  lang: 'en',             // the language of the page and of the engine's messages
  ready: false,           // the WebAssembly core has started
  timer: 0,               // pending debounced check
  lastCheckMs: 0,         // how long the last check took: slow checks wait longer for typing to pause
  mainView: null,         // the decomposition's chase on screen
  impliesView: null,      // the implication test's chase on screen
  shownResult: null,      // the explanation on screen
  shownText: '',          // the input it explains
  lastLoaded: null,       // the text an example, a file or a link put in, until it is edited
  fileInput: null,        // {bytes, text, name}: a file's bytes, checked as read while the text is unchanged
  keepBrokenLink: false,  // a link that could not be read stays in the address until the input is edited
  handoutFor: null,       // the explanation the printed handout was built for
  firstVerdict: true,     // the first verdict is not yet shown
  firstLook: true,        // the next explanation is the page's first: a first look
  mode: 'explain',        // 'explain', or 'practise': the student answers, the solution hidden until asked for
  generated: null,        // {text, fragment}: the exercise made here last, and the link that makes it again
  checkedAnswers: false,  // the answers have been checked: checked again when the input or the language changes
  workFor: null,          // the exercise whose work (answers, chase) the page holds and keeps (work.js)
  restoredChecked: false, // the work brought back had its answers checked: they are checked again
};

export const $ = (id) => document.getElementById(id);

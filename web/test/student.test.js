// A student's week on the page, in practise mode: the chase built by keyboard, said over when it is, a hint on
// request; the work kept per exercise across a reload; and the printout of the student's own work.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { open, close, readTable, text } = require('./helpers');

const LANGUAGES = [
  { lang: 'en', locale: 'en-US' },
  { lang: 'hu', locale: 'hu-HU' },
];
const practise = (input) => '#input=' + encodeURIComponent(input) + '&mode=practise';

// What has the keyboard focus: a row by its number, a button by its step text, or the tag.
function focused(page) {
  return page.evaluate(() => {
    const a = document.activeElement;
    return a.dataset.row ? 'row ' + a.dataset.row : a.dataset.dep ? 'dep ' + a.dataset.dep : a.id || a.tagName;
  });
}

async function pressOn(page, selector, key) {
  await page.focus(selector);
  await page.keyboard.press(key);
}

test('the chase by keyboard: focus stays put, a picked row is marked in words and by a frame', async () => {
  const input = 'A,B\nB,C\nA,D\n\nB->C\nA->D\n';
  for (const { lang, locale } of LANGUAGES) {
    const page = await open(practise(input), { locale });
    await page.waitForSelector('#chase-table tbody tr');
    await pressOn(page, '#chase-table tr[data-row="1"]', 'Enter');
    assert.equal(await focused(page), 'row 1');
    await pressOn(page, '#chase-table tr[data-row="2"]', ' ');
    assert.equal(await focused(page), 'row 2');
    const marks = await page.$$eval('#chase-table tbody tr', (trs) => trs.map((tr) => ({
      selected: tr.getAttribute('aria-selected'), mark: (tr.querySelector('.picked-mark') || {}).textContent || '',
      frame: parseFloat(getComputedStyle(tr.cells[0]).borderLeftWidth),
    })));
    assert.deepEqual(marks.map((m) => [m.selected, m.mark]),
                     [['true', text(lang, 'chase_picked_first')], ['true', text(lang, 'chase_picked_second')], ['false', '']]);
    assert.ok(marks[0].frame >= 4 && marks[2].frame < 2, JSON.stringify(marks));
    await pressOn(page, '#chase-deps button[data-dep="B->C"]', 'Enter');
    assert.equal(await page.getAttribute('#chase-said', 'data-result'), 'correct');
    assert.equal(await focused(page), 'dep B->C');
    await pressOn(page, '#chase-deps button[data-dep="A->D"]', ' ');
    assert.equal(await focused(page), 'dep A->D');
    assert.equal(await page.textContent('#chase-said'), text(lang, 'chase_pick_rows'));
    await close(page);
  }
});

// Each case: the input, and the hints expected in turn until the chase is over,
// and the row then all "a" (null: over with none).
const CHASES = [
  { input: 'A,B,C\nC,D\n\nA->B\nB->C\nC->D\n', hints: [['F3', 1, 2]], row: 1 },
  { input: 'A,B\nB,C\n\nA->B\n', hints: [], row: null },
  { input: 'A,B\nA,C\n\nA->>B\n', hints: [['F1', 1, 2]], row: 3 },
  { input: 'A,B\nB,C\nC,D\n\nC->D\nB->C\n', hints: [['F1', 2, 3], ['F2', 1, 2], ['F1', 1, 2]], row: 1 },
];

test('the student\'s chase says when it is over, marks the all-a row, and hints one step at a time', async () => {
  for (const { lang, locale } of LANGUAGES) {
    for (const c of CHASES) {
      const page = await open(practise(c.input), { locale });
      await page.waitForSelector('#chase-table tbody tr');
      const result = await page.evaluate((i) => JSON.parse(Module.explain(i, '', 'en')), c.input);
      for (const [f, r, s] of c.hints) {
        assert.ok(await page.isHidden('#chase-state'), `${c.input}: not over yet`);
        await page.click('#chase-hint');
        const dep = result.dependencies.find((d) => 'F' + d.number === f);
        const shown = (dep.lhs.join(', ') + (dep.kind === 'mvd' ? ' ↠ ' : ' → ') + dep.rhs.join(', '));
        assert.equal(await page.textContent('#chase-said'), text(lang, 'chase_hint', { f, dep: shown, r, s }), c.input);
        await page.click(`#chase-table tr[data-row="${r}"]`);
        await page.click(`#chase-table tr[data-row="${s}"]`);
        const step = dep.lhs.join(',') + (dep.kind === 'mvd' ? '->>' : '->') + dep.rhs.join(',');
        await page.click(`#chase-deps button[data-dep="${step}"]`);
        assert.equal(await page.getAttribute('#chase-said', 'data-result'), 'correct', `${c.input}: ${step}`);
      }
      const over = c.row ? text(lang, 'chase_done_lossless', { row: c.row }) : text(lang, 'chase_done_lossy');
      assert.equal(await page.textContent('#chase-state'), over, c.input);
      assert.ok(await page.isDisabled('#chase-hint'));
      const table = await readTable(page, '#chase-table');
      assert.deepEqual(table.witness, c.row ? [c.row - 1] : [], c.input);
      // The verdict the chase came to is the explainer's.
      assert.equal(Boolean(c.row), result.lossless, c.input);
      await close(page);
    }
  }
});

test('the work on each exercise survives a reload, comes back with its exercise, and can be cleared', async () => {
  const first = 'A,B\nB,C\nA,D\n\nB->C\nA->D\n';
  const second = 'A,B\nA,C\n\nA->B\n';
  for (const { lang, locale } of LANGUAGES) {
    const page = await open(practise(first), { locale });
    await page.waitForSelector('#chase-table tbody tr');
    await page.click('#chase-table tr[data-row="1"]');
    await page.click('#chase-table tr[data-row="2"]');
    await page.click('#chase-deps button[data-dep="B->C"]');
    await page.$eval('#answers', (box) => {
      box.value = 'lossless: yes\n' + box.value;
      box.dispatchEvent(new Event('input', { bubbles: true }));
    });
    await page.click('#check');
    await page.waitForSelector('#feedback li');
    // The chase line in the page's language.
    const chase = lang === 'hu' ? 'tablómódszer: B->C sorok 1,2' : 'chase: B->C rows 1,2';
    const answers = 'lossless: yes\n' + chase;
    assert.equal(await page.inputValue('#answers'), answers);

    await page.reload();
    await page.waitForFunction((a) => document.getElementById('answers').value === a, answers);
    await page.waitForSelector('#feedback li');
    assert.equal(await page.textContent('#chase-steps'), chase);
    assert.deepEqual((await readTable(page, '#chase-table')).cells[0], ['a1', 'a2', 'a3', 'b1,4']);
    assert.equal(await page.textContent('#progress-note'), text(lang, 'progress_restored'));
    assert.equal(await page.$$eval('#feedback li', (items) => items.length), 2);

    // Another exercise starts empty; the first one's work comes back with it.
    await page.evaluate((t) => { location.hash = 'input=' + encodeURIComponent(t) + '&mode=practise'; }, second);
    await page.waitForFunction(() => document.getElementById('answers').value === '');
    assert.equal(await page.textContent('#chase-steps'), text(lang, 'chase_no_steps'));
    await page.evaluate((t) => { location.hash = 'input=' + encodeURIComponent(t) + '&mode=practise'; }, first);
    await page.waitForFunction((a) => document.getElementById('answers').value === a, answers);
    assert.equal(await page.textContent('#chase-steps'), chase);

    await page.click('#clear-progress');
    assert.equal(await page.inputValue('#answers'), '');
    assert.equal(await page.textContent('#chase-steps'), text(lang, 'chase_no_steps'));
    assert.equal(await page.$$eval('#feedback li', (items) => items.length), 0);
    await page.reload();
    await page.waitForSelector('#chase-table tbody tr');
    assert.equal(await page.inputValue('#answers'), '');
    assert.ok(await page.isHidden('#progress-note'));
    await close(page);
  }
});

test('practise mode prints the exercise and the student\'s own work, and nothing not yet revealed', async () => {
  const input = 'A,B\nB,C\nA,D\n\nB->C\nA->D\n';
  for (const { lang, locale } of LANGUAGES) {
    const page = await open(practise(input), { locale });
    await page.waitForSelector('#chase-table tbody tr');
    await page.click('#chase-table tr[data-row="1"]');
    await page.click('#chase-table tr[data-row="2"]');
    await page.click('#chase-deps button[data-dep="B->C"]');
    await page.$eval('#answers', (box) => { box.value = 'keys: A\nlossless: no\n' + box.value; });
    await page.click('#check');
    await page.waitForSelector('#feedback li');
    // The expected answer of the second (wrong) answer revealed; the first not asked for.
    await page.click('#feedback li:nth-child(1) button.reveal');
    await page.emulatePrint();
    assert.equal(await page.textContent('#print-input'), input);
    const chase = lang === 'hu' ? 'tablómódszer: B->C sorok 1,2' : 'chase: B->C rows 1,2';
    assert.equal(await page.textContent('#print-answers'), 'keys: A\nlossless: no\n' + chase);
    for (const shown of ['#print-input', '#print-answers', '#feedback', '#chase-table', '#chase-steps', '#chase-said']) {
      assert.ok(await page.isVisible(shown), `${lang}: ${shown} printed`);
    }
    for (const hidden of ['#verdict', '#handout', '#tableau', '#counterexample', '#preservation', '#analysis',
                          '#answers', '#chase-deps', '#chase-hint', '#feedback button.reveal',
                          '#feedback li:nth-child(2) .expected']) {
      assert.ok(await page.isHidden(hidden), `${lang}: ${hidden} not printed`);
    }
    assert.ok(await page.isVisible('#feedback li:nth-child(1) .expected'));
    // Once the solution is shown, it is printed too.
    await page.evaluate(() => document.getElementById('show-solution').click());
    await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
    assert.ok(await page.isVisible('#handout'));
    assert.ok(await page.isVisible('#verdict'));
    await close(page);
  }
});

test('practise mode uses the screen: beside the exercise on a desktop, the whole exercise and a swipe cue on a phone', async () => {
  const input = 'Course,Teacher,Room\nTeacher,Book\nCourse,Book,Room,Term\n\nCourse->Teacher\nTeacher->Book\nCourse,Term->Room\n' +
                'Room->Term\nBook->>Course\n';
  const desktop = await open(practise(input), { viewport: { width: 1366, height: 768 } });
  await desktop.waitForSelector('#chase-table tbody tr');
  const [inputBox, work] = await Promise.all(['#input', '#practise'].map((s) => desktop.$eval(s, (e) => e.getBoundingClientRect().toJSON())));
  assert.ok(work.left >= inputBox.right && work.width > 600, `the work beside the exercise: ${JSON.stringify([inputBox, work])}`);
  assert.ok(work.top < 200, `the work at the top: ${work.top}`);
  await close(desktop);

  const phone = await open(practise(input), { viewport: { width: 390, height: 844 } });
  await phone.waitForSelector('#chase-table tbody tr');
  const box = await phone.$eval('#input', (e) => [e.scrollHeight, e.clientHeight]);
  assert.ok(box[0] <= box[1] + 1, `every line of the exercise shows: ${box}`);
  const wide = await phone.$eval('.chase-scroll', (e) => [e.scrollWidth, e.clientWidth, !e.previousElementSibling.hidden &&
                                                        e.previousElementSibling.classList.contains('scroll-cue')]);
  assert.ok(wide[0] > wide[1] && wide[2], `the student's tableau scrolls, and says so: ${wide}`);
  const page = await phone.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.clientWidth]);
  assert.ok(page[0] <= page[1], `no sideways scrolling of the page: ${page}`);
  await close(phone);
});

test('BCNF step by step: a wrong pick said why, a right one splits the part, the result goes into the answers and is judged', async () => {
  const input = 'StudentId,CourseId,Name,Grade\n\nStudentId,CourseId->Grade\nStudentId->Name\n';
  for (const { lang, locale } of LANGUAGES) {
    const page = await open(practise(input), { locale });
    await page.waitForSelector('#bcnf-parts li');
    const parts = () => page.$$eval('#bcnf-parts li', (lis) => lis.map((li) => [li.querySelector('.bcnf-name').textContent,
                                                                             li.dataset.form]));
    assert.deepEqual(await parts(), [['R1 = {StudentId, CourseId, Name, Grade}', '1NF']]);
    const tryTyped = async (dep) => {
      await page.fill('#bcnf-dependency', dep);
      await page.click('#bcnf-split');
      return [await page.getAttribute('#bcnf-said', 'data-result'), await page.textContent('#bcnf-said')];
    };
    assert.deepEqual(await tryTyped('Name->Grade'), ['wrong', text(lang, 'bcnf_not_holding',
      { dep: 'Name → Grade', lhs: '{Name}', closure: '{Name}' })]);
    assert.deepEqual(await tryTyped('StudentId,CourseId->Grade'), ['wrong', text(lang, 'bcnf_not_violating',
      { dep: 'StudentId, CourseId → Grade', lhs: '{StudentId, CourseId}', part: 'R1' })]);
    assert.deepEqual(await tryTyped('Grade->Grade'), ['wrong', text(lang, 'bcnf_trivial', { dep: 'Grade → Grade' })]);
    assert.ok(await page.isHidden('#bcnf-done'));
    // The part's own dependency, clicked: the split.
    await page.click('#bcnf-parts li[data-part="1"] button.bcnf-dep:nth-of-type(2)');
    assert.equal(await page.getAttribute('#bcnf-said', 'data-result'), 'correct');
    assert.deepEqual(await parts(), [['R1 = {StudentId, Name}', 'BCNF'], ['R2 = {StudentId, CourseId, Grade}', 'BCNF']]);
    assert.equal(await page.textContent('#bcnf-done-said'), text(lang, 'bcnf_done') + ' ' + text(lang, 'bcnf_nothing_lost'));
    await page.click('#bcnf-send');
    assert.equal(await page.inputValue('#answers'), 'BCNF: StudentId,Name; StudentId,CourseId,Grade');
    await page.click('#check');
    await page.waitForSelector('#feedback li');
    assert.equal(await page.getAttribute('#feedback li', 'data-result'), 'correct');
    await page.click('#bcnf-undo');
    assert.equal((await parts()).length, 1);
    await close(page);
  }
  // A split that loses a dependency says which.
  const page = await open(practise('Student,Course,Teacher\n\nStudent,Course->Teacher\nTeacher->Course\n'));
  await page.waitForSelector('#bcnf-parts li');
  await page.fill('#bcnf-dependency', 'Teacher->Course');
  await page.click('#bcnf-split');
  assert.equal(await page.textContent('#bcnf-done-said'),
               text('en', 'bcnf_done') + ' ' + text('en', 'bcnf_lost', { deps: 'Student, Course → Teacher' }));
  await close(page);
});

test('4NF step by step with a multivalued dependency: the dependency basis decides what holds in a part', async () => {
  for (const { lang, locale } of LANGUAGES) {
    const page = await open(practise('Person,Phone\nPerson,Hobby\n\nPerson->>Phone\n'), { locale });
    await page.waitForSelector('#bcnf-parts li');
    assert.equal(await page.textContent('#bcnf-heading'), text(lang, 'fourth_heading'));
    const parts = () => page.$$eval('#bcnf-parts li', (lis) => lis.map((li) => [li.querySelector('.bcnf-name').textContent,
                                                                             li.dataset.form]));
    assert.deepEqual(await parts(), [['R1 = {Person, Phone, Hobby}', 'BCNF']]);
    const tryTyped = async (dep) => {
      await page.fill('#bcnf-dependency', dep);
      await page.click('#bcnf-split');
      return [await page.getAttribute('#bcnf-said', 'data-result'), await page.textContent('#bcnf-said')];
    };
    assert.deepEqual(await tryTyped('Phone->>Hobby'), ['wrong', text(lang, 'bcnf_not_holding_in', { dep: 'Phone ↠ Hobby', part: 'R1' })]);
    assert.deepEqual(await tryTyped('Person->Phone'), ['wrong', text(lang, 'bcnf_not_holding_in', { dep: 'Person → Phone', part: 'R1' })]);
    assert.deepEqual(await tryTyped('Person->>Phone,Hobby'), ['wrong', text(lang, 'bcnf_trivial', { dep: 'Person ↠ Phone, Hobby' })]);
    assert.equal((await tryTyped('Person->>Phone'))[0], 'correct');
    assert.deepEqual(await parts(), [['R1 = {Person, Phone}', '4NF'], ['R2 = {Person, Hobby}', '4NF']]);
    assert.equal(await page.textContent('#bcnf-done-said'), text(lang, 'fourth_done') + ' ' + text(lang, 'bcnf_nothing_lost'));
    assert.ok(await page.isHidden('#bcnf-send'));
    await close(page);
  }
});

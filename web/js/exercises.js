// The menus of inputs to start from: the bundled examples under neutral titles, and classic textbook exercises by topic.
import { exampleTexts } from './input.js';
import { $, state } from './state.js';
import { el, t } from './text.js';

// Each exercise's title is the catalogue's "exercise_" + id, each topic's
// "topic_" + topic. The titles name the situation, never the answer. An
// exercise with named attributes has them in Hungarian too (`hu`), as a
// Hungarian textbook names them.
export const EXERCISES = [
  { topic: 'lossless', items: [
    { id: 'shared_key', text: 'A,B\nA,C\n\nA->B\n' },
    { id: 'shared_nonkey', text: 'A,B\nB,C\n\nA->B\n' },
    { id: 'employees', text: 'EmpNo,Name,DeptNo\nDeptNo,DeptName,Floor\n\nEmpNo->Name,DeptNo\nDeptNo->DeptName,Floor\n',
      hu: 'Törzsszám,Név,Osztálykód\nOsztálykód,Osztálynév,Emelet\n\nTörzsszám->Név,Osztálykód\nOsztálykód->Osztálynév,Emelet\n' },
    { id: 'orders', text: 'OrderNo,Customer\nOrderNo,Product,Quantity\nProduct,Price\n\nOrderNo->Customer\n' +
                          'OrderNo,Product->Quantity\nProduct->Price\n',
      hu: 'Rendelésszám,Vevő\nRendelésszám,Termék,Mennyiség\nTermék,Ár\n\nRendelésszám->Vevő\n' +
          'Rendelésszám,Termék->Mennyiség\nTermék->Ár\n' },
    { id: 'five_parts', text: 'A,D\nA,B\nB,E\nC,D,E\nA,E\n\nA->C\nB->C\nC->D\nD,E->C\nC,E->A\n' },
  ] },
  { topic: 'preservation', items: [
    { id: 'address', text: 'Street,Zip\nCity,Zip\n\nCity,Street->Zip\nZip->City\n',
      hu: 'Utca,Irányítószám\nVáros,Irányítószám\n\nVáros,Utca->Irányítószám\nIrányítószám->Város\n' },
    { id: 'chain_split', text: 'A,B\nA,C\n\nA->B\nB->C\n' },
    { id: 'chain_kept', text: 'A,B\nB,C\n\nA->B\nB->C\n' },
  ] },
  { topic: 'normal_forms', items: [
    { id: 'grades', text: 'StudentId,CourseId,Name,Grade\n\nStudentId,CourseId->Grade\nStudentId->Name\n',
      hu: 'Hallgatókód,Tárgykód,Név,Jegy\n\nHallgatókód,Tárgykód->Jegy\nHallgatókód->Név\n' },
    { id: 'department_head', text: 'EmpNo,DeptNo,DeptHead\n\nEmpNo->DeptNo\nDeptNo->DeptHead\n',
      hu: 'Törzsszám,Osztálykód,Osztályvezető\n\nTörzsszám->Osztálykód\nOsztálykód->Osztályvezető\n' },
    { id: 'lectures', text: 'Student,Course,Teacher\n\nStudent,Course->Teacher\nTeacher->Course\n',
      hu: 'Hallgató,Tárgy,Oktató\n\nHallgató,Tárgy->Oktató\nOktató->Tárgy\n' },
    { id: 'flights', text: 'Flight,Day,Pilot,Plane\n\nFlight,Day->Pilot,Plane\nPilot,Day->Flight\n',
      hu: 'Járat,Nap,Pilóta,Gép\n\nJárat,Nap->Pilóta,Gép\nPilóta,Nap->Járat\n' },
  ] },
  { topic: 'mvd', items: [
    { id: 'courses_books', text: 'Course,Teacher\nCourse,Book\n\nCourse->>Teacher\n',
      hu: 'Tárgy,Oktató\nTárgy,Tankönyv\n\nTárgy->>Oktató\n' },
    { id: 'teachers_books', text: 'Course,Teacher\nTeacher,Book\n\nCourse->>Teacher\n',
      hu: 'Tárgy,Oktató\nOktató,Tankönyv\n\nTárgy->>Oktató\n' },
    { id: 'phones_hobbies', text: 'Person,Phone\nPerson,Hobby\n\nPerson->>Phone\n',
      hu: 'Személy,Telefon\nSzemély,Hobbi\n\nSzemély->>Telefon\n' },
  ] },
];

// The exercise's text in the page's language.
export function exerciseText(id) {
  for (const { items } of EXERCISES) {
    const found = items.find((item) => item.id === id);
    if (found) return (state.lang === 'hu' && found.hu) || found.text;
  }
  return null;
}

// "3 sub-schemas, 2 dependencies": what an input is, not what it gives.
function exampleTitle(n, text) {
  const [schemas, deps = ''] = text.split(/\n[^\S\n]*\n/, 2);
  const count = (part) => part.split('\n').filter((line) => line.trim()).length;
  const size = t('schema_count', { count: count(schemas) }) + ', ' + t('dependency_count', { count: count(deps) });
  return t('example_title', { n, size });
}

// Fills both menus in the page's language, keeping what each has chosen.
export function fillMenus() {
  const examples = $('examples');
  const chosenExample = examples.value;
  examples.replaceChildren(el('option', { value: '' }, t('choose')));
  Object.entries(exampleTexts).forEach(([name, text], i) => examples.append(el('option', { value: name }, exampleTitle(i + 1, text))));
  examples.value = chosenExample;
  const exercises = $('exercises');
  const chosenExercise = exercises.value;
  exercises.replaceChildren(el('option', { value: '' }, t('choose')));
  for (const { topic, items } of EXERCISES) {
    exercises.append(el('optgroup', { label: t('topic_' + topic) },
      ...items.map(({ id }) => el('option', { value: id }, t('exercise_' + id)))));
  }
  exercises.value = chosenExercise;
}

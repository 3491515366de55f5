// The game's words in one language as the assets hold them (`texts-LL.json` and that language's
// bank), for tests that play a round in it: the names and messages they look for come from the
// same catalogue the game reads, never from a copy in the test.
import {readFileSync} from 'node:fs';

import {REPO} from './paths.mjs';

const read = (file) => JSON.parse(readFileSync(`${REPO}/assets/${file}`, 'utf8'));

const escaped = (s) => s.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
const spaced = (source) => source.replace(/\s+/g, '\\s+');

export function language(code) {
  const texts = read(`texts-${code}.json`);
  const entries = read(code === 'en' ? 'questions.json' : `questions-${code}.json`);
  const question = Object.fromEntries(entries.map((e) => [e.number, e]));
  /// The text of key with its {values} filled in, once, as the game's catalogue fills them.
  const say = (key, values = {}) => texts[key].replace(
      /\{(\w+)\}/g, (all, name) => (name in values ? String(values[name]) : all));
  /// The text of key as a RegExp: each {value} given as a pattern's source, any other as `.*`;
  /// whole, or only its beginning with {prefix: true}. Any run of spaces matches any other, as
  /// Playwright runs together the spaces of an accessible name (a no-break space too).
  const pattern = (key, values = {}, {prefix = false} = {}) => {
    const parts = texts[key].split(/\{(\w+)\}/);
    const source =
        parts.map((p, i) => (i % 2 ? values[p] ?? '.*' : spaced(escaped(p)))).join('');
    return new RegExp(`^${source}${prefix ? '' : '$'}`);
  };
  const opening = (number) =>
      say('questionOpening', {number, total: 50, prompt: question[number].prompt});
  return {
    code,
    texts,
    question,
    say,
    pattern,
    /// "Question N of 50. PROMPT" in this language.
    opening,
    /// The name of an answer button, up to its text ("A: ").
    answerName: (letter) => pattern('answerName', {letter: escaped(letter)}, {prefix: true}),
    /// A lifeline's button, whatever its count.
    lifeline: (key) => new RegExp(`^${escaped(texts[key])}\\b`),
    /// A lifeline's button with none left.
    noneLeft: (key) => say('lifelineNoneLeft', {lifeline: texts[key]}),
    /// The celebration's message, whatever the praise line.
    correct: pattern('correct', {praise: '.+'}),
    /// A dialog's accessible name, which begins with its message (key).
    dialog: (key) => new RegExp(`^${spaced(escaped(texts[key].slice(0, 15)))}`),
    /// The console line of a spoken message.
    said: (text) => `trace: say ${JSON.stringify(text)}`,
  };
}

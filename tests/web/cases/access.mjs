// The game played through the accessibility tree alone, as a screen reader's user plays it:
// every element found by its role and name, pressed by a click (which also lands on the drawn
// button beneath it), by a click event with no pointer at all, or by Enter on the focused
// element. Never a coordinate, a touch or the mouse. One round plays in English, the other on a
// French phone, every name and message as that language's catalogue and bank give them.
import assert from 'node:assert/strict';

import {runDesktop} from '../lib/desktop.mjs';
import {GUARD, sleep} from '../lib/game.mjs';
import {contentArea, points} from '../lib/layout.mjs';
import {startSpeechServer} from '../lib/speech.mjs';
import {language} from '../lib/texts.mjs';

const LETTERS = 'ABCD';
const SIZE = [1170, 2532];

/// Each press takes the next of these in turn.
const WAYS = ['click', 'dispatch', 'enter'];

/// Records every message the status region is given, and every element the page's focus lands
/// on, with the time it was.
function recordStatus() {
  window.__said = [];
  window.__focused = [];
  document.addEventListener('DOMContentLoaded', () => {
    const region = document.querySelector('[role=status]#said');
    new MutationObserver((changes) => {
      for (const c of changes) {
        for (const n of c.addedNodes) window.__said.push({text: n.textContent});
      }
    }).observe(region, {childList: true});
  });
  document.addEventListener('focusin', (e) => {
    const name = e.target.getAttribute?.('aria-label') || e.target.textContent;
    window.__focused.push({text: name, role: e.target.dataset?.role, at: Date.now()});
  }, true);
}

/// A language's messages that name a screen as it opens (the title, a question, the celebration).
const screenOpening = (L) => (text) => text === L.texts.gameName ||
    L.pattern('questionOpening', {number: '\\d+', total: '50'}).test(text) || L.correct.test(text);

/// The messages that name a screen or dialog as it opens: the page's focus, landing on its
/// heading or on the dialog, says them; the status region says the others.
const opening = (L) => (text) => screenOpening(L)(text) ||
    text === L.texts.outOfLifelinesMessage || text === L.texts.finalMessage;

class Player {
  constructor(g, L) {
    this.g = g;
    this.L = L;
    this.page = g.page;
    this.presses = [];  // {point, at, from, clicks}
  }

  answer(q, k) {
    const group = this.page.getByRole('group', {name: this.L.question[q].prompt});
    return group.getByRole('button', {name: this.L.answerName(LETTERS[k - 1])});
  }

  button(name) { return this.page.getByRole('button', {name, exact: typeof name === 'string'}); }

  /// Presses the element the next way in turn; waits for `until` (a console line) and for the
  /// fade it may have begun. point: the same button's name for the desktop's tapped round.
  async press(point, locator, until, clicks = 1) {
    const way = WAYS[this.presses.length % WAYS.length];
    await locator.waitFor();
    const from = this.g.mark();
    this.presses.push({point, at: Date.now(), from, clicks, way});
    if (way === 'click') {
      await locator.click();
    } else if (way === 'dispatch') {
      await locator.dispatchEvent('click');
    } else {
      await locator.focus();
      await this.page.keyboard.press('Enter');
    }
    const end = await this.g.waitLine(until, {from});
    await this.g.faded();
    return end;
  }

  /// The names Chromium's own accessibility tree gives, as a screen reader gets them (no
  /// space run together, a no-break space kept): {role: [names]}.
  async treeNames() {
    this.cdp ??= await this.page.context().newCDPSession(this.page);
    const {nodes} = await this.cdp.send('Accessibility.getFullAXTree');
    const names = {};
    for (const n of nodes) {
      if (n.ignored || !n.name?.value) continue;
      (names[n.role.value] ??= []).push(n.name.value);
    }
    return names;
  }

  /// The question's heading and answers named in Chromium's tree exactly as the catalogue has
  /// them, the no-break spaces of French included.
  async expectQuestionNamed(q) {
    const {L} = this, e = L.question[q];
    const names = await this.treeNames();
    const heading = L.say('questionHeading', {number: q, total: 50, prompt: e.prompt});
    assert.ok(names.heading?.includes(heading), `heading ${heading} in ${names.heading}`);
    e.answerTexts.forEach((answer, i) => {
      const name = L.say('answerName', {letter: LETTERS[i], answer});
      assert.ok(names.button?.includes(name), `${name} in ${names.button}`);
    });
  }

  /// Where the focus is: the key of the focused element, and the dialog holding it.
  focus() {
    return this.page.evaluate(() => {
      const a = document.activeElement;
      return {key: a?.dataset?.key || a?.tagName, dialog: !!a?.closest('[role=dialog]')};
    });
  }

  /// The mirror follows at the next frame, which a busy machine may hold back: the focus is
  /// looked at for up to 5 s, as long as any line is waited for.
  async expectFocusOn(screen) {
    let f;
    for (const end = Date.now() + 5000; Date.now() < end;) {
      f = await this.focus();
      if (f.key.split('/')[0] === screen) return;
      await sleep(50);
    }
    assert.equal(f.key.split('/')[0], screen, `focus after the change to ${screen}`);
  }

  /// A group or a dialog is on screen where its buttons are: a group's box is the union of
  /// theirs (within a CSS px), a dialog's (its panel's) holds them with room around them.
  async expectCovers(locator, what, exactly) {
    const {outer, inner} = await locator.evaluate((el) => {
      const box = (e) => {
        const r = e.getBoundingClientRect();
        return [r.left, r.top, r.right, r.bottom];
      };
      return {outer: box(el), inner: [...el.querySelectorAll('button')].map(box)};
    });
    assert.ok(inner.length >= 2, `${what}: buttons inside`);
    const union = inner.reduce((u, b) => [Math.min(u[0], b[0]), Math.min(u[1], b[1]),
                                          Math.max(u[2], b[2]), Math.max(u[3], b[3])]);
    const gaps = [union[0] - outer[0], union[1] - outer[1], outer[2] - union[2], outer[3] - union[3]];
    const fits = exactly ? gaps.every((g) => Math.abs(g) <= 1) : gaps.every((g) => g > 1);
    assert.ok(fits, `${what}: box ${outer} around buttons ${union}`);
  }

  /// Tab and Shift+Tab go round the open dialog and never leave it.
  async expectTabStaysIn(what) {
    for (const key of ['Tab', 'Tab', 'Tab', 'Shift+Tab', 'Shift+Tab', 'Shift+Tab']) {
      await this.page.keyboard.press(key);
      assert.ok((await this.focus()).dialog, `${what}: ${key} left the dialog`);
    }
  }

  /// On a celebration: Next, once it is there (2 s in), and the question after it.
  async next(q) {
    const next = this.button(this.L.texts.nextButton);
    await this.press('NEXT', next, `trace: scene ques${q} fade 500`);
    await this.expectFocusOn(`ques${q}`);
  }

  async right(q) {
    const k = this.L.question[q].rightAnswer;
    await this.press(`ANSWER${k}`, this.answer(q, k), `level: ${q}`);
    await this.expectFocusOn('next');
  }
}

/// Question 1 to the final dialog: one wrong answer, every lifeline, both answers of the
/// out-of-lifelines dialog, then `ending` (YES or NO) on the final one.
async function playRound(p, ending) {
  const {L} = p, {texts, question} = L;
  const dialog = () => p.page.getByRole('dialog');
  const inDialog = (name) => dialog().getByRole('button', {name, exact: true});
  await p.expectFocusOn('start');
  await p.press('START', p.button(texts.startButton), 'trace: scene ques1 fade 200');
  await p.expectFocusOn('ques1');
  await p.expectCovers(p.answer(1, 1).locator('..'), 'the answers\' group', true);
  await p.expectQuestionNamed(1);
  const wrong = [1, 2, 3, 4].find((k) => k !== question[1].rightAnswer &&
                                         k !== question[1].removedAnswer);
  await p.press(`ANSWER${wrong}`, p.answer(1, wrong), 'trace: sound click');
  await p.g.waitLine(L.said(texts.incorrectSaid), {from: p.presses.at(-1).from});
  await p.press('REMOVE', p.button(L.lifeline('removeName')), 'trace: store removes removes 4');
  await p.press('HINT', p.button(L.lifeline('hintName')), 'trace: store hints hints 4');
  await p.right(1);
  await p.next(2);
  let q = 2;
  for (let left = 5; left > 0; left--, q++) {
    await p.press('SKIP', p.button(L.lifeline('skipName')), `level: ${q}`);
    await p.next(q + 1);
  }
  // No skips left: the dialog, Cancel, the dialog again, Play.
  await p.press('SKIP', p.button(L.noneLeft('skipName')), 'buy now');
  await p.page.getByRole('dialog', {name: L.dialog('outOfLifelinesMessage')}).waitFor();
  assert.ok((await p.focus()).dialog, 'focus inside the opened dialog');
  await p.expectCovers(dialog(), 'the out-of-lifelines dialog', false);
  await p.expectTabStaysIn('out of lifelines');
  await p.press('CANCEL', inDialog(texts.outOfLifelinesCancel), 'trace: sound click');
  await dialog().waitFor({state: 'detached'});
  assert.match((await p.focus()).key, new RegExp(`^ques${q}/`), 'focus back after Cancel');
  await p.press('SKIP', p.button(L.noneLeft('skipName')), 'buy now');
  await p.press('PLAY', inDialog(texts.outOfLifelinesPlay), 'trace: scene start none');
  await p.expectFocusOn('start');
  // Play starts afresh from question 1.
  await p.press('START', p.button(texts.startButton), 'trace: scene ques1 fade 200');
  q = 1;
  await p.expectFocusOn('ques1');
  for (; q <= 50; q++) {
    await p.right(q);
    if (q < 50) await p.next(q + 1);
  }
  await p.press('NEXT', p.button(texts.nextButton), L.said(texts.finalMessage));
  await p.page.getByRole('dialog', {name: L.dialog('finalMessage')}).waitFor();
  const names = await p.treeNames();
  assert.ok(names.dialog?.includes(texts.finalMessage.replace(/  +/g, ' ')),
            `the final dialog named: ${names.dialog}`);
  for (const b of [texts.finalYes, texts.finalNo]) assert.ok(names.button?.includes(b), b);
  await p.expectCovers(dialog(), 'the final dialog', false);
  await p.expectTabStaysIn('final');
  // Yes and No play no click, and take no press in their first moments (NEXT lay there).
  await sleep(GUARD);
  await p.press(ending, inDialog(ending === 'YES' ? texts.finalYes : texts.finalNo),
                'trace: scene ques1 fade 500', 0);
  await p.expectFocusOn('ques1');
  return p.g.waitLine(L.said(L.opening(1)), {from: p.presses.at(-1).from});
}

/// The messages over that round, in order (a RegExp where the praise line is drawn at random).
function expectedMessages(L) {
  const {texts, question} = L;
  const q = L.opening;
  const celebration = [L.correct, texts.nextReady];
  const removed = question[1].answerTexts[question[1].removedAnswer - 1];
  const want = [texts.gameName, q(1), texts.incorrectSaid, L.say('removed', {answer: removed}),
                L.say('hintSaid', {hint: question[1].hintText}), ...celebration];
  for (let n = 2; n <= 6; n++) want.push(q(n), texts.skipped, ...celebration);
  // The dialog opened again by a later press is said again.
  const outOf = texts.outOfLifelinesMessage;
  want.push(q(7), outOf, outOf, texts.gameName);
  for (let n = 1; n <= 50; n++) want.push(q(n), ...celebration);
  want.push(texts.finalMessage, q(1));
  return want;
}

/// The same presses as taps on the desktop, at the same moments, in the same language, with
/// speech on against a stand-in speech server. Returns the trace (less the lines that remember
/// speech is on and the language asked for) and what the server heard.
async function desktopRound(presses, L) {
  const area = contentArea(...SIZE);
  const at = points(area.width, area.height);
  const script = [];
  for (let i = 0; i < presses.length; i++) {
    if (i) script.push(`wait ${presses[i].at - presses[i - 1].at}`);
    script.push(`tap ${at[presses[i].point].join(' ')}`);
  }
  script.push('wait 1000');
  const speech = await startSpeechServer();
  try {
    const run = await runDesktop({
      args: ['--trace', '--size', SIZE.join('x'), '--seed', '7', '--speak', '--lang', L.code],
      script: script.join('\n') + '\n',
      env: {SPEECHD_ADDRESS: speech.address},
    });
    const remembered = ['trace: store speech on 1', `trace: store language ${L.code} 1`];
    return {lines: run.lines.filter((l) => !remembered.includes(l)), heard: speech.heard};
  } finally {
    await speech.close();
  }
}

/// One round in the language the phone's locale asks for (the page's own choice, as a player's
/// phone makes it), ending with `ending`. The phone asks for less motion, as many who listen to
/// their screen do: the page's elements must follow the game without a frame drawn.
async function roundEndingWith(t, ending, locale) {
  const context = await t.phone({locale, reducedMotion: 'reduce'});
  await context.addInitScript(recordStatus);
  const g = await t.game({context});
  const L = language(await g.page.evaluate(() => document.documentElement.lang));
  assert.equal(L.code, locale.slice(0, 2), `the page's language for ${locale}`);
  const p = new Player(g, L);
  const end = await playRound(p, ending);
  const OPENING = {test: opening(L)};
  const lines = g.lines.slice(0, end).filter((l) => l.type === 'log');

  // Each press: the one click sound its button makes (none for Yes and No).
  p.presses.forEach((press, i) => {
    const until = i + 1 < p.presses.length ? p.presses[i + 1].from : end;
    const clicks = g.lines.slice(press.from, until).filter((l) => l.text === 'trace: sound click');
    assert.equal(clicks.length, press.clicks, `clicks of press ${i + 1} (${press.point}, ${press.way})`);
  });

  // The game said what the round asks, in order; the status region said the outcomes, and
  // the page's focus each opening (the heading or the dialog it landed on); each screen says
  // itself the moment it is current.
  const spoken = lines.filter((l) => l.text.startsWith('trace: say '));
  const messages = spoken.map((l) => JSON.parse(l.text.slice(10)));
  const want = expectedMessages(L);
  assert.equal(messages.length, want.length, `messages: ${JSON.stringify(messages)}`);
  messages.forEach((text, i) => {
    if (want[i] instanceof RegExp) assert.match(text, want[i], `message ${i + 1}`);
    else assert.equal(text, want[i], `message ${i + 1}`);
  });
  // On the game's own clock, which a busy machine slows but never stretches.
  const timed = await g.timed(g.loaded, end);
  timed.forEach((line, i) => {
    if (!line.text.startsWith('trace: say ') || !screenOpening(L)(JSON.parse(line.text.slice(10))))
      return;
    const scene = timed.slice(0, i).findLast((l) => l.text.startsWith('trace: scene '));
    // A screen that fades in is current, and says so, once its fade is over.
    const fade = Number((/ fade (\d+)$/.exec(scene.text) || [0, 0])[1]);
    assert.equal(line.at - scene.at - fade, 0,
                 `${line.text}: ms after ${scene.text} (at ${scene.at} ms) and its fade`);
  });
  const said = await g.page.evaluate(() => window.__said);
  assert.deepEqual(said.map((s) => s.text), messages.filter((m) => !OPENING.test(m)),
                   'status region against the trace\'s outcomes');
  // The focus lands, after the screen's change, on the heading or dialog that names the screen
  // as the game said it.
  const landed = await g.page.evaluate(() => window.__focused);
  const squash = (t) => t.replace(/[.:]/g, '').replace(/\s+/g, ' ').trim();
  spoken.forEach((line, j) => {
    const text = messages[j];
    if (!OPENING.test(text)) return;
    const i = lines.indexOf(line);
    const scene = lines.slice(0, i).findLast((l) => l.text.startsWith('trace: scene '));
    const focus = landed.find((f) => f.at >= scene.at && squash(f.text) === squash(text));
    assert.ok(focus, `${text}: no focus landed on it (${JSON.stringify(landed.slice(-3))})`);
  });

  // The round, line for line, is the tapped round's.
  const desktop = await desktopRound(p.presses, L);
  assert.deepEqual(lines.map((l) => l.text), desktop.lines,
                   'the round against the desktop\'s tapped round');

  // The desktop spoke the same messages in order. The first of each press cut off what an
  // earlier press was saying; the rest of the press ("Skipped." then the celebration, a
  // dialog's text) waited behind it. Taps move no focus, and a new screen or dialog puts it on
  // none of its buttons (as the page puts it on the heading), so no button is named at all.
  const isMessage = new Set(messages);
  const spokenThere = desktop.heard.filter((h) => isMessage.has(h.text));
  assert.deepEqual(spokenThere.map((h) => h.text), messages,
                   'the desktop\'s speech against the game\'s messages');
  spokenThere.forEach((h, i) => {
    const {skipped, nextReady, incorrectSaid} = L.texts;
    if (h.text === skipped) {
      assert.ok(h.interrupting, 'a skip cuts in');
      assert.ok(!spokenThere[i + 1].interrupting, `after "${skipped}": ${spokenThere[i + 1].text}`);
    }
    if ((L.correct.test(h.text) || h.text === nextReady) && spokenThere[i - 1].text === skipped)
      assert.ok(!h.interrupting, `${h.text} waits behind "${skipped}"`);
    if (h.text === incorrectSaid) assert.ok(h.interrupting, `${h.text} cuts in`);
  });
  const named = desktop.heard.filter((h) => !isMessage.has(h.text)).map((h) => h.text);
  assert.deepEqual(named, [], 'buttons the desktop named');
}

export default [
  {
    name: 'a round through the accessibility tree, ending with Yes in English and No on a French ' +
        'phone',
    // Over 3 minutes however fast the machine (NEXT is held 2 s on each of fifty questions), and
    // twice that on a loaded one with two cores: the limit is for a test that hangs.
    timeout: 600000,
    still: true,
    async run(t) {
      await Promise.all(
          [roundEndingWith(t, 'YES', 'en-US'), roundEndingWith(t, 'NO', 'fr-FR')]);
    },
  },
];

// One way in: every key, touch and assistive activation is one press of one button, whatever
// holds the page's focus, and each message is read once. Keys go through Playwright's keyboard
// (real key events of the browser), activations as a screen reader sends them (pointer events
// aimed anywhere, then a click on the element), and what a reader would read is taken from
// Chromium's accessibility tree (CDP Accessibility), not from the DOM.
import assert from 'node:assert/strict';
import {mkdir, writeFile} from 'node:fs/promises';
import path from 'node:path';

import {luminance, ratio} from '../lib/contrast.mjs';
import {sleep} from '../lib/game.mjs';
import {bank} from '../lib/layout.mjs';
import {OUTPUT} from '../lib/paths.mjs';

import {gesture} from './touch.mjs';

const CLICK = 'trace: sound click';

/// Where the page's focus is: the tree key of the mirror element, or the element's tag.
function focusKey(page) {
  return page.evaluate(() => {
    const a = document.activeElement;
    return a?.dataset?.key || a?.tagName || '';
  });
}

/// Moves the page's focus off every element of the game, to the page itself.
function focusBody(page) {
  return page.evaluate(() => document.activeElement?.blur());
}

/// Tab until the focus is on the element of this key (at most 12 Tabs).
async function tabTo(page, key) {
  for (let i = 0; i < 12; i++) {
    await page.keyboard.press('Tab');
    if (await focusKey(page) === key) return;
  }
  throw new Error(`no Tab reached ${key}; the focus is on ${await focusKey(page)}`);
}

/// The mirror follows at the next frame: waits until the page's focus is on a key of screen.
async function focusOnScreen(page, screen) {
  for (let i = 0; i < 40; i++) {
    const key = await focusKey(page);
    if (key.split('/')[0] === screen) return key;
    await sleep(50);
  }
  throw new Error(`the focus never reached ${screen}: it is on ${await focusKey(page)}`);
}

/// What a screen reader meets now, from Chromium's accessibility tree: the status region's
/// live settings and its lines, and the focused node's role and name.
async function heard(cdp) {
  const {nodes} = await cdp.send('Accessibility.getFullAXTree');
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const prop = (n, name) => n.properties?.find((p) => p.name === name)?.value?.value;
  const texts = (n) => {
    if (!n) return [];
    if (n.role?.value === 'StaticText') return [n.name?.value || ''];
    return (n.childIds || []).flatMap((id) => texts(byId.get(id)));
  };
  const status = nodes.find((n) => n.role?.value === 'status');
  const lines = (status?.childIds || []).map((id) => texts(byId.get(id)).join(''));
  // The document reports itself focused too: the element is the other one.
  const focused = nodes.find((n) => prop(n, 'focused') && n.role?.value !== 'RootWebArea');
  return {
    live: status && prop(status, 'live'),
    atomic: status && prop(status, 'atomic'),
    region: lines.filter((l) => l),
    focus: focused ? `${focused.role?.value}: ${focused.name?.value}` : '',
  };
}

/// Sends what a screen reader's activation may send to the element of key: pointer events
/// claiming a point (client CSS px), then a click on the element itself.
function activate(page, key, [x, y], {pointers = true} = {}) {
  return page.evaluate(([key, x, y, pointers]) => {
    const el = document.querySelector(`#mirror [data-key="${key}"]`);
    const o = {clientX: x, clientY: y, bubbles: true, cancelable: true, composed: true,
               pointerId: 7, isPrimary: true, pointerType: 'mouse', button: 0};
    if (pointers) {
      el.dispatchEvent(new PointerEvent('pointerdown', o));
      el.dispatchEvent(new PointerEvent('pointerup', o));
    }
    el.dispatchEvent(new MouseEvent('click', {bubbles: true, cancelable: true, detail: 1,
                                              clientX: x, clientY: y}));
  }, [key, x, y, pointers]);
}

/// The focus ring's contrast around a box [x, y, w, h] (device px) of two pictures, without and
/// with the ring: at every 3 px along each side, the best ratio that any pixel on the line out
/// from the box (across every band of the ring, `reach` px) has against the same pixel without
/// the ring. Returns the worst of those lines, and how many pixels changed at all.
function ringContrast(before, after, [x, y, w, h], reach) {
  const lum = (img, i, j) => {
    const p = (j * img.width + i) * 4;
    return luminance(img.data[p] / 255, img.data[p + 1] / 255, img.data[p + 2] / 255);
  };
  const best = (points) => points.reduce((b, [i, j]) => {
    if (i < 0 || j < 0 || i >= after.width || j >= after.height) return b;
    return Math.max(b, ratio(lum(before, i, j), lum(after, i, j)));
  }, 1);
  const line = (i0, j0, di, dj) => Array.from({length: reach}, (_, k) => [i0 + di * k, j0 + dj * k]);
  let worst = 21, lines = 0;
  const x0 = Math.round(x), y0 = Math.round(y), x1 = Math.round(x + w), y1 = Math.round(y + h);
  for (let i = x0 + 4; i < x1 - 4; i += 3) {
    for (const l of [line(i, y0 - 1, 0, -1), line(i, y1, 0, 1)]) {
      if (l.every(([a, b]) => b >= 0 && b < after.height)) (worst = Math.min(worst, best(l)), lines++);
    }
  }
  for (let j = y0 + 4; j < y1 - 4; j += 3) {
    for (const l of [line(x0 - 1, j, -1, 0), line(x1, j, 1, 0)]) {
      if (l.every(([a]) => a >= 0 && a < after.width)) (worst = Math.min(worst, best(l)), lines++);
    }
  }
  return {worst, lines};
}

const clicks = (lines) => lines.filter((l) => l === CLICK).length;

export default [
  {
    name: 'Enter and Space by where the focus is, screen by screen; a key is pressed and released by one owner',
    timeout: 90000,
    async run(t) {
      const g = await t.game();
      const {page} = g;
      const kb = page.keyboard;
      await g.settle();
      // Each new screen puts the reader's focus on its heading, never on a button.
      assert.equal(await focusKey(page), 'start/bgTitle', 'focus on the title');

      // The title, the focus off the game: Enter goes down there and comes up on a button.
      await focusBody(page);
      let m = g.mark();
      await kb.down('Enter');
      await g.expectLines(m, [CLICK]);
      await page.evaluate(() => document.querySelector('#mirror [data-key="start/start"]').focus());
      await kb.up('Enter');
      m = await g.expectLines(m, [CLICK, 'trace: scene ques1 fade 200']);
      await g.settle();
      assert.equal(await focusOnScreen(page, 'ques1'), 'ques1/prompt', 'focus on question 1');

      // Question 1, the focus where the screen put it: Enter and Space are nobody's, held or not.
      m = g.mark();
      await kb.press('Enter');
      await kb.press('Space');
      await kb.down('Enter');
      for (let i = 0; i < 4; i++) await kb.down('Enter');  // auto-repeat
      await kb.up('Enter');
      await g.quiet(m, 400, 'Enter and Space on question 1 with the focus unshown');

      // A Tab shows the focus: then Space and Enter press the focused button, once.
      await tabTo(page, 'ques1/hint');
      m = g.mark();
      await kb.down('Space');
      await kb.down('Space');  // auto-repeat
      await kb.up('Space');
      await g.expectLines(m, [CLICK, 'trace: store hints hints 4']);
      await g.quiet(g.mark(), 300, 'a repeat after the hint');
      // A touch hides it again: Enter on the still focused button is the screen's (nothing).
      await g.tap([400, 60]);
      m = g.mark();
      await kb.press('Enter');
      await g.quiet(m, 400, 'Enter after a touch, focus unshown on a spent button');

      // A key held as the window loses the focus presses nothing and stays down for nobody.
      const {right, wrong} = bank[1];
      m = g.mark();
      await kb.down(String(wrong));
      await page.evaluate(() => window.dispatchEvent(new Event('blur')));
      await kb.up(String(wrong));
      await sleep(300);
      assert.deepEqual(g.since(m), [CLICK], 'a wrong answer held as the window lost the focus');
      // Nothing stays held: the right answer's key answers.
      m = g.mark();
      await kb.press(String(right));
      m = await g.expectLines(m, [CLICK, 'trace: scene next none', 'level: 1']);

      // The celebration: the focus on its heading; Enter is NEXT's once it is ready.
      assert.equal(await focusOnScreen(page, 'next'), 'next/text1', 'focus on the celebration');
      await g.waitLine('trace: say "Next is ready."', {from: m, timeout: 4000});
      // Held with repeats, the focus moved off the game before it comes up: NEXT once, and no
      // answer of question 2 after it.
      m = g.mark();
      await kb.down('Enter');
      for (let i = 0; i < 4; i++) await kb.down('Enter');
      await focusBody(page);
      await kb.up('Enter');
      await g.expectLines(m, [CLICK, 'trace: scene ques2 fade 500']);
      await g.faded();
      await g.settle();
      assert.equal(await focusOnScreen(page, 'ques2'), 'ques2/prompt', 'focus on question 2');
      await kb.press('Enter');
      await sleep(400);
      assert.equal(clicks(g.since(m)), 1, `clicks since NEXT: ${JSON.stringify(g.since(m))}`);
    },
  },
  {
    name: 'a click on an element presses its button once, whatever pointer events came before it',
    async run(t) {
      const g = await t.game();
      const {page} = g;
      await g.settle();
      // Pointer events at the corner, then the click: START, once, and no tap in the corner.
      let m = g.mark();
      await activate(page, 'start/start', [0, 0]);
      await g.expectLines(m, [CLICK, 'trace: scene ques1 fade 200']);
      await g.settle();
      // Pointer events that claim to be over SKIP, on HINT's element: HINT alone.
      m = g.mark();
      await activate(page, 'ques1/hint', g.css('SKIP'));
      await g.expectLines(m, [CLICK, 'trace: store hints hints 4']);
      await g.quiet(g.mark(), 400, 'after the activation of HINT');
      // A click with no pointer events before it, and a real mouse click: once each.
      m = g.mark();
      await activate(page, 'ques1/remove', [0, 0], {pointers: false});
      await g.expectLines(m, [CLICK, 'trace: store removes removes 4']);
      const {wrong} = bank[1];
      m = g.mark();
      await page.mouse.click(...g.css(`ANSWER${wrong}`));
      await g.waitLine('trace: say "Incorrect answer. Use a lifeline."', {from: m});
      await sleep(400);
      assert.deepEqual(g.since(m).filter((l) => !l.startsWith('trace: say')), [CLICK],
                       'the mouse click presses once');
      // A tap on NEXT, and the click a busy browser makes of that tap only once question 2 is
      // up, on the element now under it (answer D's): the same press, nothing more.
      m = g.mark();
      await g.press('SKIP', [CLICK]);
      await g.waitLine('trace: scene next none', {from: m});
      await g.next(2);
      await page.waitForFunction(() => document.querySelector('#mirror [data-key="ques2/answer4"]'));
      m = g.mark();
      const key = await page.evaluate(([x, y]) => {
        const el = document.elementFromPoint(x, y);
        el.dispatchEvent(new MouseEvent('click', {bubbles: true, cancelable: true, detail: 1,
                                                  clientX: x, clientY: y}));
        return el.dataset.key;
      }, g.css('NEXT'));
      assert.equal(key, 'ques2/answer4', 'answer D lies under NEXT');
      await g.quiet(m, 400, 'a late click of the tap on NEXT');
    },
  },
  {
    name: 'a screen reader reads what the last press said, each message once',
    timeout: 90000,
    async run(t) {
      const context = await t.phone();
      await context.addInitScript(() => localStorage.setItem('zorelle-trivia/skips', '{"skips":1}'));
      const g = await t.game({context});
      const {page} = g;
      const cdp = await context.newCDPSession(page);
      await cdp.send('Accessibility.enable');
      await g.settle();
      /// What the reader meets once the mirror has followed (a frame later): waits for the focus
      /// to be on something of screen.
      const after = async (screen) => {
        await focusOnScreen(page, screen);
        await sleep(150);
        return heard(cdp);
      };
      let h = await after('start');
      assert.equal(h.live, 'polite', 'the status region is polite');
      assert.notEqual(h.atomic, true, 'the status region reads what is added, not all of it');
      assert.deepEqual([h.region, h.focus], [[], 'heading: Zorelle Trivia'], 'the title');

      await g.start();
      h = await after('ques1');
      assert.match(h.focus, /^heading: Question 1 of 50: /, 'question 1: its heading');
      assert.deepEqual(h.region, [], 'question 1: the title\'s name is not read again');

      const {wrong} = bank[1];
      await g.press(`ANSWER${wrong}`, [CLICK]);
      await g.waitLine('trace: say "Incorrect answer. Use a lifeline."');
      h = await after('ques1');
      assert.deepEqual(h.region, ['Incorrect answer. Use a lifeline.'], 'a wrong answer');
      await g.press('REMOVE', [CLICK, 'trace: store removes removes 4']);
      h = await after('ques1');
      assert.equal(h.region.length, 1, `remove: one line, ${JSON.stringify(h.region)}`);
      assert.match(h.region[0], /^Removed: /, 'remove');

      // A skip and the celebration it opens: the skip in the region, the praise on the focus.
      const m = g.mark();
      await g.tap('SKIP');
      await g.waitLine(/^trace: say "Correct! /, {from: m});
      h = await after('next');
      // (On a busy machine NEXT may be ready by then: its message comes after.)
      assert.deepEqual(h.region.slice(0, 1), ['Skipped.'], 'a skip');
      assert.match(h.focus, /^heading: Correct! /, 'the celebration: its heading');
      await g.waitLine('trace: say "Next is ready."', {from: m, timeout: 4000});
      await sleep(150);
      h = await heard(cdp);
      assert.deepEqual(h.region, ['Skipped.', 'Next is ready.'], 'NEXT ready, added');

      // No skips left: the dialog says its message once, by the focus landing on it; Cancel
      // leaves nothing of it behind; opened again, it is read again, once.
      await g.next(2);
      h = await after('ques2');
      assert.deepEqual(h.region, [], 'question 2 after NEXT');
      for (const round of [1, 2]) {
        await g.press('SKIP', [CLICK, 'buy now']);
        await sleep(200);
        h = await heard(cdp);
        assert.match(h.focus, /^dialog: You are down to Zero! +Start Again\?\.\.\.$/, `dialog ${round}`);
        assert.deepEqual(h.region, [], `dialog ${round}: its message only once`);
        await g.press('CANCEL', [CLICK]);
        await sleep(200);
        h = await heard(cdp);
        assert.deepEqual(h.region, [], `after Cancel ${round}`);
      }
      const said = g.since(0).filter((l) => l.startsWith('trace: say "You are down'));
      assert.equal(said.length, 2, 'the dialog said each time it opened');
    },
  },
  {
    name: 'a reader\'s focus moves to the new heading before the button it pressed goes away',
    timeout: 90000,
    async run(t) {
      const context = await t.phone();
      await context.addInitScript(() => localStorage.setItem('zorelle-trivia/skips', '{"skips":1}'));
      // Each focus move of the page: where to, from which element, whether that element was
      // still in the page then, and how many of the game's elements had left the page by then.
      // A reader told of its place's removal (or of one like it) before the focus moves goes
      // silently to the new heading and never says it.
      await context.addInitScript(() => {
        window.__moves = [];
        window.__removed = 0;
        const count = (records) => {
          for (const r of records) {
            for (const n of r.removedNodes) window.__removed += n.dataset?.key ? 1 : 0;
          }
        };
        const watch = new MutationObserver(count);
        // What stays a moment longer keeps no name: a reader (or a search by name) finds no
        // button of the old screen where the new one may have the same.
        window.__gone = [];
        const going = new MutationObserver((records) => {
          for (const {target: el} of records) {
            window.__gone.push({key: el.dataset.key, name: el.textContent + (el.getAttribute('aria-label') || '')});
          }
        });
        document.addEventListener('DOMContentLoaded', () => {
          const mirror = document.getElementById('mirror');
          watch.observe(mirror, {childList: true, subtree: true});
          going.observe(mirror, {attributes: true, attributeFilter: ['data-gone'], subtree: true});
        });
        document.addEventListener('focusin', (e) => {
          count(watch.takeRecords());
          const from = e.relatedTarget;
          window.__moves.push({to: e.target.dataset?.key, from: from?.dataset?.key ?? null,
                               there: !!from?.isConnected, removed: window.__removed});
        }, true);
      });
      const g = await t.game({context});
      const {page} = g;
      const cdp = await context.newCDPSession(page);
      await cdp.send('Accessibility.enable');
      await g.start();
      const button = (name) => page.getByRole('button', {name, exact: typeof name === 'string'});
      const dialog = page.getByRole('dialog');
      // [the element pressed by Enter, the line the press ends with, where the focus must land
      // and how the reader then meets it]: an answer inside its group, NEXT, a lifeline, the
      // out-of-lifelines dialog opening over the lifeline pressed, and its Cancel.
      const steps = [
        [button(new RegExp(`^${'ABCD'[bank[1].right - 1]}: `)), 'level: 1', 'next/text1', /^heading: Correct! /],
        [button('Next'), 'trace: scene ques2 fade 500', 'ques2/prompt', /^heading: Question 2 of 50: /],
        [button(/^Skip/), 'level: 2', 'next/text1', /^heading: Correct! /],
        [button('Next'), 'trace: scene ques3 fade 500', 'ques3/prompt', /^heading: Question 3 of 50: /],
        [button(/^Skip/), 'buy now', null, /^dialog: You are down to Zero!/],
        [dialog.getByRole('button', {name: 'Cancel'}), CLICK, 'ques3/skip', /^button: Skip/],
      ];
      let last = g.mark();
      for (const [element, until, to, said] of steps) {
        if (to === 'ques2/prompt' || to === 'ques3/prompt') {
          await g.waitLine('trace: say "Next is ready."', {from: last, timeout: 4000});
        }
        const key = await element.getAttribute('data-key');
        await element.focus();
        const [moves, removed, gone] =
            await page.evaluate(() => [window.__moves.length, window.__removed, window.__gone.length]);
        last = g.mark();
        await page.keyboard.press('Enter');
        await g.waitLine(until, {from: last});
        // The focus moves as the new screen shows (halfway through a fade).
        const where = to ?? await dialog.getAttribute('data-key');
        await page.waitForFunction(([n, where]) => window.__moves.slice(n).some((m) => m.to === where),
                                   [moves, where], {timeout: 5000}).catch(() => {});
        const moved = await page.evaluate((n) => window.__moves.slice(n), moves);
        assert.deepEqual(moved.find((m) => m.to === where), {to: where, from: key, there: true, removed},
                         `${key}: the focus moved from the pressed element with it and all else still there: ` +
                             JSON.stringify(moved));
        if (until !== 'buy now') {
          const kept = await page.evaluate((n) => window.__gone.slice(n), gone);
          assert.ok(kept.some((k) => k.key === key), `${key}: kept a moment: ${JSON.stringify(kept)}`);
          assert.deepEqual(kept.filter((k) => k.name), [], `${key}: what was kept has no name`);
        }
        // Soon after, what went has gone, and the reader meets the new screen only.
        if (until !== 'buy now') {
          await page.locator(`#mirror [data-key="${key}"]`).waitFor({state: 'detached', timeout: 5000});
        }
        const h = await heard(cdp);
        assert.match(h.focus, said, `${key}: the reader's focus`);
        assert.ok(!h.region.some((l) => /^(Correct!|Question \d|You are down)/.test(l)),
                  `${key}: the screen's name is not also in the region: ${JSON.stringify(h.region)}`);
        await g.faded();
      }
    },
  },
  {
    name: 'the focus ring stands out 3:1 from everything it crosses, measured on the screen',
    timeout: 90000,
    async run(t) {
      const g = await t.game();
      const {page} = g;
      await g.settle();
      const box = (key) => page.evaluate((key) => {
        const r = document.querySelector(`#mirror [data-key="${key}"]`).getBoundingClientRect();
        return [r.left, r.top, r.width, r.height].map((v) => v * devicePixelRatio);
      }, key);
      // The ring lies 6 to 22 content units out from its button.
      const reach = Math.ceil(22 * g.screen.area.scale) + 3;
      const figures = [];
      const walk = async (screen, keys) => {
        const before = await g.picture();
        for (const key of keys) {
          await tabTo(page, key);
          await g.settle({quiet: 250});
          const {worst, lines} = ringContrast(before, await g.picture(key.replace('/', '-')),
                                              await box(key), reach);
          assert.ok(lines > 20, `${key}: the ring measured along ${lines} lines`);
          figures.push(`${key} ${worst.toFixed(2)}`);
        }
        // A touch hides the ring again, for the next screen's picture without it.
        await g.tap([400, 60]);
        await g.settle({quiet: 250});
      };
      await walk('start', ['start/start', 'start/email', 'start/text']);
      await page.evaluate(() => document.activeElement.blur());
      await g.start();
      await walk('ques1', ['ques1/answer1', 'ques1/answer2', 'ques1/answer3', 'ques1/answer4',
                          'ques1/skip', 'ques1/remove', 'ques1/hint']);
      await mkdir(OUTPUT, {recursive: true});
      await writeFile(path.join(OUTPUT, 'focus-ring.txt'), figures.join('\n') + '\n');
      for (const f of figures) {
        assert.ok(Number(f.split(' ')[1]) >= 3, `ring contrast below 3:1: ${figures.join(', ')}`);
      }
    },
  },
  {
    name: 'a pinch zooms, the zoomed view pans, a tap presses what is drawn under it, and the elements stay over the drawing',
    timeout: 60000,
    async run(t) {
      const g = await t.game();
      const {page} = g;
      const cdp = await page.context().newCDPSession(page);
      await g.settle();
      const view = () => page.evaluate(
          () => ({scale: visualViewport.scale, left: visualViewport.offsetLeft,
                  top: visualViewport.offsetTop}));
      /// Each button's element against where the game draws it (CSS px of the page), as the
      /// page lays out now.
      const offBy = async (names) => {
        await g.measure();
        const centres = await page.evaluate((keys) => keys.map((key) => {
          const r = document.querySelector(`#mirror [data-key="${key}"]`).getBoundingClientRect();
          return [r.left + r.width / 2, r.top + r.height / 2];
        }), Object.values(names));
        return Object.keys(names).map((name, i) => {
          const [x, y] = g.css(name);
          return Math.max(Math.abs(centres[i][0] - x), Math.abs(centres[i][1] - y));
        });
      };

      // Two fingers spread from 100 to 200 CSS px apart. (Input.synthesizePinchGesture's touch
      // pinch zooms no page at all in this headless Chromium, a plain one neither; its mouse
      // pinch zooms any page, touch handling or not: touch events it is.)
      let m = g.mark();
      await gesture(cdp, [[[145, 420], [95, 420]], [[245, 420], [295, 420]]], 4);
      await sleep(300);
      const zoomed = await view();
      assert.ok(zoomed.scale > 1.5, `a pinch zooms: scale ${zoomed.scale}`);
      assert.equal(clicks(g.since(m)), 0, 'a pinch presses nothing');
      // Panned by one finger, started where no button is drawn, until START is in view.
      const [x, y] = g.css('START');
      const inView = (v) => [x - v.left, y - v.top].every((d, i) => d > 10 &&
                                                          d * v.scale < [390, 844][i] - 10);
      let panned = zoomed;
      for (let i = 0; i < 4 && !inView(panned); i++) {
        await gesture(cdp, [[[195, 500], [195, 150]]]);
        await sleep(300);
        panned = await view();
      }
      assert.ok(panned.top > zoomed.top + 50, `the zoomed view pans: ${JSON.stringify([zoomed, panned])}`);
      assert.ok(!g.since(m).some((l) => l.startsWith('trace: scene')), 'the pan presses nothing');
      assert.ok(Math.max(...await offBy({START: 'start/start'})) <= 1, 'START\'s element, zoomed');
      // A tap where START is drawn in the zoomed view presses it. (The protocol's touch points
      // are CSS px from the zoomed view's corner, not scaled by the zoom.)
      assert.ok(inView(panned), `START in the zoomed view: ${JSON.stringify(panned)}`);
      const onScreen = [x - panned.left, y - panned.top];
      m = g.mark();
      await page.touchscreen.tap(...onScreen);
      await g.expectLines(m, [CLICK, 'trace: scene ques1 fade 200']);
      await g.settle();

      // The page's own zoom changed on an open screen: the elements follow what is drawn.
      const names = {ANSWER1: 'ques1/answer1', ANSWER4: 'ques1/answer4', SKIP: 'ques1/skip',
                     HINT: 'ques1/hint'};
      for (const zoom of ['2', '0.5', '1']) {
        await page.evaluate((z) => { document.documentElement.style.zoom = z; }, zoom);
        // The page hears of the new size at its next rendering step; the game then draws and
        // places the elements anew.
        await g.renderingStep();
        await g.settle();
        const off = await offBy(names);
        assert.ok(Math.max(...off) <= 1.5, `elements off what is drawn at zoom ${zoom}: ${off}`);
      }
    },
  },
];

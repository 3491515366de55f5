// One page of the game in a phone context: its console lines as they come, taps on named buttons
// in content units, and waits on what the game says or draws. The page is only ever read
// through evaluate; every input is a real touch.
import assert from 'node:assert/strict';
import {mkdir, writeFile} from 'node:fs/promises';
import path from 'node:path';

import {decode} from './images.mjs';
import {contentArea, points} from './layout.mjs';
import {OUTPUT} from './paths.mjs';

/// The phone every test plays on.
export const PHONE = {
  viewport: {width: 390, height: 844},
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true,
};

/// The address every test opens unless it says otherwise: trace lines on, a fixed praise line.
export const QUERY = '?trace&seed=7';

/// How long new buttons take no touch after they appear (kUnseenTouchGuard in the game), so that
/// the tap that brought them never lands on them.
export const GUARD = 450;

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

export class Game {
  /// page: a Playwright page not yet navigated; sink: {errors, warnings} of the running test.
  constructor(page, sink, url) {
    this.page = page;
    this.url = url;
    this.lines = [];
    this.loaded = 0;  // the mark of the first line of the page as last loaded
    this.waiters = new Set();
    page.on('console', (m) => {
      const type = m.type(), text = m.text();
      if (type === 'error') sink.errors.push(`console error: ${text}`);
      if (type === 'warning') sink.warnings.push(text);
      // When the page printed it, which can be well before it reaches us on a busy machine.
      this.lines.push({type, text, at: m.timestamp()});
      for (const w of this.waiters) w();
    });
    page.on('pageerror', (e) => sink.errors.push(`page error: ${e.message}`));
  }

  /// Opens the game at query and waits until it can be played: the title screen's first frame
  /// drawn and question 1's files in, so that a press goes through at once (with until
  /// 'frame': the first frame only, question 1's files perhaps still on their way; with
  /// 'title': the title as the page paints it before the game's code runs).
  async open(query = QUERY, until = 'ready') {
    this.loaded = this.mark();
    await this.page.goto(this.url + query);
    if (until === 'title') return this.title();
    await this.ready();
    if (until === 'ready') await this.playable();
  }

  /// Reloads and waits until the game can be played again (until, as for open); returns the
  /// mark of the first new line.
  async reload(until = 'ready') {
    const from = this.mark();
    this.loaded = from;
    await this.page.reload();
    await this.ready();
    if (until === 'ready') await this.playable();
    return from;
  }

  /// Waits for the game's first frame.
  async ready() {
    await this.page.waitForFunction(
        () => document.documentElement.dataset.ready === 'true', null, {timeout: 20000});
    await this.measure();
  }

  /// Waits until question 1's files are in: until then a press waits on the loading state,
  /// for as long as a busy machine takes to fetch and decode them (seconds, with many pages).
  async playable() {
    await this.page.waitForFunction(() => Module.zorelle.questionReady, null, {timeout: 30000});
  }

  /// Waits until the title is on the screen, painted by the page or by the game; returns which
  /// ('poster' or 'game').
  async title() {
    await this.page.waitForFunction(
        () => document.documentElement.dataset.title, null, {timeout: 20000});
    await this.measure();
    return this.page.evaluate(() => document.documentElement.dataset.title);
  }

  /// Reads where the game's canvas is and how big, for taps and pictures.
  async measure() {
    const s = await this.page.evaluate(() => {
      const c = document.getElementById('screen');
      const r = c.getBoundingClientRect();
      return {left: r.left, top: r.top, cssW: r.width, w: c.width, h: c.height};
    });
    this.screen = {...s, area: contentArea(s.w, s.h)};
    this.points = points(this.screen.area.width, this.screen.area.height);
  }

  /// A content point (or a named button) to the CSS pixels of the page.
  css(at) {
    const [x, y] = typeof at === 'string' ? this.points[at] : at;
    const {left, top, cssW, w, area} = this.screen;
    const dpr = w / cssW;
    return [
      left + (area.offsetX + x * area.scale) / dpr, top + (area.offsetY + y * area.scale) / dpr
    ];
  }

  /// One real tap at a named button or a content point.
  async tap(at) {
    const [x, y] = this.css(at);
    await this.page.touchscreen.tap(x, y);
  }

  /// The index the next console line will get.
  mark() { return this.lines.length; }

  /// The log lines from one mark to another as the page printed them, each {text, at: the game's
  /// own time in ms, frames: frames drawn by then}: times as the rules keep them, however late a
  /// busy machine let the page run (pages opened with ?trace, lines of the page as last loaded).
  async timed(from, to = this.mark()) {
    const printed = await this.page.evaluate(() => Module.zorelle.printed);
    const logs = (mark) => this.lines.slice(this.loaded, mark).filter((l) => l.type === 'log');
    const got = printed.slice(logs(from).length, logs(to).length);
    assert.deepEqual(got.map((p) => p.text), logs(to).slice(logs(from).length).map((l) => l.text),
                     'the lines the page printed against its console');
    return got;
  }

  /// The texts of the console lines from a mark on (logs only: the game's own lines).
  since(from) { return this.lines.slice(from).filter((l) => l.type === 'log').map((l) => l.text); }

  /// Waits for a log line equal to text (or matching a RegExp) at or after from; returns the
  /// index just after it, so that waits can be chained in order.
  waitLine(want, {from = 0, timeout = 5000} = {}) {
    const matches = (t) => (want instanceof RegExp ? want.test(t) : t === want);
    const find = () => {
      for (let i = from; i < this.lines.length; i++) {
        if (this.lines[i].type === 'log' && matches(this.lines[i].text)) return i + 1;
      }
      return -1;
    };
    return new Promise((resolve, reject) => {
      const check = () => {
        const i = find();
        if (i < 0) return;
        this.waiters.delete(check);
        clearTimeout(timer);
        resolve(i);
      };
      const timer = setTimeout(async () => {
        this.waiters.delete(check);
        // Whether the page still holds presses back (question 1's files not in yet), so that a
        // failure says if a press was waiting or was lost.
        const page = await this.page.evaluate(() => window.Module && Module.zorelle && {
          questionReady: Module.zorelle.questionReady,
          loading: getComputedStyle(document.getElementById('loading')).display !== 'none',
        }).catch(() => null);
        const late = find() >= 0 ? ' (it came while the page was asked why)' : '';
        reject(new Error(
            `no console line ${want} within ${timeout} ms${late}; lines since: ` +
            JSON.stringify(this.since(from)) + (page ? `; the page: ${JSON.stringify(page)}` : '')));
      }, timeout);
      this.waiters.add(check);
      check();
    });
  }

  /// Waits until no frame has been drawn for quiet ms (the game draws nothing on a settled
  /// screen), none is asked for, and the last one had every picture it asked for: a page a
  /// busy machine starves of frames can go that long without one in the middle of a fade or
  /// after a resize, and a picture still decoding (after a lost context, say) is drawn when it
  /// arrives, which a busy machine takes its time over.
  async settle({quiet = 400, timeout = 10000} = {}) {
    const end = Date.now() + timeout;
    const look = () => this.page.evaluate(() => (window.Module && Module.zorelle ?
        [Module.zorelle.framesDrawn, !!(Module.zorelle.waiting || Module.zorelle.framePending)] :
        [0, false]));
    let [last] = await look(), since = Date.now();
    while (Date.now() < end) {
      await sleep(100);
      const [now, waiting] = await look();
      if (now !== last || waiting) {
        last = now;
        since = Date.now();
      } else if (Date.now() - since >= quiet) {
        return now;
      }
    }
    throw new Error(`the screen kept drawing for ${timeout} ms`);
  }

  /// Resolves after the page's next rendering step, where it reports media-query changes and
  /// the canvas's new size (however long a busy machine takes to get there).
  renderingStep() {
    return this.page.evaluate(
        () => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0))));
  }

  frames() {
    return this.page.evaluate(
        () => window.Module && Module.zorelle ? Module.zorelle.framesDrawn : 0);
  }

  /// Waits for the last of want, then asserts that the log lines from the mark up to it are
  /// exactly want. Returns the index after the last.
  async expectLines(from, want, {timeout = 5000} = {}) {
    const end = await this.waitLine(want.at(-1), {from, timeout});
    // The spoken messages (`trace: say`) are checked where a list names one of them; the
    // status region's own test follows them over a whole round.
    const spoken = want.some((t) => t.startsWith('trace: say '));
    const got = this.lines.slice(from, end)
                    .filter((l) => l.type === 'log' && (spoken || !l.text.startsWith('trace: say ')))
                    .map((l) => l.text);
    assert.deepEqual(got, want, `console lines since the mark`);
    return end;
  }

  /// Asserts that nothing is printed for ms from the mark on: a touch that does nothing.
  async quiet(from, ms, what) {
    await sleep(ms);
    // A message of an earlier press may still be on its way; the status region's test has them.
    const printed = this.since(from).filter((t) => !t.startsWith('trace: say '));
    assert.deepEqual(printed, [], `${what}: lines printed`);
  }

  /// One tap, and the lines it must print, exactly; returns the index after them.
  async press(at, want, options) {
    const from = this.mark();
    await this.tap(at);
    return this.expectLines(from, want, options);
  }

  /// Taps each point in turn and asserts that nothing is printed for ms after.
  async pressNothing(ats, ms, what) {
    const from = this.mark();
    for (const at of [].concat(ats)) await this.tap(at);
    await this.quiet(from, ms, what);
  }

  /// A picture of the page, decoded (device pixels); with a name, also kept as
  /// build-web/test-output/moments/NAME.png for a person to look at.
  async picture(name) {
    const bytes = await this.page.screenshot();
    if (name) {
      await mkdir(path.join(OUTPUT, 'moments'), {recursive: true});
      await writeFile(path.join(OUTPUT, 'moments', `${name}.png`), bytes);
    }
    return decode(bytes);
  }

  /// A rectangle in content units [x, y, w, h] as device pixels of picture().
  px([x, y, w, h]) {
    const {left, top, cssW, w: pw, area} = this.screen;
    const dpr = pw / cssW;
    return [
      left * dpr + area.offsetX + x * area.scale, top * dpr + area.offsetY + y * area.scale,
      w * area.scale, h * area.scale
    ];
  }

  /// The three lifeline boxes as localStorage holds them.
  boxes() {
    return this.page.evaluate(() => Object.fromEntries([
      'skips', 'removes', 'hints'
    ].map((b) => [b, localStorage.getItem('zorelle-trivia/' + b)])));
  }

  /// From the title: START, then question 1 faded in and settled. Returns the mark after it.
  async start(from = this.mark()) {
    await this.tap('START');
    const i = await this.waitLine('trace: scene ques1 fade 200', {from});
    await this.settle();
    await this.faded();
    return i;
  }

  /// On a celebration: waits until NEXT is live (2 s after the celebration began, by the time the
  /// page printed its scene line), taps it and waits for question q to fade in (for up to
  /// timeout ms: longer where the question's files must be fetched first). Returns the mark
  /// after the scene line.
  async next(q, {timeout = 5000} = {}) {
    const began = this.lines.findLast((l) => l.text === 'trace: scene next none');
    if (!began) throw new Error('NEXT asked for with no celebration begun');
    const wait = began.at + 2150 - Date.now();
    if (wait > 0) await sleep(wait);
    const from = this.mark();
    await this.tap('NEXT');
    const i = await this.waitLine(`trace: scene ques${q} fade 500`, {from, timeout});
    await this.faded();
    return i;
  }

  /// Waits until the last fade printed has ended (touches during a fade are ignored) and the
  /// new screen's buttons take touches (GUARD after they appear), by the time the page printed
  /// its scene line.
  async faded() {
    const fade = this.lines.findLast((l) => /^trace: scene \S+ fade \d+$/.test(l.text));
    if (fade) await sleep(fade.at + Number(fade.text.split(' ').pop()) + GUARD + 100 - Date.now());
  }
}

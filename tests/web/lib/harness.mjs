// What one test gets: phone contexts in the shared browser (or a browser of its own on a
// profile folder), game pages whose errors and warnings it collects, and, when it fails,
// pictures of every page it had open.
import {mkdir, writeFile} from 'node:fs/promises';
import path from 'node:path';
import {chromium} from 'playwright-core';

import {Game, PHONE, QUERY} from './game.mjs';
import {CHROMIUM, OUTPUT} from './paths.mjs';

export class TestContext {
  constructor({browser, url, name}) {
    this.browser = browser;
    this.url = url;
    this.name = name;
    this.errors = [];
    this.warnings = [];
    this.contexts = new Set();
    this.games = [];
  }

  /// A fresh phone context in the shared browser: its own storage, nothing cached; options are
  /// added to the phone's (say, the media features it reports).
  async phone(options = {}) {
    const context = await this.browser.newContext({...PHONE, ...options});
    this.contexts.add(context);
    return context;
  }

  /// A phone browser on a profile folder that outlives it (close it with close()).
  async persistent(userDataDir) {
    const context =
        await chromium.launchPersistentContext(userDataDir, {...PHONE, executablePath: CHROMIUM});
    this.contexts.add(context);
    return context;
  }

  /// The game opened in a new page of context (a fresh phone context when none is given),
  /// once it can be played: its first frame drawn and question 1's files in (until: 'frame',
  /// once its first frame is drawn; 'title', once the title is on the screen at all).
  async game({context, query = QUERY, until = 'ready'} = {}) {
    context ??= await this.phone();
    const blank = context.pages().find((p) => p.url() === 'about:blank' && !p.__used);
    const page = blank || await context.newPage();
    page.__used = true;
    const game = new Game(page, this, this.url);
    this.games.push(game);
    await game.open(query, until);
    return game;
  }

  async close(context) {
    this.contexts.delete(context);
    await context.close();
  }

  async closeAll() {
    await Promise.allSettled([...this.contexts].map((c) => c.close()));
    this.contexts.clear();
  }

  /// Saves a picture and the console lines of every page still open, for a failed test.
  async saveFailure() {
    await mkdir(OUTPUT, {recursive: true});
    const slug = this.name.replace(/[^a-z0-9]+/gi, '-').replace(/^-|-$/g, '').toLowerCase();
    const saved = [];
    let n = 0;
    for (const game of this.games) {
      n++;
      const base = path.join(OUTPUT, `${slug}-${n}`);
      await writeFile(
          `${base}.log`, game.lines.map((l) => `${l.type}: ${l.text}`).join('\n') + '\n');
      if (game.page.isClosed()) continue;
      try {
        await game.page.screenshot({path: `${base}.png`, timeout: 5000});
        saved.push(`${base}.png`);
      } catch {
        // A page that cannot be pictured any more still has its log.
      }
    }
    return saved;
  }
}

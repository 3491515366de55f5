// 4. Frames over 10 s on a settled question screen: the game's own count (framesDrawn) and the
// animation-frame callbacks the page ran; floor: the plain title page redrawing on every
// animation frame, over the same 10 s.
import {board, countFrames, phoneContext, sleep, waitReady} from '../phone.mjs';
import {row} from '../table.mjs';

export async function idle({browser, repo, gameServer, plainServer, loopAddress, seconds}) {
  const gameContext = await phoneContext(browser), plainContext = await phoneContext(browser);
  try {
    const game = await gameContext.newPage(), plain = await plainContext.newPage();
    await game.addInitScript(countFrames);
    await plain.addInitScript(countFrames);
    await game.goto(gameServer.url);
    await plain.goto(plainServer.url + loopAddress);
    await Promise.all([waitReady(game), waitReady(plain)]);
    const b = await board(game, repo);
    await b.tap(b.points.START);
    // The press, the 200 ms fade, and the question screen's first frames.
    await sleep(2500);
    const count = (page) =>
        page.evaluate(() => ({
                        drawn: window.Module && Module.zorelle ? Module.zorelle.framesDrawn : 0,
                        raf: window.__rafCalls,
                      }));
    const [g0, p0] = [await count(game), await count(plain)];
    await sleep(seconds * 1000);
    const [g1, p1] = [await count(game), await count(plain)];
    const drawn = g1.drawn - g0.drawn, raf = g1.raf - g0.raf, loop = p1.raf - p0.raf;
    const show = (v) => String(v);
    return {
      rows: [
        row(`4. frames drawn in ${seconds} s, question screen`, drawn, loop, show, '0', drawn === 0,
            3),
        row(`4. animation frames run in ${seconds} s`, raf, loop, show, '0', raf === 0, 3),
      ],
      notes:
          [`idle: ${g0.drawn} frames drawn from navigation to the settled question screen ` +
           '(START tapped, 2.5 s); floor: a plain page redrawing the title images on every ' +
           'animation frame, in the same seconds'],
    };
  } finally {
    await gameContext.close();
    await plainContext.close();
  }
}

// The contrast of a picture's texts, measured off the test runner's own thread: decoding a phone's
// screenshot and going over its texts takes the better part of a second, which on the runner's
// thread would hold up every other test's timers and the browser's messages meanwhile.
import {parentPort} from 'node:worker_threads';

import {worstAround} from './contrast.mjs';
import {decode} from './images.mjs';

parentPort.on('message', ({id, bytes, texts}) => {
  try {
    const img = decode(Buffer.from(bytes));
    parentPort.postMessage({id, ratios: texts.map(({box, colour}) => worstAround(img, box, colour))});
  } catch (e) {
    parentPort.postMessage({id, error: e.message});
  }
});

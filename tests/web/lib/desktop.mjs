// The desktop game run headless, the reference the web build is held to.
import {execFile} from 'node:child_process';
import {existsSync} from 'node:fs';
import {mkdir, mkdtemp, readdir, readFile, rm, writeFile} from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';

import {DESKTOP} from './paths.mjs';

/// Runs build/zorelle --headless with a script in a fresh data folder holding `files` (name ->
/// text). Returns its standard output's lines, the data folder's files afterwards, and the
/// bytes of every PNG the script shot (by the name given to `shot`). env: more variables for it.
export async function runDesktop({args = [], script = '', files = {}, shots = [], env = {}} = {}) {
  if (!existsSync(DESKTOP)) throw new Error(`no desktop build at ${DESKTOP}`);
  const dir = await mkdtemp(path.join(os.tmpdir(), 'zorelle-desktop-'));
  try {
    const data = path.join(dir, 'data');
    await writeFile(path.join(dir, 'script'), script.replaceAll('@DIR@', dir));
    await mkdir(data);
    for (const [name, text] of Object.entries(files)) await writeFile(path.join(data, name), text);
    const stdout = await new Promise((resolve, reject) => {
      execFile(
          DESKTOP,
          ['--headless', '--data-dir', data, '--script', path.join(dir, 'script'), ...args],
          {env: {...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy', ...env}},
          (error, out, err) =>
              error ? reject(new Error(`${DESKTOP}: ${error.message} ${err}`)) : resolve(out));
    });
    const after = {};
    for (const name of await readdir(data))
      after[name] = await readFile(path.join(data, name), 'utf8');
    const pictures = {};
    for (const name of shots) pictures[name] = await readFile(path.join(dir, name));
    return {lines: stdout.split('\n').filter((l) => l !== ''), files: after, pictures};
  } finally {
    await rm(dir, {recursive: true, force: true});
  }
}

// Where the built things are, from the repository's root.
import path from 'node:path';
import {fileURLToPath} from 'node:url';

export const REPO = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
export const SITE = process.env.ZORELLE_SITE || path.join(REPO, 'build-web/site');
export const OUTPUT = path.join(REPO, 'build-web/test-output');
export const DESKTOP = path.join(REPO, 'build/zorelle');
export const CHROMIUM = process.env.ZORELLE_CHROMIUM || '/usr/lib/chromium/chromium';

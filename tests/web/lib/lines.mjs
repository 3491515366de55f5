// Console lines the tests expect, as docs/desktop.md's "Console lines" gives them.

/// What a first start-up on an empty profile prints: every count absent, then stored as 5.
export const FIRST_START = [
  'Skips: none',
  'Removes: none',
  'Hints: none',
  'trace: store skips skips 5',
  'Skips: 5 (default)',
  'trace: store removes removes 5',
  'Removes: 5 (default)',
  'trace: store hints hints 5',
  'Hints: 5 (default)',
  'trace: advert init "vungle" "123456789"',
  'trace: scene start none',
];

/// The celebration's cheer, 100 ms after the celebration appears.
export const CHEER = [
  'trace: channel 16 volume 0.2',
  'trace: sound cheers channel 16',
  'trace: channel 16 cap 4000',
  'trace: channel 16 fade 4000',
];

// The keyboard in the browser: keys by their place, a key that comes up with a modifier held,
// and Esc, which a page cannot act on.
export default [
  {
    name: 'a key released while Ctrl is held comes up, and the game plays on',
    async run(t) {
      const g = await t.game();
      await g.start();
      const m = g.mark();
      await g.page.keyboard.down('h');
      await g.expectLines(m, ['trace: sound click', 'trace: store hints hints 4']);
      await g.page.keyboard.down('Control');
      await g.page.keyboard.up('h');
      await g.page.keyboard.up('Control');
      // Nothing is left held: a touch presses as ever.
      await g.press('REMOVE', ['trace: sound click', 'trace: store removes removes 4']);
    },
  },
  {
    name: 'letters go by their place on the keyboard, whatever the layout types there',
    async run(t) {
      const g = await t.game();
      await g.start();
      // A Russian layout types 'р' where a US one types 'h'.
      const key = (type) => g.page.evaluate((type) => {
        document.dispatchEvent(
            new KeyboardEvent(type, {key: 'р', code: 'KeyH', bubbles: true, cancelable: true}));
      }, type);
      const m = g.mark();
      await key('keydown');
      await key('keyup');
      await g.expectLines(m, ['trace: sound click', 'trace: store hints hints 4']);
    },
  },
  {
    name: 'Esc prints nothing: a page does not quit',
    async run(t) {
      const g = await t.game();
      await g.settle();
      const m = g.mark();
      await g.page.keyboard.press('Escape');
      await g.quiet(m, 500, 'Esc on the title');
      await g.press('START', ['trace: sound click', 'trace: scene ques1 fade 200']);
    },
  },
];

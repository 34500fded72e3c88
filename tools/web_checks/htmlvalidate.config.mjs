// html-validate's recommended rules, as the built sites must pass them; each
// rule turned off says why.
export default {
  extends: ["html-validate:recommended"],
  rules: {
    // A page's own formatting from the page editor (a table's border and
    // width, a picture's size) is the owner's and is written on its element;
    // pages without such formatting carry none.
    "no-inline-style": "off",
    // Tables are written as the page document holds them, rows straight in
    // the table: the HTML parser supplies the tbody, as html-validate's own
    // content model and every browser accept.
    "prefer-tbody": "off",
  },
};

// The reference AVL tree of the page's tests, built by the textbook
// insertion, apart from the suite's own code.

// The AVL tree of `keys` after each insertion, by the textbook insertion: an
// equal key ignored, every node with its height (a leaf 1) and its balance
// factor (the right height less the left).
export function avlTrees(keys) {
  const height = (n) => (n ? n.height : 0);
  const fix = (n) => ((n.height = 1 + Math.max(height(n.left), height(n.right))), n);
  const lift = (n, side, other) => {
    const c = n[side];
    n[side] = c[other];
    c[other] = fix(n);
    return fix(c);
  };
  const insert = (n, key) => {
    if (!n) return { key, left: null, right: null, height: 1 };
    if (key === n.key) return n;
    if (key < n.key) n.left = insert(n.left, key);
    else n.right = insert(n.right, key);
    fix(n);
    const balance = height(n.right) - height(n.left);
    if (balance > 1) {
      if (height(n.right.left) > height(n.right.right)) n.right = lift(n.right, 'left', 'right');
      return lift(n, 'right', 'left');
    }
    if (balance < -1) {
      if (height(n.left.right) > height(n.left.left)) n.left = lift(n.left, 'right', 'left');
      return lift(n, 'left', 'right');
    }
    return n;
  };
  const trees = [];
  let root = null;
  for (const key of keys) {
    root = insert(root, key);
    const list = [];
    const walk = [];
    for (let n = root, d = 0; n !== null || walk.length > 0; ) {
      while (n !== null) {
        walk.push([n, d]);
        n = n.left;
        ++d;
      }
      [n, d] = walk.pop();
      list.push({ text: `${n.key}@${d}`, height: n.height, factor: height(n.right) - height(n.left) });
      n = n.right;
      ++d;
    }
    trees.push(list);
  }
  return trees;
}

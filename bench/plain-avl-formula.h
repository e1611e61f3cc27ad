/* The AVL tree whose rotations work the new balance factors out from the old
 * ones by formula, written plainly in C for the comparisons: one malloc per
 * node, recursive insertion with the growth report, a key already present is
 * not inserted. Included by avl-inorder.c and nearest-traverse-plain.c. */
#include <stdio.h>
#include <stdlib.h>

typedef struct Cvor {
  int key;
  struct Cvor *left, *right;
  int balance;
} Cvor;

static Cvor *kreiraj(int key) {
  Cvor *n = malloc(sizeof *n);
  if (n == NULL) {
    printf("greska pri alokaciji\n");
    exit(1);
  }
  n->key = key;
  n->left = n->right = NULL;
  n->balance = 0;
  return n;
}

static void l_rotacija(Cvor **L) {
  Cvor *x = *L, *y = x->right;
  int X = x->balance, Y = y->balance;
  x->right = y->left;
  y->left = x;
  *L = y;
  x->balance = X - 1 - (Y > 0 ? Y : 0);
  y->balance = Y - 1 + (x->balance < 0 ? x->balance : 0);
}

static void d_rotacija(Cvor **L) {
  Cvor *x = *L, *y = x->left;
  int X = x->balance, Y = y->balance;
  x->left = y->right;
  y->right = x;
  *L = y;
  x->balance = X + 1 - (Y < 0 ? Y : 0);
  y->balance = Y + 1 + (x->balance > 0 ? x->balance : 0);
}

static void ld_rotacija(Cvor **L) {
  l_rotacija(&(*L)->left);
  d_rotacija(L);
}

static void dl_rotacija(Cvor **L) {
  d_rotacija(&(*L)->right);
  l_rotacija(L);
}

static int dodajCvor(Cvor **L, int key) {
  Cvor *x = *L;
  int d;
  if (x == NULL) {
    *L = kreiraj(key);
    return 1;
  }
  if (key == x->key) return 0;
  d = key < x->key ? -dodajCvor(&x->left, key) : dodajCvor(&x->right, key);
  x->balance += d;
  if (d == 0 || x->balance == 0) return 0;
  if (x->balance <= -2) {
    if (x->left->balance < 0) d_rotacija(L);
    else ld_rotacija(L);
    return 0;
  }
  if (x->balance >= 2) {
    if (x->right->balance > 0) l_rotacija(L);
    else dl_rotacija(L);
    return 0;
  }
  return 1;
}

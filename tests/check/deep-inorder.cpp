// A deliberately wrong tree-inorder for tree-check's tests: it inserts and
// lists by recursion, on a thread with a small stack, and each call takes a
// few hundred bytes of it, so a chain of a few dozen keys overflows the stack
// and kills the process. Shorter chains and balanced trees it answers as
// tree-inorder does, reading and writing through the toolkit as it does.
#include <cstdint>
#include <pthread.h>

#include "toolkit/io.hpp"
#include "toolkit/lists.hpp"

namespace {

struct Node {
  std::int32_t key;
  Node* left = nullptr;
  Node* right = nullptr;
};

// The padding makes each call's frame large; volatile keeps it there.
Node* insert(Node* node, std::int32_t key) {
  volatile char pad[400];
  pad[0] = 0;
  if (node == nullptr) return new Node{key};
  if (key < node->key) node->left = insert(node->left, key);
  if (key > node->key) node->right = insert(node->right, key);
  return node + pad[0];
}

void list(const Node* node) {
  volatile char pad[400];
  pad[0] = 0;
  if (node == nullptr) return;
  list(node->left);
  tk::out.print(node->key + pad[0], ' ');
  list(node->right);
}

void* run(void*) {
  Node* root = nullptr;
  tk::readCountedList([&](std::int32_t key) { root = insert(root, key); });
  list(root);
  tk::out.flush();
  return nullptr;
}

} // namespace

int main() {
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, 16384);
  pthread_t thread;
  if (pthread_create(&thread, &attr, run, nullptr) != 0) return 1;
  pthread_join(thread, nullptr);
  return 0;
}

// Helpers shared by the unit tests: the nodes a test owns, trees written out
// as text by code that shares nothing with the toolkit, and
// standard input and output redirected to strings.
#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "toolkit/io.hpp"

namespace fixture {

// Records owned by a test, made zeroed and freed at its end; they never move.
// `made()` counts them.
template <class N> class Nodes {
public:
  N* tryAllocate() { return &store_.emplace_back(); }
  // A new leaf: the key, both links empty, every other field zero.
  N* leaf(std::int32_t key) {
    N* n = tryAllocate();
    n->key = key;
    return n;
  }
  auto maker() {
    return [this](std::int32_t key) { return leaf(key); };
  }
  std::size_t made() const { return store_.size(); }

private:
  std::deque<N> store_;
};

// "key(left,right)" with "-" for an empty link; a leaf is just its key.
template <class N> std::string shape(const N* n) {
  if (n == nullptr) return "-";
  if (n->left == nullptr && n->right == nullptr) return std::to_string(n->key);
  return std::to_string(n->key) + "(" + shape(n->left) + "," + shape(n->right) + ")";
}

// Runs `body` with standard output going to a temporary file and gives back
// everything the toolkit printed.
inline std::string captureOutput(const std::function<void()>& body) {
  tk::out.flush();
  std::FILE* file = std::tmpfile();
  int saved = dup(1);
  dup2(fileno(file), 1);
  body();
  tk::out.flush();
  dup2(saved, 1);
  close(saved);
  std::string text;
  std::rewind(file);
  for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
  std::fclose(file);
  return text;
}

// Runs `body` with standard input reading `text` from a temporary file.
inline void withInput(const std::string& text, const std::function<void()>& body) {
  std::FILE* file = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), file);
  std::rewind(file);
  int saved = dup(0);
  dup2(fileno(file), 0);
  body();
  dup2(saved, 0);
  close(saved);
  std::fclose(file);
}

} // namespace fixture

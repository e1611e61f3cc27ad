// Helpers shared by the unit tests: the nodes a test owns, trees written out
// as text by code that shares nothing with the toolkit, and
// standard input and output redirected to strings.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "support/nodes.hpp"
#include "toolkit/io.hpp"

namespace fixture {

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

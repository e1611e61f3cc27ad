// Replays a fuzz target's corpus, each input once, as libFuzzer's -runs=0 does
// in the native fuzz build: the driver of the fuzz targets compiled for
// WebAssembly, where libFuzzer does not run.
//
//   corpus-replay FOLDER
//
// runs LLVMFuzzerTestOneInput on every file in FOLDER (a folder the WASI host
// gives the module) and ends with status 0 after printing how many it ran; a
// mismatch stops the run in the target itself. A folder that cannot be read,
// or that holds no input, ends the run with status 2.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <dirent.h>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

bool readFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  bytes.clear();
  std::uint8_t chunk[4096];
  std::size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0)
    bytes.insert(bytes.end(), chunk, chunk + got);
  const bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  DIR* folder = opendir(argv[1]);
  if (!folder) {
    std::perror(argv[1]);
    return 2;
  }
  std::size_t runs = 0;
  std::vector<std::uint8_t> bytes;
  while (const dirent* entry = readdir(folder)) {
    if (entry->d_name[0] == '.') continue;
    const std::string path = std::string(argv[1]) + "/" + entry->d_name;
    if (!readFile(path, bytes)) {
      std::perror(path.c_str());
      return 2;
    }
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    ++runs;
  }
  closedir(folder);
  std::printf("%zu inputs replayed\n", runs);
  return runs > 0 ? 0 : 2;
}

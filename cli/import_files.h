// The temporary files of the holiday import: ".NAME.import-XXXXXX" beside the table NAME, where
// the new table is built before it is renamed over the old one.
//
// An import holds an exclusive flock on its file for as long as it runs, so a file that can
// be locked belongs to no live import: a killed import's leftover, which the next import
// removes. The lock is the proof, never the file's age.
#pragma once

#include <string>
#include <vector>

namespace cli {

// A temporary file beside `target`, created empty and locked until the object ends.
class ImportFile {
 public:
  ImportFile() = default;
  ImportFile(const ImportFile &) = delete;
  ImportFile &operator=(const ImportFile &) = delete;
  ~ImportFile();

  // Creates the file; returns why it cannot, or "".
  std::string Create(const std::string &target);
  const std::string &path() const { return path_; }
  int fd() const { return fd_; }

 private:
  std::string path_;
  int fd_ = -1;
};

// The names of the temporary files beside `target` (a link followed) that no live import
// holds, and of journals whose temporary file is gone.
std::vector<std::string> StaleImportFiles(const std::string &target);

// Removes the files of StaleImportFiles, each after taking its lock.
void RemoveStaleImportFiles(const std::string &target);

}  // namespace cli

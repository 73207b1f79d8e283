// What libpelmira.so publishes: the pelmira_* entry points and nothing else, so that no
// caller reaches a routine, the private ynSetupArray or any C++ symbol except by name
// through pelmira_call.
#include <dlfcn.h>
#include <elf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const char *LibraryPath() {
  return std::getenv("PELMIRA_LIBRARY");
}

template <typename T>
T ReadAt(const std::string &image, std::size_t offset) {
  T value;
  if (offset + sizeof value > image.size()) throw std::runtime_error("truncated ELF file");
  std::memcpy(&value, image.data() + offset, sizeof value);
  return value;
}

// The symbols that a 64-bit shared object defines for others: its dynamic symbol table's
// entries that have a section and are neither local nor hidden.
std::vector<std::string> DefinedDynamicSymbols(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  const std::string image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto header = ReadAt<Elf64_Ehdr>(image, 0);
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
    throw std::runtime_error(path + " is not a 64-bit ELF file");
  auto section = [&](std::size_t i) {
    return ReadAt<Elf64_Shdr>(image, header.e_shoff + i * header.e_shentsize);
  };
  std::vector<std::string> names;
  for (std::size_t i = 0; i < header.e_shnum; ++i) {
    const Elf64_Shdr symbols = section(i);
    if (symbols.sh_type != SHT_DYNSYM) continue;
    const Elf64_Shdr strings = section(symbols.sh_link);
    for (std::size_t s = 1; s < symbols.sh_size / sizeof(Elf64_Sym); ++s) {
      const auto sym = ReadAt<Elf64_Sym>(image, symbols.sh_offset + s * sizeof(Elf64_Sym));
      if (sym.st_shndx == SHN_UNDEF || ELF64_ST_BIND(sym.st_info) == STB_LOCAL ||
          ELF64_ST_VISIBILITY(sym.st_other) != STV_DEFAULT)
        continue;
      const std::size_t name = strings.sh_offset + sym.st_name;
      if (name >= image.size()) throw std::runtime_error("a symbol name lies outside the file");
      names.emplace_back(image.c_str() + name);
    }
  }
  return names;
}

TEST(Exports, OnlyTheEntryPointsAreInTheDynamicSymbolTable) {
  ASSERT_NE(LibraryPath(), nullptr) << "PELMIRA_LIBRARY is not set; run through ctest";
  const std::vector<std::string> names = DefinedDynamicSymbols(LibraryPath());
  EXPECT_FALSE(names.empty()) << LibraryPath() << " has no dynamic symbol table";
  std::string others;
  for (const std::string &name : names)
    if (name.rfind("pelmira_", 0) != 0) others += "\n  " + name;
  EXPECT_EQ(others, "") << LibraryPath() << " exports more than its entry points";
}

TEST(Exports, EntryPointsResolveAndRoutinesDoNot) {
  ASSERT_NE(LibraryPath(), nullptr) << "PELMIRA_LIBRARY is not set; run through ctest";
  void *handle = dlopen(LibraryPath(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(handle, nullptr) << dlerror();
  for (const char *name :
       {"pelmira_open", "pelmira_close", "pelmira_call", "pelmira_errmsg", "pelmira_routine_count",
        "pelmira_routine_at", "pelmira_routine_index", "pelmira_call_at", "pelmira_call_rows",
        "pelmira_libversion", "pelmira_libversion_number", "pelmira_set_holidays",
        "pelmira_holiday_problem", "pelmira_extra_count", "pelmira_extra_at",
        "pelmira_holiday_problem", "pelmira_routine_doc"})
    EXPECT_NE(dlsym(handle, name), nullptr) << name;
  // Plain and mangled spellings of the private procedure and of routines.
  for (const char *name :
       {"ynSetupArray", "daFirstDOM", "Documentation", "_ZN8routines10daFirstDOMEN4host4DateE",
        "_ZN8routines9daLastDOQEN4host4DateENS0_8SmallIntE", "_ZN8routines13DocumentationEv"})
    EXPECT_EQ(dlsym(handle, name), nullptr) << name;
  dlclose(handle);
}

}  // namespace

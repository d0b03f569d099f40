// A library that a hostile folder could hold under a system library's name: loading it leaves a mark in the
// working folder.

#include <cstdio>

__attribute__((constructor)) static void LeaveAMark() {
  if (std::FILE* mark = std::fopen("planted-library-ran", "w")) std::fclose(mark);
}
